// The four-digit year field of the year windows, the deadlines' start panel and the payments
// summary: digits only, typed or pasted, at most four of them.

#include "support/TestSupport.h"
#include "widgets/FieldRules.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

class TstYearField : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void otherKeysSwallowed_data();
    void otherKeysSwallowed();
    void programSetsTheYear();
};

// Each row sets a start text, types keys one by one, may select everything, may paste with Ctrl+V,
// and then gives the text expected. In "long paste after digits", "20" leaves room for two more
// digits, so only "26" of "261" goes in, giving "2026".
void TstYearField::rule_data()
{
    QTest::addColumn<QString>("start");   // set by the program, the cursor at its end
    QTest::addColumn<QString>("typed");   // then typed key by key
    QTest::addColumn<bool>("selectAll");  // then the whole text selected
    QTest::addColumn<QString>("pasted");  // then pasted with the keyboard (none when null)
    QTest::addColumn<QString>("result");

    QTest::newRow("digits typed") << "" << "2026" << false << QString() << "2026";
    QTest::newRow("letters typed") << "" << "2a0b" << false << QString() << "20";
    QTest::newRow("signs and blanks typed") << "" << "-+ ./,e" << false << QString() << "";
    QTest::newRow("fifth digit typed") << "" << "20261" << false << QString() << "2026";
    QTest::newRow("backspace") << "2025" << QStringLiteral("\b6") << false << QString() << "2026";
    QTest::newRow("digits pasted") << "" << "" << false << QStringLiteral("2026") << "2026";
    QTest::newRow("letter pasted") << "" << "" << false << QStringLiteral("20a6") << "";
    // A paste that holds a letter is refused as a whole, even over a selection, so "2025" stays.
    QTest::newRow("letter pasted over a year") << "2025" << "" << true << QStringLiteral("20a6") << "2025";
    QTest::newRow("year pasted over a year") << "2025" << "" << true << QStringLiteral("2026") << "2026";
    // A blank or a line break in the paste refuses the whole paste, however many digits it holds.
    QTest::newRow("blank pasted") << "20" << "" << false << QStringLiteral(" 2") << "20";
    QTest::newRow("line break pasted") << "" << "" << false << QStringLiteral("20\n6") << "";
    QTest::newRow("fifth digit pasted") << "2025" << "" << false << QStringLiteral("7") << "2025";
    // A paste longer than the room left is cut to it, as typing stops there.
    QTest::newRow("long paste") << "" << "" << false << QStringLiteral("202612") << "2026";
    QTest::newRow("long paste after digits") << "20" << "" << false << QStringLiteral("261") << "2026";
}

void TstYearField::rule()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(bool, selectAll);
    QFETCH(QString, pasted);
    QFETCH(QString, result);

    QLineEdit e;
    FieldRules::yearOnly(&e);
    e.show();
    // The field is shown and made the active window, so the simulated keys reach it.
    QApplication::setActiveWindow(&e);
    // setText leaves the cursor at the end, so the typed keys append to the start text.
    e.setText(start);
    for (QChar c : typed) {
        // A '\b' in the row is sent as the Backspace key; any other character is sent as its own
        // key.
        if (c == QLatin1Char('\b'))
            QTest::keyClick(&e, Qt::Key_Backspace);
        else
            QTest::keyClick(&e, char(c.unicode()));
    }
    if (selectAll)
        e.selectAll();
    // A null string means no paste in that row. An empty "" would still paste empty text.
    if (!pasted.isNull()) {
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(e.text(), result);
}

void TstYearField::otherKeysSwallowed_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("cursor");  // where the cursor is after the key, from 2 in "2026"
    // Tab leaves the focus in the field and Home and End leave the cursor where it was, while the
    // arrows still move it by one.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 2;
    QTest::newRow("Home") << int(Qt::Key_Home) << 2;
    QTest::newRow("End") << int(Qt::Key_End) << 2;
    QTest::newRow("left") << int(Qt::Key_Left) << 1;
    QTest::newRow("right") << int(Qt::Key_Right) << 3;
}

void TstYearField::otherKeysSwallowed()
{
    QFETCH(int, key);
    QFETCH(int, cursor);
    // A button after the field gives Tab a place to go, so the focus staying in the field shows
    // that Tab was swallowed.
    QWidget w;
    auto *v = new QVBoxLayout(&w);
    auto *e = new QLineEdit(&w);
    auto *next = new QPushButton(QStringLiteral("Apri"), &w);
    v->addWidget(e);
    v->addWidget(next);
    FieldRules::yearOnly(e);
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    e->setText(QStringLiteral("2026"));
    e->setFocus();
    // Position 2 lies between "20" and "26" of "2026".
    e->setCursorPosition(2);
    QTest::keyClick(e, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), e);
    QCOMPARE(e->cursorPosition(), cursor);
    QCOMPARE(e->text(), QString("2026"));
}

void TstYearField::programSetsTheYear()
{
    QLineEdit e;
    FieldRules::yearOnly(&e);
    // The field holds at most four characters, and a year set by the program goes in unchanged.
    QCOMPARE(e.maxLength(), 4);
    e.setText(QStringLiteral("2026"));
    QCOMPARE(e.text(), QString("2026"));
}

QTEST_MAIN(TstYearField)
#include "tst_yearfield.moc"
