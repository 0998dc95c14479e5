// The table of results and the targets met or missed.

#include "bench/Bench.h"

#include <cstdio>

using namespace BenchTools;

// --- output --------------------------------------------------------------------------------

void Bench::print() const
{
    std::printf("\n%-30s %7s %11s %12s %8s %9s %9s %11s  %s\n", "step", "cards", "median ms",
                "ratio", "listed", "peak MB", "+MB", "modal ms", "note");
    std::printf("%s\n", QByteArray(150, '-').constData());
    for (const Row &r : m_rows) {
        const QString ratio = std::isnan(r.ratio) ? QString()
                                                  : QStringLiteral("%1x %2").arg(r.ratio, 0, 'f', 2).arg(r.ratioOf);
        const auto num = [](double v, int prec) {
            return std::isnan(v) ? QString() : QString::number(v, 'f', prec);
        };
        std::printf("%-30s %7s %11s %12s %8s %9s %9s %11s  %s\n", qPrintable(r.step),
                    r.cards ? qPrintable(QString::number(r.cards)) : "-", qPrintable(num(r.ms, 2)),
                    qPrintable(ratio), r.listed >= 0 ? qPrintable(QString::number(r.listed)) : "",
                    qPrintable(num(r.peakMb, 1)), qPrintable(num(r.deltaMb, 1)),
                    qPrintable(num(r.wholeMs, 1)), qPrintable(r.note));
    }
}

void Bench::verdicts() const
{
    const auto find = [this](const QString &step, int cards) -> const Row * {
        for (const Row &r : m_rows)
            if (r.step == step && r.cards == cards)
                return &r;
        return nullptr;
    };
    const auto say = [](bool met, const QString &what) {
        std::printf("  %-7s %s\n", met ? "met" : "MISSED", qPrintable(what));
    };
    const auto unmeasured = [](const QString &what) { std::printf("  %-7s %s\n", "-", qPrintable(what)); };
    const QStringList scans = {QStringLiteral("search, 2 criteria (~1%)"), QStringLiteral("search, no criteria (all)"),
                               QStringLiteral("call-back list (half flagged)"), QStringLiteral("export grid filled")};

    std::printf("\nTargets\n");
    for (const QString &s : scans) {
        const Row *r = find(s, 100000);
        if (r)
            say(r->ratio <= 3.0, QStringLiteral("%1 at 100000 cards within 3x the raw read: %2x")
                                     .arg(s).arg(r->ratio, 0, 'f', 2));
        else
            unmeasured(s + QStringLiteral(" at 100000 cards: not measured"));
    }
    for (const QString &s : scans) {
        const Row *r = find(s, 10000);
        if (r)
            say(r->ms < 1000.0, QStringLiteral("%1 at 10000 cards on screen under 1 s: %2 ms")
                                    .arg(s).arg(r->ms, 0, 'f', 1));
        else
            unmeasured(s + QStringLiteral(" at 10000 cards: not measured"));
    }
    bool anyRecord = false;
    for (const Row &r : m_rows)
        if (r.step.startsWith(QLatin1String("next")) || r.step.startsWith(QLatin1String("last")) ||
            r.step.startsWith(QLatin1String("save"))) {
            anyRecord = true;
            // Navigation counts until the card is on screen.
            const double ms = std::isnan(r.screenMs) ? r.ms : qMax(r.ms, r.screenMs);
            say(ms < 5.0 && !r.note.contains(QLatin1String("expected")),
                QStringLiteral("%1 at %2 cards under 5 ms: %3 ms%4")
                    .arg(r.step).arg(r.cards).arg(ms, 0, 'f', 2)
                    .arg(std::isnan(r.screenMs) ? QString() : QStringLiteral(" (on screen)")));
        }
    if (!anyRecord)
        unmeasured(QStringLiteral("navigation and save: not measured"));
    if (const Row *r = find(QStringLiteral("start-up to the gate"), 0))
        say(r->ratio <= 2.0, QStringLiteral("start-up to the gate within 2x the bare window: %1x (%2 ms vs %3 ms)")
                                 .arg(r->ratio, 0, 'f', 2).arg(r->ms, 0, 'f', 1)
                                 .arg(find(QStringLiteral("bare Qt window shown"), 0)->ms, 0, 'f', 1));
    else
        unmeasured(QStringLiteral("start-up: not measured"));
    if (const Row *r = find(QStringLiteral("Contatti.xls written"), 100000)) {
        const double file = mb(m_fileBytes.value(100000) / 1024);
        say(r->deltaMb <= 2 * file,
            QStringLiteral("export window memory at 100000 cards within 2x the archive (%1 MB): +%2 MB over "
                           "the process before it (peak %3 MB in all)")
                .arg(file, 0, 'f', 1).arg(r->deltaMb, 0, 'f', 1).arg(r->peakMb, 0, 'f', 1));
    } else {
        unmeasured(QStringLiteral("export window memory at 100000 cards: not measured"));
    }
}

