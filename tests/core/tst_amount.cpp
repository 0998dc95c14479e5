// The amount text: the keys of an amount field, the text it takes when it is left, reading a
// value and summing values, all on the decimal digits.

#include "core/Amount.h"
#include "core/TextRules.h"

#include <QTest>

#include <limits>

// Lets QFETCH read the keyboard-modifiers column used by keys_data.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class TstAmount : public QObject {
    Q_OBJECT
private slots:
    void leave_data();
    void leave();
    void parse_data();
    void parse();
    void format_data();
    void format();
    void typable_data();
    void typable();
    void keys_data();
    void keys();
    void afterTyping();
    void totals();
    void totalStopsOnUnreadable();
    void totalOverflow();
};

// Each row gives a field text and the text the field takes once it is left: at least two decimals,
// up to four kept, rounding half up at the fifth, and 0,00 for anything that is not a number.
void TstAmount::leave_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // completion to two decimals
    QTest::newRow("empty") << "" << "0,00";
    QTest::newRow("blanks only") << "   " << "0,00";
    QTest::newRow("zero") << "0" << "0,00";
    QTest::newRow("whole number") << "12" << "12,00";
    QTest::newRow("leading comma") << ",5" << "0,50";
    QTest::newRow("trailing comma") << "12," << "12,00";
    QTest::newRow("one decimal") << "1,2" << "1,20";
    QTest::newRow("two decimals kept") << "0,10" << "0,10";
    QTest::newRow("already an amount") << "12,00" << "12,00";
    QTest::newRow("three decimals") << "3,125" << "3,125";
    QTest::newRow("four decimals") << "1,2345" << "1,2345";
    // written back as a number
    QTest::newRow("leading zeros") << "007" << "7,00";
    QTest::newRow("leading zeros before comma") << "00,5" << "0,50";
    // Zeros past the second decimal are dropped: "12,5000" becomes "12,50", and "12,3450" keeps
    // three decimals as "12,345".
    QTest::newRow("trailing zeros dropped") << "12,5000" << "12,50";
    QTest::newRow("trailing zeros to three") << "12,3450" << "12,345";
    QTest::newRow("zero with decimals") << "0,0000" << "0,00";
    QTest::newRow("blanks around") << " 12,5 " << "12,50";
    // rounding half up at the fifth decimal
    QTest::newRow("five decimals up") << "1,23456" << "1,2346";
    QTest::newRow("half exactly up") << "1,23455" << "1,2346";
    QTest::newRow("just under half") << "1,23454999" << "1,2345";
    QTest::newRow("smallest up") << "0,00005" << "0,0001";
    QTest::newRow("rounds to zero") << "0,00004" << "0,00";
    QTest::newRow("carry into units") << "0,99995" << "1,00";
    // Rounding "9999,99995" at the fifth decimal carries through every nine into a new digit,
    // giving "10000,00".
    QTest::newRow("carry through nines") << "9999,99995" << "10000,00";
    QTest::newRow("many decimals")
        << "0,123456789012345678901234567895" << "0,1235";
    // Rounding works on the decimal digits, so "1,00005" rounds up exactly instead of falling just
    // below half as a binary value would.
    QTest::newRow("half up without binary error") << "1,00005" << "1,0001";
    QTest::newRow("2,675 keeps its digits") << "2,675" << "2,675";
    // big values stay whole
    QTest::newRow("beyond 64 bits")
        << "123456789012345678901234567890" << "123456789012345678901234567890,00";
    QTest::newRow("big with carry")
        << "99999999999999999999,99995" << "100000000000000000000,00";
    QTest::newRow("largest qint64 value") << "922337203685477,5807" << "922337203685477,5807";
    QTest::newRow("fifteen digits") << "999999999999999" << "999999999999999,00";
    // not a number
    QTest::newRow("comma alone") << "," << "0,00";
    QTest::newRow("letters") << "abc" << "0,00";
    QTest::newRow("digits then letter") << "12a" << "0,00";
    // A point is never read, neither as a thousands mark nor as the decimal separator; the only
    // separator is the comma.
    QTest::newRow("thousands point") << "1.000,50" << "0,00";
    QTest::newRow("decimal point") << "1.5" << "0,00";
    QTest::newRow("two commas") << "1,2,3" << "0,00";
    QTest::newRow("blank inside") << "1 000" << "0,00";
    QTest::newRow("exponent") << "1e3" << "0,00";
    QTest::newRow("euro sign") << QStringLiteral("\u20ac12") << "0,00";
    QTest::newRow("other digits") << QStringLiteral("\uff11\uff12") << "0,00";
    QTest::newRow("sign alone") << "-" << "0,00";
    QTest::newRow("two signs") << "--5" << "0,00";
    QTest::newRow("sign after") << "5-" << "0,00";
    // a sign cannot be typed, but a stored one is read
    QTest::newRow("minus") << "-5" << "-5,00";
    QTest::newRow("minus rounds away from zero") << "-1,23455" << "-1,2346";
    // A negative value that rounds to zero is written without its sign.
    QTest::newRow("no minus zero") << "-0,00004" << "0,00";
    QTest::newRow("plus") << "+5" << "5,00";
}

void TstAmount::leave()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    // Leaving the field a second time must give the same text, so every output here is already in
    // its final form.
    QCOMPARE(Amount::leave(in), out);
    // Leaving the field again changes nothing.
    QCOMPARE(Amount::leave(out), out);
}

void TstAmount::parse_data()
{
    QTest::addColumn<QString>("in");
    // "number" says whether the text is a number at all; "readable" whether it also fits a qint64
    // once scaled by ten thousand.
    QTest::addColumn<bool>("number");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<qint64>("value");
    // Values are in ten-thousandths: 12,50 is 125000 and 1,23456 rounds to 12346.
    QTest::newRow("amount") << "12,50" << true << true << qint64(125000);
    QTest::newRow("whole") << "12" << true << true << qint64(120000);
    QTest::newRow("tenth") << "0,1" << true << true << qint64(1000);
    QTest::newRow("leading comma") << ",5" << true << true << qint64(5000);
    QTest::newRow("trailing comma") << "12," << true << true << qint64(120000);
    QTest::newRow("zero") << "0,00" << true << true << qint64(0);
    QTest::newRow("rounded") << "1,23456" << true << true << qint64(12346);
    QTest::newRow("half up") << "1,23455" << true << true << qint64(12346);
    // Leading zeros do not count against the range, so 25 digits that amount to 12 still read as
    // 120000.
    QTest::newRow("leading zeros beyond 19 digits")
        << "0000000000000000000000012" << true << true << qint64(120000);
    QTest::newRow("largest") << "922337203685477,5807" << true << true
                             << std::numeric_limits<qint64>::max();
    QTest::newRow("negative") << "-12,5" << true << true << qint64(-125000);
    // numbers out of range
    QTest::newRow("one past largest") << "922337203685477,5808" << true << false << qint64(0);
    // Rounding at the fifth decimal pushes this text past the maximum, so it too is unreadable.
    QTest::newRow("rounds past largest") << "922337203685477,58075" << true << false << qint64(0);
    QTest::newRow("far too big") << "99999999999999999999" << true << false << qint64(0);
    // not numbers
    QTest::newRow("empty") << "" << false << false << qint64(0);
    QTest::newRow("comma alone") << "," << false << false << qint64(0);
    QTest::newRow("letters") << "abc" << false << false << qint64(0);
    QTest::newRow("thousands point") << "1.000,50" << false << false << qint64(0);
    // Blanks and tabs around the text are allowed; a blank inside is not.
    QTest::newRow("blanks around") << " 7,5\t" << true << true << qint64(75000);
    QTest::newRow("blank inside") << "7 ,5" << false << false << qint64(0);
    QTest::newRow("sign alone") << "-" << false << false << qint64(0);
    QTest::newRow("two commas") << "1,2,3" << false << false << qint64(0);
    QTest::newRow("rounds to zero") << "-0,00004" << true << true << qint64(0);
    QTest::newRow("carry through nines") << "9,99995" << true << true << qint64(100000);
    // The most negative readable value is minus the maximum, not the qint64 minimum.
    QTest::newRow("largest negative") << "-922337203685477,5807" << true << true
                                      << -std::numeric_limits<qint64>::max();
    QTest::newRow("superscript two") << QStringLiteral("1\u00b2") << false << false << qint64(0);
}

void TstAmount::parse()
{
    QFETCH(QString, in);
    QFETCH(bool, number);
    QFETCH(bool, readable);
    QFETCH(qint64, value);
    const std::optional<qint64> v = Amount::parse(in);
    QCOMPARE(v.has_value(), readable);
    // A stored field's bytes read the same.
    QCOMPARE(Amount::parse(QByteArrayView(Text::toWin1252(in))), v);
    if (v) {
        QCOMPARE(*v, value);
        // The value's text is the text the field takes when it is left.
        QCOMPARE(Amount::format(*v), Amount::leave(in));
    }
    // Out of range is still a number: the field keeps it whole when it is left.
    QCOMPARE(Amount::isNumber(in), number);
}

void TstAmount::format_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0,00";
    QTest::newRow("one unit") << qint64(10000) << "1,00";
    QTest::newRow("cents") << qint64(125000) << "12,50";
    QTest::newRow("three decimals") << qint64(1230) << "0,123";
    QTest::newRow("four decimals") << qint64(12346) << "1,2346";
    QTest::newRow("smallest") << qint64(1) << "0,0001";
    QTest::newRow("negative") << qint64(-125000) << "-12,50";
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "922337203685477,5807";
    // The qint64 minimum still formats, but it cannot be read back because parsing stops at minus
    // the maximum, so format() skips that check for it.
    QTest::newRow("smallest qint64") << std::numeric_limits<qint64>::min() << "-922337203685477,5808";
}

void TstAmount::format()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(Amount::format(value), text);
    if (value != std::numeric_limits<qint64>::min())
        QCOMPARE(Amount::parse(text), std::optional<qint64>(value));
}

// Whether a text could have come from typing alone: digits and at most one comma, with no sign,
// blank or point.
void TstAmount::typable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typable");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("digits") << "0123" << true;
    QTest::newRow("comma alone") << "," << true;
    QTest::newRow("one comma") << "12,5" << true;
    QTest::newRow("two commas") << "1,2,3" << false;
    QTest::newRow("point") << "1.5" << false;
    QTest::newRow("minus") << "-5" << false;
    QTest::newRow("blank") << "1 5" << false;
    QTest::newRow("letter") << "1a" << false;
    QTest::newRow("other digits") << QStringLiteral("\uff11") << false;
}

void TstAmount::typable()
{
    QFETCH(QString, text);
    QFETCH(bool, typable);
    QCOMPARE(Amount::isTypable(text), typable);
}

void TstAmount::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    // keyText is the text the key event carries; text, selStart and selLength describe the field
    // and its selection before the key.
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<bool>("passes");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // characters
    QTest::newRow("digit") << int(Qt::Key_5) << none << "5" << "" << 0 << 0 << true;
    QTest::newRow("digit zero") << int(Qt::Key_0) << none << "0" << "12" << 2 << 0 << true;
    QTest::newRow("keypad digit") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "7"
                                  << "1" << 1 << 0 << true;
    QTest::newRow("first comma") << int(Qt::Key_Comma) << none << "," << "12" << 2 << 0 << true;
    QTest::newRow("comma first of all") << int(Qt::Key_Comma) << none << "," << "" << 0 << 0 << true;
    // A second comma is refused unless the selection covers the comma already there, as in the
    // next two rows.
    QTest::newRow("second comma at end") << int(Qt::Key_Comma) << none << "," << "1,2" << 3 << 0 << false;
    QTest::newRow("second comma at start") << int(Qt::Key_Comma) << none << "," << ",5" << 0 << 0 << false;
    QTest::newRow("comma over the comma") << int(Qt::Key_Comma) << none << "," << "1,2" << 1 << 1 << true;
    QTest::newRow("comma over all") << int(Qt::Key_Comma) << none << "," << "1,25" << 0 << 4 << true;
    // The selection "25" does not hold the comma, so typing a comma over it would make two.
    QTest::newRow("comma over digits only") << int(Qt::Key_Comma) << none << "," << "1,25" << 2 << 2 << false;
    // A sign already loaded into the field does not stop digits from being typed after it.
    QTest::newRow("digit into a loaded text with a sign") << int(Qt::Key_7) << none << "7" << "-" << 1 << 0 << true;
    QTest::newRow("digit over the comma") << int(Qt::Key_3) << none << "3" << "1,2" << 1 << 1 << true;
    QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << "" << 0 << 0 << false;
    QTest::newRow("capital letter") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "A"
                                    << "" << 0 << 0 << false;
    QTest::newRow("point") << int(Qt::Key_Period) << none << "." << "1" << 1 << 0 << false;
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-" << "" << 0 << 0 << false;
    QTest::newRow("plus") << int(Qt::Key_Plus) << none << "+" << "" << 0 << 0 << false;
    QTest::newRow("blank") << int(Qt::Key_Space) << none << " " << "1" << 1 << 0 << false;
    QTest::newRow("shifted digit symbol") << int(Qt::Key_Percent) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                          << "%" << "" << 0 << 0 << false;
    // A key carrying more than one character is refused even when every character is a digit.
    QTest::newRow("composed two characters") << int(Qt::Key_unknown) << none << "55" << "" << 0 << 0 << false;
    QTest::newRow("key without text") << int(Qt::Key_5) << none << "" << "" << 0 << 0 << false;
    // editing keys
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << "12" << 2 << 0 << true;
    QTest::newRow("delete") << int(Qt::Key_Delete) << none << "\x7f" << "12" << 0 << 0 << true;
    QTest::newRow("left") << int(Qt::Key_Left) << none << "" << "12" << 2 << 0 << true;
    QTest::newRow("right") << int(Qt::Key_Right) << none << "" << "12" << 0 << 0 << true;
    QTest::newRow("shift left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier) << ""
                                << "12" << 2 << 0 << true;
    QTest::newRow("ctrl backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                    << "" << "12" << 2 << 0 << true;
    // every other key
    QTest::newRow("return") << int(Qt::Key_Return) << none << "\r" << "12" << 2 << 0 << false;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "\r"
                                  << "12" << 2 << 0 << false;
    QTest::newRow("tab") << int(Qt::Key_Tab) << none << "\t" << "12" << 2 << 0 << false;
    QTest::newRow("backtab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier) << ""
                             << "12" << 2 << 0 << false;
    QTest::newRow("home") << int(Qt::Key_Home) << none << "" << "12" << 2 << 0 << false;
    QTest::newRow("end") << int(Qt::Key_End) << none << "" << "12" << 0 << 0 << false;
    QTest::newRow("up") << int(Qt::Key_Up) << none << "" << "12" << 0 << 0 << false;
    QTest::newRow("down") << int(Qt::Key_Down) << none << "" << "12" << 0 << 0 << false;
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << "\x1b" << "12" << 0 << 0 << false;
    QTest::newRow("ctrl v") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x16"
                            << "12" << 2 << 0 << false;
    QTest::newRow("ctrl digit") << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::ControlModifier) << "1"
                                << "12" << 2 << 0 << false;
    QTest::newRow("alt digit") << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::AltModifier) << "1"
                               << "12" << 2 << 0 << false;
}

void TstAmount::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(QString, keyText);
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(bool, passes);
    QCOMPARE(Amount::keyPasses(key, mods, keyText, {text, selStart, selLength}), passes);
}

void TstAmount::afterTyping()
{
    // The typed text replaces the selection: "12" with the cursor at 1 and "," typed gives "1,2";
    // "1,25" with ",2" selected and "7" typed gives "175".
    QCOMPARE(Amount::afterTyping({QStringLiteral("12"), 1, 0}, QStringLiteral(",")), QStringLiteral("1,2"));
    QCOMPARE(Amount::afterTyping({QStringLiteral("1,25"), 1, 2}, QStringLiteral("7")), QStringLiteral("175"));
    QCOMPARE(Amount::afterTyping({QStringLiteral("12"), 0, 2}, QString()), QString());
    // A selection reaching past the text is clamped to it.
    QCOMPARE(Amount::afterTyping({QStringLiteral("12"), 5, 3}, QStringLiteral("3")), QStringLiteral("123"));
}

void TstAmount::totals()
{
    Amount::Total empty;
    QCOMPARE(empty.text(), QStringLiteral("0,00"));

    // The classic binary trap: 0.1 + 0.2 is exactly 0.3 here.
    Amount::Total t;
    QVERIFY(t.add(QStringLiteral("0,1")));
    QVERIFY(t.add(QStringLiteral("0,2")));
    QCOMPARE(t.text(), QStringLiteral("0,30"));

    // A sum with a single decimal is completed to two.
    Amount::Total single;
    QVERIFY(single.add(QStringLiteral("10,1")));
    QVERIFY(single.add(QStringLiteral("2,2")));
    QCOMPARE(single.text(), QStringLiteral("12,30"));

    // Ten thousand cents make a hundred exactly.
    Amount::Total cents;
    for (int i = 0; i < 10000; ++i)
        QVERIFY(cents.add(QStringLiteral("0,01")));
    QCOMPARE(cents.text(), QStringLiteral("100,00"));
    // The total is kept in ten-thousandths, so 100,00 is 100 times Amount::Scale.
    QCOMPARE(cents.value(), qint64(100) * Amount::Scale);

    // Each amount counts as its field shows it once left: rounded to four decimals.
    Amount::Total rounded;
    // Each addend is first rounded to 1,2346, so the total is 2,4692 and not the 2,4691 that the
    // exact sum would round to.
    QVERIFY(rounded.add(QStringLiteral("1,23455")));
    QVERIFY(rounded.add(QStringLiteral("1,23455")));
    QCOMPARE(rounded.text(), QStringLiteral("2,4692"));

    // Amounts of the form the cards hold, stored with blanks or without decimals.
    Amount::Total mixed;
    // Stored amounts may carry blanks or lack decimals; each is read as the field would read it.
    QVERIFY(mixed.add(QStringLiteral(" 1250,00 ")));
    QVERIFY(mixed.add(QStringLiteral("37")));
    QVERIFY(mixed.add(QStringLiteral(",5")));
    QCOMPARE(mixed.text(), QStringLiteral("1287,50"));
}

void TstAmount::totalStopsOnUnreadable()
{
    Amount::Total t;
    QVERIFY(t.add(QStringLiteral("12,50")));
    // An unreadable amount is refused and leaves the total as it was, as do an empty text and a
    // point-separated one.
    QVERIFY(!t.add(QStringLiteral("dodici")));
    QVERIFY(!t.add(QString()));
    QVERIFY(!t.add(QStringLiteral("1.000,00")));
    QCOMPARE(t.text(), QStringLiteral("12,50"));
}

void TstAmount::totalOverflow()
{
    Amount::Total t;
    // 922337203685477 is the largest whole number of units below the qint64 maximum of
    // 922337203685477,5807, so adding one more unit would overflow and is refused.
    QVERIFY(t.add(QStringLiteral("922337203685477")));
    QVERIFY(!t.add(QStringLiteral("1")));
    QCOMPARE(t.text(), QStringLiteral("922337203685477,00"));
    // Adding the negated value brings the total back to exactly 0,00.
    QVERIFY(t.addValue(-t.value()));
    QCOMPARE(t.text(), QStringLiteral("0,00"));
}

// No QApplication is made: every test calls text functions only.
QTEST_APPLESS_MAIN(TstAmount)
#include "tst_amount.moc"
