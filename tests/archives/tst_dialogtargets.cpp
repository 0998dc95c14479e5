// The rows that the archives register with the shared dialogs, each run against the real
// window it names: the date picker fills the date field whose key opened it, the attachments
// dialog writes the six hidden labels of the window whose attach command opened it, the RTF
// sheet holds the fields it reads from its window, and the contact picker fills the components
// of its caller's window with the chosen contact's fields.
#include "ContactsFixture.h"
#include "app/startup/Startup.h"
#include "dialogs/Calendario.h"
#include "dialogs/ContactPicker.h"
#include "dialogs/CreaRTF.h"
#include "dialogs/Targets.h"
#include "patterns/RecordWindow.h"
#include "platform/LazyBuild.h"
#include "widgets/FieldRules.h"

#include <QCalendarWidget>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace ContactsFixture;

namespace {

QWidget *windowNamed(const char *global) { return WindowRegistry::find(QString::fromLatin1(global)); }

// One row per registered row, named by its tag, carrying its index.
template <class T>
void addRows(const QList<T> &rows)
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < rows.size(); ++i)
        QTest::addRow("%s", rows.at(i).tag) << i;
}

}  // namespace

class TestDialogTargets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyDialogHasRows();
    void dialogsNameNoArchive();
    void datesFromTheFieldTable();
    void dates_data();
    void dates();
    void attachments_data();
    void attachments();
    void sheets_data();
    void sheets();
    void contacts_data();
    void contacts();

private:
    std::unique_ptr<TestSupport::Fixture> fx;
};

void TestDialogTargets::initTestCase()
{
    fx = std::make_unique<TestSupport::Fixture>();
    QVERIFY(Startup::createWindowsAndShowGate());
    while (LazyBuild::buildNext()) {
    }
}

void TestDialogTargets::everyDialogHasRows()
{
    QCOMPARE(Targets::dates().size(), 12);
    QCOMPARE(Targets::attachments().size(), 9);
    QCOMPARE(Targets::sheets().size(), 2);
    QCOMPARE(Targets::contacts().size(), 5);
    // A tag names one row of its dialog.
    QSet<QString> tags;
    for (const Targets::Date &d : Targets::dates())
        tags.insert(QString::fromLatin1(d.tag));
    QCOMPARE(tags.size(), 12);
}

// The shared dialogs name no archive: no caller tag or window that an archive registers stands
// in their code (comments aside); each reaches an archive only through its registered rows.
void TestDialogTargets::dialogsNameNoArchive()
{
    QSet<QString> names;
    for (const Targets::Date &d : Targets::dates())
        names << QString::fromLatin1(d.tag) << QString::fromLatin1(d.window);
    for (const Targets::Attach &a : Targets::attachments())
        names << QString::fromLatin1(a.tag) << QString::fromLatin1(a.window);
    for (const Targets::Sheet &s : Targets::sheets())
        names << QString::fromLatin1(s.tag) << QString::fromLatin1(s.window);
    for (const Targets::Contact &c : Targets::contacts())
        names << QString::fromLatin1(c.tag) << QString::fromLatin1(c.window);
    QStringList found;
    QDirIterator it(QStringLiteral(VELMORA_SOURCE_DIR) + QStringLiteral("/dialogs"), {"*.h", "*.cpp"}, QDir::Files);
    int files = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        ++files;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString code = lines.at(i).section(QStringLiteral("//"), 0, 0);
            for (const QString &n : std::as_const(names))
                if (code.contains(QLatin1Char('"') + n + QLatin1Char('"')))
                    found.append(QStringLiteral("%1:%2: %3").arg(it.fileName()).arg(i + 1).arg(n));
        }
    }
    QVERIFY(files > 10);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

// A date field's picker tag is written once, in its field row: the picker's row follows from
// it, one for each date field that has a tag, and none for any other field.
void TestDialogTargets::datesFromTheFieldTable()
{
    using Kind = RecordLayout::Kind;
    const QList<RecordLayout::Field> fields = {
        {"txtNome", "Nome:", 0, 0, 1, Kind::Edit},
        {"txtInizio", "Inizio:", 0, 1, 0, Kind::Date, "btnInizio", "prova_inizio"},
        {"txtOggi", "Oggi:", 0, 1, 0, Kind::Date},
        {"txtFine", "Fine:", 0, 2, 0, Kind::Date, nullptr, "prova_fine"},
    };
    const QList<Targets::Row> rows = RecordLayout::dateTargets("frmProva", fields);
    QCOMPARE(rows.size(), 2);
    const QStringList expected[] = {{"prova_inizio", "frmProva", "txtInizio"}, {"prova_fine", "frmProva", "txtFine"}};
    for (int i = 0; i < 2; ++i) {
        const auto *d = std::get_if<Targets::Date>(&rows.at(i));
        QVERIFY(d);
        QCOMPARE((QStringList{d->tag, d->window, d->field}), expected[i]);
    }
}

void TestDialogTargets::dates_data() { addRows(Targets::dates()); }

void TestDialogTargets::dates()
{
    QFETCH(int, row);
    const Targets::Date t = Targets::dates().at(row);
    QWidget *w = windowNamed(t.window);
    QVERIFY(w);
    auto *field = w->findChild<QLineEdit *>(QString::fromLatin1(t.field));
    QVERIFY(field);
    field->clear();
    // A key in the date field opens the picker with the row's tag; "Importa" writes into it.
    QString tag;
    fx->rec->modalScripts.enqueue([&](QWidget *dlg) {
        auto *picker = qobject_cast<TfrmCalendario *>(dlg);
        QVERIFY(picker);
        tag = picker->lblMemory->text();
        picker->calAppuntamenti->setSelectedDate(QDate(2024, 2, 29));
        TestSupport::click(picker->btnImportaData);
    });
    QTest::keyClick(field, Qt::Key_Space);
    QVERIFY(fx->rec->modalScripts.isEmpty());
    QCOMPARE(tag, QString::fromLatin1(t.tag));
    QCOMPARE(field->text(), QString("29/02/2024"));
}

void TestDialogTargets::attachments_data() { addRows(Targets::attachments()); }

void TestDialogTargets::attachments()
{
    QFETCH(int, row);
    const Targets::Attach t = Targets::attachments().at(row);
    auto *w = qobject_cast<RecordWindow *>(windowNamed(t.window));
    QVERIFY(w);
    // The window's attach command opens the dialog with the row's tag.
    QCOMPARE(w->config().tag, QString::fromLatin1(t.tag));
    auto *attach = w->findChild<QWidget *>(w->config().commands.attach);
    QVERIFY(attach);
    fx->rec->modalScripts.enqueue([](QWidget *dlg) {
        dlg->findChild<QLineEdit *>("txtFile02")->setText("/archivio/allegato.pdf");
        dlg->findChild<QLineEdit *>("txtDesc03")->setText("Ricevuta");
        TestSupport::click(dlg->findChild<QWidget *>("btnApplica"));
    });
    w->show();
    TestSupport::click(attach);
    w->hide();
    QVERIFY(fx->rec->modalScripts.isEmpty());
    QCOMPARE(w->findChild<QLabel *>("lblFile02")->text(), QString("/archivio/allegato.pdf"));
    QCOMPARE(w->findChild<QLabel *>("lblDesc03")->text(), QString("Ricevuta"));
}

void TestDialogTargets::sheets_data() { addRows(Targets::sheets()); }

void TestDialogTargets::sheets()
{
    QFETCH(int, row);
    const Targets::Sheet t = Targets::sheets().at(row);
    QWidget *w = windowNamed(t.window);
    QVERIFY(w);
    // Each field of the sheet holds a value of its own, which the sheet shows.
    QStringList values;
    for (int i = 0; i < t.fields.size(); ++i) {
        QWidget *c = w->findChild<QWidget *>(QString::fromLatin1(t.fields.at(i).second));
        QVERIFY2(c, t.fields.at(i).second);
        values.append(QStringLiteral("valore%1x").arg(i));
        FieldRules::setTextOf(c, values.last());
    }
    fx->rec->answers.enqueue(Platform::MsgAnswer::Yes);
    fx->rec->answers.enqueue(Platform::MsgAnswer::No);
    fx->rec->modalScripts.enqueue([](QWidget *dlg) { TestSupport::click(dlg->findChild<QPushButton *>("btnStampa")); });
    CreaRTF::run(w, QString::fromLatin1(t.tag));
    QFile f(fx->dir.filePath(QString::fromLatin1(t.fileName)));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    for (const QString &v : values)
        QVERIFY2(rtf.contains(v.toLatin1()), qPrintable(v));
}

void TestDialogTargets::contacts_data() { addRows(Targets::contacts()); }

void TestDialogTargets::contacts()
{
    QFETCH(int, row);
    const Targets::Contact t = Targets::contacts().at(row);
    QWidget *w = windowNamed(t.window);
    QVERIFY(w);
    // One contact whose every field named by the row holds a value of its own.
    Card card(Contatto::layout());
    for (const auto &f : t.fields)
        card.setText(f.second, QStringLiteral("val ") + f.second);
    writeContacts(*fx, {card});
    for (const auto &f : t.fields)
        FieldRules::setTextOf(w->findChild<QWidget *>(f.first), QStringLiteral("prima"));
    fx->rec->modalScripts.enqueue([](QWidget *picker) {
        TestSupport::click(picker->findChild<QPushButton *>("btnCerca"));
        doubleClickRow(picker->findChild<QListView *>("lstRecords"), 0);
    });
    QVERIFY(ContactPicker::pick(w, QString::fromLatin1(t.tag)));
    QVERIFY(fx->rec->modalScripts.isEmpty());
    for (const auto &f : t.fields)
        QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>(f.first)), QStringLiteral("val ") + f.second);
}

QTEST_MAIN(TestDialogTargets)
#include "tst_dialogtargets.moc"
