#pragma once
// The reversible scrambling of the access password kept in the password store.

#include <QString>

class TCrypt {
public:
    // Two upper-case hexadecimal digits per character (the low 8 bits of its code), for the
    // first (length modulo 256) characters.
    static QString Encripta(const QString &s);
    // The text back from its hexadecimal form; a last unpaired digit is ignored and digits of
    // either case are accepted. A pair that is not hexadecimal makes the decoding fail: `ok`
    // (when given) is set to false and the result is empty.
    static QString Desencripta(const QString &h, bool *ok = nullptr);

    // Whether `s` survives Encripta and Desencripta unchanged: at most 255 characters, every
    // code below 256.
    static bool keeps(const QString &s);
    static constexpr int MaxLength = 255;
};
