// Any bytes as a card of each type: every field decoded every way the program decodes it, and
// every list line built. Nothing may be read outside the card.
#include "core/Amount.h"
#include "core/DateText.h"
#include "support/CardTypes.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const CardTypes::Type &t : CardTypes::all()) {
        const CardLayout &l = *t.layout;
        // Exactly the card's size on the heap, so that a read past it is caught.
        char *card = new char[size_t(l.size())];
        std::memset(card, 0, size_t(l.size()));
        std::memcpy(card, data, std::min(size, size_t(l.size())));
        const CardView v(&l, card);
        for (int i = 0; i < l.fieldCount(); ++i) {
            const QString text = v.text(i);
            (void)v.raw(i);
            (void)v.shown(i);
            (void)v.bytes(i);
            (void)v.trimmedSlot(i);
            (void)v.flag(i);
            (void)DateText::parse(text);
            (void)Amount::parse(text);
        }
        for (const ListLine *line : t.lines) {
            QByteArray out;
            line->append(v, out);
            (void)line->build(v);
        }
        delete[] card;
    }
    return 0;
}
