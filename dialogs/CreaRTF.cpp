/*
 * Dialog that exports an archive card to an RTF file. CreaRTF::run puts the caller tag into the
 * hidden lblMemory label. When the export button is clicked, btnStampaClick trims that tag and
 * exportTagged finds the Sheet registered under it. exportSheet then asks the sheet's question,
 * reads the named components off the archive window, builds and writes the RTF beside the program,
 * and offers to open it. The rest of the constructor lays out three picture tiles, an explanatory
 * panel and two buttons.
 */
#include "dialogs/CreaRTF.h"

#include "dialogs/Targets.h"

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

// The sheets are the archives' own rows (dialogs/Targets.h).
using Sheet = Targets::Sheet;

const QString kWriteFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il documento non sia già aperto.");
const QString kOpenQuestion = QStringLiteral(
    "Il file RTF è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");

// The fields of the sheet as they stand on the archive window; a window not built yet, or a
// missing component, gives an empty value.
QList<RtfSheet::Field> readFields(const Sheet &sheet)
{
    // When the archive window does not exist yet, every field is still listed with an empty value,
    // so the sheet keeps all its captions.
    QWidget *w = WindowRegistry::find(QString::fromLatin1(sheet.window));
    QList<RtfSheet::Field> fields;
    for (const auto &f : sheet.fields) {
        QWidget *c = w ? w->findChild<QWidget *>(QString::fromLatin1(f.second)) : nullptr;
        // Captions are decoded as UTF-8 and component names as Latin-1, matching how Targets
        // declares them.
        fields.append({QString::fromUtf8(f.first), c ? FieldRules::textOf(c) : QString()});
    }
    return fields;
}

void exportSheet(QWidget *parent, const Sheet &sheet)
{
    // If the user declines the sheet's question, the function stops here and no file is written.
    if (!Platform::question(parent, QString::fromUtf8(sheet.question)))
        return;
    // The file has a fixed name per sheet, so every export of one sheet writes to the same path
    // beside the program.
    const QString path = Platform::programFile(QString::fromLatin1(sheet.fileName));
    const QByteArray bytes = RtfSheet::build(QString::fromLatin1(sheet.title), readFields(sheet));
    // On a failed write the user sees kWriteFailed and is not offered to open the file.
    if (!RtfSheet::writeFile(path, bytes)) {
        Platform::plain(parent, kWriteFailed);
        return;
    }
    // The path is wrapped in double quotes so that a folder containing blanks reaches the opener
    // as one argument.
    if (Platform::question(parent, kOpenQuestion))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

// Writes the sheet registered for `tag` (compared exactly); false when no archive registered one.
bool exportTagged(QWidget *parent, const QString &tag)
{
    // The first sheet whose tag matches is used. Tags are compared exactly, which is why
    // btnStampaClick trims the label's text before calling here.
    for (const Sheet &sheet : Targets::sheets())
        if (tag == QLatin1String(sheet.tag)) {
            exportSheet(parent, sheet);
            return true;
        }
    return false;
}

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

TfrmCreaRTF::TfrmCreaRTF(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCreaRTF"));
    Look::gradient(this, Qt::white, Look::dialogShade());

    auto *pictures = new QHBoxLayout;
    // Parallel arrays indexed by i: names[i], glyphs[i] and colours[i] describe one tile, each
    // drawn at size 48.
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
    // Labels are added in reading order, so lblInfo02 comes before lblInfo01. The three bold lines
    // above the separator form the instruction.
    for (QLabel *l : {lblInfo02, lblInfo01, lblInfo03}) {
        l->setFont(Look::verdana(10, true));
        l->setAlignment(Qt::AlignHCenter);
        info->addWidget(l);
    }
    info->addWidget(separator);
    for (QLabel *l : {lblInfo04, lblInfo05, lblInfo06}) {
        l->setFont(Look::verdana(10));
        l->setAlignment(Qt::AlignHCenter);
        info->addWidget(l);
    }

    btnAnnulla = DialogFrame::button(this, "btnAnnulla", QStringLiteral("Annulla"));
    btnStampa = DialogFrame::button(this, "btnStampa", QStringLiteral("Esporta e stampa"));
    // lblMemory is never shown; it only carries the caller tag from CreaRTF::run to
    // btnStampaClick.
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
    // The tag is read back at click time, so the text run wrote into the label is what selects the
    // sheet.
    const QString tag = Text::trimCodes(lblMemory->text());
    if (exportTagged(this, tag))
        close();  // whatever the user answered or whatever happened in the writer
    // Any other tag: nothing happens and the dialog stays open.
}

void TfrmCreaRTF::btnAnnullaClick() { close(); }

namespace CreaRTF {
void run(QWidget *owner, const QString &tag)
{
    // The lambda writes the tag into the dialog. An empty or unregistered tag leaves the export
    // button doing nothing.
    Platform::runSecondary<TfrmCreaRTF>(owner, [&tag](TfrmCreaRTF &d) { d.lblMemory->setText(tag); });
}
}  // namespace CreaRTF
