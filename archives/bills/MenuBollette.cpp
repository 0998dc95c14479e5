/*
 * Builds the bills menu, the way into the bills window and the payments summary. The constructor
 * builds every widget at once: a heading, a short information text, two boxes each with a picture
 * and an "Apri" button, help and exit images, and a hidden lblMemory. Each time the menu is shown,
 * FormShow resets lblMemory to "avvio". The open buttons write "bolletta" or "riepilogo" into it
 * and then close the menu. closeEvent runs FormClose, which looks the memory up in kNext and shows
 * the registered window it names, so "Esci" leads back to the start window.
 */
#include "archives/bills/MenuBollette.h"

#include "archives/bills/BolletteGuida.h"
#include "core/Formats.h"
#include "core/TextRules.h"
#include "dialogs/Help.h"
#include "platform/WindowRegistry.h"
#include "widgets/ClickImage.h"
#include "widgets/DialogFrame.h"
#include "widgets/Look.h"
#include "widgets/PictureView.h"
#include "widgets/Pictures.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VELMORA_WINDOW(TfrmMenuBollette, frmMenuBollette)

namespace {

// A single colour drives the background gradient, the heading tile and, darkened, the heading
// text.
constexpr QColor kColour = Look::goldenrod();

// Which window the closing shows, by the trimmed memory.
struct Next {
    const char *memory;
    const char *window;
};
// A memory that matches no entry shows no window; the menu still closes.
constexpr Next kNext[] = {
    {"avvio", "frmAvvio"},
    {"bolletta", "frmBolletta"},
    {"riepilogo", "frmMenuRiepCosti"},
};

// One of the two boxes of the menu: the picture, the heading and "Apri".
QFrame *box(QWidget *parent, PictureView *picture, const QString &heading, QPushButton *open)
{
    // The picture and button are created by the caller and handed in; adding them to this frame's
    // layout makes the frame their parent.
    auto *f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    Look::solid(f, Look::cornsilk());
    auto *v = new QVBoxLayout(f);
    v->setContentsMargins(20, 16, 20, 16);
    v->addWidget(picture, 0, Qt::AlignHCenter);
    auto *title = new QLabel(heading, f);
    title->setFont(Look::verdana(12, true));
    title->setAlignment(Qt::AlignCenter);
    Look::textColour(title, Look::midnightBlue());
    v->addWidget(title);
    v->addWidget(open, 0, Qt::AlignHCenter);
    return f;
}

}  // namespace

// Unlike the summary's criteria window, this menu builds its widgets at once in the constructor,
// and FormCreate runs only after they exist.
TfrmMenuBollette::TfrmMenuBollette(QWidget *parent) : Showing<QWidget>(parent)
{
    setWindowTitle(QStringLiteral(" Velmora Pro 3.0 - Archivio ricevute bollette"));
    Look::maximised(this);
    // darker(170) divides the colour's brightness by 1.7, so the gradient runs from a deep shade
    // of the colour down to white.
    Look::gradient(this, kColour.darker(170), Qt::white);

    // A centred panel 760 pixels wide holds all the contents.
    QFrame *panel = Look::centredPanel(this, 760);

    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(32, 24, 32, 24);
    v->setSpacing(16);

    auto *head = new QHBoxLayout;
    head->addWidget(new PictureView(panel, QStringLiteral("imgTitolo"), Pictures::tile(QStringLiteral("€"), kColour, 64)));
    auto *title = new QLabel(QStringLiteral("Archivio ricevute bollette"), panel);
    title->setFont(Look::verdana(18, true));
    Look::textColour(title, kColour.darker(130));
    head->addWidget(title, 1);
    v->addLayout(head);

    lblInformazioni = new QLabel(QStringLiteral("In questo ambiente è possibile archiviare i dati e le foto delle "
                                                "bollette pagate e ottenere il riepilogo dei versamenti effettuati."),
                                 panel);
    lblInformazioni->setObjectName(QStringLiteral("lblInformazioni"));
    lblInformazioni->setWordWrap(true);
    lblInformazioni->setFont(Look::verdana(10));
    v->addWidget(lblInformazioni);

    icoBollette = new PictureView(panel, QStringLiteral("icoBollette"),
                                  Pictures::tile(QStringLiteral("✉"), Look::steelBlue(), 72));
    icoRiepilogo = new PictureView(panel, QStringLiteral("icoRiepilogo"),
                                   Pictures::tile(QStringLiteral("Σ"), Look::seaGreen(), 72));
    btnApriBolletta = DialogFrame::button(panel, QStringLiteral("btnApriBolletta"), QStringLiteral("Apri"));
    btnApriRiepilogo = DialogFrame::button(panel, QStringLiteral("btnApriRiepilogo"), QStringLiteral("Apri"));
    auto *boxes = new QHBoxLayout;
    boxes->setSpacing(24);
    boxes->addWidget(box(panel, icoBollette, QStringLiteral("REGISTRAZIONE RICEVUTE BOLLETTE"), btnApriBolletta));
    boxes->addWidget(box(panel, icoRiepilogo, QStringLiteral("RIEPILOGO VERSAMENTI"), btnApriRiepilogo));
    v->addLayout(boxes);

    auto *pictures = new QHBoxLayout;
    imgGuida = new ClickImage(panel, QStringLiteral("imgGuida"), QStringLiteral("Guida"),
                              Pictures::tile(QStringLiteral("?"), Look::dodgerBlue(), 40));
    imgEsci = new ClickImage(panel, QStringLiteral("imgEsci"), QStringLiteral("Esci"),
                             Pictures::tile(QStringLiteral("✖"), Look::firebrick(), 40));
    pictures->addStretch(1);
    pictures->addWidget(imgGuida);
    pictures->addWidget(imgEsci);
    v->addLayout(pictures);

    // Hidden label read by FormClose; starting at "avvio" means a close with no choice returns to
    // the start window.
    lblMemory = new QLabel(QStringLiteral("avvio"), panel);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    connect(btnApriBolletta, &QPushButton::clicked, this, &TfrmMenuBollette::btnApriBollettaClick);
    connect(btnApriRiepilogo, &QPushButton::clicked, this, &TfrmMenuBollette::btnApriRiepilogoClick);
    connect(imgGuida, &ClickImage::clicked, this, &TfrmMenuBollette::imgGuidaClick);
    connect(imgEsci, &ClickImage::clicked, this, &TfrmMenuBollette::imgEsciClick);

    // Called last, after every widget has been built.
    FormCreate();
}

void TfrmMenuBollette::FormCreate() { Formats::apply(); }

// Reset on every showing, so a choice made during an earlier visit is not reused.
void TfrmMenuBollette::FormShow() { lblMemory->setText(QStringLiteral("avvio")); }

// The memory must be written before close(), because closeEvent reads it at once to choose the
// next window.
void TfrmMenuBollette::btnApriBollettaClick()
{
    lblMemory->setText(QStringLiteral("bolletta"));
    close();
}

void TfrmMenuBollette::btnApriRiepilogoClick()
{
    lblMemory->setText(QStringLiteral("riepilogo"));
    close();
}

// Opens the fourteen-paragraph menu help from BolletteGuida.
void TfrmMenuBollette::imgGuidaClick()
{
    Help::show(this, BolletteGuida::menuTitle(), BolletteGuida::menuParagraphs());
}

// The memory still holds "avvio" from FormShow, so exit leads to the start window.
void TfrmMenuBollette::imgEsciClick() { close(); }

// The event is always accepted, so the menu always closes after the next window has been shown.
void TfrmMenuBollette::closeEvent(QCloseEvent *e)
{
    FormClose();
    e->accept();
}

void TfrmMenuBollette::FormClose()
{
    // Trimmed before the comparison; the loop stops at the first match, even when that window is
    // not registered.
    const QString memory = Text::trimCodes(lblMemory->text());
    for (const Next &n : kNext) {
        if (memory != QLatin1String(n.memory))
            continue;
        if (QWidget *next = WindowRegistry::find(QString::fromLatin1(n.window)))
            next->show();
        break;
    }
    // The menu hides in every case (closing a top-level window hides it).
}
