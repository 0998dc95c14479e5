#pragma once
// Hands the frames of a camera from the thread that makes them to the thread of a receiver
// (the main thread), one at a time, the newest first.
//
// The thread that posts never waits for the receiver: a frame is left in a one-place box and
// the receiver is woken once; frames that arrive before it has taken the box replace the one
// waiting there, so a slow receiver sees fewer frames, always the newest, and the camera keeps
// its own pace. Once closed, the box takes nothing more and hands nothing more over, so that
// no frame reaches a receiver that has stopped its camera.
//
// Share it (std::shared_ptr) between the receiver and whatever posts from the other thread:
// a post still running when the receiver goes away finds the box alive and closed. The receiver
// closes the box before it is destroyed.

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>

#include <functional>
#include <memory>
#include <utility>

template <class Frame>
class NewestFrame : public std::enable_shared_from_this<NewestFrame<Frame>> {
public:
    using Deliver = std::function<void(const Frame &)>;

    // Frames are delivered by calling `deliver` on the thread of `receiver`.
    static std::shared_ptr<NewestFrame> create(QObject *receiver, Deliver deliver)
    {
        return std::shared_ptr<NewestFrame>(new NewestFrame(receiver, std::move(deliver)));
    }

    // Any thread. Keeps `frame` as the one to hand over, replacing a frame still waiting.
    // Returns at once.
    void post(Frame frame)
    {
        QMutexLocker lock(&m_mutex);
        if (!m_open)
            return;
        m_frame = std::move(frame);
        if (m_waiting)
            return;
        m_waiting = true;
        // Posted while the box is locked: close() cannot end between the test above and the
        // posting, so nothing is posted to a receiver that closed the box. The receiver's
        // thread takes the box in its event loop; a receiver destroyed first drops the call.
        std::weak_ptr<NewestFrame> self = this->shared_from_this();
        QMetaObject::invokeMethod(
            m_receiver,
            [self] {
                if (auto box = self.lock())
                    box->take();
            },
            Qt::QueuedConnection);
    }

    // Receiver's thread. Frames posted from now on are dropped, and so is a frame waiting.
    void close()
    {
        QMutexLocker lock(&m_mutex);
        m_open = false;
        m_waiting = false;
        m_frame = Frame();
    }
    // Receiver's thread. Takes frames again.
    void reopen()
    {
        QMutexLocker lock(&m_mutex);
        m_open = true;
    }
    bool isOpen() const
    {
        QMutexLocker lock(&m_mutex);
        return m_open;
    }

private:
    NewestFrame(QObject *receiver, Deliver deliver) : m_receiver(receiver), m_deliver(std::move(deliver)) {}

    void take()
    {
        Frame frame;
        {
            QMutexLocker lock(&m_mutex);
            if (!m_open || !m_waiting)
                return;
            frame = std::move(m_frame);
            m_frame = Frame();
            m_waiting = false;
        }
        // Outside the lock: the camera may post the next frame while this one is handled.
        m_deliver(frame);
    }

    mutable QMutex m_mutex;
    QObject *m_receiver;  // read only while the box is open
    Deliver m_deliver;
    Frame m_frame;
    bool m_waiting = false;
    bool m_open = true;
};
