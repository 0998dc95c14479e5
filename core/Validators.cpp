/*
 * Checks tax codes, VAT numbers, payment card numbers and IBANs, and turns each check into a
 * Verdict carrying the message for the user. The check functions (CheckCF, CheckPIVA, Vc with
 * cardType, CalculateDigits with CheckIBAN) only compute on text already prepared; the verdict
 * functions at the end first normalise the field text by upper-casing a-z or trimming, then test
 * the length so that a short entry gets the length message, and only then call the check. The
 * conversion tables, VAT office codes and card prefixes are constant and local to this file.
 */
#include "core/Validators.h"

#include "core/TextRules.h"

#include <QList>

#include <array>

namespace Validators {

namespace {

// --- tax code tables -------------------------------------------------------------------------
// Indexed by the characters "0" to "Z" in character-code order: the ten digits, the seven
// punctuation characters from ":" to "@" (worth 0), the 26 letters. These are the odd-position
// and even-position conversion tables of the check-character rule of the codice fiscale.
constexpr char16_t kFirst = u'0';
// The tables cover every code from '0' to 'Z', 43 entries, so a character c is looked up at index
// c - kFirst.
constexpr char16_t kLast = u'Z';
constexpr int kTableSize = kLast - kFirst + 1;

// Value of a character in an odd position (1st, 3rd, up to 15th); each digit has the same value as
// the letter in the same place from A to J.
constexpr std::array<int, kTableSize> kOdd = {
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21,                                   // 0-9
    0, 0, 0, 0, 0, 0, 0,                                                 // : ; < = > ? @
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21,                                   // A-J
    2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23,           // K-Z
};

// Value of a character in an even position: digits give 0-9 and the letters A-Z give 0-25, so '0'
// and 'A' both add 0.
constexpr std::array<int, kTableSize> kEven = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,                                        // 0-9
    0, 0, 0, 0, 0, 0, 0,                                                 // : ; < = > ? @
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,    // A-S
    19, 20, 21, 22, 23, 24, 25,                                          // T-Z
};

// --- VAT offices --------------------------------------------------------------------------
struct Office {
    // Three-digit code as taken from characters 8 to 10 of a VAT number, compared as text.
    const char *code;
    const char *name;  // UTF-8
};

// officeName searches this list in order and returns the first match; several codes may share the
// same name.
constexpr Office kOffices[] = {
    {"001", "Torino"}, {"002", "Vercelli"}, {"003", "Novara"}, {"004", "Cuneo"},
    {"005", "Asti"}, {"006", "Alessandria"}, {"007", "Aosta"}, {"008", "Imperia"},
    {"009", "Savona"}, {"010", "Genova 1"}, {"011", "La Spezia"}, {"012", "Varese"},
    {"013", "Como"}, {"014", "Sondrio"}, {"015", "Milano 1"}, {"016", "Bergamo"},
    {"017", "Brescia 1"}, {"018", "Pavia"}, {"019", "Cremona"}, {"020", "Mantova"},
    {"021", "Bolzano"}, {"022", "Trento"}, {"023", "Verona"}, {"024", "Vicenza"},
    {"025", "Belluno"}, {"026", "Treviso"}, {"027", "Venezia"}, {"028", "Padova"},
    {"029", "Rovigo"}, {"030", "Udine"}, {"031", "Gorizia"}, {"032", "Trieste"},
    {"033", "Piacenza"}, {"034", "Parma"}, {"035", "Reggio Emilia"}, {"036", "Modena"},
    {"037", "Bologna 1"}, {"038", "Ferrara"}, {"039", "Ravenna"}, {"040", "Forlì"},
    {"041", "Pesaro"}, {"042", "Ancona"}, {"043", "Macerata"}, {"044", "Ascoli Piceno"},
    {"045", "Massa Carrara"}, {"046", "Lucca"}, {"047", "Pistoia"}, {"048", "Firenze 1"},
    {"049", "Livorno"}, {"050", "Pisa"}, {"051", "Arezzo"}, {"052", "Siena"},
    {"053", "Grosseto"}, {"054", "Perugia"}, {"055", "Terni"}, {"056", "Viterbo"},
    {"057", "Rieti"}, {"058", "Roma 1"}, {"059", "Latina"}, {"060", "Frosinone"},
    {"061", "Caserta"}, {"062", "Benevento"}, {"063", "Napoli 1"}, {"064", "Avellino"},
    {"065", "Salerno"}, {"066", "Aquila"}, {"067", "Teramo"}, {"068", "Pescara"},
    {"069", "Chieti"}, {"070", "Campobasso"}, {"071", "Foggia"}, {"072", "Bari"},
    {"073", "Taranto"}, {"074", "Brindisi"}, {"075", "Lecce"}, {"076", "Potenza"},
    {"077", "Matera"}, {"078", "Cosenza"}, {"079", "Catanzaro"}, {"080", "Reggio Calabria"},
    {"081", "Trapani"}, {"082", "Palermo"}, {"083", "Messina"}, {"084", "Agrigento"},
    {"085", "Caltanissetta"}, {"086", "Enna"}, {"087", "Catania"}, {"088", "Ragusa"},
    {"089", "Siracusa"}, {"090", "Sassari"}, {"091", "Nuoro"}, {"092", "Cagliari"},
    {"093", "Pordenone"}, {"094", "Isernia"}, {"095", "Oristano"}, {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"}, {"098", "Brescia 2"}, {"099", "Chiavari (Genova 2)"},
    {"100", "Roma 2"}, {"101", "Bologna 2"}, {"102", "Napoli 2"},
    {"120", "Bologna 2"}, {"121", "Napoli 2"},
};

// --- card types ---------------------------------------------------------------------------
// Numbers starting with 3 are told apart by their first two characters.
struct Prefix {
    // Compared with the first two characters of the trimmed card number.
    const char *start;
    const char *type;
};
constexpr Prefix kThreePrefixes[] = {
    {"30", "Diner's Club / Carte Blanche"}, {"36", "Diner's Club / Carte Blanche"},
    {"38", "Diner's Club / Carte Blanche"}, {"34", "American Express"},
    {"37", "American Express"},             {"31", "JCB"},
    {"33", "JCB"},                          {"35", "JCB"},
};
// Types by Vc result 2, 3, 4 (first digit 4, 5, 6).
constexpr const char *kTypesByDigit[] = {"Visa", "MasterCard", "Discover"};

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
// Meaningful only where isDigit() held; any other character gives a value outside 0-9.
int digit(QChar c) { return c.unicode() - u'0'; }

// --- messages -----------------------------------------------------------------------------
const QString kCfLength = QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kCfValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString kCfWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");

const QString kVatLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
const QString kVatValid = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.");
// Begins with two line breaks because it is appended to kVatValid, followed by the office name and
// a full stop.
const QString kVatOffice = QStringLiteral("\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di ");
const QString kVatWrong = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");

const QString kCardEmpty = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString kCardWrong = QStringLiteral(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");

const QString kIbanLength = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbanValid = QStringLiteral("L'IBAN digitato è VALIDO.");
const QString kIbanWrong = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");

}  // namespace

// --- tax code --------------------------------------------------------------------------------

bool CheckCF(const QString &code)
{
    // Length and character range decide before any sum is made, so 15 or 17 characters fail at
    // once.
    if (code.size() != 16)
        return false;
    int sum = 0;
    for (int i = 0; i < 16; ++i) {
        const char16_t c = code.at(i).unicode();
        // Every character, the check letter included, must be one the tables know.
        if (c < kFirst || c > kLast)
            return false;
        // Only the first 15 characters add to the sum; the 16th is the check character compared
        // below.
        if (i < 15)
            sum += (i % 2 == 0) ? kOdd[c - kFirst] : kEven[c - kFirst];  // position i + 1
    }
    // The check letter is 'A' plus the sum modulo 26: a sum of 30 leaves 4, so the 16th character
    // must be 'E'.
    return code.at(15).unicode() == u'A' + sum % 26;
}

// --- VAT number ------------------------------------------------------------------------------

bool CheckPIVA(const QString &piva)
{
    // Characters other than 0-9 are refused here, so digit() below only ever sees digits.
    if (piva.size() != 11 || !Text::isAllDigits(piva))
        return false;
    int x = 0;
    for (int i = 0; i < 10; ++i) {
        const int d = digit(piva.at(i));
        if (i % 2 == 0) {
            x += d;  // positions 1, 3, 5, 7, 9
        } else {
            const int twice = 2 * d;  // positions 2, 4, 6, 8, 10
            // A doubled digit adds its two digits: 7 doubled is 14, adding 1 + 4 = 5.
            x += twice / 10 + twice % 10;
        }
    }
    // The check digit brings the total to a multiple of ten: a total of 43 needs 7, a total of 40
    // needs 0.
    int c = x % 10;
    if (c != 0)
        c = 10 - c;
    return digit(piva.at(10)) == c;
}

// Exact match on the whole text, so "58" or " 058" never finds "058"; an unknown code gives an
// empty string, which vatVerdict takes as no office.
QString officeName(const QString &code)
{
    for (const Office &o : kOffices)
        if (code == QLatin1String(o.code))
            return QString::fromUtf8(o.name);
    return {};
}

int officeCount() { return int(std::size(kOffices)); }

// --- payment card ----------------------------------------------------------------------------

int Vc(const QString &number)
{
    QList<int> digits;
    // Only the first 20 characters are read and any character that is not 0-9 is skipped, so
    // blanks or dashes between groups of digits are allowed.
    for (QChar c : Text::leftStr(number, 20))
        if (isDigit(c))
            digits.append(digit(c));
    // A text with no digits gives 0, the same result as a failed check.
    if (digits.isEmpty())
        return 0;
    const int check = digits.last();
    int sum = 0;
    bool doubled = true;  // the digit just before the check digit is doubled
    // Walks from the digit before the check digit back to the first, doubling every other one; a
    // doubled value of 10 or more loses 9, so 8 doubled counts as 7.
    for (qsizetype i = digits.size() - 2; i >= 0; --i) {
        int v = digits[i];
        if (doubled) {
            v *= 2;
            if (v >= 10)
                v -= 9;
        }
        sum += v;
        doubled = !doubled;
    }
    int expected = 10 - sum % 10;
    if (expected == 10)
        expected = 0;
    // On success the result is the first digit minus 2: a start of 4 gives 2 and a start of 3
    // gives 1; "79927398713" passes (sum 67, expected 3) and gives 5, a value cardType names no
    // type for.
    return check == expected ? digits.first() - 2 : 0;
}

QString cardType(const QString &trimmedNumber, int vc)
{
    // Numbers starting with 3 are told apart by their first two characters as typed; a prefix
    // missing from kThreePrefixes gets no type.
    if (vc == 1) {
        const QString two = Text::leftStr(trimmedNumber, 2);
        for (const Prefix &p : kThreePrefixes)
            if (two == QLatin1String(p.start))
                return QString::fromLatin1(p.type);
        return {};
    }
    // Values 2 to 4 index kTypesByDigit directly; 0, negative values and values above 4 give an
    // empty type.
    if (vc >= 2 && vc <= 4)
        return QString::fromLatin1(kTypesByDigit[vc - 2]);
    return {};
}

// --- IBAN ------------------------------------------------------------------------------------

QString ChangeAlpha(const QString &text)
{
    QString r;
    r.reserve(text.size() * 2);
    // Each capital A-Z becomes its two-digit value, "10" for A up to "35" for Z, hence the reserve
    // of twice the size; every other character is copied unchanged.
    for (QChar c : text) {
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            r += QString::number(c.unicode() - u'A' + 10);
        else
            r += c;
    }
    return r;
}

int CalculateDigits(const QString &text)
{
    QString s = Text::upperAZ(text);
    // Upper-casing comes first, so a typed "iban" is removed too; only its first occurrence is
    // taken out.
    const qsizetype at = s.indexOf(QLatin1String("IBAN"));
    if (at >= 0)
        s.remove(at, 4);
    // The first four characters move to the end before the letters are turned into numbers.
    s = s.mid(4) + s.left(4);
    s = ChangeAlpha(s);
    if (s.isEmpty())
        return 0;

    // The remainder piece by piece, so that no number read has more than nine digits.
    QString carry;
    qsizetype pos = 0;
    int remainder = 0;
    while (pos < s.size()) {
        // Each piece is cut so that the carried remainder plus the new digits make at most nine
        // digits: "123456789" leaves 123456789 % 97 = 39, and with the carry "39" the next piece
        // is seven digits long.
        const qsizetype take = 9 - carry.size();
        const QString piece = s.mid(pos, take);
        pos += piece.size();
        // Any character still not a digit, such as punctuation or a letter outside A-Z, makes the
        // result 0, which the IBAN check never accepts.
        if (!Text::isAllDigits(piece))
            return 0;
        const qint64 n = (carry + piece).toLongLong();
        remainder = int(n % 97);
        carry = QString::number(remainder);
    }
    return remainder;
}

bool CheckIBAN(const QString &iban)
{
    QString s = iban;
    // Only plain spaces are removed; any other character left in the text makes CalculateDigits
    // return 0.
    s.remove(QLatin1Char(' '));
    // The text is a valid IBAN only when the remainder modulo 97 is exactly 1.
    return CalculateDigits(s) == 1;
}

// --- verdicts --------------------------------------------------------------------------------

Verdict taxCodeVerdict(const QString &fieldText)
{
    // Small letters a-z are upper-cased so that a code typed in small letters is judged the same;
    // nothing is trimmed, so a blank counts toward the 16 and then fails the character range.
    const QString code = Text::upperAZ(fieldText);
    if (code.size() != 16)
        return {Verdict::Incomplete, kCfLength};
    if (CheckCF(code))
        return {Verdict::Valid, kCfValid};
    return {Verdict::Invalid, kCfWrong};
}

Verdict vatVerdict(const QString &fieldText)
{
    const QString piva = Text::upperAZ(fieldText);
    if (piva.size() != 11)
        return {Verdict::Incomplete, kVatLength};
    if (!CheckPIVA(piva))
        return {Verdict::Invalid, kVatWrong};
    // A valid number whose office code is not in the list is told valid without an office.
    const QString office = officeName(Text::midStr(piva, 8, 3));
    if (office.isEmpty())
        return {Verdict::Valid, kVatValid};
    return {Verdict::Valid, kVatValid + kVatOffice + office + QLatin1Char('.')};
}

Verdict cardVerdict(const QString &fieldText)
{
    // The trimmed text serves the emptiness test, the type prefix and the message; Vc is given the
    // field text as typed and skips its non-digits itself.
    const QString number = Text::trimCodes(fieldText);
    if (number.isEmpty())
        return {Verdict::Incomplete, kCardEmpty};
    // A number that passes the check but whose prefix names no card type is not a card
    // number we know: it gets the same warning as a wrong one.
    const QString type = cardType(number, Vc(fieldText));
    if (type.isEmpty())
        return {Verdict::Invalid, kCardWrong};
    return {Verdict::Valid, QStringLiteral("Il numero di carta di credito ") + number
                                + QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ")
                                + type + QLatin1Char('.')};
}

Verdict ibanVerdict(const QString &fieldText)
{
    const QString iban = Text::trimCodes(fieldText);
    // The length is counted after trimming the ends but including any inner spaces, which
    // CheckIBAN removes before the check.
    if (iban.size() != 27)
        return {Verdict::Incomplete, kIbanLength};
    if (CheckIBAN(iban))
        return {Verdict::Valid, kIbanValid};
    return {Verdict::Invalid, kIbanWrong};
}

}  // namespace Validators
