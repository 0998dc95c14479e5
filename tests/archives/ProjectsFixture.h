#pragma once
// Yearly project files written by the tests, and the projects window opened on one of them.
#include "archives/projects/ProgettoCard.h"
#include "platform/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QListView>
#include <QPair>
#include <QTest>

namespace ProjectsFixture {

using Fields = QList<QPair<const char *, QString>>;

inline const CardLayout &layout() { return Progetto::layout(); }
inline int cardSize() { return Progetto::layout().size(); }

// A project card with the given fields (by name), stored as a window stores them (untrimmed),
// every other field empty, the flag "Sì" or "No".
inline Card project(const Fields &fields, bool finished = false)
{
    Card c(layout());
    c.setFlag(layout().at(QStringLiteral("Terminato")), finished);
    for (const auto &f : fields)
        c.setText(QString::fromLatin1(f.first), f.second);
    return c;
}

inline QByteArray archive(const QList<Card> &cards)
{
    QByteArray b;
    for (const Card &c : cards)
        b += c.bytes();
    return b;
}

// The projects window's start-up instance.
inline QWidget *projectsWindow() { return WindowRegistry::create(QStringLiteral("TfrmReferti")); }

// Points the projects window at `year`.prg in the fixture's folder, as the year window does.
inline void openYear(const TestSupport::Fixture &fx, const QString &year = QStringLiteral("2014"))
{
    projectsWindow()->findChild<QLabel *>(QStringLiteral("lblFile"))->setText(fx.path(year + QStringLiteral(".prg")));
}

inline void writeYear(const TestSupport::Fixture &fx, const QList<Card> &cards, const QString &year = QStringLiteral("2014"))
{
    fx.writeFile(year + QStringLiteral(".prg"), archive(cards));
}

// The bytes of one field of card `position` (0-based) of a yearly file: the whole array.
inline QByteArray slot(const QByteArray &file, int position, const char *field)
{
    const CardField &f = layout().field(layout().at(QString::fromLatin1(field)));
    return file.mid(qsizetype(position) * cardSize() + f.offset, f.capacity);
}

// The array a field holds for `bytes` (Windows-1252): the bytes, a NUL, zeros after it.
inline QByteArray array(const char *field, const QByteArray &bytes)
{
    const CardField &f = layout().field(layout().at(QString::fromLatin1(field)));
    return bytes + QByteArray(f.capacity - bytes.size(), '\0');
}

inline QStringList lines(QListView *v)
{
    QStringList r;
    for (int i = 0; v && i < v->model()->rowCount(); ++i)
        r.append(v->model()->index(i, 0).data().toString());
    return r;
}

inline void doubleClickRow(QListView *v, int row)
{
    v->scrollTo(v->model()->index(row, 0));
    const QRect r = v->visualRect(v->model()->index(row, 0));
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

}  // namespace ProjectsFixture
