// The camera seam: frames handed from the capture thread to the main thread, the newest first,
// without the capture thread ever waiting; the test camera; the system's camera on a machine
// without one.
#include "platform/Camera.h"
#include "platform/FakeCamera.h"
#include "platform/NewestFrame.h"

#include <QCoreApplication>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

namespace {
QImage frame(const QColor &c)
{
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Posts `count` numbered frames from a thread of its own and returns when it has posted them.
void postFromThread(const std::shared_ptr<NewestFrame<int>> &box, int from, int count)
{
    std::thread capture([box, from, count] {
        for (int i = from; i < from + count; ++i)
            box->post(i);
    });
    capture.join();
}
}  // namespace

class TestCamera : public QObject {
    Q_OBJECT
private slots:
    void mediaBackendChosenAtStart();
    void newestFrameWins();
    void eachTakenFrameIsDelivered();
    void closedBoxDropsFrames();
    void receiverGoneBeforeTheCall();
    void busyCaptureThreadNeverWaits();

    void fakeCameraDeliversOnTheMainThread();
    void fakeCameraOffDeliversNothing();
    void fakeCameraAbsent();
    void fakeCameraInstallsItself();

    void systemCameraWithoutDevice();
};

// The test, like the program, looks at the system's cameras (below) with the media backend that
// the platform layer chose as the application object was made: Qt's default one would load
// GStreamer where its plugins are installed, and keep its memory to the end.
void TestCamera::mediaBackendChosenAtStart()
{
    QVERIFY(!qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"));
}

void TestCamera::newestFrameWins()
{
    QObject receiver;
    QList<int> got;
    auto box = NewestFrame<int>::create(&receiver, [&](const int &f) { got.append(f); });
    // The capture thread posts fifty frames and ends while the main thread takes none: it
    // never waited for the main thread.
    postFromThread(box, 1, 50);
    QVERIFY(got.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(got, QList<int>{50});
    QCoreApplication::processEvents();
    QCOMPARE(got, QList<int>{50});  // one wake-up for the fifty frames
    box->close();
}

void TestCamera::eachTakenFrameIsDelivered()
{
    QObject receiver;
    QList<int> got;
    auto box = NewestFrame<int>::create(&receiver, [&](const int &f) { got.append(f); });
    postFromThread(box, 1, 1);
    QCoreApplication::processEvents();
    postFromThread(box, 2, 1);
    QCoreApplication::processEvents();
    QCOMPARE(got, (QList<int>{1, 2}));
    box->close();
}

void TestCamera::closedBoxDropsFrames()
{
    QObject receiver;
    QList<int> got;
    auto box = NewestFrame<int>::create(&receiver, [&](const int &f) { got.append(f); });
    postFromThread(box, 1, 3);
    box->close();  // a frame was waiting: it is dropped
    postFromThread(box, 4, 3);
    QCoreApplication::processEvents();
    QVERIFY(got.isEmpty());
    QVERIFY(!box->isOpen());
    box->reopen();
    postFromThread(box, 7, 1);
    QCoreApplication::processEvents();
    QCOMPARE(got, QList<int>{7});
    box->close();
}

void TestCamera::receiverGoneBeforeTheCall()
{
    int delivered = 0;
    std::shared_ptr<NewestFrame<int>> box;
    {
        QObject receiver;
        box = NewestFrame<int>::create(&receiver, [&](const int &) { ++delivered; });
        postFromThread(box, 1, 2);
        box->close();
    }
    // The call waiting for the receiver went with it; a late post finds the box closed.
    postFromThread(box, 3, 1);
    QCoreApplication::processEvents();
    QCOMPARE(delivered, 0);
}

void TestCamera::busyCaptureThreadNeverWaits()
{
    // The main thread takes frames while the capture thread keeps posting: whatever the pace,
    // every delivery is newer than the one before, and the last frame posted is the last one
    // delivered.
    QObject receiver;
    QList<int> got;
    auto box = NewestFrame<int>::create(&receiver, [&](const int &f) { got.append(f); });
    std::atomic<bool> done{false};
    std::thread capture([box, &done] {
        for (int i = 1; i <= 20000; ++i)
            box->post(i);
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents();
    capture.join();
    QCoreApplication::processEvents();
    QVERIFY(!got.isEmpty());
    QCOMPARE(got.last(), 20000);
    for (int i = 1; i < got.size(); ++i)
        QVERIFY(got[i] > got[i - 1]);
    box->close();
}

void TestCamera::fakeCameraDeliversOnTheMainThread()
{
    Platform::FakeCamera fake;
    auto camera = Platform::openCamera();
    QCOMPARE(fake.opened, 1);
    QVERIFY(!camera->isOn());
    QList<QImage> got;
    QList<bool> onMainThread;
    connect(camera.get(), &Platform::Camera::frameArrived, this, [&](const QImage &f) {
        got.append(f);
        onMainThread.append(QThread::currentThread() == qApp->thread());
    });
    QVERIFY(camera->switchOn());
    QVERIFY(fake.isOn());
    QCOMPARE(fake.send({frame(Qt::red), frame(Qt::green), frame(Qt::blue)}), 3);
    QVERIFY(got.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(onMainThread, QList<bool>{true});
    camera->switchOff();
    QCOMPARE(fake.switchOns, 1);
    QCOMPARE(fake.switchOffs, 1);
    camera->switchOff();  // already off: nothing more
    QCOMPARE(fake.switchOffs, 1);
    camera.reset();
    QVERIFY(!fake.exists());
}

void TestCamera::fakeCameraOffDeliversNothing()
{
    Platform::FakeCamera fake;
    auto camera = Platform::openCamera();
    QSignalSpy spy(camera.get(), &Platform::Camera::frameArrived);
    QCOMPARE(fake.send(frame(Qt::red)), 0);  // off: the camera makes no frames
    QVERIFY(camera->switchOn());
    fake.send(frame(Qt::red));
    camera->switchOff();  // switched off before the main thread took the frame
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);
}

void TestCamera::fakeCameraAbsent()
{
    Platform::FakeCamera fake(false);
    auto camera = Platform::openCamera();
    QVERIFY(camera);
    QVERIFY(!camera->switchOn());
    QVERIFY(!camera->isOn());
    QCOMPARE(fake.send(frame(Qt::red)), 0);
    QCOMPARE(fake.switchOns, 0);
    camera->switchOff();
    QCOMPARE(fake.switchOffs, 0);
}

void TestCamera::fakeCameraInstallsItself()
{
    Platform::CameraProvider *system = &Platform::cameraProvider();
    {
        Platform::FakeCamera fake;
        QCOMPARE(&Platform::cameraProvider(), static_cast<Platform::CameraProvider *>(&fake));
    }
    QCOMPARE(&Platform::cameraProvider(), system);
}

void TestCamera::systemCameraWithoutDevice()
{
    if (!QMediaDevices::videoInputs().isEmpty())
        QSKIP("this machine has a camera");
    auto camera = Platform::openCamera();
    QSignalSpy spy(camera.get(), &Platform::Camera::frameArrived);
    QVERIFY(!camera->switchOn());
    QVERIFY(!camera->isOn());
    camera->switchOff();
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);
}

QTEST_MAIN(TestCamera)
#include "tst_camera.moc"
