#pragma once
// What the shared dialogs write into or read from, by caller tag: each archive registers its own
// rows beside its field table, so that no dialog names an archive's window or field. A row is
// registered once, from a static initialiser of the archive window's source:
//
//     const bool kTargets = Targets::add({Targets::Attach{"libri", "frmLibri"}});
//
// The date picker's rows follow from the record window's field table (RecordLayout::dateTargets),
// where each date field carries its tag.
//
// Every window and field a row names is noted as a tie (core/Names.h), which a test resolves
// against the real windows once they all exist. Tags are compared exactly; the dialogs keep
// their own rules of trimming.

#include <QList>
#include <QPair>
#include <QString>

#include <variant>

namespace Targets {

// The date picker: the read-only date field the chosen date goes into.
struct Date {
    const char *tag;     // "libri_scadenza"
    const char *window;  // the window's global reference, "frmLibri"
    const char *field;   // "txtScadenza"
};
// The attachments dialog: the window whose hidden labels lblFile01..03 and lblDesc01..03 it
// writes.
struct Attach {
    const char *tag;  // "libri"
    const char *window;
};
// The RTF sheet dialog: the sheet file of the current card of `window`, one paragraph per
// field, each under its caption.
struct Sheet {
    const char *tag;  // "referti"
    const char *window;
    const char *fileName;  // beside the program: "Scheda_Progetto.rtf"
    const char *title;     // "SCHEDA RIEPILOGATIVA PROGETTO"
    const char *question;  // asked first (UTF-8)
    QList<QPair<const char *, const char *>> fields;  // {caption (UTF-8), component}
};
// The contact picker: the components of `window` a double click on a contact fills, each with
// the contact card's field named beside it (trimmed).
struct Contact {
    const char *tag;  // "organizzatore"
    const char *window;
    QList<QPair<QString, QString>> fields;  // {component, contact field}
};

using Row = std::variant<Date, Attach, Sheet, Contact>;

// Registers the rows (in order) and notes their ties; returns true, for static use.
bool add(std::initializer_list<Row> rows);
bool add(const QList<Row> &rows);

QList<Date> dates();
QList<Attach> attachments();
QList<Sheet> sheets();
QList<Contact> contacts();

}  // namespace Targets
