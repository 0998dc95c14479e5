// Any text as a date, a month name, a notice period: a date that parses formats back to itself.
#include "core/DateText.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QDate d = DateText::parse(text);
    if (d.isValid() && DateText::format(d) != text)
        std::abort();
    (void)DateText::monthNumber(text);
    (void)DateText::noticeDays(text);
    const int third = int(text.size() / 3);
    const QString built = DateText::build(text.left(third), text.mid(third, third), text.mid(2 * third));
    const QDate b = DateText::parse(built);
    if (b.isValid() && d.isValid()) {
        const QDate today(2026, 3, 14);
        (void)DateText::isOver(b, today);
        (void)DateText::isImminent(b, b.daysTo(d) % 1000, today);
        (void)DateText::noticeBegun(d, 30, b);
    }
    return 0;
}
