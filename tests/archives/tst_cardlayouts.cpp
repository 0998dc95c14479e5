// The ten card layouts: sizes, field counts, offsets and flag slots as the stored files have
// them, and the byte-exact round trip of each slot kind on real cards.

#include "archives/articles/ArticoloCard.h"
#include "archives/bills/BollettaCard.h"
#include "archives/books/LibroCard.h"
#include "archives/contacts/ContattoCard.h"
#include "archives/deadlines/ScadenzaCard.h"
#include "archives/diplomas/DiplomaCard.h"
#include "archives/documents/DocumentoCard.h"
#include "archives/dvd/DVDCard.h"
#include "archives/events/EventoCard.h"
#include "archives/projects/ProgettoCard.h"
#include "core/ArchiveFile.h"
#include "widgets/CardBinding.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QSet>
#include <QTest>

using TestSupport::Fixture;

using Offsets = QList<QPair<QString, int>>;
Q_DECLARE_METATYPE(const CardLayout *)

class TestCardLayouts : public QObject {
    Q_OBJECT
private slots:
    void layouts_data();
    void layouts();
    void flagBytes_data();
    void flagBytes();
    void charsRoundTrip_data();
    void charsRoundTrip();
    void charsWithoutNul();
    void textSlotsOnFixedCards();
    void yearlyFileNames();
    void yearlyArchiveOfBigCards();
    void checkBoxOnCharArray();
    void shownAsStored_data();
    void shownAsStored();
};

void TestCardLayouts::layouts_data()
{
    QTest::addColumn<const CardLayout *>("layout");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expectedFile");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("chars");  // NUL-terminated arrays instead of length-prefixed slots
    QTest::addColumn<QStringList>("flags");  // the slots of kind Flag, in card order
    QTest::addColumn<Offsets>("offsets");

    QTest::newRow("contacts") << &Contatto::layout() << "TContattoRecord"
                              << QString(Contatto::fileName()) << QString("Contatti.pro") << 3372 << 36 << false
                              << QStringList{"Ricontatta"}
                              << Offsets{{"Cliente", 0}, {"CodFisc", 726}, {"Ricontatta", 1863},
                                         {"File01", 1866}, {"Desc03", 3121}};
    QTest::newRow("books") << &Libro::layout() << "TLibroRecord" << QString(Libro::fileName()) << QString("Libri.pro")
                           << 3237 << 34 << false << QStringList{"Annullata"}
                           << Offsets{{"Titolo", 0}, {"Convalida", 276}, {"Dewey", 483},
                                      {"Pagine", 487}, {"Scadenza", 1466}, {"Annullata", 1728},
                                      {"File02", 1982}, {"Desc03", 2986}};
    QTest::newRow("deadlines") << &Scadenza::layout() << "TScadenzaRecord"
                               << Scadenza::fileName(QStringLiteral("2014")) << QString("2014.sca") << 1368 << 25 << false
                               << QStringList{"DaConfermare", "Effettuata"}
                               << Offsets{{"Giorno", 0}, {"lblAnno", 14}, {"Data", 19},
                                          {"Ora", 36}, {"Avviso", 42}, {"Dettagli", 642},
                                          {"Costo", 1044}, {"DaConfermare", 1362},
                                          {"Effettuata", 1365}};
    QTest::newRow("events") << &Evento::layout() << "TEventoRecord" << QString(Evento::fileName()) << QString("Eventi.pro")
                            << 3645 << 32 << false << QStringList{"Completo"}
                            << Offsets{{"Titolo", 0}, {"DataInizio", 604}, {"Quota", 1707},
                                       {"Posti", 2131}, {"Completo", 2136}, {"File01", 2139},
                                       {"Desc03", 3394}};
    QTest::newRow("projects") << &Progetto::layout() << "TProgettoRecord"
                              << Progetto::fileName(QStringLiteral("2014")) << QString("2014.prg") << 62681 << 31 << true
                              << QStringList{}
                              << Offsets{{"Nome", 0}, {"Codice", 121}, {"Fasi", 1144},
                                         {"Terminato", 6145}, {"Membri", 6148},
                                         {"TotMembri", 11149}, {"Espletate", 21156},
                                         {"TotCosti", 56161}, {"File01", 61175},
                                         {"Desc03", 62430}};
    QTest::newRow("articles") << &Articolo::layout() << "TArticoloRecord"
                              << Articolo::fileName(QStringLiteral("2014")) << QString("2014.art") << 7706 << 16 << true
                              << QStringList{}
                              << Offsets{{"Titolo", 0}, {"NumTestata", 415}, {"Testo", 446},
                                         {"Sintesi", 5447}, {"File01", 6200}, {"Desc03", 7455}};
    QTest::newRow("dvd") << &DVD::layout() << "TDVDRecord" << QString(DVD::fileName()) << QString("DVD.pro") << 3634
                         << 32 << false << QStringList{"Annullata"}
                         << Offsets{{"Titolo", 0}, {"Convalida", 276}, {"Anno", 483},
                                    {"Durata", 488}, {"Note", 1742}, {"Prestato", 1993},
                                    {"Annullata", 2125}, {"File03", 2630}, {"Desc03", 3383}};
    QTest::newRow("diplomas") << &Diploma::layout() << "TDiplomaRecord"
                              << QString(Diploma::fileName()) << QString("Diplomi.pro") << 4157 << 29 << false
                              << QStringList{"Consegnato"}
                              << Offsets{{"Diploma", 0}, {"CodFisc", 386}, {"Modalita", 989},
                                         {"Copia", 2397}, {"Consegnato", 2648},
                                         {"Desc03", 3906}};
    QTest::newRow("bills") << &Bolletta::layout() << "TBollettaRecord"
                           << QString(Bolletta::fileName()) << QString("Bollette.pro") << 2662 << 25 << false
                           << QStringList{"Pagato"}
                           << Offsets{{"Conto", 0}, {"Importo", 31}, {"DataFat", 763},
                                      {"Preavviso", 1087}, {"Pagato", 1153}, {"Desc03", 2411}};
    QTest::newRow("documents") << &Documento::layout() << "TDocumentoRecord"
                               << QString(Documento::fileName()) << QString("Archivio_Documenti.pro") << 3991 << 29 << false
                               << QStringList{"DaCompletare"}
                               << Offsets{{"Documento", 0}, {"DataPro", 324}, {"Allegati", 1074},
                                          {"Copia", 2231}, {"DaCompletare", 2482},
                                          {"Desc03", 3740}};
}

void TestCardLayouts::layouts()
{
    QFETCH(const CardLayout *, layout);
    QFETCH(QString, type);
    QFETCH(QString, file);
    QFETCH(QString, expectedFile);
    QFETCH(int, size);
    QFETCH(int, count);
    QFETCH(bool, chars);
    QFETCH(QStringList, flags);
    QFETCH(Offsets, offsets);

    QCOMPARE(layout->typeName(), type);
    QCOMPARE(layout->size(), size);
    QCOMPARE(layout->fieldCount(), count);
    QCOMPARE(file, expectedFile);

    // Every field is reachable by its own name: no two components strip to the same field name.
    QSet<QString> names;
    QStringList flagNames;
    for (const CardField &f : layout->fields()) {
        QVERIFY2(!names.contains(f.name), qPrintable(f.name));
        names.insert(f.name);
        QCOMPARE(f.kind == SlotKind::Chars, chars);
        if (f.kind == SlotKind::Flag) {
            QCOMPARE(f.capacity, 2);
            flagNames << f.name;
        }
    }
    QCOMPARE(flagNames, flags);

    for (const auto &[name, offset] : offsets) {
        const int i = layout->indexOf(name);
        QVERIFY2(i >= 0, qPrintable(name));
        QCOMPARE(layout->field(i).offset, offset);
    }
    // Each row's offsets end with the card's last field, whose slot ends exactly at the card's
    // end.
    const CardField &last = layout->field(layout->fieldCount() - 1);
    QCOMPARE(last.name, offsets.last().first);
    QCOMPARE(last.offset + last.slotSize, size);
}

void TestCardLayouts::flagBytes_data()
{
    QTest::addColumn<const CardLayout *>("layout");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("yes");
    QTest::addColumn<QByteArray>("no");

    const QByteArray yes("\x02\x53\xEC", 3), no("\x02\x4E\x6F", 3);
    QTest::newRow("contacts Ricontatta") << &Contatto::layout() << "chkRicontatta" << 1863 << yes << no;
    QTest::newRow("books Annullata") << &Libro::layout() << "chkAnnullata" << 1728 << yes << no;
    QTest::newRow("deadlines DaConfermare") << &Scadenza::layout() << "chkDaConfermare" << 1362 << yes << no;
    QTest::newRow("deadlines Effettuata") << &Scadenza::layout() << "chkEffettuata" << 1365 << yes << no;
    QTest::newRow("events Completo") << &Evento::layout() << "chkCompleto" << 2136 << yes << no;
    QTest::newRow("dvd Annullata") << &DVD::layout() << "chkAnnullata" << 2125 << yes << no;
    QTest::newRow("diplomas Consegnato") << &Diploma::layout() << "chkConsegnato" << 2648 << yes << no;
    QTest::newRow("bills Pagato") << &Bolletta::layout() << "chkPagato" << 1153 << yes << no;
    QTest::newRow("documents DaCompletare") << &Documento::layout() << "chkDaCompletare" << 2482 << yes << no;
    // The projects' flag is a character array: the text and its NUL, no length byte.
    QTest::newRow("projects Terminato") << &Progetto::layout() << "chkTerminato" << 6145
                                        << QByteArray("\x53\xEC\x00", 3) << QByteArray("\x4E\x6F\x00", 3);
}

void TestCardLayouts::flagBytes()
{
    QFETCH(const CardLayout *, layout);
    QFETCH(QString, field);
    QFETCH(int, offset);
    QFETCH(QByteArray, yes);
    QFETCH(QByteArray, no);

    const int i = layout->at(field);
    Card c(*layout);
    // Fill the card with a marker so that a write outside the slot shows.
    c.setBytes(QByteArray(layout->size(), '\xAA'));
    QVERIFY(!c.flag(i).has_value());

    c.setFlag(i, true);
    QCOMPARE(c.bytes().mid(offset, 3), yes);
    QCOMPARE(c.flag(i), std::optional<bool>(true));
    c.setFlag(i, false);
    QCOMPARE(c.bytes().mid(offset, 3), no);
    QCOMPARE(c.flag(i), std::optional<bool>(false));

    QCOMPARE(c.bytes().at(offset - 1), '\xAA');
    if (offset + 3 < layout->size())
        QCOMPARE(c.bytes().at(offset + 3), '\xAA');
}

void TestCardLayouts::charsRoundTrip_data()
{
    QTest::addColumn<const CardLayout *>("layout");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("capacity");

    QTest::newRow("projects Nome") << &Progetto::layout() << "Nome" << 0 << 121;
    QTest::newRow("projects Fasi memo") << &Progetto::layout() << "Fasi" << 1144 << 5001;
    QTest::newRow("projects CostoPrev") << &Progetto::layout() << "CostoPrev" << 476 << 13;
    QTest::newRow("projects Desc03") << &Progetto::layout() << "lblDesc03" << 62430 << 251;
    QTest::newRow("articles Testo memo") << &Articolo::layout() << "txtTesto" << 446 << 5001;
    QTest::newRow("articles Desc03") << &Articolo::layout() << "Desc03" << 7455 << 251;
}

// A character array is written untrimmed, cut at capacity - 1 with a NUL after it, and read up
// to the NUL; a shorter text written over a longer one leaves nothing of it to read.
void TestCardLayouts::charsRoundTrip()
{
    QFETCH(const CardLayout *, layout);
    QFETCH(QString, field);
    QFETCH(int, offset);
    QFETCH(int, capacity);

    const int i = layout->at(field);
    QCOMPARE(layout->field(i).capacity, capacity);
    QCOMPARE(layout->field(i).slotSize, capacity);
    Card c(*layout);
    c.setBytes(QByteArray(layout->size(), '\xAA'));

    // Leading and trailing blanks stay; a text longer than the array is cut silently.
    const QString longText = QStringLiteral("  ") + QString(capacity + 500, QLatin1Char('x')) + QStringLiteral("  ");
    c.setText(i, longText);
    QCOMPARE(c.raw(i), longText.left(capacity - 1));
    QCOMPARE(c.bytes().at(offset + capacity - 1), '\0');
    QCOMPARE(c.bytes().mid(offset, 2), QByteArray("  "));

    // Exactly capacity - 1 characters fit whole.
    const QString full(capacity - 1, QLatin1Char('z'));
    c.setText(i, full);
    QCOMPARE(c.raw(i), full);

    // Blanks, line breaks and Windows-1252 letters come back as written.
    const QString shortText = QStringLiteral("  \u00e8\r\n\u00f2 ");
    c.setText(i, shortText);
    QCOMPARE(c.raw(i), shortText);
    QCOMPARE(c.bytes().mid(offset, 8), QByteArray("  \xE8\r\n\xF2 \0", 8));

    // Nothing outside the array was touched.
    if (offset > 0)
        QCOMPARE(c.bytes().at(offset - 1), '\xAA');
    if (offset + capacity < layout->size())
        QCOMPARE(c.bytes().at(offset + capacity), '\xAA');
}

// An array with no NUL (a file written by another program) is read whole, and not one byte
// beyond it.
void TestCardLayouts::charsWithoutNul()
{
    const CardLayout &l = Progetto::layout();
    QByteArray bytes(l.size(), 'q');
    Card c(l);
    c.setBytes(bytes);
    QCOMPARE(c.raw(l.at("Codice")), QString(31, QLatin1Char('q')));
    QCOMPARE(c.raw(l.at("Desc03")), QString(251, QLatin1Char('q')));
}

// The length-prefixed slots of the new cards: trimmed, cut at the capacity, Windows-1252;
// the books' validation field is a text slot holding "No".
void TestCardLayouts::textSlotsOnFixedCards()
{
    Card book(Libro::layout());
    book.setText("Convalida", QStringLiteral(" No "));
    QCOMPARE(book.bytes().mid(276, 3), QByteArray("\x02No"));
    book.setText("txtDewey", QStringLiteral("12345"));
    QCOMPARE(book.bytes().mid(483, 4), QByteArray("\x03" "123"));
    QCOMPARE(book.bytes().at(487), '\0');  // Pagine's length byte untouched

    Card entry(Scadenza::layout());
    entry.setText("Mese", QStringLiteral("  Settembre  "));
    QCOMPARE(entry.bytes().mid(3, 11), QByteArray("\x09Settembre\0", 11));
    entry.setText("lblOra", QStringLiteral("09:30"));
    QCOMPARE(entry.text("Ora"), QString("09:30"));

    Card doc(Documento::layout());
    doc.setText("Documento", QStringLiteral("Verit\u00e0"));
    QCOMPARE(doc.bytes().mid(0, 7), QByteArray("\x06Verit\xE0"));
    QCOMPARE(doc.text("txtDocumento"), QStringLiteral("Verit\u00e0"));
}

void TestCardLayouts::yearlyFileNames()
{
    QCOMPARE(Scadenza::fileName(2014), QString("2014.sca"));
    QCOMPARE(Scadenza::fileName(QStringLiteral(" 2014 ")), QString("2014.sca"));
    QCOMPARE(Progetto::fileName(QStringLiteral("0000")), QString("0000.prg"));
    QCOMPARE(Articolo::fileName(QStringLiteral("2015 ")), QString("2015.art"));
}

// The largest card through the archive file: two project cards make a file of exactly two card
// sizes, and the second card comes back with its blanks and its flag.
void TestCardLayouts::yearlyArchiveOfBigCards()
{
    Fixture fx;
    const CardLayout &l = Progetto::layout();
    const QString name = Progetto::fileName(QStringLiteral("2014"));
    {
        ArchiveFile f(l, ArchiveFile::locate(name));
        QVERIFY(f.open());
        for (int k = 0; k < 2; ++k) {
            Card c(l);
            c.setText("Nome", QStringLiteral(" Progetto %1 ").arg(k + 1));
            c.setText("Svolgere", QString(12000, QLatin1Char('s')));
            c.setFlag(l.at("Terminato"), k == 1);
            qint64 pos = 0;
            QVERIFY(f.append(c, &pos));
            QCOMPARE(pos, k + 1);
        }
        QCOMPARE(f.count(), 2);
    }
    const QByteArray file = fx.readFile(name);
    QCOMPARE(file.size(), 2 * 62681);
    QCOMPARE(file.mid(62681, 12), QByteArray(" Progetto 2 "));
    QCOMPARE(file.mid(62681 + 6145, 3), QByteArray("\x53\xEC\x00", 3));

    ArchiveFile f(l, ArchiveFile::locate(name));
    QVERIFY(f.open());
    Card c(l);
    QVERIFY(f.read(1, c));
    QCOMPARE(c.raw(l.at("Nome")), QString(" Progetto 2 "));
    QCOMPARE(c.raw(l.at("Svolgere")).size(), 10000);
    QCOMPARE(c.flag(l.at("Terminato")), std::optional<bool>(true));
}

// A check box shows a yes/no flag also when the card keeps it in a NUL-terminated array: the
// window binding goes by the component, not by the slot.
void TestCardLayouts::checkBoxOnCharArray()
{
    const CardLayout &l = Progetto::layout();
    const int f = l.at("Terminato");
    QWidget window;
    auto *box = new QCheckBox(&window);
    box->setObjectName("chkTerminato");

    Card card(l);
    card.setFlag(f, true);
    CardBinding::toWindow(card.view(), &window);
    QVERIFY(box->isChecked());

    box->setChecked(false);
    CardBinding::fromWindow(&window, card);
    QCOMPARE(card.bytes().mid(l.field(f).offset, 3), QByteArray("No\0", 3));

    // Any other text leaves the box as it was.
    card.setText(f, "?");
    box->setChecked(true);
    CardBinding::toWindow(card.view(), &window);
    QVERIFY(box->isChecked());
}

// What a window shows of a field: the yearly project and article cards keep their texts as
// typed, blanks around them included (the projects' attachments excepted); every other card
// shows them trimmed.
void TestCardLayouts::shownAsStored_data()
{
    QTest::addColumn<const CardLayout *>("layout");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    const QString stored = QStringLiteral("  Sede nord ");
    QTest::newRow("project name") << &Progetto::layout() << "Nome" << stored;
    QTest::newRow("project memo") << &Progetto::layout() << "Fasi" << stored;
    QTest::newRow("project attachment") << &Progetto::layout() << "File01" << "Sede nord";
    QTest::newRow("project description of attachment") << &Progetto::layout() << "Desc03" << "Sede nord";
    QTest::newRow("article title") << &Articolo::layout() << "Titolo" << stored;
    QTest::newRow("article attachment") << &Articolo::layout() << "File02" << stored;
    QTest::newRow("article description of attachment") << &Articolo::layout() << "Desc01" << stored;
    QTest::newRow("contact") << &Contatto::layout() << "Cliente" << "Sede nord";
}

void TestCardLayouts::shownAsStored()
{
    QFETCH(const CardLayout *, layout);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    Card card(*layout);
    const int f = layout->at(field);
    card.setText(f, QStringLiteral("  Sede nord "));
    QCOMPARE(card.shown(f), shown);

    // The window receives what is shown, and saving gives the card back what the window holds.
    QWidget window;
    auto *label = new QLabel(&window);
    label->setObjectName(layout->field(f).component);
    CardBinding::toWindow(card.view(), &window);
    QCOMPARE(label->text(), shown);
    Card saved(*layout);
    CardBinding::fromWindow(&window, saved);
    QCOMPARE(saved.raw(f), layout->field(f).kind == SlotKind::Chars ? shown : QStringLiteral("Sede nord"));
}

QTEST_MAIN(TestCardLayouts)
#include "tst_cardlayouts.moc"
