// An archive's record window on a large archive: next and last card, and the save of one card.

#include "bench/Bench.h"
#include "bench/Probe.h"
#include "patterns/RecordWindow.h"
#include "platform/Platform.h"
#include "support/TestSupport.h"
#include "widgets/ClickImage.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <functional>

using namespace BenchTools;
using TestSupport::click;

// --- the record window: navigation and save ----------------------------------------------

void Bench::recordSteps(const ArchiveRow &a, QWidget *w, int cards)
{
    Q_UNUSED(a);
    constexpr int kRepeats = 21;
    auto *record = static_cast<RecordWindow *>(w);
    const RecordCommands &cmd = record->config().commands;
    const auto command = [w](const QString &name) -> QWidget * {
        return name.isEmpty() ? nullptr : w->findChild<QWidget *>(name);
    };
    auto *position = named<QLabel>(w, "lblPosizione");
    QWidget *avanti = command(cmd.next), *ultimo = command(cmd.last), *primo = command(cmd.first),
            *salva = command(cmd.save);
    // The card on screen: the first field of the card repainted with the new card's value.
    QWidget *shownField = nullptr;
    for (const CardField &f : record->config().layout->fields())
        if ((shownField = w->findChild<QLineEdit *>(f.component)) && shownField->isVisible())
            break;

    // Times `command` clicked kRepeats times (the handler, until the click returns); when
    // `shown` is given, also until that component has been painted again (the card on screen).
    const auto series = [&](const QString &step, const std::function<void(int)> &before,
                            QWidget *command, const std::function<bool(int)> &check,
                            QWidget *shown = nullptr) {
        if (!command) {
            Row r;
            r.archive = m_archive;
            r.window = m_window;
            r.step = step;
            r.cards = cards;
            r.note = QStringLiteral("skipped: the window has no such command");
            m_rows.append(r);
            return;
        }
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
            if (shown && Probe::waitPainted(shown, 2000))
                onScreen.append(msSince(t));
            if (!check(i))
                ++wrong;
            Probe::settle();  // the repaint, outside the timing
        }
        Row r;
        r.archive = m_archive;
        r.window = m_window;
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
    const auto at = [position] { return position->text().trimmed().toInt(); };

    // Next: from the middle of the archive onwards, one card per click.
    if (primo)
        click(primo);
    position->setText(QString::number(cards / 2));
    series(QStringLiteral("next card"), [](int) {}, avanti,
           [&](int i) { return at() == cards / 2 + i + 1; }, shownField);
    // Last: each time from the first card.
    series(QStringLiteral("last card"), [&](int) { if (primo) click(primo); }, ultimo,
           [&](int) { return at() == cards; }, shownField);
    // Save of the shown card (update in place): the last card, as it stands.
    series(QStringLiteral("save one card (update)"), [](int) {}, salva,
           [&](int) { return at() == cards && m_rec.lastMessage().kind != Platform::MsgKind::Warning; });
}
