// What a field does with what the user brings in and what the program puts in: the typing limit
// takes a paste up to the room left, as typing would; a value the program shows starts at its
// beginning.

#include "support/TestSupport.h"
#include "core/CardLayout.h"
#include "widgets/CardBinding.h"
#include "widgets/FieldRules.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// A failing QVERIFY here returns only from this helper, not from the calling test.
void showActive(QWidget *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

const CardLayout &layout()
{
    // Three text slots of 200 each, named after the object names given to the widgets in
    // shownValueStartsAtItsBeginning.
    static const CardLayout l(QStringLiteral("TProva"), {
        {"txtNome", SlotKind::Text, 200},
        {"txtProv", SlotKind::Text, 200},
        {"txtNote", SlotKind::Text, 200},
    });
    return l;
}

}  // namespace

class TstFieldInput : public QObject {
    Q_OBJECT
private slots:
    void pasteTakesWhatFits_data();
    void pasteTakesWhatFits();
    void pasteIntoComboEdit();
    void typingStopsAtTheLimit();
    void programTextShownWhole();
    void shownValueStartsAtItsBeginning();
};

void TstFieldInput::pasteTakesWhatFits_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selected");  // characters selected from the cursor on
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    // Each row pastes `clip` at `cursor`, replacing `selected` characters from there, into a field
    // limited to `limit`. The paste takes only as many characters as the room left allows.
    QTest::newRow("fits whole") << 10 << "abc" << 3 << 0 << "12345" << "abc12345" << 8;
    QTest::newRow("longer than the room: what fits, at the end") << 10 << "abcdefgh" << 8 << 0 << "12345"
                                                                 << "abcdefgh12" << 10;
    // There are 8 characters and the limit is 10, so the room is 2: "12" goes in at position 2 and
    // the cursor ends after it, at 4.
    QTest::newRow("longer than the room: what fits, in the middle") << 10 << "abcdefgh" << 2 << 0 << "12345"
                                                                    << "ab12cdefgh" << 4;
    QTest::newRow("into an empty field") << 5 << "" << 0 << 0 << "123456789" << "12345" << 5;
    // The selection of 3 frees 3 characters in a full field, so "123" replaces "cde" and the
    // cursor ends at 5.
    QTest::newRow("over a selection") << 10 << "abcdefghij" << 2 << 3 << "123456" << "ab123fghij" << 5;
    QTest::newRow("a full field takes nothing") << 4 << "abcd" << 2 << 0 << "xyz" << "abcd" << 2;
    QTest::newRow("a longer value set by the program does not grow") << 4 << "abcdefg" << 7 << 0 << "xyz"
                                                                     << "abcdefg" << 7;
    // At 7 characters the value is already over the limit of 4, so the room is only the 2 selected
    // characters: "wx" replaces "ab" and the length stays at 7.
    QTest::newRow("over a selection of a longer value") << 4 << "abcdefg" << 0 << 2 << "wxyz" << "wxcdefg" << 2;
}

void TstFieldInput::pasteTakesWhatFits()
{
    QFETCH(int, limit);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(int, selected);
    QFETCH(QString, clip);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    TestSupport::Fixture fx;
    QLineEdit e;
    CardBinding::limitTyping(&e, limit);
    e.setText(before);
    showActive(&e);
    e.setCursorPosition(cursor);
    // setSelection starts at `cursor` and spans `selected` characters, so the paste replaces them.
    if (selected)
        e.setSelection(cursor, selected);
    QApplication::clipboard()->setText(clip);
    // Sends Ctrl+V as a key press, so the paste goes through the edit's own key handling.
    QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);  // the user's paste
    QCOMPARE(e.text(), after);
    QCOMPARE(e.cursorPosition(), cursorAfter);
    // Typing goes on from there, within the limit.
    QTest::keyClick(&e, Qt::Key_Z);
    // The bound is the larger of the limit and the starting length, because a longer value set by
    // the program is kept as it is.
    QVERIFY(e.text().size() <= qMax(limit, int(before.size())));
}

void TstFieldInput::pasteIntoComboEdit()
{
    TestSupport::Fixture fx;
    QComboBox c;
    c.setEditable(true);
    c.addItems({QStringLiteral("AG"), QStringLiteral("AL")});
    CardBinding::limitTyping(&c, 2);
    // Adding items to an empty combo makes "AG" current, so the edit text is cleared to leave the
    // full room of 2. "Roma" then gives "Ro".
    c.setEditText(QString());
    showActive(&c);
    QApplication::clipboard()->setText(QStringLiteral("Roma"));
    QTest::keyClick(c.lineEdit(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c.currentText(), QString("Ro"));
}

void TstFieldInput::typingStopsAtTheLimit()
{
    TestSupport::Fixture fx;
    QLineEdit e;
    CardBinding::limitTyping(&e, 5);
    showActive(&e);
    QTest::keyClicks(&e, QStringLiteral("1234567"));
    QCOMPARE(e.text(), QString("12345"));
    QTest::keyClick(&e, Qt::Key_Backspace);
    // After Backspace leaves "1234", there is room for one more character: "a" goes in and "b" is
    // refused.
    QTest::keyClicks(&e, QStringLiteral("ab"));
    QCOMPARE(e.text(), QString("1234a"));
}

void TstFieldInput::programTextShownWhole()
{
    TestSupport::Fixture fx;
    QLineEdit e;
    CardBinding::limitTyping(&e, 5);
    e.setText(QStringLiteral("0123456789"));
    QCOMPARE(e.text(), QString("0123456789"));
    // The program's longer text is kept whole, and the typing limit of the field is still 5.
    QCOMPARE(CardBinding::typingLimit(&e), 5);
}

void TstFieldInput::shownValueStartsAtItsBeginning()
{
    TestSupport::Fixture fx;
    QWidget w;
    auto *nome = new QLineEdit(&w);
    nome->setObjectName(QStringLiteral("txtNome"));
    nome->setGeometry(10, 10, 80, 24);  // much narrower than the value
    auto *prov = new QComboBox(&w);
    prov->setEditable(true);
    prov->setObjectName(QStringLiteral("txtProv"));
    prov->setGeometry(10, 40, 80, 24);
    auto *note = new QLineEdit(&w);
    note->setObjectName(QStringLiteral("txtNote"));
    note->setGeometry(10, 70, 80, 24);
    showActive(&w);
    // The note field gets the focus before the values arrive, so the check below also covers a
    // field that has focus while its text is set.
    note->setFocus();

    Card card(layout());
    const QString longValue = QStringLiteral("Rossi Mario, via dei Mille 12, 20100 Milano, scala B interno 7");
    card.setText(QStringLiteral("txtNome"), longValue);
    card.setText(QStringLiteral("txtProv"), QStringLiteral("Provincia autonoma di Bolzano - Alto Adige"));
    card.setText(QStringLiteral("txtNote"), longValue);
    // Copies the card's values into the window's widgets with the matching object names.
    CardBinding::toWindow(card.view(), &w);

    QCOMPARE(nome->text(), longValue);
    QCOMPARE(nome->cursorPosition(), 0);
    QCOMPARE(prov->lineEdit()->cursorPosition(), 0);
    QCOMPARE(note->cursorPosition(), 0);  // the focused one too

    // The same through the shared text setter that pickers and dialogs use.
    FieldRules::setTextOf(nome, longValue + longValue);
    QCOMPARE(nome->cursorPosition(), 0);
}

QTEST_MAIN(TstFieldInput)
#include "tst_fieldinput.moc"
