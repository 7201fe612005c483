// The exit-type picker: the exit types listed with their ids, the option that follows the
// choice, Validate setting the exit-type report before the date-range window, and the
// picker cleared each time it comes back.

#include "exit_driver.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/db/language_labels.h"
#include "data/stock/stock_list_state.h"
#include "ui/controls/box_pictures.h"
#include "ui/frame/frame.h"
#include "windows/stock/exit_type_picker_window.h"
#include "windows/table/window_table.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace exittest;

namespace {

// What the date-range window found when it opened.
struct Report
{
    // Counts the openings, so a test can tell a window opened once from one opened twice or not at
    // all.
    int opened = 0;
    QString mode, filter, label;
    // -1 is neither a type id nor the 0 that closing leaves, so it shows that no report was asked
    // for.
    qint32 type = -1;
    bool aggregated = false;
};

} // namespace

// The picker passes its choice on through shared variables in stock and db, not through a call
// with arguments. The tests therefore put their own dialog in place of Fmirl8, which copies those
// variables into report_ at the moment it opens, before the picker or a test can change them
// again. Choosing a type enables the option and Validate, Validate sets the variables and opens
// the dialog, and the picker is cleared once control is back.
class TestExitTypePicker : public QObject
{
    Q_OBJECT

    Report report_;

    // The state both at opening and after a report: no type, and the option showing its disabled,
    // unticked picture.
    void expectCleared(stock::FSelTSr &w)
    {
        QCOMPARE(w.cmbTSr->currentIndex(), -1);
        QVERIFY(wines::showsPicture(w.imgAgreg, w.imgUCheckD));
        QVERIFY(!w.lblAgreg->isEnabled());
        QVERIFY(!w.imgAgreg->isEnabled());
        QVERIFY(!w.btnValider->isEnabled());
    }

private Q_SLOTS:
    void init()
    {
        freshCellar();
        // Cleared for each data row, since the same test object serves them all.
        report_ = {};
        // Set up before any picker exists, so that Validate meets this dialog and not the real
        // window.
        mainwin::replaceWindow(QStringLiteral("Fmirl8"), [this] {
            ++report_.opened;
            report_.mode = stock::EtatMode;
            report_.filter = stock::EtatOption;
            report_.type = stock::EtatTSrId;
            report_.aggregated = stock::EtatAgreg;
            report_.label = db::TypSorLabel;
            QDialog period;
            period.setObjectName(QStringLiteral("Fmirl8"));
            // Blocks until the dialog is closed, as a modal window does, so the picker is cleared
            // only after that.
            period.exec();
        });
    }

    void opensWithTheTypesAndNothingChosen()
    {
        stock::FSelTSr w;
        showWindow(&w);
        QCOMPARE(items(w.cmbTSr), (QStringList{"Bu", "Offert", "Vendu", "Cassé", "Perdu"}));
        // Each entry carries its type id as data: Vendu is at index 2 but has id 3.
        QCOMPARE(w.cmbTSr->itemData(2).toInt(), 3);
        QCOMPARE(core::FormCode, QStringLiteral("TSR"));
        QCOMPARE(core::HelpCtx, 1800);
        expectCleared(w);
        // The option cannot be ticked before a type is chosen.
        QTest::mouseClick(w.lblAgreg, Qt::LeftButton);
        QVERIFY(wines::showsPicture(w.imgAgreg, w.imgUCheckD));
    }

    void validateSetsTheReportThenTheWindowIsCleared_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<qint32>("id");
        QTest::addColumn<bool>("aggregated");
        QTest::newRow("sold, grouped") << "Vendu" << 1 << 3 << true;
        // The second tick takes the first one back, so two ticks must report false.
        QTest::newRow("lost, ticked twice") << "Perdu" << 2 << 5 << false;
        QTest::newRow("drunk, not ticked") << "Bu" << 0 << 1 << false;
    }
    void validateSetsTheReportThenTheWindowIsCleared()
    {
        QFETCH(QString, type);
        QFETCH(int, ticks);
        QFETCH(qint32, id);
        QFETCH(bool, aggregated);
        // Without this the rows that expect false could pass on the variable's starting value
        // alone.
        stock::EtatAgreg = true; // left by an earlier run
        stock::FSelTSr w;
        showWindow(&w);
        pick(&w, w.cmbTSr, type);
        QVERIFY(w.btnValider->isEnabled());
        QVERIFY(w.lblAgreg->isEnabled());
        // Once a type is chosen the picture changes from the disabled box to the empty box, not to
        // a ticked one.
        QVERIFY(wines::showsPicture(w.imgAgreg, w.imgUCheck));
        // Clicks the label and the picture in turn, so that "ticked twice" proves both of them
        // work on the same option.
        for (int i = 0; i < ticks; ++i)
            click(&w, i % 2 ? w.imgAgreg : w.lblAgreg);
        click(&w, w.btnValider);
        QCOMPARE(report_.opened, 1);
        QCOMPARE(report_.mode, QStringLiteral("T"));
        QCOMPARE(report_.filter, QStringLiteral("9"));
        QCOMPARE(report_.type, id);
        QCOMPARE(report_.aggregated, aggregated);
        QCOMPARE(report_.label, type);
        // Back from the report windows: nothing chosen any more.
        backTo(&w);
        expectCleared(w);
    }

    void aTypeIsFoundByItsIdEvenWhenAnotherHasItsLabel()
    {
        // The new type is the sixth, with id 6, and has the French label of type 3. A search by
        // label would find 3.
        addRow(QStringLiteral("TypSor"), {{QStringLiteral("TSrLib"), QStringLiteral("Vente")},
                                          {QStringLiteral("TSrLibF"), QStringLiteral("Vendu")},
                                          {QStringLiteral("TSrLibE"), QStringLiteral("Sold")}});
        reopenTables();
        stock::FSelTSr w;
        showWindow(&w);
        QCOMPARE(w.cmbTSr->count(), 6);
        // Chosen by position, as the text "Vendu" now fits two entries.
        pickAt(&w, w.cmbTSr, 5);
        click(&w, w.btnValider);
        QCOMPARE(report_.type, 6);
    }

    void rightButtonOnTheOptionOpensTheMenuWithoutTicking()
    {
        stock::FSelTSr w;
        showWindow(&w);
        pick(&w, w.cmbTSr, QStringLiteral("Offert"));
        QTest::mouseClick(w.lblAgreg, Qt::RightButton);
        QTRY_VERIFY(w.frame->PopMnu2->isVisible());
        // Closes the popup before the option is looked at again.
        w.frame->PopMnu2->hide();
        QVERIFY(wines::showsPicture(w.imgAgreg, w.imgUCheck));
    }

    void closingForgetsTheTypeOnly()
    {
        stock::EtatMode = QStringLiteral("T");
        stock::EtatOption = QStringLiteral("9");
        stock::EtatAgreg = true;
        stock::FSelTSr w;
        showWindow(&w);
        pick(&w, w.cmbTSr, QStringLiteral("Cassé"));
        // Leads through a full report first, so that closing is tested on a picker that has been
        // used.
        click(&w, w.btnValider);
        backTo(&w);
        // Set again after the return, so the 0 checked below can only come from closing.
        stock::EtatTSrId = 4;
        click(&w, w.btnFermer);
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(stock::EtatTSrId, 0);
        // The other settings outlive the picker; only the type id is reset.
        QCOMPARE(stock::EtatMode, QStringLiteral("T"));
        QCOMPARE(stock::EtatOption, QStringLiteral("9"));
        QCOMPARE(db::TypSorLabel, QStringLiteral("Cassé"));
    }
};
MIRL_TEST_CLASS(TestExitTypePicker)

#include "exit_type_picker_test.moc"
