// The web search of the buttons beside a card's field: the address handed to the opener, the
// empty field and the opener that cannot be started.
#include "dialogs/WebSearch.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

// Handed to run as the message for an empty field; emptyFieldWarns expects it shown exactly as
// given.
const QString kEmpty = QStringLiteral("Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il "
                                      "campo relativo all'ISBN del libro.");
// Compared character for character, so this separator order must match what run shows.
const QString kFailure = QStringLiteral(
    "Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\r"
    "Accertarsi che la propria connessione a Internet funzioni correttamente.");

// A window with the searched field and another that holds the focus.
struct Window {
    // w is declared first, so it exists when the two fields below are created as its children, and
    // it deletes them.
    QWidget w;
    QLineEdit *field = new QLineEdit(&w);
    QLineEdit *other = new QLineEdit(&w);
    // other is given the focus, so a test can tell whether run moves the focus to field.
    Window()
    {
        auto *v = new QVBoxLayout(&w);
        v->addWidget(other);
        v->addWidget(field);
        w.show();
        QApplication::setActiveWindow(&w);
        other->setFocus();
    }
};

// What a browser reads as the query's value.
QString searchedFor(const QString &address)
{
    // FullyDecoded turns escapes back into characters, so %20 reads as a blank and %2B as a plus.
    return QUrlQuery(QUrl(address)).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
}

}  // namespace

class TestWebSearch : public QObject {
    Q_OBJECT
private slots:
    void addressOfTheField_data();
    void addressOfTheField();
    void emptyFieldWarns_data();
    void emptyFieldWarns();
    void openerThatCannotStart();
    void comboEditField();
};

// Rows give the typed text, the prefix, the exact address opened and the query a browser decodes
// from it.
void TestWebSearch::addressOfTheField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("query");
    QTest::newRow("plain ISBN") << "978-88-04-12345-X" << "ISBN:"
                                << "http://www.google.com/search?q=ISBN:978-88-04-12345-X"
                                << "ISBN:978-88-04-12345-X";
    // Outer blanks are trimmed; inner blanks become %20.
    QTest::newRow("trimmed, blanks inside") << "  978 88 04  " << "ISBN:"
                                            << "http://www.google.com/search?q=ISBN:978%2088%2004"
                                            << "ISBN:978 88 04";
    QTest::newRow("ampersand does not start another key") << "12&hl=en" << "ISBN:"
                                                          << "http://www.google.com/search?q=ISBN:12%26hl%3Den"
                                                          << "ISBN:12&hl=en";
    QTest::newRow("hash does not end the query") << "12#34" << "ISBN:"
                                                 << "http://www.google.com/search?q=ISBN:12%2334" << "ISBN:12#34";
    QTest::newRow("plus is not a blank") << "1+2" << "ISBN:" << "http://www.google.com/search?q=ISBN:1%2B2"
                                         << "ISBN:1+2";
    // The percent sign is escaped as %25, so 50%20 is not read as 50 and a blank.
    QTest::newRow("percent is not an escape") << "50%20" << "ISBN:"
                                              << "http://www.google.com/search?q=ISBN:50%2520" << "ISBN:50%20";
    // With an empty prefix, the query is the text alone.
    QTest::newRow("quotes and shell characters") << "a\"b $HOME `x`" << ""
                                                 << "http://www.google.com/search?q=a%22b%20%24HOME%20%60x%60"
                                                 << "a\"b $HOME `x`";
    QTest::newRow("title with apostrophe and accents") << "L'età dell'oro" << ""
                                                       << "http://www.google.com/search?q=L%27et%C3%A0%20dell%27oro"
                                                       << "L'età dell'oro";
}

void TestWebSearch::addressOfTheField()
{
    QFETCH(QString, typed);
    QFETCH(QString, prefix);
    QFETCH(QString, address);
    QFETCH(QString, query);
    Fixture fx;
    Window win;
    win.field->setText(typed);
    QVERIFY(WebSearch::run(win.field, prefix, kEmpty));
    // One argument, whole: the address without the caller's quotes.
    QCOMPARE(fx.rec->opened, QStringList{address});
    QCOMPARE(searchedFor(fx.rec->opened.first()), query);
    QVERIFY(fx.rec->messages.isEmpty());
    QCOMPARE(win.field->text(), typed);  // the field is left as it was
    // address() applied to the prefix plus the trimmed text yields the same string that run
    // opened.
    QCOMPARE(WebSearch::address(prefix + typed.trimmed()), address);
}

void TestWebSearch::emptyFieldWarns_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("tab") << "\t";
}

void TestWebSearch::emptyFieldWarns()
{
    QFETCH(QString, typed);
    Fixture fx;
    Window win;
    win.field->setText(typed);
    // The window must be active before the focus checks mean anything.
    QVERIFY(QTest::qWaitForWindowActive(&win.w));
    QCOMPARE(QApplication::focusWidget(), win.other);
    QVERIFY(!WebSearch::run(win.field, QStringLiteral("ISBN:"), kEmpty));
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.first().kind, MsgKind::Warning);
    QCOMPARE(fx.rec->messages.first().text, kEmpty);
    // On an empty field the opener is never tried.
    QVERIFY(fx.rec->opened.isEmpty() && fx.rec->notOpened.isEmpty());
    // After the warning the focus moves from other to the searched field.
    QCOMPARE(QApplication::focusWidget(), win.field);
}

void TestWebSearch::openerThatCannotStart()
{
    Fixture fx;
    // Set before run so that this attempt fails.
    fx.rec->openerFails = true;
    Window win;
    win.field->setText("88-04 & co");
    QVERIFY(!WebSearch::run(win.field, QStringLiteral("ISBN:"), kEmpty));
    // The failed attempt is recorded with the same encoding as a successful one.
    QCOMPARE(fx.rec->notOpened, QStringList{"http://www.google.com/search?q=ISBN:88-04%20%26%20co"});
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.first().kind, MsgKind::Warning);
    QCOMPARE(fx.rec->messages.first().text, kFailure);

    // Once the opener starts again, the same search goes through without a message.
    fx.rec->openerFails = false;
    // Clears the records of the first attempt before the second.
    fx.rec->clear();
    QVERIFY(WebSearch::run(win.field, QStringLiteral("ISBN:"), kEmpty));
    QCOMPARE(fx.rec->opened, QStringList{"http://www.google.com/search?q=ISBN:88-04%20%26%20co"});
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestWebSearch::comboEditField()
{
    Fixture fx;
    QWidget w;
    auto *combo = new QComboBox(&w);
    combo->setEditable(true);
    combo->setEditText(" Il nome della rosa ");
    // An editable combo box serves as the field; its text is trimmed and the null prefix adds
    // nothing.
    QVERIFY(WebSearch::run(combo, QString(), kEmpty));
    QCOMPARE(fx.rec->opened, QStringList{"http://www.google.com/search?q=Il%20nome%20della%20rosa"});
}

QTEST_MAIN(TestWebSearch)
#include "tst_websearch.moc"
