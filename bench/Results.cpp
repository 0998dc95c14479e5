// The table of results and the targets met or missed.

#include "bench/Bench.h"

#include <QFile>

#include <cstdio>

using namespace BenchTools;

// --- output --------------------------------------------------------------------------------

namespace {

// Empty when no ratio was measured (NaN); otherwise e.g. '2.15x raw' from a ratio of 2.147 against
// the raw read.
QString ratioText(const Row &r)
{
    return std::isnan(r.ratio) ? QString() : QStringLiteral("%1x %2").arg(r.ratio, 0, 'f', 2).arg(r.ratioOf);
}

// NaN prints as an empty cell in both the table and the CSV, so unmeasured values show as blanks
// rather than as 'nan'.
QString num(double v, int prec) { return std::isnan(v) ? QString() : QString::number(v, 'f', prec); }

// The size at which an archive's ratio targets are judged: 100,000 cards, or the archive's own
// largest size when it has one.
int judgedSize(const QString &archive)
{
    for (const ArchiveRow &a : archiveRows())
        if (archive == QLatin1String(a.name) && a.maxCards > 0)
            return a.maxCards;
    return 100000;
}

// Steps that read the whole archive: the searches, the list windows and the payments summary,
// matched on the titles that the scan steps give their rows.
bool isScan(const Row &r)
{
    return r.step.startsWith(QLatin1String("search")) || r.step == QLatin1String("list") ||
           r.step.startsWith(QLatin1String("payments"));
}
bool isGrid(const Row &r) { return r.step == QLatin1String("export grid filled"); }
// The record window's navigation and save steps: 'next card', 'last card' and 'save one card
// (update)'.
bool isOneCard(const Row &r)
{
    return r.step.startsWith(QLatin1String("next")) || r.step.startsWith(QLatin1String("last")) ||
           r.step.startsWith(QLatin1String("save"));
}

}  // namespace

void Bench::print() const
{
    std::printf("\n%-10s %-24s %-27s %7s %10s %11s %7s %8s %8s %9s  %s\n", "archive", "window", "step", "cards",
                "median ms", "ratio", "listed", "peak MB", "+MB", "modal ms", "note");
    std::printf("%s\n", QByteArray(170, '-').constData());
    // Rows print in the order they were added. A card count of zero prints as '-', and a negative
    // listed count as a blank.
    for (const Row &r : m_rows) {
        std::printf("%-10s %-24s %-27s %7s %10s %11s %7s %8s %8s %9s  %s\n",
                    qPrintable(r.archive.isEmpty() ? QStringLiteral("-") : r.archive),
                    qPrintable(r.window.isEmpty() ? QStringLiteral("-") : r.window), qPrintable(r.step),
                    r.cards ? qPrintable(QString::number(r.cards)) : "-", qPrintable(num(r.ms, 2)),
                    qPrintable(ratioText(r)), r.listed >= 0 ? qPrintable(QString::number(r.listed)) : "",
                    qPrintable(num(r.peakMb, 1)), qPrintable(num(r.deltaMb, 1)), qPrintable(num(r.wholeMs, 1)),
                    qPrintable(r.note));
    }
}

void Bench::writeCsv() const
{
    if (m_opt.csv.isEmpty())
        return;
    QFile f(m_opt.csv);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "velmora_bench: cannot write %s\n", qPrintable(m_opt.csv));
        return;
    }
    // Quotes a text field that holds a comma or a double quote, doubling the inner quotes: the
    // text a "b", c becomes "a ""b"", c".
    const auto field = [](QString v) {
        if (v.contains(QLatin1Char(',')) || v.contains(QLatin1Char('"'))) {
            v.replace(QLatin1String("\""), QLatin1String("\"\""));
            v = QLatin1Char('"') + v + QLatin1Char('"');
        }
        return v;
    };
    QString out = QStringLiteral("archive,window,step,cards,median_ms,ratio,ratio_of,listed,peak_mb,delta_mb,"
                                 "modal_ms,screen_ms,note\n");
    // Numeric columns and ratioOf go out unquoted. The columns follow the header line above, in
    // the same order.
    for (const Row &r : m_rows)
        out += QStringList{field(r.archive), field(r.window), field(r.step), QString::number(r.cards),
                           num(r.ms, 3), num(r.ratio, 3), r.ratioOf,
                           r.listed >= 0 ? QString::number(r.listed) : QString(), num(r.peakMb, 1),
                           num(r.deltaMb, 1), num(r.wholeMs, 2), num(r.screenMs, 3), field(r.note)}
                   .join(QLatin1Char(',')) + QLatin1Char('\n');
    f.write(out.toUtf8());
    std::printf("\nTable written to %s\n", qPrintable(m_opt.csv));
}

void Bench::verdicts() const
{
    // The first row with this step and card count, or null.
    const auto find = [this](const QString &step, int cards) -> const Row * {
        for (const Row &r : m_rows)
            if (r.step == step && r.cards == cards)
                return &r;
        return nullptr;
    };
    int met = 0, missed = 0;
    // Counts the verdict as met or missed and prints it. When a row is given, the line is prefixed
    // with its archive, window, step and size.
    const auto say = [&](bool ok, const Row *r, const QString &what) {
        (ok ? met : missed)++;
        std::printf("  %-7s %s%s\n", ok ? "met" : "MISSED",
                    r ? qPrintable(QStringLiteral("%1 %2 %3 at %4: ").arg(r->archive, r->window, r->step).arg(r->cards))
                      : "",
                    qPrintable(what));
    };
    const auto unmeasured = [](const QString &what) { std::printf("  %-7s %s\n", "-", qPrintable(what)); };

    std::printf("\nTargets\n");
    bool anyRatio = false, anyTen = false, anyOne = false;
    for (const Row &r : m_rows) {
        // Rows with no time (NaN) and rows with no card count take no part in the per-row targets.
        if (std::isnan(r.ms) || r.cards == 0)
            continue;
        if (r.cards == judgedSize(r.archive) && !std::isnan(r.ratio) && (isScan(r) || isGrid(r))) {
            anyRatio = true;
            // Grids may take 3x the raw read and scans 2x. A search with ratio 2.1 misses; a grid
            // with the same ratio is met.
            const double limit = isGrid(r) ? 3.0 : 2.0;
            say(r.ratio <= limit, &r, QStringLiteral("within %1x the raw read: %2x").arg(limit).arg(r.ratio, 0, 'f', 2));
        }
        if (r.cards == 10000 && (isScan(r) || isGrid(r))) {
            anyTen = true;
            // A year of 10,000 projects is a file of 600 MB, whose raw read alone takes longer
            // than 100 ms: there the target is the ratio to the raw read.
            if (r.archive == QLatin1String("projects") && !std::isnan(r.ratio))
                say(r.ratio <= 1.5, &r, QStringLiteral("within 1.5x the raw read: %1x").arg(r.ratio, 0, 'f', 2));
            else
                say(r.ms <= 100.0, &r, QStringLiteral("on screen within 100 ms: %1 ms").arg(r.ms, 0, 'f', 1));
        }
        if (isOneCard(r)) {
            anyOne = true;
            // Navigation counts until the card is on screen.
            const double ms = std::isnan(r.screenMs) ? r.ms : qMax(r.ms, r.screenMs);
            say(ms <= 5.0 && !r.note.contains(QLatin1String("expected")), &r,
                QStringLiteral("within 5 ms: %1 ms%2%3").arg(ms, 0, 'f', 2)
                    .arg(std::isnan(r.screenMs) ? QString() : QStringLiteral(" (on screen)"))
                    .arg(r.note.contains(QLatin1String("expected")) ? QStringLiteral(" (wrong result)") : QString()));
        }
    }
    if (!anyRatio)
        unmeasured(QStringLiteral("searches, lists and grids against the raw read at 100000 cards: not measured"));
    if (!anyTen)
        unmeasured(QStringLiteral("lists and grids on screen at 10000 cards: not measured"));
    if (!anyOne)
        unmeasured(QStringLiteral("one-card operations: not measured"));
    if (const Row *r = find(QStringLiteral("start-up to the gate"), 0)) {
        const Row *label = find(QStringLiteral("Qt window with a label"), 0);
        // NaN when the label row is missing or has no time. NaN <= 3.0 is false, so the target is
        // then reported as missed.
        const double ratio = label && label->ms > 0 ? r->ms / label->ms : NAN;
        say(ratio <= 3.0, nullptr,
            QStringLiteral("start-up to the gate within 3x the window with a label: %1x (%2 ms vs %3 ms)")
                .arg(ratio, 0, 'f', 2).arg(r->ms, 0, 'f', 1).arg(label ? label->ms : NAN, 0, 'f', 1));
    } else {
        unmeasured(QStringLiteral("start-up: not measured"));
    }
    bool anyMemory = false;
    for (const Row &r : m_rows)
        if (r.step == QLatin1String(".xls written") && r.cards == judgedSize(r.archive)) {
            anyMemory = true;
            // The archive size recorded at generation under 'archive/cards', passed to mb() in
            // KiB. The export window's extra memory may reach twice it, e.g. 300 MB for a 150 MB
            // archive.
            const double file = mb(m_fileBytes.value(r.archive + QLatin1Char('/') + QString::number(r.cards)) / 1024);
            say(r.deltaMb <= 2 * file, &r,
                QStringLiteral("export window memory within 2x the archive (%1 MB): +%2 MB (peak %3 MB in all)")
                    .arg(file, 0, 'f', 1).arg(r.deltaMb, 0, 'f', 1).arg(r.peakMb, 0, 'f', 1));
        }
    if (!anyMemory)
        unmeasured(QStringLiteral("export window memory at 100000 cards: not measured"));
    std::printf("\n%d met, %d missed\n", met, missed);
}
