#pragma once
// The camera's stand-in for tests: it installs itself as the camera provider while it lives,
// as the Recorder installs itself as the services. The cameras it opens show the pictures that
// the test sends, made on a thread of their own as a real camera's are, or play a machine
// without a camera.

#include "platform/Camera.h"

#include <QImage>
#include <QList>
#include <QPointer>

namespace Platform {

class FakeCamera : public CameraProvider {
public:
    // `present` false: a machine without a camera (nothing can be switched on).
    explicit FakeCamera(bool present = true);
    ~FakeCamera() override;

    bool present;

    // --- what happened -------------------------------------------------------------------
    int opened = 0;      // cameras handed out
    int switchOns = 0;   // successful switch-ons
    int switchOffs = 0;  // switch-offs of a camera that was on
    // Whether the camera opened last exists and is on now.
    bool isOn() const;
    // Whether the camera opened last still exists.
    bool exists() const { return !m_last.isNull(); }

    // --- what the camera sees ------------------------------------------------------------
    // Sends `frames` in order from a thread of their own, as a camera's capture thread would,
    // and returns once that thread has posted them all (without waiting for the main thread to
    // take any). Frames sent while the camera is off, or without a camera, go nowhere. Returns
    // how many were posted.
    int send(const QList<QImage> &frames);
    int send(const QImage &frame) { return send(QList<QImage>{frame}); }

    std::unique_ptr<Camera> open() override;

private:
    class Device;
    QPointer<Device> m_last;
};

}  // namespace Platform
