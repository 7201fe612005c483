// The rack wizard as a user meets it: the three steps of a plain rack and of the fixed
// models, step 1's refusals, the rack stored and read back, a stored rack replaced, and the
// work files it cannot use.

#include "racks_fixture.h"
#include "support/keyboard_driver.h"
#include "support/locale_run.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/racks/rack_layout_codec.h"
#include "data/racks/rack_model_files.h"
#include "data/racks/rack_models.h"
#include "data/racks/rack_plan_layout.h"
#include "data/racks/rack_wizard_checks.h"
#include "data/racks/rack_work_file.h"
#include "windows/racks/rack_plan_view.h"
#include "windows/racks/rack_window_parts.h"
#include "windows/racks/rack_wizard.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace racks;
using namespace rackstest;

namespace {

// The steps hand the rack on to one another through this file, so its bytes tell what a step
// wrote, and its absence that the rack was stored, the wizard cancelled or the file refused.
QString workFile()
{
    return db::rngTmpPath();
}

// A step's bytes have to be read while the handler of that step still runs, because the next step
// writes the same file again and Finish removes it.
QByteArray workBytes()
{
    return mirltest::readFile(workFile());
}

// Replaces what the box holds, by key events as a user would. The Delete key comes first so that
// an empty text leaves the box empty instead of keeping the old entry.
void type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// A click on the plan at the centre of a cell (row and column from 0), or off it by (dx, dy).
void clickCell(RackPlanView *plan, int row, int col, Qt::MouseButton button, int dx = 0)
{
    // Plan coordinates are in twips, 15 to the pixel, and row centres lie one pitch apart starting
    // at one pitch: with the plain pitch of 300 the row of index 2 is at 900. The click needs
    // RngLayout and RngRows as the open step has filled them, since a row's XOffset shifts its
    // cells sideways.
    const int y = PlanRowPitch(RngLayout) * (row + 1);
    const int x = CellCentreX(col, RngRows[row].XOffset) + dx;
    QTest::mouseClick(plan, button, {}, plan->toWidget(x, y));
}

// Messages are compared by their key, so that a test holds in whichever language the texts are
// loaded.
QString text(const QString &key)
{
    return core::ResString(key);
}

// The wizard taken up at its last step from a work file of a rack of that name, one free
// cell.
void resumeAtPreview(const QString &name)
{
    // Stands for what the first two steps leave behind: phase 2, a plain model and the cells'
    // rows.
    RngLayoutHeader h = EmptyRngLayoutHeader();
    h.Name = name;
    h.Phase = 2;
    h.Model = 1;
    h.Rows = 1;
    h.Cols = 1;
    const QVector<RngLayoutRow> rows = FreshRngRows(1, 1, kFreePlace);
    // The file and the global header are set alike, because the wizard is entered in the middle
    // and no earlier step has filled either.
    WriteRngLayoutFile(workFile(), h, &rows);
    RngLayout = h;
}

} // namespace

// Most tests run the whole wizard. RunRackWizard returns only when the wizard is over, so the
// handlers that drive its windows are registered with whenShown beforehand, and the results are
// checked afterwards in the work file, the tables and the wizard's globals. The tests of step 1
// alone build its window directly and ask next() where it would lead.
class TestRackWizard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each of its data rows, so the
    // counts of racks and cells below start from the same cellar.
    void init() { openCellar(); }

    // Follows one rack from typed entries to the stored layout. The expected header and rows are
    // built by hand and changed phase by phase, and their encoding has to equal the bytes each
    // step left.
    void aPlainRackGoesThroughTheThreeSteps()
    {
        // Filled inside the handlers and compared after the run, when the work file itself no
        // longer exists.
        QByteArray step1, step2;
        QVector<RngLayoutRow> edited;
        mirltest::whenShown(QStringLiteral("FmirlW"), [&](QWidget *shown) {
            auto *w = static_cast<FmirlW *>(shown);
            type(w->txtRng, QStringLiteral(" Cave #2"));
            type(w->txtNbLig, QStringLiteral("4"));
            type(w->txtNbCol, QStringLiteral("5"));
            QTest::mouseClick(w->ChkLMi->lbl, Qt::LeftButton); // lower-case row letters
            w->btnSuivant->click();
            // The click on Next has written the file by the time it returns, so the header of step
            // 1 can be read here before step 2 changes it.
            step1 = workBytes();
        });
        mirltest::whenShown(QStringLiteral("FmirlX"), [&](QWidget *shown) {
            auto *w = static_cast<FmirlX *>(shown);
            // The step opens on Next, which Return presses.
            QCOMPARE(w->focusWidget(), w->btnSuiv);
            // The rows come from the count typed in step 1; the clicks below index RngRows and
            // need all four.
            QCOMPARE(RngRows.size(), 4);
            // Row 1 without any place; cell (0, 2) off, then on again by the right button;
            // cell (2, 4) off; a left click on a black cell or the background does nothing.
            for (int c = 0; c < 5; ++c)
                clickCell(w->pcbRng, 1, c, Qt::LeftButton);
            // The left button takes a place away and the right button gives it back. The cell ends
            // free again but not identical to an untouched one, which shows in its EditMark below.
            clickCell(w->pcbRng, 0, 2, Qt::LeftButton);
            clickCell(w->pcbRng, 0, 2, Qt::RightButton);
            clickCell(w->pcbRng, 2, 4, Qt::LeftButton);
            clickCell(w->pcbRng, 2, 4, Qt::LeftButton);
            // At 2 twips from the top the point lies far above the first row, whose centre is at
            // 300.
            QTest::mouseClick(w->pcbRng, Qt::LeftButton, {}, w->pcbRng->toWidget(150, 2));
            // Points at row index 2, column index 2. The editor still counts the row emptied
            // above, so the address is c, 3; the preview will call the same row b.
            QTest::mouseMove(w->pcbRng, w->pcbRng->toWidget(CellCentreX(2, 0), 300 * 3));
            QCOMPARE(w->lblAdr->text(), QStringLiteral("c, 3"));
            // Copied before Next is pressed, so that later relettering cannot touch what is
            // compared.
            edited = RngRows;
            QTest::keyClick(w->btnSuiv, Qt::Key_Return);
            step2 = workBytes();
        });
        mirltest::whenShown(QStringLiteral("FmirlY"), [&](QWidget *shown) {
            auto *w = static_cast<FmirlY *>(shown);
            // The last step opens on Finish, which Return presses.
            QCOMPARE(w->focusWidget(), w->btnTerminer);
            // Thirty twips are two pixels off the centre, which still hits the cell. It is the row
            // the editor called c: the row without places no longer uses up a letter.
            QTest::mouseMove(w->pcbRng, w->pcbRng->toWidget(CellCentreX(0, 0) + 30, 300 * 3));
            QCOMPARE(w->lblAdr->text(), QStringLiteral(" b, 1"));
            QTest::keyClick(w->btnTerminer, Qt::Key_Return);
        });
        // True means that the rack was stored; a cancelled or refused run gives false.
        QVERIFY(RunRackWizard(WizardStep::Name));

        // Row numbering 2 with column numbering 1 is what a new rack gets, letters for the rows
        // and figures for the columns. The name keeps its leading blank in the work file and loses
        // it only in the table.
        RngLayoutHeader h = EmptyRngLayoutHeader();
        h.Name = QStringLiteral(" Cave #2");
        h.Phase = 1;
        h.LowerCaseRows = 1;
        h.Model = 1;
        h.RowNumbering = 2;
        h.ColNumbering = 1;
        h.Rows = 4;
        h.Cols = 5;
        // Without rows the encoding is the header alone, which is all that step 1 knows.
        QCOMPARE(step1, EncodeRngLayout(h, nullptr));
        QVector<RngLayoutRow> rows = FreshRngRows(4, 5, kFreePlace);
        for (int c = 0; c < 5; ++c)
            rows[1].Cells[c].Colour = kNoPlace;
        // The cell switched off and on again: its colour is that of a free place, as in a fresh
        // row, but its mark has become 0, and the comparison would fail without this line.
        rows[0].Cells[2].EditMark = 0;
        rows[2].Cells[4].Colour = kNoPlace;
        // Labels are two characters wide, a single letter being filled up with a blank in front:
        // row index 3 gives " d".
        for (int r = 0; r < 4; ++r)
            rows[r].Label = QStringLiteral(" ") + QChar(u'a' + r);
        QCOMPARE(edited, rows);
        h.Phase = 2;
        QCOMPARE(step2, EncodeRngLayout(h, &rows));

        // Stored as the phase-3 layout, its shelf unlabelled and the rows below relettered;
        // the work file gone.
        QVERIFY(!QFile::exists(workFile()));
        QCOMPARE(cellar::count(QStringLiteral("Rng"), QStringLiteral("Nom = 'Cave #2' AND Cli_Id = 1")), 1);
        const QByteArray stored =
            cellar::cell(QStringLiteral("SELECT Tab FROM Rng WHERE Nom = ?"), {QStringLiteral("Cave #2")})
                .toByteArray();
        // The row of index 1 has no place left, so its label becomes two blanks and the letters
        // close up: a, none, b, c in place of a, b, c, d.
        h.Phase = 3;
        rows[1].Label = QStringLiteral("  ");
        rows[2].Label = QStringLiteral(" b");
        rows[3].Label = QStringLiteral(" c");
        QCOMPARE(stored, EncodeRngLayout(h, &rows));
        // Reading the stored bytes back must give the same rows, marks and blank labels included.
        QCOMPARE(DecodeRngLayout(stored)->rows, rows);
        QVERIFY(!RngWizCancelled);
    }

    // Most limits are tried on both sides, with the last value allowed and the first one refused.
    // The refusal column holds only the end of the message key, which the test puts behind FmirlW.
    void refusesWrongEntries_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("cols");
        QTest::addColumn<QString>("refusal"); // empty: Next goes on
        QTest::newRow("a name of blanks") << 1 << "   "
                                          << "4"
                                          << "6"
                                          << "1340mes";
        QTest::newRow("no row") << 1 << "A"
                                << "0"
                                << "6"
                                << "1336mes";
        // The header keeps its counts in 16 bits, whose largest value is 32767. The entry has to
        // be refused like a zero, not cut down to some other number.
        QTest::newRow("rows beyond 16 bits") << 1 << "A"
                                             << "100000"
                                             << "6"
                                             << "1336mes";
        QTest::newRow("rows without a number") << 1 << "A"
                                               << "abc"
                                               << "6"
                                               << "1336mes";
        QTest::newRow("32 rows, 50 columns") << 1 << "A"
                                             << "32"
                                             << "50"
                                             << "";
        QTest::newRow("51 plain columns") << 1 << "A"
                                          << "32"
                                          << "51"
                                          << "1338mes";
        // Leading digits are enough for a count, so 5x goes on where abc, with no digit to start
        // from, is refused.
        QTest::newRow("digits then letters") << 1 << "A"
                                             << "5x"
                                             << "3"
                                             << "";
        // A fixed model stops at 31 rows where a plain rack may have 32, and it has its own
        // message.
        QTest::newRow("32 rows of Vodirad 1") << 2 << "A"
                                              << "32"
                                              << "10"
                                              << "2780mes";
        QTest::newRow("31 rows of Vodirad 1") << 2 << "A"
                                              << "31"
                                              << "91"
                                              << "";
        QTest::newRow("92 columns of Vodirad 1") << 2 << "A"
                                                 << "31"
                                                 << "92"
                                                 << "0126mes";
        QTest::newRow("78 columns of Vodirad 2") << 3 << "A"
                                                 << "31"
                                                 << "78"
                                                 << "0128mes";
        QTest::newRow("64 columns of Vodirad 3") << 4 << "A"
                                                 << "31"
                                                 << "64"
                                                 << "2778mes";
        // Zero columns on a fixed model gives the message of the plain rack, not the model's
        // message for too many columns.
        QTest::newRow("no column") << 4 << "A"
                                   << "31"
                                   << "0"
                                   << "1338mes";
        // The name matches the stored Cave although its case differs and a blank follows it.
        QTest::newRow("the owner's rack") << 1 << "cave "
                                          << "3"
                                          << "3"
                                          << "1210mes";
        // Names have to be unique within one owner only, so a rack of this name under another
        // owner is no obstacle.
        QTest::newRow("another owner's rack") << 1 << "Casier"
                                              << "3"
                                              << "3"
                                              << "";
    }
    void refusesWrongEntries()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(QString, rows);
        QFETCH(QString, cols);
        QFETCH(QString, refusal);
        if (model != 1) {
            // Reopened on a fixed model, which counts as chosen even where it is not offered.
            RngLayout.Name = QStringLiteral("Modèle");
            RngLayout.Model = qint16(model);
            RngLayout.Rows = 31;
            RngLayout.Cols = 10;
        }
        // Built after the global header is set, since the window takes the model from it and these
        // tests do not choose one by hand.
        FmirlW w;
        show(&w);
        type(w.txtRng, name);
        type(w.txtNbLig, rows);
        type(w.txtNbCol, cols);
        w.btnSuivant->click();
        if (refusal.isEmpty()) {
            QVERIFY(mirltest::shownMessages().isEmpty());
            QCOMPARE(w.next(), WizardStep::Cells);
            // Going on means both that the cell editor comes next and that the file exists with
            // the model chosen.
            QCOMPARE(DecodeRngHeader(workBytes())->Model, qint16(model));
        } else {
            QCOMPARE(mirltest::shownMessages(), QStringList{text(QStringLiteral("FmirlW") + refusal)});
            // A refusal leaves the step as if Next had not been pressed: next() still reads Left,
            // and nothing is written that a later resume could pick up.
            QCOMPARE(w.next(), WizardStep::Left);
            QVERIFY(!QFile::exists(workFile()));
        }
    }

    // A thousands blank, as a French or German keyboard or a copied figure brings it, joins
    // the digits of a count wherever it stands.
    void aBlankInACountJoinsItsDigits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("blank");
        // The rows without a locale run in the test's own one. The two French rows repeat the
        // no-break blanks where number formatting itself uses such characters.
        const struct
        {
            const char *name, *locale;
            QString blank;
        } blanks[] = {{"blank", "", QStringLiteral(" ")},
                      {"no-break space", "", QStringLiteral("\u00A0")},
                      {"narrow no-break space", "", QStringLiteral("\u202F")},
                      {"no-break space, fr_FR", "fr_FR.UTF-8", QStringLiteral("\u00A0")},
                      {"narrow no-break space, fr_FR", "fr_FR.UTF-8", QStringLiteral("\u202F")}};
        for (const auto &b : blanks)
            QTest::newRow(b.name) << QString::fromLatin1(b.locale) << b.blank;
    }
    void aBlankInACountJoinsItsDigits()
    {
        QFETCH(QString, locale);
        QFETCH(QString, blank);
        // True means that the row has been dealt with in a run under its own locale, so there is
        // nothing left to do here.
        if (mirltest::ranUnderLocale(locale)) return;
        FmirlW w;
        show(&w);
        mirltest::keysInto(w.txtRng, QStringLiteral("Cave 12"));
        // The blank stands between the digits here, 1 and 2 giving 12; in the columns it stands
        // before, between and behind them, giving 20. The name keeps its blank, as the joining is
        // for counts only.
        mirltest::keysInto(w.txtNbLig, u'1' + blank + u'2');
        mirltest::keysInto(w.txtNbCol, blank + u'2' + blank + u'0' + blank);
        w.btnSuivant->click();
        QCOMPARE(mirltest::shownMessages(), QStringList());
        QCOMPARE(w.next(), WizardStep::Cells);
        const std::optional<RngLayoutHeader> h = DecodeRngHeader(workBytes());
        QVERIFY(h.has_value());
        QCOMPARE(h->Rows, qint16(12));
        QCOMPARE(h->Cols, qint16(20));
        QCOMPARE(h->Name.trimmed(), QStringLiteral("Cave 12"));
    }

    // Step 1 by keyboard alone: the name typed, Tab down each group where Space ticks or
    // chooses (a ticked option ungreys the next, which Tab then reaches; a greyed one Tab
    // passes by), the counts typed, then Next by its access key writes the rack's header.
    void stepOneByKeyboardAlone()
    {
        using namespace mirltest;
        FmirlW w;
        show(&w);
        QCOMPARE(focused(&w), w.txtRng);
        typeKeys(&w, QStringLiteral("Cave #3"));
        pressTab(&w);
        // The keyboard focus of an option sits on its picture, so that is what the Tab order is
        // checked against.
        QCOMPARE(focused(&w), w.OptFCA->img);
        pressKey(&w, Qt::Key_Space);
        QVERIFY(tabTo(&w, w.ChkFEQ->img));
        // Space has to come before Tab: only the tick just set makes the next option reachable.
        // After the last one, Tab leaves the group for the count of rows.
        for (WizardOption *o : {w.ChkFEQ, w.ChkFld, w.ChkFTB}) {
            QCOMPARE(focused(&w), o->img);
            pressKey(&w, Qt::Key_Space);
            pressTab(&w);
        }
        QCOMPARE(focused(&w), w.txtNbLig);
        typeKeys(&w, QStringLiteral("4"));
        pressTab(&w);
        // A new rack letters its rows: the numbers are greyed, and Tab passes them by.
        for (WizardOption *o : {w.OptLAl, w.ChkLDe, w.ChkLMi}) {
            QCOMPARE(focused(&w), o->img);
            pressKey(&w, Qt::Key_Space);
            pressTab(&w);
        }
        QCOMPARE(focused(&w), w.txtNbCol);
        typeKeys(&w, QStringLiteral("5"));
        mirltest::clearShownWindows();
        pressAccessKey(&w, w.btnSuivant);
        QCOMPARE(mirltest::shownMessages(), QStringList());
        QCOMPARE(w.next(), WizardStep::Cells);
        const std::optional<RngLayoutHeader> h = DecodeRngHeader(workBytes());
        QVERIFY(h.has_value());
        QCOMPARE(h->Name.trimmed(), QStringLiteral("Cave #3"));
        QCOMPARE(h->Model, qint16(1));
        // The ticks of the first group arrive as Staggered, FirstRowShifted and HeadToTail.
        // HeadToTail and RowsDescending are compared as text because these header fields hold a
        // character, not a number.
        QCOMPARE(h->Staggered, qint16(1));
        QCOMPARE(h->FirstRowShifted, qint16(1));
        QCOMPARE(h->HeadToTail.str(), QStringLiteral("1"));
        QCOMPARE(h->Rows, qint16(4));
        QCOMPARE(h->RowNumbering, qint16(2));
        QCOMPARE(h->RowsDescending.str(), QStringLiteral("1"));
        QCOMPARE(h->LowerCaseRows, qint16(1));
        QCOMPARE(h->Cols, qint16(5));
        QCOMPARE(h->ColNumbering, qint16(1));
    }

    // A narrower screen loses the widest model first: 2 goes before 3, and 3 before 4. The plain
    // rack, model 1, is never in this list because it does not depend on the screen.
    void offersTheModelsTheScreenShows_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QVector<qint16>>("models");
        QTest::newRow("1920") << 1920 << QVector<qint16>{2, 3, 4};
        QTest::newRow("1700") << 1700 << QVector<qint16>{3, 4};
        QTest::newRow("1600") << 1600 << QVector<qint16>{4};
        QTest::newRow("1439") << 1439 << QVector<qint16>{};
        QTest::newRow("1400") << 1400 << QVector<qint16>{};
    }
    void offersTheModelsTheScreenShows()
    {
        QFETCH(int, pixels);
        QFETCH(QVector<qint16>, models);
        // The function takes twips, so 1920 pixels are passed as 28800.
        QCOMPARE(OfferedFixedModels(pixels * 15), models);
    }

    void aFixedModelStartsFromItsCellFile_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("Vodirad 1") << 2;
        QTest::newRow("Vodirad 2") << 3;
        QTest::newRow("Vodirad 3") << 4;
    }
    // Runs a fixed model through all steps. The cell file is read here independently of the wizard
    // and tells which cells must be places in the editor, in the preview's count and in the stored
    // layout.
    void aFixedModelStartsFromItsCellFile()
    {
        QFETCH(int, model);
        const FixedModel *m = FixedModelOf(qint16(model));
        const auto cells = ReadCellFile(core::AppDir + QLatin1String(m->cellFile));
        int places = 0;
        for (const ModelCell &c : *cells)
            places += c.place ? 1 : 0;
        // Step 1 opens on this global header, so its handler only has to press Next. A fixed model
        // is staggered, with 31 rows and its own number of columns.
        RngLayout.Name = QStringLiteral("Mur");
        RngLayout.Model = qint16(model);
        RngLayout.Rows = 31;
        RngLayout.Cols = qint16(m->cols);
        RngLayout.Staggered = 1;
        QString placesText;
        mirltest::whenShown(QStringLiteral("FmirlW"),
                            [](QWidget *shown) { static_cast<FmirlW *>(shown)->btnSuivant->click(); });
        mirltest::whenShown(QStringLiteral("FmirlX1"), [&](QWidget *shown) {
            // The fixed models use the same class as the plain step, shown under a name ending in
            // 1.
            auto *w = static_cast<FmirlX *>(shown);
            QCOMPARE(w->focusWidget(), w->btnSuiv);
            // Cells the model itself leaves out carry kModelNoPlace, a value of its own beside the
            // kNoPlace that a user's click sets, so the two stay distinguishable.
            for (const ModelCell &c : *cells)
                QCOMPARE(RngRows[c.row].Cells[c.col].Colour, c.place ? kFreePlace : kModelNoPlace);
            const ModelCell &first = cells->first();
            // The rows of a fixed model are 285 twips apart, not 300 as in a plain rack; the first
            // row's centre is therefore at 285.
            const int y = 285 * (first.row + 1);
            const int x = CellCentreX(first.col, RngRows[first.row].XOffset);
            QCOMPARE(w->pcbRng->colourAt(x, y), QStringLiteral("FF00"));
            // Switched off by the left button: one place less.
            clickCell(w->pcbRng, first.row, first.col, Qt::LeftButton);
            QCOMPARE(RngRows[first.row].Cells[first.col].Colour, kNoPlace);
            w->btnSuiv->click();
        });
        mirltest::whenShown(QStringLiteral("FmirlY1"), [&](QWidget *shown) {
            auto *w = static_cast<FmirlY *>(shown);
            QCOMPARE(w->focusWidget(), w->btnTerminer);
            // Kept for the end, because the window and its label are gone once the wizard has
            // returned.
            placesText = w->lblNbBtl->text();
            // The walls are drawn (brown), the compartment shows under the pointer.
            const Compartment &c = Compartments()[6];
            const QRect r = CompartmentRect(c, qint16(model));
            QTest::mouseMove(w->pcbRng, w->pcbRng->toWidget(r.center().x(), r.center().y()));
            QCOMPARE(w->lblNum->text(), QString::fromLatin1(c.code));
            QVERIFY(w->lblNum->isVisible());
            // The walls are found by exact colour. A Windows colour value has blue in its high
            // byte and red in its low one, so 0x004080 is red 128, green 64, blue 0. Asking for
            // more than 1000 such pixels tells drawn walls from a few stray dots.
            const QImage &plan = w->pcbRng->plan();
            int brown = 0;
            for (int y = 0; y < plan.height(); ++y)
                for (int x = 0; x < plan.width(); ++x)
                    brown += WindowsValue(plan.pixel(x, y)) == 0x004080 ? 1 : 0;
            QVERIFY(brown > 1000);
            w->btnTerminer->click();
        });
        QVERIFY(RunRackWizard(WizardStep::Name));
        // One less than the cell file gives, for the cell switched off in the editor.
        QCOMPARE(placesText, PlacesText(places - 1, text(QStringLiteral("FmirlZ20580lab")), core::LangName));
        const auto stored = DecodeRngLayout(
            cellar::cell(QStringLiteral("SELECT Tab FROM Rng WHERE Nom = 'Mur'")).toByteArray());
        QVERIFY(stored);
        QCOMPARE(stored->header.Model, qint16(model));
        QCOMPARE(stored->header.Phase, qint16(3));
        // Neither the cells the model lacks nor the one switched off count as places, so the
        // stored layout agrees with the label.
        QCOMPARE(CountPlaces(stored->rows), places - 1);
    }

    void replacingARackThatHoldsBottlesAsksFirst_data()
    {
        // A replacement that fails halfway has to end like the answer no, with the old rack and
        // its bottles still there.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("failingAdd");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("no") << "btnNo" << false << false;
        QTest::newRow("yes") << "btnYes" << false << true;
        QTest::newRow("yes, the add failing") << "btnYes" << true << false;
    }
    // Takes the wizard up at its last step on a rack name already stored, answers the question,
    // and checks that the old rack is either replaced as a whole or left as it was.
    void replacingARackThatHoldsBottlesAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, failingAdd);
        QFETCH(bool, replaced);
        // Taken up from a work file left at step 3: the rack Cave, whose cells hold 3 bottles.
        RngLayoutHeader h = EmptyRngLayoutHeader();
        h.Name = QStringLiteral("Cave");
        h.Phase = 3;
        h.Model = 1;
        h.RowNumbering = 2;
        h.ColNumbering = 1;
        h.Rows = 2;
        h.Cols = 3;
        const QVector<RngLayoutRow> rows = FreshRngRows(2, 3, kFreePlace);
        WriteRngLayoutFile(workFile(), h, &rows);
        RngLayout = h;
        RngResume = true;
        // The trigger makes each insert into Rng fail, and being temporary it belongs to this
        // connection alone. ABORT takes back only the statement that failed, so the old rack's
        // survival has to come from the way the wizard stores, not from the trigger.
        if (failingAdd)
            db::exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON Rng BEGIN "
                                    "SELECT RAISE(ABORT, 'refused'); END"));
        // Queued before the run, since the question is put while Finish is still being handled.
        mirltest::answerMessage(answer);
        mirltest::whenShown(QStringLiteral("FmirlY"), [](QWidget *shown) {
            auto *w = static_cast<FmirlY *>(shown);
            w->btnTerminer->click();
            // Still open unless stored: the resumed wizard leaves without a question.
            if (w->isVisible()) w->btnAnnul->click();
        });
        QCOMPARE(RunRackWizard(WizardStep::Preview), replaced);
        // The question is one message made of three texts on separate lines. Only the first
        // message is looked at, because a failed add may bring another after it.
        QCOMPARE(mirltest::shownMessages().first(), text(QStringLiteral("FmirlY1186mes")) + u'\n' +
                                                        text(QStringLiteral("FmirlY1188mes")) + u'\n' +
                                                        text(QStringLiteral("FmirlY1190mes")));
        QCOMPARE(cellar::count(QStringLiteral("Rng"), QStringLiteral("Nom = 'Cave'")), 1);
        // A replaced rack is a new record with a new Rng_Id, not the old one updated; the number 1
        // must be gone.
        QCOMPARE(cellar::count(QStringLiteral("Rng"), QStringLiteral("Rng_Id = 1")), replaced ? 0 : 1);
        // The bottles' cells go with the old rack, and the total below drops by exactly these 3,
        // so no cell of another rack is lost and none is carried over to the new one.
        QCOMPARE(cellar::count(QStringLiteral("RDt"), QStringLiteral("Rng_Id = 1")), replaced ? 0 : 3);
        QCOMPARE(cellar::count(QStringLiteral("RDt")), replaced ? cellar::kCells - 3 : cellar::kCells);
        if (replaced)
            QCOMPARE(cellar::cell(QStringLiteral("SELECT Tab FROM Rng WHERE Nom = 'Cave'")).toByteArray(),
                     EncodeRngLayout(h, &rows));
        // The work file stays for a later resume unless stored.
        QCOMPARE(QFile::exists(workFile()), !replaced);
        // Both flags must be down however the run ended, or the next start of the wizard would
        // take itself for a resumed one.
        QVERIFY(!RngResume);
        QVERIFY(!RngEditCells);
    }

    // The name of the work file, the letter case aside or with a control character in it.
    void aNewRackMayNotTakeAStoredName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("in capitals") << "ARMOIRE";
        QTest::newRow("with a control character") << "Arm\x01oire";
    }
    // Finish is refused and the step stays open, so the user can still leave without losing the
    // work file.
    void aNewRackMayNotTakeAStoredName()
    {
        QFETCH(QString, name);
        resumeAtPreview(name);
        mirltest::whenShown(QStringLiteral("FmirlY"), [](QWidget *shown) {
            auto *w = static_cast<FmirlY *>(shown);
            w->btnTerminer->click();
            QVERIFY(w->isVisible());
            // Queued only after Finish, so that it answers the question Cancel asks. No means that
            // the work file is kept.
            mirltest::answerMessage(QStringLiteral("btnNo"));
            w->btnAnnul->click();
        });
        QVERIFY(!RunRackWizard(WizardStep::Preview));
        QCOMPARE(mirltest::shownMessages().first(), text(QStringLiteral("FmirlY1132mes")));
        // Still the three racks of the test cellar: the refused one was not added.
        QCOMPARE(cellar::count(QStringLiteral("Rng")), 3);
        // Left at phase 3 for a later resume.
        QCOMPARE(DecodeRngHeader(workBytes())->Phase, qint16(3));
        QVERIFY(RngWizCancelled);
    }

    // A name that reaches the store with control characters (from a work file) is stored
    // without them.
    void aRackNameIsStoredWithoutControlCharacters()
    {
        // The literal is split because C and a are hexadecimal digits: written in one piece, the
        // compiler would read them as part of the escape. The tab is dropped, not turned into a
        // blank, so the stored name is Cave3.
        resumeAtPreview(QStringLiteral("\x02"
                                       "Cave\t3\x1f"));
        mirltest::whenShown(QStringLiteral("FmirlY"),
                            [](QWidget *shown) { static_cast<FmirlY *>(shown)->btnTerminer->click(); });
        QVERIFY(RunRackWizard(WizardStep::Preview));
        QCOMPARE(mirltest::shownMessages(), QStringList());
        QCOMPARE(cellar::count(QStringLiteral("Rng"), QStringLiteral("Nom = 'Cave3' AND Cli_Id = 1")), 1);
        QCOMPARE(cellar::count(QStringLiteral("Rng")), 4);
    }

    // Each row damages or misplaces a work file in one respect, starting mostly from a good layout
    // of phase 2, so that the refusal can be put down to that one thing.
    void aWorkFileItCannotUseIsToldAndRemoved_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QByteArray>("bytes");
        RngLayoutHeader h = EmptyRngLayoutHeader();
        h.Name = QStringLiteral("Cellier");
        h.Model = 1;
        h.Rows = 2;
        h.Cols = 3;
        h.Phase = 2;
        const QVector<RngLayoutRow> rows = FreshRngRows(2, 3, kFreePlace);
        const QByteArray good = EncodeRngLayout(h, &rows);
        h.Phase = 1;
        // The rows are present here and only the phase is too low, which shows that the preview
        // looks at the phase itself.
        const QByteArray phase1 = EncodeRngLayout(h, &rows);
        // Set back because the last row encodes this header once more.
        h.Phase = 2;
        // Empty bytes stand for no file at all; the test then writes none.
        QTest::newRow("no file, cell editor") << int(WizardStep::Cells) << QByteArray();
        QTest::newRow("short, cell editor") << int(WizardStep::Cells) << good.left(20);
        QTest::newRow("33 rows, cell editor")
            << int(WizardStep::Cells) << QByteArray(good).replace(52, 2, "\x21\x00");
        QTest::newRow("no file, preview") << int(WizardStep::Preview) << QByteArray();
        // A header is 60 bytes long, so this one is complete but lacks the rows that the preview
        // needs.
        QTest::newRow("header only, preview") << int(WizardStep::Preview) << good.left(60);
        QTest::newRow("phase 1, preview") << int(WizardStep::Preview) << phase1;
        QTest::newRow("rows cut, preview") << int(WizardStep::Preview) << good.left(good.size() - 3);
        // Byte 4 holds the header's length. It claims 48 here while 60 bytes are there, so the
        // length has to be checked as well as the size of the file.
        QTest::newRow("header length 48, cell editor")
            << int(WizardStep::Cells) << QByteArray(good).replace(4, 1, "\x30").left(60);
        // The length 1 is passed because the literal holds a zero byte, at which a plain string
        // would end.
        QTest::newRow("rows' size 0, preview")
            << int(WizardStep::Preview) << QByteArray(good).replace(60, 1, "\x00", 1);
        QTest::newRow("untagged header, preview") << int(WizardStep::Preview) << EncodeUntaggedRngHeader(h);
    }
    // No handler is registered, as the wizard must give up before it opens a window. Whatever the
    // damage, there is one message, the file is removed so that it cannot be offered again, and
    // the program goes on.
    void aWorkFileItCannotUseIsToldAndRemoved()
    {
        QFETCH(int, step);
        QFETCH(QByteArray, bytes);
        if (!bytes.isEmpty()) db::writeWorkFile(workFile(), bytes);
        QVERIFY(!RunRackWizard(WizardStep(step)));
        QCOMPARE(mirltest::shownMessages(), QStringList{text(QStringLiteral("FmirlY1194mes"))});
        QVERIFY(!QFile::exists(workFile()));
        QCOMPARE(mirltest::endProgramCount(), 0);
    }

    void aMissingCellFileIsTold()
    {
        RngLayoutHeader h = EmptyRngLayoutHeader();
        h.Name = QStringLiteral("Mur");
        h.Phase = 1;
        h.Model = 3;
        h.Staggered = 1;
        h.Rows = 31;
        h.Cols = 77;
        WriteRngLayoutFile(workFile(), h, nullptr);
        RngLayout = h;
        // The work file is sound; only the cell file of model 3, from which its cell editor
        // starts, is missing. The message and the removal are the same as for a bad work file.
        QFile::remove(core::AppDir + QStringLiteral("Vodirad11.txt"));
        QVERIFY(!RunRackWizard(WizardStep::Cells));
        QCOMPARE(mirltest::shownMessages(), QStringList{text(QStringLiteral("FmirlY1194mes"))});
        QVERIFY(!QFile::exists(workFile()));
    }

    // Enters at step 2, goes back to step 1 and cancels there, all within one run of the wizard.
    void stepsGoBackAndCancel()
    {
        // Back from the cell editor: a 60-byte phase-1 file, and step 1 opens on the header.
        RngLayoutHeader h = EmptyRngLayoutHeader();
        h.Name = QStringLiteral("Cellier");
        h.Phase = 1;
        h.Model = 1;
        h.RowNumbering = 2;
        h.ColNumbering = 1;
        h.Rows = 2;
        h.Cols = 3;
        WriteRngLayoutFile(workFile(), h, nullptr);
        RngLayout = h;
        QByteArray back;
        mirltest::whenShown(QStringLiteral("FmirlX"), [&](QWidget *shown) {
            // Back writes the header alone, so the file equals the one the step was opened from.
            static_cast<FmirlX *>(shown)->btnPrec->click();
            back = workBytes();
        });
        mirltest::whenShown(QStringLiteral("FmirlW"), [](QWidget *shown) {
            auto *w = static_cast<FmirlW *>(shown);
            QCOMPARE(w->txtRng->text(), QStringLiteral("Cellier"));
            QCOMPARE(w->txtNbCol->text(), QStringLiteral("3"));
            // Yes is the answer that deletes the work file, whereas no would keep it for a later
            // resume.
            mirltest::answerMessage(QStringLiteral("btnYes"));
            w->btnAnnuler->click();
        });
        QVERIFY(!RunRackWizard(WizardStep::Cells));
        QCOMPARE(back, EncodeRngLayout(h, nullptr));
        // Cancel asked, and yes deleted the work file.
        QCOMPARE(mirltest::shownMessages(), QStringList{text(QStringLiteral("FmirlW2728mes"))});
        QVERIFY(!QFile::exists(workFile()));
        QVERIFY(RngWizCancelled);
    }

    // The keys column is the prefix under which a step saves its place. The fixed models have a
    // prefix of their own, so their windows do not disturb the place of the plain ones.
    void stepsKeepTheirPlace_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("keys");
        QTest::newRow("plain cell editor") << int(WizardStep::Cells) << 1 << QStringLiteral("FmirlX");
        QTest::newRow("plain preview") << int(WizardStep::Preview) << 1 << QStringLiteral("FmirlY");
        QTest::newRow("fixed cell editor") << int(WizardStep::Cells) << 4 << QStringLiteral("FmirlX1");
        QTest::newRow("fixed preview, model kept in place")
            << int(WizardStep::Preview) << 2 << QStringLiteral("FmirlY1");
        QTest::newRow("fixed preview, centred model")
            << int(WizardStep::Preview) << 3 << QStringLiteral("FmirlY1");
    }
    // Opens the same step up to three times: at its first place, at the place it was left, and
    // with a saved place off the screen. Sizes are compared in twips, 15 to the pixel, as they are
    // saved.
    void stepsKeepTheirPlace()
    {
        QFETCH(int, step);
        QFETCH(int, model);
        QFETCH(QString, keys);
        const bool fixed = model != 1;
        RngLayoutHeader h = EmptyRngLayoutHeader();
        h.Name = QStringLiteral("Cellier");
        h.Model = qint16(model);
        h.RowNumbering = 2;
        h.ColNumbering = 1;
        h.Staggered = fixed ? 1 : 0;
        h.Rows = fixed ? 31 : 12;
        h.Cols = qint16(fixed ? FixedModelOf(h.Model)->cols : 30);
        // The cell editor takes up a file of phase 1, the preview one of phase 2 with its rows;
        // with the wrong phase the step would be refused before it is shown.
        h.Phase = step == int(WizardStep::Cells) ? 1 : 2;
        const QVector<RngLayoutRow> rows = FreshRngRows(h.Rows, h.Cols, kFreePlace);
        const QString name = fixed ? keys : keys.left(6);
        const int screen = QGuiApplication::primaryScreen()->geometry().width() * 15;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The preview of the models 3 and 4 is centred on the screen whenever it is sized.
        const bool centred = keys == u"FmirlY1" && model != 2;
        // One opening: the file and the global header are set anew, the check runs on the shown
        // window, then the step is cancelled with the file kept. The handler may refer to the
        // check, because the wizard has returned before this function does.
        const auto open = [&](const std::function<void(QWidget *)> &check) {
            WriteRngLayoutFile(workFile(), h, h.Phase == 2 ? &rows : nullptr);
            RngLayout = h;
            mirltest::whenShown(name, [&](QWidget *w) {
                check(w);
                mirltest::answerMessage(QStringLiteral("btnNo"));
                w->findChild<QPushButton *>(QStringLiteral("btnAnnul"))->click();
            });
            QVERIFY(!RunRackWizard(WizardStep(step)));
        };
        // A key that was not saved reads as a dash, which converts to 0 and so fails the
        // comparisons below.
        const auto key = [&](const char *word) {
            return core::SettingGetDirect(keys + QLatin1String(word), QStringLiteral("-")).toInt();
        };

        // A first opening: the plain steps are centred, wide and high enough for the plan;
        // the fixed ones are as wide as their rule and the screen allow. Moved, then left.
        int shownWidth = 0;
        open([&](QWidget *w) {
            shownWidth = w->width() * 15;
            const QSize plan = PlanTwips(w->findChild<RackPlanView *>());
            if (fixed) {
                // The cell editor wants 28800 twips, 1920 pixels, and takes less on a narrower
                // screen. The preview follows the screen, 120 twips or 8 pixels short of it.
                QCOMPARE(w->width() * 15, qMin(screen, keys == u"FmirlX1" ? 28800 : screen - 120));
                QVERIFY(w->height() * 15 + 450 >= 12000);
            } else {
                // The plan decides the size once it needs more than the least one: a plan 9000
                // twips wide gives a window of 9900, while one of 5000 leaves it at 7590.
                QCOMPARE(w->width() * 15, qMax(7590, plan.width() + 900));
                QCOMPARE(w->height() * 15 + 450, qMax(9075, plan.height() + 1800));
                // Centred at its least size, then widened and made higher for the plan.
                QVERIFY(qAbs(w->x() * 15 - (area.width() * 15 - 7590) / 2) <= 15);
                // One pixel of difference is allowed, since halving and converting to pixels both
                // round.
                QVERIFY(qAbs(w->y() * 15 - (area.height() * 15 - 9075) / 2) <= 15);
            }
            // A place unlike the first one, so that the saved values must come from this move: 90
            // pixels are saved as 1350 and 150 as 2250.
            w->move(150, 90);
        });
        QCOMPARE(key("Top"), 90 * 15);
        QCOMPARE(key("Left"), 150 * 15);
        // The cell editor of a fixed model saves its full 28800 even where the screen showed it
        // narrower; the others save the width they had.
        QCOMPARE(key("W"), keys == u"FmirlX1" ? 28800 : shownWidth);
        QVERIFY(key("H") >= (fixed ? 12000 : 9075));

        // Opened again where it was left; a saved width does not carry over, nor a negative place.
        core::SettingSave(keys + QStringLiteral("W"), QStringLiteral("30000"));
        // The saved 30000 twips would be 2000 pixels; the width has to be worked out afresh from
        // the plan or the screen.
        open([&](QWidget *w) {
            if (centred)
                QCOMPARE(w->x(), (area.width() - w->width()) / 2);
            else
                QCOMPARE(w->pos(), QPoint(150, 90));
            QVERIFY(w->width() * 15 < 30000);
        });
        // Saved only now, because leaving the step writes its place again. The negative left edge
        // becomes 0 while the top stays at 90. A centred preview does not use the saved left edge,
        // so it is left out.
        core::SettingSave(keys + QStringLiteral("Left"), QStringLiteral("-600"));
        if (!centred) open([&](QWidget *w) { QCOMPARE(w->pos(), QPoint(0, 90)); });
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in a source file;
// without it the class would have no meta-object to link, and Qt Test finds the test slots through
// that.
MIRL_TEST_CLASS(TestRackWizard)
#include "rack_wizard_test.moc"
