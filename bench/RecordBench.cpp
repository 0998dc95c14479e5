// The contacts window on a large archive: next and last card, and the save of one card.

#include "bench/Bench.h"
#include "bench/Probe.h"
#include "archives/contacts/ContattoCard.h"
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

