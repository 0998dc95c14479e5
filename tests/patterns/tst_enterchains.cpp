// The Enter chains a record window's field table makes by itself: the fields that take typing
// in the table's order, stopping at each field that keeps Enter for itself, going round when
// the last field does not.
#include "patterns/RecordLayout.h"

#include <QTest>

using Kind = RecordLayout::Kind;
using Chains = QList<QStringList>;

class TestEnterChains : public QObject {
    Q_OBJECT
private slots:
    void chains_data();
    void chains();
};

// Each row gives a field table and the chains expected from it. In these tables typing fields
// never repeat a name.
void TestEnterChains::chains_data()
{
    QTest::addColumn<QList<RecordLayout::Field>>("fields");
    QTest::addColumn<Chains>("expected");
    // Edit, Centred and Combo all take typing and none keeps Enter. So one chain runs through them
    // in table order and goes round to txtA after the last.
    QTest::newRow("edits go round") << QList<RecordLayout::Field>{{"txtA", "", 0, 0, 1, Kind::Edit},
                                                               {"txtB", "", 0, 0, 1, Kind::Centred},
                                                               {"txtC", "", 0, 1, 1, Kind::Combo}}
                                    << Chains{{"txtA", "txtB", "txtC", "txtA"}};
    // A check box and a hidden label take no typing, so the chain skips them: txtA, txtD, back to
    // txtA.
    QTest::newRow("check boxes and hidden labels passed over")
        << QList<RecordLayout::Field>{{"txtA", "", 0, 0, 1, Kind::Edit},
                                      {"chkB", "B", 0, 0, 1, Kind::Check},
                                      {"lblC", "", 0, 0, 0, Kind::Hidden},
                                      {"txtD", "", 0, 1, 1, Kind::Edit}}
        << Chains{{"txtA", "txtD", "txtA"}};
    // Date, Memo and Copy each end the chain that reaches them, and the next chain starts at the
    // following field. Only the last field, txtD, is an Edit, so its chain goes round to txtA.
    QTest::newRow("a date, a memo and a copy end their chains")
        << QList<RecordLayout::Field>{{"txtA", "", 0, 0, 1, Kind::Edit},  {"txtData", "", 0, 0, 0, Kind::Date},
                                      {"txtB", "", 0, 1, 1, Kind::Edit},  {"txtTesto", "", 1, 0, 1, Kind::Memo},
                                      {"txtC", "", 1, 1, 1, Kind::Edit},  {"txtCopia", "", 2, 0, 1, Kind::Copy},
                                      {"txtD", "", 2, 1, 1, Kind::Edit}}
        << Chains{{"txtA", "txtData"}, {"txtB", "txtTesto"}, {"txtC", "txtCopia"}, {"txtD", "txtA"}};
    // The last typing field is a Date, which keeps Enter, and chkC after it takes no typing. So
    // the single chain stops at txtData and does not go round.
    QTest::newRow("a last date does not go round")
        << QList<RecordLayout::Field>{{"txtA", "", 0, 0, 1, Kind::Edit},
                                      {"txtB", "", 0, 0, 1, Kind::Edit},
                                      {"txtData", "", 0, 1, 0, Kind::Date},
                                      {"chkC", "C", 0, 1, 1, Kind::Check}}
        << Chains{{"txtA", "txtB", "txtData"}};
    // Both dates keep Enter, so no link leaves txtA or txtB. Only txtC's wrap to txtA remains, a
    // chain of two.
    QTest::newRow("two dates in a row") << QList<RecordLayout::Field>{{"txtA", "", 0, 0, 1, Kind::Date},
                                                                     {"txtB", "", 0, 0, 1, Kind::Date},
                                                                     {"txtC", "", 0, 1, 1, Kind::Edit}}
                                        << Chains{{"txtC", "txtA"}};
    // With no field there is no chain at all, not one empty chain.
    QTest::newRow("no field") << QList<RecordLayout::Field>{} << Chains{};
}

void TestEnterChains::chains()
{
    QFETCH(QList<RecordLayout::Field>, fields);
    QFETCH(Chains, expected);
    RecordLayout l;
    l.fields = fields;
    // The comparison checks the order of the chains and the order of names inside each.
    QCOMPARE(l.enterChains(), expected);
}

QTEST_MAIN(TestEnterChains)
#include "tst_enterchains.moc"
