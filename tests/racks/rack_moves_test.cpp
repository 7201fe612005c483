// The net moves of the bottles moved in a rack window: a bottle moved on joins its moves, a
// bottle back where it started leaves none, and the bottles keep the order of their first move.

#include "support/test_main.h"

#include "data/racks/rack_moves.h"

#include <QTest>

using namespace racks;

namespace {

// "Cave A1 Cave B2 7": a move of the bottle of stock line 7.
RngMove move(const QString &text)
{
    const QStringList p = text.split(u' ');
    return RngMove{p[0], p[1].left(1), p[1].mid(1), p[2], p[3].left(1), p[3].mid(1), p[4].toInt()};
}

QVector<RngMove> moves(const QStringList &texts)
{
    QVector<RngMove> out;
    for (const QString &t : texts)
        out << move(t);
    return out;
}

} // namespace

class TestRackMoves : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reducesToNetMoves_data()
    {
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QStringList>("net");
        QTest::newRow("one move") << QStringList{"Cave A1 Cave B2 7"} << QStringList{"Cave A1 Cave B2 7"};
        QTest::newRow("there and back")
            << QStringList{"Cave A1 Cave B2 7", "Cave B2 Cave A1 7"} << QStringList{};
        QTest::newRow("onto its own cell") << QStringList{"Cave A1 Cave A1 7"} << QStringList{};
        QTest::newRow("moved on") << QStringList{"Cave A1 Cave B2 7", "Cave B2 Cave C3 7"}
                                  << QStringList{"Cave A1 Cave C3 7"};
        QTest::newRow("moved on to another rack")
            << QStringList{"Cave A1 Cave B2 7", "Cave B2 Cellier D4 7", "Cellier D4 Cellier D5 7"}
            << QStringList{"Cave A1 Cellier D5 7"};
        QTest::newRow("same cell, other rack") << QStringList{"Cave A1 Cellier B2 7", "Cave B2 Cave C3 7"}
                                               << QStringList{"Cave A1 Cellier B2 7", "Cave B2 Cave C3 7"};
        QTest::newRow("another bottle moved into the cell left")
            << QStringList{"Cave A1 Cave B2 7", "Cave C3 Cave A1 8", "Cave B2 Cave D4 7"}
            << QStringList{"Cave A1 Cave D4 7", "Cave C3 Cave A1 8"};
    }
    void reducesToNetMoves()
    {
        QFETCH(QStringList, made);
        QFETCH(QStringList, net);
        QCOMPARE(ReduceMoves(moves(made)), moves(net));
    }
};

MIRL_TEST_CLASS(TestRackMoves)
#include "rack_moves_test.moc"
