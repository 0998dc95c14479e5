/*
 * Holds the title and the eleven help paragraphs of the projects archive. The year window and the
 * projects window both copy them into their help fields, so the two show identical text. The
 * paragraphs describe what the projects window implements: the five tabbed sections, the arrow
 * button that imports the manager and phone from the contacts, the Duplica command that keeps
 * everything except the attachments, up to three attachments, the RTF card and the Excel export.
 */
#include "archives/projects/ProgettiGuida.h"

namespace ProgettiGuida {

// Returns a new QString on each call; unlike paragraphs(), it keeps no static.
QString title() { return QStringLiteral("Applicazione Archivio progetti."); }

// Returns a reference to a function-local static. The list is built on the first call, and every
// later caller reads the same object.
const QStringList &paragraphs()
{
    // The order matters, because the text runs in sequence. The second paragraph names the
    // sections in the order of the tabs in kPages of the projects window, and the third through
    // seventh describe those sections one each. If a section, a command or the attachment count
    // changes in the window, the matching paragraph has to be edited by hand; nothing ties them
    // together.
    static const QStringList p = {
        QStringLiteral(
            "L'applicazione Archivio progetti è studiata per la descrizione dettagliata dei singoli "
            "progetti della propria azienda, raccolti in archivi annuali: all'apertura si indica l'anno "
            "solare, con quattro cifre, e si preme Apri. Di ogni progetto si annotano il nome, il codice "
            "identificativo scelto liberamente, l'ambito a cui appartiene e le annotazioni di carattere "
            "generale. Il pulsante Nuovo prepara la schermata per una nuova scheda, il pulsante Salva la "
            "registra in archivio, il pulsante Trova richiama le schede già inserite e le frecce "
            "visualizzano la prima, la precedente, la successiva e l'ultima scheda dell'anno."),
        QStringLiteral(
            "La scheda descrittiva del progetto è suddivisa in cinque sezioni, che si visualizzano "
            "facendo clic sulle linguette poste sulla sinistra della finestra: descrizione del progetto, "
            "partecipanti e compiti, materiali e strumenti, registro delle attività, costi e pagamenti. "
            "Il nome, il codice, l'ambito e le annotazioni restano sempre visibili."),
        QStringLiteral(
            "La prima sezione contiene la descrizione sintetica del progetto, le date di inizio e di "
            "scadenza, che si scelgono dal calendario premendo un tasto qualsiasi nel campo, il costo "
            "totale preventivato, lo stato di avanzamento, il responsabile con il suo telefono "
            "preferenziale, gli obiettivi finali, le questioni in sospeso e le fasi previste. Il pulsante "
            "a forma di freccia accanto al responsabile importa il nome e il telefono dall'archivio "
            "anagrafico dei contatti. La casella Progetto terminato indica che il progetto è concluso: "
            "il pulsante con il segnale di pericolo elenca i progetti giunti alla data di scadenza senza "
            "essere stati ultimati."),
        QStringLiteral(
            "La seconda sezione elenca i membri del team con i compiti assegnati a ciascuno e il totale "
            "dei partecipanti."),
        QStringLiteral(
            "La terza sezione descrive i materiali e gli strumenti necessari e le tecniche di lavoro "
            "adottate."),
        QStringLiteral(
            "La quarta sezione è il registro del progetto: le attività già espletate e quelle ancora da "
            "svolgere."),
        QStringLiteral(
            "La quinta sezione raccoglie l'elenco dei costi preventivati, i pagamenti effettuati, quelli "
            "ancora da effettuare e il totale degli importi versati alla data attuale."),
        QStringLiteral(
            "Se nel corso dell'anno si deve pianificare un nuovo progetto molto simile a uno già in "
            "archivio, è sufficiente visualizzarne la scheda e premere il pulsante Duplica: tutti i dati "
            "restano nella schermata, tranne i file allegati, e dopo le modifiche la nuova scheda si "
            "inserisce in archivio premendo Salva. Si può duplicare soltanto una scheda già inserita in "
            "archivio."),
        QStringLiteral(
            "Il pulsante Trova permette di richiamare le schede dei progetti indicando una o più parole "
            "presenti nel nome, nel codice, nell'ambito, nella descrizione, nelle date, nello stato di "
            "avanzamento, nel responsabile, negli obiettivi o nelle questioni in sospeso, anche in più "
            "campi contemporaneamente: con un doppio clic su una voce dell'elenco la scheda viene "
            "caricata nella schermata principale."),
        QStringLiteral(
            "Il pulsante Allega file consente di associare a ogni scheda fino a tre file di qualsiasi "
            "genere, ciascuno con una breve descrizione: la scheda ne ricorda il percorso, che viene "
            "registrato in archivio al successivo salvataggio."),
        QStringLiteral(
            "Il pulsante Stampa crea in tempo reale un documento in formato .RTF con il riepilogo del "
            "progetto visualizzato, che può essere personalizzato con un programma di videoscrittura e "
            "stampato su carta, mentre il pulsante Esporta trasferisce tutte le schede dell'anno in un "
            "foglio di lavoro di Microsoft Excel."),
    };
    // The reference stays valid for the whole program because the list is static.
    return p;
}

}  // namespace ProgettiGuida
