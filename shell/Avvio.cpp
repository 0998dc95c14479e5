/*
 * Builds the start menu window, registered as frmAvvio: a fixed 960 by 640 panel centred on a
 * maximised window, with ten archive commands in two rows of five, four round corner commands and
 * a wide address button. Each archive's picture and name button call the same handler, which looks
 * the archive window up by its global name in the window registry, shows it and hides the menu.
 * Exiting, by the exit picture or by closing the window, goes through endProgram, whose guard
 * stops the close it causes from ending the program twice.
 */
#include "shell/Avvio.h"

#include "widgets/ClickImage.h"
#include "core/Formats.h"
#include "widgets/Look.h"
#include "platform/Misc.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "dialogs/Help.h"
#include "shell/Info.h"
#include "shell/Maker.h"
#include "core/Manuale.h"
#include "widgets/ShellLook.h"
#include "shell/Splash.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>

VELMORA_WINDOW(TfrmAvvio, frmAvvio)

namespace {

// The ten archive commands, in their places: two rows of five.
struct ArchiveCommand {
    const char *picture;
    const char *button;
    const char *caption;
    const char *glyph;
    QColor colour;
    // A member function pointer, connected as a slot to both the picture and the button of the
    // row.
    void (TfrmAvvio::*handler)();
};

// The order sets the place: entry i goes in row i / 5 and column i % 5, so the first five make the
// top row.
const ArchiveCommand archiveCommands[] = {
    {"imgContatti", "btnContatti", "Contatti", "\u260E", Look::seaGreen(), &TfrmAvvio::imgContattiClick},
    {"imgScadenze", "btnScadenze", "Scadenze", "31", Look::firebrick(), &TfrmAvvio::imgScadenzeClick},
    {"imgBollette", "btnBollette", "Bollette", "\u20AC", Look::goldenrod(), &TfrmAvvio::imgBolletteClick},
    {"imgProgetti", "btnProgetti", "Progetti", "\u270E", Look::steelBlue(), &TfrmAvvio::imgProgettiClick},
    {"imgEventi", "btnEventi", "Eventi", "\u2605", Look::blueViolet(), &TfrmAvvio::imgEventiClick},
    {"imgLibri", "btnLibri", "Libri", "\u270D", Look::saddleBrown(), &TfrmAvvio::imgLibriClick},
    {"imgDocumenti", "btnDocumenti", "Documenti", "\u00A7", Look::darkSlateGrey(), &TfrmAvvio::imgDocumentiClick},
    {"imgDiplomi", "btnDiplomi", "Diplomi", "\u272A", Look::mediumVioletRed(), &TfrmAvvio::imgDiplomiClick},
    {"imgArticoli", "btnArticoli", "Articoli", "\u275D", Look::darkOliveGreen(), &TfrmAvvio::imgArticoliClick},
    {"imgDVD", "btnDVD", "DVD", "\u25C9", Look::midnightBlue(), &TfrmAvvio::imgDVDClick},
};

constexpr int PanelWidth = 960;
constexpr int PanelHeight = 640;

// Each command is placed by hand inside the panel and sized to its picture, so the clickable area
// is exactly the picture.
ClickImage *command(QWidget *parent, const char *name, const Picture &pm, int x, int y)
{
    auto *c = new ClickImage(parent, QLatin1String(name), QString(), pm);
    c->setGeometry(QRect(QPoint(x, y), pm.size()));
    return c;
}

}  // namespace

TfrmAvvio::TfrmAvvio(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Velmora Pro 3.0"));
    Look::maximised(this);
    Look::gradient(this, Look::greyBlue(), Qt::white);

    auto *panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setFixedSize(PanelWidth, PanelHeight);
    auto *layout = new QGridLayout(this);
    layout->addWidget(panContainer, 0, 0, Qt::AlignCenter);

    ShellLook::rectangle(panContainer, QStringLiteral("shpSfondo"), Qt::white, 0, 0, PanelWidth, PanelHeight);
    const QColor navy = Look::productBlue();
    ShellLook::picture(panContainer, QStringLiteral("icoLogo"), ShellPictures::logo(76), 96, 10);
    ShellLook::picture(panContainer, QStringLiteral("icoTitolo"),
                       ShellPictures::banner(QStringLiteral("Velmora Pro"), QSize(420, 80), navy, 56), 180, 8);
    ShellLook::picture(panContainer, QStringLiteral("icoVersione"),
                       ShellPictures::banner(QStringLiteral("3.0"), QSize(120, 80), Look::crimson(), 56), 568, 8);
    ShellLook::picture(panContainer, QStringLiteral("imgSottotitolo"),
                       ShellPictures::banner(QStringLiteral("Organizer per la casa e l'ufficio"),
                                             QSize(620, 36), Look::slateGrey(), 22, false), 170, 92);

    // left centres the five columns: (960 - 5 * 180) / 2 = 30.
    constexpr int column = 180, left = (PanelWidth - 5 * column) / 2;
    for (int i = 0; i < 10; ++i) {
        const ArchiveCommand &a = archiveCommands[i];
        // For i = 7: column 2, row 1, so x = 30 + 360 = 390 and y = 140 + 170 = 310; the 110-pixel
        // picture then sits at (425, 310) and the 160-pixel button at (400, 428), both centred in
        // the 180-pixel column.
        const int x = left + (i % 5) * column, y = 140 + (i / 5) * 170;
        ClickImage *pic = command(panContainer, a.picture,
                                  ShellPictures::archive(QString::fromUtf8(a.glyph), a.colour, 110),
                                  x + (column - 110) / 2, y);
        ClickImage *btn = command(panContainer, a.button,
                                  ShellPictures::nameButton(QString::fromLatin1(a.caption), QSize(160, 34), a.colour),
                                  x + (column - 160) / 2, y + 118);
        connect(pic, &ClickImage::clicked, this, a.handler);
        connect(btn, &ClickImage::clicked, this, a.handler);
    }

    // Round commands sit 16 pixels in from the panel's corners: the guide command's left edge is
    // 960 - 16 - 56 = 888.
    const int corner = 56;
    connect(command(panContainer, "imgInfo", ShellPictures::roundCommand(QStringLiteral("i"), navy, corner), 16, 16),
            &ClickImage::clicked, this, &TfrmAvvio::imgInfoClick);
    connect(command(panContainer, "imgGuida", ShellPictures::roundCommand(QStringLiteral("?"), Look::seaGreen(), corner),
                    PanelWidth - 16 - corner, 16),
            &ClickImage::clicked, this, &TfrmAvvio::imgGuidaClick);
    connect(command(panContainer, "imgCopyright", ShellPictures::roundCommand(QStringLiteral("\u00A9"), Look::slateGrey(), corner),
                    16, PanelHeight - 16 - corner),
            &ClickImage::clicked, this, &TfrmAvvio::imgCopyrightClick);
    connect(command(panContainer, "imgEsci", ShellPictures::roundCommand(QStringLiteral("Esci"), Look::crimson(), corner),
                    PanelWidth - 16 - corner, PanelHeight - 16 - corner),
            &ClickImage::clicked, this, &TfrmAvvio::imgEsciClick);
    // The address button is 600 wide, with its left edge at x = 180; its top, at 640 - 16 - 56 -
    // 50 = 518, puts it above the bottom row of round commands, which start at 568.
    connect(command(panContainer, "imgSito",
                    ShellPictures::nameButton(Maker::webAddress().mid(7), QSize(600, 36), Look::steelBlue()),
                    (PanelWidth - 600) / 2, PanelHeight - 16 - corner - 50),
            &ClickImage::clicked, this, &TfrmAvvio::imgSitoClick);

    FormCreate();
}

void TfrmAvvio::FormCreate()
{
    // The process-wide formats are set here, before any archive window is created.
    Formats::apply();
}

void TfrmAvvio::openArchive(const char *global)
{
    // nullptr when no registered class has that global name or its instance has not been created
    // yet; the menu then stays as it is.
    QWidget *w = WindowRegistry::find(QLatin1String(global));
    if (!w)
        return;
    w->show();
    hide();
}

void TfrmAvvio::imgContattiClick() { openArchive("frmClienti"); }
void TfrmAvvio::imgScadenzeClick() { openArchive("frmScadenzario"); }
void TfrmAvvio::imgBolletteClick() { openArchive("frmMenuBollette"); }
void TfrmAvvio::imgProgettiClick() { openArchive("frmMenuReferti"); }
void TfrmAvvio::imgEventiClick() { openArchive("frmRegistro"); }
void TfrmAvvio::imgLibriClick() { openArchive("frmLibri"); }
void TfrmAvvio::imgDocumentiClick() { openArchive("frmAltri"); }
void TfrmAvvio::imgDiplomiClick() { openArchive("frmDiplomi"); }
void TfrmAvvio::imgArticoliClick() { openArchive("frmMenuServizi"); }
void TfrmAvvio::imgDVDClick() { openArchive("frmDVD"); }

void TfrmAvvio::imgInfoClick() { Platform::runSecondary<TfrmInfo>(this); }

void TfrmAvvio::imgCopyrightClick() { Platform::runSecondary<TfrmSplash>(this); }

void TfrmAvvio::imgGuidaClick() { Help::show(this, guideTitle(), Manuale::paragraphs()); }

// Opens the whole address, while the button shows it without its first seven characters.
void TfrmAvvio::imgSitoClick() { TMisc::Open(Maker::webAddress()); }

void TfrmAvvio::imgEsciClick() { endProgram(); }

void TfrmAvvio::closeEvent(QCloseEvent *e)
{
    // Closing the menu by its window button ends the program, as its exit picture does.
    e->accept();
    endProgram();
}

void TfrmAvvio::endProgram()
{
    // Ending the program closes the windows still open, this one included: the guard keeps
    // that close from asking again.
    if (m_ending)
        return;
    m_ending = true;
    Platform::terminate();
    // Cleared once terminate returns, so a later exit asks again: with the test Recorder,
    // terminate only counts, and each exit is counted.
    m_ending = false;
}
