// The racks of the demonstration file as a new user first meets them: chosen in the rack
// choice, each plan opens and shows every bottle in the cell its cell row names, the other
// places free, inside a whole frame.

#include "moves_fixture.h"
#include "racks_fixture.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/db/connection.h"
#include "data/racks/rack_layout.h"
#include "data/racks/rack_plan_layout.h"
#include "windows/racks/rack_choice_window.h"
#include "windows/racks/rack_plan_view.h"
#include "windows/racks/rack_plan_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace racks;
using namespace rackstest;

class TestDemonstrationRacks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { openCellar(true); }

    void eachPlanShowsItsBottlesWhereTheyStand_data()
    {
        QTest::addColumn<QString>("rack");
        QTest::addColumn<QString>("window");
        QTest::newRow("plain rack") << "Cellier"
                                    << "FmirlZ1";
        QTest::newRow("fixed model") << "Armoire"
                                     << "FmirlZ11";
    }
    void eachPlanShowsItsBottlesWhereTheyStand()
    {
        QFETCH(QString, rack);
        QFETCH(QString, window);
        // Where the data file puts the rack's bottles: "row, column".
        const db::QueryRows stored =
            db::select(QStringLiteral("SELECT RDt.Lig, RDt.Col FROM RDt JOIN Rng ON Rng.Rng_Id = RDt.Rng_Id "
                                      "WHERE Rng.Nom = ?"),
                       {rack});
        QSet<QString> bottles;
        for (int r = 0; r < stored.count(); ++r)
            bottles.insert(stored.value(r, QStringLiteral("Lig")).toString().trimmed() +
                           QStringLiteral(", ") +
                           stored.value(r, QStringLiteral("Col")).toString().trimmed());
        QVERIFY(bottles.size() >= 40);

        const QStringList wines{"FF", "FFFF", "FF00FF", "808080"};
        FmirlW1 choice;
        show(&choice);
        inWindow<FmirlZ1>(
            window,
            [&] {
                chooseItem(choice.cmbRng, rack);
                return true;
            },
            [&](FmirlZ1 *w) {
                QCOMPARE(mirltest::shownMessages(), QStringList());
                QVERIFY(
                    w->lblNbBtl->text().startsWith(QString::number(bottles.size()) + QStringLiteral(" / ")));
                int shown = 0, free = 0;
                for (int r = 0; r < RngRows.size(); ++r) {
                    for (int j = 0; j < RngRows[r].Cells.size(); ++j) {
                        const RngLayoutCell &cell = RngRows[r].Cells[j];
                        const QString at = RngRows[r].Label.str().trimmed() + QStringLiteral(", ") +
                                           QString::number(cell.ColIndex + 1);
                        const QString colour = cellColour(w->pcbRng, r, j);
                        if (bottles.contains(at)) {
                            QVERIFY2(wines.contains(colour), qPrintable(at + u' ' + colour));
                            ++shown;
                        } else if (cell.Colour == kFreePlace) {
                            QCOMPARE(colour, QStringLiteral("FF00"));
                            ++free;
                        }
                    }
                }
                QCOMPARE(shown, bottles.size());
                QVERIFY(free > 0);
                // The frame's right side stands whole on the plan, right of the rightmost place
                // of any row (the fixed model's shifted rows reach further than its first two).
                int widest = 0;
                for (const RngLayoutRow &row : std::as_const(RngRows)) {
                    for (int j = 0; j < row.Cells.size(); ++j)
                        if (row.Cells[j].Colour != kNoPlace)
                            widest = qMax(widest, CellCentreX(j, row.XOffset));
                }
                const int middle = w->pcbRng->plan().height() * kTwipsPerPixel / 2;
                QCOMPARE(w->pcbRng->colourAt(widest + kCellPitch - 45, middle), ColourText(kShelfColour));
            });
        choice.btnFermer->click();
    }
};

MIRL_TEST_CLASS(TestDemonstrationRacks)
#include "demonstration_racks_test.moc"
