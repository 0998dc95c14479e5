// What the user types, pastes or picks in the record windows is what their cards store, in every
// window that has such a field: typing over a value replaces it, a click in a code puts the
// cursor there, the digit fields take digits alone however they arrive, an amount settles into its slot, an amount the user did not touch is
// saved as it was loaded, a chosen path that the card cannot keep is refused.
#include "BillsFixture.h"
#include "ContactsFixture.h"
#include "EventsFixture.h"
#include "ProjectsFixture.h"
#include "ScadenzeFixture.h"
#include "archives/diplomas/DiplomaCard.h"
#include "archives/documents/DocumentoCard.h"
#include "core/Amount.h"
#include "dialogs/AllegaCartella.h"
#include "patterns/RecordWindow.h"
#include "widgets/AmountField.h"
#include "widgets/CardBinding.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <memory>

using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

// The save command of each record window.
QString saveCommand(const QString &window)
{
    // The bills window saves through btnSalva. Every other window here saves through cmdSalva.
    return window == QLatin1String("TfrmBolletta") ? QStringLiteral("btnSalva") : QStringLiteral("cmdSalva");
}

// The card layout of each record window.
const CardLayout &layoutOf(const QString &window)
{
    // Any window not named here, which in these tests is TfrmDiplomi, falls through to the Diploma
    // layout.
    if (window == QLatin1String("TfrmRegistro"))
        return Evento::layout();
    if (window == QLatin1String("TfrmReferti"))
        return Progetto::layout();
    if (window == QLatin1String("TfrmScadenzario"))
        return Scadenza::layout();
    if (window == QLatin1String("TfrmBolletta"))
        return Bolletta::layout();
    if (window == QLatin1String("TfrmAltri"))
        return Documento::layout();
    if (window == QLatin1String("TfrmClienti"))
        return Contatto::layout();
    return Diploma::layout();
}

// The file each record window works on in the fixture's folder.
QString fileOf(const QString &window)
{
    // The last return covers TfrmBolletta. The two path-test windows would also reach it, but that
    // test never reads a file.
    if (window == QLatin1String("TfrmRegistro"))
        return QStringLiteral("Eventi.pro");
    if (window == QLatin1String("TfrmReferti"))
        return QStringLiteral("2014.prg");
    if (window == QLatin1String("TfrmScadenzario"))
        return Scadenza::fileName(2015);
    if (window == QLatin1String("TfrmClienti"))
        return QStringLiteral("Contatti.pro");
    return QStringLiteral("Bollette.pro");
}

}  // namespace

class TstFieldEntry : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;
    // This is the window under test. It is set by open() and hidden and cleared in cleanup(), so a
    // failed test does not leave it visible for the next one.
    RecordWindow *w = nullptr;

    // Finds the edit by object name. findChild() returns null when no edit has that name, so
    // callers check the result before using it.
    QLineEdit *edit(const QString &name) { return w->findChild<QLineEdit *>(name); }

    // Shows `window` ready for work, as the user reaches it: the projects window on its year
    // file, the deadlines window past its start panel on 2015.
    void open(const QString &window)
    {
        // The projects window needs its year file opened through the fixture before it is created.
        if (window == QLatin1String("TfrmReferti"))
            ProjectsFixture::openYear(*fx);
        if (window == QLatin1String("TfrmScadenzario")) {
            // The deadlines window is reached through openYear(), which returns the record window
            // that is past its start panel.
            w = qobject_cast<RecordWindow *>(ScadenzeFixture::openYear(QStringLiteral("2015")));
        } else {
            w = qobject_cast<RecordWindow *>(WindowRegistry::create(window));
            QVERIFY(w);
            w->hide();
            w->show();
        }
        QVERIFY(w);
        // The window is made active and the test waits for it, so that clicks, key presses and
        // focus changes reach its edits.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

private slots:
    void init() { fx = std::make_unique<Fixture>(); }
    void cleanup()
    {
        // `w` stays null when open() failed before assigning it, so this check keeps cleanup()
        // from dereferencing null.
        if (w)
            w->hide();
        w = nullptr;
        fx.reset();
    }

    void typingReplacesTheValue_data();
    void typingReplacesTheValue();
    void clickInsideTheText_data();
    void clickInsideTheText();
    void digitFieldsTakeDigitsAlone_data();
    void digitFieldsTakeDigitsAlone();
    void amountSettlesIntoItsSlot_data();
    void amountSettlesIntoItsSlot();
    void untouchedAmountSavedAsLoaded_data();
    void untouchedAmountSavedAsLoaded();
    void copyPathOutsideTheCodePage_data();
    void copyPathOutsideTheCodePage();
};

// --- typing over a value -------------------------------------------------------------------------

void TstFieldEntry::typingReplacesTheValue_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("from");  // Enter in this field moves to `field`; empty: a click
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");  // once the field is left
    // On leaving the field, an amount settles to two decimals ("1234,5" becomes "1234,50"). A
    // count such as "12" stays exactly as typed.
    QTest::newRow("events: fee clicked") << "TfrmRegistro" << "txtQuota" << "" << "1234,5" << "1234,50";
    // Enter in txtBanca moves the focus to txtAnticipo. This row checks that arriving by the Enter
    // chain also selects the old value for replacement.
    QTest::newRow("events: advance by the Enter chain") << "TfrmRegistro" << "txtAnticipo" << "txtBanca" << "75"
                                                        << "75,00";
    QTest::newRow("events: places clicked") << "TfrmRegistro" << "txtPosti" << "" << "12" << "12";
    QTest::newRow("deadlines: amount clicked") << "TfrmScadenzario" << "txtCosto" << "" << "1234,5" << "1234,50";
    QTest::newRow("deadlines: amount by the Enter chain") << "TfrmScadenzario" << "txtCosto" << "txtOfficina" << "8"
                                                          << "8,00";
    QTest::newRow("bills: amount clicked") << "TfrmBolletta" << "txtImporto" << "" << "45,3" << "45,30";
    QTest::newRow("bills: amount by the Enter chain") << "TfrmBolletta" << "txtImporto" << "txtConto" << "9" << "9,00";
    QTest::newRow("bills: notice days clicked") << "TfrmBolletta" << "txtPreavviso" << "" << "10" << "10";
    QTest::newRow("projects: planned cost clicked") << "TfrmReferti" << "txtCostoPrev" << "" << "7,5" << "7,50";
}

void TstFieldEntry::typingReplacesTheValue()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, from);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    open(window);
    QLineEdit *e = edit(field);
    QVERIFY(e && e->isVisible());
    // The field holds a value from a new card on: "0,00" or "0" (the deadlines' notice none).
    e->setText(e->text().isEmpty() ? QStringLiteral("0") : e->text());
    QVERIFY(!e->text().isEmpty());
    // An empty `from` means the field is reached with a mouse click. Otherwise the focus is put on
    // `from` and Enter is pressed there.
    if (from.isEmpty()) {
        TestSupport::click(e);
    } else {
        edit(from)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit(from), Qt::Key_Return);
    }
    // The focus has to be in the field before typing, or the typed text would go elsewhere.
    QVERIFY(e->hasFocus());
    TestSupport::typeInto(e, typed);
    // Leaving by a click on another field.
    for (QLineEdit *other : w->findChildren<QLineEdit *>())
        if (other != e && other->isVisible() && other->isEnabled() && !other->isReadOnly()) {
            // The first visible, enabled, editable field that is not `e` takes the click. This
            // moves the focus away, which is what makes an amount settle.
            TestSupport::click(other);
            break;
        }
    QVERIFY(!e->hasFocus());
    QCOMPARE(e->text(), shown);
}

// A click at a point inside the text of a field whose card holds `value`, then a key: a code
// takes the digit where the user clicked, a quantity or an amount is replaced by it; the save
// stores what the field shows.
void TstFieldEntry::clickInsideTheText_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("at");  // the cursor position the click lands on
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Codes: the cursor goes where the user clicked.
    QTest::newRow("contacts card number") << "TfrmClienti" << "txtCarta" << "378282246310005" << 7 << "4"
                                          << "3782822446310005";
    // In code fields the digit is inserted at the click point. For the card number, "3782822" is
    // kept before the cursor at position 7, then "4", then "46310005", giving "3782822446310005".
    // In the same way, "01234" + "9" + "56120" gives "01234956120".
    QTest::newRow("contacts VAT number") << "TfrmClienti" << "txtPartitaIva" << "0123456120" << 5 << "9"
                                         << "01234956120";
    // Quantities and amounts: the value is selected and replaced.
    QTest::newRow("events places") << "TfrmRegistro" << "txtPosti" << "12" << 1 << "5" << "5";
    QTest::newRow("projects members") << "TfrmReferti" << "txtTotMembri" << "12" << 1 << "4" << "4";
    QTest::newRow("deadlines notice days") << "TfrmScadenzario" << "txtAvviso" << "10" << 1 << "5" << "5";
    QTest::newRow("bills notice days") << "TfrmBolletta" << "txtPreavviso" << "15" << 1 << "7" << "7";
    // A click inside "45,30" selects the whole value, so "7" replaces it. The field shows "7"
    // until the save, which stores "7,00".
    QTest::newRow("bills amount") << "TfrmBolletta" << "txtImporto" << "45,30" << 2 << "7" << "7,00";
    QTest::newRow("events fee") << "TfrmRegistro" << "txtQuota" << "120,00" << 2 << "9" << "9,00";
}

void TstFieldEntry::clickInsideTheText()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(int, at);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // The edit name with its "txt" prefix removed names the card field, so "txtCarta" gives
    // "Carta".
    const QByteArray slot = field.mid(3).toLatin1();  // the card field the edit shows
    Card card(layoutOf(window));
    if (window == QLatin1String("TfrmClienti")) {
        // Only the contacts card takes `value` from the row. The other cards have fixed values
        // that match their rows, such as Posti "12" and Importo "45,30".
        card = ContactsFixture::contact({{"Cliente", "Rossi Mario"}, {slot.constData(), value}});
    } else if (window == QLatin1String("TfrmRegistro")) {
        card = EventsFixture::eventCard({{"Titolo", "Cena"}, {"DataInizio", "01/01/2020"}, {"DataSca", "01/01/2020"},
                                        {"Posti", "12"}, {"Quota", "120,00"}});
    } else if (window == QLatin1String("TfrmReferti")) {
        card = ProjectsFixture::project({{"Nome", "Ponte"}, {"Codice", "P1"}, {"DataInizio", "01/01/2014"},
                                         {"DataScade", "01/06/2014"}, {"CostoPrev", "1.500,00"}, {"Responsabile", "Neri"},
                                         {"TotMembri", "12"}});
    } else if (window == QLatin1String("TfrmScadenzario")) {
        card = ScadenzeFixture::dated("10/05/2015", "09:30", "10", "Bollo");
    } else {
        card = BillsFixture::bill({{"Preavviso", "15"}, {"Importo", "45,30"}});
    }
    // The card is written as a one-card archive before the window opens, so the window loads it
    // from its own file.
    fx->writeFile(fileOf(window), ArchiveFixture::archive({card}));
    open(window);
    w->showCard(card.view(), 1);
    if (window == QLatin1String("TfrmReferti"))  // the members are on the participants' page
        TestSupport::click(w->findChild<ClickImage *>(QStringLiteral("btnPartecipanti_A")));
    QLineEdit *e = edit(field);
    QVERIFY(e && e->isVisible());
    // The loaded value is shown exactly as stored, before any click.
    QCOMPARE(e->text(), value);
    TestSupport::clickInText(e, at);
    QVERIFY(e->hasFocus());
    TestSupport::typeInto(e, typed);
    // An amount field shows the bare typed digit until the save settles it. Codes and counts show
    // what will be stored. For example, "7" is shown and "7,00" is stored.
    const QString shown = stored.contains(QLatin1Char(',')) ? typed : stored;
    QCOMPARE(e->text(), shown);
    TestSupport::click(w->findChild<ClickImage *>(saveCommand(window)));
    QVERIFY(!fx->rec->messages.isEmpty());
    // The last message recorded must be the window's update text, which confirms that the save
    // went through.
    QCOMPARE(fx->rec->messages.last().text, RecordWindow::updatedText());
    // The value is read back from the first card in the window's file.
    QCOMPARE(ArchiveFixture::stored(layoutOf(window), fx->readFile(fileOf(window)), 0, qPrintable(field)), stored);
}

// --- digit fields ----------------------------------------------------------------------------------

void TstFieldEntry::digitFieldsTakeDigitsAlone_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("way");  // "paste" (the context menu's), "drop", "compose" (an input method)
    QTest::addColumn<QString>("brought");
    QTest::addColumn<QString>("after");  // brought into an empty field
    // These are the four fields that take only digits, one per window. Each is crossed with three
    // ways of bringing text in.
    const QList<QPair<const char *, const char *>> fields = {
        {"TfrmRegistro", "txtPosti"},
        {"TfrmScadenzario", "txtAvviso"},
        {"TfrmBolletta", "txtPreavviso"},
        {"TfrmReferti", "txtTotMembri"},
    };
    // This loop makes 4 fields × 3 ways × 4 inputs = 48 rows. Any non-digit character, a blank
    // included, rejects the whole input, so the field stays empty. Only "12" gets through.
    for (const auto &f : fields)
        for (const char *way : {"paste", "drop", "compose"}) {
            const QString row = QStringLiteral("%1 %2 %3").arg(f.first, f.second, way);
            QTest::newRow(qPrintable(row + " a letter")) << f.first << f.second << way << "x9" << "";
            QTest::newRow(qPrintable(row + " digits and a letter")) << f.first << f.second << way << "3a" << "";
            QTest::newRow(qPrintable(row + " a blank")) << f.first << f.second << way << "1 2" << "";
            QTest::newRow(qPrintable(row + " digits")) << f.first << f.second << way << "12" << "12";
        }
    // More digits than the field takes: cut to its length, as typing stops there.
    QTest::newRow("events places: a long paste") << "TfrmRegistro" << "txtPosti" << "paste" << "123456" << "1234";
    // The notice field takes three characters, so "12345" becomes "123". The places field takes
    // four, so "123456" becomes "1234".
    QTest::newRow("deadlines notice: a long paste") << "TfrmScadenzario" << "txtAvviso" << "paste" << "12345" << "123";
}

void TstFieldEntry::digitFieldsTakeDigitsAlone()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, way);
    QFETCH(QString, brought);
    QFETCH(QString, after);
    open(window);
    QLineEdit *e = edit(field);
    QVERIFY(e);
    // The field is emptied first, so `after` describes what the input alone produces.
    e->setFocus(Qt::OtherFocusReason);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QCOMPARE(e->text(), QString());
    if (way == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(brought);
        // The caller owns the menu that createStandardContextMenu() returns, so the unique_ptr
        // deletes it at the end of the branch.
        std::unique_ptr<QMenu> menu(e->createStandardContextMenu());
        QAction *paste = nullptr;
        for (QAction *a : menu->actions())
            if (a->text().startsWith(QStringLiteral("&Incolla")))  // the program's menus are in Italian
                paste = a;
        QVERIFY(paste);
        // The paste action is enabled only while the clipboard holds text, so this also confirms
        // that setText() took effect.
        QVERIFY(paste->isEnabled());
        paste->trigger();
    } else if (way == QLatin1String("drop")) {
        QMimeData data;
        data.setText(brought);
        const QPoint at = e->rect().center();
        // The drag-enter event is sent before the drop, so the edit can accept the drag. The drop
        // then inserts `brought` at the centre point.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &drop);
    } else {
        QInputMethodEvent compose;
        // The commit string arrives as finished input-method text, with no preedit.
        compose.setCommitString(brought);
        QApplication::sendEvent(e, &compose);
    }
    QCOMPARE(e->text(), after);
}

// --- amounts -----------------------------------------------------------------------------------------

void TstFieldEntry::amountSettlesIntoItsSlot_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("room");  // the characters its slot keeps
    QTest::newRow("events fee") << "TfrmRegistro" << "txtQuota" << 15;
    QTest::newRow("events advance") << "TfrmRegistro" << "txtAnticipo" << 15;
    QTest::newRow("deadlines amount") << "TfrmScadenzario" << "txtCosto" << 15;
    QTest::newRow("bills amount") << "TfrmBolletta" << "txtImporto" << 12;
    QTest::newRow("projects planned cost") << "TfrmReferti" << "txtCostoPrev" << 12;
    QTest::newRow("projects paid total") << "TfrmReferti" << "txtTotCosti" << 12;
}

void TstFieldEntry::amountSettlesIntoItsSlot()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(int, room);
    open(window);
    QLineEdit *e = edit(field);
    QVERIFY(e);
    // The width of the card slot behind the edit must equal the row's `room`. Here, 15 characters
    // for events and deadlines, and 12 for bills and projects.
    QCOMPARE(CardBinding::slotLimit(layoutOf(window).field(layoutOf(window).at(field))), room);
    e->setFocus(Qt::OtherFocusReason);
    // 18 digits is more than any slot here can keep, so typing is bound to be cut short.
    TestSupport::typeInto(e, QStringLiteral("123456789012345678"));
    // Typing stopped where the settled text would no longer fit: what the field shows once left
    // is what the slot keeps.
    AmountField::settle(e);
    QVERIFY2(e->text().size() <= room, qPrintable(e->text()));
    // Passing the settled text through Amount::leave() must give back the same text, which shows
    // that it is already in its final form.
    QCOMPARE(e->text(), Amount::leave(e->text()));
    // The first six digits survive in every slot, so the cut falls later in the number, not at its
    // start.
    QVERIFY(e->text().startsWith(QStringLiteral("123456")));
}

void TstFieldEntry::untouchedAmountSavedAsLoaded_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("amounts");  // fields whose stored bytes must not change
    QTest::addColumn<QString>("note");         // the field the user edits
    QTest::newRow("events") << "TfrmRegistro" << QStringList{"txtQuota", "txtAnticipo"} << "txtNote";
    QTest::newRow("projects") << "TfrmReferti" << QStringList{"txtCostoPrev", "txtTotCosti"} << "txtNome";
    QTest::newRow("deadlines") << "TfrmScadenzario" << QStringList{"txtCosto"} << "txtNote";
    QTest::newRow("bills") << "TfrmBolletta" << QStringList{"txtImporto"} << "txtNote";
}

void TstFieldEntry::untouchedAmountSavedAsLoaded()
{
    QFETCH(QString, window);
    QFETCH(QStringList, amounts);
    QFETCH(QString, note);
    // Cards written by other means: amounts that the amount rule would not write.
    Card card(layoutOf(window));
    if (window == QLatin1String("TfrmRegistro")) {
        card = EventsFixture::eventCard({{"Titolo", "Cena"}, {"DataInizio", "01/01/2020"}, {"DataSca", "01/01/2020"},
                                        {"Posti", "3"}, {"Quota", "1.500,00"}, {"Anticipo", "circa 500"}});
    } else if (window == QLatin1String("TfrmReferti")) {
        card = ProjectsFixture::project({{"Nome", "Ponte"}, {"Codice", "P1"}, {"DataInizio", "01/01/2014"},
                                         {"DataScade", "01/06/2014"}, {"CostoPrev", "1.500,00"},
                                         {"Responsabile", "Neri"}, {"TotCosti", "circa 500"}, {"TotMembri", "2"}});
    } else if (window == QLatin1String("TfrmScadenzario")) {
        // Here only the amount is written in a form the amount rule would not produce: "1.000,50"
        // has a thousands dot.
        card = ScadenzeFixture::dated("10/05/2015", "09:30", "3", "Bollo", {{"Costo", "1.000,50"}});
    } else {
        card = BillsFixture::bill({{"Importo", "circa 45"}});
    }
    fx->writeFile(fileOf(window), ArchiveFixture::archive({card}));
    open(window);
    w->showCard(card.view(), 1);
    // These are the raw bytes before any edit, used to compare each slot exactly.
    const QByteArray before = fx->readFile(fileOf(window));
    // The user passes through the amounts without typing, edits another field and saves.
    for (const QString &a : amounts) {
        // Entering and leaving each amount without typing must not rewrite it.
        edit(a)->setFocus(Qt::OtherFocusReason);
        edit(a)->clearFocus();
    }
    QLineEdit *other = edit(note);
    other->setFocus(Qt::OtherFocusReason);
    // The cursor moves to the end without selecting, so " bis" is appended rather than replacing
    // the note.
    other->end(false);
    TestSupport::typeInto(other, QStringLiteral(" bis"));
    TestSupport::click(w->findChild<ClickImage *>(saveCommand(window)));
    QVERIFY(!fx->rec->messages.isEmpty());
    QCOMPARE(fx->rec->messages.last().kind, MsgKind::Information);
    const QByteArray after = fx->readFile(fileOf(window));
    // The file keeps its size, so the save rewrote the card in place without growing it.
    QCOMPARE(after.size(), before.size());
    const CardLayout &l = layoutOf(window);
    for (const QString &a : amounts)
        QCOMPARE(ArchiveFixture::slot(l, after, 0, qPrintable(a)), ArchiveFixture::slot(l, before, 0, qPrintable(a)));
    QVERIFY(ArchiveFixture::slot(l, after, 0, qPrintable(note)) != ArchiveFixture::slot(l, before, 0, qPrintable(note)));

    // Edited, then saved without leaving the field: settled.
    QLineEdit *amount = edit(amounts.first());
    // The click selects the loaded amount, so "7,5" replaces it. The save, with the focus still in
    // the field, stores "7,50".
    TestSupport::click(amount);
    TestSupport::typeInto(amount, QStringLiteral("7,5"));
    TestSupport::click(w->findChild<ClickImage *>(saveCommand(window)));
    QCOMPARE(ArchiveFixture::stored(l, fx->readFile(fileOf(window)), 0, qPrintable(amounts.first())),
             QStringLiteral("7,50"));
}

// --- paths ---------------------------------------------------------------------------------------------

void TstFieldEntry::copyPathOutsideTheCodePage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("taken");
    // Both windows have a txtCopia field filled by btnSfoglia, so each path is tried in each
    // window.
    for (const char *window : {"TfrmAltri", "TfrmDiplomi"}) {
        const QString n = QString::fromLatin1(window);
        // Accented Latin letters, "ß" and "€" are taken. The Cyrillic, Greek, CJK and emoji paths
        // are refused.
        QTest::newRow(qPrintable(n + " Latin accents and the euro")) << n << QStringLiteral("/Però/€ ß.pdf") << true;
        QTest::newRow(qPrintable(n + " Cyrillic")) << n << QStringLiteral("/Документы/скан.pdf") << false;
        QTest::newRow(qPrintable(n + " Greek")) << n << QStringLiteral("/Έγγραφα/a.pdf") << false;
        QTest::newRow(qPrintable(n + " CJK")) << n << QStringLiteral("/文件/a.pdf") << false;
        QTest::newRow(qPrintable(n + " emoji")) << n << QStringLiteral("/Scansioni 📄/a.pdf") << false;
    }
}

void TstFieldEntry::copyPathOutsideTheCodePage()
{
    QFETCH(QString, window);
    QFETCH(QString, path);
    QFETCH(bool, taken);
    open(window);
    QLineEdit *copy = edit(QStringLiteral("txtCopia"));
    QVERIFY(copy);
    // Each entry in the queue answers one file dialog. The first, plain path fills the field, so a
    // refused path can be seen to leave it unchanged.
    fx->rec->fileAnswers.enqueue(QStringLiteral("/prima.pdf"));
    TestSupport::click(w->findChild<QPushButton *>(QStringLiteral("btnSfoglia")));
    QCOMPARE(copy->text(), QStringLiteral("/prima.pdf"));
    fx->rec->fileAnswers.enqueue(path);
    TestSupport::click(w->findChild<QPushButton *>(QStringLiteral("btnSfoglia")));
    if (taken) {
        // An accepted path raises no message and replaces the previous path.
        QVERIFY(fx->rec->messages.isEmpty());
        QCOMPARE(copy->text(), path);
    } else {
        // A refused path raises exactly one warning and keeps "/prima.pdf" in the field.
        QCOMPARE(fx->rec->messages.size(), 1);
        QCOMPARE(fx->rec->messages.first().kind, MsgKind::Warning);
        QCOMPARE(fx->rec->messages.first().text,
                 QStringLiteral("Attenzione: il percorso del file scelto contiene caratteri che l'archivio non può "
                                "registrare: il file non può essere allegato."));
        QCOMPARE(copy->text(), QStringLiteral("/prima.pdf"));
    }
}

QTEST_MAIN(TstFieldEntry)
#include "tst_fieldentry.moc"
