#pragma once
// The camera as the program uses it: switched on and off, and handing over what it sees.
//
// The program opens the system's camera (Qt Multimedia: the default video input, a capture
// session and a video sink). Tests install a FakeCamera (platform/FakeCamera.h) that shows
// pictures of their own, or plays a machine without a camera; it installs itself while it
// lives, as the Recorder does.
//
// Frames are made on the camera's own thread. They reach the receiver on the main thread
// through a one-place box (platform/NewestFrame.h): the camera never waits for the main thread,
// and a frame that arrives while another is still waiting replaces it.

#include <QImage>
#include <QObject>

#include <memory>

namespace Platform {

class Camera : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Camera() override = default;

    // Switches the camera on. False when there is no camera to switch on; nothing else
    // happens then, and no frame ever arrives.
    virtual bool switchOn() = 0;
    // Switches the camera off. Once it returns, no frame arrives any more (not even one that
    // was already on its way). Switching off a camera that is off does nothing.
    virtual void switchOff() = 0;
    virtual bool isOn() const = 0;

signals:
    // The newest frame, on the main thread.
    void frameArrived(const QImage &frame);
};

// Where cameras come from.
class CameraProvider {
public:
    virtual ~CameraProvider() = default;
    // A camera, switched off. Never null: on a machine without a camera it is one that cannot
    // be switched on.
    virtual std::unique_ptr<Camera> open() = 0;
};

// The camera to use, switched off, from the provider in use.
std::unique_ptr<Camera> openCamera();

// The provider in use: the system's cameras unless a test installed its own.
CameraProvider &cameraProvider();
void setCameraProvider(CameraProvider *p);  // nullptr restores the system's cameras

}  // namespace Platform
