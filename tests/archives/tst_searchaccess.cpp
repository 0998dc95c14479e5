// What every archive's search window does when its archive cannot be reached, one row per
// archive: "Cerca" shows the archive-access message, once and as a plain box, and the criteria
// panel stays in place of the results.
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "support/CardTypes.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using TestSupport::Fixture;

namespace {

using Typed = QList<QPair<const char *, QString>>;

struct Archive {
    const char *name;
    const char *type;  // the row of CardTypes
    const char *window, *command;  // the record window and the command that opens its search
    bool yearly;       // the file is the one named in the record window's hidden `lblFile`
    Typed criteria;    // typed before "Cerca"
};

const QList<Archive> &archives()
{
    static const QList<Archive> a = {
        {"contacts", "contacts", "TfrmClienti", "cmdTrova", false, {{"txtCliente", "rossi"}}},
        {"books", "books", "TfrmLibri", "cmdTrova", false, {{"txtTitolo", "rosa"}}},
        {"dvd, available", "dvd", "TfrmDVD", "cmdDisponibili", false, {{"txtTitolo", "west"}}},
        {"events", "events", "TfrmRegistro", "cmdTrova", false, {}},
        {"projects", "projects", "TfrmReferti", "cmdTrova", true, {}},
        {"articles", "articles", "TfrmBibliografie", "cmdTrova", true, {}},
    };
    return a;
}

}  // namespace

class TestSearchAccess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void unreachableArchive_data();
    void unreachableArchive();
};

void TestSearchAccess::initTestCase()
{
    if (!WindowRegistry::has("TfrmAvvio"))
        WindowRegistry::add("TfrmAvvio", "frmAvvio", [] {
            auto *m = new QWidget;
            m->setObjectName("frmAvvio");
            return m;
        });
    QVERIFY(WindowRegistry::create("TfrmAvvio"));
}

void TestSearchAccess::unreachableArchive_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < archives().size(); ++i)
        QTest::newRow(archives().at(i).name) << i;
}

void TestSearchAccess::unreachableArchive()
{
    QFETCH(int, row);
    const Archive &a = archives().at(row);
    const CardTypes::Type *t = CardTypes::byName(QString::fromLatin1(a.type));
    QVERIFY(t);
    Fixture fx;
    // A folder where the archive file should be: it can be neither opened nor created.
    QVERIFY(QDir(fx.dir.path()).mkdir(t->file));
    QWidget *record = WindowRegistry::create(QString::fromLatin1(a.window));
    QVERIFY(record);
    if (a.yearly)
        record->findChild<QLabel *>("lblFile")->setText(fx.path(t->file));
    QWidget *command = record->findChild<QWidget *>(QString::fromLatin1(a.command));
    QVERIFY2(command, a.command);
    bool ran = false;
    fx.rec->modalScripts.enqueue([&](QWidget *w) {
        ran = true;
        for (const auto &t : a.criteria) {
            auto *edit = w->findChild<QLineEdit *>(QString::fromLatin1(t.first));
            QVERIFY2(edit, t.first);
            TestSupport::typeInto(edit, t.second);
            QCOMPARE(edit->text(), t.second);
        }
        TestSupport::click(w->findChild<QPushButton *>("btnCerca"));
        QVERIFY(w->findChild<QWidget *>("panAvvio")->isVisible());
        QVERIFY(!w->findChild<QWidget *>("panContainer")->isVisible());
    });
    TestSupport::click(command);
    QVERIFY(ran);
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.first().kind, Platform::MsgKind::Plain);
    QCOMPARE(fx.rec->messages.first().text,
             QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                            "installazione del programma."));
}

QTEST_MAIN(TestSearchAccess)
#include "tst_searchaccess.moc"
