// The help viewer and the manual it shows from the start menu.
#include "support/TestSupport.h"

#include "widgets/Look.h"
#include "dialogs/Help.h"
#include "core/Manuale.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

// Runs the help viewer through modal scripts queued on the fixture's recorder, then checks the
// manual's paragraph list for its size, its shape and the topics and names it contains.
class TestGuida : public QObject {
    Q_OBJECT
private slots:
    void viewer();
    void readOnly();
    void pdfLink();
    void closeButton();
    void returnInTheTextKeepsItOpen();
    void manualStructure();
    // Supplies one row per topic; QtTest runs manualTopics once for each row, with that row's
    // values fetched by column name.
    void manualTopics_data();
    void manualTopics();
    void manualDescribesTheProgram();
};

// Help::show runs the viewer modally, so every check on the open window sits in a script queued on
// the recorder. That script receives the window while it is shown, and the recorder's list of
// modal windows confirms it ran.
void TestGuida::viewer()
{
    TestSupport::Fixture fx;
    QWidget owner;
    // 120 copies of "parola " make 840 characters, and trimming the final blank leaves 839 on one
    // line, far wider than the memo, so that paragraph must wrap.
    const QString longParagraph = QStringLiteral("parola ").repeated(120).trimmed();
    // A QPointer clears itself when its widget is deleted, so the check after show returns can
    // test for destruction without touching freed memory.
    QPointer<QWidget> seen;
    fx.rec->modalScripts.enqueue([&](QWidget *v) {
        seen = v;
        QCOMPARE(v->parentWidget(), &owner);
        QCOMPARE(v->windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
        // A title bar and no window buttons: "Chiudi" closes the viewer.
        QCOMPARE(v->windowFlags() & (Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
                                     Qt::WindowCloseButtonHint),
                 Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Equal minimum and maximum sizes mean the viewer cannot be resized.
        QCOMPARE(v->minimumSize(), v->maximumSize());
        auto *title = TestSupport::child<QLabel>(v, "lblTitolo");
        QCOMPARE(title->text(), QStringLiteral("Argomento."));
        QCOMPARE(title->palette().color(QPalette::WindowText), Look::crimson());
        auto *txt = TestSupport::child<QPlainTextEdit>(v, "txtGuida");
        // One empty line between paragraphs.
        QCOMPARE(txt->toPlainText(), QStringLiteral("Primo.\n\nSecondo.\n\n") + longParagraph);
        // Three paragraphs and the two empty separator lines between them make five blocks.
        QCOMPARE(txt->document()->blockCount(), 5);
        // The long paragraph wraps at the memo's width.
        const QTextBlock last = txt->document()->lastBlock();
        // The layout's line count reflects soft wrapping, so more than one line proves the memo
        // wraps at its width.
        QVERIFY(last.layout()->lineCount() > 1);
    });
    Help::show(&owner, QStringLiteral("Argomento."),
               {QStringLiteral("Primo."), QStringLiteral("Secondo."), longParagraph});
    // Modal windows are recorded by object name, and this list has exactly one entry, so the
    // viewer ran modally once.
    QCOMPARE(fx.rec->modalWindows, QStringList{QStringLiteral("frmGuida")});
    QVERIFY(seen.isNull());  // destroyed after its modal run
    // join separates paragraphs with CR LF CR LF, and the memo shows that separator as one empty
    // line, as the text compared above shows.
    QCOMPARE(Help::join({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a\r\n\r\nb"));
}

// Typing and a backspace in the read-only memo leave its text unchanged. A null owner is accepted.
void TestGuida::readOnly()
{
    TestSupport::Fixture fx;
    fx.rec->modalScripts.enqueue([&](QWidget *v) {
        auto *txt = TestSupport::child<QPlainTextEdit>(v, "txtGuida");
        QVERIFY(txt->isReadOnly());
        txt->setFocus();
        QTest::keyClicks(txt, QStringLiteral("abc"));
        QTest::keyClick(txt, Qt::Key_Backspace);
        QCOMPARE(txt->toPlainText(), QStringLiteral("Testo."));
    });
    Help::show(nullptr, QStringLiteral("T"), {QStringLiteral("Testo.")});
}

// Pressing either the link label or the PDF image turns the label orange, and releasing turns it
// dark blue again, so both widgets drive the same link colour.
void TestGuida::pdfLink()
{
    TestSupport::Fixture fx;
    fx.rec->modalScripts.enqueue([&](QWidget *v) {
        auto *lnk = TestSupport::child<QLabel>(v, "lnkWeb");
        QCOMPARE(lnk->text(), QStringLiteral("Visualizza guida in formato PDF"));
        QVERIFY(lnk->font().underline());
        QCOMPARE(lnk->palette().color(QPalette::WindowText), Look::darkBlue());
        for (QWidget *w : {static_cast<QWidget *>(lnk), TestSupport::child<QWidget>(v, "imgPDF")}) {
            QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
            QCOMPARE(lnk->palette().color(QPalette::WindowText), Look::orange());
            QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
            QCOMPARE(lnk->palette().color(QPalette::WindowText), Look::darkBlue());
        }
    });
    Help::show(nullptr, QStringLiteral("T"), {QStringLiteral("Testo.")});
    // No Guida.pdf in the folder: the path still goes to the opener, and nothing is shown.
    const QString pdf = fx.path(QStringLiteral("Guida.pdf"));
    QCOMPARE(fx.rec->opened, (QStringList{pdf, pdf}));
    QVERIFY(fx.rec->messages.isEmpty());
}

// The window is checked inside the script, because once show returns it has already been
// destroyed.
void TestGuida::closeButton()
{
    TestSupport::Fixture fx;
    bool closed = false;
    fx.rec->modalScripts.enqueue([&](QWidget *v) {
        TestSupport::click(TestSupport::child<QPushButton>(v, "btnChiudi"));
        closed = !v->isVisible();
    });
    Help::show(nullptr, QStringLiteral("T"), {QStringLiteral("Testo.")});
    QVERIFY(closed);
}

void TestGuida::returnInTheTextKeepsItOpen()
{
    // Return and Enter in the text close nothing; on the focused "Chiudi" they close the viewer.
    TestSupport::Fixture fx;
    bool openAfterText = false, closedByButton = false;
    fx.rec->modalScripts.enqueue([&](QWidget *v) {
        QApplication::setActiveWindow(v);
        QVERIFY(QTest::qWaitForWindowActive(v));
        auto *chiudi = TestSupport::child<QPushButton>(v, "btnChiudi");
        // Neither flag is set, so a Return pressed in the memo has no default button to press.
        QVERIFY(!chiudi->autoDefault() && !chiudi->isDefault());
        auto *txt = TestSupport::child<QPlainTextEdit>(v, "txtGuida");
        txt->setFocus();
        QTest::keyClick(txt, Qt::Key_Return);
        // The keypad Enter key is sent with the keypad modifier, as a real keypad sends it.
        QTest::keyClick(txt, Qt::Key_Enter, Qt::KeypadModifier);
        openAfterText = v->isVisible();
        chiudi->setFocus();
        QTest::keyClick(chiudi, Qt::Key_Return);
        closedByButton = !v->isVisible();
    });
    Help::show(nullptr, QStringLiteral("T"), {QStringLiteral("Testo.")});
    QVERIFY(openAfterText);
    QVERIFY(closedByButton);
}

// The length checked is that of the joined text, which includes the four separator characters in
// each of the 101 gaps between 102 paragraphs. Failure messages give 1-based paragraph numbers.
void TestGuida::manualStructure()
{
    const QStringList &p = Manuale::paragraphs();
    QCOMPARE(p.size(), 102);
    const int chars = int(Help::join(p).size());
    QVERIFY2(chars > 36000 && chars < 46000, qPrintable(QString::number(chars)));
    for (int i = 0; i < p.size(); ++i) {
        QVERIFY2(!p[i].trimmed().isEmpty(), qPrintable(QString::number(i + 1)));
        QVERIFY2(!p[i].contains(QLatin1Char('\n')) && !p[i].contains(QLatin1Char('\r')),
                 qPrintable(QString::number(i + 1)));
        // A paragraph equal to its trimmed form has no leading or trailing blanks.
        QCOMPARE(p[i], p[i].trimmed());
    }
}

void TestGuida::manualTopics_data()
{
    QTest::addColumn<int>("paragraph");
    QTest::addColumn<QString>("opening");
    // Each entry pairs a 1-based paragraph number with the words that paragraph must start with.
    const struct { int n; const char *text; } topics[] = {
        {1, "Velmora Pro 3.0 è un software che si propone di fornire un comodo organizer"},
        {3, "L'applicazione Anagrafica contatti memorizza le informazioni relative a persone o aziende"},
        {12, "L'applicazione Scadenzario e appuntamenti consente di tenere sotto controllo le scadenze"},
        {23, "La schermata Archivio ricevute bollette dà accesso a due applicazioni"},
        {24, "L'applicazione Registrazione ricevute bollette è l'ambiente di lavoro"},
        {33, "L'applicazione Riepilogo versamenti consente di ottenere un estratto conto"},
        {37, "L'applicazione Archivio progetti è studiata per la descrizione dettagliata"},
        {48, "L'applicazione Eventi programmati è studiata per conservare uno storico"},
        {56, "L'applicazione Archivio libri presenta una serie di campi di testo"},
        {64, "L'applicazione Archivio documenti è un database in cui schedare documenti"},
        {74, "L'applicazione Diplomi e attestati è un ambiente in cui registrare i titoli di studio"},
        {84, "L'applicazione Articoli giornalistici mette a disposizione un ambiente"},
        {90, "L'applicazione Archivio DVD presenta una serie di campi di testo"},
        {98, "Velmora Pro 3.0 è fortemente integrato con Excel"},
        {99, "Conformemente alla normativa sulla privacy, l'accesso al software è protetto da una password"},
        {100, "Il software può essere utilizzato anche in una rete locale"},
        {101, "Velmora Pro 3.0 può essere utilizzato anche su chiavetta USB."},
        {102, "Velmora Pro 3.0 è quindi lo strumento ideale"},
    };
    for (const auto &t : topics)
        QTest::addRow("%d", t.n) << t.n << QString::fromUtf8(t.text);
}

void TestGuida::manualTopics()
{
    QFETCH(int, paragraph);
    QFETCH(QString, opening);
    const QStringList &p = Manuale::paragraphs();
    // paragraph is 1-based, so this bound keeps the index paragraph - 1 inside the list.
    QVERIFY(paragraph <= p.size());
    // On failure, the first 120 characters of the paragraph actually found are shown.
    QVERIFY2(p[paragraph - 1].startsWith(opening), qPrintable(p[paragraph - 1].left(120)));
    // No other paragraph opens a topic with the same words.
    for (int i = 0; i < p.size(); ++i)
        if (i != paragraph - 1)
            QVERIFY2(!p[i].startsWith(opening), qPrintable(QString::number(i + 1)));
}

void TestGuida::manualDescribesTheProgram()
{
    // The paragraphs are joined with spaces, so a phrase is found wherever it appears in the
    // manual.
    const QString text = Manuale::paragraphs().join(QLatin1Char(' '));
    // The password paragraph names the first-access password, to be typed without quotes, and
    // tells no minimum length, which the program does not have.
    const QString pw = Manuale::paragraphs().at(98);
    QVERIFY(pw.contains(QStringLiteral("sfarinolampido")));
    QVERIFY(pw.contains(QStringLiteral("virgolette")));
    // Both phrasings of an eight-character minimum are checked, in words and in digits.
    QVERIFY(!text.contains(QStringLiteral("otto caratteri")));
    QVERIFY(!text.contains(QStringLiteral("almeno 8")));
    // The files it names are the ones the program uses.
    for (const char *f : {"Contatti.pro", "Libri.pro", "Eventi.pro", "DVD.pro", "Diplomi.pro",
                          "Bollette.pro", "Archivio_Documenti.pro", "Guida.pdf", "unins000.dll"})
        QVERIFY2(text.contains(QLatin1String(f)), f);
}

// QTEST_MAIN creates the application and runs every private slot in declaration order. The moc
// include is needed because Q_OBJECT is declared in this source file.
QTEST_MAIN(TestGuida)
#include "tst_guida.moc"
