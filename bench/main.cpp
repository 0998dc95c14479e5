// velmora_bench: the program's archive engine and contacts windows on large archives.
//
// Generates contact archives of 1,000, 10,000 and 100,000 cards in a temporary folder and
// measures, offscreen, through the program's own windows and handlers (the layer's recorder
// answers the message boxes and runs the modal windows with a script):
//   - start-up until the gate has been painted, with every window of the program created,
//     beside a bare Qt window and a bare window showing one label, each in a fresh child
//     process of this program;
//   - a raw sequential read of the archive file, the floor of every scan, repeated right before
//     each measured run (a scan's ratio is the median of the runs' ratios);
//   - the search window with two criteria (about 1% of the cards) and with none, from "Cerca"
//     until the list has been painted;
//   - the call-back list and the export grid, from the contacts window's command until the list
//     or grid has been painted, and Contatti.xls written from the export window;
//   - next and last card (until the handler returns, and until the new card has been painted)
//     and the save of one card (update and append) on the contacts window;
//   - the memory high-water mark of each step, and what it rose by during the step.
// Then it prints the table and which targets are met.
//
// Usage: velmora_bench [--sizes 1000,10000,100000] [--runs N] [--startup-runs N]
//                      [--steps startup,search1,searchall,callback,export,record]
// --sizes "" measures the start-up alone.

#include "app/startup/Startup.h"
#include "archives/contacts/ContattoCard.h"
#include "bench/ContactArchive.h"
#include "bench/Probe.h"
#include "widgets/ClickImage.h"
#include "platform/Recorder.h"
#include "platform/WindowRegistry.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <unistd.h>

namespace {

volatile quint64 g_sink = 0;

double msSince(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }
double mb(qint64 kb) { return double(kb) / 1024.0; }

void click(QWidget *w)
{
    if (w)
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// Types `text` into `w` as key events; characters outside ASCII arrive as text alone, as an
// input method would deliver them.
void type(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

template <typename T>
T *named(QWidget *w, const char *name)
{
    T *c = w ? w->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!c)
        qFatal("velmora_bench: component %s not found", name);
    return c;
}

// --- start-up, in a child process ----------------------------------------------------------

// Runs in a fresh process: the application object, then either every window of the program
// and the gate, or one bare window; stops when the shown window has been painted. Prints the
// times from the start of main() and the memory high-water mark, then ends at once.
enum class StartupKind { Program, Bare, Label };

int startupChild(const QElapsedTimer &sinceMain, int argc, char **argv, StartupKind kind)
{
    QApplication app(argc, argv);
    const double tApp = msSince(sinceMain);
    QTemporaryDir dir;  // the program folder: start-up creates two archives there
    Platform::Recorder rec(dir.path());
    Probe::PaintLog::instance();
    QWidget *shown = nullptr;
    if (kind == StartupKind::Bare) {
        shown = new QWidget;
        shown->setWindowTitle(QStringLiteral("bare"));
        shown->resize(480, 320);
        shown->show();
    } else if (kind == StartupKind::Label) {
        // The same bare window with one line of text: what the font system costs any window
        // that shows text.
        auto *label = new QLabel(QStringLiteral("Velmora Pro 3.0 - inserire la password"));
        label->setWindowTitle(QStringLiteral("label"));
        label->resize(480, 320);
        label->show();
        shown = label;
    } else {
        QApplication::setApplicationName(QStringLiteral("Velmora Pro"));
        QApplication::setApplicationVersion(QStringLiteral("3.0"));
        shown = Startup::createWindowsAndShowGate();
    }
    const double tCreated = msSince(sinceMain);
    const bool painted = shown && Probe::waitPainted(shown, 30000);
    const double tPainted = msSince(sinceMain);
    std::printf("app=%.3f created=%.3f painted=%.3f ok=%d hwm=%lld windows=%d\n", tApp, tCreated,
                tPainted, painted ? 1 : 0, Probe::peakKb(),
                int(QApplication::topLevelWidgets().size()));
    std::fflush(stdout);
    ::_exit(painted ? 0 : 1);
}

StartupKind childKind(const char *arg)
{
    if (qstrcmp(arg, "--child-bare") == 0)
        return StartupKind::Bare;
    if (qstrcmp(arg, "--child-label") == 0)
        return StartupKind::Label;
    return StartupKind::Program;
}

// --- the table -----------------------------------------------------------------------------

struct Row {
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
    QStringList steps = {"startup", "search1", "searchall", "callback", "export", "record"};
};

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
    int runsFor(int cards) const { return m_opt.runs > 0 ? m_opt.runs : (cards >= 100000 ? 7 : 11); }
    void progress(const QString &what) const
    {
        std::fprintf(stderr, "  %s\n", qPrintable(what));
        std::fflush(stderr);
    }

    void startup();
    void archive(int cards);
    double rawRead(const QString &path, qint64 *touched) const;
    Sample searchRun(bool twoCriteria);
    Sample callBackRun();
    std::pair<Sample, Sample> exportRun(qint64 *xlsBytes);
    void recordSteps(int cards);
    void addWindowRow(const QString &step, int cards, const QList<Sample> &s);
    void print() const;
    void verdicts() const;

    QWidget *clienti();

    Options m_opt;
    QTemporaryDir m_root;
    Platform::Recorder m_rec;
    QList<Row> m_rows;
    QWidget *m_clienti = nullptr;
    QMap<int, qint64> m_fileBytes;  // archive size by card count
};

QWidget *Bench::clienti()
{
    if (!m_clienti) {
        m_clienti = WindowRegistry::create(QStringLiteral("TfrmClienti"));
        if (!m_clienti)
            qFatal("velmora_bench: TfrmClienti is not registered");
        m_clienti->show();
        Probe::settle();
    }
    return m_clienti;
}

// --- start-up ------------------------------------------------------------------------------

void Bench::startup()
{
    progress(QStringLiteral("start-up: %1 runs each of the program, a bare window and a window with a label")
                 .arg(m_opt.startupRuns));
    struct Child {
        QString arg;
        QList<double> painted, created, app, wall;
        qint64 hwm = 0;
        int windows = 0;
        bool failed = false;
    } prog, bare, label;
    prog.arg = QStringLiteral("--child-startup");
    bare.arg = QStringLiteral("--child-bare");
    label.arg = QStringLiteral("--child-label");
    for (int i = 0; i < m_opt.startupRuns; ++i)
        for (Child *c : {&bare, &label, &prog}) {
            QProcess p;
            p.setProcessChannelMode(QProcess::SeparateChannels);
            QElapsedTimer wall;
            wall.start();
            p.start(QCoreApplication::applicationFilePath(), {c->arg});
            if (!p.waitForFinished(120000) || p.exitCode() != 0) {
                c->failed = true;
                std::fprintf(stderr, "%s", p.readAllStandardError().constData());
                continue;
            }
            c->wall.append(msSince(wall));
            const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
            for (const QString &kv : out.split(QLatin1Char(' '))) {
                const QString k = kv.section(QLatin1Char('='), 0, 0);
                const QString v = kv.section(QLatin1Char('='), 1);
                if (k == QLatin1String("app")) c->app.append(v.toDouble());
                else if (k == QLatin1String("created")) c->created.append(v.toDouble());
                else if (k == QLatin1String("painted")) c->painted.append(v.toDouble());
                else if (k == QLatin1String("hwm")) c->hwm = qMax(c->hwm, v.toLongLong());
                else if (k == QLatin1String("windows")) c->windows = v.toInt();
            }
        }

    const auto row = [this](const Child &c, const QString &step, const Child *ref) {
        Row r;
        r.step = step;
        r.ms = Probe::median(c.painted);
        r.peakMb = mb(c.hwm);
        r.wholeMs = Probe::median(c.wall);
        if (ref) {
            const double base = Probe::median(ref->painted);
            r.ratio = base > 0 ? r.ms / base : NAN;
            r.ratioOf = QStringLiteral("bare");
            r.deltaMb = mb(c.hwm - ref->hwm);
        }
        r.note = QStringLiteral("QApplication %1 ms").arg(Probe::median(c.app), 0, 'f', 1);
        if (c.failed)
            r.note += QStringLiteral(" (some runs failed)");
        m_rows.append(r);
        return r;
    };
    row(bare, QStringLiteral("bare Qt window shown"), nullptr);
    const Row l = row(label, QStringLiteral("Qt window with a label"), &bare);
    row(prog, QStringLiteral("start-up to the gate"), &bare);
    m_rows.last().note += QStringLiteral(", %1 windows created by %2 ms; %3x the label window")
                              .arg(prog.windows)
                              .arg(Probe::median(prog.created), 0, 'f', 1)
                              .arg(m_rows.last().ms / l.ms, 0, 'f', 2);
    m_rows.last().note += QStringLiteral("; modal ms = whole child process");
}

// --- the raw read --------------------------------------------------------------------------

double Bench::rawRead(const QString &path, qint64 *touched) const
{
    const qint64 cardSize = Contatto::layout().size();
    const qint64 chunk = 256 * cardSize;  // about 860 KB, whole cards
    QElapsedTimer t;
    t.start();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        qFatal("velmora_bench: cannot read %s", qPrintable(path));
    QByteArray buffer(chunk, '\0');
    quint64 sum = 0;
    qint64 cards = 0;
    for (;;) {
        const qint64 got = f.read(buffer.data(), chunk);
        if (got <= 0)
            break;
        const auto *b = reinterpret_cast<const unsigned char *>(buffer.constData());
        for (qint64 at = 0; at + cardSize <= got; at += cardSize, ++cards)
            sum += b[at] + b[at + cardSize - 1];  // the card's first and last byte
    }
    f.close();
    const double ms = msSince(t);
    *touched = cards;
    g_sink = sum;  // the bytes read are used
    return ms;
}

// --- window steps --------------------------------------------------------------------------

Sample Bench::searchRun(bool twoCriteria)
{
    Sample s;
    m_rec.modalScripts.enqueue([&](QWidget *w) {
        auto *list = named<QListView>(w, "lstRecords");
        if (twoCriteria) {
            auto *town = named<QLineEdit>(w, "txtComuneRes");
            auto *job = named<QLineEdit>(w, "txtOccupazione");
            type(town, ContactArchive::searchedTown());
            type(job, ContactArchive::searchedOccupation());
            if (town->text() != ContactArchive::searchedTown() || job->text() != ContactArchive::searchedOccupation())
                qWarning("velmora_bench: the criteria were not typed as given");
        }
        auto *cerca = named<QPushButton>(w, "btnCerca");
        Probe::settle();  // the criteria panel is on screen
        s.base = Probe::resetPeak();
        Probe::PaintLog::instance().clear();
        QElapsedTimer t;
        t.start();
        click(cerca);
        if (!Probe::waitPainted(list->viewport()))
            qWarning("velmora_bench: the search list was never painted");
        s.ms = msSince(t);
        s.listed = list->model()->rowCount();
    });
    QElapsedTimer whole;
    whole.start();
    click(named<ClickImage>(clienti(), "cmdTrova"));
    s.wholeMs = msSince(whole);  // includes typing the criteria
    s.peak = Probe::peakKb();
    m_rec.clear();
    return s;
}

Sample Bench::callBackRun()
{
    Sample s;
    QElapsedTimer t;
    m_rec.modalScripts.enqueue([&](QWidget *w) {
        auto *list = named<QListView>(w, "lstRecords");
        if (!Probe::waitPainted(list->viewport()))
            qWarning("velmora_bench: the call-back list was never painted");
        s.ms = msSince(t);
        s.listed = list->model()->rowCount();
    });
    QWidget *cmd = named<ClickImage>(clienti(), "cmdRicontatta");
    Probe::settle();
    s.base = Probe::resetPeak();
    Probe::PaintLog::instance().clear();
    t.start();
    click(cmd);
    s.wholeMs = msSince(t);
    s.peak = Probe::peakKb();
    m_rec.clear();
    return s;
}

// The export window: the grid on screen (first sample), then Contatti.xls written from it
// (second sample, whose peak is the whole window's).
std::pair<Sample, Sample> Bench::exportRun(qint64 *xlsBytes)
{
    Sample fill, xls;
    QElapsedTimer t;
    m_rec.modalScripts.enqueue([&](QWidget *w) {
        auto *grid = named<QTableView>(w, "grdRecords");
        if (!Probe::waitPainted(grid->viewport()))
            qWarning("velmora_bench: the export grid was never painted");
        fill.ms = msSince(t);
        fill.listed = grid->model()->rowCount();
        fill.peak = Probe::peakKb();
        Probe::settle();
        auto *esporta = named<ClickImage>(w, "cmdEsporta");
        QElapsedTimer tx;
        tx.start();
        click(esporta);  // both questions answered Yes by the recorder
        xls.ms = msSince(tx);
        xls.listed = fill.listed;
    });
    const QString xlsPath = Platform::programFile(QStringLiteral("Contatti.xls"));
    QFile::remove(xlsPath);
    QWidget *cmd = named<ClickImage>(clienti(), "cmdEsporta");
    Probe::settle();
    fill.base = xls.base = Probe::resetPeak();
    Probe::PaintLog::instance().clear();
    t.start();
    click(cmd);
    fill.wholeMs = xls.wholeMs = msSince(t);
    xls.peak = Probe::peakKb();
    *xlsBytes = QFileInfo(xlsPath).size();
    bool opened = false;
    for (const QString &o : m_rec.opened)
        opened = opened || o.endsWith(QLatin1String("Contatti.xls"));
    if (!opened)
        qWarning("velmora_bench: the export did not offer Contatti.xls");
    m_rec.clear();
    return {fill, xls};
}

void Bench::addWindowRow(const QString &step, int cards, const QList<Sample> &samples)
{
    Row r;
    r.step = step;
    r.cards = cards;
    QList<double> ms, whole, ratios;
    qint64 peak = 0, delta = 0;
    for (const Sample &s : samples) {
        ms.append(s.ms);
        if (s.raw > 0)
            ratios.append(s.ms / s.raw);
        if (!std::isnan(s.wholeMs))
            whole.append(s.wholeMs);
        peak = qMax(peak, s.peak);
        delta = qMax(delta, s.peak - s.base);
        r.listed = s.listed;
    }
    r.ms = Probe::median(ms);
    if (!ratios.isEmpty()) {
        r.ratio = Probe::median(ratios);
        r.ratioOf = QStringLiteral("raw");
    }
    r.peakMb = mb(peak);
    r.deltaMb = mb(delta);
    if (!whole.isEmpty())
        r.wholeMs = Probe::median(whole);
    m_rows.append(r);
}

// --- the contacts window: navigation and save ----------------------------------------------

void Bench::recordSteps(int cards)
{
    constexpr int kRepeats = 21;
    QWidget *w = clienti();
    auto *position = named<QLabel>(w, "lblPosizione");
    auto *avanti = named<ClickImage>(w, "cmdAvanti");
    auto *ultimo = named<ClickImage>(w, "cmdUltimo");
    auto *primo = named<ClickImage>(w, "cmdPrimo");
    auto *salva = named<ClickImage>(w, "cmdSalva");
    auto *nuovo = named<ClickImage>(w, "cmdNuovo");
    auto *note = named<QLineEdit>(w, "txtNote");
    auto *cliente = named<QLineEdit>(w, "txtCliente");

    // Times `command` clicked kRepeats times (the handler, until the click returns); when
    // `shown` is given, also until that component has been painted again (the card on screen).
    const auto series = [&](const QString &step, const std::function<void(int)> &before,
                            QWidget *command, const std::function<bool(int)> &check,
                            QWidget *shown = nullptr) {
        QList<double> ms, onScreen;
        int wrong = 0;
        Probe::settle();
        const qint64 base = Probe::resetPeak();
        for (int i = 0; i < kRepeats; ++i) {
            before(i);
            Probe::settle();
            Probe::PaintLog::instance().clear();
            QElapsedTimer t;
            t.start();
            click(command);
            ms.append(msSince(t));
            // The card on screen: its name field repainted with the new card's name.
            if (shown && Probe::waitPainted(shown, 2000))
                onScreen.append(msSince(t));
            if (!check(i))
                ++wrong;
            Probe::settle();  // the repaint, outside the timing
        }
        Row r;
        r.step = step;
        r.cards = cards;
        r.ms = Probe::median(ms);
        const qint64 peak = Probe::peakKb();
        r.peakMb = mb(peak);
        r.deltaMb = mb(peak - base);
        r.note = QStringLiteral("handler; max %1 ms").arg(*std::max_element(ms.begin(), ms.end()), 0, 'f', 2);
        if (shown && !onScreen.isEmpty()) {
            r.screenMs = Probe::median(onScreen);
            r.note += QStringLiteral("; card on screen after %1 ms (median)").arg(r.screenMs, 0, 'f', 2);
        }
        if (wrong)
            r.note += QStringLiteral("; %1 of %2 runs did not do what was expected").arg(wrong).arg(kRepeats);
        m_rows.append(r);
        m_rec.clear();
    };
    const auto at = [position] { return position->text().toInt(); };

    // Next: from the middle of the archive onwards, one card per click.
    position->setText(QString::number(cards / 2));
    series(QStringLiteral("next card"), [](int) {}, avanti,
           [&](int i) { return at() == cards / 2 + i + 1; }, cliente);
    // Last: each time from the first card.
    series(QStringLiteral("last card"), [&](int) { click(primo); }, ultimo,
           [&](int) { return at() == cards; }, cliente);
    // Save of the shown card (update in place).
    series(QStringLiteral("save one card (update)"),
           [&](int i) { note->setText(QStringLiteral("Nota modificata %1 — è più lunga").arg(i)); }, salva,
           [&](int) { return at() == cards && m_rec.lastMessage().kind == Platform::MsgKind::Information; });
    // Save of a new card (append).
    int before = 0;
    series(QStringLiteral("save one card (append)"),
           [&](int i) {
               click(nuovo);
               cliente->setText(QStringLiteral("Nuovo Contatto Niccolò %1").arg(i));
               before = QFileInfo(Platform::programFile(QString::fromLatin1(Contatto::fileName()))).size() /
                        Contatto::layout().size();
           },
           salva, [&](int) { return at() == before + 1; });
}

// --- one archive size ----------------------------------------------------------------------

void Bench::archive(int cards)
{
    const QString folder = m_root.path() + QLatin1Char('/') + QString::number(cards);
    QDir().mkpath(folder);
    m_rec.folder = folder;
    const QString path = folder + QLatin1Char('/') + QString::fromLatin1(Contatto::fileName());

    QElapsedTimer g;
    g.start();
    if (!ContactArchive::generate(path, cards))
        qFatal("velmora_bench: cannot write %s", qPrintable(path));
    const qint64 bytes = QFileInfo(path).size();
    m_fileBytes.insert(cards, bytes);
    progress(QStringLiteral("%1 cards: Contatti.pro of %2 MB generated in %3 s")
                 .arg(cards).arg(mb(bytes / 1024), 0, 'f', 1).arg(msSince(g) / 1000, 0, 'f', 1));

    const int runs = runsFor(cards);
    // The floor: a raw read of the same file right before every measured run, so that each
    // run is compared with the machine as it was at that moment (the ratio is the median of
    // the runs' ratios); the raw row shows the median of every raw read.
    QList<double> raws;
    qint64 touched = 0;
    const auto floor = [&] {
        raws.append(rawRead(path, &touched));
        return raws.last();
    };
    const qint64 rawBase = Probe::resetPeak();
    for (int i = 0; i < 3; ++i)
        floor();
    const qint64 rawPeak = Probe::peakKb();
    const qsizetype rawRow = m_rows.size();

    const auto measure = [&](const char *step, const QString &title, const QString &note,
                             const std::function<Sample()> &one) {
        if (!wants(step))
            return;
        progress(QStringLiteral("%1 cards: %2").arg(cards).arg(title));
        QList<Sample> s;
        for (int i = 0; i < runs; ++i) {
            const double raw = floor();
            s.append(one());
            s.last().raw = raw;
        }
        addWindowRow(title, cards, s);
        m_rows.last().note = note;
    };
    measure("search1", QStringLiteral("search, 2 criteria (~1%)"),
            QStringLiteral("from Cerca to the list painted; modal run includes typing"),
            [this] { return searchRun(true); });
    measure("searchall", QStringLiteral("search, no criteria (all)"),
            QStringLiteral("from Cerca to the list painted"), [this] { return searchRun(false); });
    measure("callback", QStringLiteral("call-back list (half flagged)"),
            QStringLiteral("from the command to the list painted"), [this] { return callBackRun(); });
    if (wants("export")) {
        progress(QStringLiteral("%1 cards: export window and Contatti.xls").arg(cards));
        QList<Sample> fill, xls;
        qint64 xlsBytes = 0;
        for (int i = 0; i < runs; ++i) {
            const double raw = floor();
            auto [f, x] = exportRun(&xlsBytes);
            f.raw = x.raw = raw;
            fill.append(f);
            xls.append(x);
        }
        addWindowRow(QStringLiteral("export grid filled"), cards, fill);
        m_rows.last().note = QStringLiteral("from the command to the grid painted; archive %1 MB")
                                 .arg(mb(bytes / 1024), 0, 'f', 1);
        addWindowRow(QStringLiteral("Contatti.xls written"), cards, xls);
        m_rows.last().note = QStringLiteral("file %1 MB; peak is the whole export window's")
                                 .arg(mb(xlsBytes / 1024), 0, 'f', 1);
    }

    Row r;
    r.step = QStringLiteral("raw sequential read");
    r.cards = cards;
    r.ms = Probe::median(raws);
    r.ratio = 1;
    r.ratioOf = QStringLiteral("raw");
    r.listed = int(touched);
    r.peakMb = mb(rawPeak);
    r.deltaMb = mb(rawPeak - rawBase);
    r.note = QStringLiteral("%1 MB/s, median of %2 reads (one before each run)")
                 .arg(mb(bytes / 1024) / (r.ms / 1000), 0, 'f', 0).arg(raws.size());
    m_rows.insert(rawRow, r);

    if (wants("record")) {
        progress(QStringLiteral("%1 cards: navigation and save on the contacts window").arg(cards));
        recordSteps(cards);
    }
    QFile::remove(path);
    QFile::remove(Platform::programFile(QStringLiteral("Contatti.xls")));
}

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

int Bench::run()
{
    if (!m_root.isValid())
        qFatal("velmora_bench: no temporary folder");
    Probe::PaintLog::instance();
    if (wants("startup"))
        startup();
    for (int n : m_opt.sizes)
        archive(n);
    print();
    verdicts();
    return 0;
}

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
        } else if (a == QLatin1String("--steps")) {
            o.steps = v.split(QLatin1Char(','), Qt::SkipEmptyParts);
            ++i;
        } else {
            std::fprintf(stderr,
                         "usage: velmora_bench [--sizes 1000,10000,100000] [--runs N] [--startup-runs N]\n"
                         "                     [--steps startup,search1,searchall,callback,export,record]\n");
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
