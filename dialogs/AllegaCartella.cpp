/*
 * Runs the attachments dialog, which edits three blocks, each holding a file path and its
 * description. buildWindow is deferred until the window is first needed, and it makes the three
 * blocks in a loop. Each block is recorded in m_blocks, and the one-block handlers work through
 * it, taking the block index from the numbered slots. Every path chosen with Sfoglia must first
 * pass pathRefusal. "Applica e chiudi" looks up the archive window named by the hidden caller tag
 * in lblMemory, copies the trimmed paths and descriptions into that window's labels lblFile01..03
 * and lblDesc01..03, and then closes.
 */
#include "dialogs/AllegaCartella.h"

#include "dialogs/Targets.h"

#include "core/TextRules.h"
#include "platform/LazyBuild.h"
#include "platform/Misc.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "widgets/CardBinding.h"
#include "widgets/ClickImage.h"
#include "widgets/DialogFrame.h"
#include "widgets/Look.h"
#include "widgets/Pictures.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

VELMORA_WINDOW(TfrmAllegaCartella, frmAllegaCartella)

namespace {
// The archive window each caller tag writes into: each archive registers its own
// (dialogs/Targets.h); tags are compared after trimming, exactly.
QWidget *targetWindow(const QString &tag)
{
    // The first entry whose tag matches decides the result: if that window is not registered,
    // nullptr comes back even when a later entry has the same tag.
    for (const Targets::Attach &t : Targets::attachments())
        if (tag == QLatin1String(t.tag))
            return WindowRegistry::find(QString::fromLatin1(t.window));
    return nullptr;
}

const QString kDialogTitle = QStringLiteral("Selezionare il file da allegare:");
const QString kAllFiles = QStringLiteral("Tutti i file (*.*)");
// The 250 in this text must stay equal to kSlotLength.
const QString kPathTooLong = QStringLiteral(
    "Attenzione: il percorso del file scelto supera i 250 caratteri e non può essere allegato.");

const QString kPathNotStorable = QStringLiteral(
    "Attenzione: il percorso del file scelto contiene caratteri che l'archivio non può registrare: il file non "
    "può essere allegato.");

// The number is zero-padded to two digits: name2("lblCampo", 5) gives "lblCampo05". A number of
// 100 or more keeps all its digits.
QString name2(const char *stem, int n) { return QString::fromLatin1(stem) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The object name is set so that the label can be found with findChild by that name.
QLabel *label(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}
}  // namespace

QString TfrmAllegaCartella::pathTooLongText() { return kPathTooLong; }
QString TfrmAllegaCartella::pathNotStorableText() { return kPathNotStorable; }

// The length is tested before the characters, so a path that is both too long and holds a foreign
// character gets only the length warning. A path of 250 characters passes, one of 251 is refused,
// and an empty path passes.
QString TfrmAllegaCartella::pathRefusal(const QString &path)
{
    // A path longer than the card's slot would be stored cut; one with a character outside the
    // code page would be stored with "?" in its place: either would point nowhere.
    if (path.size() > kSlotLength)
        return kPathTooLong;
    for (const QChar c : path)
        if (!Text::inWin1252(c))
            return kPathNotStorable;
    return {};
}

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *parent) : Showing<QDialog>(parent)
{
    setObjectName(QStringLiteral("frmAllegaCartella"));

    // Until buildWindow runs, every widget pointer and m_blocks is unset, so nothing may touch
    // them before the window is built.
    LazyBuild::later(this, [this] { buildWindow(); });
}

void TfrmAllegaCartella::buildWindow()
{
    Look::gradient(this, Qt::white, Look::dialogShade());

    auto *main = new QVBoxLayout(this);
    lblRigo01 = label(this, QStringLiteral("lblRigo01"),
                      QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia."));
    lblRigo02 = label(this, QStringLiteral("lblRigo02"),
                      QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."));
    lblRigo03 = label(this, QStringLiteral("lblRigo03"),
                      QStringLiteral("Per aprire un file è sufficiente premere il pulsante Apri."));
    main->addWidget(lblRigo01);
    main->addWidget(lblRigo02);
    main->addWidget(lblRigo03);

    const QStringList ordinal = {QStringLiteral("1°"), QStringLiteral("2°"), QStringLiteral("3°")};
    QFrame *shp[3];
    QLabel *pathLabel[3], *descLabel[3];
    ClickImage *clear[3];
    QPushButton *sfoglia[3];
    // One picture is made once and shared by all three clear images.
    const Picture clearPicture = Pictures::tile(QStringLiteral("✕"), Look::crimson(), 24);
    for (int i = 0; i < 3; ++i) {
        const int n = i + 1;
        shp[i] = new QFrame(this);
        shp[i]->setObjectName(name2("shpFile", n));
        shp[i]->setFrameShape(QFrame::StyledPanel);
        Look::solid(shp[i], Look::buttonFace());

        // The path labels take the odd numbers and the descriptions the even ones: block i = 1
        // gets lblCampo03 and lblCampo04.
        pathLabel[i] = label(shp[i], name2("lblCampo", 2 * i + 1),
                             QStringLiteral("Percorso %1 file allegato:").arg(ordinal[i]));
        descLabel[i] = label(shp[i], name2("lblCampo", 2 * i + 2),
                             QStringLiteral("Descrizione %1 file allegato:").arg(ordinal[i]));

        auto *file = new QLineEdit(shp[i]);
        file->setObjectName(name2("txtFile", n));
        // Read-only: the path changes only through Sfoglia, the clear image, or code that sets it
        // from outside.
        file->setReadOnly(true);
        file->setFont(Look::verdana(10, true));
        Look::textColour(file, Look::pathGrey());
        file->setMinimumWidth(460);

        clear[i] = new ClickImage(shp[i], name2("imgCancella", n), QString(), clearPicture);
        clear[i]->setFixedSize(24, 24);

        sfoglia[i] = DialogFrame::button(shp[i], name2("btnSfoglia", n), QStringLiteral("Sfoglia..."));
        auto *apri = DialogFrame::button(shp[i], name2("btnApri", n), QStringLiteral("Apri"));
        // Apri starts disabled and is enabled by fileChange once the path field holds something
        // after trimming.
        apri->setEnabled(false);

        auto *desc = new QLineEdit(shp[i]);
        desc->setObjectName(name2("txtDesc", n));
        desc->setFont(Look::verdana(12, true));
        // The description's slot on the card holds 250 characters: no more can be typed or
        // pasted (a paste brings in what fits).
        CardBinding::limitTyping(desc, kSlotLength);

        auto *grid = new QGridLayout(shp[i]);
        grid->addWidget(pathLabel[i], 0, 0, 1, 4);
        grid->addWidget(file, 1, 0);
        grid->addWidget(clear[i], 1, 1);
        grid->addWidget(sfoglia[i], 1, 2);
        grid->addWidget(apri, 1, 3);
        grid->addWidget(descLabel[i], 2, 0, 1, 4);
        grid->addWidget(desc, 3, 0, 1, 4);
        main->addWidget(shp[i]);

        // The handlers reach the block's widgets only through m_blocks; the numbered members below
        // are copies of the same pointers, set for code outside the class.
        m_blocks[i] = {file, desc, apri};
    }
    shpFile01 = shp[0], shpFile02 = shp[1], shpFile03 = shp[2];
    lblCampo01 = pathLabel[0], lblCampo03 = pathLabel[1], lblCampo05 = pathLabel[2];
    lblCampo02 = descLabel[0], lblCampo04 = descLabel[1], lblCampo06 = descLabel[2];
    txtFile01 = m_blocks[0].file, txtFile02 = m_blocks[1].file, txtFile03 = m_blocks[2].file;
    txtDesc01 = m_blocks[0].desc, txtDesc02 = m_blocks[1].desc, txtDesc03 = m_blocks[2].desc;
    btnApri01 = m_blocks[0].apri, btnApri02 = m_blocks[1].apri, btnApri03 = m_blocks[2].apri;
    imgCancella01 = clear[0], imgCancella02 = clear[1], imgCancella03 = clear[2];
    btnSfoglia01 = sfoglia[0], btnSfoglia02 = sfoglia[1], btnSfoglia03 = sfoglia[2];

    btnApplica = DialogFrame::button(this, "btnApplica", QStringLiteral("Applica e chiudi"));
    btnAnnulla = DialogFrame::button(this, "btnAnnulla", QStringLiteral("Annulla"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);
    main->addLayout(buttons);

    // The caller tag is set by whoever opens the dialog and is read only when "Applica e chiudi"
    // is pressed.
    lblMemory = label(this, QStringLiteral("lblMemory"), QString());
    lblMemory->hide();

    // textChanged also fires on setText and clear, so each way a path changes keeps the block's
    // Apri button in step.
    connect(txtFile01, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile01Change);
    connect(txtFile02, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile02Change);
    connect(txtFile03, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile03Change);
    connect(btnSfoglia01, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia01Click);
    connect(btnSfoglia02, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia02Click);
    connect(btnSfoglia03, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia03Click);
    connect(btnApri01, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri01Click);
    connect(btnApri02, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri02Click);
    connect(btnApri03, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri03Click);
    connect(imgCancella01, &ClickImage::clicked, this, &TfrmAllegaCartella::imgCancella01Click);
    connect(imgCancella02, &ClickImage::clicked, this, &TfrmAllegaCartella::imgCancella02Click);
    connect(imgCancella03, &ClickImage::clicked, this, &TfrmAllegaCartella::imgCancella03Click);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);

    // The frame is fixed last, once every widget is in the layout.
    DialogFrame::fixed(this, QStringLiteral(" Allega file"), DialogFrame::Place::ScreenCentre);
}

// --- one block's handlers --------------------------------------------------------------------

void TfrmAllegaCartella::fileChange(int n)
{
    const Block &b = m_blocks[n];
    // Trimming first means a path made only of what trimCodes removes still leaves Apri disabled.
    b.apri->setEnabled(!Text::trimCodes(b.file->text()).isEmpty());
}

void TfrmAllegaCartella::sfoglia(int n)
{
    // The open-file dialog (dlgFile): every file is listed.
    bool failed = false;
    const QString path = Platform::services().openFileName(this, kDialogTitle, kAllFiles, &failed);
    QLineEdit *file = m_blocks[n].file;
    // When the file dialog fails, the path is cleared; textChanged then disables Apri.
    if (failed) {
        file->clear();
        return;
    }
    if (path.isEmpty())
        return;  // cancelled: the field keeps its value
    // A refused path brings a warning and leaves the field holding its earlier value.
    if (const QString refusal = pathRefusal(path); !refusal.isEmpty()) {
        Platform::warning(this, refusal);
        return;
    }
    file->setText(path);
}

void TfrmAllegaCartella::apri(int n)
{
    // The trimmed path is wrapped in double quotes before it is passed on, so a path with blanks
    // reaches TMisc::Open as one piece.
    TMisc::Open(QLatin1Char('"') + Text::trimCodes(m_blocks[n].file->text()) + QLatin1Char('"'));
}

// Only the path is cleared: the description stays, and textChanged disables Apri.
void TfrmAllegaCartella::cancella(int n) { m_blocks[n].file->clear(); }

void TfrmAllegaCartella::txtFile01Change() { fileChange(0); }
void TfrmAllegaCartella::txtFile02Change() { fileChange(1); }
void TfrmAllegaCartella::txtFile03Change() { fileChange(2); }
void TfrmAllegaCartella::btnSfoglia01Click() { sfoglia(0); }
void TfrmAllegaCartella::btnSfoglia02Click() { sfoglia(1); }
void TfrmAllegaCartella::btnSfoglia03Click() { sfoglia(2); }
void TfrmAllegaCartella::btnApri01Click() { apri(0); }
void TfrmAllegaCartella::btnApri02Click() { apri(1); }
void TfrmAllegaCartella::btnApri03Click() { apri(2); }
void TfrmAllegaCartella::imgCancella01Click() { cancella(0); }
void TfrmAllegaCartella::imgCancella02Click() { cancella(1); }
void TfrmAllegaCartella::imgCancella03Click() { cancella(2); }

// --- commands --------------------------------------------------------------------------------

void TfrmAllegaCartella::btnApplicaClick()
{
    // The tag is trimmed here, and targetWindow then compares it exactly.
    QWidget *w = targetWindow(Text::trimCodes(lblMemory->text()));
    if (!w)
        return;  // unknown tag or no such window: nothing is written, the dialog stays open
    for (int i = 0; i < 3; ++i) {
        const Block &b = m_blocks[i];
        // A target window that lacks one of these labels simply has that value skipped, without
        // any message.
        if (auto *l = w->findChild<QLabel *>(name2("lblFile", i + 1)))
            l->setText(Text::trimCodes(b.file->text()));
        if (auto *l = w->findChild<QLabel *>(name2("lblDesc", i + 1)))
            l->setText(Text::trimCodes(b.desc->text()));
    }
    // The dialog closes only after every value is written; an unknown tag returns earlier and
    // keeps it open.
    close();
}

// Cancelling writes nothing back into the archive window.
void TfrmAllegaCartella::btnAnnullaClick() { close(); }
