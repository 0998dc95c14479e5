#pragma once
// Yearly project files written by the tests, and the projects window opened on one of them.
#include "archives/projects/ProgettoCard.h"
#include "platform/WindowRegistry.h"
#include "support/ArchiveFixture.h"
#include "support/TestSupport.h"

#include <QLabel>

namespace ProjectsFixture {

using ArchiveFixture::archive;
using ArchiveFixture::doubleClickRow;
using ArchiveFixture::Fields;
using ArchiveFixture::lines;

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
    return ArchiveFixture::slot(layout(), file, position, field);
}

// The array a field holds for `bytes` (Windows-1252): the bytes, a NUL, zeros after it.
inline QByteArray array(const char *field, const QByteArray &bytes) { return ArchiveFixture::array(layout(), field, bytes); }

}  // namespace ProjectsFixture
