// The benchmark's two tables, the archives and the windows that scan them, and their check
// against the program: every archive of the program (each record window of the creation order)
// has its archive row, every search, list and export window its window row, and every row names
// a window the program makes. An archive or a window left out of the tables would otherwise not
// be measured at all, and nothing would say so.

#include "bench/Bench.h"
#include "patterns/ExportWindow.h"
#include "patterns/ListWindow.h"
#include "patterns/RecordWindow.h"
#include "platform/WindowRegistry.h"

#include <QSet>

const QList<ArchiveRow> &archiveRows()
{
    static const QList<ArchiveRow> rows = {
        {"contacts", "TfrmClienti", nullptr, 0},
        {"books", "TfrmLibri", nullptr, 0},
        {"dvd", "TfrmDVD", nullptr, 0},
        {"deadlines", "TfrmScadenzario", ".sca", 0},
        {"bills", "TfrmBolletta", nullptr, 0},
        {"events", "TfrmRegistro", nullptr, 0},
        {"documents", "TfrmAltri", nullptr, 0},
        {"diplomas", "TfrmDiplomi", nullptr, 0},
        {"articles", "TfrmBibliografie", ".art", 0},
        // A project card is 62 KB: a year of 100,000 projects would be 6 GB.
        {"projects", "TfrmReferti", ".prg", 10000},
    };
    return rows;
}

const QList<WindowRow> &windowRows()
{
    static const QList<WindowRow> rows = {
        {"contacts", "TfrmTrovaClienti"},
        {"contacts", "TfrmRicontatta"},
        {"contacts", "TfrmExpClienti"},
        {"books", "TfrmTrovaLibri"},
        {"books", "TfrmTrovaDisponibili"},
        {"books", "TfrmExpLibri"},
        {"dvd", "TfrmTrovaDVD"},
        {"dvd", "TfrmTrovaDisponibiliDVD"},
        {"dvd", "TfrmExpDVD"},
        {"deadlines", "TfrmTrovaScadenzario"},
        {"deadlines", "TfrmConfermati"},
        {"deadlines", "TfrmDaConfermare"},
        {"deadlines", "TfrmNonConfermati"},
        {"deadlines", "TfrmExpScadenzario"},
        {"deadlines", "TfrmExpImminenti"},
        {"deadlines", "TfrmExpGiornaliere"},
        {"deadlines", "TfrmExpMensili"},
        {"bills", "TfrmTrovaBollette"},
        {"bills", "TfrmSospesi"},
        {"bills", "TfrmScadute"},
        {"bills", "TfrmExpBollette"},
        {"bills", "TfrmMenuRiepCosti", "payments"},
        {"events", "TfrmTrovaRegistro"},
        {"events", "TfrmDaAderire"},
        {"events", "TfrmExpRegistro"},
        {"documents", "TfrmTrovaAltri"},
        {"documents", "TfrmDaCompletare"},
        {"documents", "TfrmExpAltri"},
        {"diplomas", "TfrmTrovaDiplomi"},
        {"diplomas", "TfrmNonConsegnati"},
        {"diplomas", "TfrmExpDiplomi"},
        {"articles", "TfrmTrovaBibliografie"},
        {"articles", "TfrmExpBibliografie"},
        {"projects", "TfrmTrovaProgetti"},
        {"projects", "TfrmProgettiScaduti"},
        {"projects", "TfrmExpReferti"},
    };
    return rows;
}

namespace {

const ArchiveRow *archiveRowOf(const QString &record)
{
    for (const ArchiveRow &a : archiveRows())
        if (record == QLatin1String(a.record))
            return &a;
    return nullptr;
}

bool hasWindowRow(const QString &window)
{
    for (const WindowRow &w : windowRows())
        if (window == QLatin1String(w.window))
            return true;
    return false;
}

}  // namespace

QStringList BenchTools::missingRows(const QStringList &classes)
{
    QStringList missing;
    for (const QString &cls : classes) {
        const QMetaObject *m = WindowRegistry::metaObject(cls);
        if (!m) {
            missing.append(QStringLiteral("%1: not a registered window class, so what it is cannot be told").arg(cls));
        } else if (m->inherits(&RecordWindow::staticMetaObject)) {
            if (!archiveRowOf(cls))
                missing.append(QStringLiteral("%1: the record window of an archive without its row in the "
                                              "archive table").arg(cls));
        } else if (m->inherits(&ListWindow::staticMetaObject) || m->inherits(&ExportWindow::staticMetaObject)) {
            // A search window is a list window.
            if (!hasWindowRow(cls))
                missing.append(QStringLiteral("%1: a window that scans an archive without its row in the "
                                              "window table").arg(cls));
        }
    }
    const QSet<QString> made(classes.begin(), classes.end());
    QSet<QString> archives;
    for (const ArchiveRow &a : archiveRows()) {
        archives.insert(QString::fromLatin1(a.name));
        if (!made.contains(QString::fromLatin1(a.record)))
            missing.append(QStringLiteral("archive table, %1: %2 is not a window the program makes")
                               .arg(QLatin1String(a.name), QLatin1String(a.record)));
    }
    for (const WindowRow &w : windowRows()) {
        if (!made.contains(QString::fromLatin1(w.window)))
            missing.append(QStringLiteral("window table, %1: %2 is not a window the program makes")
                               .arg(QLatin1String(w.archive), QLatin1String(w.window)));
        if (!archives.contains(QString::fromLatin1(w.archive)))
            missing.append(QStringLiteral("window table, %1: %2 is not an archive of the archive table")
                               .arg(QLatin1String(w.window), QLatin1String(w.archive)));
    }
    return missing;
}
