/*
 * Supplies the titles and paragraph lists of the three help pages of the bills archive: the
 * menu's, the bills window's and the payments summary's. windowText builds the bills window's nine
 * paragraphs, and only its first paragraph changes with the fromMenu flag. summaryText keeps the
 * summary's four paragraphs in a function-local static. menuParagraphs joins an introduction, the
 * menu wording of the window text and the summary text, fourteen paragraphs in all. Every list is
 * built on first call and kept for the program's lifetime, so the returned references stay valid.
 */
#include "archives/bills/BolletteGuida.h"

namespace BolletteGuida {

namespace {

// The bills window's paragraphs; the menu repeats them in nearly the same words, speaking of
// "the application" where the window speaks of "this window".
QStringList windowText(bool fromMenu)
{
    // Spliced between the first paragraph's two literals. With fromMenu true the paragraph reads
    // "...da pagare. Nell'applicazione Registrazione ricevute bollette si annotano..."; with false
    // the same place reads "In questa schermata si annotano...".
    const QString where = fromMenu ? QStringLiteral("Nell'applicazione Registrazione ricevute bollette")
                                   : QStringLiteral("In questa schermata");
    // Returned by value, because each caller keeps its own copy: one list in the menu's static and
    // one in the window's static.
    return {
        QStringLiteral(
            "L'applicazione Registrazione ricevute bollette è l'ambiente di lavoro in cui archiviare tutti i "
            "dati relativi alle bollette pagate o da pagare. ") +
            where +
            QStringLiteral(
                " si annotano il numero di conto corrente e il suo intestatario, l'importo, la causale, i "
                "codici del contratto, del punto di fornitura (POD o PRD), del cliente e di migrazione, "
                "l'esecutore del pagamento, il tipo di bolletta (luce, gas, acqua, rifiuti, telefono e così "
                "via), il numero e la data di emissione della fattura, l'ufficio e lo sportello presso cui "
                "si è pagato, le note, la data di scadenza, i giorni di preavviso, la data di pagamento e gli "
                "estremi del timbro."),
        QStringLiteral(
            "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i campi e "
            "premere il pulsante Salva. Sono obbligatori il numero di conto corrente, l'importo, "
            "l'intestatario, la causale, l'esecutore, il tipo di bolletta, la data di scadenza e i giorni di "
            "preavviso; se la casella Pagato è spuntata bisogna indicare anche la data del pagamento, e "
            "viceversa. Le date si importano dal calendario premendo un tasto qualsiasi nel campo e si "
            "cancellano con l'apposita icona. Per modificare una scheda, basta visualizzarla con le frecce "
            "o con il pulsante Trova, apportare le modifiche e premere di nuovo Salva."),
        QStringLiteral(
            "Per allegare una foto della ricevuta della bolletta, si può acquisirne l'immagine con la "
            "propria WebCam: il pulsante Acquisisci foto apre una finestra in cui accendere la WebCam, "
            "inquadrare la ricevuta, premere Acquisisci foto e infine Importa foto acquisita. In "
            "alternativa il pulsante Carica foto importa un file di immagine già presente sul disco, in "
            "formato Jpeg o Bitmap. La foto viene registrata insieme alla scheda quando si preme Salva."),
        QStringLiteral(
            "La foto abbinata alla scheda viene ridotta in scala automaticamente per essere contenuta nel "
            "riquadro; l'icona con la lente la mostra ingrandita a tutto schermo, e un clic sulla foto "
            "chiude la finestra. Il pulsante Salva foto permette di salvarla in un file Jpeg per "
            "ritoccarla con un programma di grafica; anche le ricevute acquisite con uno scanner e salvate "
            "in formato Jpeg possono essere caricate nella scheda. L'icona con la croce cancella la foto."),
        QStringLiteral(
            "A ciascuna scheda è possibile allegare non solo una foto, ma anche fino a tre file di "
            "qualsiasi genere, ognuno con una breve descrizione, con il pulsante Allegati: i file non "
            "vengono copiati, la scheda ne ricorda soltanto il percorso."),
        QStringLiteral(
            "Il pulsante Duplica serve a registrare più velocemente una nuova bolletta simile a quella "
            "visualizzata, per esempio la bolletta successiva della stessa utenza: tutti i dati della "
            "scheda restano nella schermata, tranne la foto e i file allegati, e premendo Salva la copia "
            "modificata viene inserita in archivio come nuova scheda."),
        QStringLiteral(
            "Il software può gestire utenze domestiche intestate a persone diverse. Il pulsante Trova "
            "consente di cercare le bollette combinando più filtri, per esempio il tipo di bolletta, "
            "l'esecutore e l'anno della data di scadenza, senza distinzione tra maiuscole e minuscole; con "
            "un doppio clic su una voce dell'elenco la scheda viene caricata nella schermata insieme alla "
            "sua foto."),
        QStringLiteral(
            "Quando si compila la scheda di una bolletta bisogna indicare con quanti giorni di anticipo si "
            "desidera essere avvisati della sua scadenza. Il pulsante Scadenze elenca le bollette non "
            "pagate il cui periodo di preavviso è iniziato, comprese quelle già scadute, mentre il pulsante "
            "Scadute elenca soltanto le bollette scadute e non ancora pagate."),
        QStringLiteral(
            "La scheda di ciascuna bolletta può essere visualizzata in anteprima o stampata su carta con o "
            "senza foto. Senza foto, al posto dell'immagine compare uno spazio per gli appunti. Il pulsante "
            "Esporta permette di esportare tutte le schede in archivio in un foglio di Microsoft Excel."),
    };
}

// The static list is built once, on first call, and is the very list that summaryParagraphs
// returns and that menuParagraphs copies from.
const QStringList &summaryText()
{
    static const QStringList p = {
        QStringLiteral(
            "L'applicazione Riepilogo versamenti consente di ottenere un estratto conto dei pagamenti "
            "effettuati in un qualsiasi intervallo di tempo di un anno solare, per ciascun esecutore e per "
            "ciascuna tipologia di bolletta, a partire dalle schede registrate nell'archivio delle "
            "ricevute."),
        QStringLiteral(
            "Per ottenere il riepilogo dei versamenti eseguiti in un certo intervallo di tempo, bisogna "
            "indicare l'anno con quattro cifre, l'esecutore e il tipo di bolletta, e scegliere dagli elenchi "
            "a cascata il giorno e il mese di inizio e di fine dell'intervallo; poi si preme il pulsante "
            "Visualizza riepilogo."),
        QStringLiteral(
            "L'estratto conto che si ottiene mostra l'elenco di tutti i pagamenti effettuati nel periodo "
            "specificato, cioè delle bollette pagate la cui data di pagamento cade nell'intervallo, con il "
            "totale degli importi versati; il riepilogo può essere stampato con il pulsante Stampa "
            "riepilogo."),
        QStringLiteral(
            "Per ottenere il riepilogo di tutti i versamenti effettuati, basta lasciare in bianco i campi di "
            "ricerca."),
    };
    // A reference to the static, so callers share one list without copying it.
    return p;
}

}  // namespace

// Shown as the heading of the menu's help page.
QString menuTitle() { return QStringLiteral("Archivio ricevute bollette."); }

// The lambda runs once, the first time the function is called, so the fourteen paragraphs are
// joined only once.
const QStringList &menuParagraphs()
{
    static const QStringList p = [] {
        // Paragraph order: this introduction, then the nine window paragraphs, then the four
        // summary paragraphs.
        QStringList all{QStringLiteral(
            "La schermata Archivio ricevute bollette dà accesso a due applicazioni che consentono, "
            "rispettivamente, di registrare le proprie bollette corredate di foto e di riepilogare i "
            "versamenti effettuati.")};
        // Uses the menu wording, which names the application instead of "this window".
        all += windowText(true);
        all += summaryText();
        return all;
    }();
    return p;
}

QString windowTitle() { return QStringLiteral("Applicazione Registrazione ricevute bollette."); }

// Same nine paragraphs as the menu's, with the window's own wording in the first one.
const QStringList &windowParagraphs()
{
    // Built on first call and kept; later calls return the same list.
    static const QStringList p = windowText(false);
    return p;
}

// Heading of the summary window's help page.
QString summaryTitle() { return QStringLiteral("Applicazione Riepilogo versamenti."); }

// Returns the same static list that summaryText holds, not a copy of it.
const QStringList &summaryParagraphs() { return summaryText(); }

}  // namespace BolletteGuida
