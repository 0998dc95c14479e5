/*
 * Hands out fake cameras whose frames come from the test rather than from a device. Each Device
 * keeps its on/off state and bumps the counters of the FakeCamera that opened it, and only the
 * camera opened last is reachable through m_last. send() posts the test's pictures into that
 * camera's NewestFrame box from a separate thread, and the box delivers them later on the camera's
 * own thread as frameArrived.
 */
#include "platform/FakeCamera.h"

#include "platform/NewestFrame.h"

#include <thread>

namespace Platform {

class FakeCamera::Device : public Camera {
public:
    explicit Device(FakeCamera *owner) : m_owner(owner)
    {
        m_box = NewestFrame<QImage>::create(this, [this](const QImage &f) { emit frameArrived(f); });
        // The box starts closed, so frames sent before switchOn() go nowhere; switchOn() reopens
        // it.
        m_box->close();
    }
    ~Device() override { switchOff(); }

    bool switchOn() override
    {
        // A machine without a camera refuses the switch-on and leaves every counter as it is.
        if (!m_owner->present)
            return false;
        if (!m_on) {
            m_on = true;
            m_box->reopen();
            ++m_owner->switchOns;
        }
        return true;
    }
    void switchOff() override
    {
        m_box->close();
        if (m_on) {
            m_on = false;
            ++m_owner->switchOffs;
        }
    }
    bool isOn() const override { return m_on; }

    std::shared_ptr<NewestFrame<QImage>> box() const { return m_box; }

private:
    FakeCamera *m_owner;
    std::shared_ptr<NewestFrame<QImage>> m_box;
    bool m_on = false;
};

FakeCamera::FakeCamera(bool present) : present(present) { setCameraProvider(this); }

FakeCamera::~FakeCamera()
{
    // Uninstalls only while still installed, so a provider installed after this one stays in use.
    if (&cameraProvider() == this)
        setCameraProvider(nullptr);
}

bool FakeCamera::isOn() const { return m_last && m_last->isOn(); }

std::unique_ptr<Camera> FakeCamera::open()
{
    auto device = std::make_unique<Device>(this);
    m_last = device.get();
    ++opened;
    return device;
}

int FakeCamera::send(const QList<QImage> &frames)
{
    // m_last is a QPointer, so a destroyed camera reads as null here and nothing is posted.
    if (!m_last || !m_last->isOn())
        return 0;
    auto box = m_last->box();
    std::thread capture([box, frames] {
        for (const QImage &f : frames)
            box->post(f);
    });
    // Joining waits only for the posting; delivery happens when the receiver's event loop runs, so
    // three frames sent at once may arrive as just the last one.
    capture.join();
    return int(frames.size());
}

}  // namespace Platform
