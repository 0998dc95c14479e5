// The raw sequential read of an archive, the floor of every scan, and the windows that scan it:
// the search windows (no criteria, two criteria), the list windows, the export windows (grid and
// spreadsheet file), the payments summary and the Dewey table; and one archive at one size,
// which measures them in turn. The archives and their windows are the two tables of Tables.cpp,
// which the benchmark checks against the program's windows before it measures anything.

#include "bench/Bench.h"
#include "bench/CardMaker.h"
#include "bench/Probe.h"
#include "patterns/ExportWindow.h"
#include "patterns/RecordWindow.h"
#include "patterns/SearchWindow.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "support/TestSupport.h"
#include "widgets/ClickImage.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>

#include <functional>
#include <memory>

using namespace BenchTools;
using TestSupport::click;

namespace {
// Volatile, so the store of the checksum in rawRead() cannot be dropped, and with it the reads of
// the card bytes that feed it.
volatile quint64 g_sink = 0;
}  // namespace

// --- the raw read --------------------------------------------------------------------------

double Bench::rawRead(const QString &path, int cardSize, qint64 *touched) const
{
    // At least 256 cards or 1 MiB, rounded down to whole cards so a full read ends on a card
    // boundary. For 3000-byte cards, 1048576 / 3000 = 349 cards, or 1,047,000 bytes; for
    // 10000-byte cards, 256 cards.
    const qint64 chunk = qMax<qint64>(256 * qint64(cardSize), 1 << 20) / cardSize * cardSize;
    QElapsedTimer t;
    // The clock starts before the open, so opening the file is part of the floor.
    t.start();
    QFile f(path);
    // Unbuffered leaves out QFile's own buffer, so the bytes go straight into the chunk.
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
        // Only whole cards within the bytes read are touched and counted; a partial card at the
        // end of a read is passed over.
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

namespace {

// A fresh instance of `cls` owned by `owner`, destroyed with the step.
std::unique_ptr<QWidget> fresh(const QString &cls, QWidget *owner)
{
    // A window the registry cannot make stops the benchmark with qFatal rather than measuring
    // nothing.
    QWidget *w = WindowRegistry::createFresh(cls, owner);
    if (!w)
        qFatal("velmora_bench: %s cannot be made afresh", qPrintable(cls));
    return std::unique_ptr<QWidget>(w);
}

void finish(std::unique_ptr<QWidget> &w)
{
    // The window is closed and the pending events processed first, so its close handling runs
    // while it still exists; only then is it deleted.
    w->close();
    Probe::settle();
    w.reset();
}

}  // namespace

Sample Bench::searchRun(const QString &cls, QWidget *owner, const CardLayout &layout, bool twoCriteria,
                        QString *criteria)
{
    Sample s;
    QElapsedTimer whole;
    whole.start();
    // The whole-window time starts before creation and ends after the close; it is the 'modal ms'
    // of the search rows.
    auto w = fresh(cls, owner);
    w->show();
    Probe::settle();
    auto *list = named<QListView>(w.get(), "lstRecords");
    if (twoCriteria) {
        // The first two criteria on plain text fields, each typed with the word that a tenth of
        // that field's cards start with.
        QStringList typed;
        // Goes through the criteria panel's line edits in the order findChildren returns them.
        // Fields with no search word are passed over, and typing stops after two; each word
        // selects about a tenth, so together about 1%.
        for (QLineEdit *e : named<QWidget>(w.get(), "panAvvio")->findChildren<QLineEdit *>()) {
            const QString word = CardMaker::searchWord(layout, e->objectName());
            if (word.isEmpty() || typed.size() == 2)
                continue;
            TestSupport::typeInto(e, word);
            typed.append(e->objectName());
        }
        *criteria = typed.join(QLatin1String(" + "));
    }
    auto *cerca = named<QPushButton>(w.get(), "btnCerca");
    Probe::settle();  // the criteria panel is on screen
    // The peak is reset and the paint log cleared only once the criteria are typed, so the sample
    // covers the search alone.
    s.base = Probe::resetPeak();
    Probe::PaintLog::instance().clear();
    QElapsedTimer t;
    t.start();
    click(cerca);
    // A list never painted within the default two-minute wait only triggers a warning; the time
    // still runs to the end of the wait.
    if (!Probe::waitPainted(list->viewport()))
        qWarning("velmora_bench: the search list was never painted");
    s.ms = msSince(t);
    // The rows shown after the search become the row's 'listed' count.
    s.listed = list->model()->rowCount();
    s.peak = Probe::peakKb();
    finish(w);
    s.wholeMs = msSince(whole);
    m_rec.clear();
    return s;
}

Sample Bench::listRun(const QString &cls, QWidget *owner)
{
    // From the window's creation (lists built at creation fill there) to the list painted.
    Sample s;
    Probe::settle();
    s.base = Probe::resetPeak();
    Probe::PaintLog::instance().clear();
    QElapsedTimer t;
    t.start();
    auto w = fresh(cls, owner);
    w->show();
    auto *list = named<QListView>(w.get(), "lstRecords");
    if (!Probe::waitPainted(list->viewport()))
        qWarning("velmora_bench: the list was never painted");
    s.ms = msSince(t);
    s.listed = list->model()->rowCount();
    s.peak = Probe::peakKb();
    finish(w);
    // Taken after finish(), so this span also holds the close and the deletion.
    s.wholeMs = msSince(t);
    m_rec.clear();
    return s;
}

// The export window: the grid on screen (first sample), then the spreadsheet file written from it
// (second sample, whose peak is the whole window's).
std::pair<Sample, Sample> Bench::exportRun(const QString &cls, QWidget *owner, qint64 *xlsBytes)
{
    Sample fill, xls;
    Probe::settle();
    // One reset serves both samples, so the file sample's peak spans both the grid and the file.
    fill.base = xls.base = Probe::resetPeak();
    Probe::PaintLog::instance().clear();
    QElapsedTimer t;
    t.start();
    auto w = fresh(cls, owner);
    w->show();
    auto *grid = named<QTableView>(w.get(), "grdRecords");
    if (!Probe::waitPainted(grid->viewport()))
        qWarning("velmora_bench: the export grid was never painted");
    fill.ms = msSince(t);
    fill.listed = xls.listed = grid->model()->rowCount();
    fill.peak = Probe::peakKb();
    Probe::settle();
    // The file name comes from the export table. Removing the file first ensures the size read
    // afterwards is this run's own file.
    const QString xlsPath = Platform::programFile(static_cast<ExportWindow *>(w.get())->table().exportFile);
    QFile::remove(xlsPath);
    if (auto *esporta = w->findChild<ClickImage *>(QStringLiteral("cmdEsporta"))) {
        QElapsedTimer tx;
        tx.start();
        click(esporta);  // both questions answered Yes by the recorder
        xls.ms = msSince(tx);
        *xlsBytes = QFileInfo(xlsPath).size();
        QFile::remove(xlsPath);
    } else {
        // With no export command the file sample is NaN, and archive() then leaves the '.xls
        // written' row out.
        xls.ms = NAN;
    }
    xls.peak = Probe::peakKb();
    finish(w);
    fill.wholeMs = xls.wholeMs = msSince(t);
    m_rec.clear();
    return {fill, xls};
}

// The payments summary: the whole year asked for on its criteria window, from "Visualizza" until
// the summary's list has been painted.
Sample Bench::paymentsRun(const QString &cls)
{
    Sample s;
    QElapsedTimer t;
    // Queued before the click. The script's time uses t, which is started only just before the
    // click on Visualizza.
    m_rec.modalScripts.enqueue([&](QWidget *w) {
        auto *list = w->findChild<QListView *>(QStringLiteral("lstRecords"));
        if (!list || !Probe::waitPainted(list->viewport()))
            qWarning("velmora_bench: the payments summary was never painted");
        s.ms = msSince(t);
        s.listed = list ? list->model()->rowCount() : -1;
        s.peak = Probe::peakKb();
    });
    // Made with create(), not fresh(): the criteria window is hidden after the run rather than
    // deleted.
    QWidget *menu = WindowRegistry::create(cls);
    menu->show();
    Probe::settle();
    named<QLineEdit>(menu, "txtAnno")->setText(QString::number(Platform::now().date().year()));
    // Start combos take the first item, or the second when the first is blank; end combos take the
    // last. For items '', 1..31, the start is 1 (index 1) and the end is 31, which with the
    // current year asks for the whole year.
    const auto choose = [menu](const char *name, bool last) {
        auto *c = named<QComboBox>(menu, name);
        c->setCurrentIndex(last ? c->count() - 1 : (c->count() > 1 && c->itemText(0).trimmed().isEmpty() ? 1 : 0));
    };
    choose("txtGiornoInizio", false);
    choose("txtMeseInizio", false);
    choose("txtGiornoFine", true);
    choose("txtMeseFine", true);
    Probe::settle();
    s.base = Probe::resetPeak();
    Probe::PaintLog::instance().clear();
    t.start();
    click(named<QPushButton>(menu, "btnVisualizza"));
    // The time until the click returns, shown as modal ms.
    s.wholeMs = msSince(t);
    // A time still zero after the click is stored as NaN, which the table prints blank and the
    // verdicts pass over.
    if (s.ms == 0)
        s.ms = NAN;
    menu->hide();
    Probe::settle();
    m_rec.clear();
    return s;
}

void Bench::addWindowRow(const QString &step, int cards, const QList<Sample> &samples)
{
    Row r;
    r.archive = m_archive;
    r.window = m_window;
    r.step = step;
    r.cards = cards;
    QList<double> ms, whole, ratios;
    qint64 peak = 0, delta = 0;
    for (const Sample &s : samples) {
        ms.append(s.ms);
        // Samples without a raw read (raw 0) contribute no ratio.
        if (s.raw > 0)
            ratios.append(s.ms / s.raw);
        if (!std::isnan(s.wholeMs))
            whole.append(s.wholeMs);
        peak = qMax(peak, s.peak);
        // The largest rise of any sample over its own reset base.
        delta = qMax(delta, s.peak - s.base);
        // listed ends up as the last sample's count.
        r.listed = s.listed;
    }
    r.ms = Probe::median(ms);
    if (!ratios.isEmpty() && !std::isnan(r.ms)) {
        // The median of per-run ratios, each run against the raw read taken just before it. Times
        // 40, 42 and 45 over raws 20, 21 and 20 give ratios 2.0, 2.0 and 2.25, and a ratio of 2.0.
        r.ratio = Probe::median(ratios);
        r.ratioOf = QStringLiteral("raw");
    }
    r.peakMb = mb(peak);
    r.deltaMb = mb(delta);
    if (!whole.isEmpty())
        r.wholeMs = Probe::median(whole);
    m_rows.append(r);
}

// --- the Dewey table -----------------------------------------------------------------------

void Bench::deweyTable()
{
    m_archive = QStringLiteral("books");
    m_window = QStringLiteral("TfrmCodici_Dewey");
    // When the window is not registered, a row notes the skip. It has no card count, so the
    // verdicts pass it over.
    if (!WindowRegistry::has(m_window)) {
        Row r;
        r.archive = m_archive;
        r.window = m_window;
        r.step = QStringLiteral("Dewey table filled");
        r.note = QStringLiteral("skipped: window not built yet");
        m_rows.append(r);
        return;
    }
    progress(QStringLiteral("Dewey table"));
    // The books record window, created to own each fresh Dewey window.
    QWidget *owner = WindowRegistry::create(QStringLiteral("TfrmLibri"));
    QList<Sample> samples;
    // Eleven samples, an odd count, so the median is one of them.
    for (int i = 0; i < 11; ++i) {
        // From the showing to the table's lines painted (the table follows a short timer, which
        // the window waits on purpose; it is part of what the user sees and is counted).
        Sample s;
        Probe::settle();
        s.base = Probe::resetPeak();
        QElapsedTimer t;
        t.start();
        auto w = fresh(m_window, owner);
        w->show();
        auto *list = named<QListView>(w.get(), "lstRecords");
        // The lines may be painted in the same turn of the event loop that filled them: each
        // turn starts with the paint log cleared, so a paint seen after the fill is its own.
        while (list->model()->rowCount() == 0 && t.elapsed() < 10000) {
            Probe::PaintLog::instance().clear();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // The moment the lines arrived in the list, recorded as the modal ms column.
        const double filled = msSince(t);
        Probe::waitPainted(list->viewport(), 10000);
        s.ms = msSince(t);
        s.wholeMs = filled;
        s.listed = list->model()->rowCount();
        s.peak = Probe::peakKb();
        finish(w);
        samples.append(s);
    }
    // Card count 0: no archive size applies.
    addWindowRow(QStringLiteral("Dewey table filled"), 0, samples);
    m_rows.last().note = QStringLiteral("from the showing to the lines painted, the window's fill timer included; "
                                        "modal ms = until the lines were in the list");
}

// --- one archive at one size ---------------------------------------------------------------

void Bench::archive(const ArchiveRow &a, int cards)
{
    m_archive = QString::fromLatin1(a.name);
    m_window = QString::fromLatin1(a.record);
    const auto skipped = [&](const QString &window, const QString &why) {
        Row r;
        r.archive = m_archive;
        r.window = window;
        r.step = QStringLiteral("(skipped)");
        r.cards = cards;
        r.note = why;
        m_rows.append(r);
    };
    // Sizes above the archive's own largest are left out without a row.
    if (a.maxCards > 0 && cards > a.maxCards)
        return;
    // One folder per archive and size under the benchmark's root, e.g. books100000.
    const QString folder = m_root.path() + QLatin1Char('/') + m_archive + QString::number(cards);
    QDir().mkpath(folder);
    m_rec.folder = folder;
    m_rec.clear();

    // The archive's path, layout and commands all come from its record window's configuration, so
    // the benchmark writes where that window reads.
    auto *record = qobject_cast<RecordWindow *>(WindowRegistry::create(m_window));
    if (!record)
        qFatal("velmora_bench: %s is not a record window", a.record);
    const CardLayout &layout = *record->config().layout;
    if (a.yearExt) {
        // This year's file, named in the record window's hidden label as its year window does.
        const QString year = QString::number(Platform::now().date().year());
        named<QLabel>(record, "lblFile")->setText(folder + QLatin1Char('/') + year + QLatin1String(a.yearExt));
    }
    // Read after the year label is set, so for year archives the path is this year's file.
    const QString path = record->config().archive.path();

    QElapsedTimer g;
    g.start();
    // Cards are dated around Platform::now(), the same date the payments run takes its year from.
    if (!CardMaker::generate(layout, path, cards, Platform::now().date()))
        qFatal("velmora_bench: cannot write %s", qPrintable(path));
    const qint64 bytes = QFileInfo(path).size();
    // Kept under 'archive/cards' for the memory target in verdicts().
    m_fileBytes.insert(m_archive + QLatin1Char('/') + QString::number(cards), bytes);
    progress(QStringLiteral("%1, %2 cards: %3 of %4 MB generated in %5 s")
                 .arg(m_archive).arg(cards).arg(QFileInfo(path).fileName())
                 .arg(mb(bytes / 1024), 0, 'f', 1).arg(msSince(g) / 1000, 0, 'f', 1));
    record->show();
    Probe::settle();

    const int runs = runsFor(cards) * (layout.size() > 20000 ? 1 : 1);
    QList<double> raws;
    qint64 touched = 0;
    // Each call appends one raw read to raws, so raws gathers the three warm-up reads plus one
    // more before each measured run.
    const auto floor = [&] {
        raws.append(rawRead(path, layout.size(), &touched));
        return raws.last();
    };
    // The raw read's memory is measured over the three warm-up reads only.
    const qint64 rawBase = Probe::resetPeak();
    for (int i = 0; i < 3; ++i)
        floor();
    const qint64 rawPeak = Probe::peakKb();
    // The raw read's row is inserted at this position once all the window rows exist, so it comes
    // before them in the table.
    const qsizetype rawRow = m_rows.size();

    // Each run follows its own raw read, which is kept in the sample so the ratio pairs the two.
    const auto measure = [&](const QString &title, const QString &note, const std::function<Sample()> &one) {
        progress(QStringLiteral("%1, %2 cards: %3 %4").arg(m_archive).arg(cards).arg(m_window, title));
        QList<Sample> s;
        for (int i = 0; i < runs; ++i) {
            const double raw = floor();
            s.append(one());
            s.last().raw = raw;
        }
        addWindowRow(title, cards, s);
        m_rows.last().note = note;
    };

    for (const WindowRow &wr : windowRows()) {
        if (m_archive != QLatin1String(wr.archive))
            continue;
        m_window = QString::fromLatin1(wr.window);
        if (!wantsWindow(m_window))
            continue;
        // The payments summary is recognised by the table's kind, not by a window pattern.
        if (wr.kind && qstrcmp(wr.kind, "payments") == 0) {
            if (wants("other"))
                measure(QStringLiteral("payments summary (whole year)"),
                        QStringLiteral("from Visualizza to the summary painted"),
                        [&] { return paymentsRun(m_window); });
            continue;
        }
        // The pattern of the window, from a fresh instance.
        QString kind;
        {
            // A throw-away instance whose class gives the pattern. Classes are checked as search,
            // list, export in that order, and the instance is deleted when the block ends.
            auto probe = fresh(m_window, record);
            kind = qobject_cast<SearchWindow *>(probe.get()) ? QStringLiteral("search")
                   : qobject_cast<ListWindow *>(probe.get()) ? QStringLiteral("list")
                   : qobject_cast<ExportWindow *>(probe.get()) ? QStringLiteral("export")
                                                               : QString();
        }
        if (kind == QLatin1String("search")) {
            QString criteria;
            if (wants("search2"))
                measure(QStringLiteral("search, 2 criteria (~1%)"), QString(),
                        [&] { return searchRun(m_window, record, layout, true, &criteria); });
            // Replaces the note with the criteria typed on the last run. search2 must still be
            // wanted so the last row is the one just added.
            if (wants("search2"))
                m_rows.last().note = QStringLiteral("%1; from Cerca to the list painted; modal ms = whole window")
                                         .arg(criteria.isEmpty() ? QStringLiteral("no text criterion") : criteria);
            if (wants("searchall"))
                measure(QStringLiteral("search, no criteria (all)"),
                        QStringLiteral("from Cerca to the list painted; modal ms = whole window"),
                        [&] { return searchRun(m_window, record, layout, false, &criteria); });
        } else if (kind == QLatin1String("list")) {
            if (wants("list"))
                measure(QStringLiteral("list"), QStringLiteral("from the window's creation to the list painted"),
                        [&] { return listRun(m_window, record); });
        } else if (kind == QLatin1String("export")) {
            if (!wants("export"))
                continue;
            progress(QStringLiteral("%1, %2 cards: %3 grid and file").arg(m_archive).arg(cards).arg(m_window));
            QList<Sample> fill, xls;
            qint64 xlsBytes = 0;
            // A loop of its own, because each run yields two samples, the grid and the file, both
            // paired with the same raw read.
            for (int i = 0; i < runs; ++i) {
                const double raw = floor();
                auto [f, x] = exportRun(m_window, record, &xlsBytes);
                f.raw = x.raw = raw;
                fill.append(f);
                xls.append(x);
            }
            addWindowRow(QStringLiteral("export grid filled"), cards, fill);
            m_rows.last().note = QStringLiteral("from the window's creation to the grid painted; archive %1 MB")
                                     .arg(mb(bytes / 1024), 0, 'f', 1);
            // The file row is added only when the first run found an export command.
            if (!std::isnan(xls.first().ms)) {
                addWindowRow(QStringLiteral(".xls written"), cards, xls);
                m_rows.last().note = QStringLiteral("file %1 MB; peak is the whole export window's")
                                         .arg(mb(xlsBytes / 1024), 0, 'f', 1);
            }
        } else {
            skipped(m_window, QStringLiteral("not a search, list or export window"));
        }
    }

    Row r;
    r.archive = m_archive;
    r.window = QStringLiteral("-");
    r.step = QStringLiteral("raw sequential read");
    r.cards = cards;
    // The median of every raw read of this archive and size; ratio 1 makes it the reference of the
    // ratio column. The throughput in the note is the file's MB over the median seconds: 300 MB in
    // 150 ms gives 2000 MB/s.
    r.ms = Probe::median(raws);
    r.ratio = 1;
    r.ratioOf = QStringLiteral("raw");
    // The whole cards touched by the last raw read.
    r.listed = int(touched);
    r.peakMb = mb(rawPeak);
    r.deltaMb = mb(rawPeak - rawBase);
    r.note = QStringLiteral("%1 MB/s, median of %2 reads (one before each run); card %3 bytes")
                 .arg(mb(bytes / 1024) / (r.ms / 1000), 0, 'f', 0).arg(raws.size()).arg(layout.size());
    m_rows.insert(rawRow, r);

    m_window = QString::fromLatin1(a.record);
    if (wants("record") && wantsWindow(m_window)) {
        progress(QStringLiteral("%1, %2 cards: navigation and save on %3").arg(m_archive).arg(cards).arg(m_window));
        recordSteps(a, record, cards);
    }
    record->hide();
    Probe::settle();
    // The archive file is removed once all its windows have been measured; each size is generated
    // anew.
    QFile::remove(path);
}
