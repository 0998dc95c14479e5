// The receipt photograph of the bills window: loading a picture file, saving it to a file of the
// user's choice, clearing it, the zoom window and the camera window (with the test camera, and on a
// machine without a camera).
#include "BillsFixture.h"
#include "archives/bills/Bolletta.h"
#include "archives/bills/BollettaFoto.h"
#include "archives/bills/BollettaPictures.h"
#include "archives/bills/WebCam.h"
#include "archives/bills/Zoom.h"
#include "core/ImageFile.h"
#include "platform/Camera.h"
#include "platform/FakeCamera.h"
#include "widgets/ClickImage.h"
#include "widgets/PhotoBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace BillsFixture;
using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

// The exact warning expected when writing the photograph fails. Both the bills window's "Salva
// foto" and the camera window's "Salva foto su disco" are checked against this one text.
const QString kSaveAsFailure = QStringLiteral(
    "Attenzione: il sistema non permette di salvare la foto nel file indicato.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella prescelta.");

// Finds a named push button inside a window. It is used for the camera window's commands, which
// are QPushButtons, while the bills window's commands are ClickImage children reached through
// click().
QPushButton *button(QWidget *w, const char *name) { return TestSupport::child<QPushButton>(w, name); }

}  // namespace

// One bills window serves the whole run. A fresh fixture is made before each test and dropped
// after it: the fixture holds a temporary folder and a recorder that answers file dialogs, message
// boxes and modal windows from queues and logs what was shown. Each test queues its answers first,
// then clicks a command and checks the outcome right after the click returns.
class TestBollettaFoto : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;
    // Created once in initTestCase and shared by every test. init shows it and cleanup hides it.
    TfrmBolletta *w = nullptr;

    // The bills window's commands are ClickImage widgets rather than buttons, so they are found by
    // that type and clicked through the support helper.
    void click(const char *name) { TestSupport::click(TestSupport::child<ClickImage>(w, name)); }
    QImage photo() { return w->imgFoto->image(); }
    // Puts a known picture into the photo box through the real load command. The image is written
    // as PNG in the fixture folder, and its path is queued as the next file dialog's answer before
    // the click. If the write fails, QVERIFY marks the test failed and returns before the click.
    void showPicture(const QImage &img)
    {
        QVERIFY(img.save(fx->path("mostrata.png"), "PNG"));
        fx->rec->fileAnswers.enqueue(fx->path("mostrata.png"));
        click("btnCaricaFoto");
    }
    // Runs the camera window from its command, with `script` while it is shown.
    void camera(std::function<void(TfrmWebCam *)> script)
    {
        // The script is queued before the click because the camera window runs modally. The
        // recorder hands the shown window to the next queued script while the click is still
        // inside that modal run. The cast check fails the test if a window of another type comes
        // up.
        fx->rec->modalScripts.enqueue([script](QWidget *d) {
            auto *cam = qobject_cast<TfrmWebCam *>(d);
            QVERIFY(cam);
            script(cam);
        });
        click("btnAcquisisciFoto");
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadPicture_data();
    void loadPicture();
    void loadCancelled();
    void saveToFile_data();
    void saveToFile();
    void saveToFileCancelled();
    void completedNameAsksBeforeReplacing_data();
    void completedNameAsksBeforeReplacing();
    void afterNoTheDialogComesBackWhereTheUserWas_data();
    void afterNoTheDialogComesBackWhereTheUserWas();
    void saveToFileFails();
    void clearTouchesNoFile();
    void zoom();
    void zoomClosesOnItsPanel();

    void cameraWindow();
    void cameraCaptureAndImport();
    void cameraImportWithoutCapture_data();
    void cameraImportWithoutCapture();
    void cameraSwitchOff();
    void cameraClosedStopsAndImportsNothing();
    void cameraSaveFrame();
    void cameraSaveFrameFails();
    void noCamera();
};

// The window is made through the registry by its class name. The cast check confirms that this
// name yields the bills window type.
void TestBollettaFoto::initTestCase()
{
    w = qobject_cast<TfrmBolletta *>(WindowRegistry::create("TfrmBolletta"));
    QVERIFY(w);
}

// Each test gets a new folder and an empty recorder before the window is shown.
void TestBollettaFoto::init()
{
    fx = std::make_unique<Fixture>();
    w->show();
}

void TestBollettaFoto::cleanup()
{
    w->hide();
    fx.reset();
}

// Covers both JPEG extensions accepted by the load filter, plus a bitmap. Each file is written in
// its row's format under its row's name.
void TestBollettaFoto::loadPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpeg") << "ricevuta.jpg" << QByteArray("JPG");
    QTest::newRow("jpeg, long extension") << "ricevuta.jpeg" << QByteArray("JPG");
    QTest::newRow("bitmap") << "ricevuta.bmp" << QByteArray("BMP");
}

void TestBollettaFoto::loadPicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QVERIFY(picture(QSize(300, 420), QColor(30, 140, 60)).save(fx->path(name), format.constData()));
    // The loader's file dialog receives this path as the user's choice.
    fx->rec->fileAnswers.enqueue(fx->path(name));
    click("btnCaricaFoto");
    QVERIFY(looksLike(photo(), QSize(300, 420), QColor(30, 140, 60)));
    // Exactly one dialog has been opened so far, and it was an open dialog, not a save one.
    QCOMPARE(fx->rec->fileDialogs.size(), 1);
    const auto dialog = fx->rec->fileDialogs.first();
    QVERIFY(!dialog.save);
    QCOMPARE(dialog.title, QString("Selezionare un file di immagine in formato Jpeg o Bitmap."));
    QCOMPARE(dialog.filter, QString("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    // A file that holds no picture puts the blank photograph, with no message.
    fx->writeFile("nota.jpg", "non sono una foto");
    fx->rec->fileAnswers.enqueue(fx->path("nota.jpg"));
    click("btnCaricaFoto");
    QCOMPARE(photo(), BollettaPictures::blankPhoto());
    QVERIFY(fx->rec->messages.isEmpty());
}

void TestBollettaFoto::loadCancelled()
{
    showPicture(picture(QSize(20, 20), Qt::red));
    click("btnCaricaFoto");  // no answer: cancelled
    // The earlier red picture must still be there: cancelling the load neither blanks the photo
    // box nor changes it.
    QVERIFY(looksLike(photo(), QSize(20, 20), Qt::red));
}

// Traces how a typed name becomes the written file. "ricevuta" becomes "ricevuta.jpg". "ricevuta."
// gets "jpg" after its dot, giving "ricevuta.jpg" and not "ricevuta..jpg". A name already ending
// in ".jpeg" is kept as typed.
void TestBollettaFoto::saveToFile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("proposed name") << "Foto.jpg" << "Foto.jpg";
    QTest::newRow("bare name gets .jpg") << "ricevuta" << "ricevuta.jpg";
    QTest::newRow("name with a dot at the end") << "ricevuta." << "ricevuta.jpg";
    QTest::newRow("other extension kept") << "ricevuta.jpeg" << "ricevuta.jpeg";
}

void TestBollettaFoto::saveToFile()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    showPicture(picture(QSize(160, 120), QColor(200, 40, 40)));
    // showPicture's load dialog has already used its answer, so this path goes to the save dialog.
    fx->rec->fileAnswers.enqueue(fx->path(typed));
    click("btnSalvaFoto");
    // The load dialog of showPicture is also recorded, so the save dialog is the last entry.
    const auto dialog = fx->rec->fileDialogs.last();
    QVERIFY(dialog.save);
    QCOMPARE(dialog.title, QString("Selezionare la cartella in cui si desidera salvare il file Jpeg."));
    QCOMPARE(dialog.filter, QString("File Jpeg (*.jpg)"));
    QCOMPARE(dialog.suggested, QString("Foto.jpg"));
    // The dialog completes a bare name itself, so that it asks before replacing the file that is
    // really written.
    QCOMPARE(dialog.defaultSuffix, QString("jpg"));
    // A JPEG starts with the bytes FF D8 FF whatever its name. This checks that the bytes are JPEG
    // even when the typed extension was ".jpeg".
    QVERIFY(fx->readFile(written).startsWith("\xFF\xD8\xFF"));
    QVERIFY(looksLike(ImageFile::read(fx->path(written)), QSize(160, 120), QColor(200, 40, 40)));
    QVERIFY(fx->rec->messages.isEmpty());
}

void TestBollettaFoto::saveToFileCancelled()
{
    showPicture(picture(QSize(16, 16), Qt::red));
    // The folder listing is compared before and after, so a cancelled save must create no file
    // under any name.
    const QStringList before = QDir(fx->dir.path()).entryList(QDir::Files);
    click("btnSalvaFoto");
    QCOMPARE(QDir(fx->dir.path()).entryList(QDir::Files), before);
    QVERIFY(fx->rec->messages.isEmpty());
}

void TestBollettaFoto::completedNameAsksBeforeReplacing_data()
{
    // "ricevuta.jpg" is there already. The dialog asks before replacing a name as typed; a name
    // that ends with a dot is completed after it, and then the same question is asked.
    QTest::addColumn<QStringList>("typed");  // the dialog's answers, in turn
    QTest::addColumn<bool>("replace");       // the answer to the question
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("replaced");       // ricevuta.jpg holds the photograph
    QTest::addColumn<QString>("written");     // another file written, if any
    // Yes to the question replaces ricevuta.jpg, and only one dialog is opened.
    QTest::newRow("completed, replaced") << QStringList{"ricevuta."} << true << 1 << true << QString();
    QTest::newRow("completed, not replaced: another name")
        << QStringList{"ricevuta.", "altra."} << false << 1 << false << "altra.jpg";
    // After No, the reopened dialog finds no queued answer and is cancelled. ricevuta.jpg keeps
    // its old text.
    QTest::newRow("completed, not replaced: cancelled") << QStringList{"ricevuta."} << false << 1 << false << QString();
    // The dialog completes a bare name, and asks, itself.
    QTest::newRow("bare name: the dialog asked") << QStringList{"ricevuta"} << true << 0 << true << QString();
    QTest::newRow("typed whole: the dialog asked") << QStringList{"ricevuta.jpg"} << true << 0 << true << QString();
}

void TestBollettaFoto::completedNameAsksBeforeReplacing()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, replace);
    QFETCH(int, questions);
    QFETCH(bool, replaced);
    QFETCH(QString, written);
    // The existing file holds plain text, not a JPEG, so its first bytes show whether it was
    // replaced.
    fx->writeFile("ricevuta.jpg", "vecchia ricevuta");
    showPicture(picture(QSize(40, 30), Qt::blue));
    // Cleared so the dialog and any messages from showPicture are not counted. Dialogs are still
    // counted against a snapshot.
    fx->rec->clear();
    const qsizetype dialogs = fx->rec->fileDialogs.size();
    for (const QString &t : typed)
        fx->rec->fileAnswers.enqueue(fx->path(t));
    fx->rec->answers.enqueue(replace ? Platform::MsgAnswer::Yes : Platform::MsgAnswer::No);
    click("btnSalvaFoto");
    QCOMPARE(fx->rec->messages.size(), questions);
    for (const auto &m : std::as_const(fx->rec->messages)) {
        QCOMPARE(m.kind, MsgKind::Question);
        QCOMPARE(m.text, QString("ricevuta.jpg esiste già.\nVuoi sostituirlo?"));
    }
    // After No the dialog comes back; a cancel there writes nothing.
    QCOMPARE(fx->rec->fileDialogs.size() - dialogs, replace || questions == 0 ? 1 : 2);
    QCOMPARE(fx->readFile("ricevuta.jpg").startsWith("\xFF\xD8\xFF"), replaced);
    // When it was not replaced, the file must hold exactly the old bytes, not just any non-JPEG
    // content.
    if (!replaced)
        QCOMPARE(fx->readFile("ricevuta.jpg"), QByteArray("vecchia ricevuta"));
    if (!written.isEmpty())
        QVERIFY(looksLike(ImageFile::read(fx->path(written)), QSize(40, 30), Qt::blue));
}

void TestBollettaFoto::afterNoTheDialogComesBackWhereTheUserWas_data()
{
    QTest::addColumn<bool>("camera");  // "Salva foto su disco" of the camera window, else "Salva foto"
    QTest::newRow("bills window") << false;
    QTest::newRow("camera window") << true;
}

void TestBollettaFoto::afterNoTheDialogComesBackWhereTheUserWas()
{
    // In a folder of his choice the user types "Foto." where Foto.jpg is, and answers No to the
    // question: the dialog comes back in that folder with the name he typed.
    QFETCH(bool, camera);
    // A subfolder rather than the fixture root, so the reopened dialog is shown to keep the folder
    // as well as the name.
    QVERIFY(QDir(fx->dir.path()).mkpath("ricevute"));
    fx->writeFile("ricevute/Foto.jpg", "vecchia foto");
    // Made before the camera window opens so that window uses it. The bills-window row leaves it
    // unused.
    Platform::FakeCamera fake;
    showPicture(picture(QSize(40, 30), Qt::blue));
    fx->rec->clear();
    const qsizetype before = fx->rec->fileDialogs.size();
    // The three answers are queued in the order they are used: the first dialog gets "Foto.", the
    // question gets No, and the reopened dialog gets "Nuova.".
    fx->rec->fileAnswers.enqueue(fx->path("ricevute/Foto."));
    fx->rec->answers.enqueue(Platform::MsgAnswer::No);
    fx->rec->fileAnswers.enqueue(fx->path("ricevute/Nuova."));
    if (camera) {
        this->camera([&](TfrmWebCam *cam) {
            TestSupport::click(button(cam, "btnAccendi"));
            fake.send(picture(QSize(40, 30), Qt::blue));
            // Lets the preview take the frame before capture, so there is a picture to save.
            QCoreApplication::processEvents();
            TestSupport::click(button(cam, "btnCattura"));
            TestSupport::click(button(cam, "btnSalvaFotogramma"));
        });
    } else {
        click("btnSalvaFoto");
    }
    QCOMPARE(fx->rec->messages.size(), 1);
    QCOMPARE(fx->rec->messages.first().text, QString("Foto.jpg esiste già.\nVuoi sostituirlo?"));
    QCOMPARE(fx->rec->fileDialogs.size() - before, 2);
    const Platform::Recorder::FileDialog first = fx->rec->fileDialogs.at(before);
    const Platform::Recorder::FileDialog again = fx->rec->fileDialogs.at(before + 1);
    // The first dialog proposes the default name, and the user's "Foto." is completed to the
    // existing Foto.jpg.
    QCOMPARE(first.suggested, QString("Foto.jpg"));
    QVERIFY(again.save);
    QCOMPARE(again.title, BollettaFoto::saveTitle());
    // The reopened dialog proposes the full path exactly as typed, trailing dot included, rather
    // than the completed name.
    QCOMPARE(again.suggested, fx->path("ricevute/Foto."));
    QCOMPARE(fx->readFile("ricevute/Foto.jpg"), QByteArray("vecchia foto"));
    // "Nuova." is completed to Nuova.jpg, which receives the photograph, while Foto.jpg keeps its
    // old text.
    QVERIFY(looksLike(ImageFile::read(fx->path("ricevute/Nuova.jpg")), QSize(40, 30), Qt::blue));
}

void TestBollettaFoto::saveToFileFails()
{
    showPicture(picture(QSize(60, 40), Qt::red));
    fx->rec->fileAnswers.enqueue(fx->path("manca/ricevuta.jpg"));  // a folder that does not exist
    click("btnSalvaFoto");
    // A single warning, with no second attempt and no dialog reopened.
    QCOMPARE(fx->rec->messages.size(), 1);
    QCOMPARE(fx->rec->messages.first().kind, MsgKind::Warning);
    QCOMPARE(fx->rec->messages.first().text, kSaveAsFailure);
    // The picture stays.
    QVERIFY(looksLike(photo(), QSize(60, 40), Qt::red));
}

void TestBollettaFoto::clearTouchesNoFile()
{
    // A saved bill whose receipt is 1.jpg in the fixture folder. cmdPrimo moves to it, and the red
    // picture shown proves the receipt was loaded.
    writeBills(*fx, {bill()});
    QVERIFY(ImageFile::writeJpeg(picture(QSize(50, 50), Qt::red), fx->path("1.jpg")));
    const QByteArray before = fx->readFile("1.jpg");
    click("cmdPrimo");
    QVERIFY(looksLike(photo(), QSize(50, 50), Qt::red));
    click("btnCancFoto");
    QCOMPARE(photo(), BollettaPictures::blankPhoto());
    // Clearing changes only what the box shows. The receipt file keeps its bytes.
    QCOMPARE(fx->readFile("1.jpg"), before);
}

void TestBollettaFoto::zoom()
{
    showPicture(picture(QSize(400, 300), Qt::blue));
    // A QPointer becomes null when its widget is destroyed. This tells a deleted zoom window apart
    // from one that was only hidden.
    QPointer<QWidget> seen;
    fx->rec->modalScripts.enqueue([&](QWidget *d) {
        seen = d;
        auto *z = qobject_cast<TfrmZoom *>(d);
        QVERIFY(z);
        QCOMPARE(z->windowTitle(), QString(" Fare clic sulla foto per chiudere questa finestra"));
        QVERIFY(z->windowState() & Qt::WindowMaximized);
        QVERIFY(looksLike(z->imgFoto->image(), QSize(400, 300), Qt::blue));
        // Fitted keeping its proportions.
        const QRect r = z->imgFoto->pictureRect();
        // The picture is 400 by 300, so a fitted rectangle has width×300 ≈ height×400. One pixel
        // of width error costs 300 and one pixel of height error costs 400, so the 400 limit
        // allows one pixel of rounding. For example, 802×600 gives 600, which fails.
        QVERIFY(qAbs(r.width() * 300 - r.height() * 400) <= 400);
        // Clicking the picture closes the window from inside its modal run.
        TestSupport::click(z->imgFoto);
        QVERIFY(!z->isVisible());
    });
    click("btnZoomFoto");
    // The recorder logs the object name of each modal window run. There must be exactly one, the
    // zoom.
    QCOMPARE(fx->rec->modalWindows, QStringList{"frmZoom"});
    QVERIFY(seen.isNull());  // destroyed after its run
}

void TestBollettaFoto::zoomClosesOnItsPanel()
{
    fx->rec->modalScripts.enqueue([&](QWidget *d) {
        auto *z = qobject_cast<TfrmZoom *>(d);
        QCOMPARE(z->imgFoto->image(), BollettaPictures::blankPhoto());
        auto *panel = TestSupport::child<QFrame>(z, "panContainer");
        // A click on the container panel itself, not on the picture, must also close the window.
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QVERIFY(!z->isVisible());
    });
    // Clearing first gives a known blank photograph for the zoom window to show.
    click("btnCancFoto");
    click("btnZoomFoto");
}

void TestBollettaFoto::cameraWindow()
{
    Platform::FakeCamera fake;
    camera([&](TfrmWebCam *cam) {
        QCOMPARE(cam->windowTitle(), QString(" Acquisisci foto da WebCam"));
        QVERIFY(cam->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(cam->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(cam->parentWidget(), w);
        QCOMPARE(button(cam, "btnAccendi")->text(), QString("Accendi WebCam"));
        QCOMPARE(button(cam, "btnSpegni")->text(), QString("Spegni WebCam"));
        QCOMPARE(button(cam, "btnCattura")->text(), QString("Acquisisci foto"));
        QCOMPARE(button(cam, "btnSalvaFotogramma")->text(), QString("Salva foto su disco"));
        QCOMPARE(button(cam, "btnImportaFoto")->text(), QString("Importa foto acquisita"));
        // At open, the preview and the hidden imgBianco show the camera placeholder. The capture
        // box shows its own, different placeholder.
        QCOMPARE(cam->imgCamera->image(), BollettaPictures::cameraPlaceholder());
        QCOMPARE(cam->imgTarget->image(), BollettaPictures::capturePlaceholder());
        QCOMPARE(cam->imgBianco->image(), BollettaPictures::cameraPlaceholder());
        QVERIFY(cam->imgBianco->isHidden());
        // The preview has a fixed size whatever the frame size.
        QCOMPARE(cam->imgCamera->size(), QSize(366, 274));
        QCOMPARE(cam->camCamera().objectName(), QString("camCamera"));
        QVERIFY(!fake.isOn());  // off until switched on
    });
    QCOMPARE(fx->rec->modalWindows, QStringList{"frmWebCam"});
}

void TestBollettaFoto::cameraCaptureAndImport()
{
    Platform::FakeCamera fake;
    camera([&](TfrmWebCam *cam) {
        TestSupport::click(button(cam, "btnAccendi"));
        QVERIFY(fake.isOn());
        // Frames come from the camera's thread; the preview shows the newest once the main thread
        // takes it.
        fake.send({picture(QSize(640, 480), Qt::green), picture(QSize(640, 480), Qt::red)});
        QCOMPARE(cam->imgCamera->image(), BollettaPictures::cameraPlaceholder());
        QCoreApplication::processEvents();
        // Only the newer frame, the red one, is shown. The green one is passed over.
        QVERIFY(looksLike(cam->imgCamera->image(), QSize(640, 480), Qt::red));
        TestSupport::click(button(cam, "btnCattura"));
        QVERIFY(looksLike(cam->imgTarget->image(), QSize(640, 480), Qt::red));
        QVERIFY(fake.isOn());  // capturing leaves the camera on
        fake.send(picture(QSize(640, 480), Qt::blue));
        QCoreApplication::processEvents();
        QVERIFY(looksLike(cam->imgCamera->image(), QSize(640, 480), Qt::blue));
        // A later frame changes the preview but not the captured picture.
        QVERIFY(looksLike(cam->imgTarget->image(), QSize(640, 480), Qt::red));
        TestSupport::click(button(cam, "btnImportaFoto"));
        QVERIFY(!cam->isVisible());
        // Importing closes the window and switches the camera off.
        QVERIFY(!fake.isOn());
    });
    QVERIFY(looksLike(photo(), QSize(640, 480), Qt::red));
    QVERIFY(!fake.exists());  // gone with its window
    // One switch-on from the button and one switch-off from the import.
    QCOMPARE(fake.switchOns, 1);
    QCOMPARE(fake.switchOffs, 1);
    QVERIFY(fx->rec->messages.isEmpty());
}

void TestBollettaFoto::cameraImportWithoutCapture_data()
{
    // What the user does in the camera window before "Importa foto acquisita", no frame captured.
    QTest::addColumn<bool>("present");       // the machine has a camera
    QTest::addColumn<QStringList>("steps");  // "on", "frame" (one reaches the preview), "capture"
    QTest::newRow("nothing") << true << QStringList{};
    QTest::newRow("camera on, nothing captured") << true << QStringList{"on", "frame"};
    QTest::newRow("camera on, captured before any frame") << true << QStringList{"on", "capture"};
    // Without a camera, switching on and capturing are pressed but have nothing to act on.
    QTest::newRow("no camera, capture pressed") << false << QStringList{"on", "capture"};
}

void TestBollettaFoto::cameraImportWithoutCapture()
{
    QFETCH(bool, present);
    QFETCH(QStringList, steps);
    Platform::FakeCamera fake(present);
    // A saved bill with its receipt.
    writeBills(*fx, {bill()});
    QVERIFY(ImageFile::writeJpeg(picture(QSize(80, 60), Qt::red), fx->path("1.jpg")));
    // The receipt's bytes are kept to prove later that saving the card did not rewrite them.
    const QByteArray receipt = fx->readFile("1.jpg");
    click("cmdPrimo");
    QVERIFY(looksLike(photo(), QSize(80, 60), Qt::red));
    camera([&](TfrmWebCam *cam) {
        for (const QString &step : steps) {
            if (step == QLatin1String("on")) {
                TestSupport::click(button(cam, "btnAccendi"));
            } else if (step == QLatin1String("frame")) {
                fake.send(picture(QSize(64, 48), Qt::green));
                QCoreApplication::processEvents();
            } else {
                TestSupport::click(button(cam, "btnCattura"));
            }
        }
        TestSupport::click(button(cam, "btnImportaFoto"));
        QVERIFY(!cam->isVisible());
    });
    // The receipt stays, silently, and saving the card leaves its file as it was.
    QVERIFY(fx->rec->messages.isEmpty());
    QVERIFY(looksLike(photo(), QSize(80, 60), Qt::red));
    // Saving the card shows one information message. The receipt file stays byte for byte as it
    // was, so importing with no capture gives the card no new picture.
    click("btnSalva");
    QCOMPARE(fx->rec->messages.size(), 1);
    QCOMPARE(fx->rec->messages.first().kind, MsgKind::Information);
    QCOMPARE(fx->readFile("1.jpg"), receipt);
}

void TestBollettaFoto::cameraSwitchOff()
{
    Platform::FakeCamera fake;
    camera([&](TfrmWebCam *cam) {
        TestSupport::click(button(cam, "btnAccendi"));
        fake.send(picture(QSize(32, 24), Qt::green));
        // The frame is still in the event queue when the camera is switched off.
        TestSupport::click(button(cam, "btnSpegni"));  // before the main thread took the frame
        QVERIFY(!fake.isOn());
        QCoreApplication::processEvents();
        // The frame pending at switch-off never reaches the preview.
        QCOMPARE(cam->imgCamera->image(), BollettaPictures::cameraPlaceholder());
        // While off, the camera delivers none of the frames sent, as the return of 0 shows.
        QCOMPARE(fake.send(picture(QSize(32, 24), Qt::green)), 0);
        // On again.
        TestSupport::click(button(cam, "btnAccendi"));
        fake.send(picture(QSize(32, 24), Qt::green));
        QCoreApplication::processEvents();
        QVERIFY(looksLike(cam->imgCamera->image(), QSize(32, 24), Qt::green));
    });
    QCOMPARE(fake.switchOns, 2);
    // Two switch-ons from the button clicks. The second switch-off comes from the window closing
    // while the camera was on.
    QCOMPARE(fake.switchOffs, 2);  // and off when the window went
}

void TestBollettaFoto::cameraClosedStopsAndImportsNothing()
{
    Platform::FakeCamera fake;
    showPicture(picture(QSize(12, 12), Qt::blue));
    camera([&](TfrmWebCam *cam) {
        TestSupport::click(button(cam, "btnAccendi"));
        fake.send(picture(QSize(64, 48), Qt::red));
        QCoreApplication::processEvents();
        TestSupport::click(button(cam, "btnCattura"));
        fake.send(picture(QSize(64, 48), Qt::green));  // still on its way when the window closes
        // close() returns true, so the window accepted being closed while a picture was captured
        // but not imported.
        QVERIFY(cam->close());  // the window's close button
        QVERIFY(!fake.isOn());
    });
    // Flushes the late frame after the modal run. The photo box keeps its blue picture, so a
    // capture not imported is discarded on close.
    QCoreApplication::processEvents();
    QVERIFY(looksLike(photo(), QSize(12, 12), Qt::blue));
    QCOMPARE(fake.switchOffs, 1);
}

void TestBollettaFoto::cameraSaveFrame()
{
    Platform::FakeCamera fake;
    camera([&](TfrmWebCam *cam) {
        TestSupport::click(button(cam, "btnAccendi"));
        fake.send(picture(QSize(64, 48), Qt::red));
        QCoreApplication::processEvents();
        TestSupport::click(button(cam, "btnCattura"));
        // A bare name, expected to be completed to scatto.jpg.
        fx->rec->fileAnswers.enqueue(fx->path("scatto"));
        TestSupport::click(button(cam, "btnSalvaFotogramma"));
        // Saving the frame leaves the camera on, unlike importing.
        QVERIFY(fake.isOn());
    });
    // This test loaded no picture first, so the camera's save dialog is the only one. It proposes
    // the same default name as the bills window.
    QCOMPARE(fx->rec->fileDialogs.size(), 1);
    QCOMPARE(fx->rec->fileDialogs.first().suggested, QString("Foto.jpg"));
    QVERIFY(looksLike(ImageFile::read(fx->path("scatto.jpg")), QSize(64, 48), Qt::red));
}

void TestBollettaFoto::cameraSaveFrameFails()
{
    Platform::FakeCamera fake;
    camera([&](TfrmWebCam *cam) {
        TestSupport::click(button(cam, "btnAccendi"));
        fake.send(picture(QSize(64, 48), Qt::red));
        QCoreApplication::processEvents();
        TestSupport::click(button(cam, "btnCattura"));
        // The folder "manca" is never created, so writing fails.
        fx->rec->fileAnswers.enqueue(fx->path("manca/scatto.jpg"));
        TestSupport::click(button(cam, "btnSalvaFotogramma"));
        QCOMPARE(fx->rec->messages.size(), 1);
        QCOMPARE(fx->rec->messages.first().text, kSaveAsFailure);
        // The captured picture stays, and can still be imported.
        QVERIFY(looksLike(cam->imgTarget->image(), QSize(64, 48), Qt::red));
        // After the failed save, importing still works on the captured picture.
        TestSupport::click(button(cam, "btnImportaFoto"));
    });
    QVERIFY(looksLike(photo(), QSize(64, 48), Qt::red));
}

void TestBollettaFoto::noCamera()
{
    // Stands for a machine with no camera.
    Platform::FakeCamera none(false);
    camera([&](TfrmWebCam *cam) {
        TestSupport::click(button(cam, "btnAccendi"));
        TestSupport::click(button(cam, "btnCattura"));
        TestSupport::click(button(cam, "btnSpegni"));
        QCOMPARE(cam->imgCamera->image(), BollettaPictures::cameraPlaceholder());
        // Without a camera, the capture box shows the camera placeholder rather than the capture
        // placeholder it shows in cameraWindow.
        QCOMPARE(cam->imgTarget->image(), BollettaPictures::cameraPlaceholder());
        TestSupport::click(button(cam, "btnImportaFoto"));
    });
    // Switching on never reached a camera, since there was none.
    QCOMPARE(none.switchOns, 0);
    QVERIFY(fx->rec->messages.isEmpty());
    // Nothing was captured: the photo box keeps what it showed.
    QCOMPARE(photo(), BollettaPictures::blankPhoto());
}

// Builds the application object and runs the private slots in declaration order, with init and
// cleanup around each test. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestBollettaFoto)
#include "tst_bollettafoto.moc"
