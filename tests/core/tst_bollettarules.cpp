// The bills' own rules: which bills are due, which overdue, which belong in the payments summary,
// and the line of a bill.
#include "archives/bills/BollettaCard.h"
#include "archives/bills/BollettaLine.h"
#include "core/Amount.h"
#include "core/TextRules.h"

#include <QTest>

namespace {

// Every case in this file measures against this fixed day rather than the clock, so the due dates
// in due_data stay right on any run.
const QDate kToday(2026, 3, 14);

// A saved bill: the required fields, due on `due` with `notice` days of notice, paid or not.
Card bill(const QString &due, const QString &notice, const QString &paid, const QString &paidOn = QString())
{
    Card c(Bolletta::layout());
    c.setText("Conto", "12345678");
    c.setText("Importo", "45,30");
    c.setText("Intestatario", "Acquedotto Valcerna");
    c.setText("Causale", "Consumi acqua");
    c.setText("Esecutore", "Maria Rossi");
    c.setText("TipoBolletta", "Acqua");
    c.setText("DataSca", due);
    c.setText("Preavviso", notice);
    c.setText("Pagato", paid);
    c.setText("DataPag", paidOn);
    return c;
}

}  // namespace

// due and due_data check isDue and isOverdue against kToday, summary and summary_data check
// inSummary and summaryAmount against a one-month filter, and line checks the built line both as
// text and as Windows-1252 bytes.
class TestBollettaRules : public QObject {
    Q_OBJECT
private slots:
    void due_data();
    void due();
    void summary_data();
    void summary();
    void line();
};

void TestBollettaRules::due_data()
{
    QTest::addColumn<QString>("dueDate");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<bool>("isDue");
    QTest::addColumn<bool>("isOverdue");
    // A bill is due once the days left until its due date are no more than its notice: ten days
    // away with notice 10 is due, with notice 9 it is not yet.
    QTest::newRow("due in 10 days, notice 10") << "24/03/2026" << "10" << "No" << true << false;
    QTest::newRow("due in 10 days, notice 9") << "24/03/2026" << "9" << "No" << false << false;
    QTest::newRow("due today, notice 0") << "14/03/2026" << "0" << "No" << true << false;
    // Overdue begins the day after the due date; on the day itself the bill is due but not
    // overdue.
    QTest::newRow("due yesterday") << "13/03/2026" << "0" << "No" << true << true;
    QTest::newRow("due last year") << "13/03/2025" << "5" << "No" << true << true;
    // Only a flag reading exactly "No" lets a bill be due or overdue: "Sì", a blank and a
    // lower-case "no" all keep it out, whatever the dates.
    QTest::newRow("paid, overdue dates") << "13/03/2026" << "30" << "Sì" << false << false;
    QTest::newRow("flag blank") << "13/03/2026" << "0" << "" << false << false;
    QTest::newRow("flag damaged") << "13/03/2026" << "0" << "no" << false << false;
    // The notice is not capped: with 999 days a bill due exactly that far ahead is due, and one
    // due a day later is not.
    QTest::newRow("notice 999") << "07/12/2028" << "999" << "No" << true << false;
    QTest::newRow("notice 999, a day early") << "08/12/2028" << "999" << "No" << false << false;
    // A damaged card is left out of the list and the list goes on.
    QTest::newRow("due date unreadable") << "31/02/2026" << "0" << "No" << false << false;
    QTest::newRow("due date short") << "1/3/2026" << "0" << "No" << false << false;
    // With an unreadable or empty notice the bill is not due, yet it is still overdue, so overdue
    // is judged from the due date alone.
    QTest::newRow("notice unreadable") << "13/03/2026" << "x" << "No" << false << true;
    QTest::newRow("notice empty") << "13/03/2026" << "" << "No" << false << true;
}

void TestBollettaRules::due()
{
    QFETCH(QString, dueDate);
    QFETCH(QString, notice);
    QFETCH(QString, paid);
    QFETCH(bool, isDue);
    QFETCH(bool, isOverdue);
    const Card c = bill(dueDate, notice, paid);
    QCOMPARE(Bolletta::isDue(c.view(), kToday), isDue);
    QCOMPARE(Bolletta::isOverdue(c.view(), kToday), isOverdue);
}

void TestBollettaRules::summary_data()
{
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("paidOn");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("payer");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("listed");
    // Both ends of the month are inside the filter and the days just outside it are not.
    QTest::newRow("no filters, inside") << "Sì" << "10/02/2026" << "45,30" << "" << "" << true;
    QTest::newRow("first day") << "Sì" << "01/02/2026" << "45,30" << "" << "" << true;
    QTest::newRow("last day") << "Sì" << "28/02/2026" << "45,30" << "" << "" << true;
    QTest::newRow("day before") << "Sì" << "31/01/2026" << "45,30" << "" << "" << false;
    QTest::newRow("day after") << "Sì" << "01/03/2026" << "45,30" << "" << "" << false;
    QTest::newRow("unpaid") << "No" << "10/02/2026" << "45,30" << "" << "" << false;
    // The payer and kind filters match any part of the field, ignoring case: "rossi" finds "Maria
    // Rossi" and "acq" finds "Acqua".
    QTest::newRow("payer in small letters") << "Sì" << "10/02/2026" << "45,30" << "rossi" << "" << true;
    QTest::newRow("payer elsewhere") << "Sì" << "10/02/2026" << "45,30" << "bianchi" << "" << false;
    QTest::newRow("both filters") << "Sì" << "10/02/2026" << "45,30" << "MARIA" << "acq" << true;
    QTest::newRow("both, kind misses") << "Sì" << "10/02/2026" << "45,30" << "maria" << "gas" << false;
    // A filter of blanks alone counts as no filter, but a typed filter is not trimmed: "maria "
    // still matches "Maria Rossi", while " maria" does not, because no blank comes before "Maria".
    QTest::newRow("filter of blanks") << "Sì" << "10/02/2026" << "45,30" << "   " << "" << true;
    QTest::newRow("filter as typed, blank after") << "Sì" << "10/02/2026" << "45,30" << "maria " << "" << true;
    QTest::newRow("filter as typed, blank before") << "Sì" << "10/02/2026" << "45,30" << " maria" << "" << false;
    // An unreadable payment date, or an amount written with a dot, leaves the bill out instead of
    // stopping the summary.
    QTest::newRow("payment date unreadable") << "Sì" << "30/02/2026" << "45,30" << "" << "" << false;
    QTest::newRow("amount unreadable") << "Sì" << "10/02/2026" << "45.30" << "" << "" << false;
}

void TestBollettaRules::summary()
{
    QFETCH(QString, paid);
    QFETCH(QString, paidOn);
    QFETCH(QString, amount);
    QFETCH(QString, payer);
    QFETCH(QString, kind);
    QFETCH(bool, listed);
    Card c = bill(QStringLiteral("05/02/2026"), QStringLiteral("0"), paid, paidOn);
    // The row's amount replaces the one bill() set, so that the amount is the only thing changed.
    c.setText("Importo", amount);
    const Bolletta::SummaryFilter f{payer, kind, QDate(2026, 2, 1), QDate(2026, 2, 28)};
    QCOMPARE(Bolletta::inSummary(c.view(), f), listed);
    // A listed bill brings its amount to the total, read from the card once.
    const std::optional<qint64> value = Bolletta::summaryAmount(c.view(), f);
    // summaryAmount gives a value exactly when inSummary accepts the bill, and that value equals
    // what Amount::parse gives for the same text.
    QCOMPARE(value.has_value(), listed);
    if (listed)
        QCOMPARE(*value, *Amount::parse(amount));
}

void TestBollettaRules::line()
{
    Card c = bill(QStringLiteral("05/02/2026"), QStringLiteral("0"), QStringLiteral("No"));
    c.setText("TipoBolletta", "Luce");
    c.setText("Causale", "Fornitura energia elettrica primo bimestre duemilaventisei");
    // The kind is padded to 25 characters, the amount to 12, the description cut to 30 and the
    // payee padded to 30, while the payer is left as it is.
    const QString expected = QStringLiteral("Luce                     ") + QStringLiteral("  € ") +
                             QStringLiteral("45,30       ") + QStringLiteral("  Scad. ") +
                             QStringLiteral("05/02/2026") + QStringLiteral("  ") +
                             QStringLiteral("Fornitura energia elettrica pr") + QStringLiteral("  A: ") +
                             QStringLiteral("Acquedotto Valcerna           ") + QStringLiteral(" Da: ") +
                             QStringLiteral("Maria Rossi");
    QCOMPARE(Bolletta::line().build(c.view()), expected);
    QByteArray bytes;
    Bolletta::line().append(c.view(), bytes);
    QCOMPARE(bytes, Text::toWin1252(expected));
    // The euro sign lands at index 27: 25 characters of kind plus two blanks, with one byte per
    // character in Windows-1252.
    QCOMPARE(bytes.at(27), char(0x80));  // the euro sign in Windows-1252
}

QTEST_GUILESS_MAIN(TestBollettaRules)
#include "tst_bollettarules.moc"
