// The attachments dialog: its blocks, the write-back into the tagged archive window's hidden
// labels, and the attach command that opens it.

#include "support/TestSupport.h"
#include "widgets/CardBinding.h"
#include "widgets/ClickImage.h"
#include "dialogs/AllegaCartella.h"
#include "dialogs/Attachments.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using Platform::MsgKind;
using TestSupport::child;

namespace {

const QStringList kLabels = {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"};
// Parallel to kLabels: index i of a dialog field is written to index i of the window labels, path
// then description for blocks 01, 02 and 03.
const QStringList kFields = {"txtFile01", "txtDesc01", "txtFile02", "txtDesc02", "txtFile03", "txtDesc03"};

// Stand-ins for the archive windows with attachments, under their global references.
const QList<QPair<QString, QString>> &fakes()  // class name, global reference
{
    // Nine pairs. The class name is what WindowRegistry::create takes, and the global reference is
    // both the object name and the key for WindowRegistry::find.
    static const QList<QPair<QString, QString>> f = {
        {"TfrmClientiFake", "frmClienti"},   {"TfrmRefertiFake", "frmReferti"},
        {"TfrmLibriFake", "frmLibri"},       {"TfrmBibliografieFake", "frmBibliografie"},
        {"TfrmDVDFake", "frmDVD"},           {"TfrmDiplomiFake", "frmDiplomi"},
        {"TfrmAltriFake", "frmAltri"},       {"TfrmBollettaFake", "frmBolletta"},
        {"TfrmRegistroFake", "frmRegistro"},
    };
    return f;
}

// Returns the six label texts of one window in kLabels order. A missing window gives six
// placeholder entries, so a comparison with kOld or an expected list fails instead of crashing.
QStringList labelsOf(const QString &global)
{
    QStringList r;
    QWidget *w = WindowRegistry::find(global);
    for (const QString &n : kLabels)
        r << (w ? w->findChild<QLabel *>(n)->text() : QStringLiteral("<no window>"));
    return r;
}

// Distinct per-slot values, so a label left unwritten, or written from the wrong field, shows up
// in a comparison.
const QStringList kOld = {"old1", "oldd1", "old2", "oldd2", "old3", "oldd3"};

// Windows that cannot be found are skipped. values must hold at least six entries.
void setAllLabels(const QStringList &values)
{
    for (const auto &f : fakes())
        if (QWidget *w = WindowRegistry::find(f.second))
            for (int i = 0; i < 6; ++i)
                w->findChild<QLabel *>(kLabels[i])->setText(values[i]);
}

// Returns null if the dialog has no such field, so callers depend on the names in kFields
// existing.
QLineEdit *edit(QWidget *d, const QString &name) { return d->findChild<QLineEdit *>(name); }

}  // namespace

class TstAllegaCartella : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void layout();
    void applyWritesTaggedWindow_data();
    void applyWritesTaggedWindow();
    void unknownTagKeepsOpen_data();
    void unknownTagKeepsOpen();
    void windowNotBuilt();
    void annullaWritesNothing();
    void sfoglia_data();
    void sfoglia();
    void apriOpensQuotedPath();
    void cancellaKeepsDescription();
    void descriptionLimitedWhenTyped();
    void returnInAFieldPressesNoButton_data();
    void returnInAFieldPressesNoButton();
    void focusedButtonAnswersReturn();
    void attachCommand();
};

// The factory captures global by value because the loop variable does not outlive the loop, while
// the lambda runs inside create.
void TstAllegaCartella::initTestCase()
{
    for (const auto &f : fakes()) {
        const QString global = f.second;
        WindowRegistry::add(qPrintable(f.first), qPrintable(global), [global]() -> QWidget * {
            auto *w = new QWidget;
            w->setObjectName(global);
            // Labels are hidden, as the dialog writes into labels that are not shown on the
            // archive window.
            for (const QString &n : kLabels) {
                auto *l = new QLabel(w);
                l->setObjectName(n);
                l->hide();
            }
            return w;
        });
        QVERIFY(WindowRegistry::create(f.first));
    }
}

// Deletes the windows built in initTestCase. Deleting a null result from find does nothing.
void TstAllegaCartella::cleanupTestCase()
{
    for (const auto &f : fakes())
        delete WindowRegistry::find(f.second);
}

void TstAllegaCartella::layout()
{
    TestSupport::Fixture fx;
    TfrmAllegaCartella d;
    QCOMPARE(d.objectName(), QString("frmAllegaCartella"));
    QCOMPARE(d.windowTitle(), QString(" Allega file"));
    QCOMPARE(child<QLabel>(&d, "lblRigo01")->text(),
             QString("Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia."));
    QCOMPARE(child<QLabel>(&d, "lblRigo02")->text(),
             QString("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."));
    QCOMPARE(child<QLabel>(&d, "lblRigo03")->text(),
             QString::fromUtf8("Per aprire un file è sufficiente premere il pulsante Apri."));
    const QStringList campo = {
        QString::fromUtf8("Percorso 1° file allegato:"), QString::fromUtf8("Descrizione 1° file allegato:"),
        QString::fromUtf8("Percorso 2° file allegato:"), QString::fromUtf8("Descrizione 2° file allegato:"),
        QString::fromUtf8("Percorso 3° file allegato:"), QString::fromUtf8("Descrizione 3° file allegato:"),
    };
    // The index is zero-padded to two digits: i = 0 gives "lblCampo01" and i = 5 gives
    // "lblCampo06", matched against campo[i].
    for (int i = 0; i < 6; ++i)
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("lblCampo%1").arg(i + 1, 2, 10, QLatin1Char('0')))->text(),
                 campo[i]);
    for (const char *n : {"01", "02", "03"}) {
        const QString s = QString::fromLatin1(n);
        QVERIFY(d.findChild<QWidget *>("shpFile" + s));
        QVERIFY(d.findChild<ClickImage *>("imgCancella" + s));
        QCOMPARE(d.findChild<QPushButton *>("btnSfoglia" + s)->text(), QString("Sfoglia..."));
        QCOMPARE(d.findChild<QPushButton *>("btnApri" + s)->text(), QString("Apri"));
        QVERIFY(!d.findChild<QPushButton *>("btnApri" + s)->isEnabled());  // a new card: nothing to open
        QVERIFY(edit(&d, "txtFile" + s)->isReadOnly());
        // Each description accepts at most 250 typed characters. The path field is read-only, so
        // it is filled only through Sfoglia.
        QCOMPARE(CardBinding::typingLimit(edit(&d, "txtDesc" + s)), 250);
    }
    QCOMPARE(child<QPushButton>(&d, "btnApplica")->text(), QString("Applica e chiudi"));
    QCOMPARE(child<QPushButton>(&d, "btnAnnulla")->text(), QString("Annulla"));
    QVERIFY(child<QLabel>(&d, "lblMemory")->isHidden());
}

void TstAllegaCartella::applyWritesTaggedWindow_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("window");
    QTest::newRow("clienti") << "clienti" << "frmClienti";
    QTest::newRow("referti") << "referti" << "frmReferti";
    QTest::newRow("libri") << "libri" << "frmLibri";
    QTest::newRow("bibliografie") << "bibliografie" << "frmBibliografie";
    QTest::newRow("dvd") << "dvd" << "frmDVD";
    QTest::newRow("diplomi") << "diplomi" << "frmDiplomi";
    QTest::newRow("altri") << "altri" << "frmAltri";
    QTest::newRow("bolletta") << "bolletta" << "frmBolletta";
    QTest::newRow("registro") << "registro" << "frmRegistro";
    // Leading blanks and a trailing tab around the tag are removed before the window is chosen.
    QTest::newRow("tag trimmed") << "  clienti\t" << "frmClienti";
}

void TstAllegaCartella::applyWritesTaggedWindow()
{
    QFETCH(QString, tag);
    QFETCH(QString, window);
    TestSupport::Fixture fx;
    setAllLabels(kOld);
    TfrmAllegaCartella d;
    d.lblMemory->setText(tag);
    // Each field carries a different edge: padding on both sides, an empty path with a
    // description, and empty pairs. Empty values overwrite the old labels with empty text.
    const QStringList typed = {"  /home/a/uno.pdf ", " Primo  ", "/home/a/due.txt", "", "", "solo descrizione "};
    for (int i = 0; i < 6; ++i)
        edit(&d, kFields[i])->setText(typed[i]);
    d.show();
    TestSupport::click(d.btnApplica);
    QVERIFY(!d.isVisible());
    // Written trimmed, in the tagged window only.
    const QStringList expected = {"/home/a/uno.pdf", "Primo", "/home/a/due.txt", "", "", "solo descrizione"};
    // Only the tagged window gets the trimmed values. The other eight must still show kOld.
    for (const auto &f : fakes())
        QCOMPARE(labelsOf(f.second), f.second == window ? expected : kOld);
    QVERIFY(fx.rec->messages.isEmpty());
}

void TstAllegaCartella::unknownTagKeepsOpen_data()
{
    QTest::addColumn<QString>("tag");
    QTest::newRow("empty") << "";
    // The match is exact after trimming: a capitalised tag, a longer tag or a blank inside the
    // word selects no window.
    QTest::newRow("other case") << "Clienti";
    QTest::newRow("date tag") << "libri_scadenza";
    QTest::newRow("blank inside") << "cli enti";
}

void TstAllegaCartella::unknownTagKeepsOpen()
{
    QFETCH(QString, tag);
    TestSupport::Fixture fx;
    setAllLabels(kOld);
    TfrmAllegaCartella d;
    d.lblMemory->setText(tag);
    d.txtFile01->setText("/x");
    d.show();
    TestSupport::click(d.btnApplica);
    // With no matching window, Applica neither closes the dialog nor writes anything.
    QVERIFY(d.isVisible());
    for (const auto &f : fakes())
        QCOMPARE(labelsOf(f.second), kOld);
}

void TstAllegaCartella::windowNotBuilt()
{
    TestSupport::Fixture fx;
    setAllLabels(kOld);
    // Removing the window makes the tag valid but its target absent. The dialog must then stay
    // open without a message.
    delete WindowRegistry::find("frmDVD");  // as if the DVD window were not built yet
    TfrmAllegaCartella d;
    d.lblMemory->setText("dvd");
    d.txtFile01->setText("/x");
    d.show();
    TestSupport::click(d.btnApplica);
    QVERIFY(d.isVisible());
    QVERIFY(fx.rec->messages.isEmpty());
    // Rebuilds the window so that tests run after this one find a DVD window with its six labels
    // again.
    QVERIFY(WindowRegistry::create("TfrmDVDFake"));
}

void TstAllegaCartella::annullaWritesNothing()
{
    TestSupport::Fixture fx;
    setAllLabels(kOld);
    TfrmAllegaCartella d;
    d.lblMemory->setText("libri");
    d.txtFile01->setText("/nuovo");
    d.show();
    TestSupport::click(d.btnAnnulla);
    QVERIFY(!d.isVisible());
    // Annulla only hides the dialog, and the tagged window keeps kOld.
    QCOMPARE(labelsOf("frmLibri"), kOld);
}

void TstAllegaCartella::sfoglia_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("warning");
    // Length is counted in characters: 251 plain letters are refused, while a path of "/" plus 249
    // accented letters, 250 characters, is taken.
    const QString longPath = "/" + QString(250, 'a');            // 251 characters
    const QString longest = "/" + QString(249, QChar(0x00E8));  // 250 characters
    const QString tooLong = QString::fromUtf8(
        "Attenzione: il percorso del file scelto supera i 250 caratteri e non può essere allegato.");
    QTest::newRow("chosen") << 1 << "" << "/home/u/Documenti/fattura 1.pdf" << false
                            << "/home/u/Documenti/fattura 1.pdf" << "";
    QTest::newRow("chosen replaces") << 2 << "/vecchio" << "/nuovo.txt" << false << "/nuovo.txt" << "";
    // A cancelled chooser returns an empty answer without failing and keeps the old path. A
    // failing chooser clears it instead.
    QTest::newRow("cancel keeps") << 3 << "/vecchio" << "" << false << "/vecchio" << "";
    QTest::newRow("failure empties") << 1 << "/vecchio" << "" << true << "" << "";
    QTest::newRow("250 characters taken") << 2 << "/vecchio" << longest << false << longest << "";
    QTest::newRow("251 characters refused") << 3 << "/vecchio" << longPath << false << "/vecchio" << tooLong;
    // The card keeps paths in Windows-1252: a letter outside it would be stored as "?".
    const QString notStorable = QString::fromUtf8(
        "Attenzione: il percorso del file scelto contiene caratteri che l'archivio non può registrare: il file non "
        "può essere allegato.");
    QTest::newRow("accents and the euro taken") << 1 << "/vecchio" << QStringLiteral("/Città/€ 1.pdf") << false
                                                << QStringLiteral("/Città/€ 1.pdf") << "";
    QTest::newRow("Cyrillic refused") << 1 << "/vecchio" << QStringLiteral("/Документы/a.pdf") << false << "/vecchio"
                                      << notStorable;
    QTest::newRow("Greek refused") << 2 << "/vecchio" << QStringLiteral("/Έγγραφα/a.pdf") << false << "/vecchio"
                                   << notStorable;
    QTest::newRow("CJK refused") << 3 << "/vecchio" << QStringLiteral("/文件/a.pdf") << false << "/vecchio"
                                 << notStorable;
    // Starting from an empty path, the empty result comes from the refusal, shown by the warning,
    // not from a failure.
    QTest::newRow("emoji refused") << 1 << "" << QStringLiteral("/Scansioni 📄/a.pdf") << false << "" << notStorable;
}

void TstAllegaCartella::sfoglia()
{
    QFETCH(int, block);
    QFETCH(QString, before);
    QFETCH(QString, answer);
    QFETCH(bool, fails);
    QFETCH(QString, after);
    QFETCH(QString, warning);
    TestSupport::Fixture fx;
    TfrmAllegaCartella d;
    // Builds the two-digit block suffix, for example block 3 gives "03", as used in the widget
    // names.
    const QString n = QStringLiteral("%1").arg(block, 2, 10, QLatin1Char('0'));
    QLineEdit *file = edit(&d, "txtFile" + n);
    file->setText(before);
    d.show();
    // The queued answer stands for the chooser's reply, and the flag makes the next chooser fail
    // instead.
    fx.rec->fileAnswers.enqueue(answer);
    fx.rec->nextFileDialogFails = fails;
    TestSupport::click(d.findChild<QPushButton *>("btnSfoglia" + n));
    QCOMPARE(file->text(), after);
    // Apri is enabled exactly when the block ends with a non-empty path.
    QCOMPARE(d.findChild<QPushButton *>("btnApri" + n)->isEnabled(), !after.isEmpty());
    if (warning.isEmpty()) {
        QVERIFY(fx.rec->messages.isEmpty());
    } else {
        QCOMPARE(fx.rec->messages.size(), 1);
        QCOMPARE(fx.rec->lastMessage().kind, MsgKind::Warning);
        QCOMPARE(fx.rec->lastMessage().text, warning);
    }
    // The other blocks are untouched.
    for (const QString &other : {"01", "02", "03"})
        if (other != n)
            QVERIFY(edit(&d, "txtFile" + other)->text().isEmpty());
}

void TstAllegaCartella::apriOpensQuotedPath()
{
    TestSupport::Fixture fx;
    TfrmAllegaCartella d;
    // The path has surrounding blanks, inner spaces and parentheses, so it must be passed as one
    // trimmed argument.
    d.txtFile02->setText("  /home/u/una cartella/file (1).odt ");
    d.show();
    QVERIFY(d.btnApri02->isEnabled());
    TestSupport::click(d.btnApri02);
    // The trimmed path reaches the opener whole, without its quotes.
    QCOMPARE(fx.rec->opened, QStringList{"/home/u/una cartella/file (1).odt"});
    QVERIFY(fx.rec->messages.isEmpty());
}

void TstAllegaCartella::cancellaKeepsDescription()
{
    TestSupport::Fixture fx;
    setAllLabels(kOld);
    TfrmAllegaCartella d;
    d.lblMemory->setText("altri");
    d.txtFile03->setText("/a.pdf");
    d.txtDesc03->setText("Contratto");
    d.show();
    QVERIFY(d.btnApri03->isEnabled());
    // The clear image empties only the path and disables Apri, and the description survives.
    TestSupport::click(d.imgCancella03);
    QCOMPARE(d.txtFile03->text(), QString());
    QCOMPARE(d.txtDesc03->text(), QString("Contratto"));
    QVERIFY(!d.btnApri03->isEnabled());
    TestSupport::click(d.btnApplica);
    // Blocks 01 and 02 were empty in the dialog, so Applica writes empty text over their kOld
    // values.
    QCOMPARE(labelsOf("frmAltri"), (QStringList{"", "", "", "", "", "Contratto"}));
}

void TstAllegaCartella::descriptionLimitedWhenTyped()
{
    TestSupport::Fixture fx;
    TfrmAllegaCartella d;
    d.show();
    // Key events reach the field only when the dialog is the active window, so the test waits for
    // activation before typing.
    QApplication::setActiveWindow(&d);
    QVERIFY(QTest::qWaitForWindowActive(&d));
    d.txtDesc01->setFocus();
    QTest::keyClicks(d.txtDesc01, QString(260, 'x'));
    // Of 260 typed characters, the first 250 are kept.
    QCOMPARE(d.txtDesc01->text(), QString(250, 'x'));
}

void TstAllegaCartella::returnInAFieldPressesNoButton_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    // Each field gets two rows, named for example "txtDesc01, Return". Enter comes from the
    // keypad, hence KeypadModifier in the test.
    for (const char *f : {"txtDesc01", "txtDesc02", "txtDesc03", "txtFile01", "txtFile03"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Return").arg(QLatin1String(f)))) << f << int(Qt::Key_Return);
        QTest::newRow(qPrintable(QStringLiteral("%1, Enter").arg(QLatin1String(f)))) << f << int(Qt::Key_Enter);
    }
}

void TstAllegaCartella::returnInAFieldPressesNoButton()
{
    // Return while typing a description chooses no file for any block, applies nothing and
    // closes nothing: no button of the dialog is pressed by it.
    QFETCH(QString, field);
    QFETCH(int, key);
    TestSupport::Fixture fx;
    setAllLabels(kOld);
    TfrmAllegaCartella d;
    d.lblMemory->setText("clienti");
    d.txtFile01->setText("/home/u/primo.pdf");
    d.txtDesc03->setText("Terzo");
    d.show();
    QApplication::setActiveWindow(&d);
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // In a dialog, Qt lets a default or auto-default button take Return from any field. Checking
    // each button rules that path out.
    for (QPushButton *b : d.findChildren<QPushButton *>())
        QVERIFY2(!b->autoDefault() && !b->isDefault(), qPrintable(b->objectName()));
    fx.rec->fileAnswers.enqueue("/home/u/altro.pdf");  // what a file chooser would return
    QLineEdit *f = edit(&d, field);
    f->setFocus();
    QTest::keyClick(f, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // The queued answer is still unused, which proves no chooser was opened.
    QCOMPARE(fx.rec->fileAnswers.size(), 1);  // no file chooser ran
    QCOMPARE(d.txtFile01->text(), QString("/home/u/primo.pdf"));
    QVERIFY(fx.rec->opened.isEmpty());
    QVERIFY(fx.rec->messages.isEmpty());
    QVERIFY(d.isVisible());
    // The dialog stays visible and the tagged window keeps kOld, so neither Applica nor Annulla
    // was triggered.
    QCOMPARE(labelsOf("frmClienti"), kOld);
}

void TstAllegaCartella::focusedButtonAnswersReturn()
{
    // The user tabs to "Sfoglia..." of the third block and presses Return: that block's chooser.
    TestSupport::Fixture fx;
    TfrmAllegaCartella d;
    d.show();
    QApplication::setActiveWindow(&d);
    QVERIFY(QTest::qWaitForWindowActive(&d));
    fx.rec->fileAnswers.enqueue("/home/u/terzo.pdf");
    d.btnSfoglia03->setFocus();
    // A focused button still answers Return even though none is default: only the third block's
    // chooser runs and consumes the queued answer.
    QTest::keyClick(d.btnSfoglia03, Qt::Key_Return);
    QCOMPARE(d.txtFile03->text(), QString("/home/u/terzo.pdf"));
    QVERIFY(d.txtFile01->text().isEmpty());
    // Enter on "Annulla" closes the dialog.
    d.btnAnnulla->setFocus();
    // The keypad Enter on a focused Annulla closes the dialog the same way a click does.
    QTest::keyClick(d.btnAnnulla, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!d.isVisible());
}

void TstAllegaCartella::attachCommand()
{
    TestSupport::Fixture fx;
    setAllLabels(kOld);
    QWidget *clienti = WindowRegistry::find("frmClienti");
    QStringList shown;
    QList<bool> apri;
    QWidget *parent = nullptr;
    QString tag;
    fx.rec->fileAnswers.enqueue("/home/u/nuovo.pdf");
    // The script gets the modal dialog while it is open. It records the pre-filled state, picks a
    // file for block 02 through the queued answer, then applies.
    fx.rec->modalScripts.enqueue([&](QWidget *w) {
        for (const QString &n : kFields)
            shown << w->findChild<QLineEdit *>(n)->text();
        for (const char *b : {"btnApri01", "btnApri02", "btnApri03"})
            apri << w->findChild<QPushButton *>(b)->isEnabled();
        parent = w->parentWidget();
        tag = w->findChild<QLabel *>("lblMemory")->text();
        TestSupport::click(w->findChild<QPushButton *>("btnSfoglia02"));
        TestSupport::click(w->findChild<QPushButton *>("btnApplica"));
    });
    // The six values follow kFields order and are padded, to show that the command trims them
    // before they appear in the dialog.
    Attachments::edit(clienti, "clienti", {" /a.pdf ", " Uno ", "", "", "/c.pdf", ""});
    QCOMPARE(fx.rec->modalWindows, QStringList{"frmAllegaCartella"});
    QCOMPARE(parent, clienti);
    QCOMPARE(tag, QString("clienti"));
    QCOMPARE(shown, (QStringList{"/a.pdf", "Uno", "", "", "/c.pdf", ""}));
    // Apri follows the pre-filled paths: blocks 01 and 03 have one and block 02 does not.
    QCOMPARE(apri, (QList<bool>{true, false, true}));  // a pre-filled path enables "Apri" at once
    // Block 02 now holds the chosen file, and the other slots hold the trimmed initial values.
    QCOMPARE(labelsOf("frmClienti"), (QStringList{"/a.pdf", "Uno", "/home/u/nuovo.pdf", "", "/c.pdf", ""}));
    // No dialog remains under the archive window once the command returns.
    QVERIFY(clienti->findChildren<TfrmAllegaCartella *>().isEmpty());  // destroyed
}

// QTEST_MAIN creates the application object and runs the private slots in declaration order, so
// windowNotBuilt must rebuild its window for the tests that follow.
QTEST_MAIN(TstAllegaCartella)
#include "tst_allegacartella.moc"
