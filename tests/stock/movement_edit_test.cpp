// The movement edit window: the cascade down to the movements of one wine, the choice of a
// movement, when Validate shows, and the rows a save rewrites.

#include "exit_driver.h"
#include "support/locale_run.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/stamp.h"
#include "windows/stock/movement_edit_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace exittest;

// Drives the window with simulated picks, typing and clicks on a cellar rebuilt by init before
// each test, then reads the rows back with SQL. Init adds one entry and one exit of the same wine,
// and the list of movements shows them at positions 0 and 1, which is how the tests choose between
// them. A typical save test calls choosePalmer2015, picks a movement, fills one or more fields,
// clicks Validate and compares columns through value. The refusal tests follow the same path but
// compare the message shown and check that the stored row kept its old date or price.
class TestMovementEdit : public QObject
{
    Q_OBJECT

    qint32 entry_ = 0;
    // Key of the exit in Sortie (MvS_Id), as entry_ is the key of the entry in Entree (MvE_Id).
    // The two tables number their rows separately, so an id means nothing without its table. Both
    // are set again by init before each test and each data row.
    qint32 exit_ = 0;

    // Builds the text expected in the list of movements. The count must come already padded to
    // three characters: "10/01/2024", "  6", "entrées" and E give "10/01/2024  6 entrées", then 30
    // spaces, then E. The kind letter at the end is E for an entry and S for an exit.
    static QString entryItem(const QString &date, const QString &count, const QString &word, QChar kind)
    {
        return date + count + u' ' + word + QString(30, u' ') + kind;
    }
    // France, Bordeaux (alone), Margaux, Palmer, Rouge and Bouteille (alone), then 2015.
    static void choosePalmer2015(stock::Fmirl30 &w)
    {
        // The order matters: a pick fills the lists after it, and a list left with one item
        // chooses it and runs on. Bordeaux therefore needs no pick, and the vintages are there
        // only once Margaux is chosen.
        pick(&w, w.cmbPays, QStringLiteral("France"));
        pick(&w, w.cmbApp, QStringLiteral("Margaux"));
        pick(&w, w.cmbMil, QStringLiteral("2015"));
    }
    // Reads one column of the row with the given key. The names are put into the SQL text, so they
    // must be literals of the test; only the id is bound. The column is quoted and read as UTF-8
    // because names such as QtéCnt carry an accent.
    QVariant value(const char *table, const char *column, const char *key, qint32 id)
    {
        return cell(QStringLiteral("SELECT \"%1\" FROM %2 WHERE %3 = ?")
                        .arg(QString::fromUtf8(column), QLatin1String(table), QLatin1String(key)),
                    {id});
    }

private Q_SLOTS:
    void init()
    {
        freshCellar();
        // Both movements cost 50.0, so a test that finds another price on one of them knows that
        // the save wrote it.
        entry_ = addPalmerEntry(6, QStringLiteral("20240110"), 50.0);
        exit_ = addPalmerExit(12, QStringLiteral("20240315"), 1, 50.0, 0.0);
    }

    void theCascadeRunsOnThroughSingleChoices()
    {
        stock::Fmirl30 w;
        showWindow(&w);
        QCOMPARE(core::FormCode, QStringLiteral("30"));
        QCOMPARE(items(w.cmbPays), (QStringList{"France", "Italie"}));
        // Nothing is chosen yet, so the lists further down must be empty and not hold every region
        // or movement.
        QVERIFY(w.cmbTer->count() == 0 && w.cmbMvt->count() == 0);
        pick(&w, w.cmbPays, QStringLiteral("France"));
        // France leaves a single region, which is chosen without a pick. The cascade then stops at
        // the first list with two items, leaves it unchosen and puts the focus there.
        QCOMPARE(w.cmbTer->currentText(), QStringLiteral("Bordeaux"));
        QCOMPARE(items(w.cmbApp), (QStringList{"Margaux", "Pauillac"}));
        QCOMPARE(w.cmbApp->currentIndex(), -1);
        QCOMPARE(w.focusWidget(), w.cmbApp);
        pick(&w, w.cmbApp, QStringLiteral("Margaux"));
        // The name is followed by 26 spaces whatever its length: 14 + 26 characters here, 9 + 26
        // for Le Solaia in the next test. A comparison without them fails.
        QCOMPARE(items(w.cmbCru), QStringList{QStringLiteral("Château Palmer") + QString(26, u' ')});
        QCOMPARE(w.cmbCou->currentText(), QStringLiteral("Rouge"));
        QCOMPARE(w.cmbCnt->currentText(), QStringLiteral("Bouteille"));
        QCOMPARE(items(w.cmbMil), (QStringList{"2015", "2018"}));
        pick(&w, w.cmbMil, QStringLiteral("2015"));
        QCOMPARE(items(w.cmbMvt), (QStringList{entryItem("10/01/2024", "  6", "entrées", u'E'),
                                               entryItem("15/03/2024", " 12", "sorties", u'S')}));
        // With two movements the window must not choose for the user; the next test covers the
        // list with only one.
        QCOMPARE(w.cmbMvt->currentIndex(), -1);
        pick(&w, w.cmbMvt, w.cmbMvt->itemText(1));
        // Position 1 is the exit, so the current movement must become its MvS_Id and not the
        // position in the list.
        QCOMPARE(core::CurMvt, exit_);
        QCOMPARE(w.lblPUA->text(), QStringLiteral("50.00"));
        QCOMPARE(w.lblCla->text().trimmed(), QStringLiteral("Grand cru classé"));
        QCOMPARE(w.cmbCla->count(), 2);
        // Choosing a movement fills the labels but changes nothing, so there is nothing to
        // validate yet.
        QVERIFY(w.btnValider->isHidden());
    }

    // Adds the only movement of an Italian wine, so that one pick of the country runs the cascade
    // to its end and chooses the movement too.
    void oneMovementIsChosenByItself()
    {
        // The row holds its date in three forms that must agree: a day number in Date, 20231224 in
        // Dat1 and 202312 in Dat2.
        addRow(QStringLiteral("Sortie"), {{QStringLiteral("Cli_Id"), 1},
                                          {QStringLiteral("Pay_Id"), 2},
                                          {QStringLiteral("Ter_Id"), 2},
                                          {QStringLiteral("Cat_Id"), 1},
                                          {QStringLiteral("App_Id"), 3},
                                          {QStringLiteral("Cru_Id"), 3},
                                          {QStringLiteral("Mil_Id"), 3},
                                          {QStringLiteral("Cnt_Id"), 2},
                                          {QStringLiteral("QtéCnt"), 1},
                                          {QStringLiteral("TSr_Id"), 2},
                                          {QStringLiteral("DevOri"), QStringLiteral("EUR")},
                                          {QStringLiteral("Date"), db::toDayNumber(QDate(2023, 12, 24))},
                                          {QStringLiteral("Dat1"), QStringLiteral("20231224")},
                                          {QStringLiteral("Dat2"), QStringLiteral("202312")}});
        reopenTables();
        // Set before the window is built, this order puts the month first: 24 December 2023 is
        // listed as 12/24/2023.
        core::DateOrder = QStringLiteral("U");
        stock::Fmirl30 w;
        showWindow(&w);
        pick(&w, w.cmbPays, QStringLiteral("Italie"));
        QCOMPARE(w.cmbCru->currentText(), QStringLiteral("Le Solaia") + QString(26, u' '));
        // A count of one takes the singular, "sortie", where the 12 bottles of the first test read
        // "sorties".
        QCOMPARE(items(w.cmbMvt), QStringList{entryItem("12/24/2023", "  1", "sortie", u'S')});
        QCOMPARE(w.cmbMvt->currentIndex(), 0);
        QVERIFY(core::CurMvt != 0);
        // With the movement already chosen, the focus goes past its list to the first field to
        // correct.
        QCOMPARE(w.focusWidget(), w.txtDate);
    }

    // Each row changes at most one field, so the button's state can be traced to that field. An
    // empty string means the field is not touched at all.
    void validateShowsForANewValue_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("classification");
        QTest::addColumn<bool>("shown");
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "" << false;
        QTest::newRow("a whole date") << "01/02/2024"
                                      << ""
                                      << "" << true;
        // This is a real date but has 8 characters where the whole form 01/01/2024 has 10, so the
        // button stays hidden.
        QTest::newRow("a short date") << "1/1/2024"
                                      << ""
                                      << "" << false;
        QTest::newRow("a price") << ""
                                 << "12"
                                 << "" << true;
        QTest::newRow("another classification") << ""
                                                << ""
                                                << "Divers" << true;
        // This is the classification the wine already has, so picking it is no change.
        QTest::newRow("the same classification") << ""
                                                 << ""
                                                 << "Grand cru classé" << false;
    }
    void validateShowsForANewValue()
    {
        QFETCH(QString, date);
        QFETCH(QString, price);
        QFETCH(QString, classification);
        QFETCH(bool, shown);
        stock::Fmirl30 w;
        showWindow(&w);
        choosePalmer2015(w);
        pick(&w, w.cmbMvt, w.cmbMvt->itemText(0));
        // The guards matter: typing an empty text or picking an empty item would still act on the
        // control, and the row would no longer test an untouched field.
        if (!date.isEmpty()) typeInto(&w, w.txtDate, date);
        if (!price.isEmpty()) typeInto(&w, w.txtNPU, price);
        if (!classification.isEmpty()) pick(&w, w.cmbCla, classification);
        QCOMPARE(w.btnValider->isVisible(), shown);
        // It shows beside Close.
        const QString misplaced = shown ? mirltest::placedBefore(w.btnValider, w.btnFermer) : QString();
        // placedBefore answers with an empty text when the placing is right, and with what is
        // wrong otherwise. A hidden button is not measured.
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    }

    void savesTheDatePriceAndClassificationOfAnEntry()
    {
        stock::Fmirl30 w;
        showWindow(&w);
        choosePalmer2015(w);
        pick(&w, w.cmbMvt, w.cmbMvt->itemText(0));
        // Day first: this is 2 March, hence 20240302, 202403 and QDate(2024, 3, 2) below. Read
        // month first it would be 3 February.
        typeInto(&w, w.txtDate, QStringLiteral("02/03/2024"));
        // The decimal comma must be read as 12.5, neither cut to 12 nor taken as 125.
        typeInto(&w, w.txtNPU, QStringLiteral("12,5"));
        pick(&w, w.cmbCla, QStringLiteral("Divers"));
        click(&w, w.btnValider);
        QCOMPARE(value("Entree", "Dat1", "MvE_Id", entry_).toString(), QStringLiteral("20240302"));
        QCOMPARE(value("Entree", "Dat2", "MvE_Id", entry_).toString(), QStringLiteral("202403"));
        QCOMPARE(value("Entree", "Date", "MvE_Id", entry_).toDouble(), db::toDayNumber(QDate(2024, 3, 2)));
        // The owner keeps the euro here, so the price in his currency and the euro price are the
        // same number. The test with another currency tells the two columns apart.
        QCOMPARE(value("Entree", "PrixUn", "MvE_Id", entry_).toDouble(), 12.5);
        QCOMPARE(value("Entree", "PrixUE", "MvE_Id", entry_).toDouble(), 12.5);
        // The window corrects a movement's date and price, not its quantity, which is still the 6
        // given by init.
        QCOMPARE(value("Entree", "QtéCnt", "MvE_Id", entry_).toInt(), 6);
        // The price goes to the stock line of the wine as well as to the movement.
        QCOMPARE(value("Solde", "PrixUn", "Sol_Id", 1).toDouble(), 12.5);
        QCOMPARE(value("Solde", "PrixUE", "Sol_Id", 1).toDouble(), 12.5);
        QCOMPARE(value("Solde", "PrixUV", "Sol_Id", 1).toDouble(), 60.0);
        QCOMPARE(value("Solde", "Cnd_Id", "Sol_Id", 1).toInt(), 3);
        // The classification belongs to the wine and vintage, in ClaVin, and not to the movement.
        QCOMPARE(cell(QStringLiteral("SELECT Cla_Id FROM ClaVin WHERE Cru_Id = 1 AND Mil_Id = 1")).toInt(),
                 2);
        // Back to the first state for the next correction.
        QCOMPARE(w.cmbPays->currentIndex(), -1);
        QCOMPARE(w.cmbTer->count(), 0);
        QVERIFY(w.btnValider->isHidden());
        // Zero stands for no movement. A value left here would let the next correction start from
        // the movement just saved.
        QCOMPARE(core::CurMvt, 0);
    }

    // The entry and its stock line are written together or not at all.
    void aFailedWriteLeavesTheEntryAsItWas()
    {
        // Read before the attempt, so that the check below compares with what was really stored.
        const QVariant price = value("Entree", "PrixUn", "MvE_Id", entry_);
        // A temporary trigger lives in the connection, and only that kind can watch a table of an
        // attached database. ABORT undoes just the failing statement and leaves earlier ones of
        // the transaction standing, so the entry keeps its old values only if the save itself
        // rolls back.
        db::exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON data.Solde "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        stock::Fmirl30 w;
        showWindow(&w);
        choosePalmer2015(w);
        pick(&w, w.cmbMvt, w.cmbMvt->itemText(0));
        typeInto(&w, w.txtDate, QStringLiteral("02/03/2024"));
        typeInto(&w, w.txtNPU, QStringLiteral("12,5"));
        click(&w, w.btnValider);
        backTo(&w);
        // Dropped before the comparisons: a QCOMPARE that fails returns at once, and the trigger
        // would then refuse the updates of later tests.
        db::exec(QStringLiteral("DROP TRIGGER temp.refuse"));
        QCOMPARE(value("Entree", "Dat1", "MvE_Id", entry_).toString(), QStringLiteral("20240110"));
        QCOMPARE(value("Entree", "PrixUn", "MvE_Id", entry_), price);
        QCOMPARE(value("Solde", "PrixUn", "Sol_Id", 1).toDouble(), 50.0);
    }

    // The rights of a read-only user refuse the save: told in plain words, not the database's.
    void aReadOnlyUserIsToldPlainly()
    {
        stock::Fmirl30 w;
        showWindow(&w);
        choosePalmer2015(w);
        pick(&w, w.cmbMvt, w.cmbMvt->itemText(0));
        typeInto(&w, w.txtDate, QStringLiteral("02/03/2024"));
        // Forgets the windows shown so far, so that the list below holds only what the save shows.
        mirltest::clearShownWindows();
        // The rights change only now, so the choices above run with full rights and the refusal
        // comes from the save. They are restored before the comparisons, since a failing one would
        // return and leave later tests read-only.
        db::UserRights = QStringLiteral("LEC");
        click(&w, w.btnValider);
        backTo(&w);
        db::UserRights = QStringLiteral("ALL");
        QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(QStringLiteral("Fmirl21102mes"))});
        QCOMPARE(mirltest::shownWindows().first().name, QStringLiteral("FMsg"));
        QCOMPARE(value("Entree", "Dat1", "MvE_Id", entry_).toString(), QStringLiteral("20240110"));
    }

    void aNewDateAloneLeavesThePrices()
    {
        stock::Fmirl30 w;
        showWindow(&w);
        choosePalmer2015(w);
        pick(&w, w.cmbMvt, w.cmbMvt->itemText(1));
        // Dashes are accepted in place of slashes. The price box stays empty, which must mean no
        // new price and not a price of zero.
        typeInto(&w, w.txtDate, QStringLiteral("16-03-2024"));
        click(&w, w.btnValider);
        QCOMPARE(value("Sortie", "Dat1", "MvS_Id", exit_).toString(), QStringLiteral("20240316"));
        QCOMPARE(value("Sortie", "PrixUn", "MvS_Id", exit_).toDouble(), 50.0);
        QCOMPARE(value("Solde", "PrixUn", "Sol_Id", 1).toDouble(), 50.0);
    }

    // The price typed is in the owner's currency, the euro here, whatever currency the
    // movement was first typed in.
    void theEuroPriceIsTheOwnersWhateverTheMovementsCurrency()
    {
        // With a rate of 1.1, a price of 22 wrongly converted would become 20 or 24.2. Finding 22
        // in both columns shows that the movement's own currency plays no part.
        db::exec(QStringLiteral("UPDATE Devise SET Taux = 1.1 WHERE DevCod = 'USD'"));
        db::exec(QStringLiteral("UPDATE Sortie SET DevOri = 'USD' WHERE MvS_Id = ?"), {exit_});
        reopenTables();
        stock::Fmirl30 w;
        showWindow(&w);
        choosePalmer2015(w);
        pick(&w, w.cmbMvt, w.cmbMvt->itemText(1));
        typeInto(&w, w.txtNPU, QStringLiteral("22"));
        click(&w, w.btnValider);
        QCOMPARE(value("Sortie", "PrixUn", "MvS_Id", exit_).toDouble(), 22.0);
        QCOMPARE(value("Sortie", "PrixUE", "MvS_Id", exit_).toDouble(), 22.0);
        QCOMPARE(value("Solde", "PrixUE", "Sol_Id", 1).toDouble(), 22.0);
    }

    // An owner who keeps another currency types his prices in it: the movement and its stock
    // line get the euro price brought back from his currency, and cost it once he is back to
    // the euro.
    void anOwnerInAnotherCurrency_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("movement"); // the entry 0, the exit 1
        QTest::addColumn<QString>("typed");
        QTest::newRow("entry") << "" << 0 << "90000";
        QTest::newRow("exit") << "" << 1 << "90000";
        QTest::newRow("entry fr_FR") << "fr_FR.UTF-8" << 0 << "90 000";
        // The escape takes exactly four hex digits, so the text is 90, a no-break space, then
        // 000,00. Like the plain space of the row above, it must be read as 90000.
        QTest::newRow("exit de_DE") << "de_DE.UTF-8" << 1 << "90\u00A0000,00";
    }
    void anOwnerInAnotherCurrency()
    {
        QFETCH(QString, locale);
        // A true answer ends the row here, before any table is changed in this process.
        if (mirltest::ranUnderLocale(locale)) return;
        QFETCH(int, movement);
        QFETCH(QString, typed);
        const char *table = movement == 0 ? "Entree" : "Sortie";
        const char *key = movement == 0 ? "MvE_Id" : "MvS_Id";
        const qint32 id = movement == 0 ? entry_ : exit_;
        // The movement that is not edited is followed too, to show at the end that the save left
        // it alone.
        const char *otherTable = movement == 0 ? "Sortie" : "Entree";
        const char *otherKey = movement == 0 ? "MvS_Id" : "MvE_Id";
        const qint32 other = movement == 0 ? exit_ : entry_;
        convertOwnerInto(QStringLiteral("KRW"), 1512.34, false);
        // The conversion rewrites the stored prices: 50 × 1512.34 = 75617.
        QCOMPARE(value(table, "PrixUn", key, id).toDouble(), 75617.0);
        stock::Fmirl30 w;
        showWindow(&w);
        choosePalmer2015(w);
        pick(&w, w.cmbMvt, w.cmbMvt->itemText(movement));
        typeInto(&w, w.txtNPU, typed);
        click(&w, w.btnValider);
        QCOMPARE(value(table, "PrixUn", key, id).toDouble(), 90000.0);
        // The euro price is derived from the typed one and rounded to cents: 90000 / 1512.34 =
        // 59.5104, kept as 59.51.
        QCOMPARE(value(table, "PrixUE", key, id).toDouble(), 59.51);
        QCOMPARE(value("Solde", "PrixUn", "Sol_Id", 1).toDouble(), 90000.0);
        QCOMPARE(value("Solde", "PrixUE", "Sol_Id", 1).toDouble(), 59.51);

        // Back in the euro, the owner's price becomes the 59.51 saved above. It would be wrong
        // here if the save had left the euro column at its old 50.
        convertOwnerInto(QStringLiteral("EUR"), 1, true);
        QCOMPARE(value(table, "PrixUn", key, id).toDouble(), 59.51);
        QCOMPARE(value("Solde", "PrixUn", "Sol_Id", 1).toDouble(), 59.51);
        QCOMPARE(value("Solde", "PrixUE", "Sol_Id", 1).toDouble(), 59.51);
        // The untouched movement is at 50 again after going to 75617 and back.
        QCOMPARE(value(otherTable, "PrixUn", otherKey, other).toDouble(), 50.0);
    }

    void aRefusedDateWritesNothing_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QStringList>("keys");
        // Computed at run time, because a fixed date would stop being in the future.
        const QString tomorrow = QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
        QTest::newRow("31 April") << "31/04/2024" << QStringList{"Fmirl300270mes"};
        // 2023 is not a leap year. A day missing from the calendar gets the general line alone,
        // while the rows below add a second line with the reason.
        QTest::newRow("29 February 2023") << "29/02/2023" << QStringList{"Fmirl300270mes"};
        QTest::newRow("1799") << "31/12/1799" << QStringList{"Fmirl300270mes", "Fmirl302880mes"};
        QTest::newRow("tomorrow") << tomorrow << QStringList{"Fmirl300270mes", "Fmirl302882mes"};
        QTest::newRow("letters") << "ab/01/2024" << QStringList{"Fmirl300270mes", "Fmirl302878mes"};
    }
    void aRefusedDateWritesNothing()
    {
        QFETCH(QString, date);
        QFETCH(QStringList, keys);
        stock::Fmirl30 w;
        showWindow(&w);
        choosePalmer2015(w);
        pick(&w, w.cmbMvt, w.cmbMvt->itemText(0));
        typeInto(&w, w.txtDate, date);
        mirltest::clearShownWindows();
        click(&w, w.btnValider);
        QStringList texts;
        for (const QString &k : std::as_const(keys))
            texts.append(core::ResString(k));
        // One message is expected, its lines joined by CR LF, and not one message for each key.
        QCOMPARE(mirltest::shownMessages(), QStringList{texts.join(QStringLiteral("\r\n"))});
        QCOMPARE(value("Entree", "Dat1", "MvE_Id", entry_).toString(), QStringLiteral("20240110"));
        // The refusal keeps the typed date and the chosen movement, so the user can correct the
        // one wrong character and validate again.
        QCOMPARE(w.txtDate->text(), date);
        QCOMPARE(w.cmbMvt->currentIndex(), 0);
    }

    void aMovementNotChosenAgainIsRefused()
    {
        stock::Fmirl30 w;
        showWindow(&w);
        choosePalmer2015(w);
        pick(&w, w.cmbMvt, w.cmbMvt->itemText(0));
        // Changing the vintage after the movement was chosen takes that choice away. The date
        // typed next still brings up Validate, so the save itself has to refuse.
        pick(&w, w.cmbMil, QStringLiteral("2018"));
        typeInto(&w, w.txtDate, QStringLiteral("01/02/2024"));
        mirltest::clearShownWindows();
        click(&w, w.btnValider);
        QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(QStringLiteral("Fmirl300540mes"))});
        // The entry chosen first must not be rewritten through a key left over from before the
        // vintage changed.
        QCOMPARE(value("Entree", "Dat1", "MvE_Id", entry_).toString(), QStringLiteral("20240110"));
    }
};
MIRL_TEST_CLASS(TestMovementEdit)

#include "movement_edit_test.moc"
