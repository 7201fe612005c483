// The fixed rack models: the compartment under a point, the shipped model files drawn from
// the compartments, and how those files are read.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/globals.h"
#include "data/racks/rack_layout_codec.h"
#include "data/racks/rack_model_files.h"
#include "data/racks/rack_models.h"

#include <QFile>
#include <QTest>

using namespace racks;

namespace {

// Each call replaces the previous model.txt. The file is opened without text mode, so the \r\n of
// the samples stay as written, and it is closed on return, before a reader opens it.
QString writeFile(const QByteArray &bytes)
{
    const QString path = mirltest::programFolder() + QStringLiteral("/model.txt");
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return path;
}

// Whether two boxes share more than an edge.
bool overlap(const QRect &a, const QRect &b)
{
    // Strict comparisons let boxes touch: one ending at 330 and one starting at 330 do not
    // overlap.
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

} // namespace

class TestRackModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Goes through the three fixed models, because the same compartment can have another box in
    // each. The right and bottom sides belong to the box, so all four corners must give its code.
    void findsTheCompartmentAtEachCorner()
    {
        for (qint16 model = 2; model <= 4; ++model) {
            for (const Compartment &c : Compartments()) {
                const QRect r = CompartmentRect(c, model);
                const QString code = QString::fromLatin1(c.code);
                for (const QPoint &corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                    QCOMPARE(FindCompartment(model, corner.x(), corner.y()), code);
                // Just outside each side, another compartment or none.
                for (const QPoint &out : {QPoint(r.left() - 1, r.top()), QPoint(r.right() + 1, r.bottom()),
                                          QPoint(r.left(), r.top() - 1), QPoint(r.right(), r.bottom() + 1)})
                    QVERIFY(FindCompartment(model, out.x(), out.y()) != code);
            }
        }
    }

    void findsTheCompartmentOfAPoint_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("code");
        QTest::newRow("model 2, first corner") << 2 << 90 << 90 << "28";
        // Compartment 28 still holds its last corner at 1170, 1110; one twip further right is the
        // gap before 21.
        QTest::newRow("model 2, last corner of 28") << 2 << 1170 << 1110 << "28";
        QTest::newRow("model 2, between 28 and 21") << 2 << 1171 << 500 << "";
        QTest::newRow("model 4, last corner") << 4 << 19115 << 9030 << "96";
        QTest::newRow("model 4, past it") << 4 << 19116 << 9030 << "";
        QTest::newRow("model 3, a wider band") << 3 << 6600 << 5000 << "61";
        QTest::newRow("model 2, same point") << 2 << 6600 << 5000 << "61";
        // The point 6600, 5000 is in 61 for models 2 and 3 but in 62 for model 4, so a lookup
        // without the right model gives the wrong compartment.
        QTest::newRow("model 4, same point") << 4 << 6600 << 5000 << "62";
        QTest::newRow("the gap between bands 5 and 6") << 3 << 6600 << 4450 << "";
        // Model 1 has no compartments, so even a point that is a corner of 28 in model 2 gives an
        // empty code.
        QTest::newRow("a plain grid") << 1 << 90 << 90 << "";
    }
    void findsTheCompartmentOfAPoint()
    {
        QFETCH(int, model);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, code);
        // The columns are int because QFETCH needs the exact column type; the model is narrowed
        // only here.
        QCOMPARE(FindCompartment(qint16(model), x, y), code);
    }

    void shippedModelFilesFollowTheCompartments_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("Vodirad 1") << 2;
        QTest::newRow("Vodirad 2") << 3;
        QTest::newRow("Vodirad 3") << 4;
    }
    void shippedModelFilesFollowTheCompartments()
    {
        QFETCH(int, model);
        const FixedModel *m = FixedModelOf(qint16(model));
        // These are read from the program's own folder, not from files the test writes.
        const auto cells = ReadCellFile(core::AppDir + QLatin1String(m->cellFile));
        const auto walls = ReadWallFile(core::AppDir + QLatin1String(m->wallFile));
        QVERIFY(cells && walls);
        QVERIFY(!cells->isEmpty() && !walls->isEmpty());
        // A staggered plan of 31 rows from offset 0: rows 285 twips apart, odd rows shifted.
        QSet<QString> placed;
        QVector<RngLayoutRow> rows = FreshRngRows(m->rows, m->cols, kNoPlace);
        // Succeeds only if the cells of the file fit the model's rows and columns, as
        // aCellOutsideTheGridIsRefused shows.
        QVERIFY(SeedRowsFromModelCells(rows, *cells));
        for (const ModelCell &cell : *cells) {
            // Cells are 300 twips apart and odd rows move right by half a cell: row 0, column 0 is
            // centred at 300, 285, and row 1, column 0 at 450, 570.
            const QPoint centre(300 * (cell.col + 1) + (cell.row % 2 ? 150 : 0), 285 * (cell.row + 1));
            const QString code = FindCompartment(qint16(model), centre.x(), centre.y());
            // The label must agree for cells that are no place too: one whose centre lies in a gap
            // must have an empty label.
            QCOMPARE(cell.label, code);
            if (!cell.place) continue;
            // A place lies wholly inside its compartment.
            QCOMPARE(FindCompartment(qint16(model), centre.x() - 150, centre.y()), code);
            // A place reaches 150 twips to each side of its centre, so the one centred at 300
            // spans 150 to 450 and both ends must give the same code.
            QCOMPARE(FindCompartment(qint16(model), centre.x() + 150, centre.y()), code);
            placed.insert(code);
        }
        // The set holds distinct codes, so a compartment with many places counts once and one
        // without a place leaves the total short.
        QCOMPARE(placed.size(), kCompartmentCount);
        // Every wall in a gap, drawn with the offset of the row after the last.
        for (const ModelWall &wall : *walls)
            for (const Compartment &c : Compartments())
                QVERIFY2(!overlap(WallBox(wall, 285, 150), CompartmentRect(c, qint16(model))), c.code);
    }

    void readsTheFilesLineByLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("read"); // row:col:place per cell
        QTest::newRow("ended by an empty line")
            << QByteArray("0;1;V;21\r\n2;3;X;21\r\n\r\n") << "0:1:1 2:3:0";
        // A record counts only if another line follows it. Without the closing empty line, 2;3 is
        // dropped and no error is reported.
        QTest::newRow("the last record is lost") << QByteArray("0;1;V;21\r\n2;3;V;21\r\n") << "0:1:1";
        QTest::newRow("lower-case v is no place") << QByteArray("0;1;v;21\r\n\r\n") << "0:1:0";
        QTest::newRow("three fields") << QByteArray("0;1;V\r\n\r\n") << "0:1:1";
        // A line with five fields ends the reading, so the valid 0;3;V after it is not returned
        // either. Three fields, or four with a label, are accepted.
        QTest::newRow("five fields stop") << QByteArray("0;1;V;21\r\n0;2;V;21;x\r\n0;3;V\r\n\r\n") << "0:1:1";
        QTest::newRow("an empty line stops") << QByteArray("0;1;V\r\n\r\n0;2;V\r\n\r\n") << "0:1:1";
        // Spaces inside a number are skipped, so " 1 2" is 12. Halves go to the even number, 2.5
        // to 2 and 3.5 to 4, and text without digits is 0.
        QTest::newRow("numbers as read") << QByteArray(" 1 2;2.5;V\r\n3.5;\tx;V\r\n\r\n") << "12:2:1 4:0:1";
    }
    void readsTheFilesLineByLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, read);
        const auto cells = ReadCellFile(writeFile(content));
        QVERIFY(cells);
        QStringList got;
        for (const ModelCell &c : *cells)
            got << QStringLiteral("%1:%2:%3").arg(c.row).arg(c.col).arg(c.place ? 1 : 0);
        QCOMPARE(got.join(u' '), read);
        // A missing file gives no value at all, which differs from a file that was read and held
        // no cells.
        QVERIFY(!ReadCellFile(mirltest::programFolder() + QStringLiteral("/missing.txt")));
    }

    void readsWallsAndPlacesThem()
    {
        // A wall line is column;row;column;row. The third line has three fields and ends the
        // reading, so 4;4;4;4 is not returned although it is complete.
        const auto walls = ReadWallFile(writeFile("0;0;0;30\r\n2;3;5;3\r\n1;2;3\r\n4;4;4;4\r\n\r\n"));
        QVERIFY(walls);
        QCOMPARE(walls->size(), 2);
        // A vertical wall at the left edge, 180 twips wide.
        QCOMPARE(WallBox(walls->at(0), 285, 150), QRect(QPoint(150, 105), QPoint(330, 31 * 285)));
        // A horizontal wall along row 3, 60 twips high.
        QCOMPARE(WallBox(walls->at(1), 300, 0), QRect(QPoint(720, 1170), QPoint(1680, 1230)));
        // The last line carries a wall and nothing follows: it is not read.
        QCOMPARE(ReadWallFile(writeFile("0;0;0;30\r\n1;0;1;30\r\n"))->size(), 1);
    }

    void aCellOutsideTheGridIsRefused()
    {
        QVector<RngLayoutRow> rows = FreshRngRows(2, 3, kNoPlace);
        // The grid has rows 0 and 1 and columns 0 to 2. The first cell fits and the second does
        // not, yet the whole list is refused.
        QVERIFY(!SeedRowsFromModelCells(rows, {{0, 1, true, {}}, {2, 0, true, {}}}));
        QVERIFY(!SeedRowsFromModelCells(rows, {{0, 3, true, {}}}));
        // A refusal must leave the rows untouched, including the valid cell that came before the
        // bad one.
        QCOMPARE(rows, FreshRngRows(2, 3, kNoPlace));
        QVERIFY(SeedRowsFromModelCells(rows, {{0, 1, true, {}}, {1, 2, false, {}}}));
        // A listed place becomes free, and a listed cell that is no place gets the model's own
        // colour, kModelNoPlace.
        QCOMPARE(rows[0].Cells[1].Colour, kFreePlace);
        QCOMPARE(rows[1].Cells[2].Colour, kModelNoPlace);
    }
};

MIRL_TEST_CLASS(TestRackModels)
#include "rack_models_test.moc"
