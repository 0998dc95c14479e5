#include "archives/bills/WebCam.h"

#include "archives/bills/BollettaFoto.h"
#include "archives/bills/BollettaPictures.h"
#include "core/Names.h"
#include "platform/Camera.h"
#include "platform/LazyBuild.h"
#include "platform/WindowRegistry.h"
#include "widgets/DialogFrame.h"
#include "widgets/Look.h"
#include "widgets/PhotoBox.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VELMORA_WINDOW(TfrmWebCam, frmWebCam)

// The bills window's photograph, which the captured picture replaces.
const bool kTies = Names::tie(QStringLiteral("frmWebCam"), QStringLiteral("frmBolletta"), QStringLiteral("imgFoto"));

namespace {
const QSize kBox(366, 274);

QLabel *heading(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setFont(Look::verdana(10, true));
    Look::textColour(l, Look::midnightBlue());
    return l;
}
}  // namespace

TfrmWebCam::TfrmWebCam(QWidget *parent) : Showing<QDialog>(parent), m_camera(Platform::openCamera())
{
    setObjectName(QStringLiteral("frmWebCam"));
    setWindowTitle(QStringLiteral(" Acquisisci foto da WebCam"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    DialogFrame::place(this, DialogFrame::Place::OverOwner);

    LazyBuild::later(this, [this] { buildWindow(); });
}

void TfrmWebCam::buildWindow()
{
    Look::gradient(this, Qt::white, Look::lightSteelBlue());
    m_camera->setObjectName(QStringLiteral("camCamera"));

    imgCamera = new PhotoBox(this, QStringLiteral("imgCamera"), kBox);
    imgTarget = new PhotoBox(this, QStringLiteral("imgTarget"), kBox);
    imgBianco = new PhotoBox(this, QStringLiteral("imgBianco"), kBox);
    imgBianco->hide();
    imgBianco->setImage(BollettaPictures::cameraPlaceholder());
    imgCamera->assign(*imgBianco);
    imgTarget->setImage(BollettaPictures::capturePlaceholder());

    btnAccendi = DialogFrame::button(this, QStringLiteral("btnAccendi"), QStringLiteral("Accendi WebCam"));
    btnSpegni = DialogFrame::button(this, QStringLiteral("btnSpegni"), QStringLiteral("Spegni WebCam"));
    btnCattura = DialogFrame::button(this, QStringLiteral("btnCattura"), QStringLiteral("Acquisisci foto"));
    btnSalvaFotogramma =
        DialogFrame::button(this, QStringLiteral("btnSalvaFotogramma"), QStringLiteral("Salva foto su disco"));
    btnImportaFoto =
        DialogFrame::button(this, QStringLiteral("btnImportaFoto"), QStringLiteral("Importa foto acquisita"));

    auto *grid = new QGridLayout(this);
    // A fixed size: the window offers minimising and closing, and no maximising.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(20);
    grid->addWidget(heading(this, QStringLiteral("WebCam")), 0, 0);
    grid->addWidget(heading(this, QStringLiteral("Foto acquisita")), 0, 1);
    grid->addWidget(imgCamera, 1, 0);
    grid->addWidget(imgTarget, 1, 1);
    auto *left = new QHBoxLayout;
    left->addWidget(btnAccendi);
    left->addWidget(btnSpegni);
    left->addWidget(btnCattura);
    auto *right = new QHBoxLayout;
    right->addWidget(btnSalvaFotogramma);
    right->addWidget(btnImportaFoto);
    grid->addLayout(left, 2, 0);
    grid->addLayout(right, 2, 1);

    connect(btnAccendi, &QPushButton::clicked, this, &TfrmWebCam::btnAccendiClick);
    connect(btnSpegni, &QPushButton::clicked, this, &TfrmWebCam::btnSpegniClick);
    connect(btnCattura, &QPushButton::clicked, this, &TfrmWebCam::btnCatturaClick);
    connect(btnSalvaFotogramma, &QPushButton::clicked, this, &TfrmWebCam::btnSalvaFotogrammaClick);
    connect(btnImportaFoto, &QPushButton::clicked, this, &TfrmWebCam::btnImportaFotoClick);
    // Frames arrive on the main thread, the newest first (platform/Camera.h).
    connect(m_camera.get(), &Platform::Camera::frameArrived, this, &TfrmWebCam::Camera);
}

TfrmWebCam::~TfrmWebCam()
{
    // No frame may reach the window once it is going.
    m_camera->switchOff();
}

void TfrmWebCam::Camera(const QImage &frame)
{
    imgCamera->setImage(frame);
    m_frameShown = true;
}

// Without a camera nothing happens: the preview keeps its picture and nothing is shown.
void TfrmWebCam::btnAccendiClick() { m_camera->switchOn(); }

void TfrmWebCam::btnSpegniClick() { m_camera->switchOff(); }

// The picture that the preview shows now; the camera keeps running. Without a frame in the
// preview (no camera, or none arrived yet) nothing is captured, whatever the box then shows.
void TfrmWebCam::btnCatturaClick()
{
    imgTarget->assign(*imgCamera);
    m_captured = m_frameShown;
}

// A file that cannot be written is reported and the captured picture stays.
void TfrmWebCam::btnSalvaFotogrammaClick() { BollettaFoto::saveAs(this, imgTarget->image()); }

// Only a captured frame goes into the bill: with nothing captured the bill keeps its photograph
// (the placeholder of the captured picture would replace the receipt at the card's next save).
void TfrmWebCam::btnImportaFotoClick()
{
    m_camera->switchOff();
    QWidget *bills = m_captured ? WindowRegistry::find(QStringLiteral("frmBolletta")) : nullptr;
    if (bills) {
        Names::child<PhotoBox>(bills, QStringLiteral("imgFoto"))->assign(*imgTarget);
    }
    close();
}

void TfrmWebCam::closeEvent(QCloseEvent *e)
{
    m_camera->switchOff();
    QDialog::closeEvent(e);
}

void TfrmWebCam::hideEvent(QHideEvent *e)
{
    // However the window goes (closed, or its modal run ended), the camera goes off with it; a
    // minimised window keeps it on.
    if (!e->spontaneous())
        m_camera->switchOff();
    QDialog::hideEvent(e);
}
