#pragma once
// The benchmark program's table, its options and the class that runs the measures; the measures
// themselves are in StartupBench.cpp (start-up), ScanBench.cpp (the raw read and the windows that
// scan the archive), RecordBench.cpp (navigation and save) and Results.cpp (table and targets);
// the archives and windows measured are the tables of Tables.cpp.

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include "core/CardLayout.h"
#include "platform/Recorder.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace BenchTools {

inline double msSince(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }
inline double mb(qint64 kb) { return double(kb) / 1024.0; }

// The named component of `w`; the benchmark stops when it is missing.
template <typename T>
T *named(QWidget *w, const char *name)
{
    T *c = w ? w->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!c)
        qFatal("velmora_bench: component %s not found", name);
    return c;
}

// The start-up measure runs in a fresh child process of this program (StartupBench.cpp).
enum class StartupKind { Program, Bare, Label };
int startupChild(const QElapsedTimer &sinceMain, int argc, char **argv, StartupKind kind);
StartupKind childKind(const char *arg);

}  // namespace BenchTools

// --- the table, the options and the runner -------------------------------------------------

struct Row {
    QString archive;        // empty: not about an archive
    QString window;         // the window class measured ("TfrmTrovaLibri")
    QString step;
    int cards = 0;          // 0: not about an archive
    double ms = 0;          // median
    double ratio = NAN;     // to the raw read or to the bare window
    QString ratioOf;        // "raw" / "bare"
    int listed = -1;        // lines or rows on screen
    double peakMb = NAN;    // VmHWM during the step
    double deltaMb = NAN;   // VmHWM minus the resident size when the step began
    double wholeMs = NAN;   // median of the whole modal run (open, fill, close, destroy)
    double screenMs = NAN;  // navigation: median until the new card was painted
    QString note;
};

struct Options {
    QList<int> sizes = {1000, 10000, 100000};
    int runs = 0;  // 0: 11 below 100,000 cards, 7 from there
    int startupRuns = 7;
    QStringList steps = {"startup", "search2", "searchall", "list", "export", "other", "record"};
    QStringList archives;  // empty: every archive of the table
    QStringList windows;   // empty: every window of the table (the record window's steps too)
    QString csv;           // where the table is written as CSV too (empty: not written)
};

// One archive of the benchmark: its record window, and where its file lies when it is a yearly
// archive (the record window's hidden lblFile holds the year file's full path).
struct ArchiveRow {
    const char *name;       // "contacts"
    const char *record;     // "TfrmClienti"
    const char *yearExt;    // ".prg" for a yearly archive (this year's file), nullptr otherwise
    int maxCards;           // 0: every size
};

// One window of an archive measured: what it is measured for follows from its pattern (search,
// list, export) or, for the windows of their own, from `kind`.
struct WindowRow {
    const char *archive;
    const char *window;      // class name, found through the window registry
    const char *kind = nullptr;  // "payments", "dewey": a window of its own; nullptr: by pattern
};

// The two tables (Tables.cpp): the archives measured, and the windows of each that scan it.
const QList<ArchiveRow> &archiveRows();
const QList<WindowRow> &windowRows();

namespace BenchTools {
// What the tables miss of the program whose window classes, in creation order, are `classes`:
// an archive's record window without its archive row, a search, list or export window without
// its window row, a row naming a window the program does not make, or an archive that the
// archive table does not have; one line each, empty when the tables cover the program.
QStringList missingRows(const QStringList &classes);
}  // namespace BenchTools

// One measured run of a window step.
struct Sample {
    double ms = 0;
    double wholeMs = NAN;
    int listed = -1;
    qint64 base = 0, peak = 0;
    double raw = 0;  // the raw read of the archive just before this run
};

class Bench {
public:
    explicit Bench(const Options &o) : m_opt(o), m_rec(m_root.path()) {}

    int run();

private:
    bool wants(const char *step) const { return m_opt.steps.contains(QLatin1String(step)); }
    bool wantsWindow(const QString &cls) const { return m_opt.windows.isEmpty() || m_opt.windows.contains(cls); }
    int runsFor(int cards) const { return m_opt.runs > 0 ? m_opt.runs : (cards >= 100000 ? 7 : 11); }
    void progress(const QString &what) const
    {
        std::fprintf(stderr, "  %s\n", qPrintable(what));
        std::fflush(stderr);
    }

    void startup();
    void archive(const ArchiveRow &a, int cards);
    void deweyTable();
    double rawRead(const QString &path, int cardSize, qint64 *touched) const;
    Sample searchRun(const QString &cls, QWidget *owner, const CardLayout &layout, bool twoCriteria,
                     QString *criteria);
    Sample listRun(const QString &cls, QWidget *owner);
    std::pair<Sample, Sample> exportRun(const QString &cls, QWidget *owner, qint64 *xlsBytes);
    Sample paymentsRun(const QString &cls);
    void recordSteps(const ArchiveRow &a, QWidget *record, int cards);
    void addWindowRow(const QString &step, int cards, const QList<Sample> &s);
    void print() const;
    void writeCsv() const;
    void verdicts() const;

    Options m_opt;
    QTemporaryDir m_root;
    Platform::Recorder m_rec;
    QList<Row> m_rows;
    QString m_archive, m_window;  // what the rows added now are about
    QMap<QString, qint64> m_fileBytes;  // archive size by "archive/cards"
};
