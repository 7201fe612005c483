// Saving from the entry window: the checks of the dates, years, quantity and currency
// before anything is written, the rack cells, and the coupons.

#include "support/entry_driver.h"
#include "support/keyboard_driver.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/stock/entry_state.h"
#include "data/stock/position_file.h"
#include "ui/printing/printer.h"
#include "windows/stock/control_events.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/pick_box.h"

#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace stock;
using namespace entrytest;

namespace {

// Scripts the rack picker: the first call hands over the first list of cells through RngCells, the
// second call the second list, and so on. Once the lists are used up, a call sets NbToPlace to
// 9999 and gives no cells, which the tests below count on as a cancelled picker. A test must
// therefore list exactly as many visits as it wants to succeed.
void pickerGives(const QList<QStringList> &visits)
{
    // The list is shared on the heap because the picker is called long after this function has
    // returned, and each call has to see what the earlier ones took.
    auto remaining = std::make_shared<QList<QStringList>>(visits);
    replaceCellPickers([remaining](bool) {
        if (remaining->isEmpty())
            NbToPlace = 9999;
        else
            RngCells = remaining->takeFirst();
    });
}

// The wine of stock line 1 with a quantity, ready to save.
void readyToSave(Fmirl2 &w, const QString &quantity)
{
    // Choosing the wine has to leave the focus in the quantity box, since the text is typed
    // without clicking there. Tab then leaves the box, so the window takes the quantity in as it
    // would from a user.
    choosePalmer2015(w);
    type(w, quantity);
    press(w, Qt::Key_Tab);
}

// Replaces a box's text as the user does: click, select all, type.
void retype(Fmirl2 &w, QLineEdit *box, const QString &text)
{
    // The selection makes the typed text replace the old one instead of being inserted into it. An
    // empty text would send no key and leave the old text standing, hence Delete. Keys go through
    // the box's own limits: "20455" typed into txtGarde ends up as "2045".
    clickInto(w, box);
    box->selectAll();
    if (text.isEmpty())
        press(w, Qt::Key_Delete);
    else
        type(w, text);
}

// The owner keeps one rack, which Yes to placing the bottles chooses itself.
void keepOneRack()
{
    // The cells go before the racks, so that no cell is left pointing at a rack that is gone. The
    // tables are then reopened because the rows were changed by direct SQL.
    db::exec(QStringLiteral("DELETE FROM RDt WHERE Rng_Id <> 1"));
    db::exec(QStringLiteral("DELETE FROM Rng WHERE Rng_Id <> 1"));
    cellar::reopenTables();
}

// The entries the test saved.
int entries()
{
    // Counts against the entries the test cellar starts with, so 0 means that nothing was written
    // and 1 that a single save went through.
    return count(QStringLiteral("Entree")) - cellar::kEntries;
}

// The next window shown records whether a transaction was open while it showed.
std::shared_ptr<bool> transactionWhenShown()
{
    // Starts as true so that the callers' check for no transaction also fails when no window was
    // shown at all. Call this just before the click on Save, because it watches the next window,
    // whichever that is.
    auto open = std::make_shared<bool>(true);
    mirltest::whenShown(QString(), [open](QWidget *shown) {
        *open = db::inTransaction();
        // The window has to be dismissed from here: a modal dialog would otherwise keep the click
        // on Save from returning to the test.
        if (auto *d = qobject_cast<QDialog *>(shown))
            d->reject();
        else
            shown->close();
    });
    return open;
}

} // namespace

// Each test fills the window as a user would, clears the record of shown windows, presses Save,
// and then compares the messages, the rows in the data file and the focus. Answers to questions
// are set before the key or click, because the question opens while that call is still running.
// Tests that are not about racks set core::PlanOn to false; with it on, saving bottles without
// cells first asks whether to place them, and that question needs an answer.
class TestFmirl2Save : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and before each row of its data, so the counts
    // in one row do not depend on the rows before it.
    void init() { freshEntry(); }

    // An empty message marks a date that is accepted. The two 29 February rows differ in the leap
    // year alone: 2024 has that day, 2023 does not. A date that exists but lies out of range, or
    // one that cannot be read, adds a second line giving the reason; a day missing from the
    // calendar gets the first line alone.
    void purchaseDates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString bad = QStringLiteral("La date saisie n'est pas valable.");
        QTest::newRow("31 April") << "31/04/2024" << bad;
        QTest::newRow("29 February 2023") << "29/02/2023" << bad;
        QTest::newRow("before 1800") << "01/01/1799"
                                     << bad + QStringLiteral("\r\nL'année doit être 1800 ou plus.");
        // Worked out from the current day, so the row stays one day in the future whenever the
        // test runs.
        QTest::newRow("tomorrow") << QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy"))
                                  << bad + QStringLiteral(
                                               "\r\nLa date ne peut pas être postérieure à aujourd'hui.");
        QTest::newRow("letters") << "ab/01/2024"
                                 << bad + QStringLiteral(
                                              "\r\nTapez la date sous la forme indiquée à côté de la zone.");
        QTest::newRow("29 February 2024") << "29/02/2024" << QString();
    }
    void purchaseDates()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        core::PlanOn = false;
        Fmirl2 w;
        showWindow(w);
        readyToSave(w, QStringLiteral("2"));
        retype(w, w.txtAchat, typed);
        // Forgets whatever was shown while the fields were being filled, so that the comparison
        // below sees the messages of the save alone.
        mirltest::clearShownWindows();
        click(w, w.btnEnregistrer);
        if (message.isEmpty()) {
            QCOMPARE(entries(), 1);
            // The highest MvE_Id is the entry just saved. The date is stored as yyyymmdd, and the
            // expected value is that of the one accepted row, so another accepted row would need
            // an expected value of its own.
            QCOMPARE(cell(QStringLiteral("SELECT Dat1 FROM Entree ORDER BY MvE_Id DESC")).toString(),
                     QStringLiteral("20240229"));
            return;
        }
        QCOMPARE(mirltest::shownMessages(), QStringList{message});
        QCOMPARE(entries(), 0);
        QCOMPARE(focused(w), QStringLiteral("txtAchat"));
        // The refused date is selected as a whole, so the user's next keystroke replaces it.
        QCOMPARE(w.txtAchat->selectedText(), typed);
    }

    // The first column is the object name of the box. It serves both to find the box in the window
    // and to check that the focus returns to it after the refusal.
    void drinkingWindowAndYears_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("month 13") << "txtApres"
                                  << "13/2015"
                                  << "Le mois doit être saisi sous la forme mm/aaaa.";
        QTest::newRow("a month without its year") << "txtAvant"
                                                  << "12"
                                                  << "Le mois doit être saisi sous la forme mm/aaaa.";
        QTest::newRow("keeping year of two digits") << "txtGarde"
                                                    << "20"
                                                    << "L'année de garde doit compter 4 chiffres.";
        QTest::newRow("first peak year of three digits")
            << "txtApo1"
            << "201"
            << "La première année d'apogée doit compter 4 chiffres.";
        QTest::newRow("last peak year of two digits")
            << "txtApo2"
            << "20"
            << "La dernière année d'apogée doit compter 4 chiffres.";
    }
    void drinkingWindowAndYears()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        core::PlanOn = false;
        Fmirl2 w;
        showWindow(w);
        readyToSave(w, QStringLiteral("2"));
        auto *field = w.findChild<QLineEdit *>(box);
        retype(w, field, typed);
        mirltest::clearShownWindows();
        click(w, w.btnEnregistrer);
        // Compares the last message alone, so a row still passes if something else was shown
        // before the refusal.
        QCOMPARE(mirltest::shownMessages().last(), message);
        QCOMPARE(entries(), 0);
        QCOMPARE(focused(w), box);
    }

    // The keeping year is a whole number, rounded as every typed count is (halves to the even
    // neighbour), and one beyond a whole number's range is its largest value.
    void theKeepingYearIsAWholeNumber_data()
    {
        // Each text is four characters long, which is what gets it past the length check that
        // refuses "20". The value is then rounded: 40.5 lies between 40 and 42's neighbours and
        // goes to the even 40, 41.5 goes to the even 42, and 2.75 goes to the nearest whole
        // number, 3. 9E99 is far too large and is held at 2147483647, the top of a signed 32-bit
        // number.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("stored");
        QTest::newRow("a year") << "2045" << qint64(2045);
        QTest::newRow("a half") << "40.5" << qint64(40);
        QTest::newRow("a half up to even") << "41.5" << qint64(42);
        QTest::newRow("a fraction") << "2.75" << qint64(3);
        QTest::newRow("an exponent") << "9E99" << qint64(2147483647);
    }
    void theKeepingYearIsAWholeNumber()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, stored);
        core::PlanOn = false;
        Fmirl2 w;
        showWindow(w);
        readyToSave(w, QStringLiteral("2"));
        retype(w, w.txtGarde, typed);
        click(w, w.btnEnregistrer);
        QCOMPARE(entries(), 1);
        // The keeping year is kept in the QtéCnd column of the stock line, not in the entry.
        QCOMPARE(cell(QStringLiteral("SELECT QtéCnd FROM Solde WHERE Sol_Id = 1")).toLongLong(), stored);
    }

    // Mixes boxes that are typed, emptied and left alone, then reads the stock line back. The last
    // month, 203012, is expected although the test types nothing into txtAvant: a value not
    // touched in the window has to survive the save.
    void oneStockLineValuesReplaceTheStoredOnes()
    {
        core::PlanOn = false;
        Fmirl2 w;
        showWindow(w);
        readyToSave(w, QStringLiteral("2"));
        retype(w, w.txtApres, QStringLiteral("01/2027"));
        // A complete month moves the focus on to the next box without a Tab.
        QCOMPARE(focused(w), QStringLiteral("txtAvant"));
        retype(w, w.txtGarde, QStringLiteral("20455"));
        QCOMPARE(w.txtGarde->text(), QStringLiteral("2045"));
        retype(w, w.txtApo1, QString());
        retype(w, w.txtApo2, QStringLiteral("2031"));
        click(w, w.btnEnregistrer);
        QCOMPARE(entries(), 1);
        QCOMPARE(cell(QStringLiteral("SELECT Apres FROM Solde WHERE Sol_Id = 1")).toInt(), 202701);
        QCOMPARE(cell(QStringLiteral("SELECT Avant FROM Solde WHERE Sol_Id = 1")).toInt(), 203012);
        QCOMPARE(cell(QStringLiteral("SELECT QtéCnd FROM Solde WHERE Sol_Id = 1")).toInt(), 2045);
        // A single peak year stands for both.
        QCOMPARE(cell(QStringLiteral("SELECT MntOri FROM Solde WHERE Sol_Id = 1")).toDouble(), 2031.2031);
        // The line starts with 5 bottles and the entry adds 2.
        QCOMPARE(cell(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Sol_Id = 1")).toInt(), 7);
        // No rack was chosen: the stock line keeps its storage text.
        QCOMPARE(cell(QStringLiteral("SELECT Empl FROM Solde WHERE Sol_Id = 1")).toString().trimmed(),
                 QStringLiteral("Cave"));
    }

    // A peak that the stock line holds as no years leaves the peak boxes empty; an entry whose
    // user typed none keeps it in the line.
    void aPeakTheWindowDoesNotShowStays()
    {
        // Split in the same way as 2031.2031, this would read as 3001 to 3005, yet the window
        // shows no years for it. Saving the two empty boxes as they stand would wipe the stored
        // value, which is what the test guards against.
        constexpr double kFarPeak = 3001.3005;
        db::exec(QStringLiteral("UPDATE Solde SET MntOri = ? WHERE Sol_Id = 1"), {kFarPeak});
        cellar::reopenTables();
        core::PlanOn = false;
        Fmirl2 w;
        showWindow(w);
        readyToSave(w, QStringLiteral("2"));
        QCOMPARE(w.txtApo1->text(), QString());
        QCOMPARE(w.txtApo2->text(), QString());
        click(w, w.btnEnregistrer);
        QCOMPARE(entries(), 1);
        QCOMPARE(cell(QStringLiteral("SELECT MntOri FROM Solde WHERE Sol_Id = 1")).toDouble(), kFarPeak);
        QCOMPARE(cell(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Sol_Id = 1")).toInt(), 7);
    }

    // A fraction is refused here and not rounded, unlike the keeping year. The refusal comes at
    // the save: the text can be typed and left with Tab, and Save can still be clicked.
    void theQuantityIsAWholeNumberOfBottles_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("fraction") << "2.5";
        QTest::newRow("negative") << "-3";
        QTest::newRow("letters") << "six";
    }
    void theQuantityIsAWholeNumberOfBottles()
    {
        QFETCH(QString, typed);
        core::PlanOn = false;
        Fmirl2 w;
        showWindow(w);
        readyToSave(w, typed);
        mirltest::clearShownWindows();
        click(w, w.btnEnregistrer);
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{QStringLiteral(
                     "Tapez le nombre de bouteilles entrées : un nombre entier d'au moins 1.")});
        QCOMPARE(entries(), 0);
        QCOMPARE(focused(w), QStringLiteral("txtQte"));
    }

    // The purchase price is typed before the currency is changed and the sale price after it, yet
    // both count as dollars: the currency chosen at the time of saving applies to the whole entry.
    // At the cellar's rate 11.00 USD becomes 10.00 EUR and 22 becomes 20.
    void pricesInAnotherCurrency()
    {
        core::PlanOn = false;
        Fmirl2 w;
        showWindow(w);
        readyToSave(w, QStringLiteral("2"));
        retype(w, w.txtPUA, QStringLiteral("11,00"));
        pick(w, w.cmbDev, QStringLiteral("USD"));
        retype(w, w.txtPUV, QStringLiteral("22"));
        mirltest::clearShownWindows();
        const auto inTransaction = transactionWhenShown();
        click(w, w.btnEnregistrer);
        // The message waits for the user, so it must not appear while a transaction is open on the
        // data file.
        QVERIFY(!*inTransaction);
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{QStringLiteral("Prix saisi : 11.00 USD\r\nPrix enregistré : 10.00 EUR")});
        const db::QueryRows e = db::select(
            QStringLiteral("SELECT PrixUn, PrixUE, PrixUV, DevOri FROM Entree ORDER BY MvE_Id DESC"));
        QCOMPARE(e.value(0, QStringLiteral("PrixUn")).toDouble(), 10.0);
        QCOMPARE(e.value(0, QStringLiteral("PrixUE")).toDouble(), 10.0);
        QCOMPARE(e.value(0, QStringLiteral("PrixUV")).toDouble(), 20.0);
        // The entry is stored with the currency its prices were converted to, not the one they
        // were typed in.
        QCOMPARE(e.value(0, QStringLiteral("DevOri")).toString(), QStringLiteral("EUR"));
        QCOMPARE(cell(QStringLiteral("SELECT PrixUV FROM Solde WHERE Sol_Id = 1")).toDouble(), 20.0);
        // The next entry starts in the owner's currency again.
        QCOMPARE(w.cmbDev->text(), QStringLiteral("EUR"));
    }

    void aCurrencyWithoutRateIsRefusedBeforeWriting()
    {
        // The rate is set to 0 and the cellar opened before the window is built, so the currency
        // can still be picked and the refusal is left to the save.
        db::exec(QStringLiteral("UPDATE Devise SET Taux = 0 WHERE DevCod = 'USD'"));
        openCellar();
        core::PlanOn = false;
        Fmirl2 w;
        showWindow(w);
        readyToSave(w, QStringLiteral("2"));
        pick(w, w.cmbDev, QStringLiteral("USD"));
        mirltest::clearShownWindows();
        click(w, w.btnEnregistrer);
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{QStringLiteral(
                     "La devise choisie n'a pas de taux valable : l'entrée ne peut pas être enregistrée.")});
        QCOMPARE(entries(), 0);
        QCOMPARE(w.txtQte->text(), QStringLiteral("2"));
    }

    // Two ways for a save to fail, each reported by a window of its own: the user lacks the right
    // to write, or the entry refers to a row that no longer exists.
    void aFailedSaveKeepsTheEntry_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("shown");
        QTest::newRow("read-only user") << true << "FMsg";
        QTest::newRow("a link the data file refuses") << false << "Fmirl20";
    }
    void aFailedSaveKeepsTheEntry()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, shown);
        core::PlanOn = false;
        Fmirl2 w;
        showWindow(w);
        readyToSave(w, QStringLiteral("2"));
        fill(w, w.cmbCla, QStringLiteral("Divers"));
        if (readOnly)
            db::UserRights = QStringLiteral("LEC");
        else
            db::exec(QStringLiteral("DELETE FROM Classement WHERE Cla_Id = 2"));
        mirltest::clearShownWindows();
        const auto inTransaction = transactionWhenShown();
        click(w, w.btnEnregistrer);
        // Reported once everything was rolled back.
        QVERIFY(!*inTransaction);
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(mirltest::shownWindows().first().name, shown);
        // The rights are a global, so they are put back before the remaining checks and before the
        // next test.
        db::UserRights = QStringLiteral("ALL");
        QCOMPARE(entries(), 0);
        QCOMPARE(cell(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Sol_Id = 1")).toInt(), 5);
        // The wine's own row has to be unchanged as well, which shows that the rollback reaches
        // beyond the entry and the stock line.
        QCOMPARE(cell(QStringLiteral("SELECT CruCom FROM Cru WHERE Cru_Id = 1")).toString(),
                 QStringLiteral("Grand vin"));
        QVERIFY(!db::inTransaction());
        // A failed save must not end the program. The window stays open with its contents, so the
        // user can try again without retyping.
        QCOMPARE(mirltest::endProgramCount(), 0);
        QVERIFY(w.isVisible());
        QCOMPARE(w.txtQte->text(), QStringLiteral("2"));
        QCOMPARE(w.cmbCru->text(), QStringLiteral("Palmer"));
    }

    void aTakenCellIsChosenAgain()
    {
        // The first visit includes A, 1, which is already occupied in the cellar; the second gives
        // the replacement for it.
        pickerGives({{QStringLiteral("A, 1"), QStringLiteral("B, 1")}, {QStringLiteral("B, 2")}});
        Fmirl2 w;
        showWindow(w);
        readyToSave(w, QStringLiteral("2"));
        pick(w, w.cmbRng, QStringLiteral("Cave"));
        // The picker's choice is accepted as it comes. That a cell is taken is found out at the
        // save.
        QCOMPARE(NbPlaced, 2);
        mirltest::clearShownWindows();
        const auto inTransaction = transactionWhenShown();
        click(w, w.btnEnregistrer);
        QVERIFY(!*inTransaction);
        QCOMPARE(mirltest::shownMessages().size(), 1);
        QVERIFY(mirltest::shownMessages().first().endsWith(QStringLiteral("\r\nCave : A, 1")));
        QCOMPARE(entries(), 0);
        QCOMPARE(count(QStringLiteral("RDt")), cellar::kCells);
        QCOMPARE(cell(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Sol_Id = 1")).toInt(), 5);
        // The other cell stays chosen; the taken one is chosen again.
        QCOMPARE(NbPlaced, 1);
        // EntreesFile holds the cells chosen but not yet saved. Only the record of the taken cell
        // is dropped, leaving B, 1 as record 0.
        QCOMPARE(EntreesFile().count(), 1);
        QCOMPARE(EntreesFile().read(0).LigCol.trimmed(), QStringLiteral("B, 1"));
        QVERIFY(w.cmbRng->isEnabled());
        QCOMPARE(focused(w), QStringLiteral("cmbRng"));
        QCOMPARE(w.txtQte->text(), QStringLiteral("2"));
        // Picking the same rack again runs the second visit, which adds B, 2 to the cell still
        // held and brings the count back to 2.
        pick(w, w.cmbRng, QStringLiteral("Cave"));
        QCOMPARE(NbPlaced, 2);
        click(w, w.btnEnregistrer);
        QCOMPARE(entries(), 1);
        QCOMPARE(count(QStringLiteral("RDt"), QStringLiteral("Sol_Id = 1 AND Lig = 'B'")), 2);
    }

    // Three cells are chosen for 3 bottles and the quantity is then lowered to 2. Nothing tells
    // which cell is to go, so all three are given up, whereas a taken cell is dropped alone.
    void moreCellsThanBottlesAreChosenAgain()
    {
        pickerGives({{QStringLiteral("B, 1"), QStringLiteral("B, 2"), QStringLiteral("B, 3")}});
        Fmirl2 w;
        showWindow(w);
        readyToSave(w, QStringLiteral("3"));
        pick(w, w.cmbRng, QStringLiteral("Cave"));
        QCOMPARE(NbPlaced, 3);
        retype(w, w.txtQte, QStringLiteral("2"));
        mirltest::clearShownWindows();
        click(w, w.btnEnregistrer);
        QCOMPARE(mirltest::shownMessages().size(), 1);
        QCOMPARE(entries(), 0);
        QCOMPARE(NbPlaced, 0);
        QCOMPARE(EntreesFile().count(), 0);
        QCOMPARE(focused(w), QStringLiteral("cmbRng"));
    }

    // By keyboard: a name that is no rack typed over the rack chosen, then Save by its access
    // key. Save takes the focus first, as a click does, so the question on the new rack comes
    // before anything is saved; No leaves the box empty with the focus and nothing saved. Save
    // pressed again saves, the third bottle kept without a cell, and no line is stored in a
    // rack that does not exist.
    void aRackTypedIsCheckedBeforeTheSaveByItsAccessKey()
    {
        // Two cells for three bottles: the third bottle stays without a cell, which is what brings
        // up the placement question at the second Save.
        pickerGives({{QStringLiteral("A, 1"), QStringLiteral("A, 2")}});
        Fmirl2 w;
        showWindow(w);
        readyToSave(w, QStringLiteral("3"));
        pick(w, w.cmbRng, QStringLiteral("Armoire"));
        QCOMPARE(NbPlaced, 2);
        retype(w, w.cmbRng->lineEdit(), QStringLiteral("3"));
        QCOMPARE(focused(w), QStringLiteral("cmbRng"));
        mirltest::clearShownWindows();
        mirltest::answerMessage(QStringLiteral("btnNo"));
        mirltest::pressAccessKey(&w, w.btnEnregistrer);
        backTo(w);
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{QStringLiteral("Le casier 3 n'existe pas encore.\r\nVoulez-vous le créer ?")});
        QCOMPARE(entries(), 0);
        QCOMPARE(focused(w), QStringLiteral("cmbRng"));
        QCOMPARE(w.cmbRng->text(), QString());

        // The record is cleared and a new answer set because this second Save asks a different
        // question: no rack name is left to check, so it goes on to the bottle without a cell.
        mirltest::clearShownWindows();
        mirltest::answerMessage(QStringLiteral("btnNo"));
        mirltest::pressAccessKey(&w, w.btnEnregistrer);
        backTo(w);
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{QStringLiteral(
                     "Certaines bouteilles n'ont pas de case. Voulez-vous les ranger maintenant ?")});
        QCOMPARE(entries(), 1);
        QCOMPARE(count(QStringLiteral("Solde"), QStringLiteral("trim(Empl) = '3'")), 0);
        QCOMPARE(
            count(QStringLiteral("RDt"), QStringLiteral("Sol_Id = 1 AND Rng_Id = ?"), {cellar::kArmoire}), 2);
    }

    void bottlesWithoutCells_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("saved");
        QTest::newRow("No: saved without cells") << "btnNo" << 1;
        QTest::newRow("Cancel: nothing saved") << "btnCancel" << 0;
    }
    void bottlesWithoutCells()
    {
        QFETCH(QString, answer);
        QFETCH(int, saved);
        // Coupons are switched on so that the missing coupon question proves the rule, and not
        // merely the setting.
        core::CouponOn = true;
        Fmirl2 w;
        showWindow(w);
        readyToSave(w, QStringLiteral("2"));
        mirltest::clearShownWindows();
        mirltest::answerMessage(answer);
        click(w, w.btnEnregistrer);
        QCOMPARE(mirltest::shownMessages().first(),
                 QStringLiteral("Aucune bouteille n'a de case. Voulez-vous les ranger maintenant ?"));
        // No coupon is offered for bottles without cells.
        QCOMPARE(mirltest::shownMessages().size(), 1);
        QCOMPARE(entries(), saved);
        QCOMPARE(count(QStringLiteral("RDt")), cellar::kCells);
    }

    // Seven bottles at three to a page make pages of 3, 3 and 1, so the last cell, B, 7, has to
    // stand on the third page, at index 2.
    void couponsOfTheBottles()
    {
        core::CouponOn = true;
        const QString pdf = mirltest::programFolder() + QStringLiteral("coupons.pdf");
        // Printing goes to a file in the test's folder, so the result can be checked twice: as the
        // finished PDF and as the items the printer recorded for each page.
        frame::Printer::current().setOutputFile(pdf);
        QStringList cells;
        for (int i = 1; i <= 7; ++i)
            cells.append(QStringLiteral("B, %1").arg(i));
        pickerGives({cells});
        Fmirl2 w;
        showWindow(w);
        readyToSave(w, QStringLiteral("7"));
        pick(w, w.cmbRng, QStringLiteral("Cave"));
        mirltest::clearShownWindows();
        mirltest::answerMessage(QStringLiteral("btnYes"));
        click(w, w.btnEnregistrer);
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{QStringLiteral("Voulez-vous imprimer un coupon par bouteille ?")});
        // Three coupons to a page: the printed document holds three pages.
        const QByteArray printed = mirltest::readFile(pdf);
        QVERIFY(printed.startsWith("%PDF"));
        // The character after "/Type /Page" is part of the search so that the "/Type /Pages" node,
        // which groups the pages in a PDF, is not counted as one.
        QCOMPARE(printed.count("/Type /Page\n") + printed.count("/Type /Page "), 3);
        const auto pages = frame::Printer::current().pages();
        QCOMPARE(pages.size(), 3);
        bool seventh = false;
        for (const frame::Printer::Item &i : pages.at(2))
            seventh = seventh || i.text.trimmed() == QLatin1String("B, 7");
        QVERIFY(seventh);
        // A save leaves no chosen cells behind for the next entry.
        QCOMPARE(EntreesFile().count(), 0);
    }

    // Coupons are offered only when each bottle of the entry has its cell: neither for the
    // next entry of the window after a save, nor for an entry raised above the cells chosen,
    // when the picker that Yes to placing the bottles opens on the one rack is cancelled.
    void noCouponsForBottlesWithoutCells_data()
    {
        QTest::addColumn<bool>("afterASave");
        QTest::addColumn<QString>("question");
        QTest::newRow("the next entry after a save")
            << true << "Aucune bouteille n'a de case. Voulez-vous les ranger maintenant ?";
        QTest::newRow("a quantity raised above the cells")
            << false << "Certaines bouteilles n'ont pas de case. Voulez-vous les ranger maintenant ?";
    }
    void noCouponsForBottlesWithoutCells()
    {
        QFETCH(bool, afterASave);
        QFETCH(QString, question);
        core::CouponOn = true;
        keepOneRack();
        // A single visit is scripted, so the picker that Yes opens later finds the list used up
        // and counts as cancelled.
        pickerGives({{QStringLiteral("B, 1"), QStringLiteral("B, 2")}});
        Fmirl2 w;
        showWindow(w);
        readyToSave(w, QStringLiteral("2"));
        pick(w, w.cmbRng, QStringLiteral("Cave"));
        if (afterASave) {
            mirltest::clearShownWindows();
            mirltest::answerMessage(QStringLiteral("btnNo"));
            click(w, w.btnEnregistrer);
            QCOMPARE(mirltest::shownMessages(),
                     QStringList{QStringLiteral("Voulez-vous imprimer un coupon par bouteille ?")});
            QCOMPARE(entries(), 1);
            QCOMPARE(focused(w), QStringLiteral("cmbPays"));
            // The window is used again without being reopened. The cells of the first entry must
            // not count for these three bottles, so the question says that none has a cell.
            readyToSave(w, QStringLiteral("3"));
        } else {
            retype(w, w.txtQte, QStringLiteral("3"));
        }
        mirltest::clearShownWindows();
        mirltest::answerMessage(QStringLiteral("btnYes"));
        click(w, w.btnEnregistrer);
        // The exact list matters: a coupon question after the placement question would show up as
        // a second message.
        QCOMPARE(mirltest::shownMessages(), QStringList{question});
        // A cancelled picker does not stop the save. The entry is written with the cells it has,
        // so the B cells stay at two in both rows.
        QCOMPARE(entries(), afterASave ? 2 : 1);
        QCOMPARE(count(QStringLiteral("RDt"), QStringLiteral("Sol_Id = 1 AND Lig = 'B'")), 2);
    }

    // Coupons follow the cells of the entry as it is saved, whatever was answered before: they
    // are offered once each of its bottles has a cell, and not while one of them has none.
    void couponsFollowTheCellsOfTheSavedEntry_data()
    {
        QTest::addColumn<QString>("placedFor");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("messages");
        const QString coupons = QStringLiteral("Voulez-vous imprimer un coupon par bouteille ?");
        const QString someWithout =
            QStringLiteral("Certaines bouteilles n'ont pas de case. Voulez-vous les ranger maintenant ?");
        QTest::newRow("Cancel at the placement question, the quantity back to the cells")
            << "2" << true << "2"
            << "btnNo" << QStringList{coupons};
        QTest::newRow("Cancel at the placement question, then Yes and a cancelled picker")
            << "2" << true << "3"
            << "btnYes" << QStringList{someWithout};
        QTest::newRow("a quantity lowered to the cells chosen") << "3" << false << "2"
                                                                << "btnNo" << QStringList{coupons};
    }
    void couponsFollowTheCellsOfTheSavedEntry()
    {
        QFETCH(QString, placedFor);
        QFETCH(bool, cancelled);
        QFETCH(QString, quantity);
        QFETCH(QString, answer);
        QFETCH(QStringList, messages);
        core::CouponOn = true;
        keepOneRack();
        // The picker gives two cells, then is cancelled.
        pickerGives({{QStringLiteral("B, 1"), QStringLiteral("B, 2")}});
        Fmirl2 w;
        showWindow(w);
        readyToSave(w, placedFor);
        pick(w, w.cmbRng, QStringLiteral("Cave"));
        QCOMPARE(NbPlaced, 2);
        if (cancelled) {
            // Two bottles placed, the quantity raised to 3, Save, and Cancel at the question.
            retype(w, w.txtQte, QStringLiteral("3"));
            mirltest::clearShownWindows();
            mirltest::answerMessage(QStringLiteral("btnCancel"));
            click(w, w.btnEnregistrer);
            QCOMPARE(mirltest::shownMessages(),
                     QStringList{QStringLiteral(
                         "Certaines bouteilles n'ont pas de case. Voulez-vous les ranger maintenant ?")});
            QCOMPARE(entries(), 0);
        }
        // After the cancelled question the box already holds 3, so the quantity is typed again
        // only where the row asks for another one.
        if (w.txtQte->text() != quantity) retype(w, w.txtQte, quantity);
        mirltest::clearShownWindows();
        mirltest::answerMessage(answer);
        click(w, w.btnEnregistrer);
        QCOMPARE(mirltest::shownMessages(), messages);
        QCOMPARE(entries(), 1);
        QCOMPARE(cell(QStringLiteral("SELECT QtéCnt FROM Entree ORDER BY MvE_Id DESC")).toString(), quantity);
        QCOMPARE(count(QStringLiteral("RDt"), QStringLiteral("Sol_Id = 1 AND Lig = 'B'")), 2);
        // The focus on the first choice shows that the window has moved on to a new entry.
        QCOMPARE(focused(w), QStringLiteral("cmbPays"));
    }

    // Enter with only the country filled in must neither save nor close the window. Once the wine
    // and quantity are complete it acts as Save, so it brings up the placement question, answered
    // here with No. Escape then closes the window.
    void enterSavesOnlyACompleteEntry()
    {
        Fmirl2 w;
        showWindow(w);
        fill(w, w.cmbPays, QStringLiteral("France"));
        press(w, Qt::Key_Return);
        QCOMPARE(entries(), 0);
        QVERIFY(w.isVisible());
        choosePalmer2015(w);
        type(w, QStringLiteral("1"));
        press(w, Qt::Key_Tab);
        QVERIFY(w.btnEnregistrer->isEnabled());
        mirltest::answerMessage(QStringLiteral("btnNo"));
        press(w, Qt::Key_Return);
        QCOMPARE(entries(), 1);
        press(w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }
};
MIRL_TEST_CLASS(TestFmirl2Save)

#include "entry_save_window_test.moc"
