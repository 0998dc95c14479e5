// Any text as an amount: parsed, left, formatted, typed into, added; leave and format agree.
#include "core/Amount.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<qint64> value = Amount::parse(text);
    const QString left = Amount::leave(text);
    if (value && left != Amount::format(*value))
        std::abort();
    // What leave gives is a number, and reads back as itself.
    const std::optional<qint64> again = Amount::parse(left);
    if (again && Amount::format(*again) != left)
        std::abort();
    (void)Amount::isNumber(text);
    (void)Amount::isTypable(text);
    const int half = int(text.size() / 2);
    (void)Amount::afterTyping({text.left(half), half / 2, half - half / 2}, text.mid(half));
    Amount::Total total;
    total.add(text);
    total.add(left);
    (void)total.text();
    return 0;
}
