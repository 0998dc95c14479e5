// velmora_bench: the program's archive engine and archive windows on large archives.
//
// Checks first that its tables (bench/Tables.cpp) cover every archive of the program and every
// window that scans one, and stops when they do not. Generates, for every archive of the table,
// an archive of 1,000, 10,000 and 100,000 cards (a projects year: 1,000 and 10,000) in a
// temporary folder from the card layout alone (bench/CardMaker), and measures, offscreen,
// through the program's own windows and handlers (the layer's recorder answers the message boxes
// and runs the modal windows):
//   - start-up until the gate has been painted, with every window of the program created,
//     beside a bare Qt window and a bare window showing one label, each in a fresh child
//     process of this program;
//   - a raw sequential read of the archive file, the floor of every scan, repeated right before
//     each measured run (a scan's ratio is the median of the runs' ratios);
//   - each search window with two criteria (about 1% of the cards) and with none, from "Cerca"
//     until the list has been painted;
//   - each special list and export grid, from the window's creation until the list or grid has
//     been painted, and the spreadsheet file written from the export window; the payments
//     summary over a whole year; the Dewey table;
//   - next and last card (until the handler returns, and until the new card has been painted)
//     and the save of one card on the record window;
//   - the memory high-water mark of each step, and what it rose by during the step.
// Then it prints the table (and writes it as CSV with --csv, so that two runs can be compared)
// and which targets are met.
//
// Usage: velmora_bench [--sizes 1000,10000,100000] [--runs N] [--startup-runs N]
//                      [--steps startup,search2,searchall,list,export,other,record]
//                      [--archives contacts,books,...] [--windows TfrmTrovaLibri,...] [--csv FILE]
// --sizes "" measures the start-up alone.

#include "bench/Bench.h"
#include "bench/Probe.h"
#include "app/startup/Startup.h"
#include "platform/WindowRegistry.h"

#include <QApplication>

#include <cstdio>
#include <optional>

using namespace BenchTools;

int Bench::run()
{
    if (!m_root.isValid())
        qFatal("velmora_bench: no temporary folder");
    // An archive or a scanning window that the tables miss would be measured nowhere: the tables
    // must cover the program before anything is measured.
    const QStringList missing = missingRows(Startup::creationOrder());
    if (!missing.isEmpty()) {
        for (const QString &m : missing)
            std::fprintf(stderr, "velmora_bench: %s\n", qPrintable(m));
        std::fprintf(stderr, "velmora_bench: the tables of bench/Tables.cpp do not cover the program; "
                             "nothing was measured\n");
        return 1;
    }
    // A name that the options give and the tables do not have would measure nothing.
    QStringList known;
    for (const ArchiveRow &a : archiveRows())
        known << QLatin1String(a.name);
    for (const QString &a : m_opt.archives)
        if (!known.contains(a)) {
            std::fprintf(stderr, "velmora_bench: --archives: %s is not an archive of the table (%s)\n",
                         qPrintable(a), qPrintable(known.join(QLatin1Char(','))));
            return 2;
        }
    QStringList windows{QStringLiteral("TfrmCodici_Dewey")};  // the Dewey table, measured on its own
    for (const ArchiveRow &a : archiveRows())
        windows << QLatin1String(a.record);
    for (const WindowRow &w : windowRows())
        windows << QLatin1String(w.window);
    for (const QString &w : m_opt.windows)
        if (!windows.contains(w)) {
            std::fprintf(stderr, "velmora_bench: --windows: %s is not a window of the tables\n", qPrintable(w));
            return 2;
        }
    Probe::PaintLog::instance();
    if (wants("startup"))
        startup();
    for (int n : m_opt.sizes)
        for (const ArchiveRow &a : archiveRows())
            if (m_opt.archives.isEmpty() || m_opt.archives.contains(QLatin1String(a.name)))
                archive(a, n);
    if (wants("other") && !m_opt.sizes.isEmpty() && wantsWindow(QStringLiteral("TfrmCodici_Dewey")) &&
        (m_opt.archives.isEmpty() || m_opt.archives.contains(QLatin1String("books"))))
        deweyTable();
    print();
    writeCsv();
    verdicts();
    return 0;
}

namespace {

std::optional<Options> parse(const QStringList &args)
{
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args.at(i);
        const QString v = i + 1 < args.size() ? args.at(i + 1) : QString();
        if (a == QLatin1String("--sizes")) {
            o.sizes.clear();
            for (const QString &s : v.split(QLatin1Char(','), Qt::SkipEmptyParts))
                o.sizes.append(s.toInt());
            ++i;
        } else if (a == QLatin1String("--runs")) {
            o.runs = v.toInt();
            ++i;
        } else if (a == QLatin1String("--startup-runs")) {
            o.startupRuns = qMax(1, v.toInt());
            ++i;
        } else if (a == QLatin1String("--archives")) {
            o.archives = v.split(QLatin1Char(','), Qt::SkipEmptyParts);
            ++i;
        } else if (a == QLatin1String("--windows")) {
            o.windows = v.split(QLatin1Char(','), Qt::SkipEmptyParts);
            ++i;
        } else if (a == QLatin1String("--csv")) {
            o.csv = v;
            ++i;
        } else if (a == QLatin1String("--steps")) {
            o.steps = v.split(QLatin1Char(','), Qt::SkipEmptyParts);
            ++i;
        } else {
            std::fprintf(stderr,
                         "usage: velmora_bench [--sizes 1000,10000,100000] [--runs N] [--startup-runs N]\n"
                         "                     [--steps startup,search2,searchall,list,export,other,record]\n"
                         "                     [--archives contacts,books,...] [--windows TfrmTrovaLibri,...]\n"
                         "                     [--csv FILE]\n");
            return std::nullopt;
        }
    }
    return o;
}

// Offscreen, Qt reports what the platform does not do (size hints, the runtime folder): noise in
// a table, and the same in every run.
QtMessageHandler g_previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && (message.contains(QLatin1String("propagateSizeHints")) ||
                                 message.contains(QLatin1String("XDG_RUNTIME_DIR"))))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    g_previousHandler = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && QByteArray(argv[1]).startsWith("--child-"))
        return startupChild(sinceMain, argc, argv, childKind(argv[1]));

    QApplication app(argc, argv);
    const std::optional<Options> options = parse(QCoreApplication::arguments());
    if (!options)
        return 2;
    Bench bench(*options);
    return bench.run();
}

