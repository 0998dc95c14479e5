// Every card type on a file that has been damaged, and under writes that fail part way: nothing
// crashes, every whole card stays reachable, reading never changes the file, and a failed write
// is told as a failure and leaves the file as it was. Also the password store's writes.
#include "core/Amount.h"
#include "core/ArchiveFile.h"
#include "core/DateText.h"
#include "core/PasswordStore.h"
#include "support/CardTypes.h"
#include "support/CoreFixture.h"
#include "support/FileFaults.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>
#include <memory>

using CoreSupport::Fixture;

namespace {

// Texts a damaged or hand-edited card may hold where a date or an amount belongs.
const QStringList kBadValues = {
    "99/99/9999", "31/02/2023", "00/00/0000", "1,2,3", ",", "-", "abc",
    "99999999999999999999999,99", "-922337203685477,5808", "12/13/", "\x01\x02\x7f", "",
};

// A card whose every field holds a text of its own (flags "Sì"), numbered `n`.
Card sample(const CardLayout &l, int n)
{
    Card c(l);
    for (int i = 0; i < l.fieldCount(); ++i) {
        if (l.field(i).kind == SlotKind::Flag)
            c.setFlag(i, (n + i) % 2 == 0);
        else
            c.setText(i, QStringLiteral("%1-%2").arg(n).arg(l.field(i).name));
    }
    return c;
}

QByteArray samples(const CardLayout &l, int cards)
{
    QByteArray b;
    for (int n = 0; n < cards; ++n)
        b += sample(l, n).bytes();
    return b;
}

// Decodes every field of a card every way the program does, and builds its list lines; returns
// something of each so that nothing is optimised away.
qsizetype decodeAll(const CardTypes::Type &type, const CardView &v)
{
    qsizetype sum = 0;
    const CardLayout &l = v.layout();
    for (int i = 0; i < l.fieldCount(); ++i) {
        const CardField &f = l.field(i);
        const QByteArrayView slot = v.slot(i);
        // Nothing is ever read outside the field's slot.
        const char *first = v.data() + f.offset + (f.kind == SlotKind::Chars ? 0 : 1);
        if (slot.size() > 0 && (slot.data() < first || slot.data() + slot.size() > v.data() + f.offset + f.slotSize))
            qFatal("slot %s read outside its bytes", qPrintable(f.name));
        const QString text = v.text(i);
        sum += v.raw(i).size() + text.size() + v.shown(i).size() + v.bytes(i).size() + v.trimmedSlot(i).size();
        sum += v.flag(i).has_value();
        sum += DateText::parse(text).isValid();
        sum += Amount::parse(text).has_value();
        sum += DateText::noticeDays(text).has_value();
        sum += Amount::leave(text).size();
    }
    for (const ListLine *line : type.lines) {
        QByteArray out;
        line->append(v, out);
        sum += out.size() + line->build(v).size();
    }
    return sum;
}

QStringList filesIn(const Fixture &fx) { return QDir(fx.dir.path()).entryList(QDir::Files | QDir::Hidden); }

}  // namespace

class TestArchiveFaults : public QObject {
    Q_OBJECT
private slots:
    void damagedFile_data();
    void damagedFile();
    void unreachableFile_data();
    void unreachableFile();
    void failedWrite_data();
    void failedWrite();
    void passwordStoreFailedWrite_data();
    void passwordStoreFailedWrite();
    void passwordStoreUnwritableFolder();
};

// --- damaged files --------------------------------------------------------------------------

void TestArchiveFaults::damagedFile_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("damage");
    for (const CardTypes::Type &t : CardTypes::all())
        for (const char *d : {"trailing partial card", "length bytes beyond capacity", "no NUL terminator",
                              "bad dates and amounts", "empty file", "random bytes", "all bytes 0xFF",
                              "all bytes 0x00", "less than one card"})
            QTest::addRow("%s, %s", t.name, d) << QString::fromLatin1(t.name) << QString::fromLatin1(d);
}

void TestArchiveFaults::damagedFile()
{
    QFETCH(QString, type);
    QFETCH(QString, damage);
    const CardTypes::Type &t = *CardTypes::byName(type);
    const CardLayout &l = *t.layout;
    const int size = l.size();
    Fixture fx;

    QByteArray bytes;
    int whole = 3;
    if (damage == "trailing partial card") {
        bytes = samples(l, 3).left(2 * size + size / 2);
        whole = 2;
    } else if (damage == "length bytes beyond capacity" || damage == "no NUL terminator") {
        // Every slot full to its last byte: length bytes of 255 (far beyond most capacities)
        // and character arrays without their NUL.
        bytes = samples(l, 3);
        for (int n = 0; n < 3; ++n)
            for (const CardField &f : l.fields()) {
                char *p = bytes.data() + n * size + f.offset;
                std::memset(p, damage == "no NUL terminator" ? 'A' : '\xe9', size_t(f.slotSize));
                if (f.kind != SlotKind::Chars)
                    p[0] = char(0xff);
            }
    } else if (damage == "bad dates and amounts") {
        for (int n = 0; n < 3; ++n) {
            Card c(l);
            for (int i = 0; i < l.fieldCount(); ++i)
                c.setText(i, kBadValues.at((i + n) % kBadValues.size()));
            bytes += c.bytes();
        }
    } else if (damage == "empty file") {
        whole = 0;
    } else if (damage == "random bytes") {
        QRandomGenerator gen(20260314u + quint32(size));
        bytes.resize(3 * size + 77);
        for (char &c : bytes)
            c = char(gen.bounded(256));
    } else if (damage == "all bytes 0xFF") {
        bytes = QByteArray(3 * size, '\xff');
    } else if (damage == "all bytes 0x00") {
        bytes = QByteArray(3 * size, '\0');
    } else if (damage == "less than one card") {
        bytes = samples(l, 1).left(size - 1);
        whole = 0;
    }
    fx.writeFile(t.file, bytes);
    const QString path = fx.path(t.file);

    // Opened for reading: counted, each card read, scanned and decoded.
    {
        ArchiveFile f(l, ArchiveFile::locate(t.file));
        QVERIFY2(f.open(ArchiveFile::Read), qPrintable(f.errorString()));
        QCOMPARE(f.count(), whole);
        Card c(l);
        for (int p = 0; p < whole; ++p) {
            QVERIFY(f.read(p, c));
            QCOMPARE(c.bytes(), bytes.mid(qsizetype(p) * size, size));
            decodeAll(t, c.view());
        }
        QVERIFY(!f.read(whole, c));  // the partial card, or none, is not there to read
        int visited = 0;
        qsizetype sum = 0;
        QVERIFY(f.scan([&](const CardView &v, int p) {
            if (p != visited)
                return false;
            ++visited;
            sum += decodeAll(t, v);
            return true;
        }));
        QCOMPARE(visited, whole);
        QVERIFY(sum >= 0);
    }
    QCOMPARE(fx.readFile(t.file), bytes);

    // Opened for writing and closed without a write: the file is not touched either.
    {
        ArchiveFile f(l, ArchiveFile::locate(t.file));
        QVERIFY2(f.open(ArchiveFile::ReadWrite), qPrintable(f.errorString()));
        QCOMPARE(f.count(), whole);
    }
    QCOMPARE(fx.readFile(t.file), bytes);

    // A new card goes after the last whole one, and all of them are read back.
    {
        ArchiveFile f(l, ArchiveFile::locate(t.file));
        QVERIFY(f.open());
        qint64 pos = 0;
        QVERIFY(f.append(sample(l, 9), &pos));
        QCOMPARE(pos, whole + 1);
        Card c(l);
        QVERIFY(f.read(whole, c));
        QCOMPARE(c.bytes(), sample(l, 9).bytes());
    }
    QCOMPARE(fx.readFile(t.file).left(qsizetype(whole) * size), bytes.left(qsizetype(whole) * size));
    QCOMPARE(QFileInfo(path).size(), qint64(whole + 1) * size);
}

void TestArchiveFaults::unreachableFile_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("how");
    for (const CardTypes::Type &t : CardTypes::all())
        for (const char *h : {"a folder in place of the file", "no read permission", "no write permission"})
            QTest::addRow("%s, %s", t.name, h) << QString::fromLatin1(t.name) << QString::fromLatin1(h);
}

void TestArchiveFaults::unreachableFile()
{
    QFETCH(QString, type);
    QFETCH(QString, how);
    const CardTypes::Type &t = *CardTypes::byName(type);
    const CardLayout &l = *t.layout;
    Fixture fx;
    const QByteArray bytes = samples(l, 2);
    if (how.startsWith("a folder")) {
        QVERIFY(QDir(fx.dir.path()).mkdir(t.file));
    } else {
        fx.writeFile(t.file, bytes);
        QVERIFY(QFile::setPermissions(fx.path(t.file), how == "no read permission"
                                                           ? QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther
                                                           : QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        FileFaults::OrdinaryUser::openUp(fx.dir.path());
    }
    std::unique_ptr<FileFaults::OrdinaryUser> user;
    if (!how.startsWith("a folder")) {
        user = std::make_unique<FileFaults::OrdinaryUser>();
        if (!user->honoured())
            QSKIP("running as root without the right to act as an ordinary user: file modes deny nothing");
    }
    const bool readable = how == "no write permission";
    {
        ArchiveFile f(l, ArchiveFile::locate(t.file));
        QVERIFY2(f.open(ArchiveFile::Read) == readable, qPrintable(f.errorString()));
        QCOMPARE(f.errorString().isEmpty(), readable);
        QCOMPARE(f.count(), readable ? 2 : 0);
        int visited = 0;
        QCOMPARE(f.scan([&](const CardView &v, int) { return decodeAll(t, v), ++visited, true; }), readable);
        QCOMPARE(visited, readable ? 2 : 0);
        QVERIFY(!f.update(0, sample(l, 5)));
        QVERIFY(!f.append(sample(l, 5)));
    }
    {
        ArchiveFile f(l, ArchiveFile::locate(t.file));
        QVERIFY(!f.open(ArchiveFile::ReadWrite));
        QVERIFY(!f.errorString().isEmpty());
        QVERIFY(!f.append(sample(l, 5)));
    }
    user.reset();
    if (how.startsWith("a folder")) {
        QVERIFY(QFileInfo(fx.path(t.file)).isDir());
    } else {
        QFile::setPermissions(fx.path(t.file), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(fx.readFile(t.file), bytes);
    }
}

// --- writes that fail part way --------------------------------------------------------------

void TestArchiveFaults::failedWrite_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("operation");  // "append", or "update N" (0-based)
    QTest::addColumn<double>("cut");         // where the disk fills, in cards from the start
    QTest::addColumn<int>("partial");        // bytes of a partial card already at the end
    for (const CardTypes::Type &t : CardTypes::all()) {
        const auto row = [&](const char *what, const char *op, double cut, int partial) {
            QTest::addRow("%s, %s", t.name, what) << QString::fromLatin1(t.name) << QString::fromLatin1(op) << cut << partial;
        };
        row("append, no room", "append", 3.0, 0);
        row("append, cut part way", "append", 3.5, 0);
        row("append, one byte short", "append", 4.0 - 1e-9, 0);
        row("append over a partial card, cut", "append", 3.7, 100);
        row("update first, cut part way", "update 0", 0.3, 0);
        row("update middle, cut part way", "update 1", 1.5, 0);
        row("update last, one byte short", "update 2", 3.0 - 1e-9, 0);
    }
}

void TestArchiveFaults::failedWrite()
{
    QFETCH(QString, type);
    QFETCH(QString, operation);
    QFETCH(double, cut);
    QFETCH(int, partial);
    const CardTypes::Type &t = *CardTypes::byName(type);
    const CardLayout &l = *t.layout;
    const int size = l.size();
    Fixture fx;
    const QByteArray cards = samples(l, 3);
    fx.writeFile(t.file, cards + QByteArray(partial, 'p'));
    const rlim_t room = rlim_t(cut * size);  // "one byte short" rounds down

    const Card card = sample(l, 7);
    const bool append = operation == "append";
    bool ok = true;
    qint64 pos = -1;
    QString error;
    {
        ArchiveFile f(l, ArchiveFile::locate(t.file));
        QVERIFY(f.open());
        FileFaults::DiskFull full(room);
        QVERIFY(full.active());
        ok = append ? f.append(card, &pos) : f.update(operation.section(' ', 1).toInt(), card);
        error = f.errorString();
        QCOMPARE(f.count(), 3);  // nothing partial is counted
    }
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    QCOMPARE(pos, -1);
    // Every card as it was, byte for byte; the part of a card that was cut is gone.
    QCOMPARE(fx.readFile(t.file), cards);
    QCOMPARE(filesIn(fx), QStringList{t.file});

    // With room again the archive takes the same write.
    {
        ArchiveFile f(l, ArchiveFile::locate(t.file));
        QVERIFY(f.open());
        ok = append ? f.append(card, &pos) : f.update(operation.section(' ', 1).toInt(), card);
        QVERIFY2(ok, qPrintable(f.errorString()));
    }
    QByteArray expected = cards;
    if (append)
        expected += card.bytes();
    else
        expected.replace(qsizetype(operation.section(' ', 1).toInt()) * size, size, card.bytes());
    QCOMPARE(fx.readFile(t.file), expected);
}

// --- the password store ---------------------------------------------------------------------

void TestArchiveFaults::passwordStoreFailedWrite_data()
{
    QTest::addColumn<int>("room");
    QTest::newRow("no room") << 0;
    QTest::newRow("cut part way") << 12;
    QTest::newRow("one byte short") << -1;  // the new store's size less one
}

void TestArchiveFaults::passwordStoreFailedWrite()
{
    QFETCH(int, room);
    Fixture fx;
    const QByteArray old = "[Altro]\r\nchiave=1\r\n[Accesso]\r\nValore=VECCHIO\r\n";
    fx.writeFile("unins000.dll", old);
    const QString value = QStringLiteral("NUOVOVALOREPIULUNGO");
    const qsizetype newSize = PasswordStore::withValue(QString::fromLatin1(old), "Accesso", "Valore", value).size();
    bool ok = true;
    {
        FileFaults::DiskFull full(rlim_t(room < 0 ? newSize - 1 : room));
        QVERIFY(full.active());
        ok = PasswordStore::write(value);
    }
    QVERIFY(!ok);
    QCOMPARE(fx.readFile("unins000.dll"), old);
    QCOMPARE(filesIn(fx), QStringList{"unins000.dll"});
    QString read;
    QVERIFY(PasswordStore::read(&read));
    QCOMPARE(read, QString("VECCHIO"));
    QVERIFY(PasswordStore::write(value));
    QVERIFY(PasswordStore::read(&read));
    QCOMPARE(read, value);
}

void TestArchiveFaults::passwordStoreUnwritableFolder()
{
    Fixture fx;
    const QByteArray old = "[Accesso]\r\nValore=VECCHIO\r\n";
    fx.writeFile("unins000.dll", old);
    // The program folder may be read, not written: the store is read, the change is refused.
    // (The group's bits count too: the tests' process keeps root's group.)
    QFile::setPermissions(fx.path("unins000.dll"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                       QFileDevice::ReadOther | QFileDevice::WriteOther);
    QFile::setPermissions(fx.dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                             QFileDevice::ReadOther | QFileDevice::ExeOther);
    bool ok = true;
    QString read;
    {
        FileFaults::OrdinaryUser user;
        if (!user.honoured())
            QSKIP("running as root without the right to act as an ordinary user: file modes deny nothing");
        QVERIFY(PasswordStore::read(&read));
        ok = PasswordStore::write(QStringLiteral("NUOVO"));
    }
    FileFaults::restoreFolder(fx.dir.path());
    QCOMPARE(read, QString("VECCHIO"));
    QVERIFY(!ok);
    QCOMPARE(fx.readFile("unins000.dll"), old);
    QCOMPARE(filesIn(fx), QStringList{"unins000.dll"});
}

QTEST_GUILESS_MAIN(TestArchiveFaults)
#include "tst_archivefaults.moc"
