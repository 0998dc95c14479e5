// The RTF record sheet: its bytes, and the dialog that writes the project and article sheets.

#include "support/FileFaults.h"
#include "support/TestSupport.h"
#include "dialogs/CreaRTF.h"
#include "core/RtfSheet.h"
#include "platform/WindowRegistry.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

using Platform::MsgAnswer;
using Platform::MsgKind;
using TestSupport::child;

namespace {

// The fixed start of every sheet, up to the title.
const QByteArray kStart =
    R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fnil\fcharset0 Verdana;}{\f1\fnil Verdana;}})"
    R"({\colortbl ;\red0\green0\blue0;})"
    R"(\viewkind4\uc1\pard\qc\cf1\b\f0\fs24 )";
// After the title: the rule line and the empty paragraph.
const QByteArray kAfterTitle = R"(\f1\fs16\par \fs24 ________________________________________________\par)";

// The first field opens a new paragraph format with \pard and font size \fs20, while next fields
// start with \b; for example smallSheet's four fields give one first, two next and one last.
QByteArray first(const QByteArray &label, const QByteArray &value)
{
    return R"(\par \pard\f0\fs20 )" + label + R"(:\b0\f1  \f0 )" + value + R"(\par)";
}
QByteArray next(const QByteArray &label, const QByteArray &value)
{
    return R"(\par \b )" + label + R"(:\b0\f1  \f0 )" + value + R"(\par)";
}
// The last field differs from next only by the \b before the closing \par.
QByteArray last(const QByteArray &label, const QByteArray &value)
{
    return R"(\par \b )" + label + R"(:\b0\f1  \f0 )" + value + R"(\b\par)";
}
const QByteArray kEnd = R"(\par })";

// The project sheet's labels in sheet order, 24 of them, all ASCII, so toLatin1 gives their bytes
// unchanged.
const QStringList kProjectLabels = {
    "Nome progetto", "Codice identificativo", "Ambito", "Descrizione sintetica", "Data inizio",
    "Data scadenza", "Costo preventivato", "Stato avanzamento", "Responsabile",
    "Telefono preferenziale", "Obiettivi finali", "Questioni in sospeso", "Fasi previste",
    "Membri del team e compiti assegnati", "Totale partecipanti", "Materiali e strumenti",
    "Tecniche di lavoro", "Compiti espletati", "Compiti da svolgere", "Elenco costi preventivati",
    "Pagamenti effettuati", "Pagamenti da effettuare", "Totale importi versati alla data attuale",
    "Annotazioni",
};

// The article window's components, in sheet order, with the memos.
const QStringList kArticleComponents = {"txtTitolo", "txtDataPub", "txtGenere", "txtAutore", "txtTestata",
                                        "txtNumTestata", "txtTesto", "txtSintesi", "txtValutazione", "txtNote"};
// These three are built as QPlainTextEdit and every other component as QLineEdit; fillArticle
// relies on this split.
const QStringList kArticleMemos = {"txtTesto", "txtSintesi", "txtNote"};

// Dialog texts are compared exactly, line-break characters included.
const QString kFirstQuestionArticle = QString::fromUtf8(
    "Questa procedura esporterà la scheda corrente in un documento in formato RTF.\r\n\r\nSi conferma la creazione del file?");
const QString kFirstQuestionProject = QString::fromUtf8(
    "Questa procedura esporterà la scheda del progetto corrente in un documento in formato RTF.\r\n\r\n"
    "Si conferma la creazione del file?");
const QString kOpenQuestion = QString::fromUtf8(
    "Il file RTF è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");
const QString kFailure = QString::fromUtf8(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il documento non sia già aperto.");

QWidget *articles() { return WindowRegistry::find("frmBibliografie"); }

// values must line up with kArticleComponents and hold at least as many entries; a component that
// is not a QLineEdit is taken to be a QPlainTextEdit.
void fillArticle(const QStringList &values)
{
    for (int i = 0; i < kArticleComponents.size(); ++i) {
        QWidget *c = articles()->findChild<QWidget *>(kArticleComponents[i]);
        if (auto *e = qobject_cast<QLineEdit *>(c))
            e->setText(values[i]);
        else
            static_cast<QPlainTextEdit *>(c)->setPlainText(values[i]);
    }
}

// Runs the dialog with `tag` and clicks "Esporta e stampa"; returns whether it stayed open.
bool export_(const QString &tag)
{
    // The dialog is a local, so visibility is read before it is destroyed at return.
    TfrmCreaRTF d;
    d.lblMemory->setText(tag);
    d.show();
    TestSupport::click(d.btnStampa);
    return d.isVisible();
}

}  // namespace

class TstRtf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void smallSheet();
    void oneField();
    void noField();
    void text_data();
    void text();
    void layout();
    void articleSheet();
    void projectSheetWindowNotBuilt();
    void declineWritesNothing();
    void openQuestion_data();
    void openQuestion();
    void writeFailure_data();
    void writeFailure();
    void unknownTag_data();
    void unknownTag();
    void annulla();
    void sheetCommand();
};

void TstRtf::initTestCase()
{
    // Only the articles window is registered, so the projects window is never built in this test
    // case.
    WindowRegistry::add("TfrmBibliografieFake", "frmBibliografie", []() -> QWidget * {
        auto *w = new QWidget;
        w->setObjectName("frmBibliografie");
        for (const QString &n : kArticleComponents) {
            QWidget *c = kArticleMemos.contains(n) ? static_cast<QWidget *>(new QPlainTextEdit(w))
                                                   : static_cast<QWidget *>(new QLineEdit(w));
            c->setObjectName(n);
        }
        return w;
    });
    QVERIFY(WindowRegistry::create("TfrmBibliografieFake"));
}

void TstRtf::smallSheet()
{
    // "  beta \t" is trimmed to "beta", and an empty value still writes its label with nothing
    // after it.
    const QByteArray sheet = RtfSheet::build("TITOLO", {{"Uno", "alfa"}, {"Due", "  beta \t"}, {"Tre", ""}, {"Quattro", "z"}});
    const QByteArray expected = kStart + "TITOLO" + kAfterTitle + first("Uno", "alfa") + next("Due", "beta")
                                + next("Tre", "") + last("Quattro", "z") + kEnd;
    QCOMPARE(sheet, expected);
    // No CR or LF byte appears anywhere in the sheet.
    QVERIFY(!sheet.contains('\n') && !sheet.contains('\r'));  // one line
}

void TstRtf::oneField()
{
    // A single field takes first's opening and last's closing, so neither helper fits and the
    // bytes are spelled out.
    QCOMPARE(RtfSheet::build("T", {{"L", "v"}}),
             kStart + "T" + kAfterTitle + R"(\par \pard\f0\fs20 L:\b0\f1  \f0 v\b\par)" + kEnd);
}

void TstRtf::noField()
{
    // With no fields the rule line is followed directly by kEnd.
    QCOMPARE(RtfSheet::build("T", {}), kStart + "T" + kAfterTitle + kEnd);
}

void TstRtf::text_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << "Casa e bottega" << QByteArray("Casa e bottega");
    // Backslash and both braces are escaped with a backslash.
    QTest::newRow("backslash and braces") << "C:\\dati\\{x} }{" << QByteArray(R"(C:\\dati\\\{x\} \}\{)");
    QTest::newRow("accents in the code page") << QString::fromUtf8("è perché € “x”")
                                              << QByteArray("\xE8 perch\xE9 \x80 \x93x\x94");
    // LF, CR LF and CR each become one \par followed by a space.
    QTest::newRow("LF") << "a\nb" << QByteArray(R"(a\par b)");
    QTest::newRow("CR LF") << "a\r\nb" << QByteArray(R"(a\par b)");
    QTest::newRow("CR") << "a\rb" << QByteArray(R"(a\par b)");
    QTest::newRow("empty line between") << "uno\r\n\r\ndue" << QByteArray(R"(uno\par \par due)");
    // LF then CR counts as two breaks, while CR then LF counts as one.
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QByteArray(R"(a\par \par b)");
    QTest::newRow("blank after break") << "a\n b" << QByteArray(R"(a\par  b)");
    QTest::newRow("Greek") << QString::fromUtf8("Ωx") << QByteArray(R"(\u937?x)");
    QTest::newRow("CJK") << QString::fromUtf8("中文") << QByteArray(R"(\u20013?\u25991?)");
    // Units above 32767 are written signed: 0xFB01 is 64257, and 64257 - 65536 gives -1279.
    QTest::newRow("above 32767") << QString(QChar(0xFB01)) << QByteArray(R"(\u-1279?)");
    // Each surrogate of the pair is written on its own: 0xD83D gives 55357 - 65536 = -10179 and
    // 0xDE00 gives 56832 - 65536 = -8704.
    QTest::newRow("beyond the basic plane") << QString::fromUtf8("😀!") << QByteArray(R"(\u-10179?\u-8704?!)");
    QTest::newRow("tab stays") << "a\tb" << QByteArray("a\tb");
}

void TstRtf::text()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, bytes);
    QCOMPARE(RtfSheet::text(value), bytes);
    // In a sheet the value is trimmed first, then written the same way.
    QCOMPARE(RtfSheet::build("T", {{"L", "\r\n " + value + " \n"}}),
             kStart + "T" + kAfterTitle + R"(\par \pard\f0\fs20 L:\b0\f1  \f0 )" + bytes + R"(\b\par)" + kEnd);
}

void TstRtf::layout()
{
    TestSupport::Fixture fx;
    TfrmCreaRTF d;
    QCOMPARE(d.objectName(), QString("frmCreaRTF"));
    QCOMPARE(d.windowTitle(), QString(" Esporta scheda in RTF"));
    const QList<QPair<const char *, QString>> texts = {
        {"lblInfo02", "Fare clic sul pulsante in calce"},
        {"lblInfo01", "per esportare la scheda"},
        {"lblInfo03", "in un documento RTF."},
        {"lblInfo04", QString::fromUtf8("Il testo del documento potrà quindi")},
        {"lblInfo05", "essere personalizzato prima di"},
        {"lblInfo06", "procedere alla stampa su carta."},
    };
    for (const auto &t : texts)
        QCOMPARE(child<QLabel>(&d, t.first)->text(), t.second);
    for (const char *n : {"imgEsporta01", "imgEsporta02", "imgEsporta03"})
        QVERIFY(child<QWidget>(&d, n));
    QCOMPARE(child<QPushButton>(&d, "btnAnnulla")->text(), QString("Annulla"));
    QCOMPARE(child<QPushButton>(&d, "btnStampa")->text(), QString("Esporta e stampa"));
    // lblMemory stays hidden; its text selects which sheet the dialog writes.
    QVERIFY(child<QLabel>(&d, "lblMemory")->isHidden());
}

void TstRtf::articleSheet()
{
    TestSupport::Fixture fx;
    // The values exercise trimming, brace and backslash escapes, line breaks in a memo, an empty
    // memo and a character outside the code page.
    fillArticle({"  Il {titolo}  ", "01/02/2026", "Cronaca", "Rossi\\Bianchi", "Il Giornale", "12",
                 QString::fromUtf8("Primo paragrafo.\nSecondo, con è.\n\nTerzo."), "", "Buona", QString::fromUtf8("Nota Ω")});
    // A leading and a trailing blank around the tag do not stop the match; only the tag's case
    // matters.
    QVERIFY(!export_(" bibliografie "));  // the tag is trimmed; the dialog closes
    const QByteArray expected =
        kStart + "SCHEDA ARTICOLO" + kAfterTitle + first("Titolo articolo", R"(Il \{titolo\})")
        + next("Data pubblicazione", "01/02/2026") + next("Genere", "Cronaca")
        + next("Nome autore", R"(Rossi\\Bianchi)") + next("Nome testata", "Il Giornale")
        + next("Numero testata", "12")
        + next("Testo articolo", "Primo paragrafo.\\par Secondo, con \xE8.\\par \\par Terzo.")
        + next("Sintesi", "") + next("Valutazione", "Buona") + last("Note", R"(Nota \u937?)") + kEnd;
    QCOMPARE(fx.readFile("Scheda_Articolo.rtf"), expected);
    // With no answers queued both questions are accepted, as the written sheet and the opened path
    // show.
    QCOMPARE(fx.rec->messages.size(), 2);
    QCOMPARE(fx.rec->messages[0].kind, MsgKind::Question);
    QCOMPARE(fx.rec->messages[0].text, kFirstQuestionArticle);
    QCOMPARE(fx.rec->messages[1].kind, MsgKind::Question);
    QCOMPARE(fx.rec->messages[1].text, kOpenQuestion);
    // The opener receives the sheet's full path in the fixture's folder.
    QCOMPARE(fx.rec->opened, QStringList{fx.path("Scheda_Articolo.rtf")});
}

void TstRtf::projectSheetWindowNotBuilt()
{
    // No projects window here: every component reads as empty text.
    TestSupport::Fixture fx;
    // The sheet later compares equal to the shorter expected bytes, so the old 5000 bytes must not
    // survive past the new end.
    fx.writeFile("Scheda_Progetto.rtf", QByteArray(5000, 'x'));  // overwritten whole
    QVERIFY(!export_("referti"));
    QByteArray expected = kStart + "SCHEDA RIEPILOGATIVA PROGETTO" + kAfterTitle;
    for (int i = 0; i < kProjectLabels.size(); ++i) {
        const QByteArray l = kProjectLabels[i].toLatin1();
        // Position picks the helper: index 0 uses first, the last index uses last, and the rest
        // use next.
        expected += i == 0 ? first(l, "") : i == kProjectLabels.size() - 1 ? last(l, "") : next(l, "");
    }
    expected += kEnd;
    QCOMPARE(fx.readFile("Scheda_Progetto.rtf"), expected);
    QCOMPARE(fx.rec->messages.first().text, kFirstQuestionProject);
}

void TstRtf::declineWritesNothing()
{
    TestSupport::Fixture fx;
    fx.writeFile("Scheda_Articolo.rtf", "previous");
    // Answering No to the first question leaves the old file untouched and asks nothing more.
    fx.rec->answers.enqueue(MsgAnswer::No);
    QVERIFY(!export_("bibliografie"));  // closes whatever the answer
    QCOMPARE(fx.readFile("Scheda_Articolo.rtf"), QByteArray("previous"));
    QCOMPARE(fx.rec->messages.size(), 1);
    QVERIFY(fx.rec->opened.isEmpty());
}

void TstRtf::openQuestion_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("Yes opens") << true;
    QTest::newRow("No keeps the sheet closed") << false;
}

void TstRtf::openQuestion()
{
    QFETCH(bool, open);
    TestSupport::Fixture fx;
    // The first Yes confirms creation; the second answer decides whether the sheet is opened.
    fx.rec->answers.enqueue(MsgAnswer::Yes);
    fx.rec->answers.enqueue(open ? MsgAnswer::Yes : MsgAnswer::No);
    QVERIFY(!export_("referti"));
    QVERIFY(fx.readFile("Scheda_Progetto.rtf").startsWith(kStart));
    QCOMPARE(fx.rec->opened, open ? QStringList{fx.path("Scheda_Progetto.rtf")} : QStringList{});
}

void TstRtf::writeFailure_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("blocker");  // what stands in the way
    QTest::newRow("directory in place of the sheet") << "bibliografie" << "dir";
    QTest::newRow("program folder missing") << "referti" << "missing";
    // The disk fills up while the sheet is written: the sheet of last time stays whole.
    QTest::newRow("full disk, article sheet") << "bibliografie" << "full";
    QTest::newRow("full disk, project sheet") << "referti" << "full";
}

void TstRtf::writeFailure()
{
    QFETCH(QString, tag);
    QFETCH(QString, blocker);
    TestSupport::Fixture fx;
    // The tag picks the file name, the same way the dialog does.
    const QString sheet = tag == "referti" ? "Scheda_Progetto.rtf" : "Scheda_Articolo.rtf";
    const QByteArray previous = "{\\rtf1 the sheet of last time}";
    // A directory with the sheet's name makes the write fail; the "full" rows first write an old
    // sheet so its survival can be checked.
    if (blocker == "dir")
        QVERIFY(QDir(fx.dir.path()).mkdir("Scheda_Articolo.rtf"));
    else if (blocker == "full")
        fx.writeFile(sheet, previous);
    else
        fx.rec->folder = fx.path("nowhere/deeper");
    {
        // Kept in an optional so the disk limit applies only to the "full" rows and ends at the
        // closing brace, before the files are read back.
        std::optional<FileFaults::DiskFull> full;
        if (blocker == "full")
            full.emplace(200);  // the disk takes 200 bytes more, then no more
        QVERIFY(!export_(tag));
    }
    // Two messages: the confirmation, then the plain failure warning instead of the open question.
    QCOMPARE(fx.rec->messages.size(), 2);
    QCOMPARE(fx.rec->messages[1].kind, MsgKind::Plain);
    QCOMPARE(fx.rec->messages[1].text, kFailure);
    QVERIFY(fx.rec->opened.isEmpty());  // never the success question, never opened
    if (blocker == "dir")
        QVERIFY(QFileInfo(fx.path("Scheda_Articolo.rtf")).isDir());
    if (blocker == "full") {
        QCOMPARE(fx.readFile(sheet), previous);
        // Listing hidden files too shows that no partly written file is left beside the old sheet.
        QCOMPARE(QDir(fx.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{sheet});
    }
}

void TstRtf::unknownTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::newRow("empty") << "";
    QTest::newRow("other case") << "Referti";
    QTest::newRow("attachments tag") << "clienti";
}

void TstRtf::unknownTag()
{
    QFETCH(QString, tag);
    TestSupport::Fixture fx;
    // An unknown tag asks nothing, writes no file and leaves the dialog open.
    QVERIFY(export_(tag));  // stays open
    QVERIFY(fx.rec->messages.isEmpty());
    QVERIFY(QDir(fx.dir.path()).entryList(QDir::Files).isEmpty());
}

void TstRtf::annulla()
{
    TestSupport::Fixture fx;
    TfrmCreaRTF d;
    d.lblMemory->setText("referti");
    d.show();
    // Annulla closes without a question and without writing a file.
    TestSupport::click(d.btnAnnulla);
    QVERIFY(!d.isVisible());
    QVERIFY(fx.rec->messages.isEmpty());
    QVERIFY(QDir(fx.dir.path()).entryList(QDir::Files).isEmpty());
}

void TstRtf::sheetCommand()
{
    TestSupport::Fixture fx;
    QWidget owner;
    QWidget *parent = nullptr;
    QString tag;
    // The script clicks the export button while the dialog runs modally, so the sheet is written
    // before run returns.
    fx.rec->modalScripts.enqueue([&](QWidget *w) {
        parent = w->parentWidget();
        tag = w->findChild<QLabel *>("lblMemory")->text();
        TestSupport::click(w->findChild<QPushButton *>("btnStampa"));
    });
    // run shows the dialog modally with owner as parent and the tag in lblMemory, and the dialog
    // is gone once run returns.
    CreaRTF::run(&owner, "bibliografie");
    QCOMPARE(fx.rec->modalWindows, QStringList{"frmCreaRTF"});
    QCOMPARE(parent, &owner);
    QCOMPARE(tag, QString("bibliografie"));
    QVERIFY(fx.readFile("Scheda_Articolo.rtf").startsWith(kStart + "SCHEDA ARTICOLO"));
    QVERIFY(owner.findChildren<TfrmCreaRTF *>().isEmpty());  // destroyed
}

QTEST_MAIN(TstRtf)
#include "tst_rtf.moc"
