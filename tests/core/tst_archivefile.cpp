#include "archives/contacts/ContattoCard.h"
#include "core/ArchiveFile.h"
#include "support/CoreFixture.h"
#include "support/FileFaults.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <limits>
#include <memory>

using CoreSupport::Fixture;

class TestArchiveFile : public QObject {
    Q_OBJECT
private slots:
    void contactLayout();
    void openCreatesEmpty();
    void appendReadUpdate();
    void slotBytes();
    void damagedFile();
    void updateBeyondEnd();
    void unwritableFile();
    void failedReadKeepsCard();
    void charArrays();
    void exclusiveLock();
    void appendAtTrueEnd();
    void readModeCreatesMissingFile();
    void readModeRefusesWrites();
    void readOnlyFile();
    void unreachableArchive_data();
    void unreachableArchive();
    void readersShareWritersDoNot();
    void countsPastTwoBillionCards_data();
    void countsPastTwoBillionCards();
    void scanVisitsEveryCardInOrder_data();
    void scanVisitsEveryCardInOrder();
    void scanStoppedByItsVisit_data();
    void scanStoppedByItsVisit();
    void scanOfArchiveCutShort();
};

void TestArchiveFile::contactLayout()
{
    const CardLayout &l = Contatto::layout();
    QCOMPARE(l.size(), 3372);
    QCOMPARE(l.fieldCount(), 36);
    QCOMPARE(l.field(l.at("DataNasc")).offset, 51);
    QCOMPARE(l.field(l.at("CodFisc")).offset, 726);
    QCOMPARE(l.field(l.at("Ricontatta")).offset, 1863);
    QCOMPARE(l.field(l.at("Desc03")).offset, 3121);
    QCOMPARE(l.field(l.at("lblFile01")).name, QString("File01"));
    QCOMPARE(l.indexOf("txtCodFisc"), l.indexOf("CodFisc"));
    QCOMPARE(l.indexOf("CodiceFiscale"), -1);
    QCOMPARE(l.indexOf(QString()), -1);
    // Two components with one bare name: the name finds the first, each component its own.
    const CardLayout twice(QStringLiteral("TProva"),
                           {{"txtData", SlotKind::Text, 10}, {"lblData", SlotKind::Text, 10}});
    QCOMPARE(twice.indexOf("Data"), 0);
    QCOMPARE(twice.indexOf("txtData"), 0);
    QCOMPARE(twice.indexOf("lblData"), 1);
}

void TestArchiveFile::openCreatesEmpty()
{
    Fixture fx;
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(f.open());
    QCOMPARE(f.count(), 0);
    f.close();
    QVERIFY(QFile::exists(fx.path("Contatti.pro")));
    QCOMPARE(QFileInfo(fx.path("Contatti.pro")).size(), 0);
}

void TestArchiveFile::appendReadUpdate()
{
    Fixture fx;
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(f.open());
    for (int i = 0; i < 3; ++i) {
        Card c(Contatto::layout());
        c.setText("Cliente", QStringLiteral("Cliente %1").arg(i));
        qint64 pos = 0;
        QVERIFY(f.append(c, &pos));
        QCOMPARE(pos, i + 1);
    }
    QCOMPARE(f.count(), 3);
    Card c(Contatto::layout());
    QVERIFY(f.read(1, c));
    QCOMPARE(c.text("Cliente"), QString("Cliente 1"));
    c.setText("Cliente", "Nuovo");
    QVERIFY(f.update(1, c));
    f.close();
    const QByteArray bytes = fx.readFile("Contatti.pro");
    QCOMPARE(bytes.size(), 10116);
    QCOMPARE(bytes.mid(3372, 6), QByteArray("\x05Nuovo"));
    // The bytes after the text are zeros, not remains of "Cliente 1".
    QCOMPARE(bytes.mid(3372 + 6, 45), QByteArray(45, '\0'));
}

void TestArchiveFile::slotBytes()
{
    Card c(Contatto::layout());
    c.setText("Cliente", QStringLiteral("  Niccolò  "));
    QCOMPARE(c.bytes().left(9), QByteArray("\x07Niccol\xf2\0", 9));
    c.setFlag(c.layout().at("Ricontatta"), true);
    QCOMPARE(c.bytes().mid(1863, 3), QByteArray("\x02S\xec"));
    QCOMPARE(c.view().flag(c.layout().at("Ricontatta")), std::optional<bool>(true));
    c.setFlag(c.layout().at("Ricontatta"), false);
    QCOMPARE(c.bytes().mid(1863, 3), QByteArray("\x02No"));
    QCOMPARE(c.view().flag(c.layout().at("Ricontatta")), std::optional<bool>(false));
    // A flag reads its stored text trimmed; any other text is neither yes nor no.
    const int ricontatta = c.layout().at("Ricontatta");
    for (const auto &[stored, state] : std::initializer_list<std::pair<QString, std::optional<bool>>>{
             {QStringLiteral(" S\u00ec"), true}, {QStringLiteral("No "), false},
             {QStringLiteral("si"), std::nullopt}, {QStringLiteral("S\u00cc"), std::nullopt},
             {QStringLiteral("no"), std::nullopt}, {QString(), std::nullopt}}) {
        c.setText(ricontatta, stored);
        QCOMPARE(c.view().flag(ricontatta), state);
    }
    c.setText("File01", QString(300, QLatin1Char('x')));
    QCOMPARE(c.text("File01").size(), 250);
    c.setText("Sesso", "mf");
    QCOMPARE(c.text("Sesso"), QString("m"));
}

void TestArchiveFile::damagedFile()
{
    Fixture fx;
    QByteArray card(3372, 'A');
    card[0] = char(200);  // length byte beyond the capacity of 50
    fx.writeFile("Contatti.pro", card + QByteArray(100, 'B'));
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(f.open());
    QCOMPARE(f.count(), 1);  // the partial card is not counted
    Card c(Contatto::layout());
    QVERIFY(f.read(0, c));
    QCOMPARE(c.text("Cliente"), QString(50, QLatin1Char('A')));
    QVERIFY(!c.flag(c.layout().at("Ricontatta")).has_value());
    qint64 pos = 0;
    QVERIFY(f.append(Card(Contatto::layout()), &pos));
    QCOMPARE(pos, 2);
    f.close();
    QCOMPARE(fx.readFile("Contatti.pro").size(), 2 * 3372);
}

void TestArchiveFile::updateBeyondEnd()
{
    Fixture fx;
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(f.open());
    QVERIFY(!f.update(0, Card(Contatto::layout())));
    f.close();
    QCOMPARE(fx.readFile("Contatti.pro").size(), 0);
}

void TestArchiveFile::unwritableFile()
{
    Fixture fx;
    // A folder in place of the archive cannot be opened as a file, even by root.
    QVERIFY(QDir(fx.dir.path()).mkdir("Contatti.pro"));
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(!f.open());
    QVERIFY(!f.errorString().isEmpty());
    QCOMPARE(f.count(), 0);
}

void TestArchiveFile::failedReadKeepsCard()
{
    Fixture fx;
    Card one(Contatto::layout());
    one.setText("Cliente", "Uno");
    fx.writeFile("Contatti.pro", one.bytes() + QByteArray(3000, 'x'));
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(f.open());
    Card c(Contatto::layout());
    c.setText("Cliente", "Shown");
    QVERIFY(!f.read(1, c));  // only part of card 2 is there
    QVERIFY(!f.errorString().isEmpty());
    QCOMPARE(c.text("Cliente"), QString("Shown"));
    QVERIFY(!f.read(-1, c));
    QCOMPARE(c.text("Cliente"), QString("Shown"));
    QVERIFY(f.read(0, c));
    QCOMPARE(c.text("Cliente"), QString("Uno"));
}

void TestArchiveFile::charArrays()
{
    // NUL-terminated arrays (the yearly archives' cards) next to slots and flags.
    const CardLayout l(QStringLiteral("TProva"), {
        {"txtTitolo", SlotKind::Chars, 8},
        {"txtCodice", SlotKind::Text, 3},
        {"chkFatto", SlotKind::Flag, 2},
        {"txtTesto", SlotKind::Chars, 5},
    });
    QCOMPARE(l.size(), 8 + 4 + 3 + 5);
    QCOMPARE(l.field(1).offset, 8);
    QCOMPARE(l.field(2).offset, 12);
    QCOMPARE(l.field(3).offset, 15);
    Card c(l);
    c.setText("Titolo", QStringLiteral(" città  lunga"));  // untrimmed, cut at capacity - 1
    QCOMPARE(c.bytes().left(8), QByteArray(" citt\xe0 \0", 8));
    QCOMPARE(c.raw(0), QStringLiteral(" città "));
    c.setText("Codice", " ab ");
    c.setFlag(2, true);
    QCOMPARE(c.bytes().mid(8, 7), QByteArray("\x02" "ab\0\x02S\xec", 7));
    // A damaged array without its NUL is read up to its end, never past it.
    QByteArray raw = c.bytes();
    raw.replace(15, 5, "ABCDE");
    c.setBytes(raw);
    QCOMPARE(c.raw(3), QString("ABCDE"));
}

void TestArchiveFile::exclusiveLock()
{
    Fixture fx;
    const int wait = ArchiveFile::setLockWaitMs(0);
    {
        // Two copies of the program on one archive: the second cannot open it while the first
        // holds it, and can as soon as it is closed.
        ArchiveFile first(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
        ArchiveFile second(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
        QVERIFY(first.open());
        QVERIFY(!second.open());
        QVERIFY(!second.isOpen());
        QVERIFY(!second.errorString().isEmpty());
        QVERIFY(first.append(Card(Contatto::layout())));
        first.close();
        QVERIFY(second.open());
        qint64 pos = 0;
        QVERIFY(second.append(Card(Contatto::layout()), &pos));
        QCOMPARE(pos, 2);
    }
    ArchiveFile::setLockWaitMs(wait);
    QCOMPARE(fx.readFile("Contatti.pro").size(), 2 * 3372);
}

void TestArchiveFile::appendAtTrueEnd()
{
    Fixture fx;
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(f.open());
    QCOMPARE(f.count(), 0);
    // The file grows after it was opened: the append goes after what is there now.
    Card other(Contatto::layout());
    other.setText("Cliente", "Altro");
    QFile raw(fx.path("Contatti.pro"));
    QVERIFY(raw.open(QIODevice::Append));
    QCOMPARE(raw.write(other.bytes()), qint64(3372));
    raw.close();
    Card mine(Contatto::layout());
    mine.setText("Cliente", "Mio");
    qint64 pos = 0;
    QVERIFY(f.append(mine, &pos));
    QCOMPARE(pos, 2);
    f.close();
    const QByteArray bytes = fx.readFile("Contatti.pro");
    QCOMPARE(bytes.size(), 2 * 3372);
    QCOMPARE(bytes.left(3372), other.bytes());
    QCOMPARE(bytes.mid(3372), mine.bytes());
}

void TestArchiveFile::readModeCreatesMissingFile()
{
    Fixture fx;
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(f.open(ArchiveFile::Read));
    QCOMPARE(f.count(), 0);
    int visits = 0;
    QVERIFY(f.scan([&](const CardView &, int) { return ++visits, true; }));
    QCOMPARE(visits, 0);
    f.close();
    QVERIFY(QFileInfo(fx.path("Contatti.pro")).isFile());
    QCOMPARE(QFileInfo(fx.path("Contatti.pro")).size(), 0);
}

void TestArchiveFile::readModeRefusesWrites()
{
    Fixture fx;
    Card one(Contatto::layout());
    one.setText("Cliente", "Uno");
    fx.writeFile("Contatti.pro", one.bytes());
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(f.open(ArchiveFile::Read));
    Card other(Contatto::layout());
    other.setText("Cliente", "Altro");
    QVERIFY(!f.update(0, other));
    QVERIFY(!f.errorString().isEmpty());
    qint64 pos = 0;
    QVERIFY(!f.append(other, &pos));
    QCOMPARE(pos, 0);
    f.close();
    QCOMPARE(fx.readFile("Contatti.pro"), one.bytes());
}

void TestArchiveFile::readOnlyFile()
{
    Fixture fx;
    QByteArray bytes;
    for (const char *name : {"Uno", "Due", "Tre"}) {
        Card c(Contatto::layout());
        c.setText("Cliente", name);
        bytes += c.bytes();
    }
    fx.writeFile("Contatti.pro", bytes);
    QVERIFY(FileFaults::makeReadOnly(fx.path("Contatti.pro")));
    FileFaults::OrdinaryUser::openUp(fx.dir.path());
    FileFaults::OrdinaryUser user;
    if (!user.honoured())
        QSKIP("running as root without the right to act as an ordinary user: file modes deny nothing");

    // It can be read, scanned and counted...
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY2(f.open(ArchiveFile::Read), qPrintable(f.errorString()));
    QCOMPARE(f.count(), 3);
    Card c(Contatto::layout());
    QVERIFY(f.read(2, c));
    QCOMPARE(c.text("Cliente"), QString("Tre"));
    QStringList names;
    QVERIFY(f.scan([&](const CardView &v, int) { return names.append(v.text("Cliente")), true; }));
    QCOMPARE(names, QStringList({"Uno", "Due", "Tre"}));
    QVERIFY(!f.update(0, c));
    f.close();
    // ...but not opened for writing.
    ArchiveFile w(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(!w.open(ArchiveFile::ReadWrite));
    QVERIFY(!w.errorString().isEmpty());
    QVERIFY(!w.open());  // writing is what open() asks by default
    QCOMPARE(fx.readFile("Contatti.pro"), bytes);
}

void TestArchiveFile::unreachableArchive_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a folder in place of the file") << "folder";
    QTest::newRow("program folder without permission, file there") << "locked";
    QTest::newRow("program folder without permission, file missing") << "locked, missing";
    QTest::newRow("program folder read-only, file missing") << "read-only, missing";
}

void TestArchiveFile::unreachableArchive()
{
    QFETCH(QString, how);
    Fixture fx;
    if (how == "folder")
        QVERIFY(QDir(fx.dir.path()).mkdir("Contatti.pro"));
    else if (!how.endsWith("missing"))
        fx.writeFile("Contatti.pro", Card(Contatto::layout()).bytes());
    std::unique_ptr<FileFaults::OrdinaryUser> user;
    if (how != "folder") {
        user = std::make_unique<FileFaults::OrdinaryUser>();
        if (!user->honoured())
            QSKIP("running as root without the right to act as an ordinary user: file modes deny nothing");
        // The folder was made by root: it is closed to the ordinary user as it stands.
        if (how.startsWith("read-only")) {
            user.reset();
            QFile::setPermissions(fx.dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                     QFileDevice::ReadOther | QFileDevice::ExeOther);
            user = std::make_unique<FileFaults::OrdinaryUser>();
        }
    }
    for (ArchiveFile::Access access : {ArchiveFile::Read, ArchiveFile::ReadWrite}) {
        ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
        QVERIFY(!f.open(access));
        QVERIFY(!f.isOpen());
        QVERIFY(!f.errorString().isEmpty());
        QCOMPARE(f.count(), 0);
    }
    user.reset();
    FileFaults::restoreFolder(fx.dir.path());
    QCOMPARE(QFileInfo::exists(fx.path("Contatti.pro")), !how.endsWith("missing"));
}

void TestArchiveFile::readersShareWritersDoNot()
{
    Fixture fx;
    const int wait = ArchiveFile::setLockWaitMs(0);
    {
        ArchiveFile reader1(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
        ArchiveFile reader2(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
        ArchiveFile writer(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
        QVERIFY(reader1.open(ArchiveFile::Read));
        QVERIFY(reader2.open(ArchiveFile::Read));  // two readers at once
        QVERIFY(!writer.open(ArchiveFile::ReadWrite));  // no writer while one reads
        reader1.close();
        QVERIFY(!writer.open(ArchiveFile::ReadWrite));
        reader2.close();
        QVERIFY(writer.open(ArchiveFile::ReadWrite));
        QVERIFY(!reader1.open(ArchiveFile::Read));  // no reader while one writes
        QVERIFY(writer.append(Card(Contatto::layout())));
        writer.close();
        QVERIFY(reader1.open(ArchiveFile::Read));
        QCOMPARE(reader1.count(), 1);
    }
    ArchiveFile::setLockWaitMs(wait);
}

// Archives of more than 2^31 cards, as sparse files (the hole between the first cards and the
// last takes no room on the disk): the count, reads and updates at the far end, and an append
// that goes after the last card, not over an early one.
void TestArchiveFile::countsPastTwoBillionCards_data()
{
    QTest::addColumn<qint64>("cards");
    QTest::newRow("2^31 - 1") << (qint64(1) << 31) - 1;
    QTest::newRow("2^31") << (qint64(1) << 31);
    QTest::newRow("2^31 + 5") << (qint64(1) << 31) + 5;
    QTest::newRow("2^32 + 1") << (qint64(1) << 32) + 1;
    QTest::newRow("2^33 + 7") << (qint64(1) << 33) + 7;
}

void TestArchiveFile::countsPastTwoBillionCards()
{
    QFETCH(qint64, cards);
    Fixture fx;
    const CardLayout l(QStringLiteral("TProvaGrande"), {{"txtNome", SlotKind::Text, 12}});
    const auto card = [&](const QString &name) {
        Card c(l);
        c.setText("Nome", name);
        return c;
    };
    const QString path = fx.path("Grande.pro");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(card("primo").bytes() + card("secondo").bytes()), 2 * l.size());
        // The last card, and half a card after it, which is not counted.
        QVERIFY(f.seek((cards - 1) * l.size()));
        QCOMPARE(f.write(card("ultimo").bytes() + QByteArray(l.size() / 2, 'x')), l.size() + l.size() / 2);
    }
    ArchiveFile a(l, path);
    QVERIFY(a.open());
    QCOMPARE(a.count(), cards);
    Card c(l);
    QVERIFY(a.read(cards - 1, c));
    QCOMPARE(c.view().text("Nome"), QString("ultimo"));
    QVERIFY(!a.read(cards, c));
    QVERIFY(a.update(cards - 1, card("rifatto")));

    qint64 position = 0;
    QVERIFY(a.append(card("nuovo"), &position));
    QCOMPARE(position, cards + 1);
    QCOMPARE(a.count(), cards + 1);
    a.close();

    QCOMPARE(QFileInfo(path).size(), (cards + 1) * l.size());
    QVERIFY(a.open(ArchiveFile::Read));
    QVERIFY(a.read(cards, c));
    QCOMPARE(c.view().text("Nome"), QString("nuovo"));
    QVERIFY(a.read(cards - 1, c));
    QCOMPARE(c.view().text("Nome"), QString("rifatto"));
    // The first cards are as they were.
    QVERIFY(a.read(0, c));
    QCOMPARE(c.view().text("Nome"), QString("primo"));
    QVERIFY(a.read(1, c));
    QCOMPARE(c.view().text("Nome"), QString("secondo"));
    // A scan counts from 0 upwards with 64-bit positions: its first chunk is as stored.
    QList<qint64> seen;
    QVERIFY(a.scan([&](const CardView &v, qint64 p) {
        seen.append(p);
        if (p == 1)
            return v.text("Nome") != QLatin1String("secondo");
        return true;
    }));
    QCOMPARE(seen, QList<qint64>({0, 1}));
}

namespace {
// An archive of `n` contacts named "n0", "n1", ...
QByteArray numberedContacts(int n)
{
    QByteArray bytes;
    Card c(Contatto::layout());
    for (int i = 0; i < n; ++i) {
        c.setText("Cliente", QStringLiteral("n%1").arg(i));
        bytes += c.bytes();
    }
    return bytes;
}

// Follows a scan's visits: each one must be the next card, as stored in `bytes` (up to
// `storedBelow`: a card after it is checked for its place alone).
struct InOrder {
    const QByteArray &bytes;
    qint64 storedBelow = std::numeric_limits<qint64>::max();
    qint64 next = 0;
    bool same = true;
    void visit(const CardView &v, qint64 p)
    {
        const int size = Contatto::layout().size();
        same = same && p == next
               && (p >= storedBelow || QByteArrayView(v.data(), size) == QByteArrayView(bytes).sliced(p * size, size));
        ++next;
    }
};
}  // namespace

void TestArchiveFile::scanVisitsEveryCardInOrder_data()
{
    // From none to many chunks: a long archive is read ahead while its cards are visited.
    QTest::addColumn<int>("cards");
    for (int n : {0, 1, 2, 77, 310, 311, 1240, 1241, 1242, 3001, 6000})
        QTest::addRow("%d cards", n) << n;
}

void TestArchiveFile::scanVisitsEveryCardInOrder()
{
    QFETCH(int, cards);
    Fixture fx;
    const QByteArray bytes = numberedContacts(cards);
    fx.writeFile("Contatti.pro", bytes);
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(f.open(ArchiveFile::Read));
    InOrder order{bytes};
    QVERIFY(f.scan([&](const CardView &v, qint64 p) { return order.visit(v, p), true; }));
    QCOMPARE(order.next, qint64(cards));
    QVERIFY(order.same);
}

void TestArchiveFile::scanStoppedByItsVisit_data()
{
    QTest::addColumn<int>("stopAt");
    for (int p : {0, 1, 500, 2998, 2999})
        QTest::addRow("at %d", p) << p;
}

void TestArchiveFile::scanStoppedByItsVisit()
{
    // A visit that says no more ends the scan there; the archive is still open and usable.
    QFETCH(int, stopAt);
    Fixture fx;
    fx.writeFile("Contatti.pro", numberedContacts(3000));
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(f.open(ArchiveFile::Read));
    QList<qint64> seen;
    QVERIFY(f.scan([&](const CardView &, qint64 p) {
        seen.append(p);
        return p < stopAt;
    }));
    QCOMPARE(seen.size(), stopAt + 1);
    QCOMPARE(seen.last(), qint64(stopAt));
    Card c(Contatto::layout());
    QVERIFY(f.read(2999, c));
    QCOMPARE(c.view().text("Cliente"), QString("n2999"));
    // And scanned again from the start.
    int visits = 0;
    QVERIFY(f.scan([&](const CardView &, qint64) { return ++visits, true; }));
    QCOMPARE(visits, 3000);
}

void TestArchiveFile::scanOfArchiveCutShort()
{
    // The file loses its end while it is scanned (another program cut it, outside the locks):
    // the scan fails with the reason, after visiting cards in order only. The cards left in the
    // file are visited as stored; a card read ahead while the file was being cut may hold what
    // the system gave for it.
    Fixture fx;
    const QByteArray bytes = numberedContacts(3000);
    fx.writeFile("Contatti.pro", bytes);
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(f.open(ArchiveFile::Read));
    InOrder order{bytes, 10};
    QVERIFY(!f.scan([&](const CardView &v, qint64 p) {
        if (p == 0) {
            QFile cut(fx.path("Contatti.pro"));
            if (!cut.resize(qint64(10) * Contatto::layout().size() + 5))
                return false;
        }
        order.visit(v, p);
        return true;
    }));
    QVERIFY(!f.errorString().isEmpty());
    QVERIFY(order.next >= 1 && order.next < 3000);
    QVERIFY(order.same);
}

QTEST_GUILESS_MAIN(TestArchiveFile)
#include "tst_archivefile.moc"
