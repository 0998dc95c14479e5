// The four validator dialogs driven as a user would, and the check buttons that open them.

#include "support/TestSupport.h"
#include "widgets/CardBinding.h"
#include "widgets/PictureView.h"
#include "dialogs/Carta.h"
#include "dialogs/CheckButtons.h"
#include "dialogs/CodFisc.h"
#include "dialogs/Iban.h"
#include "dialogs/PartitaIva.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using Platform::MsgKind;
using TestSupport::child;

namespace {

// Builds one of the four dialogs from its object name; any other name, including one not among the
// four, yields the IBAN dialog.
std::unique_ptr<QDialog> makeDialog(const QString &which)
{
    if (which == "frmCodFisc")
        return std::make_unique<TfrmCodFisc>();
    if (which == "frmPartitaIva")
        return std::make_unique<TfrmPartitaIva>();
    if (which == "frmCarta")
        return std::make_unique<TfrmCarta>();
    return std::make_unique<TfrmIban>();
}

// Maps a dialog's object name to its input field's object name, with the same fallback to the IBAN
// field as makeDialog, so both helpers agree only while their name lists match.
QString fieldName(const QString &which)
{
    if (which == "frmCodFisc")
        return "txtCodFisc";
    if (which == "frmPartitaIva")
        return "txtPartitaIva";
    if (which == "frmCarta")
        return "txtNumero";
    return "txtIban";
}

// Shows the dialog as the active window, so that it takes the keyboard focus.
void showActive(QWidget *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    // QVERIFY returns from this helper on failure, not from the calling test: the failure is
    // recorded, but the caller's next statement still runs.
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// findChild searches all descendants and yields nullptr when no QLineEdit has that name; layout
// checks for that, while the other tests use the pointer directly.
QLineEdit *fieldOf(QWidget *d, const QString &which)
{
    return d->findChild<QLineEdit *>(fieldName(which));
}

}  // namespace

// Each slot with a matching _data slot runs once per row added there; QFETCH reads a row's columns
// by name and type.
class TstValidatorDialogs : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void typing_data();
    void typing();
    void returnMovesToControlla_data();
    void returnMovesToControlla();
    void verdicts_data();
    void verdicts();
    void focusBackAfterWarning_data();
    void focusBackAfterWarning();
    void openingKeepsTheValue_data();
    void openingKeepsTheValue();
    void clickPlacesTheCursor_data();
    void clickPlacesTheCursor();
    void chiudiClosesSilently_data();
    void chiudiClosesSilently();
    void taxCodeButtonRouting_data();
    void taxCodeButtonRouting();
    void otherButtons_data();
    void otherButtons();
    void longValueArrivesWhole_data();
    void longValueArrivesWhole();
};

// Rows give the dialog's object name, its exact window title (leading blank included), the
// instruction label's text and the field's typing limit.
void TstValidatorDialogs::layout_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<int>("maxLength");
    QTest::newRow("tax code") << "frmCodFisc" << " Controllo codice fiscale"
                              << "Immettere il codice fiscale e premere il pulsante di controllo." << 16;
    QTest::newRow("VAT") << "frmPartitaIva" << " Controllo partita IVA"
                         << "Immettere il numero di partita IVA e premere il pulsante di controllo." << 11;
    QTest::newRow("card") << "frmCarta" << " Controllo carta di credito"
                          << "Immettere il numero di carta di credito e premere il pulsante di controllo." << 30;
    QTest::newRow("IBAN") << "frmIban" << " Controllo IBAN"
                          << "Immettere l'IBAN e premere il pulsante di controllo." << 27;
}

void TstValidatorDialogs::layout()
{
    QFETCH(QString, which);
    QFETCH(QString, caption);
    QFETCH(QString, instruction);
    QFETCH(int, maxLength);
    // Every test builds a Fixture before any dialog; being declared first, it is destroyed last,
    // so fx.rec outlives the dialog.
    TestSupport::Fixture fx;
    auto d = makeDialog(which);
    QCOMPARE(d->objectName(), which);
    QCOMPARE(d->windowTitle(), caption);
    QCOMPARE(child<QLabel>(d.get(), "lblTitolo")->text(), instruction);
    QVERIFY(child<PictureView>(d.get(), "imgLogo"));
    QCOMPARE(child<QPushButton>(d.get(), "btnControlla")->text(), QString("Controlla"));
    QCOMPARE(child<QPushButton>(d.get(), "btnChiudi")->text(), QString("Chiudi"));
    QLineEdit *f = fieldOf(d.get(), which);
    QVERIFY(f);
    // The limit holds for typing (CardBinding's typing limit), not for a value handed in.
    QCOMPARE(CardBinding::typingLimit(f), maxLength);
    // A title bar and no window buttons: "Chiudi" closes the dialog.
    QCOMPARE(d->windowFlags() & (Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
                                 Qt::WindowCloseButtonHint),
             Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The focus checks need the dialog to be the active window first; the field must already hold
    // the focus right after showing.
    showActive(d.get());
    QCOMPARE(QApplication::focusWidget(), f);  // the focus goes to the field on showing
    // The instruction line keeps clear of the window's edges.
    auto *title = child<QLabel>(d.get(), "lblTitolo");
    // The text's left edge is the label's origin mapped into dialog coordinates plus its left
    // contents margin, e.g. a label at x=12 with an 8-pixel margin gives 20, the least accepted.
    const int textLeft = title->mapTo(d.get(), QPoint(0, 0)).x() + title->contentsMargins().left();
    // The right edge adds the instruction's pixel width in the label's font; a 500-pixel-wide
    // dialog passes only if this sum is at most 480.
    const int textRight = textLeft + QFontMetrics(title->font()).horizontalAdvance(title->text());
    QVERIFY2(textLeft >= 20, qPrintable(QString::number(textLeft)));
    QVERIFY2(d->width() - textRight >= 20, qPrintable(QStringLiteral("%1 of %2").arg(textRight).arg(d->width())));
}

// The shown column is what the field holds after the keys, so each row states what typing drops or
// changes.
void TstValidatorDialogs::typing_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Three blanks are dropped and the letters upper-cased, leaving 16 characters.
    QTest::newRow("tax code upper-cased, blanks trimmed")
        << "frmCodFisc" << "  rssmra85t10a562 s" << "RSSMRA85T10A562S";
    // Nineteen characters are typed; only the first 16 stay.
    QTest::newRow("tax code cut at 16") << "frmCodFisc" << "rssmra85t10a562sxyz" << "RSSMRA85T10A562S";
    // The letters a and b and the blank are dropped, leaving the 11 digits 01234561205.
    QTest::newRow("VAT letters swallowed") << "frmPartitaIva" << "01a2345 61b205" << "01234561205";
    // Thirteen digits are typed; the first 11 stay.
    QTest::newRow("VAT cut at 11") << "frmPartitaIva" << "0123456120599" << "01234561205";
    // The blank, the dash and the x are dropped, leaving 16 digits.
    QTest::newRow("card only digits") << "frmCarta" << "4111 1111-1111x1111" << "4111111111111111";
    QTest::newRow("IBAN upper-cased, trimmed") << "frmIban" << " it60x0542811101000000123456 "
                                               << "IT60X0542811101000000123456";
}

void TstValidatorDialogs::typing()
{
    QFETCH(QString, which);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TestSupport::Fixture fx;
    auto d = makeDialog(which);
    showActive(d.get());
    QLineEdit *f = fieldOf(d.get(), which);
    QTest::keyClicks(f, typed);
    QCOMPARE(f->text(), shown);
    // Filtering keys never shows a message.
    QVERIFY(fx.rec->messages.isEmpty());
}

// Each row's value gets an Information verdict, so the second Return in returnMovesToControlla
// must produce exactly one such message.
void TstValidatorDialogs::returnMovesToControlla_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("typed");
    QTest::newRow("tax code") << "frmCodFisc" << "rssmra85t10a562s";
    QTest::newRow("VAT") << "frmPartitaIva" << "01234561205";
    QTest::newRow("card") << "frmCarta" << "4111111111111111";
    QTest::newRow("IBAN") << "frmIban" << "it60x0542811101000000123456";
}

// Checks that Return in the field only moves the focus, and that a Return on the focused button
// runs the check.
void TstValidatorDialogs::returnMovesToControlla()
{
    QFETCH(QString, which);
    QFETCH(QString, typed);
    TestSupport::Fixture fx;
    auto d = makeDialog(which);
    showActive(d.get());
    QLineEdit *f = fieldOf(d.get(), which);
    QTest::keyClicks(f, typed);
    QTest::keyClick(f, Qt::Key_Return);
    // The focus is on "Controlla"; nothing was checked and the dialog is still open.
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(d.get(), "btnControlla"));
    QVERIFY(fx.rec->messages.isEmpty());
    QVERIFY(d->isVisible());
    // A second Return on the focused "Controlla" runs the check.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->lastMessage().kind, MsgKind::Information);
}

// kind is carried as an int and cast back with MsgKind(kind) in verdicts; staysOpen is true only
// for the length or empty-field warnings, while every full check, valid or wrong, closes the
// dialog.
void TstValidatorDialogs::verdicts_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("value");  // pre-filled, as the check buttons do
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("staysOpen");

    const int warning = int(MsgKind::Warning), info = int(MsgKind::Information);
    // Shared by the two rows whose value has the right length but fails the check.
    const QString cfWrong = QString::fromUtf8("Attenzione: il codice fiscale digitato è ERRATO.");
    // Fifteen characters give the length warning, and the dialog stays open for a correction.
    QTest::newRow("tax code 15 characters") << "frmCodFisc" << "RSSMRA85T10A562" << warning
        << "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici." << true;
    QTest::newRow("tax code empty") << "frmCodFisc" << "" << warning
        << "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici." << true;
    QTest::newRow("tax code valid") << "frmCodFisc" << "RSSMRA85T10A562S" << info
        << QString::fromUtf8("Il codice fiscale digitato è VALIDO.") << false;
    // Lower case is accepted as the same valid value as the row above.
    QTest::newRow("tax code lower case") << "frmCodFisc" << "rssmra85t10a562s" << info
        << QString::fromUtf8("Il codice fiscale digitato è VALIDO.") << false;
    // Differs from the valid row only in the last character.
    QTest::newRow("tax code wrong letter") << "frmCodFisc" << "RSSMRA85T10A562T" << warning << cfWrong << false;
    QTest::newRow("tax code outside tables") << "frmCodFisc" << "RSSMRA85T10A562%" << warning << cfWrong << false;

    // A valid VAT verdict is vatValid alone, or vatValid followed by office and a town name, as in
    // the rows below.
    const QString vatValid = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.");
    const QString office = QStringLiteral("\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di ");
    QTest::newRow("VAT five digits") << "frmPartitaIva" << "12345" << warning
        << "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici." << true;
    // The rows named office 120 and office 101 both expect the same town.
    QTest::newRow("VAT office 120") << "frmPartitaIva" << "01234561205" << info << vatValid + office + "Bologna 2." << false;
    QTest::newRow("VAT office 101") << "frmPartitaIva" << "01234561015" << info << vatValid + office + "Bologna 2." << false;
    QTest::newRow("VAT unknown office") << "frmPartitaIva" << "12345671106" << info << vatValid << false;
    // A letter given through setText is not filtered out as typing would do. With 11 characters it
    // passes the length check, so the verdict is the wrong-number message, and the dialog closes.
    QTest::newRow("VAT letter pre-filled") << "frmPartitaIva" << "0123456A205" << warning
        << QString::fromUtf8("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                             "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.")
        << false;

    const QString cardWrong = QString::fromUtf8(
        "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
        "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");
    // Only the empty card field gives this warning and keeps the dialog open; the card dialog has
    // no length warning among these rows.
    QTest::newRow("card empty") << "frmCarta" << "" << warning
        << "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo." << true;
    // The message repeats the number as given, blanks between groups included.
    QTest::newRow("card Visa in groups") << "frmCarta" << "4111 1111 1111 1111" << info
        << QString::fromUtf8("Il numero di carta di credito 4111 1111 1111 1111 risulta valido.\r\n\r\n"
                             "La carta di credito è del tipo Visa.")
        << false;
    QTest::newRow("card American Express") << "frmCarta" << "378282246310005" << info
        << QString::fromUtf8("Il numero di carta di credito 378282246310005 risulta valido.\r\n\r\n"
                             "La carta di credito è del tipo American Express.")
        << false;
    // The three rows below all expect the same wrong-number message, and the dialog closes.
    QTest::newRow("card starts with 2") << "frmCarta" << "2223003122003222" << warning << cardWrong << false;
    QTest::newRow("card 3 without type") << "frmCarta" << "3212345678901239" << warning << cardWrong << false;
    QTest::newRow("card wrong") << "frmCarta" << "4111111111111112" << warning << cardWrong << false;

    // Twenty-two characters, short of the 27 required, so the dialog stays open.
    QTest::newRow("IBAN short") << "frmIban" << "GB82WEST12345698765432" << warning
        << "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici." << true;
    QTest::newRow("IBAN valid") << "frmIban" << "IT60X0542811101000000123456" << info
        << QString::fromUtf8("L'IBAN digitato è VALIDO.") << false;
    // Differs from the valid row only in the last digit.
    QTest::newRow("IBAN wrong") << "frmIban" << "IT60X0542811101000000123457" << warning
        << QString::fromUtf8("Attenzione: l'IBAN digitato è ERRATO!") << false;
}

void TstValidatorDialogs::verdicts()
{
    QFETCH(QString, which);
    QFETCH(QString, value);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, staysOpen);
    TestSupport::Fixture fx;
    auto d = makeDialog(which);
    QLineEdit *f = fieldOf(d.get(), which);
    // The value is set before showing, as the check buttons pre-fill it, so no typing filter is
    // involved.
    f->setText(value);
    showActive(d.get());
    TestSupport::click(child<QPushButton>(d.get(), "btnControlla"));
    QCOMPARE(fx.rec->messages.size(), 1);
    // Both kinds go through TestSupport::kindName before the comparison.
    QCOMPARE(TestSupport::kindName(fx.rec->lastMessage().kind), TestSupport::kindName(MsgKind(kind)));
    QCOMPARE(fx.rec->lastMessage().text, text);
    // A closed dialog reports not visible; only a staying dialog then has its field focused.
    QCOMPARE(d->isVisible(), staysOpen);
    if (staysOpen)
        QCOMPARE(QApplication::focusWidget(), f);
}

// A value too short: the user clicks inside it, then "Controlla". After the warning the field has
// the focus with the cursor at the end of the text and nothing selected, so the missing character
// typed next is added to the value.
void TstValidatorDialogs::focusBackAfterWarning_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("typed");
    QTest::newRow("VAT number") << "frmPartitaIva" << "0123456120"
                                << "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."
                                << "5";
    QTest::newRow("tax code") << "frmCodFisc" << "RSSMRA85T10A562"
                              << "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."
                              << "S";
    QTest::newRow("IBAN") << "frmIban" << "IT60X054281110100000012345"
                          << QString::fromUtf8("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.")
                          << "6";
    // An empty value: no click in the text is possible, and the typed digit becomes the whole
    // text.
    QTest::newRow("card number") << "frmCarta" << ""
                                 << "Attenzione: immettere il numero di carta di credito prima di premere il pulsante "
                                    "di controllo."
                                 << "4";
}

// Covers the rows above, which are one character short or empty.
void TstValidatorDialogs::focusBackAfterWarning()
{
    QFETCH(QString, which);
    QFETCH(QString, value);
    QFETCH(QString, warning);
    QFETCH(QString, typed);
    TestSupport::Fixture fx;
    auto d = makeDialog(which);
    QLineEdit *f = fieldOf(d.get(), which);
    f->setText(value);
    showActive(d.get());
    // Clicking at offset 3 is done only when there is text to click in.
    if (!value.isEmpty()) {
        TestSupport::clickInText(f, 3);
        QCOMPARE(f->cursorPosition(), 3);
    }
    TestSupport::click(child<QPushButton>(d.get(), "btnControlla"));
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->lastMessage().text, warning);
    QVERIFY(d->isVisible());
    QCOMPARE(QApplication::focusWidget(), f);
    QVERIFY(!f->hasSelectedText());
    // The cursor moves from 3 to the end: 10 for the VAT row, 15 for the tax code.
    QCOMPARE(f->cursorPosition(), int(value.size()));
    QTest::keyClicks(f, typed);
    // The character is appended, e.g. 0123456120 plus 5 gives 01234561205.
    QCOMPARE(f->text(), value + typed);
}

// A dialog opened on the record window's value gives its field the focus with the cursor at the
// end of the value and nothing selected: the key typed next is added to the value.
void TstValidatorDialogs::openingKeepsTheValue_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("typed");
    QTest::newRow("VAT number") << "frmPartitaIva" << "0123456120" << "9";
    QTest::newRow("card number") << "frmCarta" << "37828224631000" << "5";
    QTest::newRow("tax code") << "frmCodFisc" << "RSSMRA85T10A562" << "S";
    QTest::newRow("IBAN") << "frmIban" << "IT60X054281110100000012345" << "6";
}

void TstValidatorDialogs::openingKeepsTheValue()
{
    QFETCH(QString, which);
    QFETCH(QString, value);
    QFETCH(QString, typed);
    TestSupport::Fixture fx;
    auto d = makeDialog(which);
    QLineEdit *f = fieldOf(d.get(), which);
    // The value is set before showing, as a dialog opened with a value would have it.
    f->setText(value);
    showActive(d.get());
    QCOMPARE(QApplication::focusWidget(), f);
    QVERIFY(!f->hasSelectedText());
    // The cursor is at the end, e.g. 10 for the VAT row, with nothing selected.
    QCOMPARE(f->cursorPosition(), int(value.size()));
    // Keys go to whatever widget holds the focus, which proves the focus is on the field and not
    // merely that the field accepts keys.
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(f->text(), value + typed);
}

// The focus on "Controlla" (Return in the field), a click at a point inside the value puts the
// cursor there: the next key goes in at that point.
void TstValidatorDialogs::clickPlacesTheCursor_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The 9 goes in after four characters: 0123, 9, 456120.
    QTest::newRow("VAT number") << "frmPartitaIva" << "0123456120" << "9" << "01239456120";
    QTest::newRow("card number") << "frmCarta" << "378282246310005" << "4" << "3782482246310005";
    QTest::newRow("tax code") << "frmCodFisc" << "RSSMRA85T10A562" << "X" << "RSSMXRA85T10A562";
    QTest::newRow("IBAN") << "frmIban" << "IT60X054281110100000012345" << "7" << "IT607X054281110100000012345";
}

void TstValidatorDialogs::clickPlacesTheCursor()
{
    QFETCH(QString, which);
    QFETCH(QString, value);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TestSupport::Fixture fx;
    auto d = makeDialog(which);
    QLineEdit *f = fieldOf(d.get(), which);
    f->setText(value);
    showActive(d.get());
    // Return in the field moves the focus to Controlla without running a check.
    QTest::keyClick(f, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(d.get(), "btnControlla"));
    // A click at offset 4 in the field must bring the focus back and place the cursor there.
    TestSupport::clickInText(f, 4);
    QCOMPARE(QApplication::focusWidget(), f);
    QVERIFY(!f->hasSelectedText());
    QCOMPARE(f->cursorPosition(), 4);
    QTest::keyClicks(f, typed);
    QCOMPARE(f->text(), shown);
    // No check ran during any of this.
    QVERIFY(fx.rec->messages.isEmpty());
}

void TstValidatorDialogs::chiudiClosesSilently_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("tax code") << "frmCodFisc";
    QTest::newRow("VAT") << "frmPartitaIva";
    QTest::newRow("card") << "frmCarta";
    QTest::newRow("IBAN") << "frmIban";
}

void TstValidatorDialogs::chiudiClosesSilently()
{
    QFETCH(QString, which);
    TestSupport::Fixture fx;
    auto d = makeDialog(which);
    // The non-empty value would give a verdict if any check ran, so the empty message list shows
    // that none did.
    fieldOf(d.get(), which)->setText("1234");
    showActive(d.get());
    TestSupport::click(child<QPushButton>(d.get(), "btnChiudi"));
    QVERIFY(!d->isVisible());
    QVERIFY(fx.rec->messages.isEmpty());
}

// Routing rule from the rows: empty or blank values and anything containing a letter open the
// tax-code dialog, while digits alone, trimmed and of any length, open the VAT dialog.
void TstValidatorDialogs::taxCodeButtonRouting_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << "" << "frmCodFisc" << "txtCodFisc" << "";
    QTest::newRow("blanks only") << "   " << "frmCodFisc" << "txtCodFisc" << "";
    QTest::newRow("eleven digits") << "01234561205" << "frmPartitaIva" << "txtPartitaIva" << "01234561205";
    QTest::newRow("five digits") << "12345" << "frmPartitaIva" << "txtPartitaIva" << "12345";
    QTest::newRow("digits with blanks around") << " 01234561205 " << "frmPartitaIva" << "txtPartitaIva"
                                               << "01234561205";
    QTest::newRow("tax code") << "RSSMRA85T10A562S" << "frmCodFisc" << "txtCodFisc" << "RSSMRA85T10A562S";
    QTest::newRow("digits and a letter") << "0123456789X" << "frmCodFisc" << "txtCodFisc" << "0123456789X";
}

// Checks which dialog taxCode opens, what its field holds and which widget is its parent.
void TstValidatorDialogs::taxCodeButtonRouting()
{
    QFETCH(QString, value);
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    TestSupport::Fixture fx;
    QWidget owner;
    QString seen;
    QWidget *parent = nullptr;
    // The script receives the dialog shown modally and captures seen and parent by reference; the
    // checks after taxCode rely on it having run during that call.
    fx.rec->modalScripts.enqueue([&](QWidget *w) {
        auto *f = w->findChild<QLineEdit *>(field);
        // The marker makes a dialog without the expected field fail the comparison of seen instead
        // of dereferencing null.
        seen = f ? f->text() : QStringLiteral("<no field>");
        parent = w->parentWidget();
    });
    CheckButtons::taxCode(&owner, value);
    // Exactly one modal window opened, with the expected object name.
    QCOMPARE(fx.rec->modalWindows, QStringList{dialog});
    QCOMPARE(seen, shown);
    QCOMPARE(parent, &owner);
    QVERIFY(owner.findChildren<QDialog *>().isEmpty());  // destroyed after the run
}

// Unlike taxCode, each of the other buttons opens its own dialog whatever the value holds.
void TstValidatorDialogs::otherButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    // The VAT button sends a value with a letter to the VAT dialog, trimmed. At 11 characters it
    // gets the wrong-number verdict.
    QTest::newRow("VAT always") << "vat" << " 0123456789X " << "frmPartitaIva" << "0123456789X"
        << QString::fromUtf8("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                             "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
    // Outer blanks are trimmed; the blanks between groups are kept.
    QTest::newRow("card") << "card" << " 4111 1111 1111 1111 " << "frmCarta" << "4111 1111 1111 1111"
        << QString::fromUtf8("Il numero di carta di credito 4111 1111 1111 1111 risulta valido.\r\n\r\n"
                             "La carta di credito è del tipo Visa.");
    // With its five blanks the value is 27 characters, so it passes the IBAN length check and is
    // judged wrong.
    QTest::newRow("IBAN in groups") << "iban" << "IT60 X054 2811 1010 0000 01" << "frmIban"
        << "IT60 X054 2811 1010 0000 01" << QString::fromUtf8("Attenzione: l'IBAN digitato è ERRATO!");
    // Digits alone through the tax-code button go to the VAT dialog, where five digits give the
    // length warning.
    QTest::newRow("five digits through tax code") << "taxcode" << "12345" << "frmPartitaIva" << "12345"
        << "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.";
}

// The script reads the field, then clicks Controlla so that the dialog's verdict is recorded
// before the button's call returns.
void TstValidatorDialogs::otherButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, value);
    QFETCH(QString, dialog);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    TestSupport::Fixture fx;
    QWidget owner;
    QString seen;
    fx.rec->modalScripts.enqueue([&](QWidget *w) {
        seen = w->findChild<QLineEdit *>(fieldName(dialog))->text();
        TestSupport::click(w->findChild<QPushButton *>("btnControlla"));
    });
    if (button == "vat")
        CheckButtons::vatNumber(&owner, value);
    else if (button == "card")
        CheckButtons::card(&owner, value);
    else if (button == "iban")
        CheckButtons::iban(&owner, value);
    else
        CheckButtons::taxCode(&owner, value);
    QCOMPARE(fx.rec->modalWindows, QStringList{dialog});
    QCOMPARE(seen, shown);
    QCOMPARE(fx.rec->lastMessage().text, message);
}

// Values longer than the typing limits must reach the dialog uncut and get the length warning.
void TstValidatorDialogs::longValueArrivesWhole_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("message");
    const QString vatLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
    // Sixteen digits in the tax-code field go to the VAT dialog, whose first eleven digits
    // happen to be a valid VAT number: cut, they would be told valid.
    QTest::newRow("16 digits through the tax-code button") << "taxcode" << "0123456120599999" << "frmPartitaIva"
                                                          << vatLength;
    // Twelve digits through the VAT button; cut to 11, they would match the valid VAT row.
    QTest::newRow("12 digits through the VAT button") << "vat" << "012345612059" << "frmPartitaIva" << vatLength;
    // Eighteen characters, two over the tax code's 16.
    QTest::newRow("tax code of 18 characters") << "taxcode" << "RSSMRA85T10A562SXY" << "frmCodFisc"
        << "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.";
    // Twenty-nine characters, two over the IBAN's 27.
    QTest::newRow("IBAN of 29 characters") << "iban" << "IT60X054281110100000012345699" << "frmIban"
        << QString::fromUtf8("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
}

void TstValidatorDialogs::longValueArrivesWhole()
{
    QFETCH(QString, button);
    QFETCH(QString, value);
    QFETCH(QString, dialog);
    QFETCH(QString, message);
    TestSupport::Fixture fx;
    QWidget owner;
    QString seen;
    fx.rec->modalScripts.enqueue([&](QWidget *w) {
        seen = w->findChild<QLineEdit *>(fieldName(dialog))->text();
        TestSupport::click(w->findChild<QPushButton *>("btnControlla"));
    });
    if (button == "vat")
        CheckButtons::vatNumber(&owner, value);
    else if (button == "iban")
        CheckButtons::iban(&owner, value);
    else
        CheckButtons::taxCode(&owner, value);
    QCOMPARE(fx.rec->modalWindows, QStringList{dialog});
    QCOMPARE(seen, value);  // whole
    // Exactly one message, a warning: the length check refuses the whole value.
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->lastMessage().kind, MsgKind::Warning);
    QCOMPARE(fx.rec->lastMessage().text, message);
}

// Generates main, which creates the application object and runs every private slot; the moc
// include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TstValidatorDialogs)
#include "tst_validatordialogs.moc"
