// The date picker and the read-only date fields that open it.

#include "support/TestSupport.h"
#include "dialogs/Calendario.h"
#include "dialogs/DateField.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

using TestSupport::child;

namespace {

// Stand-ins for the archive windows that own date fields: each is registered under the
// archive window's global reference and carries the date fields by name.
struct Fake {
    // className is the key WindowRegistry::create builds by, global is the object name given to
    // the built window and the name WindowRegistry::find is asked for, and fields are the object
    // names of the QLineEdit children the factory in initTestCase adds.
    const char *className;
    const char *global;
    QStringList fields;
};
// The list is a function-local static, built on the first call and shared by every test, so
// fillAll and the checking loops always walk the windows and fields in the same order.
const QList<Fake> &fakes()
{
    static const QList<Fake> f = {
        {"TfrmRefertiFake", "frmReferti", {"txtDataInizio", "txtDataScade"}},
        {"TfrmDiplomiFake", "frmDiplomi", {"txtData"}},
        {"TfrmAltriFake", "frmAltri", {"txtDataPro", "txtDataDes"}},
        {"TfrmBollettaFake", "frmBolletta", {"txtDataSca", "txtDataPag"}},
        {"TfrmRegistroFake", "frmRegistro", {"txtDataSca", "txtDataInizio", "txtDataFine"}},
        {"TfrmLibriFake", "frmLibri", {"txtScadenza"}},
        {"TfrmDVDFake", "frmDVD", {"txtScadenza"}},
    };
    return f;
}

// Returns null when nothing is registered under that global, as after windowNotBuilt deletes
// frmBolletta.
QWidget *window(const char *global) { return WindowRegistry::find(QString::fromLatin1(global)); }

// Gives null when the window is not built or has no QLineEdit of that name; most callers
// dereference the result directly, so they rely on every Fake window existing.
QLineEdit *field(const char *global, const QString &name)
{
    QWidget *w = window(global);
    return w ? w->findChild<QLineEdit *>(name) : nullptr;
}

// Every date field of every fake window, with a text that tells them apart.
void fillAll()
{
    // Dereferences each field without a check, so it must run while every Fake window is built;
    // windowNotBuilt calls it before deleting one. One shared text lets a later loop spot any
    // field that changed.
    for (const Fake &f : fakes())
        for (const QString &n : f.fields)
            field(f.global, n)->setText(QStringLiteral("01/01/2000"));
}

// Keyboard focus and QTest::keyClick need an active window, so tests call this before setFocus and
// before sending keys.
void showActive(QWidget *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

}  // namespace

// Each slot ending in _data feeds rows to the slot of the same name without the suffix, and
// QTEST_MAIN runs the slots in the order declared here.
class TstCalendario : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void layoutAndToday();
    void importWritesTaggedField_data();
    void importWritesTaggedField();
    void chosenDate();
    void unknownTag_data();
    void unknownTag();
    void windowNotBuilt();
    void annullaWritesNothing();
    void dateFieldKeys_data();
    void dateFieldKeys();
    void dateFieldMouseOnlyFocuses();
    void dateFieldWholeRun();
};

void TstCalendario::initTestCase()
{
    for (const Fake &f : fakes()) {
        const QStringList names = f.fields;
        const QString global = QString::fromLatin1(f.global);
        // global and names are captured by copy because the factory runs again after initTestCase
        // returns, when windowNotBuilt rebuilds frmBolletta and f no longer exists.
        WindowRegistry::add(f.className, f.global, [global, names]() -> QWidget * {
            auto *w = new QWidget;
            w->setObjectName(global);
            auto *lay = new QVBoxLayout(w);
            for (const QString &n : names) {
                auto *e = new QLineEdit(w);
                e->setObjectName(n);
                lay->addWidget(e);
            }
            return w;
        });
        // Builds each window once up front, so every test finds all seven; a failure here stops
        // the whole test case.
        QVERIFY(WindowRegistry::create(QString::fromLatin1(f.className)));
    }
}

void TstCalendario::cleanupTestCase()
{
    // window() gives null for a window not built, and deleting null does nothing, so a window that
    // was never rebuilt is skipped.
    for (const Fake &f : fakes())
        delete window(f.global);
}

void TstCalendario::layoutAndToday()
{
    TestSupport::Fixture fx;
    TfrmCalendario d;
    // The object names checked here are the names the other tests look children up by.
    QCOMPARE(d.objectName(), QString("frmCalendario"));
    QCOMPARE(d.windowTitle(), QString(" Importazione data"));
    QCOMPARE(child<QLabel>(&d, "lblCampo001")->text(), QString("Importare una data:"));
    QVERIFY(child<QWidget>(&d, "bkgCalendario"));
    QCOMPARE(child<QPushButton>(&d, "btnAnnulla")->text(), QString("Annulla"));
    QCOMPARE(child<QPushButton>(&d, "btnImportaData")->text(), QString("Importa"));
    // lblMemory is never shown; its text is the tag that tells the import which field to write.
    QVERIFY(child<QLabel>(&d, "lblMemory")->isHidden());
    // The calendar starts on today as the layer tells it.
    QCOMPARE(child<QCalendarWidget>(&d, "calAppuntamenti")->selectedDate(), QDate(2026, 3, 14));
    // Moving the recorder's clock before building a second dialog shows the calendar takes "today"
    // from the clock at construction; the first dialog used the fixture's default clock.
    fx.rec->clock = QDateTime(QDate(2031, 12, 5), QTime(23, 59));
    TfrmCalendario later;
    QCOMPARE(later.calAppuntamenti->selectedDate(), QDate(2031, 12, 5));
}

void TstCalendario::importWritesTaggedField_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    // The pair of window and field names the target, not the field name alone: txtDataInizio,
    // txtDataSca and txtScadenza each occur in two windows.
    QTest::newRow("referti_datainizio") << "referti_datainizio" << "frmReferti" << "txtDataInizio";
    QTest::newRow("referti_datascade") << "referti_datascade" << "frmReferti" << "txtDataScade";
    QTest::newRow("datadiploma") << "datadiploma" << "frmDiplomi" << "txtData";
    QTest::newRow("datapro") << "datapro" << "frmAltri" << "txtDataPro";
    QTest::newRow("datades") << "datades" << "frmAltri" << "txtDataDes";
    QTest::newRow("datasca") << "datasca" << "frmBolletta" << "txtDataSca";
    QTest::newRow("datapag") << "datapag" << "frmBolletta" << "txtDataPag";
    QTest::newRow("registro") << "registro" << "frmRegistro" << "txtDataSca";
    QTest::newRow("data_inizio") << "data_inizio" << "frmRegistro" << "txtDataInizio";
    QTest::newRow("data_fine") << "data_fine" << "frmRegistro" << "txtDataFine";
    QTest::newRow("libri_scadenza") << "libri_scadenza" << "frmLibri" << "txtScadenza";
    QTest::newRow("dvd_scadenza") << "dvd_scadenza" << "frmDVD" << "txtScadenza";
}

void TstCalendario::importWritesTaggedField()
{
    QFETCH(QString, tag);
    QFETCH(QString, window);
    QFETCH(QString, field);
    TestSupport::Fixture fx;
    fillAll();
    TfrmCalendario d;
    // Setting lblMemory's text is how the tag reaches the dialog before the import button is
    // pressed.
    d.lblMemory->setText(tag);
    d.show();
    TestSupport::click(d.btnImportaData);
    // A known tag writes the date and then closes the picker.
    QVERIFY(!d.isVisible());
    // Exactly the tagged field changed.
    for (const Fake &f : fakes())
        for (const QString &n : f.fields) {
            const bool tagged = window == QLatin1String(f.global) && field == n;
            // ::field is qualified because the fetched QString named field hides the helper. The
            // expected text is the fixture clock's day, written day/month/year with two-digit day
            // and month.
            QCOMPARE(::field(f.global, n)->text(), tagged ? QString("14/03/2026") : QString("01/01/2000"));
        }
    // A successful import shows no message.
    QVERIFY(fx.rec->messages.isEmpty());
}

void TstCalendario::chosenDate()
{
    TestSupport::Fixture fx;
    // Cleared first, so any text found afterwards can only come from the import.
    field("frmLibri", "txtScadenza")->clear();
    TfrmCalendario d;
    d.lblMemory->setText("libri_scadenza");
    showActive(&d);
    // The calendar's day grid is a QTableView inside QCalendarWidget; key clicks sent to it move
    // the selection.
    auto *view = d.calAppuntamenti->findChild<QTableView *>();
    QVERIFY(view);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Down);   // one week later
    QTest::keyClick(view, Qt::Key_Right);  // and one day
    // Down adds 7 days and Right adds 1, so the selection is 8 days after the clock's day.
    QCOMPARE(d.calAppuntamenti->selectedDate(), QDate(2026, 3, 22));
    TestSupport::click(d.btnImportaData);
    QCOMPARE(field("frmLibri", "txtScadenza")->text(), QString("22/03/2026"));
}

void TstCalendario::unknownTag_data()
{
    QTest::addColumn<QString>("tag");
    // The tag must match exactly: no trimming and no case folding, and a prefix of a valid tag
    // does not match.
    QTest::newRow("empty") << "";
    QTest::newRow("other case") << "Libri_Scadenza";
    QTest::newRow("blank before") << " libri_scadenza";
    QTest::newRow("blank after") << "libri_scadenza ";
    QTest::newRow("attachments tag") << "libri";
}

void TstCalendario::unknownTag()
{
    QFETCH(QString, tag);
    TestSupport::Fixture fx;
    fillAll();
    TfrmCalendario d;
    d.lblMemory->setText(tag);
    d.show();
    TestSupport::click(d.btnImportaData);
    // With an unknown tag the import writes nothing and leaves the picker open.
    QVERIFY(d.isVisible());  // only "Annulla" closes it
    for (const Fake &f : fakes())
        for (const QString &n : f.fields)
            QCOMPARE(field(f.global, n)->text(), QString("01/01/2000"));
    TestSupport::click(d.btnAnnulla);
    QVERIFY(!d.isVisible());
}

void TstCalendario::windowNotBuilt()
{
    TestSupport::Fixture fx;
    fillAll();
    // Deleting the window takes it out of what WindowRegistry::find returns, as the next check
    // verifies.
    delete window("frmBolletta");  // as if the bills window were not built yet
    QVERIFY(!window("frmBolletta"));
    TfrmCalendario d;
    d.lblMemory->setText("datasca");
    d.show();
    TestSupport::click(d.btnImportaData);
    // A known tag whose window is not built behaves like an unknown tag: no write, no message, the
    // picker stays open.
    QVERIFY(d.isVisible());  // nothing written, the picker stays open
    QVERIFY(fx.rec->messages.isEmpty());
    // The deleted window is skipped, since field() would return null for it.
    for (const Fake &f : fakes())
        if (window(f.global))
            for (const QString &n : f.fields)
                QCOMPARE(field(f.global, n)->text(), QString("01/01/2000"));
    // Rebuilds frmBolletta with its factory, so later tests and cleanupTestCase find it again.
    QVERIFY(WindowRegistry::create("TfrmBollettaFake"));
}

void TstCalendario::annullaWritesNothing()
{
    TestSupport::Fixture fx;
    fillAll();
    TfrmCalendario d;
    d.lblMemory->setText("datadiploma");
    d.show();
    // Annulla writes nothing even when the tag names a real field.
    TestSupport::click(d.btnAnnulla);
    QVERIFY(!d.isVisible());
    QCOMPARE(field("frmDiplomi", "txtData")->text(), QString("01/01/2000"));
}

void TstCalendario::dateFieldKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("after");
    // Backspace and Delete only empty the field; every other key listed opens the picker instead
    // of editing.
    QTest::newRow("Backspace empties") << int(Qt::Key_Backspace) << false << "";
    QTest::newRow("Delete empties") << int(Qt::Key_Delete) << false << "";
    QTest::newRow("Enter opens") << int(Qt::Key_Return) << true << "05/05/2025";
    QTest::newRow("keypad Enter opens") << int(Qt::Key_Enter) << true << "05/05/2025";
    QTest::newRow("a letter opens") << int(Qt::Key_A) << true << "05/05/2025";
    QTest::newRow("a digit opens") << int(Qt::Key_1) << true << "05/05/2025";
    QTest::newRow("space opens") << int(Qt::Key_Space) << true << "05/05/2025";
    QTest::newRow("arrow opens") << int(Qt::Key_Left) << true << "05/05/2025";
}

void TstCalendario::dateFieldKeys()
{
    QFETCH(int, key);
    QFETCH(bool, opens);
    QFETCH(QString, after);
    TestSupport::Fixture fx;
    QWidget owner;
    auto *date = new QLineEdit(&owner);
    date->setText("05/05/2025");
    // install makes the field read-only, so keys never edit it directly, and the tag given here is
    // what the picker later shows in lblMemory.
    DateField::install(date, "datadiploma");
    QVERIFY(date->isReadOnly());
    showActive(&owner);
    date->setFocus();
    QString tag;
    QWidget *parent = nullptr;
    QDate start;
    // The recorder hands the shown modal window to this queued script, which copies the tag,
    // parent and start date out before the picker is destroyed.
    fx.rec->modalScripts.enqueue([&](QWidget *w) {
        tag = w->findChild<QLabel *>("lblMemory")->text();
        parent = w->parentWidget();
        start = w->findChild<QCalendarWidget *>("calAppuntamenti")->selectedDate();
    });
    QTest::keyClick(date, Qt::Key(key));
    // modalWindows lists the object names of the modal windows shown, so it stays empty when the
    // key only empties the field.
    QCOMPARE(fx.rec->modalWindows, opens ? QStringList{"frmCalendario"} : QStringList{});
    QCOMPARE(date->text(), after);  // the picker was closed without importing
    if (opens) {
        QCOMPARE(tag, QString("datadiploma"));
        // The picker is parented to the window that owns the field.
        QCOMPARE(parent, &owner);
        QCOMPARE(start, QDate(2026, 3, 14));  // today, whatever the field holds
        QVERIFY(owner.findChildren<TfrmCalendario *>().isEmpty());  // destroyed
    }
}

void TstCalendario::dateFieldMouseOnlyFocuses()
{
    TestSupport::Fixture fx;
    QWidget owner;
    auto *lay = new QVBoxLayout(&owner);
    auto *other = new QLineEdit(&owner);
    auto *date = new QLineEdit(&owner);
    lay->addWidget(other);
    lay->addWidget(date);
    DateField::install(date, "datadiploma");
    showActive(&owner);
    // Focus starts on the other field, so the comparison proves the click moved it.
    other->setFocus();
    TestSupport::click(date);
    QCOMPARE(QApplication::focusWidget(), date);
    // A mouse click only focuses the field; no picker opens.
    QVERIFY(fx.rec->modalWindows.isEmpty());
}

void TstCalendario::dateFieldWholeRun()
{
    TestSupport::Fixture fx;
    // Uses the registered frmLibri field, since the import finds its target through the registry;
    // a standalone line edit would not receive the date.
    QLineEdit *date = field("frmLibri", "txtScadenza");
    date->setText("01/01/2000");
    DateField::install(date, "libri_scadenza");
    QWidget *libri = window("frmLibri");
    showActive(libri);
    date->setFocus();
    // The script clicks Importa while the picker runs modally, so the date is written before the
    // key click returns.
    fx.rec->modalScripts.enqueue([](QWidget *w) { TestSupport::click(w->findChild<QPushButton *>("btnImportaData")); });
    QTest::keyClick(date, Qt::Key_Return);
    QCOMPARE(date->text(), QString("14/03/2026"));
    // Only hidden: the window stays registered and cleanupTestCase deletes it.
    libri->hide();
}

QTEST_MAIN(TstCalendario)
#include "tst_calendario.moc"
