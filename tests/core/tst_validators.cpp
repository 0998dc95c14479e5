// The checks behind the validator dialogs, as plain functions, and the verdicts the dialogs show.

#include "core/Validators.h"

#include <QTest>

using namespace Validators;

// Runs without a QApplication (QTEST_APPLESS_MAIN); each data-driven slot runs its body once per
// row added by its _data function.
class TstValidators : public QObject {
    Q_OBJECT
private slots:
    void checkCF_data();
    void checkCF();
    void checkPIVA_data();
    void checkPIVA();
    void offices_data();
    void offices();
    void vc_data();
    void vc();
    void changeAlpha();
    void calculateDigits_data();
    void calculateDigits();
    void checkIBAN_data();
    void checkIBAN();
    void verdicts_data();
    void verdicts();
};

void TstValidators::checkCF_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    // These are 16-character Italian tax codes whose last letter matches the check character
    // computed from the first fifteen.
    QTest::newRow("valid 1") << "RSSMRA85T10A562S" << true;
    QTest::newRow("valid 2") << "BNCGPP70A41H501G" << true;
    QTest::newRow("valid 3") << "VRDLGU80E12F205H" << true;
    // A letter in a digit position, as in 56L, is accepted when the check letter is computed with
    // it.
    QTest::newRow("valid omocodia") << "RSSMRA85T10A56LR" << true;
    QTest::newRow("wrong check letter") << "RSSMRA85T10A562T" << false;
    // Swapping two digits changes the computed check letter, so the same final S no longer
    // matches.
    QTest::newRow("digits swapped") << "RSSMRA58T10A562S" << false;
    QTest::newRow("15 characters") << "RSSMRA85T10A562" << false;
    QTest::newRow("17 characters") << "RSSMRA85T10A562SS" << false;
    QTest::newRow("empty") << "" << false;
    // Characters outside "0".."Z" have no entry in the tables.
    QTest::newRow("blank inside") << "RSSMRA85 10A562S" << false;
    QTest::newRow("punctuation") << "RSSMRA85T10A562!" << false;
    // CheckCF alone takes only capitals; taxCodeVerdict accepts the same text, as the cf
    // upper-cased row expects.
    QTest::newRow("lower case") << "rssmra85t10a562s" << false;
    QTest::newRow("accented") << QString::fromUtf8("RSSMRÀ85T10A562S") << false;
    QTest::newRow("last past Z") << "RSSMRA85T10A562[" << false;
    // The seven characters between "9" and "A" are in the tables, worth 0.
    QTest::newRow("colon worth 0") << "RSSMRA85:10A562E" << true;
    QTest::newRow("colon wrong letter") << "RSSMRA85:10A562G" << false;
}

void TstValidators::checkCF()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(CheckCF(code), valid);
}

void TstValidators::checkPIVA_data()
{
    QTest::addColumn<QString>("piva");
    QTest::addColumn<bool>("valid");
    // Worked: odd-position digits 0,2,4,6,2 add to 14; even-position digits 1,3,5,1,0 doubled give
    // 2,6,10,2,0, with 10 reduced by 9 to 1, adding to 11; 25 gives (10 - 5) mod 10 = 5, the last
    // digit. Digits 8 to 10, here 120, are the office code.
    QTest::newRow("office 120") << "01234561205" << true;
    QTest::newRow("office 101") << "01234561015" << true;
    QTest::newRow("office 001") << "12345670017" << true;
    // All zeros passes the arithmetic (sum 0, check 0); the verdicts only leave out an office name
    // for it.
    QTest::newRow("all zeros") << "00000000000" << true;
    // Only the last digit differs from the office 120 row, so the check digit alone decides.
    QTest::newRow("wrong check digit") << "01234561206" << false;
    QTest::newRow("10 digits") << "0123456120" << false;
    QTest::newRow("12 digits") << "012345612055" << false;
    QTest::newRow("letter") << "0123456A205" << false;
    QTest::newRow("blank") << "0123456 205" << false;
    QTest::newRow("empty") << "" << false;
}

void TstValidators::checkPIVA()
{
    QFETCH(QString, piva);
    QFETCH(bool, valid);
    QCOMPARE(CheckPIVA(piva), valid);
}

void TstValidators::offices_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    // officeName takes the code as three characters, leading zeros included.
    QTest::newRow("001") << "001" << "Torino";
    QTest::newRow("040") << "040" << QString::fromUtf8("Forlì");
    QTest::newRow("066") << "066" << "Aquila";
    QTest::newRow("096") << "096" << "Monza (Milano 2)";
    QTest::newRow("099") << "099" << "Chiavari (Genova 2)";
    // 101 and 120 give the same name, as do 102 and 121, so a name does not identify one code.
    QTest::newRow("101") << "101" << "Bologna 2";
    QTest::newRow("102") << "102" << "Napoli 2";
    QTest::newRow("120") << "120" << "Bologna 2";
    QTest::newRow("121") << "121" << "Napoli 2";
    // Codes without an entry, such as 000, 103, 119 and 122, and text not three characters long,
    // give an empty string.
    QTest::newRow("000") << "000" << "";
    QTest::newRow("103") << "103" << "";
    QTest::newRow("119") << "119" << "";
    QTest::newRow("122") << "122" << "";
    QTest::newRow("not three characters") << "1" << "";
}

void TstValidators::offices()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(officeName(code), name);
    QCOMPARE(officeCount(), 104);
}

void TstValidators::vc_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("vc");
    QTest::addColumn<QString>("type");
    // The expected values follow the first digit minus two when the check digit holds (3 gives 1,
    // 4 gives 2, 5 gives 3, 6 gives 4, 7 gives 5, 0 gives -2) and 0 when it fails, which is why a
    // passing number starting with 2 also expects 0.
    QTest::newRow("Visa") << "4111111111111111" << 2 << "Visa";
    // Blanks and hyphens between groups are skipped; only digits enter the check.
    QTest::newRow("Visa in groups") << "4111 1111 1111 1111" << 2 << "Visa";
    QTest::newRow("Visa hyphens") << "4111-1111-1111-1111" << 2 << "Visa";
    QTest::newRow("MasterCard") << "5555555555554444" << 3 << "MasterCard";
    QTest::newRow("Discover") << "6011111111111117" << 4 << "Discover";
    QTest::newRow("Amex 37") << "378282246310005" << 1 << "American Express";
    QTest::newRow("Amex 34") << "371449635398431" << 1 << "American Express";
    QTest::newRow("Diners 30") << "30569309025904" << 1 << "Diner's Club / Carte Blanche";
    QTest::newRow("Diners 38") << "38520000023237" << 1 << "Diner's Club / Carte Blanche";
    QTest::newRow("JCB 35") << "3530111333300000" << 1 << "JCB";
    QTest::newRow("JCB 35 bis") << "3566002020360505" << 1 << "JCB";
    // Vc still gives 1, but cardType finds no listed prefix and returns an empty name.
    QTest::newRow("3 with unlisted prefix") << "3212345678901239" << 1 << "";
    // The blank is skipped when counting digits, so Vc passes, but cardType reads the trimmed text
    // as typed, where 3 and a blank match no prefix.
    QTest::newRow("3 blank in prefix") << "3 012345678900" << 1 << "";
    QTest::newRow("starts with 2") << "2223003122003222" << 0 << "";
    QTest::newRow("starts with 7") << "7123456789012342" << 5 << "";
    // A lone 0 passes (digit sum 0) and gives -2, the only negative expected value.
    QTest::newRow("starts with 0") << "0" << -2 << "";
    QTest::newRow("wrong check digit") << "4111111111111112" << 0 << "";
    QTest::newRow("no digit") << "ABCD" << 0 << "";
    QTest::newRow("empty") << "" << 0 << "";
    // Only the digits among the first 20 characters count.
    QTest::newRow("beyond 20 ignored") << "4111-1111-1111-1111-5" << 2 << "Visa";
    // All seventeen digits lie within 20 characters and count, so the final 5 breaks the check.
    QTest::newRow("all 17 digits") << "41111111111111115" << 0 << "";
    QTest::newRow("20 digits valid") << "41234567890123456787" << 2 << "Visa";
    // The 21st character falls outside the first 20, leaving the 20-digit row's result unchanged.
    QTest::newRow("21st digit ignored") << "412345678901234567875" << 2 << "Visa";
    QTest::newRow("20 digits wrong") << "41234567890123456789" << 0 << "";
}

void TstValidators::vc()
{
    QFETCH(QString, number);
    QFETCH(int, vc);
    QFETCH(QString, type);
    QCOMPARE(Vc(number), vc);
    // cardType gets the trimmed text and Vc's result, so a name needs both a passing check and a
    // known prefix.
    QCOMPARE(cardType(number.trimmed(), Vc(number)), type);
}

void TstValidators::changeAlpha()
{
    QCOMPARE(ChangeAlpha("A"), QString("10"));
    QCOMPARE(ChangeAlpha("Z"), QString("35"));
    // Worked: I=18, T=29, digits 6 and 0 unchanged, X=33, joined as 18296033; capitals map A=10 to
    // Z=35.
    QCOMPARE(ChangeAlpha("IT60X"), QString("18296033"));
    // Lower-case letters, hyphens and blanks pass through untouched.
    QCOMPARE(ChangeAlpha("a-1 "), QString("a-1 "));
}

void TstValidators::calculateDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    // The expected values match the remainder modulo 97 of the text with its first four characters
    // moved to the end and letters turned into numbers; 1 means the check digits fit. Lower case
    // counts as capitals here, unlike in ChangeAlpha.
    QTest::newRow("Italy") << "IT60X0542811101000000123456" << 1;
    QTest::newRow("lower case") << "it60x0542811101000000123456" << 1;
    // Worked: the last digit sits six places before the end of the rearranged number, since IT60
    // becomes 182960, so adding 1 adds 10^6, which is 27 modulo 97, and 1 + 27 = 28.
    QTest::newRow("last digit wrong") << "IT60X0542811101000000123457" << 28;
    // The check digits end the rearranged number, so 61 instead of 60 adds 1 to the remainder,
    // giving 2.
    QTest::newRow("check digits wrong") << "IT61X0542811101000000123456" << 2;
    // A shorter text still yields a remainder, 68, rather than 0.
    QTest::newRow("26 characters") << "IT60X054281110100000012345" << 68;
    // The word IBAN at the very start or the very end is removed before the calculation, leaving
    // the remainder 1.
    QTest::newRow("IBAN in front removed") << "IBANIT60X0542811101000000123456" << 1;
    QTest::newRow("IBAN at the end removed") << "IT60X0542811101000000123456IBAN" << 1;
    // With the word at both ends only one is removed; the other stays in the number and changes
    // the remainder.
    QTest::newRow("second IBAN stays") << "IBANIT60X0542811101000000123456IBAN" << 56;
    QTest::newRow("GB with IT after") << "GB82WEST12345698765432IT" << 81;
    // A character that is neither letter nor digit, a blank included, gives 0, as empty input
    // does, so such text never reads as valid.
    QTest::newRow("hyphen") << "IT60X05428-1101000000123456" << 0;
    QTest::newRow("blank") << "IT60X0542811101 000000123456" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("only IBAN") << "IBAN" << 0;
}

void TstValidators::calculateDigits()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    QCOMPARE(CalculateDigits(text), result);
}

void TstValidators::checkIBAN_data()
{
    QTest::addColumn<QString>("iban");
    QTest::addColumn<bool>("valid");
    // CheckIBAN accepts lengths from 16 (BE) to 27 characters; only the verdict demands 27.
    QTest::newRow("Italy") << "IT60X0542811101000000123456" << true;
    // The check ignores blanks between groups, and a leading IBAN word with its blank.
    QTest::newRow("Italy in groups") << "IT60 X054 2811 1010 0000 0123 456" << true;
    QTest::newRow("United Kingdom") << "GB82WEST12345698765432" << true;
    QTest::newRow("Germany") << "DE89370400440532013000" << true;
    QTest::newRow("France") << "FR1420041010050500013M02606" << true;
    QTest::newRow("Netherlands") << "NL91ABNA0417164300" << true;
    QTest::newRow("Belgium") << "BE68539007547034" << true;
    QTest::newRow("IBAN prefix") << "IBAN IT60 X054 2811 1010 0000 0123 456" << true;
    QTest::newRow("Italy wrong") << "IT60X0542811101000000123457" << false;
    QTest::newRow("Germany wrong") << "DE89370400440532013001" << false;
    QTest::newRow("Italy short") << "IT60X054281110100000012345" << false;
    QTest::newRow("punctuation") << "IT60X0542811101000000.23456" << false;
    QTest::newRow("empty") << "" << false;
}

void TstValidators::checkIBAN()
{
    QFETCH(QString, iban);
    QFETCH(bool, valid);
    QCOMPARE(CheckIBAN(iban), valid);
}

void TstValidators::verdicts_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("text");

    const int inc = Verdict::Incomplete, ok = Verdict::Valid, bad = Verdict::Invalid;
    const QString cfWrong = QString::fromUtf8("Attenzione: il codice fiscale digitato è ERRATO.");
    QTest::newRow("cf short") << "cf" << "RSSMRA85T10A562" << inc
        << "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.";
    QTest::newRow("cf valid") << "cf" << "RSSMRA85T10A562S" << ok << QString::fromUtf8("Il codice fiscale digitato è VALIDO.");
    QTest::newRow("cf upper-cased") << "cf" << "rssmra85t10a562s" << ok << QString::fromUtf8("Il codice fiscale digitato è VALIDO.");
    QTest::newRow("cf wrong") << "cf" << "RSSMRA85T10A562T" << bad << cfWrong;
    // A 16-character code failing CheckCF, for a sign outside the tables or a blank, is Invalid,
    // not Incomplete: only length decides incompleteness.
    QTest::newRow("cf outside tables") << "cf" << "RSSMRA85T10A562*" << bad << cfWrong;
    QTest::newRow("cf blank inside") << "cf" << "RSSMRA85T1 A562S" << bad << cfWrong;

    const QString vatWrong = QString::fromUtf8(
        "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
        "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
    const QString vatValid = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.");
    const QString office = QStringLiteral("\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di ");
    QTest::newRow("vat short") << "vat" << "12345" << inc
        << "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.";
    // A valid number whose office has a name gets the office sentence with that name and a full
    // stop appended.
    QTest::newRow("vat 120") << "vat" << "01234561205" << ok << vatValid + office + "Bologna 2.";
    QTest::newRow("vat 101") << "vat" << "01234561015" << ok << vatValid + office + "Bologna 2.";
    QTest::newRow("vat 040") << "vat" << "03456780406" << ok << vatValid + office + QString::fromUtf8("Forlì.");
    // An office code without a name, here 000 and 110, leaves the valid text bare.
    QTest::newRow("vat unknown office 000") << "vat" << "00000000000" << ok << vatValid;
    QTest::newRow("vat unknown office 110") << "vat" << "12345671106" << ok << vatValid;
    QTest::newRow("vat wrong") << "vat" << "01234561206" << bad << vatWrong;
    QTest::newRow("vat letter") << "vat" << "0123456A205" << bad << vatWrong;

    const QString cardWrong = QString::fromUtf8(
        "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
        "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");
    const QString cardValid = QStringLiteral("Il numero di carta di credito %1 risulta valido.\r\n\r\n")
                              + QString::fromUtf8("La carta di credito è del tipo %2.");
    // A field of blanks counts as empty and asks for a number.
    QTest::newRow("card empty") << "card" << "   " << inc
        << "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.";
    // The number is echoed with outer blanks trimmed and inner blanks kept.
    QTest::newRow("card visa groups") << "card" << " 4111 1111 1111 1111 " << ok
        << cardValid.arg("4111 1111 1111 1111", "Visa");
    QTest::newRow("card amex") << "card" << "378282246310005" << ok << cardValid.arg("378282246310005", "American Express");
    QTest::newRow("card diners") << "card" << "30569309025904" << ok
        << cardValid.arg("30569309025904", "Diner's Club / Carte Blanche");
    QTest::newRow("card jcb") << "card" << "3530111333300000" << ok << cardValid.arg("3530111333300000", "JCB");
    QTest::newRow("card mastercard") << "card" << "5555555555554444" << ok << cardValid.arg("5555555555554444", "MasterCard");
    QTest::newRow("card discover") << "card" << "6011111111111117" << ok << cardValid.arg("6011111111111117", "Discover");
    QTest::newRow("card wrong") << "card" << "4111111111111112" << bad << cardWrong;
    QTest::newRow("card starts with 2") << "card" << "2223003122003222" << bad << cardWrong;
    // Here and in the next row Vc passes (1 and 5) but cardType gives no name, and the verdict
    // calls the number wrong.
    QTest::newRow("card 3 no type") << "card" << "3212345678901239" << bad << cardWrong;
    QTest::newRow("card starts with 7") << "card" << "7123456789012342" << bad << cardWrong;

    // The verdict wants exactly 27 characters: the valid 22-character GB IBAN and a 28-character
    // text both stay Incomplete.
    QTest::newRow("iban short") << "iban" << "GB82WEST12345698765432" << inc
        << "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.";
    QTest::newRow("iban 28") << "iban" << "IT60X0542811101000000123456X" << inc
        << "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.";
    // Outer blanks are trimmed before the length is counted.
    QTest::newRow("iban valid") << "iban" << " IT60X0542811101000000123456 " << ok << QString::fromUtf8("L'IBAN digitato è VALIDO.");
    QTest::newRow("iban france") << "iban" << "FR1420041010050500013M02606" << ok << QString::fromUtf8("L'IBAN digitato è VALIDO.");
    QTest::newRow("iban wrong") << "iban" << "IT60X0542811101000000123457" << bad << QString::fromUtf8("Attenzione: l'IBAN digitato è ERRATO!");
    // Blanks between groups count in the length, not in the check.
    QTest::newRow("iban groups 27") << "iban" << "IT60 X054 2811 1010 0000 01" << bad
        << QString::fromUtf8("Attenzione: l'IBAN digitato è ERRATO!");
}

void TstValidators::verdicts()
{
    QFETCH(QString, check);
    QFETCH(QString, field);
    QFETCH(int, outcome);
    QFETCH(QString, text);
    // Starts as Incomplete with empty text and is replaced by the verdict the check column names;
    // any name other than cf, vat and card goes to ibanVerdict.
    Verdict v{Verdict::Incomplete, {}};
    if (check == "cf")
        v = taxCodeVerdict(field);
    else if (check == "vat")
        v = vatVerdict(field);
    else if (check == "card")
        v = cardVerdict(field);
    else
        v = ibanVerdict(field);
    // The text must match to the character, line breaks included.
    QCOMPARE(int(v.outcome), outcome);
    QCOMPARE(v.text, text);
}

QTEST_APPLESS_MAIN(TstValidators)
#include "tst_validators.moc"
