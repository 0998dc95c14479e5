#include "platform/Camera.h"

#include "platform/NewestFrame.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace Platform {

namespace {

// The system's default camera through Qt Multimedia. The video sink reports every frame on the
// thread that made it; the frame (a shared handle, cheap to copy) goes into the box at once, and
// is turned into a picture on the main thread when the box is taken.
class SystemCamera : public Camera {
public:
    SystemCamera()
    {
        m_box = NewestFrame<QVideoFrame>::create(this, [this](const QVideoFrame &f) {
            const QImage image = f.toImage();
            if (!image.isNull())
                emit frameArrived(image);
        });
        m_box->close();  // off until switched on
    }

    ~SystemCamera() override { switchOff(); }

    bool switchOn() override
    {
        if (m_camera)
            return true;
        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        if (device.isNull())
            return false;
        m_camera = std::make_unique<QCamera>(device);
        m_sink = std::make_unique<QVideoSink>();
        m_session = std::make_unique<QMediaCaptureSession>();
        m_session->setCamera(m_camera.get());
        m_session->setVideoSink(m_sink.get());
        m_box->reopen();
        // Direct: runs on whichever thread the sink reports from, and only fills the box. The
        // box is held by the connection too, so a report still running while this camera goes
        // away finds it alive, and closed.
        auto box = m_box;
        m_frames = QObject::connect(m_sink.get(), &QVideoSink::videoFrameChanged, m_sink.get(),
                         [box](const QVideoFrame &f) { box->post(f); }, Qt::DirectConnection);
        m_camera->start();
        return true;
    }

    void switchOff() override
    {
        m_box->close();
        if (!m_camera)
            return;
        m_camera->stop();
        QObject::disconnect(m_frames);
        m_session->setVideoSink(nullptr);
        m_session->setCamera(nullptr);
        m_session.reset();
        m_sink.reset();
        m_camera.reset();
    }

    bool isOn() const override { return m_camera != nullptr; }

private:
    std::shared_ptr<NewestFrame<QVideoFrame>> m_box;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QVideoSink> m_sink;
    std::unique_ptr<QMediaCaptureSession> m_session;
    QMetaObject::Connection m_frames;
};

class SystemCameras : public CameraProvider {
public:
    std::unique_ptr<Camera> open() override { return std::make_unique<SystemCamera>(); }
};

CameraProvider *g_provider = nullptr;

}  // namespace

CameraProvider &cameraProvider()
{
    static SystemCameras system;
    return g_provider ? *g_provider : system;
}

void setCameraProvider(CameraProvider *p) { g_provider = p; }

std::unique_ptr<Camera> openCamera() { return cameraProvider().open(); }

}  // namespace Platform
