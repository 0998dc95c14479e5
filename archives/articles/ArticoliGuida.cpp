/*
 * Holds the help page of the articles archive: a title and six paragraphs of Italian text. The
 * article window and the year window both copy these into their own help settings (RecordConfig
 * and YearTable), so both show the same page.
 */
#include "archives/articles/ArticoliGuida.h"

namespace ArticoliGuida {

// Returned by value, so each caller gets its own copy of the title.
QString title() { return QStringLiteral("Applicazione Articoli giornalistici."); }

const QStringList &paragraphs()
{
    // Built on the first call only, as a function-local static. C++ runs that first initialisation
    // once, even with callers on several threads, and every later call returns the same list.
    static const QStringList p = {
        QStringLiteral(
            "L'applicazione Articoli giornalistici mette a disposizione un ambiente in cui registrare in "
            "archivi annuali gli articoli di giornali e riviste ritenuti interessanti, con il loro testo "
            "integrale, per poterli ritrovare e consultare in qualsiasi momento."),
        QStringLiteral(
            "L'utente dovrà per prima cosa selezionare l'anno in cui l'articolo è stato scritto, "
            "indicandolo con quattro cifre, e premere il pulsante Apri: ogni anno ha il suo schedario."),
        QStringLiteral(
            "Per inserire una nuova scheda in archivio, è sufficiente fare clic sul pulsante Nuovo, "
            "compilare i campi desiderati e premere il pulsante Salva. L'unico dato obbligatorio è il "
            "titolo dell'articolo. Premendo Invio si passa da un campo al successivo; nel testo "
            "dell'articolo il tasto Invio va a capo. Le frecce visualizzano la prima, la precedente, la "
            "successiva e l'ultima scheda dello schedario."),
        QStringLiteral(
            "Di ogni articolo, si potrà indicare il titolo, la data di pubblicazione, scritta liberamente, "
            "il genere, il nome dell'autore, il nome e il numero della testata, il testo integrale, una "
            "sintesi, una valutazione personale e le note."),
        QStringLiteral(
            "Lo schedario degli articoli presenta un'avanzata funzione di ricerca utilizzabile anche con "
            "chiave parziale, su uno o più campi contemporaneamente e sull'intero testo degli articoli: "
            "con un doppio clic su una voce dell'elenco la scheda viene caricata nella schermata "
            "principale. Il pulsante Allega file consente di associare a ogni scheda fino a tre file, "
            "ciascuno con una breve descrizione."),
        QStringLiteral(
            "La scheda di ciascun articolo può essere esportata in formato .RTF e stampata su carta, "
            "mentre l'intero archivio può confluire in un foglio di Microsoft Excel."),
    };
    // The reference stays valid for the whole run of the program, so callers may keep it or assign
    // the list into their configurations, as the record and year windows do.
    return p;
}

}  // namespace ArticoliGuida
