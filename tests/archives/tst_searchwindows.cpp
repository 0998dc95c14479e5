// What every archive's search window does alike, one row per archive: Enter runs through the
// criteria in the window's order and back to the first; after "Cerca" the focus is in the find
// box, where Enter moves to "Trova". When the archive cannot be reached, "Cerca" shows the
// archive-access message, once and as a plain box, and the criteria panel stays in place of the
// results.
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "support/CardTypes.h"
#include "support/TestSupport.h"

#include <QApplication>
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
    Typed criteria;    // typed before "Cerca" on an unreachable archive
    QStringList chain; // the Enter chain from the field that has the focus when the window opens
};

const QList<Archive> &archives()
{
    static const QList<Archive> a = {
        {"contacts", "contacts", "TfrmClienti", "cmdTrova", false, {{"txtCliente", "rossi"}},
         {"txtCliente", "txtComuneRes", "txtPartitaIva", "txtCodFisc", "txtDocumento", "txtOccupazione",
          "txtProdotti", "txtZona", "txtQuestioni", "txtNote", "txtCliente"}},
        {"books", "books", "TfrmLibri", "cmdTrova", false, {{"txtTitolo", "rosa"}}, {}},
        {"books, available", "books", "TfrmLibri", "cmdDisponibili", false, {},
         {"txtTitolo", "txtCodice", "txtAutore", "txtCuratore", "txtGenere", "txtEditore", "txtIsbn", "txtLingua",
          "txtDewey", "txtNote", "txtTitolo"}},
        {"dvd, available", "dvd", "TfrmDVD", "cmdDisponibili", false, {{"txtTitolo", "west"}},
         {"txtTitolo", "txtCodice", "txtRegia", "txtProtagonista", "txtGenere", "txtCast", "txtNazione",
          "txtLingua", "txtContenuti", "txtNote", "txtTitolo"}},
        {"events", "events", "TfrmRegistro", "cmdTrova", false, {},
         {"txtTitolo", "txtTipologia", "txtMaterie", "txtRelatori", "txtDataInizio", "txtOrganizzatore",
          "txtContatto", "txtSede", "txtCollaboratori", "txtNote", "txtTitolo"}},
        {"projects", "projects", "TfrmReferti", "cmdTrova", true, {},
         {"txtNome", "txtCodice", "txtAmbito", "txtDescrizione", "txtDataInizio", "txtDataScade", "txtStato",
          "txtResponsabile", "txtObiettivi", "txtQuestioni", "txtNome"}},
        {"articles", "articles", "TfrmBibliografie", "cmdTrova", true, {}, {}},
        {"documents", "documents", "TfrmAltri", "cmdTrova", false, {{"txtDocumento", "x"}},
         {"txtDocumento", "txtProtocollo", "txtProduttore", "txtDataPro", "txtDestinatario", "txtOggetto", "txtTipo",
          "txtClassificazione", "txtRiferimenti", "txtNote", "txtDocumento"}},
        {"diplomas", "diplomas", "TfrmDiplomi", "cmdTrova", false, {},
         {"txtDiploma", "txtData", "txtIstituto", "txtMaterie", "txtCandidato", "txtCodFisc", "txtRelatore",
          "txtCorrelatore", "txtTesi", "txtNote", "txtDiploma"}},
    };
    return a;
}

}  // namespace

class TestSearchWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void enterKeys_data();
    void enterKeys();
    void unreachableArchive_data();
    void unreachableArchive();

private:
    static void rows(bool withChain);
};

void TestSearchWindows::initTestCase()
{
    TestSupport::standInStartMenu();
    QVERIFY(WindowRegistry::create("TfrmAvvio"));
}

void TestSearchWindows::rows(bool withChain)
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < archives().size(); ++i)
        if (!withChain || !archives().at(i).chain.isEmpty())
            QTest::newRow(archives().at(i).name) << i;
}

void TestSearchWindows::enterKeys_data() { rows(true); }

void TestSearchWindows::enterKeys()
{
    QFETCH(int, row);
    const Archive &a = archives().at(row);
    const CardTypes::Type *t = CardTypes::byName(QString::fromLatin1(a.type));
    QVERIFY(t);
    Fixture fx;
    QWidget *record = WindowRegistry::create(QString::fromLatin1(a.window));
    QVERIFY(record);
    if (a.yearly)
        record->findChild<QLabel *>("lblFile")->setText(fx.path(t->file));
    bool ran = false;
    fx.rec->modalScripts.enqueue([&](QWidget *w) {
        ran = true;
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget()->objectName(), a.chain.first());
        for (const QString &next : a.chain.mid(1)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
        QVERIFY(w->findChild<QWidget *>("panAvvio")->isVisible());
        TestSupport::click(w->findChild<QPushButton *>("btnCerca"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtTrova"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("btnTrova"));
    });
    TestSupport::click(record->findChild<QWidget *>(QString::fromLatin1(a.command)));
    QVERIFY(ran);
}

void TestSearchWindows::unreachableArchive_data() { rows(false); }

void TestSearchWindows::unreachableArchive()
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

QTEST_MAIN(TestSearchWindows)
#include "tst_searchwindows.moc"
