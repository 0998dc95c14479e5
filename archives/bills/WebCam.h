#pragma once
// The camera window: a live preview of the camera, a captured picture, and the commands that
// switch the camera, capture, save the captured picture and import it into the bills window.

#include <QDialog>

#include <memory>

class PhotoBox;
class QPushButton;
namespace Platform {
class Camera;
}

class TfrmWebCam : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWebCam(QWidget *parent = nullptr);
    ~TfrmWebCam() override;

    PhotoBox *imgCamera;   // the live preview
    PhotoBox *imgTarget;   // the captured picture
    PhotoBox *imgBianco;   // hidden: the camera's placeholder
    QPushButton *btnAccendi;
    QPushButton *btnSpegni;
    QPushButton *btnCattura;
    QPushButton *btnSalvaFotogramma;
    QPushButton *btnImportaFoto;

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
    void Camera(const QImage &frame);
    std::unique_ptr<Platform::Camera> m_camera;
};

extern TfrmWebCam *frmWebCam;
