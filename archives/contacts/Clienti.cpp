#include "archives/contacts/Clienti.h"

#include "archives/contacts/ContactsWindows.h"
#include "archives/contacts/ContattoCard.h"
#include "archives/contacts/SchedaContatto.h"
#include "common/ClickImage.h"
#include "common/FieldRules.h"
#include "common/Look.h"
#include "common/TextRules.h"
#include "dialogs/CheckButtons.h"
#include "dialogs/Misc.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QMap>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

VELMORA_WINDOW(TfrmClienti, frmClienti)

namespace {

using Handler = void (TfrmClienti::*)();

// --- the fields ----------------------------------------------------------------------------

enum class Kind { Edit, Centred, Combo, Check };

struct FieldPlace {
    const char *component;
    const char *label;
    int section;  // 0..4, top to bottom
    int row;      // row within the section
    int stretch;  // share of the row; 0 for a narrow field of fixed width
    Kind kind;
    const char *button;  // the check or mail button beside the field
};

const FieldPlace kFields[] = {
    {"txtCliente", "Cognome e nome o ragione sociale:", 0, 0, 5, Kind::Edit, nullptr},
    {"txtDataNasc", "Data di nascita:", 0, 0, 2, Kind::Centred, nullptr},
    {"txtComuneNasc", "Comune di nascita:", 0, 0, 3, Kind::Edit, nullptr},
    {"txtProvNasc", "Prov.", 0, 0, 0, Kind::Combo, nullptr},
    {"txtSesso", "Sesso:", 0, 1, 0, Kind::Centred, nullptr},
    {"txtRecapito", "Recapito preferenziale:", 0, 1, 3, Kind::Edit, nullptr},
    {"txtIndirizzoRes", "Residente in Via / Piazza e numero civico:", 0, 1, 5, Kind::Edit, nullptr},
    {"txtProvRes", "Prov.", 0, 1, 0, Kind::Combo, nullptr},
    {"txtComuneRes", "Comune di residenza:", 0, 2, 3, Kind::Edit, nullptr},
    {"txtCapRes", "CAP:", 0, 2, 0, Kind::Edit, nullptr},
    {"txtEstremi", "Modalità di pagamento:", 0, 2, 6, Kind::Edit, nullptr},
    {"txtTelCasa", "Tel. casa:", 1, 0, 2, Kind::Edit, nullptr},
    {"txtTelUff", "Tel. ufficio:", 1, 0, 2, Kind::Edit, nullptr},
    {"txtTelCel", "Tel. cellulare:", 1, 0, 2, Kind::Edit, nullptr},
    {"txtFax", "Fax:", 1, 0, 2, Kind::Edit, nullptr},
    {"txtEmail", "E-mail:", 1, 0, 4, Kind::Edit, "btnEmail"},
    {"txtCodFisc", "Codice fiscale:", 2, 0, 3, Kind::Edit, "btnCodFisc"},
    {"txtCarta", "Carta di credito n.", 2, 0, 3, Kind::Edit, "btnCarta"},
    {"txtScadeCarta", "Scadenza:", 2, 0, 2, Kind::Edit, nullptr},
    {"txtPartitaIva", "Partita IVA:", 2, 1, 3, Kind::Edit, "btnPartitaIva"},
    {"txtIban", "IBAN:", 2, 1, 5, Kind::Edit, "btnIban"},
    {"txtDocumento", "Estremi documento:", 3, 0, 4, Kind::Edit, nullptr},
    {"txtOccupazione", "Occupazione:", 3, 0, 3, Kind::Edit, nullptr},
    {"txtCivile", "Stato civile:", 3, 0, 2, Kind::Edit, nullptr},
    {"txtTitoli", "Titoli e qualifiche:", 3, 1, 4, Kind::Edit, nullptr},
    {"txtProdotti", "Prodotti o servizi di interesse:", 3, 1, 4, Kind::Edit, nullptr},
    {"txtZona", "Zona di appartenenza:", 3, 1, 3, Kind::Edit, nullptr},
    {"txtQuestioni", "Questioni in sospeso:", 4, 0, 5, Kind::Edit, nullptr},
    {"chkRicontatta", "Da ricontattare", 4, 0, 1, Kind::Check, nullptr},
    {"txtNote", "Note:", 4, 1, 1, Kind::Edit, nullptr},
};

// The picture at the left of each section.
const char *const kSectionGlyphs[] = {"☺", "☎", "€", "ℹ", "✍"};

const QStringList &provinces()
{
    static const QStringList p = QStringLiteral(
        "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT "
        "CZ EE EN FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS "
        "MT NA NO NU OG OR OT PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI "
        "SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR VT VV").split(QLatin1Char(' '));
    return p;
}

// --- the commands --------------------------------------------------------------------------

struct Command {
    const char *name;
    const char *caption;  // drawn in the picture; empty for the arrows and field buttons
    const char *glyph;
    QRgb colour;
    const char *hint;
    Handler handler;  // nullptr: a command of the record-window pattern
};

const Command kCommands[] = {
    {"cmdNuovo", "Nuovo", "✚", 0x2E8B57, "Prepara la schermata per la registrazione di una nuova scheda.", nullptr},
    {"cmdDuplica", "Duplica", "❐", 0x4682B4,
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.", nullptr},
    {"cmdFile", "Allega file", "✎", 0x8B6914, "Allega file alla scheda corrente.", nullptr},
    {"cmdSalva", "Salva", "✔", 0x228B22, "Salva la scheda corrente in archivio.", nullptr},
    {"cmdTrova", "Trova", "⚲", 0x6A5ACD, "Trova una scheda in archivio.", &TfrmClienti::cmdTrovaClick},
    {"cmdAnteprima", "Anteprima", "◎", 0x008B8B, "Visualizza l'anteprima di stampa.", &TfrmClienti::cmdAnteprimaClick},
    {"cmdStampa", "Stampa", "▤", 0x191970, "Stampa la scheda corrente.", &TfrmClienti::cmdStampaClick},
    {"cmdPDF", "Crea PDF", "PDF", 0xDC143C, "Esporta la scheda in formato PDF.", &TfrmClienti::cmdPDFClick},
    {"cmdRicontatta", "Da ricontattare", "☎", 0xFF8C00,
     "Visualizza il riepilogo delle persone da ricontattare.", &TfrmClienti::cmdRicontattaClick},
    {"cmdEsporta", "Esporta archivio", "XLS", 0x2E7D32,
     "Esporta le schede in archivio in un file di Microsoft Excel.", &TfrmClienti::cmdEsportaClick},
    {"cmdGuida", "Guida", "?", 0x1E90FF, "Visualizza la guida in linea.", nullptr},
    {"cmdEsci", "Esci", "✖", 0xB22222, "Esci dalla schermata di lavoro corrente.", nullptr},
};

const Command kArrows[] = {
    {"cmdPrimo", "", "|◀", 0x00008B, "Visualizza la prima scheda in archivio.", nullptr},
    {"cmdIndietro", "", "◀", 0x00008B, "Visualizza la scheda precedente in archivio.", nullptr},
    {"cmdAvanti", "", "▶", 0x00008B, "Visualizza la scheda successiva in archivio.", nullptr},
    {"cmdUltimo", "", "▶|", 0x00008B, "Visualizza l'ultima scheda in archivio.", nullptr},
};

const Command kFieldButtons[] = {
    {"btnCodFisc", "", "✓", 0x4169E1, "Controlla il codice fiscale.", &TfrmClienti::btnCodFiscClick},
    {"btnPartitaIva", "", "✓", 0x4169E1, "Controlla il numero di partita IVA.", &TfrmClienti::btnPartitaIvaClick},
    {"btnCarta", "", "✓", 0x4169E1, "Controlla il numero di carta di credito.", &TfrmClienti::btnCartaClick},
    {"btnIban", "", "✓", 0x4169E1, "Controlla l'IBAN.", &TfrmClienti::btnIbanClick},
    {"btnEmail", "", "✉", 0xFF8C00, "Invia una e-mail all'indirizzo indicato.", &TfrmClienti::btnEmailClick},
};

// --- what the pattern needs to know --------------------------------------------------------

RecordConfig clientiConfig()
{
    RecordConfig c;
    c.layout = &Contatto::layout();
    c.fileName = QString::fromLatin1(Contatto::fileName());
    c.tag = QStringLiteral("clienti");
    c.firstField = QStringLiteral("txtCliente");
    c.required = {
        {"txtCliente", "Attenzione: per salvare la scheda è necessario indicare il nome del contatto."},
    };
    c.enterChains = {{
        "txtCliente", "txtDataNasc", "txtComuneNasc", "txtProvNasc", "txtSesso", "txtRecapito",
        "txtIndirizzoRes", "txtProvRes", "txtComuneRes", "txtCapRes", "txtEstremi", "txtTelCasa",
        "txtTelUff", "txtTelCel", "txtFax", "txtEmail", "txtCodFisc", "txtCarta", "txtScadeCarta",
        "txtPartitaIva", "txtIban", "txtDocumento", "txtOccupazione", "txtCivile", "txtTitoli",
        "txtProdotti", "txtZona", "txtQuestioni", "txtNote", "txtCliente",
    }};
    using namespace InputRule;
    const int province = UpperOnKey | TrimOnKey | UpperOnLeave | TrimOnLeave;
    c.inputRules = {
        {"txtProvNasc", province},           {"txtProvRes", province},
        {"txtSesso", UpperOnKey},            {"txtCapRes", UpperOnKey},
        {"txtEmail", TrimOnKey | TrimOnLeave},
        {"txtCodFisc", TrimOnKey | UpperOnKey}, {"txtIban", TrimOnKey | UpperOnKey},
        {"txtCarta", Digits},                {"txtPartitaIva", Digits},
    };
    for (const Command &cmd : kCommands)
        c.hints.append(RecordConfig::Hint{cmd.name, QString::fromUtf8(cmd.hint)});
    for (const Command &cmd : kArrows)
        c.hints.append(RecordConfig::Hint{cmd.name, QString::fromUtf8(cmd.hint)});
    for (const Command &cmd : kFieldButtons)
        c.hints.append(RecordConfig::Hint{cmd.name, QString::fromUtf8(cmd.hint)});
    c.hints.append(RecordConfig::Hint{"chkRicontatta", "Annota che il contatto è da ricontattare per questioni in sospeso."});
    c.helpTitle = QStringLiteral("Applicazione Anagrafica contatti.");
    c.helpParagraphs = {
        "L'applicazione Anagrafica contatti memorizza le informazioni relative a persone o aziende "
        "con cui si intrattengono rapporti personali o di lavoro: clienti, fornitori, colleghi, "
        "amici e conoscenti. Ogni contatto occupa una scheda dell'archivio; le frecce poste sotto i "
        "pulsanti di comando visualizzano la prima, la precedente, la successiva e l'ultima scheda, "
        "e tra le frecce compare la posizione in archivio della scheda visualizzata.",

        "Nell'Anagrafica contatti è possibile annotare cognome, nome, ragione sociale per le aziende, "
        "data, comune e provincia di nascita, sesso, recapito preferenziale, indirizzo, comune, provincia e CAP di "
        "residenza, modalità di pagamento, numeri di telefono di casa, dell'ufficio e del cellulare, "
        "fax, indirizzo e-mail, codice fiscale, numero e scadenza della carta di credito, partita IVA, "
        "IBAN, estremi di un documento, occupazione, stato civile, titoli e qualifiche, prodotti o "
        "servizi di interesse, zona di appartenenza, questioni in sospeso e note. Le sigle delle "
        "province possono essere scelte dagli elenchi a cascata oppure digitate direttamente.",

        "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i campi "
        "desiderati e premere il pulsante Salva: l'unico dato obbligatorio è il cognome e nome o la "
        "ragione sociale. Premendo Invio si passa da un campo al successivo. Per modificare una "
        "scheda, basta visualizzarla con le frecce o con il pulsante Trova, apportare le modifiche e "
        "premere di nuovo Salva: la scheda viene aggiornata nella sua posizione. Le modifiche non "
        "salvate vanno perse quando si passa a un'altra scheda o si chiude la schermata.",

        "Se esistono importanti questioni in sospeso con il contatto, è possibile descriverle "
        "nell'apposito campo e spuntare la casella Da ricontattare. Il pulsante Da ricontattare "
        "visualizza il riepilogo di tutte le persone da ricontattare, dal quale si può aprire la "
        "scheda di ciascuna con un doppio clic.",

        "Il pulsante Duplica è utile se si deve registrare un contatto che ha molti dati in comune con "
        "quello visualizzato, per esempio un'altra persona della stessa famiglia o della stessa "
        "azienda: i dati della scheda corrente, tranne i file allegati, restano nella schermata come "
        "base per una nuova scheda, che dopo le modifiche si inserisce in archivio premendo Salva. "
        "Si può duplicare soltanto una scheda già inserita in archivio.",

        "Per trovare le schede dei contatti in archivio si usa il pulsante Trova, che apre una "
        "finestra in cui indicare uno o più criteri di ricerca, anche combinati tra loro: vengono "
        "elencate le schede che li soddisfano tutti, senza distinzione tra maiuscole e minuscole, e "
        "con un doppio clic su una voce dell'elenco la scheda corrispondente viene caricata nella "
        "schermata principale.",

        "La funzione Allega file consente di abbinare a ciascuna scheda fino a tre file di qualsiasi "
        "genere, ognuno con una breve descrizione: lettere, contratti, fotografie, documenti "
        "digitalizzati. I file non vengono copiati né modificati: la scheda ne ricorda soltanto il "
        "percorso, che viene registrato in archivio al successivo salvataggio della scheda.",

        "Appositi pulsanti consentono di controllare la validità del codice fiscale (o della partita "
        "IVA, se al posto del codice fiscale è indicato un numero), della partita IVA, del numero "
        "della carta di credito e dell'IBAN. Il pulsante accanto al campo E-mail apre il programma di "
        "posta elettronica predefinito per scrivere un messaggio all'indirizzo indicato.",

        "La scheda di ogni singolo contatto può essere visualizzata in anteprima, stampata su carta o "
        "salvata in un file PDF con gli appositi pulsanti, mentre il pulsante Esporta archivio "
        "permette di esportare tutte le schede in archivio in un file di Microsoft Excel.",
    };
    return c;
}

}  // namespace

TfrmClienti::TfrmClienti(QWidget *parent) : RecordWindow(parent)
{
    setObjectName(QStringLiteral("frmClienti"));
    FormCreate();
}

void TfrmClienti::FormCreate()
{
    setWindowTitle(QStringLiteral(" Velmora Pro 3.0 - Anagrafica contatti"));
    Look::maximised(this);
    Look::gradient(this, QColor(0x1F, 0x4E, 0x9A), Qt::white);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // The content, centred, in a scroll area for screens smaller than the panel.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    auto *canvas = new QWidget;
    auto *centre = new QGridLayout(canvas);
    centre->setRowStretch(0, 1);
    centre->setRowStretch(2, 1);
    centre->setColumnStretch(0, 1);
    centre->setColumnStretch(2, 1);
    auto *container = new QFrame(canvas);
    container->setObjectName(QStringLiteral("panContainer"));
    container->setMaximumWidth(1500);
    centre->addWidget(container, 1, 1);
    scroll->setWidget(canvas);
    canvas->setAutoFillBackground(false);  // setWidget turned it on: let the gradient show
    outer->addWidget(scroll, 1);
    outer->addWidget(makeInfoStrip(this, Look::slateBlue()));

    auto *body = new QHBoxLayout(container);
    body->setContentsMargins(8, 8, 8, 8);
    body->setSpacing(10);

    // The five shaded sections with their fields.
    auto *sectionsBox = new QVBoxLayout;
    sectionsBox->setSpacing(8);
    body->addLayout(sectionsBox, 1);
    QList<QVBoxLayout *> sectionRows;
    for (int s = 0; s < 5; ++s) {
        auto *section = new QFrame(container);
        Look::solid(section, QColor(0xD6, 0xE2, 0xEE));
        auto *h = new QHBoxLayout(section);
        h->setContentsMargins(0, 0, 6, 4);
        auto *picture = new PictureView(section, QString(),
                                        Pictures::tile(QString::fromUtf8(kSectionGlyphs[s]), Look::slateBlue(), 40));
        Look::solid(picture, Qt::white);
        picture->setFixedWidth(56);
        h->addWidget(picture);
        auto *rows = new QVBoxLayout;
        rows->setSpacing(0);
        h->addLayout(rows, 1);
        sectionRows.append(rows);
        sectionsBox->addWidget(section);
    }
    auto picture = [](QWidget *parent, const Command &c, int size) {
        return makeCommand(parent, QString::fromLatin1(c.name), QString::fromUtf8(c.caption),
                           QString::fromUtf8(c.glyph), QColor(c.colour), size);
    };
    QHash<QString, ClickImage *> fieldButtons;
    for (const Command &b : kFieldButtons)
        fieldButtons.insert(QString::fromLatin1(b.name), picture(container, b, 26));
    QMap<QPair<int, int>, QHBoxLayout *> rows;
    for (const FieldPlace &f : kFields) {
        QHBoxLayout *&row = rows[{f.section, f.row}];
        if (!row) {
            row = new QHBoxLayout;
            row->setSpacing(2);
            sectionRows[f.section]->addLayout(row);
        }
        const QString name = QString::fromLatin1(f.component);
        const QString label = QString::fromUtf8(f.label);
        QWidget *field = nullptr;
        QWidget *cell = nullptr;
        switch (f.kind) {
        case Kind::Check:
            field = makeCheckBox(container, name, label);
            cell = labelledField(container, QString(), field);
            break;
        case Kind::Combo:
            field = makeComboEdit(container, name, provinces());
            break;
        case Kind::Edit:
        case Kind::Centred:
            field = makeEdit(container, name);
            if (f.kind == Kind::Centred)
                static_cast<QLineEdit *>(field)->setAlignment(Qt::AlignCenter);
            break;
        }
        if (!cell)
            cell = labelledField(container, label, field,
                                 f.button ? fieldButtons.value(QString::fromLatin1(f.button)) : nullptr);
        if (f.stretch == 0)
            field->setFixedWidth(f.kind == Kind::Combo ? 90 : 70);
        row->addWidget(cell, f.stretch);
    }
    for (const Command &b : kFieldButtons)
        connect(fieldButtons.value(QString::fromLatin1(b.name)), &ClickImage::clicked, this, b.handler);

    // The white column of commands, with the arrows and the position below.
    auto *column = new QFrame(container);
    Look::solid(column, Qt::white);
    auto *commands = new QGridLayout(column);
    commands->setContentsMargins(10, 10, 10, 10);
    commands->setSpacing(10);
    int i = 0;
    for (const Command &c : kCommands) {
        ClickImage *img = picture(column, c, 48);
        img->setFixedSize(img->sizeHint().expandedTo(QSize(110, 0)));
        commands->addWidget(img, i / 2, i % 2, Qt::AlignCenter);
        if (c.handler)
            connect(img, &ClickImage::clicked, this, c.handler);
        ++i;
    }
    auto *arrows = new QHBoxLayout;
    arrows->setSpacing(4);
    for (int a = 0; a < 4; ++a) {
        if (a == 2)
            arrows->addWidget(makePositionLabel(column));
        ClickImage *img = picture(column, kArrows[a], 32);
        img->setFixedSize(32, 32);
        arrows->addWidget(img);
    }
    commands->addLayout(arrows, (i + 1) / 2, 0, 1, 2);
    commands->setRowStretch((i + 1) / 2 + 1, 1);
    body->addWidget(column, 0);

    makeAttachmentLabels(container);

    setupRecord(clientiConfig());
}

// --- the contacts window's own commands ----------------------------------------------------

QString TfrmClienti::trimmedText(const char *component) const
{
    return Text::trimCodes(FieldRules::textOf(this->component(QString::fromLatin1(component))));
}

void TfrmClienti::cmdTrovaClick() { ContactsWindows::openSearch(this, QStringLiteral("clienti")); }
void TfrmClienti::cmdRicontattaClick() { ContactsWindows::openCallBack(this); }
void TfrmClienti::cmdEsportaClick() { ContactsWindows::openExport(this); }
void TfrmClienti::cmdStampaClick() { SchedaContatto::stampa(this); }
void TfrmClienti::cmdAnteprimaClick() { SchedaContatto::anteprima(this); }
void TfrmClienti::cmdPDFClick() { SchedaContatto::creaPdf(this); }

void TfrmClienti::btnCodFiscClick() { CheckButtons::taxCode(this, trimmedText("txtCodFisc")); }
void TfrmClienti::btnPartitaIvaClick() { CheckButtons::vatNumber(this, trimmedText("txtPartitaIva")); }
void TfrmClienti::btnCartaClick() { CheckButtons::card(this, trimmedText("txtCarta")); }
void TfrmClienti::btnIbanClick() { CheckButtons::iban(this, trimmedText("txtIban")); }

void TfrmClienti::btnEmailClick()
{
    // No check of the address: an empty field still hands over the bare link.
    TMisc::Open(QStringLiteral("\"mailto:") + trimmedText("txtEmail") + QStringLiteral("\""));
}
