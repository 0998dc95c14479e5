/*
 * Holds the help manual's text as one ordered list of Italian paragraphs, built once and handed
 * out by reference from paragraphs(). Each list entry is one whole paragraph, and its place in the
 * list is the reading order, so callers can walk the list from the front to lay the manual out. A
 * topic begins at an entry that names a part of the program, so the order of entries is part of
 * the content. There is no other state and no call order to keep: the first call builds the list
 * and every later call returns the same object.
 */
#include "core/Manuale.h"

// The manual shown by the start menu's help command and printed to Guida.pdf at build time.
// One entry per paragraph; a new topic starts where a paragraph names the part of the program
// it describes.

namespace Manuale {

// Returns a const reference, not a copy. Every caller reads the one shared list, and the reference
// stays valid for as long as the program runs. Callers that need to change the text must take
// their own copy. The list has no lookup by topic, so a caller finds an entry by its index or by
// reading its text.
const QStringList &paragraphs()
{
    // The function-local static is built on the first call only, and C++ makes that first build
    // safe when several threads call at once. Each "// N" marker counts from 1, so "// 1" is index
    // 0 and "// 102" is index 101. Adding or removing an entry moves every later index, so the
    // markers and any index-based caller must be updated to match. Within one QStringLiteral,
    // adjacent string pieces join with nothing between them. The spaces at the edges of the pieces
    // are what keep words apart, so editing a piece must keep that space or two words run
    // together.
    static const QStringList text = {
        // 1
        QStringLiteral(
            "Velmora Pro 3.0 è un software che si propone di fornire un comodo organizer per la casa "
            "e per l'ufficio: un unico programma, semplice da usare, in cui raccogliere in schede "
            "ordinate tutte le informazioni che di solito finiscono sparse fra agende, quaderni, "
            "cartelline e fogli di calcolo. Ogni archivio conserva le proprie schede in un file posto"
            " nella stessa cartella del programma; le schede si scorrono con i pulsanti a freccia, si"
            " compilano campo per campo spostandosi con il tasto Invio e si salvano con un clic. Il "
            "campo in cui si sta scrivendo viene evidenziato in giallo, mentre una riga di "
            "suggerimenti in fondo alle schermate spiega a cosa serve ciascun pulsante su cui si "
            "sofferma il puntatore del mouse."),
        // 2
        QStringLiteral(
            "Dalla schermata iniziale, alla quale si accede dopo aver digitato la password, si "
            "raggiungono i dieci archivi del programma: l'Anagrafica contatti, per le persone e le "
            "aziende con cui si è in rapporto; lo Scadenzario e appuntamenti, per i pagamenti da non "
            "dimenticare e gli incontri in agenda; l'Archivio ricevute bollette, per le utenze "
            "domestiche corredate della foto della ricevuta e del riepilogo dei versamenti; "
            "l'Archivio progetti, per pianificare e seguire i progetti di lavoro anno per anno; gli "
            "Eventi programmati, per convegni, presentazioni e incontri con le relative adesioni; "
            "l'Archivio libri, per la propria biblioteca con i prestiti e la classificazione Dewey; "
            "l'Archivio documenti, per lettere, pratiche e carte d'ufficio; i Diplomi e attestati, "
            "per i titoli di studio e gli attestati dei corsi di formazione; gli Articoli "
            "giornalistici, per conservare in schedari annuali gli articoli di giornali e riviste con"
            " il loro testo integrale; e infine l'Archivio DVD, per la propria collezione di film e "
            "documentari."),
        // 3
        QStringLiteral(
            "L'applicazione Anagrafica contatti memorizza le informazioni relative a persone o "
            "aziende con cui si intrattengono rapporti di lavoro, di amicizia o di semplice "
            "conoscenza: clienti, fornitori, colleghi, parenti, professionisti. Le schede vengono "
            "salvate nel file Contatti.pro e costituiscono la rubrica di tutto il programma: lo "
            "Scadenzario, l'Archivio progetti, gli Eventi programmati e i Diplomi e attestati possono"
            " infatti importare il nome, il recapito telefonico e gli altri dati di un contatto "
            "direttamente da questo archivio, senza doverli digitare una seconda volta."),
        // 4
        QStringLiteral(
            "Nell'Anagrafica contatti è possibile annotare cognome, nome o ragione sociale, data, "
            "comune e provincia di nascita, sesso, recapito preferenziale, indirizzo, comune, "
            "provincia e CAP di residenza, modalità di pagamento, telefoni di casa, dell'ufficio e "
            "cellulare, fax, indirizzo e-mail, codice fiscale, partita IVA, numero e scadenza della "
            "carta di credito, IBAN, estremi del documento di riconoscimento, occupazione, stato "
            "civile, titoli e qualifiche, prodotti o servizi di interesse, zona di appartenenza, "
            "questioni in sospeso e note. Le due province possono essere scelte da un elenco a "
            "cascata che riporta le sigle di tutte le province italiane, oppure digitate liberamente;"
            " il codice fiscale, l'IBAN, il CAP e le sigle vengono scritti automaticamente in "
            "maiuscolo, mentre nei campi della carta di credito e della partita IVA si possono "
            "digitare soltanto cifre."),
        // 5
        QStringLiteral(
            "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i "
            "campi desiderati e premere il pulsante Salva: l'unico dato obbligatorio è il cognome e "
            "nome o la ragione sociale del contatto, che il programma richiede con un messaggio se il"
            " campo è rimasto vuoto. Per modificare una scheda esistente, è sufficiente richiamarla "
            "con le frecce o con la funzione di ricerca, correggere i dati e premere di nuovo Salva: "
            "le modifiche sostituiscono la scheda precedente nella stessa posizione dell'archivio. Il"
            " numero che compare fra le frecce indica la posizione della scheda visualizzata; quando "
            "il riquadro è vuoto si sta compilando una nuova scheda, che verrà aggiunta in fondo "
            "all'archivio. Attenzione: passando a un'altra scheda o chiudendo la finestra, le "
            "modifiche non salvate vengono abbandonate senza alcuna richiesta di conferma."),
        // 6
        QStringLiteral(
            "Se esistono importanti questioni in sospeso con il contatto, conviene descriverle nel "
            "campo apposito e spuntare la casella Da ricontattare prima di salvare la scheda. Il "
            "pulsante Da ricontattare mostra in qualsiasi momento l'elenco, in ordine alfabetico, di "
            "tutte le persone da richiamare; nell'elenco si può cercare un nome con il pulsante "
            "Trova, stampare la lista su carta e, con un doppio clic su una riga, aprire la scheda "
            "completa del contatto. Quando la questione è risolta, basta togliere il segno di spunta "
            "e salvare nuovamente la scheda."),
        // 7
        QStringLiteral(
            "Il pulsante Duplica è utile se si devono registrare più contatti che hanno molti dati in"
            " comune, ad esempio diversi referenti della stessa azienda o più componenti di una "
            "famiglia che condividono indirizzo e recapiti. Dopo aver richiamato una scheda già "
            "salvata, il pulsante Duplica ne prepara una copia come nuova scheda, priva soltanto dei "
            "file allegati: si correggono i dati che cambiano e si preme Salva per aggiungere la "
            "copia in archivio, mentre la scheda di partenza resta invariata. Una scheda nuova, non "
            "ancora salvata, non può essere duplicata."),
        // 8
        QStringLiteral(
            "Per trovare le schede dei contatti in archivio, si preme il pulsante Trova e si compila "
            "uno o più dei dieci campi di ricerca disponibili, anche con una parte soltanto del testo"
            " cercato e senza badare a maiuscole e minuscole. Se si compilano più campi, i filtri si "
            "combinano fra loro e vengono elencati solo i contatti che li soddisfano tutti: è "
            "possibile, ad esempio, cercare tutti i clienti di una certa provincia che si sono "
            "dichiarati interessati a un determinato prodotto. L'elenco dei risultati, ordinato "
            "alfabeticamente, può essere consultato con la funzione Trova, stampato su carta e, con "
            "un doppio clic su una riga, la scheda corrispondente viene caricata nella schermata "
            "principale."),
        // 9
        QStringLiteral(
            "La funzione Allega file consente di abbinare a ciascuna scheda fino a tre file di "
            "qualsiasi tipo, ad esempio un contratto, una fotografia o un foglio di calcolo, ognuno "
            "con una breve descrizione. Con il pulsante Sfoglia si sceglie il file sul disco, con il "
            "pulsante Apri lo si apre con il programma predefinito del sistema, e con Applica e "
            "chiudi si riportano i dati nella scheda, che va poi salvata con il pulsante Salva. Il "
            "programma memorizza soltanto il percorso del file e non ne fa alcuna copia: se il file "
            "viene spostato o cancellato, il collegamento non funzionerà più."),
        // 10
        QStringLiteral(
            "Appositi pulsanti consentono di controllare la validità del codice fiscale, della "
            "partita IVA, del numero della carta di credito e dell'IBAN digitati nella scheda. Il "
            "controllo della partita IVA indica anche l'ufficio provinciale che l'ha rilasciata, "
            "quello della carta di credito il circuito di appartenenza; se nel campo del codice "
            "fiscale è stato scritto un numero composto di sole cifre, il programma lo verifica come "
            "partita IVA. I controlli si limitano a segnalare se il valore è corretto e non "
            "modificano la scheda. Il pulsante posto accanto all'indirizzo e-mail apre il programma "
            "di posta elettronica predefinito con un nuovo messaggio già indirizzato al contatto."),
        // 11
        QStringLiteral(
            "La scheda di ogni singolo contatto può essere visualizzata in anteprima, stampata su "
            "carta oppure salvata come documento PDF: il file Contatto.pdf viene creato nella "
            "cartella del programma, sostituendo quello eventualmente creato in precedenza, e aperto "
            "subito dopo con il visualizzatore predefinito. La stampa riporta i dati così come "
            "compaiono sullo schermo, anche se non ancora salvati. Il pulsante Esporta archivio, "
            "infine, mostra tutte le schede in una griglia e le trasferisce nel file Contatti.xls, "
            "che si apre con Microsoft Excel o con qualsiasi altro foglio di calcolo."),
        // 12
        QStringLiteral(
            "L'applicazione Scadenzario e appuntamenti consente di tenere sotto controllo le scadenze"
            " dei pagamenti e gli appuntamenti con i propri contatti, avvisando l'utente quando la "
            "data si avvicina. Le scadenze sono raccolte in un archivio per ciascun anno solare: "
            "nella schermata iniziale si digita l'anno, sempre con quattro cifre, e si apre il "
            "relativo archivio, che viene salvato nella cartella del programma in un file con il nome"
            " dell'anno e l'estensione .sca (ad esempio 2025.sca) e creato automaticamente al primo "
            "utilizzo."),
        // 13
        QStringLiteral(
            "E' possibile importare i dati del contatto dall'archivio anagrafico premendo il pulsante"
            " posto accanto al campo del nome: si apre la ricerca dell'Anagrafica contatti e, con un "
            "doppio clic sul nominativo desiderato, il nome, il codice fiscale, la zona di "
            "appartenenza, le questioni in sospeso, il telefono cellulare e il recapito preferenziale"
            " del contatto vengono copiati nella scheda della scadenza. Il codice fiscale può essere "
            "verificato con l'apposito pulsante di controllo."),
        // 14
        QStringLiteral(
            "L'utente può registrare un numero illimitato di scadenze o appuntamenti per ciascun "
            "giorno. Ogni voce ha la propria data e il proprio orario, e per ciascuna si può "
            "stabilire con quanti giorni di anticipo si desidera essere avvisati: un pagamento "
            "importante può essere segnalato con una settimana di preavviso, un appuntamento di "
            "routine soltanto il giorno stesso, indicando zero giorni."),
        // 15
        QStringLiteral(
            "Una volta entrati nella schermata per la gestione delle scadenze, per registrare una "
            "nuova voce si preme il pulsante Nuovo, si scelgono giorno e mese dagli elenchi a cascata"
            " e l'orario dagli elenchi delle ore e dei minuti, si compilano i campi desiderati e si "
            "preme Salva. Sono obbligatori la data, l'orario, i giorni di preavviso, il nome del "
            "contatto e la causale della scadenza; una data inesistente, come il 31 aprile, viene "
            "segnalata e la voce non viene salvata. Oltre a questi dati si possono indicare operatore"
            " telefonico, luogo dell'appuntamento, durata prevista, agente incaricato, modalità di "
            "pagamento, importo in euro, estremi della ricevuta e note. Per modificare una voce basta"
            " richiamarla, correggerla e salvarla di nuovo."),
        // 16
        QStringLiteral(
            "Se si ha la necessità di inserire in archivio scadenze che si ripeteranno nel corso "
            "dell'anno, ad esempio una rata mensile o un incontro periodico, conviene usare il "
            "pulsante Duplica: la voce visualizzata viene copiata in una nuova scheda con tutti i "
            "dati tranne la data e l'orario, che vanno scelti di nuovo prima di premere Salva."),
        // 17
        QStringLiteral(
            "Come già accennato, per ogni scadenza o appuntamento è possibile stabilire un periodo di"
            " preavviso. Ogni volta che si apre lo Scadenzario, il programma controlla l'archivio "
            "dell'anno in corso e, se ci sono voci che cadono oggi o entro il preavviso indicato, lo "
            "segnala con un'immagine ben visibile e con un avviso sonoro (il file Avviso.mp3 posto "
            "nella cartella del programma); il pulsante OK mostra l'elenco delle scadenze imminenti "
            "in ordine cronologico. Il calendario della schermata iniziale permette inoltre di "
            "richiamare tutte le voci di un giorno o di un intero mese, anch'esse in ordine di data e"
            " ora; ciascuno di questi elenchi può essere esportato in un file di Excel."),
        // 18
        QStringLiteral(
            "La casella Appuntamento da confermare va spuntata quando un incontro è stato fissato ma "
            "attende ancora la conferma dell'interessato. Il pulsante Da confermare mostra l'elenco "
            "di tutti gli appuntamenti in attesa di conferma dell'anno aperto, con la causale, la "
            "data e l'ora, il nome del contatto, l'agente incaricato e l'importo; una volta ottenuta "
            "la conferma, si toglie il segno di spunta e si salva la voce."),
        // 19
        QStringLiteral(
            "E' buona norma aggiornare lo scadenzario ogni volta che viene saldato un pagamento, "
            "spuntando la casella Pagamento effettuato e salvando la voce. Il pulsante Da effettuare "
            "elenca tutti i pagamenti non ancora eseguiti, scaduti o meno; per ritrovare rapidamente "
            "una voce nell'elenco si può digitare il nome del contatto e premere Trova, quindi fare "
            "doppio clic sulla riga per aprire la scheda completa e aggiornarla."),
        // 20
        QStringLiteral(
            "E' possibile salvare un numero illimitato di scadenze o appuntamenti per ciascun giorno."
            " Le voci possono essere inserite in qualsiasi ordine: negli elenchi del giorno, del mese"
            " e delle scadenze imminenti vengono comunque mostrate in ordine cronologico. Il pulsante"
            " Effettuati elenca invece i pagamenti già eseguiti, un riepilogo utile soprattutto alla "
            "fine dell'anno; scrivendo nella causale, ad esempio, \"incasso\" o \"pagamento\" si "
            "possono distinguere facilmente le entrate dalle uscite."),
        // 21
        QStringLiteral(
            "Nello Scadenzario è disponibile una funzione di ricerca avanzata, che permette di "
            "combinare più criteri: si possono cercare, ad esempio, tutte le voci di un certo mese "
            "relative a un determinato contatto, oppure tutte le scadenze con una certa causale. Ogni"
            " voce dell'archivio può anche essere stampata su un foglio riepilogativo, dopo averne "
            "controllato l'aspetto con l'anteprima di stampa."),
        // 22
        QStringLiteral(
            "Il pulsante Esporta archivio consente di esportare tutte le scadenze in archivio in un "
            "foglio di lavoro di Microsoft Excel."),
        // 23
        QStringLiteral(
            "La schermata Archivio ricevute bollette dà accesso a due applicazioni che consentono, "
            "rispettivamente, di registrare le proprie bollette corredate di foto e di riepilogare i "
            "versamenti effettuati. Il primo pulsante apre la Registrazione ricevute bollette, il "
            "secondo il Riepilogo versamenti; chiudendo la schermata si torna al menu iniziale del "
            "programma. Tutte le bollette vengono conservate nel file Bollette.pro, posto nella "
            "cartella del programma."),
        // 24
        QStringLiteral(
            "L'applicazione Registrazione ricevute bollette è l'ambiente di lavoro in cui archiviare "
            "tutti i dati relativi alle bollette pagate o da pagare: luce, gas, acqua, rifiuti, "
            "telefono, Internet, bollo auto e qualsiasi altra utenza. Di ogni bolletta si possono "
            "annotare il numero di conto corrente, l'importo in euro, l'intestatario del conto, la "
            "causale, il codice contratto, il codice POD o PDR, l'esecutore del pagamento, il codice "
            "cliente e il codice migrazione, il tipo di bolletta, il numero della bolletta o fattura,"
            " la data di emissione, l'ufficio e lo sportello del pagamento, la data di scadenza, i "
            "giorni di preavviso, la data del pagamento, gli estremi del timbro e le note."),
        // 25
        QStringLiteral(
            "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i "
            "campi e premere Salva. Sono obbligatori il conto corrente, l'importo, l'intestatario, la"
            " causale, l'esecutore, il tipo di bolletta, la data di scadenza e i giorni di preavviso;"
            " la data di scadenza deve essere una data esistente, scelta dal calendario che si apre "
            "premendo un tasto qualsiasi nel campo. Se si indica la data del pagamento va spuntata "
            "anche la casella Pagato, e viceversa: il programma segnala la dimenticanza prima di "
            "salvare. Per modificare una bolletta già registrata basta richiamarla, correggerla e "
            "premere di nuovo Salva."),
        // 26
        QStringLiteral(
            "Per allegare una foto della ricevuta della bolletta, si può acquisirne l'immagine con la"
            " propria WebCam: si apre la finestra della fotocamera, si accende la WebCam, si inquadra"
            " la ricevuta, si preme Acquisisci foto e infine Importa foto acquisita, che spegne la "
            "fotocamera e trasferisce l'immagine nella scheda. In alternativa si può caricare "
            "un'immagine già presente sul disco, in formato JPEG o Bitmap, ad esempio la scansione "
            "della ricevuta. Quando la scheda viene salvata, la foto viene memorizzata nella cartella"
            " del programma in un file JPEG che porta il numero della scheda (la scheda numero 7 ha "
            "la foto 7.jpg)."),
        // 27
        QStringLiteral(
            "La foto abbinata alla scheda viene ridotta in scala automaticamente per entrare nel "
            "riquadro della schermata; l'apposito pulsante la mostra nelle sue dimensioni reali in "
            "una finestra a tutto schermo. La foto può anche essere cancellata dalla scheda o salvata"
            " in un file JPEG in una cartella a scelta, ad esempio per ritoccarla con un programma di"
            " grafica e caricarla di nuovo, oppure per inviarla per posta elettronica."),
        // 28
        QStringLiteral(
            "A ciascuna scheda è possibile allegare non solo una foto, ma anche fino a tre file di "
            "qualsiasi tipo, ciascuno con una breve descrizione, tramite il pulsante Allega file: ad "
            "esempio la bolletta ricevuta per e-mail in formato PDF o il contratto di fornitura. I "
            "file non vengono copiati: il programma ne ricorda soltanto il percorso e li apre con il "
            "programma predefinito del sistema."),
        // 29
        QStringLiteral(
            "Il pulsante Duplica serve a registrare più velocemente una nuova bolletta della stessa "
            "utenza: la scheda visualizzata viene copiata in una nuova scheda con gli stessi dati, "
            "esclusi i file allegati e la foto della ricevuta, in modo che basti aggiornare importo, "
            "date e numero della bolletta prima di premere Salva."),
        // 30
        QStringLiteral(
            "Il software può gestire utenze domestiche intestate a persone diverse. Il pulsante Trova"
            " permette di cercare le bollette combinando fino a dieci filtri, ad esempio il tipo di "
            "bolletta e l'esecutore del pagamento, anche con una parte soltanto del testo; con un "
            "doppio clic su una riga dei risultati la bolletta viene caricata nella schermata insieme"
            " alla sua foto."),
        // 31
        QStringLiteral(
            "Quando si compila la scheda di una bolletta bisogna indicare con quanti giorni di "
            "anticipo si desidera essere avvisati della scadenza. Il pulsante delle bollette in "
            "scadenza elenca tutte le bollette non ancora pagate per le quali il periodo di preavviso"
            " è iniziato, comprese quelle già scadute, finché non vengono segnate come pagate; il "
            "pulsante delle bollette scadute elenca soltanto quelle non pagate la cui data di "
            "scadenza è già passata. Una bolletta che scade oggi non è ancora considerata scaduta."),
        // 32
        QStringLiteral(
            "La scheda di ciascuna bolletta può essere visualizzata in anteprima o stampata su carta "
            "con o senza foto. Il pulsante Esporta archivio mostra tutte le bollette in una griglia e"
            " le trasferisce nel file Bollette.xls, da aprire con Microsoft Excel o con un altro "
            "foglio di calcolo."),
        // 33
        QStringLiteral(
            "L'applicazione Riepilogo versamenti consente di ottenere un estratto conto dei pagamenti"
            " effettuati in un qualsiasi intervallo di tempo di un anno solare, per tutte le utenze o"
            " per una sola, per tutti gli esecutori o per uno solo. Il riepilogo considera soltanto "
            "le bollette segnate come pagate, in base alla loro data di pagamento."),
        // 34
        QStringLiteral(
            "Per ottenere il riepilogo dei versamenti eseguiti in un certo intervallo di tempo, si "
            "digita l'anno con quattro cifre, si indicano se lo si desidera l'esecutore e il tipo di "
            "bolletta, si scelgono giorno e mese di inizio e di fine dell'intervallo dagli elenchi a "
            "cascata e si preme il pulsante Visualizza riepilogo. Il programma segnala le date che "
            "non esistono e gli intervalli in cui la data di fine precede quella di inizio."),
        // 35
        QStringLiteral(
            "L'estratto conto che si ottiene mostra l'elenco di tutti i pagamenti effettuati nel "
            "periodo specificato, con i dati essenziali di ciascuna bolletta, e il totale degli "
            "importi versati. L'elenco può essere stampato su carta con il pulsante Stampa riepilogo."),
        // 36
        QStringLiteral(
            "Per ottenere il riepilogo di tutti i versamenti effettuati, basta lasciare in bianco i "
            "campi di ricerca dell'esecutore e del tipo di bolletta; in questi campi, invece, è "
            "sufficiente scrivere anche solo una parte del nome, senza badare a maiuscole e "
            "minuscole."),
        // 37
        QStringLiteral(
            "L'applicazione Archivio progetti è studiata per la descrizione dettagliata dei singoli "
            "progetti della propria azienda o della propria associazione. I progetti sono raccolti in"
            " archivi annuali: all'apertura si digita l'anno con quattro cifre e si apre il relativo "
            "archivio, salvato nella cartella del programma in un file con il nome dell'anno e "
            "l'estensione .prg. In cima alla scheda si indicano il nome del progetto, il codice "
            "identificativo, l'ambito e le annotazioni; i pulsanti Nuovo, Salva, Trova e le frecce "
            "funzionano come negli altri archivi."),
        // 38
        QStringLiteral(
            "La scheda descrittiva del progetto è suddivisa in cinque sezioni, ciascuna delle quali "
            "si apre facendo clic sulla rispettiva linguetta a sinistra della schermata: Descrizione,"
            " Partecipanti, Materiali, Registro e Costi. Passando da una sezione all'altra i dati già"
            " scritti restano nella scheda e vengono salvati tutti insieme con il pulsante Salva. "
            "Sono obbligatori il nome e il codice del progetto, le date di inizio e di scadenza, il "
            "costo preventivato e il nome del responsabile."),
        // 39
        QStringLiteral(
            "La prima sezione raccoglie la descrizione sintetica del progetto, la data di inizio e "
            "quella di scadenza (scelte dal calendario che si apre premendo un tasto nel campo), il "
            "costo preventivato, lo stato di avanzamento, il responsabile con il suo telefono, gli "
            "obiettivi finali, le questioni in sospeso e le fasi previste. Il nome e il telefono del "
            "responsabile possono essere importati dall'Anagrafica contatti con il pulsante a freccia"
            " posto accanto al campo. La casella Progetto terminato va spuntata quando il progetto è "
            "concluso: il pulsante con il segnale di pericolo elenca i progetti la cui scadenza è "
            "passata e che non sono ancora stati segnati come terminati."),
        // 40
        QStringLiteral(
            "La seconda sezione è dedicata ai partecipanti: vi si elencano i membri del gruppo di "
            "lavoro con i compiti assegnati a ciascuno e si indica il numero totale dei partecipanti,"
            " che accetta soltanto cifre."),
        // 41
        QStringLiteral(
            "La terza sezione descrive i materiali e gli strumenti necessari alla realizzazione del "
            "progetto e le tecniche di lavoro adottate."),
        // 42
        QStringLiteral(
            "La quarta sezione funziona come un registro delle attività: da una parte si annotano le "
            "attività già espletate, dall'altra quelle ancora da svolgere, in modo da avere sempre "
            "sotto gli occhi il punto della situazione."),
        // 43
        QStringLiteral(
            "La quinta sezione riguarda i costi: l'elenco dei costi preventivati, i pagamenti già "
            "effettuati, quelli ancora da effettuare e il totale degli importi versati fino alla data"
            " attuale. Gli importi si scrivono con la virgola decimale e vengono completati "
            "automaticamente con i centesimi."),
        // 44
        QStringLiteral(
            "Se nel corso dell'anno si deve pianificare un nuovo progetto molto simile a uno già "
            "registrato, conviene richiamarlo e premere il pulsante Duplica: tutti i dati vengono "
            "copiati in una nuova scheda, esclusi i file allegati, e basta modificare quanto serve e "
            "premere Salva per aggiungerla all'archivio dell'anno."),
        // 45
        QStringLiteral(
            "Il pulsante Trova permette di richiamare le schede dei progetti dell'anno aperto "
            "combinando fino a dieci criteri di ricerca, anche con una parte soltanto del testo; con "
            "un doppio clic su una riga dei risultati il progetto viene caricato nella schermata di "
            "lavoro."),
        // 46
        QStringLiteral(
            "Il pulsante Allega file consente di associare a ogni progetto fino a tre file di "
            "qualsiasi tipo, con una breve descrizione ciascuno: preventivi, planimetrie, "
            "presentazioni, fogli di calcolo. Il programma ne memorizza il percorso e li apre, su "
            "richiesta, con il programma predefinito del sistema."),
        // 47
        QStringLiteral(
            "Il pulsante Stampa crea in tempo reale un documento in formato .RTF, il file "
            "Scheda_Progetto.rtf nella cartella del programma, con tutti i dati del progetto "
            "visualizzato; il documento si apre con il programma di videoscrittura predefinito, da "
            "cui può essere modificato e stampato. Il pulsante Esporta archivio trasferisce invece "
            "tutti i progetti dell'anno nel file Progetti.xls."),
        // 48
        QStringLiteral(
            "L'applicazione Eventi programmati è studiata per conservare uno storico degli eventi "
            "organizzati dalla propria azienda, associazione o ente: convegni culturali, "
            "presentazioni commerciali, incontri politici, corsi. Le schede vengono salvate nel file "
            "Eventi.pro e la scheda di ogni evento può essere stampata su carta, ad esempio per "
            "consegnarla a ciascuna persona interessata."),
        // 49
        QStringLiteral(
            "Nelle singole schede è possibile descrivere il nome e la tipologia dell'evento, le "
            "materie trattate, i relatori, la data e l'ora di inizio e di fine, la sede e il suo "
            "indirizzo, l'organizzatore e il suo recapito, la persona da contattare per informazioni "
            "con il suo recapito, i collaboratori, i criteri di ammissione, le modalità di pagamento,"
            " la quota di partecipazione, l'intestatario, l'IBAN e la banca del conto corrente, "
            "l'eventuale anticipo, le note, il termine per le adesioni e il numero totale dei posti. "
            "L'organizzatore e la persona da contattare possono essere importati dall'Anagrafica "
            "contatti, e l'IBAN può essere verificato con l'apposito pulsante."),
        // 50
        QStringLiteral(
            "La casella Al completo va spuntata quando è stato raggiunto il numero massimo di "
            "adesioni. Il pulsante con l'orologio mostra l'elenco degli eventi ai quali è ancora "
            "possibile aderire, cioè quelli il cui termine per le adesioni non è ancora passato (il "
            "giorno stesso del termine è ancora valido) e che non sono stati segnati come completi."),
        // 51
        QStringLiteral(
            "Per inserire un evento in archivio si preme il pulsante Nuovo, si compilano i campi e si"
            " preme Salva. Sono obbligatori il nome dell'evento, la data di inizio, il termine per le"
            " adesioni e il numero totale dei posti; le date si scelgono dal calendario, che si apre "
            "premendo un tasto qualsiasi nel rispettivo campo. Per modificare un evento esistente "
            "basta richiamarlo, correggerlo e salvarlo di nuovo."),
        // 52
        QStringLiteral(
            "Per trovare un evento in archivio si preme il pulsante Trova e si compilano uno o più "
            "campi di ricerca, anche in modo parziale: i filtri si combinano fra loro e vengono "
            "elencati soltanto gli eventi che li soddisfano tutti. Un doppio clic su una riga dei "
            "risultati carica l'evento nella schermata."),
        // 53
        QStringLiteral(
            "La funzione Allega file permette di abbinare a ogni evento fino a tre file, ad esempio "
            "il programma dettagliato, la locandina o il modulo di iscrizione, ciascuno con una "
            "descrizione."),
        // 54
        QStringLiteral(
            "Se si ha la necessità di inserire in archivio eventi che si ripeteranno nel tempo, il "
            "pulsante Duplica copia l'evento visualizzato in una nuova scheda con tutti i dati tranne"
            " le date e gli orari di inizio e di fine, il termine per le adesioni, la casella Al "
            "completo e i file allegati: basta indicare le nuove date e premere Salva."),
        // 55
        QStringLiteral(
            "L'archivio storico di tutti gli eventi programmati è esportabile in un file di Excel."),
        // 56
        QStringLiteral(
            "L'applicazione Archivio libri presenta una serie di campi di testo in cui descrivere i "
            "libri della propria biblioteca, uno per scheda, salvati nel file Libri.pro. Per inserire"
            " un nuovo libro si preme il pulsante Nuovo, si compilano i campi spostandosi con il "
            "tasto Invio e si preme Salva; per modificare una scheda basta richiamarla con le frecce "
            "o con la ricerca, correggerla e salvarla di nuovo."),
        // 57
        QStringLiteral(
            "I dati che si possono registrare sono davvero tanti: titolo, codice identificativo, "
            "scaffale, autore, nazione, curatore, classe Dewey, numero di pagine, genere, giudizio "
            "personale, casa editrice, ISBN, città e anno di pubblicazione, volumi, prezzo, collana, "
            "formato, titolo originale, lingua, prima pubblicazione, traduttore, versione posseduta e"
            " note."),
        // 58
        QStringLiteral(
            "I campi a compilazione obbligatoria sono quelli del titolo, dell'autore e del codice "
            "identificativo del libro. I campi Prestato a e Data prestito si compilano quando il "
            "libro viene prestato e si svuotano quando viene restituito; la data del prestito si "
            "sceglie dal calendario oppure, con l'apposito pulsante, si inserisce la data di oggi. "
            "Una scheda non si cancella: se un libro non fa più parte della biblioteca, si spunta la "
            "casella Annullata e la scheda viene esclusa dai risultati di ricerca."),
        // 59
        QStringLiteral(
            "La lingua e il genere possono essere selezionati dagli elenchi a cascata oppure digitati"
            " liberamente. Il pulsante posto accanto al campo Dewey apre la tabella della "
            "classificazione decimale Dewey, in cui si può cercare un argomento e, con un doppio "
            "clic, riportarne il codice di tre cifre nella scheda. Il pulsante accanto all'ISBN cerca"
            " su Internet, tramite Google, le informazioni sul libro con quel codice."),
        // 60
        QStringLiteral(
            "In alto nella schermata sono posti i classici ed intuitivi bottoni per creare, "
            "duplicare, salvare, cercare, stampare ed esportare le schede e per scorrere l'archivio. "
            "Un pulsante apposito cerca soltanto fra i libri disponibili per il prestito, cioè quelli"
            " non annullati che non risultano prestati a nessuno."),
        // 61
        QStringLiteral(
            "Il pulsante Trova permette di effettuare ricerche in archivio combinando più filtri, ad "
            "esempio l'autore e il genere, anche scrivendo solo una parte del testo; vengono elencati"
            " i libri che soddisfano tutti i filtri indicati e un doppio clic su una riga carica la "
            "scheda del libro."),
        // 62
        QStringLiteral(
            "Il pulsante Duplica può tornare utile quando si devono registrare i diversi volumi di "
            "un'opera: la scheda visualizzata viene copiata in una nuova scheda con tutti i dati "
            "tranne il codice, il prestito, la casella Annullata e i file allegati, così che basti "
            "indicare il nuovo codice e le differenze prima di salvare."),
        // 63
        QStringLiteral(
            "E' possibile allegare file di qualsiasi genere a ciascun libro, fino a tre, ad esempio "
            "la copertina o una recensione. Ogni scheda può essere stampata su carta e l'intero "
            "archivio può essere esportato nel file Libri.xls per Microsoft Excel."),
        // 64
        QStringLiteral(
            "L'applicazione Archivio documenti è un database in cui schedare documenti di qualsiasi "
            "genere, come lettere, pratiche d'ufficio, atti legali, circolari e comunicazioni, sia "
            "che si tratti di fogli singoli sia che facciano parte di un fascicolo più ampio. Le "
            "schede vengono salvate nel file Archivio_Documenti.pro, posto nella cartella del "
            "programma."),
        // 65
        QStringLiteral(
            "In ogni scheda si può indicare il nome del documento, il numero di protocollo, il "
            "produttore con il suo indirizzo e la data di produzione, il destinatario con il suo "
            "indirizzo e la data di ricezione, l'oggetto, il tipo di documento, la classificazione, "
            "il fascicolo che lo contiene, il formato, il numero di pagine, gli allegati, i "
            "riferimenti ad altri documenti, il livello di riservatezza, il software con cui è stato "
            "prodotto, il luogo in cui è conservato l'originale cartaceo, i soggetti citati nel "
            "documento e le note. Il campo in cui si sta scrivendo si colora di giallo, gli altri "
            "restano azzurri."),
        // 66
        QStringLiteral(
            "Per creare la scheda di un documento, basta premere il pulsante Nuovo, compilare i campi"
            " spostandosi con il tasto Invio e premere Salva. Sono obbligatori tre campi: il nome del"
            " documento, il produttore e la data di produzione. Le date di produzione e di ricezione "
            "si scelgono dal calendario, che si apre premendo un tasto qualsiasi nel campo; i tasti "
            "Canc e Backspace le cancellano."),
        // 67
        QStringLiteral(
            "Per modificare una scheda esistente, la si richiama con le frecce, con la ricerca o "
            "dall'elenco dei documenti da completare, si correggono i dati e si preme di nuovo Salva:"
            " la scheda viene aggiornata nella stessa posizione dell'archivio."),
        // 68
        QStringLiteral(
            "E' possibile allegare a ciascuna scheda il file contenente la copia digitale del "
            "documento, ad esempio la sua scansione in formato PDF: il pulsante Sfoglia permette di "
            "scegliere il file sul disco, il pulsante Apri lo apre con il programma predefinito e il "
            "pulsante di cancellazione elimina il collegamento. Il programma memorizza soltanto il "
            "percorso del file, che quindi non va spostato né rinominato."),
        // 69
        QStringLiteral(
            "Il pulsante Duplica è utile quando si devono schedare più documenti simili, ad esempio "
            "le lettere di una stessa pratica: la scheda visualizzata viene copiata in una nuova "
            "scheda con tutti i dati tranne la copia digitale, la casella Da completare e i file "
            "allegati, pronta per essere corretta e salvata."),
        // 70
        QStringLiteral(
            "Il pulsante Allega file permette di abbinare a ogni documento, oltre alla copia "
            "digitale, fino a tre file di qualsiasi tipo, ciascuno con una breve descrizione, che si "
            "aprono con il programma predefinito del sistema."),
        // 71
        QStringLiteral(
            "La casella Da completare va spuntata quando un documento è ancora incompleto, ad esempio"
            " perché attende una firma, un allegato o una risposta. Il pulsante apposito mostra "
            "l'elenco di tutti i documenti da completare; con un doppio clic su una riga la scheda "
            "viene caricata nella schermata e, una volta completato il documento, basta togliere il "
            "segno di spunta e salvare."),
        // 72
        QStringLiteral(
            "Il pulsante Trova permette di rintracciare una scheda combinando fino a dieci criteri di"
            " ricerca, come il produttore, il destinatario, l'oggetto o la classificazione, anche "
            "indicando soltanto una parte del testo e senza distinguere fra maiuscole e minuscole. I "
            "risultati si possono scorrere, cercare, stampare e caricare nella schermata con un "
            "doppio clic."),
        // 73
        QStringLiteral(
            "La scheda di ciascun documento può essere stampata su carta mentre l'intero archivio può"
            " essere esportato in un file di Microsoft Excel."),
        // 74
        QStringLiteral(
            "L'applicazione Diplomi e attestati è un ambiente in cui registrare i titoli di studio e "
            "gli attestati conseguiti dai componenti della famiglia o, in ambito lavorativo, dai "
            "dipendenti e dai collaboratori: diplomi scolastici, lauree, master, attestati di corsi "
            "di formazione e di aggiornamento. Le schede vengono salvate nel file Diplomi.pro, posto "
            "nella cartella del programma."),
        // 75
        QStringLiteral(
            "In ogni scheda è possibile indicare il nome del diploma o attestato, la data di "
            "conseguimento, l'istituto che lo ha rilasciato e la città, il voto finale, il cognome e "
            "nome del candidato con il suo codice fiscale e il recapito telefonico, le materie "
            "studiate, gli insegnanti, le date di inizio e di fine del corso, la durata totale, la "
            "modalità di erogazione (in presenza, on-line, mista), il titolo della tesi con il "
            "relatore e il correlatore, il presidente e gli altri membri della commissione, la "
            "segreteria e gli altri contatti, e le note. Il nome, il codice fiscale e il telefono del"
            " candidato possono essere importati dall'Anagrafica contatti."),
        // 76
        QStringLiteral(
            "Per creare la scheda di un diploma o attestato, basta premere il pulsante Nuovo, "
            "compilare i campi e premere Salva. I campi obbligatori sono tre: il nome del diploma o "
            "attestato, la data di conseguimento, che si sceglie dal calendario premendo un tasto "
            "qualsiasi nel campo, e il cognome e nome del candidato."),
        // 77
        QStringLiteral(
            "Per modificare una scheda esistente, la si richiama con le frecce, con la ricerca o "
            "dall'elenco dei titoli non consegnati, si correggono i dati e si preme nuovamente Salva."),
        // 78
        QStringLiteral(
            "E' possibile allegare a ciascuna scheda il file contenente la copia digitale del diploma"
            " o attestato, ad esempio la scansione della pergamena: il pulsante Sfoglia permette di "
            "scegliere il file, il pulsante Apri lo visualizza con il programma predefinito e il "
            "pulsante di cancellazione elimina il collegamento. Il file non viene copiato: il "
            "programma ne ricorda soltanto il percorso."),
        // 79
        QStringLiteral(
            "Il pulsante Duplica è utile quando più persone hanno conseguito lo stesso titolo, ad "
            "esempio i partecipanti a un medesimo corso: la scheda visualizzata viene copiata in una "
            "nuova scheda con tutti i dati tranne la copia digitale, la casella Originale consegnato "
            "e i file allegati, e basta cambiare i dati del candidato prima di salvare."),
        // 80
        QStringLiteral(
            "Il pulsante Allega file permette di abbinare a ogni scheda fino a tre file di qualsiasi "
            "tipo, come il programma del corso, la tesi o il registro delle presenze, ciascuno con "
            "una breve descrizione."),
        // 81
        QStringLiteral(
            "La casella Originale consegnato va spuntata quando la copia cartacea del diploma o "
            "dell'attestato è stata consegnata al candidato. Il pulsante con il segno di spunta "
            "elenca tutti i titoli il cui originale non è stato ancora consegnato; con un doppio clic"
            " su una riga la scheda viene caricata nella schermata."),
        // 82
        QStringLiteral(
            "Il pulsante Trova permette di rintracciare una scheda combinando più criteri di ricerca,"
            " ad esempio il nome del candidato e l'istituto, anche scrivendo soltanto una parte del "
            "testo; un doppio clic su una riga dei risultati carica la scheda."),
        // 83
        QStringLiteral(
            "La scheda di ciascun diploma o attestato può essere stampata su carta mentre l'intero "
            "archivio può essere esportato in un file di Microsoft Excel."),
        // 84
        QStringLiteral(
            "L'applicazione Articoli giornalistici mette a disposizione un ambiente in cui registrare"
            " in archivi annuali gli articoli di quotidiani, periodici e riviste che si desidera "
            "conservare, insieme al loro testo integrale. Ogni anno ha il proprio archivio, salvato "
            "nella cartella del programma in un file con il nome dell'anno e l'estensione .art."),
        // 85
        QStringLiteral(
            "L'utente dovrà per prima cosa selezionare l'anno in cui l'articolo è stato scritto, "
            "digitandolo con quattro cifre, e aprire il relativo archivio; se l'archivio di "
            "quell'anno non esiste ancora, viene creato automaticamente, vuoto."),
        // 86
        QStringLiteral(
            "Per inserire una nuova scheda in archivio, è sufficiente fare clic sul pulsante Nuovo, "
            "compilare i campi e premere Salva. L'unico campo obbligatorio è il titolo dell'articolo;"
            " per modificare una scheda già registrata basta richiamarla, correggerla e salvarla di "
            "nuovo."),
        // 87
        QStringLiteral(
            "Di ogni articolo, si potrà indicare il titolo, la data di pubblicazione, il genere, il "
            "nome dell'autore, il nome della testata e il numero, il testo completo dell'articolo, "
            "una sintesi, una valutazione personale e le note. Il testo dell'articolo non ha limiti "
            "di lunghezza sullo schermo, ma nella scheda ne vengono conservati i primi 5.000 "
            "caratteri."),
        // 88
        QStringLiteral(
            "Lo schedario degli articoli presenta un'avanzata funzione di ricerca utilizzabile anche "
            "con chiave parziale, che combina fino a dieci criteri e può cercare una parola anche "
            "all'interno del testo integrale degli articoli. A ciascuna scheda si possono inoltre "
            "allegare fino a tre file, ad esempio la pagina del giornale scansionata."),
        // 89
        QStringLiteral(
            "La scheda di ciascun articolo può essere esportata in formato .RTF e stampata su carta, "
            "mentre l'intero archivio può confluire in un foglio di Microsoft Excel."),
        // 90
        QStringLiteral(
            "L'applicazione Archivio DVD presenta una serie di campi di testo in cui descrivere i "
            "film e i documentari della propria collezione, un DVD per scheda, salvati nel file "
            "DVD.pro. I campi obbligatori sono soltanto due: il titolo del DVD e il suo codice "
            "identificativo."),
        // 91
        QStringLiteral(
            "Per inserire una nuova scheda in archivio si preme il pulsante Nuovo, si compilano i "
            "campi spostandosi con il tasto Invio e si preme Salva. Per modificare una scheda "
            "esistente basta richiamarla con le frecce o con la ricerca, correggere i dati e salvarla"
            " di nuovo: la scheda viene aggiornata nella stessa posizione."),
        // 92
        QStringLiteral(
            "Ciascun film o documentario può essere descritto nei minimi dettagli: titolo, codice, "
            "scaffale, regia, nazione, protagonista, anno, durata, genere, giudizio, distribuzione, "
            "sceneggiatura, collana, prezzo, cast, contenuti, titolo originale, lingua originale, "
            "altre lingue, sottotitoli, premi vinti e note."),
        // 93
        QStringLiteral(
            "La lingua originale e il genere possono essere selezionati dagli elenchi a cascata "
            "oppure scritti liberamente. I campi Prestato a e Scadenza si compilano quando il DVD "
            "viene prestato, scegliendo la data dal calendario, e si svuotano quando viene "
            "restituito. Un DVD che non fa più parte della collezione non si cancella: si spunta la "
            "casella Annullata e la scheda viene esclusa dalle ricerche."),
        // 94
        QStringLiteral(
            "In alto nella schermata sono posti i classici ed intuitivi bottoni per creare, "
            "duplicare, salvare, cercare, stampare ed esportare le schede e per scorrere l'archivio. "
            "Un pulsante apposito cerca soltanto fra i DVD disponibili per il prestito: conta la data"
            " del prestito, per cui un DVD senza data di prestito risulta disponibile."),
        // 95
        QStringLiteral(
            "Il pulsante Trova permette di effettuare ricerche in archivio combinando più filtri, ad "
            "esempio il regista e il genere, anche indicando una parte soltanto del testo; vengono "
            "elencati i DVD non annullati che soddisfano tutti i filtri e un doppio clic su una riga "
            "carica la scheda."),
        // 96
        QStringLiteral(
            "Il pulsante Duplica può tornare utile quando si devono registrare i diversi DVD che "
            "compongono una stessa collana: la scheda visualizzata viene copiata in una nuova scheda "
            "con tutti i dati tranne il codice, il prestito, la casella Annullata e i file allegati, "
            "così che basti correggere titolo e codice prima di salvare."),
        // 97
        QStringLiteral(
            "Infine, l'icona posta a destra del campo Titolo DVD permette di cercare su Internet, "
            "tramite Google, le informazioni relative al film con il titolo indicato; il browser "
            "predefinito si apre con la pagina dei risultati."),
        // 98
        QStringLiteral(
            "Velmora Pro 3.0 è fortemente integrato con Excel: ogni archivio dispone del pulsante "
            "Esporta archivio, che mostra tutte le schede in una griglia, nella quale si possono "
            "ancora correggere alcune colonne, e con un clic sull'icona di Excel le trasferisce in un"
            " foglio di lavoro. Il file viene scritto nella cartella del programma con un nome fisso "
            "per ciascun archivio (ad esempio Contatti.xls, Libri.xls, DVD.xls, Bollette.xls, "
            "Diplomi.xls, Altri_Documenti.xls, Riepilogo_Eventi.xls, Progetti.xls, Articoli.xls, "
            "Scadenze_e_Appuntamenti.xls), sostituendo quello dell'esportazione precedente; al "
            "termine il programma propone di aprirlo con Microsoft Excel o con il foglio di calcolo "
            "predefinito. Per conservare un'esportazione è quindi sufficiente salvare il file sul "
            "proprio disco fisso assegnandogli un nome qualsiasi. Prima di iniziare il programma "
            "chiede conferma, perché con archivi molto grandi l'operazione può richiedere qualche "
            "minuto; se il file non può essere scritto, ad esempio perché è aperto in un altro "
            "programma che lo tiene bloccato, l'esportazione viene segnalata come non riuscita."),
        // 99
        QStringLiteral(
            "Conformemente alla normativa sulla privacy, l'accesso al software è protetto da una "
            "password, richiesta a ogni avvio del programma. Per il primo accesso dopo ogni "
            "installazione si usa la password sfarinolampido, da digitare senza le virgolette. La "
            "password può essere cambiata in qualsiasi momento con il pulsante Cambia Password della "
            "schermata di accesso, indicando la vecchia password, la nuova e la sua conferma, che "
            "deve coincidere esattamente con la nuova, anche nelle maiuscole e nelle minuscole. Non è"
            " richiesta una lunghezza minima, ma sono ammessi al massimo 255 caratteri, scelti fra "
            "lettere, cifre e simboli dell'alfabeto latino (non, ad esempio, il simbolo dell'euro). "
            "All'accesso le lettere dalla a alla z si possono digitare indifferentemente in maiuscolo"
            " o in minuscolo (le lettere accentate vanno invece digitate sempre allo stesso modo) e "
            "gli spazi iniziali e finali non contano. La password è conservata in forma cifrata nel "
            "file unins000.dll, nella cartella del programma: è bene non cancellarlo, perché senza di"
            " esso nessuna password viene accettata."),
        // 100
        QStringLiteral(
            "Il software può essere utilizzato anche in una rete locale: è sufficiente copiare la "
            "cartella del programma in una cartella condivisa e avviare il programma da lì su "
            "ciascuna postazione, in modo che tutti lavorino sugli stessi archivi e con la stessa "
            "password. Ogni archivio viene aperto soltanto per il tempo necessario a leggere o "
            "scrivere una scheda, e durante quell'istante resta riservato alla postazione che lo sta "
            "usando: se un'altra postazione vi accede nello stesso momento, il programma attende "
            "qualche secondo che l'archivio si liberi e, soltanto se l'attesa si prolunga, mostra il "
            "messaggio di archivio non accessibile; basta allora ripetere il comando. Le schede "
            "visualizzate non si aggiornano da sole: le modifiche fatte da un'altra postazione "
            "compaiono quando la scheda viene richiamata di nuovo."),
        // 101
        QStringLiteral(
            "Velmora Pro 3.0 può essere utilizzato anche su chiavetta USB. Tutti i file del programma"
            " risiedono in un'unica cartella: il programma stesso, gli archivi (Contatti.pro, "
            "Libri.pro, Eventi.pro, DVD.pro, Diplomi.pro, Bollette.pro, Archivio_Documenti.pro e gli "
            "archivi annuali con estensione .sca, .prg e .art), le foto delle bollette, il file della"
            " password, le esportazioni e questo manuale, Guida.pdf. Basta quindi copiare l'intera "
            "cartella sulla chiavetta per portare con sé tutti i propri dati, e la stessa copia "
            "costituisce il backup completo di tutti gli archivi: si consiglia di ripeterla "
            "periodicamente su un altro disco. I file allegati alle schede e le copie digitali, "
            "invece, restano dove si trovano e vanno salvati a parte."),
        // 102
        QStringLiteral(
            "Velmora Pro 3.0 è quindi lo strumento ideale per chi desidera tenere in ordine la "
            "propria vita domestica e professionale senza dover ricorrere a programmi complessi o "
            "costosi: un solo ambiente, protetto da password, per i contatti, le scadenze, le "
            "bollette, i progetti, gli eventi, i libri, i documenti, i diplomi, gli articoli e i DVD."
            " Buon lavoro!"),
    };
    // This hands back the same list built above on every call. The text is fixed in the source, so
    // the result never changes while the program runs, and it is never empty.
    return text;
}

}  // namespace Manuale
