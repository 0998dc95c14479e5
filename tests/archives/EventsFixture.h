#pragma once
// Event archives written by the tests, and the events window as the tests reach it.
#include "archives/events/EventoCard.h"
#include "platform/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QListView>
#include <QPair>
#include <QTest>

namespace EventsFixture {

using Fields = QList<QPair<const char *, QString>>;

// The size of an event card.
constexpr int S = 3645;

// An event card with the given fields (by name), every other field empty; "Completo" is set
// as text, so that a test can store anything there.
inline Card eventCard(const Fields &fields)
{
    Card c(Evento::layout());
    for (const auto &f : fields)
        c.setText(f.first, f.second);
    return c;
}

inline QByteArray archive(const QList<Card> &cards)
{
    QByteArray b;
    for (const Card &c : cards)
        b += c.bytes();
    return b;
}

inline void writeEvents(const TestSupport::Fixture &fx, const QList<Card> &cards)
{
    fx.writeFile(QStringLiteral("Eventi.pro"), archive(cards));
}

// The trimmed text of a field of card `p` of an archive's bytes.
inline QString stored(const QByteArray &file, int p, const char *field)
{
    return CardView(&Evento::layout(), file.constData() + qint64(p) * S).text(QString::fromLatin1(field));
}

// The start-up instance of the events window.
inline QWidget *eventsWindow() { return WindowRegistry::create(QStringLiteral("TfrmRegistro")); }

inline QStringList lines(QListView *v)
{
    QStringList r;
    for (int i = 0; v && i < v->model()->rowCount(); ++i)
        r.append(v->model()->index(i, 0).data().toString());
    return r;
}

// A double click on a line, in its middle, as the user does it.
inline void doubleClickRow(QListView *v, int row)
{
    v->scrollTo(v->model()->index(row, 0));
    const QRect r = v->visualRect(v->model()->index(row, 0));
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

}  // namespace EventsFixture
