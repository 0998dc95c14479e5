// Dates as "dd/mm/yyyy" texts, the month table and the day rules of deadlines, events, projects
// and bills.

#include "core/DateText.h"
#include "core/TextRules.h"
#include "support/CoreFixture.h"

#include <QTest>

class TstDateText : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void format_data();
    void format();
    void months_data();
    void months();
    void monthNames();
    void build_data();
    void build();
    void dayRules_data();
    void dayRules();
    void noticeDays_data();
    void noticeDays();
    void todayFromClock();
};

void TstDateText::parse_data()
{
    QTest::addColumn<QString>("text");
    // The test compares validity first, so one invalid QDate stands for every refused text.
    QTest::addColumn<QDate>("date");  // invalid when the text is refused
    QTest::newRow("plain") << "14/03/2026" << QDate(2026, 3, 14);
    QTest::newRow("first day") << "01/01/2026" << QDate(2026, 1, 1);
    QTest::newRow("last day") << "31/12/2026" << QDate(2026, 12, 31);
    QTest::newRow("leap day") << "29/02/2024" << QDate(2024, 2, 29);
    QTest::newRow("leap day 2000") << "29/02/2000" << QDate(2000, 2, 29);
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 is divisible
    // by 400 and does.
    QTest::newRow("no leap day 1900") << "29/02/1900" << QDate();
    QTest::newRow("no leap day 2023") << "29/02/2023" << QDate();
    QTest::newRow("30 february") << "30/02/2024" << QDate();
    QTest::newRow("31 april") << "31/04/2015" << QDate();
    QTest::newRow("year 1") << "01/01/0001" << QDate(1, 1, 1);
    QTest::newRow("year 9999") << "31/12/9999" << QDate(9999, 12, 31);
    // Accepted years run from 0001 to 9999; QDate has no year 0.
    QTest::newRow("year 0000") << "01/01/0000" << QDate();
    QTest::newRow("day 00") << "00/01/2020" << QDate();
    QTest::newRow("day 32") << "32/01/2020" << QDate();
    QTest::newRow("month 00") << "01/00/2020" << QDate();
    QTest::newRow("month 13") << "01/13/2020" << QDate();
    // Fields have fixed widths of two, two and four digits, so shorter or longer fields are
    // refused even when the date exists.
    QTest::newRow("one-digit day") << "1/03/2026" << QDate();
    QTest::newRow("one-digit month") << "01/3/2026" << QDate();
    QTest::newRow("two-digit year") << "01/03/26" << QDate();
    QTest::newRow("five-digit year") << "01/03/02026" << QDate();
    QTest::newRow("dashes") << "01-03-2026" << QDate();
    QTest::newRow("points") << "01.03.2026" << QDate();
    QTest::newRow("leading blank") << " 01/03/2026" << QDate();
    QTest::newRow("trailing blank") << "01/03/2026 " << QDate();
    QTest::newRow("blank inside") << "01/ 3/2026" << QDate();
    QTest::newRow("sign in day") << "+1/03/2026" << QDate();
    QTest::newRow("sign in year") << "01/03/-026" << QDate();
    QTest::newRow("letters") << "aa/bb/cccc" << QDate();
    // Full-width zero and one count as digits to Unicode but are refused, so only ASCII 0 to 9
    // pass.
    QTest::newRow("other digits") << QStringLiteral("\uff10\uff11/03/2026") << QDate();
    QTest::newRow("empty") << "" << QDate();
    // The day comes first, so 12/31 asks for month 31 and is refused.
    QTest::newRow("month first") << "12/31/2026" << QDate();
}

void TstDateText::parse()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const QDate d = DateText::parse(text);
    QCOMPARE(d.isValid(), date.isValid());
    QCOMPARE(DateText::isDate(text), date.isValid());
    // The reader of the stored bytes gives the same answer as the one of the decoded text.
    QCOMPARE(DateText::parseBytes(Text::toWin1252(text)), d);
    if (date.isValid()) {
        QCOMPARE(d, date);
        // Every accepted text formats back to itself, so parse and format invert each other on the
        // fixed-width form.
        QCOMPARE(DateText::format(d), text);
    }
}

void TstDateText::format_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("two digits each") << QDate(2026, 3, 4) << "04/03/2026";
    QTest::newRow("december") << QDate(2025, 12, 31) << "31/12/2025";
    // Years below 1000 are padded to four digits, so year 5 becomes 0005.
    QTest::newRow("small year padded") << QDate(5, 1, 2) << "02/01/0005";
    QTest::newRow("invalid") << QDate() << "";
    // QDate can hold years before 1 and after 9999, but format returns an empty text for them,
    // matching the range parse accepts.
    QTest::newRow("before year 1") << QDate(-44, 3, 15) << "";
    QTest::newRow("after year 9999") << QDate(10000, 1, 1) << "";
}

void TstDateText::format()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QCOMPARE(DateText::format(date), text);
}

void TstDateText::months_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("combo item") << "Gennaio" << 1;
    QTest::newRow("lower case") << "febbraio" << 2;
    QTest::newRow("upper case") << "DICEMBRE" << 12;
    QTest::newRow("mixed case") << "sEtTeMbRe" << 9;
    // Leading and trailing whitespace, a tab included, is trimmed before the lookup.
    QTest::newRow("blanks around") << " Marzo\t" << 3;
    QTest::newRow("abbreviation") << "Mar" << 0;
    QTest::newRow("longer") << "Gennaio2" << 0;
    QTest::newRow("english") << "January" << 0;
    QTest::newRow("number") << "01" << 0;
    QTest::newRow("empty") << "" << 0;
    // The final Ò does not match o, because accents are not stripped before comparing.
    QTest::newRow("accented capital not folded") << QStringLiteral("GENNAI\u00d2") << 0;
}

void TstDateText::months()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QCOMPARE(DateText::monthNumber(name), number);
    // The stored field's bytes give the same answer.
    QCOMPARE(DateText::monthNumber(QByteArrayView(Text::toWin1252(name))), number);
}

void TstDateText::monthNames()
{
    // The list is taken by reference, so it must outlive this call.
    const QStringList &names = DateText::monthNames();
    QCOMPARE(names.size(), 12);
    QCOMPARE(names.first(), QStringLiteral("Gennaio"));
    // Index 7 is the eighth month, Agosto.
    QCOMPARE(names.at(7), QStringLiteral("Agosto"));
    QCOMPARE(names.last(), QStringLiteral("Dicembre"));
    // Each name maps back to its 1-based position, so monthNames and monthNumber agree.
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(DateText::monthNumber(names.at(i)), i + 1);
}

void TstDateText::build_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exists");
    QTest::newRow("combo values") << "05" << "Maggio" << "2026" << "05/05/2026" << true;
    QTest::newRow("trimmed") << " 05 " << " maggio " << " 2026 " << "05/05/2026" << true;
    // build only joins the fields; whether the day exists is checked separately with isDate, so
    // 31/04/2015 is built and then refused.
    QTest::newRow("31 april") << "31" << "Aprile" << "2015" << "31/04/2015" << false;
    QTest::newRow("29 february not leap") << "29" << "Febbraio" << "2015" << "29/02/2015" << false;
    QTest::newRow("29 february leap") << "29" << "Febbraio" << "2016" << "29/02/2016" << true;
    // build does not pad the day, so "7" stays one digit and the result fails the fixed-width
    // parse.
    QTest::newRow("one-digit day built, refused") << "7" << "Aprile" << "2015" << "7/04/2015" << false;
    QTest::newRow("year 0000 refused") << "01" << "Gennaio" << "0000" << "01/01/0000" << false;
    // An unknown month gives an empty text instead of a partial date.
    QTest::newRow("unknown month") << "05" << "Mag" << "2026" << "" << false;
}

void TstDateText::build()
{
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, text);
    QFETCH(bool, exists);
    const QString built = DateText::build(day, month, year);
    QCOMPARE(built, text);
    QCOMPARE(DateText::isDate(built), exists);
}

void TstDateText::dayRules_data()
{
    QTest::addColumn<QDate>("due");
    QTest::addColumn<int>("notice");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("begun");
    QTest::addColumn<bool>("imminent");
    const QDate t(2026, 3, 14);
    QTest::newRow("due today, notice 0") << t << 0 << t << false << true << true;
    // A deadline is over only when it falls strictly before today.
    QTest::newRow("due yesterday, notice 0") << t.addDays(-1) << 0 << t << true << true << false;
    QTest::newRow("due tomorrow, notice 0") << t.addDays(1) << 0 << t << false << false << false;
    QTest::newRow("due in 10, notice 10") << t.addDays(10) << 10 << t << false << true << true;
    // Notice starts 9 days before a due date 10 days away, which is tomorrow, so it has not begun.
    QTest::newRow("due in 10, notice 9") << t.addDays(10) << 9 << t << false << false << false;
    // Due tomorrow with 2 days' notice, the notice began yesterday.
    QTest::newRow("due tomorrow, notice began yesterday") << t.addDays(1) << 2 << t << false << true << true;
    // Once over, a deadline is no longer imminent even though its notice has begun.
    QTest::newRow("due yesterday, notice 5") << t.addDays(-1) << 5 << t << true << true << false;
    // From 30 December to 2 January is 3 days, within a notice of 5.
    QTest::newRow("across the year") << QDate(2027, 1, 2) << 5 << QDate(2026, 12, 30) << false << true << true;
    // In 2024, 29 February to 1 March is one day, but from 28 February it is two, beyond a notice
    // of 1.
    QTest::newRow("across a leap day") << QDate(2024, 3, 1) << 1 << QDate(2024, 2, 29) << false << true << true;
    QTest::newRow("not across a leap day") << QDate(2024, 3, 1) << 1 << QDate(2024, 2, 28) << false << false
                                           << false;
}

void TstDateText::dayRules()
{
    QFETCH(QDate, due);
    QFETCH(int, notice);
    QFETCH(QDate, today);
    QFETCH(bool, over);
    QFETCH(bool, begun);
    QFETCH(bool, imminent);
    QCOMPARE(DateText::isOver(due, today), over);
    QCOMPARE(DateText::noticeBegun(due, notice, today), begun);
    QCOMPARE(DateText::isImminent(due, notice, today), imminent);
}

void TstDateText::noticeDays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("days");
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("three digits") << "120" << true << 120;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("blanks around") << " 7 " << true << 7;
    QTest::newRow("minus") << "-3" << true << -3;
    QTest::newRow("plus") << "+3" << true << 3;
    QTest::newRow("nine digits") << "123456789" << true << 123456789;
    // Ten digits are refused although 1234567890 fits in a 32-bit int, so the refusal is not int
    // overflow.
    QTest::newRow("ten digits") << "1234567890" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks") << "  " << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("blank after sign") << "- 3" << false << 0;
    QTest::newRow("decimal") << "1,5" << false << 0;
    QTest::newRow("letters") << "dieci" << false << 0;
    // The tab and the 0x01 around the number are dropped like blanks.
    QTest::newRow("control characters around") << "\t12\x01" << true << 12;
    // Superscript two is not taken as a digit.
    QTest::newRow("accented digit-like letter") << QStringLiteral("1\u00b2") << false << 0;
}

void TstDateText::noticeDays()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(int, days);
    // The result is empty when the text cannot be read, rather than 0.
    const std::optional<int> n = DateText::noticeDays(text);
    QCOMPARE(n.has_value(), readable);
    if (n)
        QCOMPARE(*n, days);
    // The stored field's bytes give the same answer.
    QCOMPARE(DateText::noticeDays(QByteArrayView(Text::toWin1252(text))), n);
}

void TstDateText::todayFromClock()
{
    // The fixture sets the clock that DateText::today reads, so the test does not depend on the
    // real date.
    CoreSupport::Fixture fx;
    // One second before midnight on a leap day is still that day.
    fx.clock = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59));
    QCOMPARE(DateText::today(), QDate(2024, 2, 29));
    QCOMPARE(DateText::format(DateText::today()), QStringLiteral("29/02/2024"));
}

QTEST_APPLESS_MAIN(TstDateText)
#include "tst_datetext.moc"
