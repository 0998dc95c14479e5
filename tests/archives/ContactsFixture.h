#pragma once
// Contact archives written by the tests, and the gestures on the contacts' list windows.
#include "archives/contacts/ContattoCard.h"
#include "platform/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QListView>
#include <QPair>
#include <QTest>

namespace ContactsFixture {

using Fields = QList<QPair<const char *, QString>>;

// A contact card with the given fields (by name), every other field empty.
inline Card contact(const Fields &fields)
{
    Card c(Contatto::layout());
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

inline void writeContacts(const TestSupport::Fixture &fx, const QList<Card> &cards)
{
    fx.writeFile(QStringLiteral("Contatti.pro"), archive(cards));
}

// The start-up instance of the contacts window.
inline QWidget *contactsWindow() { return WindowRegistry::create(QStringLiteral("TfrmClienti")); }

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

}  // namespace ContactsFixture
