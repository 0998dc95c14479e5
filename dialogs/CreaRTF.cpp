#include "dialogs/CreaRTF.h"

#include "widgets/FieldRules.h"
#include "widgets/Look.h"
#include "widgets/ClickImage.h"
#include "core/TextRules.h"
#include "widgets/DialogFrame.h"
#include "widgets/Pictures.h"
#include "widgets/PictureView.h"
#include "platform/Misc.h"
#include "core/RtfSheet.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VELMORA_WINDOW(TfrmCreaRTF, frmCreaRTF)

namespace {

// --- the two sheets --------------------------------------------------------------------------

struct SheetField {
    const char *label;
    const char *component;
};

constexpr SheetField kProjectFields[] = {
    {"Nome progetto", "txtNome"},
    {"Codice identificativo", "txtCodice"},
    {"Ambito", "txtAmbito"},
    {"Descrizione sintetica", "txtDescrizione"},
    {"Data inizio", "txtDataInizio"},
    {"Data scadenza", "txtDataScade"},
    {"Costo preventivato", "txtCostoPrev"},
    {"Stato avanzamento", "txtStato"},
    {"Responsabile", "txtResponsabile"},
    {"Telefono preferenziale", "txtRecapito"},
    {"Obiettivi finali", "txtObiettivi"},
    {"Questioni in sospeso", "txtQuestioni"},
    {"Fasi previste", "txtFasi"},
    {"Membri del team e compiti assegnati", "txtMembri"},
    {"Totale partecipanti", "txtTotMembri"},
    {"Materiali e strumenti", "txtMateriali"},
    {"Tecniche di lavoro", "txtTecniche"},
    {"Compiti espletati", "txtEspletate"},
    {"Compiti da svolgere", "txtSvolgere"},
    {"Elenco costi preventivati", "txtCosti"},
    {"Pagamenti effettuati", "txtEffettuati"},
    {"Pagamenti da effettuare", "txtEffettuare"},
    {"Totale importi versati alla data attuale", "txtTotCosti"},
    {"Annotazioni", "txtAnnotazioni"},
};

constexpr SheetField kArticleFields[] = {
    {"Titolo articolo", "txtTitolo"},
    {"Data pubblicazione", "txtDataPub"},
    {"Genere", "txtGenere"},
    {"Nome autore", "txtAutore"},
    {"Nome testata", "txtTestata"},
    {"Numero testata", "txtNumTestata"},
    {"Testo articolo", "txtTesto"},
    {"Sintesi", "txtSintesi"},
    {"Valutazione", "txtValutazione"},
    {"Note", "txtNote"},
};

struct Sheet {
    const char *window;  // global reference of the archive window read
    const char *fileName;
    const char *title;
    const char *question;  // UTF-8
    const SheetField *fields;
    int count;
};

const Sheet kProjectSheet = {
    "frmReferti", "Scheda_Progetto.rtf", "SCHEDA RIEPILOGATIVA PROGETTO",
    "Questa procedura esporterà la scheda del progetto corrente in un documento in formato RTF."
    "\r\n\r\nSi conferma la creazione del file?",
    kProjectFields, int(std::size(kProjectFields))};

const Sheet kArticleSheet = {
    "frmBibliografie", "Scheda_Articolo.rtf", "SCHEDA ARTICOLO",
    "Questa procedura esporterà la scheda corrente in un documento in formato RTF."
    "\r\n\r\nSi conferma la creazione del file?",
    kArticleFields, int(std::size(kArticleFields))};

const QString kWriteFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il documento non sia già aperto.");
const QString kOpenQuestion = QStringLiteral(
    "Il file RTF è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");

// The fields of the sheet as they stand on the archive window; a window not built yet, or a
// missing component, gives an empty value.
QList<RtfSheet::Field> readFields(const Sheet &sheet)
{
    QWidget *w = WindowRegistry::find(QString::fromLatin1(sheet.window));
    QList<RtfSheet::Field> fields;
    for (int i = 0; i < sheet.count; ++i) {
        const SheetField &f = sheet.fields[i];
        QWidget *c = w ? w->findChild<QWidget *>(QString::fromLatin1(f.component)) : nullptr;
        fields.append({QString::fromUtf8(f.label), c ? FieldRules::textOf(c) : QString()});
    }
    return fields;
}

void exportSheet(QWidget *parent, const Sheet &sheet)
{
    if (!Platform::question(parent, QString::fromUtf8(sheet.question)))
        return;
    const QString path = Platform::programFile(QString::fromLatin1(sheet.fileName));
    const QByteArray bytes = RtfSheet::build(QString::fromLatin1(sheet.title), readFields(sheet));
    if (!RtfSheet::writeFile(path, bytes)) {
        Platform::plain(parent, kWriteFailed);
        return;
    }
    if (Platform::question(parent, kOpenQuestion))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

// Which writer each caller tag runs (tags compared after trimming, exactly).
struct SheetTarget {
    const char *tag;
    void (*writer)(QWidget *);
};
constexpr SheetTarget kSheetTargets[] = {
    {"referti", subRiepilogo},
    {"bibliografie", subBibliografia},
};

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

void subRiepilogo(QWidget *parent) { exportSheet(parent, kProjectSheet); }
void subBibliografia(QWidget *parent) { exportSheet(parent, kArticleSheet); }

TfrmCreaRTF::TfrmCreaRTF(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCreaRTF"));
    Look::gradient(this, Qt::white, QColor(0xD6, 0xDC, 0xE1));

    auto *pictures = new QHBoxLayout;
    const char *names[] = {"imgEsporta01", "imgEsporta02", "imgEsporta03"};
    const QString glyphs[] = {QStringLiteral("RTF"), QStringLiteral("✎"), QStringLiteral("A4")};
    const QColor colours[] = {Look::darkBlue(), Look::darkCyan(), Look::slateBlue()};
    PictureView *img[3];
    pictures->addStretch();
    for (int i = 0; i < 3; ++i) {
        img[i] = new PictureView(this, QString::fromLatin1(names[i]), Pictures::tile(glyphs[i], colours[i], 48));
        pictures->addWidget(img[i]);
    }
    pictures->addStretch();
    imgEsporta01 = img[0], imgEsporta02 = img[1], imgEsporta03 = img[2];

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("shpInfo"));
    Look::solid(panel, Qt::white);
    panel->setFrameShape(QFrame::StyledPanel);
    lblInfo02 = label(panel, "lblInfo02", QStringLiteral("Fare clic sul pulsante in calce"));
    lblInfo01 = label(panel, "lblInfo01", QStringLiteral("per esportare la scheda"));
    lblInfo03 = label(panel, "lblInfo03", QStringLiteral("in un documento RTF."));
    lblInfo04 = label(panel, "lblInfo04", QStringLiteral("Il testo del documento potrà quindi"));
    lblInfo05 = label(panel, "lblInfo05", QStringLiteral("essere personalizzato prima di"));
    lblInfo06 = label(panel, "lblInfo06", QStringLiteral("procedere alla stampa su carta."));
    auto *separator = new QFrame(panel);
    separator->setObjectName(QStringLiteral("linSeparatore"));
    separator->setFrameShape(QFrame::HLine);
    auto *info = new QVBoxLayout(panel);
    for (QLabel *l : {lblInfo02, lblInfo01, lblInfo03}) {
        l->setFont(Look::font(QStringLiteral("Verdana"), 10, true));
        l->setAlignment(Qt::AlignHCenter);
        info->addWidget(l);
    }
    info->addWidget(separator);
    for (QLabel *l : {lblInfo04, lblInfo05, lblInfo06}) {
        l->setFont(Look::font(QStringLiteral("Verdana"), 10));
        l->setAlignment(Qt::AlignHCenter);
        info->addWidget(l);
    }

    btnAnnulla = DialogFrame::button(this, "btnAnnulla", QStringLiteral("Annulla"));
    btnStampa = DialogFrame::button(this, "btnStampa", QStringLiteral("Esporta e stampa"));
    lblMemory = label(this, "lblMemory", QString());
    lblMemory->hide();

    auto *main = new QVBoxLayout(this);
    main->addLayout(pictures);
    main->addWidget(panel);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addStretch();
    buttons->addWidget(btnStampa);
    main->addLayout(buttons);

    connect(btnStampa, &QPushButton::clicked, this, &TfrmCreaRTF::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmCreaRTF::btnAnnullaClick);

    DialogFrame::fixed(this, QStringLiteral(" Esporta scheda in RTF"), DialogFrame::Place::OverOwner);
}

void TfrmCreaRTF::btnStampaClick()
{
    const QString tag = Text::trimCodes(lblMemory->text());
    for (const SheetTarget &t : kSheetTargets) {
        if (tag == QLatin1String(t.tag)) {
            t.writer(this);
            close();  // whatever the user answered or whatever happened in the writer
            return;
        }
    }
    // Any other tag: nothing happens and the dialog stays open.
}

void TfrmCreaRTF::btnAnnullaClick() { close(); }

namespace CreaRTF {
void run(QWidget *owner, const QString &tag)
{
    Platform::runSecondary<TfrmCreaRTF>(owner, [&tag](TfrmCreaRTF &d) { d.lblMemory->setText(tag); });
}
}  // namespace CreaRTF
