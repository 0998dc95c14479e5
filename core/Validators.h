#pragma once
// The checks behind the four validator dialogs, as plain functions: the Italian tax code
// (codice fiscale), the VAT number (partita IVA) with its issuing office, the payment-card
// number with its card type, and the IBAN. The dialogs only show the verdicts built here.

#include <QString>

namespace Validators {

// --- tax code ------------------------------------------------------------------------------
// True when the 16-character upper-case code carries the right check letter. A text of
// another length, or one holding a character outside "0".."Z" (which the conversion tables do
// not cover), is not valid.
bool CheckCF(const QString &code);

// --- VAT number ----------------------------------------------------------------------------
// True when the text is 11 digits whose last one is the check digit of the first ten.
bool CheckPIVA(const QString &piva);
// The town of the VAT office with the three-character code `code` ("120" -> "Bologna 2"), or
// an empty text when the code names no office.
QString officeName(const QString &code);
// How many office codes are known.
int officeCount();

// --- payment card --------------------------------------------------------------------------
// 0 for a number whose check digit is wrong (or that holds no digit), otherwise its first
// digit minus 2. Only the digits among the first 20 characters count; blanks, hyphens and any
// other character are skipped.
int Vc(const QString &number);
// The card type of a number that passed `Vc` with the result `vc`, from the first digit and,
// for 3, the first two characters of the trimmed number; empty when the prefix names none.
QString cardType(const QString &trimmedNumber, int vc);

// --- IBAN ----------------------------------------------------------------------------------
// True when the IBAN, without its blanks, has the remainder 1 modulo 97 (ISO 13616).
bool CheckIBAN(const QString &iban);
// The remainder modulo 97 of the rearranged IBAN: upper-cased, the first "IBAN" removed, the
// first four characters moved to the end, letters turned into numbers. 0 when a character
// other than a digit or a letter A-Z stands in it, or when it is empty.
int CalculateDigits(const QString &text);
// Every letter A-Z replaced by its number "10".."35"; other characters stay.
QString ChangeAlpha(const QString &text);

// --- the dialogs' verdicts -----------------------------------------------------------------
struct Verdict {
    enum Outcome {
        Incomplete,  // warning; the dialog stays open and its field takes the focus
        Valid,       // information; the dialog closes
        Invalid,     // warning; the dialog closes
    };
    Outcome outcome;
    QString text;
};

// Each takes the dialog field's text as it stands.
Verdict taxCodeVerdict(const QString &fieldText);
Verdict vatVerdict(const QString &fieldText);
Verdict cardVerdict(const QString &fieldText);
Verdict ibanVerdict(const QString &fieldText);

}  // namespace Validators
