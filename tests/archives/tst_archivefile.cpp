/*
 * Checks the fixed-size card file for contact cards: the card layout's size and field offsets, the
 * bytes one card produces, and how an archive file opens, counts, appends, reads and updates whole
 * cards. Each card fills one 3372-byte slot, so the file is a plain run of records. The file cases
 * run in a fresh Fixture folder, where the path from ArchiveFile::locate is the one the Fixture
 * reads back.
 */
#include "archives/contacts/ContattoCard.h"
#include "common/ArchiveFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTest>

using TestSupport::Fixture;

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
};

void TestArchiveFile::contactLayout()
{
    const CardLayout &l = Contatto::layout();
    // Size and field count are set by the layout; changing any field's capacity moves every later
    // offset checked below.
    QCOMPARE(l.size(), 3372);
    QCOMPARE(l.fieldCount(), 36);
    // Cliente, the first field, fills bytes 0 to 50 (one length byte and 50 characters), so the
    // next field starts at 51.
    QCOMPARE(l.field(l.at("DataNasc")).offset, 51);
    QCOMPARE(l.field(l.at("CodFisc")).offset, 726);
    QCOMPARE(l.field(l.at("Ricontatta")).offset, 1863);
    QCOMPARE(l.field(l.at("Desc03")).offset, 3121);
    QCOMPARE(l.field(l.at("lblFile01")).name, QString("File01"));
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
        int pos = 0;
        QVERIFY(f.append(c, &pos));
        // append reports a 1-based position, while read and update below take a 0-based index.
        QCOMPARE(pos, i + 1);
    }
    QCOMPARE(f.count(), 3);
    Card c(Contatto::layout());
    // Index 1 is the second card, the one written with i = 1.
    QVERIFY(f.read(1, c));
    QCOMPARE(c.text("Cliente"), QString("Cliente 1"));
    c.setText("Cliente", "Nuovo");
    QVERIFY(f.update(1, c));
    f.close();
    const QByteArray bytes = fx.readFile("Contatti.pro");
    // Three cards of 3372 bytes: 10116.
    QCOMPARE(bytes.size(), 10116);
    // Card 1 starts at 3372, and its Cliente slot begins with the length byte 5 and the five
    // characters.
    QCOMPARE(bytes.mid(3372, 6), QByteArray("\x05Nuovo"));
    // The bytes after the text are zeros, not remains of "Cliente 1".
    QCOMPARE(bytes.mid(3372 + 6, 45), QByteArray(45, '\0'));
}

void TestArchiveFile::slotBytes()
{
    Card c(Contatto::layout());
    c.setText("Cliente", QStringLiteral("  Niccolò  "));
    // setText trims the text and writes one byte per character: length byte 7, the seven
    // characters, then zeros.
    QCOMPARE(c.bytes().left(9), QByteArray("\x07Niccol\xf2\0", 9));
    c.setFlag(c.layout().at("Ricontatta"), true);
    // A flag is kept as a two-character text with length byte 2, and clearing it writes the other
    // two-character text.
    QCOMPARE(c.bytes().mid(1863, 3), QByteArray("\x02S\xec"));
    c.setFlag(c.layout().at("Ricontatta"), false);
    QCOMPARE(c.bytes().mid(1863, 3), QByteArray("\x02No"));
    c.setText("File01", QString(300, QLatin1Char('x')));
    // Text longer than the field is cut to its capacity, so 300 characters become 250.
    QCOMPARE(c.text("File01").size(), 250);
    c.setText("Sesso", "mf");
    // Sesso holds one character, so only the first of "mf" is kept.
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
    // The length byte 200 is read as the capacity, 50, so the text is the first 50 'A's of the
    // slot.
    QCOMPARE(c.text("Cliente"), QString(50, QLatin1Char('A')));
    // The Ricontatta slot holds neither flag text, so flag gives an empty optional rather than
    // true or false.
    QVERIFY(!c.flag(c.layout().at("Ricontatta")).has_value());
    int pos = 0;
    // The append lands at position 2, after the one whole card, over the 100 trailing bytes, and
    // the file ends at exactly two cards.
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
    // An empty file has no index 0, so update fails and the file stays empty.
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
    // After a failed open the count is 0.
    QCOMPARE(f.count(), 0);
}

QTEST_GUILESS_MAIN(TestArchiveFile)
#include "tst_archivefile.moc"
