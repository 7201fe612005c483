// The rack cell windows as the bottle entry meets them: the rack loaded with its bottles
// coloured by their wine, the cell under the pointer named, the cells of an entry picked
// over two openings, and a cancel that hands back nothing; the colour classifier and the
// plan's size as tables.

#include "racks_fixture.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/language_labels.h"
#include "data/db/large_values.h"
#include "data/db/racks.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_layout_codec.h"
#include "data/racks/rack_occupancy.h"
#include "data/racks/rack_plan_layout.h"
#include "data/racks/rack_work_file.h"
#include "data/stock/entry_state.h"
#include "data/stock/position_file.h"
#include "windows/racks/entry_positions_window.h"
#include "windows/racks/rack_plan_view.h"
#include "windows/table/window_table.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace racks;
using namespace rackstest;

namespace {

QString text(const char *key)
{
    return core::ResString(QLatin1String(key));
}

// The rack as the opener leaves it: its record in db::Rng and its layout, with every place
// free, in the work file. Cave (a plain grid of 4 rows and 6 cells, A, 1 to A, 3 taken) or
// Casier (model 4, A, 1 and A, 2 taken).
void openRack(bool fixed)
{
    db::Rng = db::RngRow{};
    db::Rng.Rng_Id = fixed ? cellar::kCasier : cellar::kCave;
    db::Rng.Nom = fixed ? QStringLiteral("Casier") : QStringLiteral("Cave");
    RngLayoutHeader h = EmptyRngLayoutHeader();
    h.Name = db::Rng.Nom.str();
    h.Phase = 3;
    h.Model = fixed ? 4 : 1;
    h.RowNumbering = 2;
    h.ColNumbering = 1;
    h.Staggered = fixed ? 1 : 0;
    h.Rows = fixed ? 31 : 4;
    h.Cols = fixed ? 63 : 6;
    QVector<RngLayoutRow> rows = FreshRngRows(h.Rows, h.Cols, kFreePlace);
    BuildRowLabels(h, rows);
    WriteRngLayoutFile(db::rngTmpPath(), h, &rows);
    db::RngTmpPath = db::rngTmpPath();
}

QString picker(bool fixed)
{
    return fixed ? QStringLiteral("FmirlZ01") : QStringLiteral("FmirlZ0");
}

} // namespace

class TestEntryPositions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openCellar();
        stock::EntreesFile().recreate();
        stock::NbToPlace = 3;
        stock::NbPlaced = 0;
        stock::NbRng = 2;
        stock::RngCells.clear();
        db::CntLibLang = QStringLiteral("Bouteille");
    }

    void anEntryIsPlacedOverTwoOpenings_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::newRow("plain grid") << false;
        QTest::newRow("fixed model") << true;
    }
    void anEntryIsPlacedOverTwoOpenings()
    {
        QFETCH(bool, fixed);
        openRack(fixed);
        mirltest::whenShown(picker(fixed), [&](QWidget *shown) {
            auto *w = static_cast<FmirlZ0 *>(shown);
            // The stored bottles in their wine's colour, the others free.
            QCOMPARE(cellColour(w->pcbRng, 0, 0), fixed ? QStringLiteral("FFFF") : QStringLiteral("FF"));
            QCOMPARE(cellColour(w->pcbRng, 1, 1), QStringLiteral("FF00"));
            QCOMPARE(w->lblNbBtl->text(), QStringLiteral("3 Bouteilles ") + text("FmirlZ1196lab"));
            QVERIFY(w->btnValider->isEnabled()); // two racks listed
            pickCell(w->pcbRng, 1, 1);
            pickCell(w->pcbRng, 0, 0); // taken: nothing
            pickCell(w->pcbRng, 0, 4);
            QCOMPARE(cellColour(w->pcbRng, 1, 1), QStringLiteral("FF0000"));
            QCOMPARE(w->lblNbBtl->text(), QStringLiteral("1 Bouteille ") + text("FmirlZ1196lab"));
            w->btnValider->click();
        });
        QVERIFY(mainwin::showWindow(picker(fixed)));
        QCOMPARE(stock::RngCells, (QStringList{"B, 2", "A, 5"}));
        QCOMPARE(stock::NbToPlace, qint16(3));
        QVERIFY(!QFile::exists(db::rngTmpPath()));

        // The entry keeps them until it is saved; the next opening shows them taken.
        for (const QString &cell : std::as_const(stock::RngCells))
            stock::EntreesFile().append({db::Rng.Nom, cell});
        stock::NbPlaced = 2;
        stock::NbRng = 1;
        openRack(fixed);
        mirltest::whenShown(picker(fixed), [&](QWidget *shown) {
            auto *w = static_cast<FmirlZ0 *>(shown);
            QCOMPARE(cellColour(w->pcbRng, 1, 1), QStringLiteral("FF0000"));
            QVERIFY(!w->btnValider->isEnabled());
            pickCell(w->pcbRng, 1, 1);                  // taken earlier: not picked again
            pickCell(w->pcbRng, 1, 1, Qt::RightButton); // nor given back here
            QCOMPARE(cellColour(w->pcbRng, 1, 1), QStringLiteral("FF0000"));
            pickCell(w->pcbRng, 2, 0);
            QVERIFY(w->btnValider->isEnabled());
            QVERIFY(w->lblNbBtl->text().isEmpty());
            pickCell(w->pcbRng, 2, 1); // no bottle left
            QCOMPARE(mirltest::shownMessages(), QStringList{text("FmirlZ1198mes")});
            pickCell(w->pcbRng, 2, 0, Qt::RightButton); // given back, picked again
            QVERIFY(!w->btnValider->isEnabled());
            pickCell(w->pcbRng, 2, 2);
            w->btnValider->click();
        });
        QVERIFY(mainwin::showWindow(picker(fixed)));
        QCOMPARE(stock::RngCells, QStringList{"C, 3"});
    }

    void aCancelHandsBackNothing_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("how");
        for (const bool fixed : {false, true}) {
            const char *kind = fixed ? "fixed model, " : "plain grid, ";
            QTest::addRow("%scancel", kind) << fixed << QStringLiteral("cancel");
            QTest::addRow("%sclose box", kind) << fixed << QStringLiteral("close");
            QTest::addRow("%sunfinished rack", kind) << fixed << QStringLiteral("phase 1");
            QTest::addRow("%sdamaged work file", kind) << fixed << QStringLiteral("damaged");
            QTest::addRow("%sheader length other than 52", kind) << fixed << QStringLiteral("length");
            QTest::addRow("%srows' size other than rows × 8", kind) << fixed << QStringLiteral("size");
        }
    }
    void aCancelHandsBackNothing()
    {
        QFETCH(bool, fixed);
        QFETCH(QString, how);
        openRack(fixed);
        stock::RngCells = QStringList{"Z, 9"};
        const QByteArray bytes = mirltest::readFile(db::rngTmpPath());
        if (how == u"phase 1")
            db::writeWorkFile(db::rngTmpPath(), QByteArray(bytes).replace(40, 2, "\x01\x00", 2));
        if (how == u"damaged") db::writeWorkFile(db::rngTmpPath(), bytes.left(bytes.size() - 5));
        if (how == u"length") db::writeWorkFile(db::rngTmpPath(), QByteArray(bytes).replace(4, 1, "\x30", 1));
        if (how == u"size") db::writeWorkFile(db::rngTmpPath(), QByteArray(bytes).replace(60, 1, "\x09", 1));
        mirltest::whenShown(picker(fixed), [&](QWidget *shown) {
            auto *w = static_cast<FmirlZ0 *>(shown);
            pickCell(w->pcbRng, 1, 1);
            if (how == u"cancel")
                w->btnAnnuler->click();
            else
                w->close();
        });
        QVERIFY(mainwin::showWindow(picker(fixed)));
        QCOMPARE(stock::NbToPlace, qint16(9999));
        QCOMPARE(stock::RngCells, QStringList{"Z, 9"});
        QVERIFY(!QFile::exists(db::rngTmpPath()));
        const bool told = how != u"cancel" && how != u"close";
        QCOMPARE(mirltest::shownMessages(), told ? QStringList{text("FmirlZ1194mes")} : QStringList());
    }

    void thePointerNamesTheCell_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("tip");
        // Twips from the centre of cell A, 2 (a bottle of Palmer 2015).
        QTest::newRow("centre") << 0 << 0 << "A, 2"
                                << "Palmer 2015";
        QTest::newRow("near the right edge") << 140 << 0 << "A, 2"
                                             << "Palmer 2015";
        QTest::newRow("past it, on the next cell") << 200 << 0 << "A, 3"
                                                   << "Palmer 2018";
        QTest::newRow("a free cell below") << 0 << 300 << "B, 2"
                                           << "free";
        QTest::newRow("above the plan's cells") << 0 << -200 << ""
                                                << "";
    }
    void thePointerNamesTheCell()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(QString, address);
        QFETCH(QString, tip);
        openRack(false);
        FmirlZ0 w;
        QVERIFY(w.loaded());
        show(&w);
        QTest::mouseMove(w.pcbRng, w.pcbRng->toWidget(CellCentreX(1, 0) + dx, 300 + dy));
        QCOMPARE(w.lblAdr->text(), address);
        if (tip.startsWith(u"Palmer"))
            QVERIFY2(w.pcbRng->toolTip().contains(tip), qPrintable(w.pcbRng->toolTip()));
        else
            QCOMPARE(w.pcbRng->toolTip(), tip == u"free" ? text("FmirlZ0318tip") : QString());
        w.reject();
    }

    void colourLabelsGiveTheCellsColour_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<int>("state");
        QTest::newRow("legend word") << "Rouge" << false << kRedWine;
        QTest::newRow("legend word, blanks and case") << "  ROSÉ " << false << kRoseWine;
        QTest::newRow("another language's word") << "Bianco" << false << kWhiteWine;
        QTest::newRow("a word that starts the label") << "Tinto reserva" << false << kRedWine;
        QTest::newRow("no word") << "Vert" << false << kOtherWine;
        QTest::newRow("fixed model, padded label")
            << QString("Blanc").leftJustified(32) << true << kWhiteWine;
        QTest::newRow("fixed model, no word") << "Orange" << true << kOtherWine;
    }
    void colourLabelsGiveTheCellsColour()
    {
        QFETCH(QString, label);
        QFETCH(bool, fixed);
        QFETCH(int, state);
        QCOMPARE(WineColourState(label, fixed, QStringLiteral("FmirlZ")), state);
    }

    // In every interface language, the colours of the templates in that language give their
    // cells their colour, in the plain and the fixed-model windows alike: red, white (also
    // a sweet white named after white first) and rosé; the other colours stay grey. A colour
    // word shorter than the length it is compared over (the Dutch "Wit") names the label's
    // whole first word only.
    void everyLanguagesColoursGiveTheirColour_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("states"); // R red, W white, P rosé, O other
        static const QStringList languages = {"French", "Spanish",    "English", "German",
                                              "Dutch",  "Portuguese", "Italian", "Catalan"};
        // The sweet whites of the languages that name them after white first.
        static const QStringList whiteFirst = {"French", "Spanish", "Portuguese", "Italian", "Catalan"};
        QFile csv(QStringLiteral(MIRL_SOURCE_DIR "/data/templates/colours.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QList<QStringList> rows;
        for (const QString &line : QString::fromUtf8(csv.readAll()).split(u'\n')) {
            if (!line.trimmed().isEmpty() && !line.startsWith(u'#')) rows.append(line.split(u';'));
        }
        QCOMPARE(rows.size(), 7);
        for (const QString &language : languages) {
            QStringList labels;
            for (const QStringList &row : std::as_const(rows))
                labels.append(row.value(languages.indexOf(language)).section(u'|', 0, 0));
            QString states = whiteFirst.contains(language) ? "RWPWWOO" : "RWPOOOO";
            if (language == u"Dutch") {
                labels << "Wit wijn"
                       << "Witbier"
                       << "Witte wijn";
                states += "WOW";
            }
            for (const bool fixed : {false, true})
                QTest::addRow("%s%s", qPrintable(language), fixed ? ", fixed model" : "")
                    << language << fixed << labels << states;
        }
    }
    void everyLanguagesColoursGiveTheirColour()
    {
        QFETCH(QString, language);
        QFETCH(bool, fixed);
        QFETCH(QStringList, labels);
        QFETCH(QString, states);
        mirltest::useLanguage(language);
        QString given;
        for (const QString &label : labels) {
            // The fixed-model windows read the label as stored, blank-padded.
            const qint32 state =
                WineColourState(fixed ? label.leftJustified(32) : label, fixed,
                                fixed ? QStringLiteral("FmirlZ4") : QStringLiteral("FmirlZ"));
            given += state == kRedWine ? u'R' : state == kWhiteWine ? u'W' : state == kRoseWine ? u'P' : u'O';
        }
        QCOMPARE(given, states);
    }

    // A Dutch user's white wine, "Wit", shows yellow on the plain and the fixed-model plans.
    void aDutchWhiteShowsYellow_data() { anEntryIsPlacedOverTwoOpenings_data(); }
    void aDutchWhiteShowsYellow()
    {
        QFETCH(bool, fixed);
        mirltest::useLanguage(QStringLiteral("Dutch"));
        db::exec(QStringLiteral("UPDATE Categ SET CatLibD = 'Wit' WHERE Cat_Id = ?"), {cellar::kWhite});
        // The Cave's A, 3 holds the Palmer 2018, the Casier's A, 1 a white Latour.
        db::exec(QStringLiteral("UPDATE Solde SET Cat_Id = ? WHERE Sol_Id = ?"),
                 {cellar::kWhite, cellar::kPalmer2018});
        openRack(fixed);
        QString shown;
        mirltest::whenShown(picker(fixed), [&](QWidget *w) {
            shown = cellColour(static_cast<FmirlZ0 *>(w)->pcbRng, 0, fixed ? 0 : 2);
            static_cast<FmirlZ0 *>(w)->reject();
        });
        QVERIFY(mainwin::showWindow(picker(fixed)));
        QCOMPARE(shown, QStringLiteral("FFFF"));
    }

    void thePlanTakesTheRacksSize_data()
    {
        QTest::addColumn<bool>("staggered");
        QTest::addColumn<bool>("lastCellOfRow1");
        QTest::addColumn<bool>("lastCellOfLaterShiftedRows");
        QTest::addColumn<QSize>("size");
        QTest::newRow("staggered, row 1 whole") << true << true << true << QSize(4050, 3135);
        QTest::newRow("staggered, shifted rows shorter") << true << false << false << QSize(3900, 3135);
        // The frame round the later shifted rows' last places stays on the plan.
        QTest::newRow("staggered, row 1 alone shorter") << true << false << true << QSize(4050, 3135);
        QTest::newRow("square grid") << false << true << true << QSize(3900, 3300);
    }
    void thePlanTakesTheRacksSize()
    {
        QFETCH(bool, staggered);
        QFETCH(bool, lastCellOfRow1);
        QFETCH(bool, lastCellOfLaterShiftedRows);
        QFETCH(QSize, size);
        RngLayoutHeader h = EmptyRngLayoutHeader();
        h.Staggered = staggered ? 1 : 0;
        h.Rows = 10;
        h.Cols = 12;
        QVector<RngLayoutRow> rows = FreshRngRows(10, 12, kFreePlace);
        ApplyRowOffsets(h, rows);
        if (!lastCellOfRow1) rows[1].Cells.last().Colour = kNoPlace;
        for (int r = 3; r < rows.size() && !lastCellOfLaterShiftedRows; r += 2)
            rows[r].Cells.last().Colour = kNoPlace;
        QCOMPARE(RackWindowPlanSize(h, rows), size);
    }
};

MIRL_TEST_CLASS(TestEntryPositions)
#include "entry_positions_test.moc"
