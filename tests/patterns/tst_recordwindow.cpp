// The record-window pattern on a window of our own, shaped as the yearly and bills archives need
// it: built from tables with a memo and a hidden field, commands named by the archive, its own
// insertion message, the archive file named in its hidden label `lblFile`, and the hook that
// hears of every card shown.
#include "core/ArchiveFile.h"
#include "core/ListLine.h"
#include "patterns/ListWindow.h"
#include "patterns/RecordParts.h"
#include "patterns/RecordWindow.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"
#include "widgets/LabelSource.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

const CardLayout &prova()
{
    static const CardLayout l(QStringLiteral("TProvaRecord"), {
        {"txtNome", SlotKind::Text, 30},
        {"txtCitta", SlotKind::Text, 20},
        {"txtNota", SlotKind::Text, 200},
        {"chkScelto", SlotKind::Flag, 2},
        {"lblStato", SlotKind::Text, 10},
    }, CardLayout::Attachments::Slots);
    return l;
}

const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
    "privilegi di scrittura nella cartella di installazione del programma.");
const QString kSaved = QStringLiteral("La scheda corrente è stata salvata in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");

using Kind = RecordLayout::Kind;

// A record window whose toolbar is named as the bills name theirs ("btn..." with "cmd..."
// arrows), with a picture "cmdDuplica" that the archive does not give the duplicate role, and
// whose archive is the file named in its hidden label `lblFile`.
class TfrmProva : public RecordWindow {
public:
    // What the hook heard: each position shown, and whether the archive was free again then.
    QList<int> shownPositions;
    QList<bool> archiveClosed;

    TfrmProva()
    {
        RecordLayout l;
        l.caption = QStringLiteral(" Velmora Pro 3.0 - Prova");
        l.gradientTop = Qt::darkBlue;
        l.stripColour = Qt::darkGray;
        l.sectionGlyphs = {"A", "B"};
        l.fields = {
            {"txtNome", "Nome:", 0, 0, 3, Kind::Edit},
            {"txtCitta", "Città:", 0, 0, 2, Kind::Centred},
            {"chkScelto", "Scelto", 0, 1, 1, Kind::Check},
            {"txtNota", "Nota:", 1, 0, 1, Kind::Memo},
            {"lblStato", "", 0, 0, 0, Kind::Hidden},
        };
        l.commands = {
            {"btnNuovo", "Nuovo", "+", 0x2E8B57, "Nuova scheda."},
            {"btnSalva", "Salva", "S", 0x228B22, "Salva la scheda."},
            {"cmdDuplica", "Duplica", "D", 0x4682B4, "Non duplica."},
            {"btnEsci", "Esci", "X", 0xB22222, "Esci."},
        };
        l.arrows = {
            {"cmdPrimo", "", "|<", 0x00008B, "Prima."},
            {"cmdIndietro", "", "<", 0x00008B, "Precedente."},
            {"cmdAvanti", "", ">", 0x00008B, "Successiva."},
            {"cmdUltimo", "", ">|", 0x00008B, "Ultima."},
        };
        buildLayout(l);
        RecordParts::makeHidden(this, QStringLiteral("lblFile"));

        RecordConfig c;
        c.layout = &prova();
        c.archive = LabelSource::fromLabel(this, QStringLiteral("lblFile"));
        c.firstField = QStringLiteral("txtNome");
        c.commands.newCard = QStringLiteral("btnNuovo");
        c.commands.save = QStringLiteral("btnSalva");
        c.commands.exit = QStringLiteral("btnEsci");
        c.commands.duplicate.clear();
        c.commands.attach.clear();
        c.texts.inserted = kSaved;
        c.required = {{"txtNome", "Manca il nome."}};
        c.blankValues = {{"lblStato", "No"}};
        setupRecord(c);
    }

protected:
    void cardShown(int position) override
    {
        shownPositions.append(position);
        // The bills load the card's photograph here: the archive must be closed by then.
        const int wait = ArchiveFile::setLockWaitMs(0);
        ArchiveFile f(prova(), archivePath());
        archiveClosed.append(f.open());
        f.close();
        ArchiveFile::setLockWaitMs(wait);
    }
};

QByteArray cards(const QStringList &names)
{
    QByteArray b;
    for (const QString &n : names) {
        Card c(prova());
        c.setText("Nome", n);
        c.setText("Nota", n + QStringLiteral(" riga 1\nriga 2"));
        c.setText("Stato", QStringLiteral("Sì"));
        b += c.bytes();
    }
    return b;
}

}  // namespace

class TestRecordWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;
    std::unique_ptr<TfrmProva> w;

    template <typename T = QWidget>
    T *get(const char *name) { return TestSupport::child<T>(w.get(), name); }
    void click(const char *name) { TestSupport::click(get<ClickImage>(name)); }
    QString pos() { return get<QLabel>("lblPosizione")->text(); }
    void setFile(const QString &name) { get<QLabel>("lblFile")->setText(name.isEmpty() ? QString() : fx->path(name)); }
    void type(const char *field, const QString &text)
    {
        QWidget *f = get(field);
        FieldRules::setTextOf(f, QString());
        f->setFocus();
        TestSupport::typeInto(f, text);
    }
    QString stored(const QString &file, int p, const QString &field)
    {
        const QByteArray b = fx->readFile(file);
        return CardView(&prova(), b.constData() + qint64(p) * prova().size()).text(field);
    }

private slots:
    void init()
    {
        fx = std::make_unique<Fixture>();
        w = std::make_unique<TfrmProva>();
        w->show();
        QApplication::setActiveWindow(w.get());
    }
    void cleanup()
    {
        w.reset();
        fx.reset();
    }

    void builtFromTables();
    void commandsByTheirNames();
    void archiveNamedInTheLabel();
    void blankLabelIsAnAccessFailure();
    void memoAndHiddenField();
    void cardShownHook();
    void positionsTheWindowCannotHold_data();
    void positionsTheWindowCannotHold();
};

void TestRecordWindow::builtFromTables()
{
    // The memo is a plain-text memo with its highlight; the hidden field is a label out of sight,
    // without one.
    auto *memo = get<QPlainTextEdit>("txtNota");
    QVERIFY(memo);
    QVERIFY(w->findChild<QFrame *>("effNota"));
    QVERIFY(w->findChild<QFrame *>("effNome"));
    auto *stato = get<QLabel>("lblStato");
    QVERIFY(stato);
    QVERIFY(!stato->isVisible());
    QVERIFY(!w->findChild<QFrame *>("effStato"));
    QCOMPARE(get<QLineEdit>("txtCitta")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(get<QCheckBox>("chkScelto")->text(), QString("Scelto"));
    for (const char *name : {"lblPosizione", "panInfo", "lblFile01", "lblDesc03", "panContainer"})
        QVERIFY2(get(name), name);
    QCOMPARE(get<QLabel>("panInfo")->text(), QString("Pronto per archiviare una nuova scheda..."));
    QCOMPARE(w->windowTitle(), QString(" Velmora Pro 3.0 - Prova"));
    // Only the archive's names exist.
    QVERIFY(!w->findChild<QWidget *>("cmdNuovo"));
    QVERIFY(!w->findChild<QWidget *>("cmdSalva"));
}

void TestRecordWindow::commandsByTheirNames()
{
    setFile("2025.prv");
    type("txtNome", "Rossi");
    click("btnSalva");
    QCOMPARE(pos(), QString("1"));
    QCOMPARE(fx->rec->lastMessage().kind, MsgKind::Information);
    QCOMPARE(fx->rec->lastMessage().text, kSaved);
    click("btnSalva");
    QCOMPARE(fx->rec->lastMessage().text, kUpdated);
    QCOMPARE(fx->readFile("2025.prv").size(), prova().size());

    // A picture that the archive did not name for the duplicate does nothing.
    const int before = fx->rec->messages.size();
    click("cmdDuplica");
    QCOMPARE(pos(), QString("1"));
    QCOMPARE(fx->rec->messages.size(), before);

    click("btnNuovo");
    QCOMPARE(pos(), QString());
    QCOMPARE(get<QLineEdit>("txtNome")->text(), QString());
    click("cmdUltimo");
    QCOMPARE(pos(), QString("1"));
    QCOMPARE(get<QLineEdit>("txtNome")->text(), QString("Rossi"));
}

void TestRecordWindow::archiveNamedInTheLabel()
{
    fx->writeFile("2025.prv", cards({"Anno 2025 a", "Anno 2025 b"}));
    fx->writeFile("2026.prv", cards({"Anno 2026"}));

    setFile("2025.prv");
    click("cmdUltimo");
    QCOMPARE(pos(), QString("2"));
    QCOMPARE(get<QLineEdit>("txtNome")->text(), QString("Anno 2025 b"));

    // Another year written into the label: the next operation uses its file.
    setFile("2026.prv");
    click("cmdUltimo");
    QCOMPARE(pos(), QString("1"));
    QCOMPARE(get<QLineEdit>("txtNome")->text(), QString("Anno 2026"));
    click("btnNuovo");
    type("txtNome", "Nuova 2026");
    click("btnSalva");
    QCOMPARE(pos(), QString("2"));
    QCOMPARE(stored("2026.prv", 1, "Nome"), QString("Nuova 2026"));
    QCOMPARE(fx->readFile("2025.prv").size(), 2 * prova().size());

    // The label is trimmed; a year not yet opened is created empty by the first operation.
    get<QLabel>("lblFile")->setText(QStringLiteral("  ") + fx->path("2027.prv") + QStringLiteral(" "));
    click("cmdPrimo");
    QCOMPARE(fx->rec->lastMessage().text, kEmpty);
    QVERIFY(QFile::exists(fx->path("2027.prv")));
}

void TestRecordWindow::blankLabelIsAnAccessFailure()
{
    // No year opened yet: every operation reports the archive-access failure and changes nothing.
    fx->writeFile("2025.prv", cards({"Uno"}));
    setFile("2025.prv");
    click("cmdPrimo");
    type("txtNome", "Cambiato");
    setFile(QString());
    click("btnSalva");
    QCOMPARE(fx->rec->lastMessage().kind, MsgKind::Error);
    QCOMPARE(fx->rec->lastMessage().text, kAccess);
    QCOMPARE(pos(), QString("1"));
    QCOMPARE(get<QLineEdit>("txtNome")->text(), QString("Cambiato"));
    click("cmdUltimo");
    QCOMPARE(fx->rec->lastMessage().text, kAccess);
    QCOMPARE(get<QLineEdit>("txtNome")->text(), QString("Cambiato"));
    QCOMPARE(stored("2025.prv", 0, "Nome"), QString("Uno"));
}

void TestRecordWindow::memoAndHiddenField()
{
    setFile("2025.prv");
    // A new card shows the hidden field's blank value.
    QCOMPARE(get<QLabel>("lblStato")->text(), QString("No"));
    type("txtNome", "Verdi");
    auto *memo = get<QPlainTextEdit>("txtNota");
    memo->setFocus();
    QTest::keyClicks(memo, "prima");
    QTest::keyClick(memo, Qt::Key_Return);  // a new line, not the next field
    QTest::keyClicks(memo, "seconda");
    QCOMPARE(QApplication::focusWidget(), memo);
    get<QLabel>("lblStato")->setText(QStringLiteral("Sì"));
    click("btnSalva");
    // Stored with the line break of the memos of earlier versions.
    QCOMPARE(stored("2025.prv", 0, "Nota"), QString("prima\r\nseconda"));
    QCOMPARE(stored("2025.prv", 0, "Stato"), QStringLiteral("Sì"));

    click("btnNuovo");
    QCOMPARE(memo->toPlainText(), QString());
    QCOMPARE(get<QLabel>("lblStato")->text(), QString("No"));
    click("cmdPrimo");
    QCOMPARE(memo->toPlainText(), QString("prima\nseconda"));
    QCOMPARE(get<QLabel>("lblStato")->text(), QStringLiteral("Sì"));
}

void TestRecordWindow::cardShownHook()
{
    fx->writeFile("2025.prv", cards({"Uno", "Due", "Tre"}));
    setFile("2025.prv");
    // Showing, a new card and a save show no card of the archive.
    type("txtNome", "Quattro");
    click("btnSalva");
    click("btnNuovo");
    QVERIFY(w->shownPositions.isEmpty());

    // The arrows: the position of each card shown, once the archive is closed again.
    click("cmdPrimo");
    click("cmdAvanti");
    click("cmdUltimo");
    click("cmdIndietro");
    QCOMPARE(w->shownPositions, QList<int>({1, 2, 4, 3}));
    QCOMPARE(w->archiveClosed, QList<bool>({true, true, true, true}));
    // Previous on the first card shows nothing, and tells nothing.
    click("cmdPrimo");
    click("cmdIndietro");
    QCOMPARE(w->shownPositions, QList<int>({1, 2, 4, 3, 1}));

    // A list window that loads a card into the record window tells the hook too.
    ListTable t;
    t.caption = QStringLiteral(" Elenco");
    t.layout = &prova();
    t.archive = LabelSource::fromLabel(w.get(), QStringLiteral("lblFile"));
    static const ListLine line(prova(), {ListLine::open("Nome")});
    t.line = &line;
    TfrmProva *record = w.get();
    t.load = [record](const CardView &card, int position) { record->showCard(card, position); };
    ListWindow list(t);
    list.show();
    auto *lst = list.findChild<QListView *>("lstRecords");
    QCOMPARE(lst->model()->rowCount(), 4);
    // Sorted: Due, Quattro, Tre, Uno; "Tre" is card 3.
    const QRect r = lst->visualRect(lst->model()->index(2, 0));
    QTest::mouseDClick(lst->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QCOMPARE(get<QLineEdit>("txtNome")->text(), QString("Tre"));
    QCOMPARE(pos(), QString("3"));
    QCOMPARE(w->shownPositions.last(), 3);
    QCOMPARE(w->archiveClosed.last(), true);
}

// An archive of as many cards as the window's position can hold, or more (sparse files, as a
// damaged or foreign file may be): the last card is shown where the position holds it; a position
// past it is refused with the access message, never wrapped round to another card, and a new
// card that would get such a position is not written.
void TestRecordWindow::positionsTheWindowCannotHold_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("last");      // the position the last arrow shows; empty: refused
    QTest::addColumn<QString>("appended");  // the position a new card gets; empty: refused
    const qint64 most = ArchiveFile::MaxShown;
    QTest::newRow("one short of the most") << most - 1 << "2147483646" << "2147483647";
    QTest::newRow("the most") << most << "2147483647" << "";
    QTest::newRow("one more") << most + 1 << "" << "";
    QTest::newRow("past 2^32") << (qint64(1) << 32) + 2 << "" << "";
}

void TestRecordWindow::positionsTheWindowCannotHold()
{
    QFETCH(qint64, count);
    QFETCH(QString, last);
    QFETCH(QString, appended);
    const qint64 size = prova().size();
    {
        QFile f(fx->path("2025.prv"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(cards({"Primo"})), size);
        QVERIFY(f.seek((count - 1) * size));
        QCOMPARE(f.write(cards({"Ultimo"})), size);
    }
    setFile("2025.prv");
    click("cmdPrimo");
    QCOMPARE(pos(), QString("1"));
    QVERIFY(fx->rec->messages.isEmpty());

    click("cmdUltimo");
    if (last.isEmpty()) {
        QCOMPARE(fx->rec->messages.size(), 1);
        QCOMPARE(fx->rec->lastMessage().kind, MsgKind::Error);
        QCOMPARE(fx->rec->lastMessage().text, kAccess);
        QCOMPARE(pos(), QString("1"));
        QCOMPARE(get<QLineEdit>("txtNome")->text(), QString("Primo"));
    } else {
        QVERIFY(fx->rec->messages.isEmpty());
        QCOMPARE(pos(), last);
        QCOMPARE(get<QLineEdit>("txtNome")->text(), QString("Ultimo"));
    }

    fx->rec->clear();
    click("btnNuovo");
    type("txtNome", "Nuovo");
    click("btnSalva");
    QCOMPARE(fx->rec->messages.size(), 1);
    if (appended.isEmpty()) {
        QCOMPARE(fx->rec->lastMessage().kind, MsgKind::Error);
        QCOMPARE(fx->rec->lastMessage().text, kAccess);
        QCOMPARE(pos(), QString());
        QCOMPARE(QFileInfo(fx->path("2025.prv")).size(), count * size);
    } else {
        QCOMPARE(fx->rec->lastMessage().text, kSaved);
        QCOMPARE(pos(), appended);
        QCOMPARE(QFileInfo(fx->path("2025.prv")).size(), (count + 1) * size);
    }
    // The first card is as it was.
    QFile f(fx->path("2025.prv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray first = f.read(size);
    QCOMPARE(CardView(&prova(), first.constData()).text("Nome"), QString("Primo"));
}

QTEST_MAIN(TestRecordWindow)
#include "tst_recordwindow.moc"
