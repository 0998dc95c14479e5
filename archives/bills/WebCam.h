#pragma once
// The camera window: a live preview of the camera, a captured picture, and the commands that
// switch the camera, capture, save the captured picture and import it into the bills window.

#include "widgets/Showing.h"

#include <QDialog>

#include <memory>

class PhotoBox;
class QPushButton;
namespace Platform {
class Camera;
}

class TfrmWebCam : public Showing<QDialog> {
    Q_OBJECT
public:
    explicit TfrmWebCam(QWidget *parent = nullptr);
    ~TfrmWebCam() override;

    PhotoBox *imgCamera = nullptr;   // the live preview
    PhotoBox *imgTarget = nullptr;   // the captured picture
    PhotoBox *imgBianco = nullptr;   // hidden: the camera's placeholder
    QPushButton *btnAccendi = nullptr;
    QPushButton *btnSpegni = nullptr;
    QPushButton *btnCattura = nullptr;
    QPushButton *btnSalvaFotogramma = nullptr;
    QPushButton *btnImportaFoto = nullptr;

    Platform::Camera &camCamera() const { return *m_camera; }

public slots:
    void btnAccendiClick();
    void btnSpegniClick();
    void btnCatturaClick();
    void btnSalvaFotogrammaClick();
    void btnImportaFotoClick();

protected:
    void closeEvent(QCloseEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    // The window's contents, built when first needed.
    void buildWindow();
    void Camera(const QImage &frame);
    std::unique_ptr<Platform::Camera> m_camera;
    // The preview shows a frame of the camera (not its placeholder), and the captured picture
    // is such a frame: only then has "Importa foto acquisita" something to import.
    bool m_frameShown = false;
    bool m_captured = false;
};

extern TfrmWebCam *frmWebCam;
