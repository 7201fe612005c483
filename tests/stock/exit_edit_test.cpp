// The exit edit window: what it shows of the exit, when Validate can be pressed, and the
// rows its save rewrites.

#include "exit_driver.h"
#include "support/keyboard_driver.h"
#include "support/locale_run.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/stock_records.h"
#include "windows/stock/exit_edit_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace exittest;

// Each test works on one stored exit: ReadExitForEdit loads it first, and the window made
// afterwards takes its content from that loaded record, since its constructor is given no id. The
// tests then act on the window through clicks and keys and read the Sortie and CmtSor rows back
// with SQL, so that what was written is checked apart from what the window shows. Keep the order
// of load, construct, show; a change made to the record between load and construct is seen by the
// window.
class TestExitEdit : public QObject
{
    Q_OBJECT

    qint32 exit_ = 0;

    // Reads a column of the exit that init added, straight from the table. The column name is put
    // into the SQL text because a bound parameter can stand only for a value; fromUtf8 keeps
    // accented names such as QtéCnt whole.
    QVariant exitValue(const char *column)
    {
        return cell(
            QStringLiteral("SELECT \"%1\" FROM Sortie WHERE MvS_Id = ?").arg(QString::fromUtf8(column)),
            {exit_});
    }
    // Returns the text as stored, with any padding and with # where the window shows an
    // apostrophe. Callers trim it when only the words matter and compare it raw when the row must
    // be untouched.
    QVariant commentOf(qint32 exitId)
    {
        return cell(QStringLiteral("SELECT CSrtxt FROM CmtSor WHERE Sor_Id = ?"), {exitId});
    }
    // Types into the comment box as a user does. The text goes to the window and not to a named
    // box, so the click that gives the box the focus has to come first. With replace, everything
    // is selected and the first key overwrites it; without, the cursor goes to the end and the
    // text is added.
    static void typeComment(stock::Fmirl81 &w, const QString &text, bool replace = true)
    {
        click(&w, w.txtCom);
        if (replace)
            w.txtCom->selectAll();
        else
            w.txtCom->moveCursor(QTextCursor::End);
        type(&w, text);
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and before each of its data rows, so a row never
    // sees what the row before it saved.
    void init()
    {
        freshCellar();
        // Two bottles on 15 March 2024, exit type 1 (Bu), bought at 50 and sold at 80. The tests
        // below rely on these values as the unchanged state.
        exit_ = addPalmerExit(2, QStringLiteral("20240315"), 1, 50.0, 80.0);
        // The apostrophe is stored as #: opensOnTheExit expects this row to show as "Anniversaire
        // d'Anne".
        addRow(QStringLiteral("CmtSor"), {{QStringLiteral("Sor_Id"), exit_},
                                          {QStringLiteral("CSrtxt"), QStringLiteral("Anniversaire d#Anne")}});
        // Follows the direct insert, so that the tables are open on the new rows when a test loads
        // the exit.
        reopenTables();
    }

    void opensOnTheExit()
    {
        // Must come before the window is made, here and in every test below: it fills the record
        // the window shows.
        stock::ReadExitForEdit(exit_);
        stock::Fmirl81 w;
        showWindow(&w);
        QCOMPARE(w.lblCru->text(), QStringLiteral("Château Palmer  2015    Margaux    Rouge    15/03/2024"));
        QCOMPARE(w.lblActTSo->text(), QStringLiteral("Bu"));
        // The type the exit already has, Bu, is left out of the list: it stands in lblActTSo, and
        // the list offers only what it can be changed to.
        QCOMPARE(items(w.cmbTSo), (QStringList{"Offert", "Vendu", "Cassé", "Perdu"}));
        // An index of -1 means that no new type is chosen. The save depends on it: without a type,
        // the prices are not written.
        QCOMPARE(w.cmbTSo->currentIndex(), -1);
        QCOMPARE(w.txtCom->toPlainText(), QStringLiteral("Anniversaire d'Anne"));
        QCOMPARE(w.txtPUA->text(), QStringLiteral("50"));
        QCOMPARE(w.txtPUV->text(), QStringLiteral("80"));
        QCOMPARE(w.lblDev->text(), QStringLiteral(" €"));
        // Nothing has been changed yet, so there is nothing to save.
        QVERIFY(!w.btnValider->isEnabled());
        QCOMPARE(core::FormCode, QStringLiteral("81"));
    }

    // The prices show as the locale writes a number, never in exponent form: an owner who
    // keeps a currency without decimals has prices of hundreds of thousands.
    void pricesShowInFull_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("purchase");
        QTest::addColumn<double>("sale");
        QTest::addColumn<QString>("shownPurchase");
        QTest::addColumn<QString>("shownSale");
        // 1500000 is the telling value: formatted with Qt's default of six significant digits it
        // would read 1.5e+06. The empty locale name asks for no particular locale.
        QTest::newRow("hundred thousand") << "" << 100000.0 << 1500000.0 << "100000"
                                          << "1500000";
        // The decimal sign follows the locale, but the thousands are not grouped: 1234.5 gives
        // "1234,5".
        QTest::newRow("fr_FR") << "fr_FR.UTF-8" << 200000.0 << 1234.5 << "200000"
                               << "1234,5";
        QTest::newRow("de_DE") << "de_DE.UTF-8" << 54.6 << 3000000.0 << "54,6"
                               << "3000000";
    }
    void pricesShowInFull()
    {
        QFETCH(QString, locale);
        // True means that the row has been dealt with under its own locale, so the body must not
        // go on here. It comes before any check because the expected texts hold in that locale
        // only.
        if (mirltest::ranUnderLocale(locale)) return;
        QFETCH(double, purchase);
        QFETCH(double, sale);
        QFETCH(QString, shownPurchase);
        QFETCH(QString, shownSale);
        // A second exit, with the prices of the row; the one from init keeps its 50 and 80.
        const qint32 kept = addPalmerExit(1, QStringLiteral("20240401"), 1, purchase, sale);
        stock::ReadExitForEdit(kept);
        stock::Fmirl81 w;
        showWindow(&w);
        QCOMPARE(w.txtPUA->text(), shownPurchase);
        QCOMPARE(w.txtPUV->text(), shownSale);
        // Shown as loaded, the prices are no change.
        pick(&w, w.cmbTSo, QStringLiteral("Offert"));
        // Choosing a type makes the save write the prices too, so the text in the two boxes has to
        // be read back into the very numbers it was made from.
        click(&w, w.btnValider);
        QTRY_VERIFY(!w.isVisible());
        // Same reading as exitValue, but for the exit added in this test.
        const auto value = [&](const char *column) {
            return cell(QStringLiteral("SELECT \"%1\" FROM Sortie WHERE MvS_Id = ?")
                            .arg(QString::fromUtf8(column)),
                        {kept})
                .toDouble();
        };
        // Exact comparison: under fr_FR "1234,5" must come back as 1234.5, with neither the
        // decimals lost nor the comma skipped.
        QCOMPARE(value("PrixUn"), purchase);
        QCOMPARE(value("PrixUV"), sale);
    }

    void pricesAreCaptionedInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("purchase");
        QTest::addColumn<QString>("sale");
        // The blank after the apostrophe in "Prix d' Achat :" is part of the expected caption.
        QTest::newRow("French") << "French"
                                << "Prix d' Achat :"
                                << "Prix de Vente :";
        QTest::newRow("English") << "English"
                                 << "Purchase price :"
                                 << "Sale price :";
        QTest::newRow("German") << "German"
                                << "Einkaufspreis :"
                                << "Verkaufspreis :";
    }
    void pricesAreCaptionedInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, purchase);
        QFETCH(QString, sale);
        // The language is chosen before the window is made, so the captions are those of a window
        // opened in that language; changing it under an open window is not covered.
        mirltest::useLanguage(language);
        stock::ReadExitForEdit(exit_);
        stock::Fmirl81 w;
        showWindow(&w);
        QCOMPARE(w.lblPUA->text(), purchase);
        QCOMPARE(w.lblPUV->text(), sale);
    }

    void anExitWithoutTypeCanBeGivenTheFirstOne()
    {
        stock::ReadExitForEdit(exit_);
        // Only the record in memory is changed, after the load and before the window is made; the
        // row in Sortie keeps type 1.
        db::Sortie.TSr_Id = 0;
        stock::Fmirl81 w;
        showWindow(&w);
        // The label still reads Bu although the id is now 0, so it does not come from the id set
        // here.
        QCOMPARE(w.lblActTSo->text(), QStringLiteral("Bu"));
        // With no current type to leave out, all five types are offered, and Bu, the first one,
        // can be chosen.
        QCOMPARE(items(w.cmbTSo), (QStringList{"Bu", "Offert", "Vendu", "Cassé", "Perdu"}));
    }

    void validateFollowsTheInput_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("a type") << "type" << true;
        QTest::newRow("the comment") << "comment" << true;
        // Two edits that end on the text first shown: the button compares the text with the loaded
        // one and does not just remember that a key was pressed.
        QTest::newRow("the comment and back") << "comment back" << false;
        // Three blanks added at the end do not count as a change of the comment.
        QTest::newRow("blanks after the comment") << "blanks" << false;
        // A price goes with an exit type only: changed alone, it is nothing to save.
        QTest::newRow("the purchase price") << "purchase" << false;
        QTest::newRow("the sale price") << "sale" << false;
        // Here it is the comment that enables the button; the same price change without it leaves
        // the button disabled two rows above.
        QTest::newRow("the comment and a price") << "comment purchase" << true;
    }
    void validateFollowsTheInput()
    {
        QFETCH(QString, change);
        QFETCH(bool, enabled);
        stock::ReadExitForEdit(exit_);
        stock::Fmirl81 w;
        showWindow(&w);
        // The word in the row is matched by its start or its end, so that one row can ask for
        // several edits. "comment purchase" starts with comment and ends with purchase: it types
        // the comment, then the price. "nothing" matches none and leaves the window as opened.
        if (change == QLatin1String("type")) pick(&w, w.cmbTSo, QStringLiteral("Vendu"));
        if (change.startsWith(QLatin1String("comment"))) typeComment(w, QStringLiteral("Pour Paul"));
        // Comes after the line above, which also runs for "comment back": the comment is first
        // changed, then typed again as it was shown, with an apostrophe and not the stored #.
        if (change == QLatin1String("comment back")) typeComment(w, QStringLiteral("Anniversaire d'Anne"));
        if (change == QLatin1String("blanks")) typeComment(w, QStringLiteral("   "), false);
        if (change.endsWith(QLatin1String("purchase"))) typeInto(&w, w.txtPUA, QStringLiteral("55"));
        if (change == QLatin1String("sale")) typeInto(&w, w.txtPUV, QStringLiteral("90"));
        QCOMPARE(w.btnValider->isEnabled(), enabled);
    }

    void savesTypePricesAndComment()
    {
        stock::ReadExitForEdit(exit_);
        stock::Fmirl81 w;
        showWindow(&w);
        pick(&w, w.cmbTSo, QStringLiteral("Vendu"));
        // The comma is taken as the decimal sign: 12,5 is saved as 12.5.
        typeInto(&w, w.txtPUA, QStringLiteral("12,5"));
        // An emptied price does not block the save; it reads back as 0 below.
        typeInto(&w, w.txtPUV, QString());
        typeComment(w, QStringLiteral("Vendu à Paul"));
        click(&w, w.btnValider);
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // Vendu has id 3, though it stands second in this list: the id saved is that of the type,
        // not its position.
        QCOMPARE(exitValue("TSr_Id").toInt(), 3);
        QCOMPARE(exitValue("PrixUn").toDouble(), 12.5);
        // The owner keeps the euro, so the euro price PrixUE follows the purchase price without
        // conversion.
        QCOMPARE(exitValue("PrixUE").toDouble(), 12.5);
        QCOMPARE(exitValue("PrixUV").toDouble(), 0.0);
        // The quantity and the date are not edited in this window and must keep the values given
        // in init.
        QCOMPARE(exitValue("QtéCnt").toInt(), 2);
        QCOMPARE(exitValue("Dat1").toString(), QStringLiteral("20240315"));
        QCOMPARE(commentOf(exit_).toString().trimmed(), QStringLiteral("Vendu à Paul"));
        // The one row beyond kExitComments is the one init added: saving rewrites it and does not
        // add a second one.
        QCOMPARE(count(QStringLiteral("CmtSor")), cellar::kExitComments + 1);
        // A save has to mark the data as changed.
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
    }

    // Validate with no exit type chosen saves the comment and closes; the exit keeps its
    // type and prices, so the prices typed are still the stored ones when the window opens
    // again. Chosen then with a type, they are saved.
    void withoutATypeOnlyTheCommentIsSaved_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("by mouse") << "" << false;
        QTest::newRow("by keyboard") << "" << true;
        // Under fr_FR the same keys, comma included, are typed; the keyboard path also checks
        // where the focus goes at each step.
        QTest::newRow("by keyboard fr_FR") << "fr_FR.UTF-8" << true;
        QTest::newRow("by mouse de_DE") << "de_DE.UTF-8" << false;
    }
    void withoutATypeOnlyTheCommentIsSaved()
    {
        QFETCH(QString, locale);
        if (mirltest::ranUnderLocale(locale)) return;
        QFETCH(bool, keyboard);
        // The last character lies outside the 16-bit range, so a QString holds it as two units. It
        // must come through typing, saving and loading without being split.
        const QString comment = QStringLiteral("Pour Paul \U0001F377");
        // Joins the type, the three prices and MvSMaj into one text, so that a single comparison
        // before and after shows whether the save touched any of them.
        const auto exitRow = [this] {
            return cell(QStringLiteral("SELECT TSr_Id || '|' || PrixUn || '|' || PrixUV || '|' || PrixUE || "
                                       "'|' || MvSMaj FROM Sortie WHERE MvS_Id = ?"),
                        {exit_})
                .toString();
        };
        // All the stock lines as one text, with their quantity and SolMaj. The inner ORDER BY puts
        // the lines in the same order in both readings, so a difference means a changed line.
        const auto stockLines = [] {
            return cell(QStringLiteral("SELECT group_concat(Sol_Id || '|' || QtéCnt || '|' || SolMaj, ';') "
                                       "FROM (SELECT * FROM Solde ORDER BY Sol_Id)"))
                .toString();
        };
        const QString storedExit = exitRow();
        const QString storedLines = stockLines();
        // Counted before the first save: both saves must rewrite the existing comment row, so this
        // number holds to the end.
        const int comments = count(QStringLiteral("CmtSor"));
        // The window filled and validated, by mouse or by keyboard.
        const auto edit = [&](stock::Fmirl81 &w, const QString &type, const QString &purchase,
                              const QString &sale, const QString &text) {
            // The keyboard path depends on the window opening with the focus in the comment and on
            // the tab order comment, type, purchase price, sale price. Each focus check guards the
            // keys that follow, which would otherwise land in another box. Ctrl+A makes the typed
            // text replace the old one.
            if (keyboard) {
                QCOMPARE(mirltest::focused(&w), static_cast<QWidget *>(w.txtCom));
                mirltest::pressKey(&w, Qt::Key_A, Qt::ControlModifier);
                mirltest::typeKeys(&w, text);
                mirltest::pressTab(&w);
                QCOMPARE(mirltest::focused(&w), static_cast<QWidget *>(w.cmbTSo));
                // One letter is enough to choose in the closed list: V matches Vendu alone among
                // Offert, Vendu, Cassé and Perdu.
                if (!type.isEmpty()) mirltest::typeKeys(&w, type.left(1));
                mirltest::pressTab(&w);
                QCOMPARE(mirltest::focused(&w), static_cast<QWidget *>(w.txtPUA));
                mirltest::pressKey(&w, Qt::Key_A, Qt::ControlModifier);
                mirltest::typeKeys(&w, purchase);
                mirltest::pressTab(&w);
                QCOMPARE(mirltest::focused(&w), static_cast<QWidget *>(w.txtPUV));
                mirltest::pressKey(&w, Qt::Key_A, Qt::ControlModifier);
                mirltest::typeKeys(&w, sale);
                // Validates by the button's access key, without tabbing on to it.
                mirltest::pressAccessKey(&w, w.btnValider);
            } else {
                typeComment(w, text);
                if (!type.isEmpty()) pick(&w, w.cmbTSo, type);
                typeInto(&w, w.txtPUA, purchase);
                typeInto(&w, w.txtPUV, sale);
                click(&w, w.btnValider);
            }
            // An empty type stands for no choice: the list must then still show nothing, which
            // proves that passing through it with Tab chose none.
            QCOMPARE(w.cmbTSo->currentText(), type);
        };

        stock::ReadExitForEdit(exit_);
        {
            // The block ends the first window's life before the exit is loaded again and the
            // second window is made.
            stock::Fmirl81 w;
            showWindow(&w);
            // Empties the record of shown windows once the window is open, so that the check below
            // sees only what validating brought up.
            mirltest::clearShownWindows();
            // Prices are typed but no type is chosen: 12,5 and 99 must be dropped, without a
            // message, while the comment is saved.
            edit(w, QString(), QStringLiteral("12,5"), QStringLiteral("99"), comment);
            QTRY_VERIFY(!w.isVisible());
            QCOMPARE(w.result(), int(QDialog::Accepted));
            QCOMPARE(mirltest::shownMessages(), QStringList());
        }
        QCOMPARE(commentOf(exit_).toString().trimmed(), comment);
        QCOMPARE(count(QStringLiteral("CmtSor")), comments);
        // Even MvSMaj is unchanged: the exit row was not rewritten with its old values, it was not
        // written at all.
        QCOMPARE(exitRow(), storedExit);
        QCOMPARE(stockLines(), storedLines);

        // Loaded afresh, so the second window shows what the table holds and not what was typed
        // into the first.
        stock::ReadExitForEdit(exit_);
        stock::Fmirl81 again;
        showWindow(&again);
        QCOMPARE(again.txtPUA->text(), QStringLiteral("50"));
        QCOMPARE(again.txtPUV->text(), QStringLiteral("80"));
        QCOMPARE(again.txtCom->toPlainText(), comment);
        // The same purchase price as before, this time with a type: now it is written. The sale
        // price is typed as the stored 80 and the comment as already saved, so neither changes.
        edit(again, QStringLiteral("Vendu"), QStringLiteral("12,5"), QStringLiteral("80"), comment);
        QTRY_VERIFY(!again.isVisible());
        QCOMPARE(again.result(), int(QDialog::Accepted));
        QCOMPARE(exitValue("TSr_Id").toInt(), 3);
        QCOMPARE(exitValue("PrixUn").toDouble(), 12.5);
        QCOMPARE(exitValue("PrixUE").toDouble(), 12.5);
        QCOMPARE(exitValue("PrixUV").toDouble(), 80.0);
        QCOMPARE(commentOf(exit_).toString().trimmed(), comment);
        QCOMPARE(count(QStringLiteral("CmtSor")), comments);
        // Changing the type and the prices of an exit does not move bottles, so the stock lines
        // stay as they were.
        QCOMPARE(stockLines(), storedLines);
    }

    void aFailedSaveWritesNothingAndKeepsTheWindow()
    {
        // Makes any update of Sortie fail in the middle of the save. A temporary trigger belongs
        // to this connection only and is not written into the cellar's own file.
        db::exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON data.Sortie "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        stock::ReadExitForEdit(exit_);
        stock::Fmirl81 w;
        showWindow(&w);
        pick(&w, w.cmbTSo, QStringLiteral("Vendu"));
        typeComment(w, QStringLiteral("Vendu à Paul"));
        // Only the windows brought up by the click are to be counted.
        mirltest::clearShownWindows();
        click(&w, w.btnValider);
        // Dropped before the first check: a failed QCOMPARE leaves the function at once, and the
        // trigger would stay behind.
        db::exec(QStringLiteral("DROP TRIGGER temp.refuse"));
        const QList<mirltest::ShownWindow> shown = mirltest::shownWindows();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().name, QStringLiteral("Fmirl20"));
        // Reported once everything was rolled back.
        QVERIFY(!shown.first().duringTransaction);
        // The window stays open with the input still in it and Validate enabled, so the user can
        // try again.
        QVERIFY(w.isVisible());
        QVERIFY(w.btnValider->isEnabled());
        QCOMPARE(exitValue("TSr_Id").toInt(), 1);
        // The raw text with its # shows that the comment row was not rewritten either: both rows
        // are saved or neither is.
        QCOMPARE(commentOf(exit_).toString(), QStringLiteral("Anniversaire d#Anne"));
    }

    // The rights of a read-only user refuse the save: told in plain words, not the database's.
    void aReadOnlyUserIsToldPlainly()
    {
        stock::ReadExitForEdit(exit_);
        stock::Fmirl81 w;
        showWindow(&w);
        pick(&w, w.cmbTSo, QStringLiteral("Vendu"));
        mirltest::clearShownWindows();
        // The rights are lowered only around the click, so that loading and filling the window run
        // with full rights. They are put back before the checks, since a failing check ends the
        // test there.
        db::UserRights = QStringLiteral("LEC");
        click(&w, w.btnValider);
        db::UserRights = QStringLiteral("ALL");
        // Compared with the text of the resource, so the test does not depend on the interface
        // language or the wording.
        QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(QStringLiteral("Fmirl21102mes"))});
        // A plain message window, unlike the Fmirl20 that reports a failure of the database
        // itself.
        QCOMPARE(mirltest::shownWindows().first().name, QStringLiteral("FMsg"));
        QVERIFY(w.isVisible());
        QCOMPARE(exitValue("TSr_Id").toInt(), 1);
    }

    // The price typed is in the owner's currency, the euro here, whatever currency the exit
    // was first typed in.
    void aTypedPriceIsSavedInTheOwnersEuros_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("euros");
        QTest::newRow("euro") << "EUR"
                              << "22" << 22.0;
        QTest::newRow("euro written small") << "eur"
                                            << "22" << 22.0;
        // With the rate at 1.1, a conversion from the exit's own currency would turn 22 into 20.
        // The expected 22 shows that DevOri plays no part in reading the typed price.
        QTest::newRow("dollar at 1.1") << "USD"
                                       << "22" << 22.0;
    }
    void aTypedPriceIsSavedInTheOwnersEuros()
    {
        QFETCH(QString, currency);
        QFETCH(QString, typed);
        QFETCH(double, euros);
        // Fixes the dollar's rate at a value other than 1, so that an unwanted conversion would
        // show in PrixUE.
        db::exec(QStringLiteral("UPDATE Devise SET Taux = 1.1 WHERE DevCod = 'USD'"));
        db::exec(QStringLiteral("UPDATE Sortie SET DevOri = ? WHERE MvS_Id = ?"), {currency, exit_});
        // One bottle, type 2, bought at 40, with no sale price and no comment row: the save has to
        // create that row.
        const qint32 bare = addPalmerExit(1, QStringLiteral("20240401"), 2, 40.0, 0.0);
        db::exec(QStringLiteral("UPDATE Sortie SET DevOri = ? WHERE MvS_Id = ?"), {currency, bare});
        // DevOri was changed directly in the table, so the tables are reopened before the exit is
        // loaded.
        reopenTables();
        stock::ReadExitForEdit(bare);
        stock::Fmirl81 w;
        showWindow(&w);
        pick(&w, w.cmbTSo, QStringLiteral("Vendu"));
        typeInto(&w, w.txtPUA, typed);
        click(&w, w.btnValider);
        QTRY_VERIFY(!w.isVisible());
        const auto value = [&](const char *column) {
            return cell(
                QStringLiteral("SELECT \"%1\" FROM Sortie WHERE MvS_Id = ?").arg(QString::fromUtf8(column)),
                {bare});
        };
        QCOMPARE(value("PrixUn").toDouble(), typed.toDouble());
        QCOMPARE(value("PrixUE").toDouble(), euros);
        QCOMPARE(value("TSr_Id").toInt(), 3);
        // The comment row is written with every save, blank here.
        QCOMPARE(commentOf(bare).toString(), QString(255, u' '));
    }

    // An owner who keeps another currency types his prices in it: the euro price is the
    // purchase price brought back from his currency, or stays as it was while the purchase
    // price does, so that the exit costs what it did once he is back to the euro.
    void anOwnerInAnotherCurrency_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("purchase"); // empty: left as shown
        QTest::addColumn<double>("bought");    // PrixUn in won
        QTest::addColumn<double>("euros");
        // The purchase price is left as shown, so PrixUE must stay at the 54.6 it had before the
        // owner changed currency.
        QTest::newRow("sale price only") << ""
                                         << "" << 82574.0 << 54.6;
        // 90000 won at 1512.34 won to the euro is 59.5104, stored as 59.51.
        QTest::newRow("purchase price") << ""
                                        << "90000" << 90000.0 << 59.51;
        // Typed with a blank between the thousands, as a French user may write it: it must be read
        // as 90000 and not as 90.
        QTest::newRow("purchase price fr_FR") << "fr_FR.UTF-8"
                                              << "90 000" << 90000.0 << 59.51;
        QTest::newRow("sale price only de_DE") << "de_DE.UTF-8"
                                               << "" << 82574.0 << 54.6;
    }
    void anOwnerInAnotherCurrency()
    {
        QFETCH(QString, locale);
        if (mirltest::ranUnderLocale(locale)) return;
        QFETCH(QString, purchase);
        QFETCH(double, bought);
        QFETCH(double, euros);
        // Made while the owner still keeps the euro, so PrixUE starts as the true price of 54.6.
        const qint32 kept = addPalmerExit(1, QStringLiteral("20240401"), 1, 54.6, 70.0);
        const auto value = [&](const char *column) {
            return cell(QStringLiteral("SELECT \"%1\" FROM Sortie WHERE MvS_Id = ?")
                            .arg(QString::fromUtf8(column)),
                        {kept})
                .toDouble();
        };
        convertOwnerInto(QStringLiteral("KRW"), 1512.34, false);
        // 54.6 × 1512.34 is 82573.76, rounded to 82574 because the won has no decimals. This makes
        // sure that the conversion took place before the window is tested.
        QCOMPARE(value("PrixUn"), 82574.0);
        // Loaded after the conversion, so that the window shows the prices in won.
        stock::ReadExitForEdit(kept);
        stock::Fmirl81 w;
        showWindow(&w);
        pick(&w, w.cmbTSo, QStringLiteral("Offert"));
        // When the row gives no purchase price the box is not touched at all, which is the case
        // where PrixUE must not be worked out again.
        if (!purchase.isEmpty()) typeInto(&w, w.txtPUA, purchase);
        typeInto(&w, w.txtPUV, QStringLiteral("95"));
        click(&w, w.btnValider);
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(value("PrixUn"), bought);
        QCOMPARE(value("PrixUV"), 95.0);
        QCOMPARE(value("PrixUE"), euros);

        // Back in the euro, the purchase price must equal the euro price kept beside it: 54.6
        // where it was left alone, 59.51 where 90000 was typed.
        convertOwnerInto(QStringLiteral("EUR"), 1, true);
        QCOMPARE(value("PrixUn"), euros);
        QCOMPARE(value("PrixUE"), euros);
        // The exit from init, never opened here, returns to exactly 50 after going into won and
        // back.
        QCOMPARE(exitValue("PrixUn").toDouble(), 50.0);
    }

    void aLongCommentIsCutOnceWithOneMessage()
    {
        stock::ReadExitForEdit(exit_);
        stock::Fmirl81 w;
        showWindow(&w);
        mirltest::clearShownWindows();
        w.txtCom->setFocus();
        w.txtCom->selectAll();
        // Puts 300 characters in at once, as a paste does, so the limit is passed in a single
        // change and not key by key.
        w.txtCom->insertPlainText(QString(300, u'x'));
        backTo(&w);
        // Cutting the text is itself a change of the box; it must not bring up a second message.
        QCOMPARE(mirltest::shownMessages().size(), 1);
        // The first 255 characters are kept and the last 45 dropped.
        QCOMPARE(w.txtCom->toPlainText(), QString(255, u'x'));
    }

    void closingWritesNothing()
    {
        stock::ReadExitForEdit(exit_);
        stock::Fmirl81 w;
        showWindow(&w);
        // Both a type and a comment are changed, so there is something to save and Validate could
        // be pressed; closing must still drop it without writing.
        pick(&w, w.cmbTSo, QStringLiteral("Perdu"));
        typeComment(w, QStringLiteral("rien"));
        click(&w, w.btnFermer);
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(exitValue("TSr_Id").toInt(), 1);
        // Compared without trimming: the row is still exactly as init stored it.
        QCOMPARE(commentOf(exit_).toString(), QStringLiteral("Anniversaire d#Anne"));
        QCOMPARE(core::HelpCtx, 1003);
    }
};
MIRL_TEST_CLASS(TestExitEdit)

#include "exit_edit_test.moc"
