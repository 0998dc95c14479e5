/*
 * Writes a 2026 year file with one dated entry, builds the deadlines window at a fixed size and
 * saves a picture of it before and after "2015" is typed and btnApri is clicked.
 */
#include "ScadenzeFixture.h"
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
class Shot : public QObject { Q_OBJECT private slots: void shot() {
    TestSupport::Fixture fx;
    ScadenzeFixture::writeYear(fx, 2026, {ScadenzeFixture::dated("14/03/2026","09:00","0","oggi")});
    QWidget *w = ScadenzeFixture::scadenzario();
    w->resize(1400, 900); w->show(); QTest::qWaitForWindowExposed(w);
    // The short wait lets the window finish painting before it is grabbed.
    QTest::qWait(50); w->grab().save("/tmp/dl/start.png");
    w->findChild<QLineEdit*>("txtAnno")->setText("2015");
    w->findChild<QPushButton*>("btnApri")->click(); QTest::qWait(50);
    w->grab().save("/tmp/dl/record.png");
}};
QTEST_MAIN(Shot)
#include "tst_zzdlshot.moc"
