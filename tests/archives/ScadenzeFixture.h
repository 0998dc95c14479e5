#pragma once
// Deadline entries and yearly diary files written by the tests, and the start-up instance of the
// deadlines window.
#include "archives/deadlines/ScadenzaCard.h"
#include "platform/WindowRegistry.h"
#include "support/ArchiveFixture.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QPair>
#include <QPushButton>

namespace ScadenzeFixture {

using Fields = QList<QPair<const char *, QString>>;

inline const int Size = 1368;

// An entry with the given fields (by name) and flags, every other field empty.
inline Card entry(const Fields &fields, std::optional<bool> daConfermare = false,
                  std::optional<bool> effettuata = false)
{
    Card c(Scadenza::layout());
    for (const auto &f : fields)
        c.setText(f.first, f.second);
    if (daConfermare)
        c.setFlag(c.layout().at("DaConfermare"), *daConfermare);
    if (effettuata)
        c.setFlag(c.layout().at("Effettuata"), *effettuata);
    return c;
}

// A well-formed entry of `date` ("dd/mm/yyyy") at `time` ("HH:MM"), as the window saves it.
inline Card dated(const QString &date, const QString &time, const QString &notice, const QString &reason,
                  const Fields &more = {}, std::optional<bool> daConfermare = false,
                  std::optional<bool> effettuata = false)
{
    static const QStringList months = {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno",
                                       "Luglio", "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre"};
    const int month = date.mid(3, 2).toInt();
    Fields f = {{"Giorno", date.left(2)},
                {"Mese", month >= 1 && month <= 12 ? months.at(month - 1) : QString()},
                {"Anno", date.mid(6, 4)},
                {"Data", date},
                {"OreApp", time.left(2)},
                {"MinutiApp", time.mid(3, 2)},
                {"Ora", time},
                {"Avviso", notice},
                {"Pagatore", "Contatto " + reason},
                {"Dettagli", reason},
                {"Costo", "10,00"}};
    f += more;
    return entry(f, daConfermare, effettuata);
}

inline QByteArray bytes(const QList<Card> &cards) { return ArchiveFixture::archive(cards); }

inline void writeYear(const TestSupport::Fixture &fx, int year, const QList<Card> &cards)
{
    fx.writeFile(Scadenza::fileName(year), bytes(cards));
}

// The trimmed text of a field of entry `p` of a file's bytes.
inline QString stored(const QByteArray &file, int p, const char *field)
{
    return ArchiveFixture::stored(Scadenza::layout(), file, p, field);
}

inline QWidget *scadenzario() { return WindowRegistry::create(QStringLiteral("TfrmScadenzario")); }

// Shows the deadlines window and opens `year` on its start panel, as the user does with "Apri".
inline QWidget *openYear(const QString &year)
{
    QWidget *w = scadenzario();
    w->hide();
    w->show();
    if (auto *anno = w->findChild<QLineEdit *>(QStringLiteral("txtAnno")))
        anno->setText(year);
    TestSupport::click(w->findChild<QPushButton *>(QStringLiteral("btnApri")));
    return w;
}

}  // namespace ScadenzeFixture
