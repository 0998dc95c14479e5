#pragma once
// Driving a record window's secondary windows as the user does: opening one from a command of the
// record window, a search with typed criteria, the listed lines' names and codes, and the lines of
// a printed card read back from its PDF.
#include "core/TextRules.h"
#include "support/ArchiveFixture.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <functional>

namespace SecondaryDrive {

using Typed = QList<QPair<QString, QString>>;

inline const QString kEmptyList = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// Clicks `command` of the record window, running `script` in the window it opens.
inline void openFrom(TestSupport::Fixture &fx, QWidget *record, const char *command,
                     std::function<void(QWidget *)> script)
{
    fx.rec->modalScripts.enqueue(std::move(script));
    TestSupport::click(record->findChild<QWidget *>(QString::fromLatin1(command)));
}

// Types each criterion into its field and clicks "Cerca".
inline void search(QWidget *w, const Typed &typed)
{
    for (const auto &t : typed)
        TestSupport::typeInto(w->findChild<QLineEdit *>(t.first), t.second);
    TestSupport::click(w->findChild<QPushButton *>("btnCerca"));
}

inline QListView *list(QWidget *w) { return w->findChild<QListView *>("lstRecords"); }

// The names at the head of the listed lines (their first 40 characters, trimmed).
inline QStringList names(QListView *v)
{
    QStringList r;
    for (const QString &l : ArchiveFixture::lines(v))
        r.append(l.left(40).trimmed());
    return r;
}

// The codes at the head of the listed lines ("Cod. " then the code padded to 24).
inline QStringList codes(QListView *v)
{
    QStringList r;
    for (const QString &l : ArchiveFixture::lines(v))
        r.append(Text::trimCodes(l.mid(5, 24)));
    return r;
}

// The lines of a printed page that hold text, their blanks folded.
inline QStringList printedLines(const QString &page)
{
    QStringList got;
    for (const QString &l : page.split('\n'))
        if (!l.trimmed().isEmpty())
            got << l.simplified();
    return got;
}

// A printed card as it should read: its title, a line per row (the caption, then the field's
// value trimmed) and the line with the fixed clock's date and time.
inline QStringList expectedCard(const QString &title, const QList<QPair<QString, const char *>> &rows,
                                const QMap<QString, QString> &values)
{
    QStringList expected{title};
    for (const auto &r : rows)
        expected << (r.first + QLatin1Char(' ') + values.value(QString::fromLatin1(r.second)).trimmed()).simplified();
    expected << QStringLiteral("Stampa eseguita in data 14/03/2026 alle ore 09:26:53");
    return expected;
}

}  // namespace SecondaryDrive
