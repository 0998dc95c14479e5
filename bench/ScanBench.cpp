// The raw sequential read of the archive, the floor of every scan, and the windows that scan
// the archive: the search window, the call-back list and the export window; and one archive
// size, which measures them in turn.

#include "bench/Bench.h"
#include "bench/ContactArchive.h"
#include "bench/Probe.h"
#include "archives/contacts/ContattoCard.h"
#include "platform/Platform.h"
#include "support/TestSupport.h"
#include "widgets/ClickImage.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>

#include <functional>

using namespace BenchTools;
using TestSupport::click;

namespace {
volatile quint64 g_sink = 0;
}  // namespace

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
            TestSupport::typeInto(town, ContactArchive::searchedTown());
            TestSupport::typeInto(job, ContactArchive::searchedOccupation());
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

