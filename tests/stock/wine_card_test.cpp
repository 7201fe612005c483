// The fixed wine card: what it shows of its stock line, the rack plan and tasting sheet
// offered from it, and the drinking window edited on it, stored in that line and shown again
// at the next opening and by the entry or exit window that opened the card.

#include "exit_driver.h"
#include "support/entry_driver.h"
#include "support/locale_run.h"
#include "support/test_main.h"
#include "support/ui_driver.h"
#include "wine_card_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/db/connection.h"
#include "data/db/reference_records.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/stock/entry_state.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/exit_window.h"
#include "windows/stock/fixed_wine_card.h"
#include "windows/stock/pick_box.h"
#include "windows/table/window_table.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <memory>
#include <optional>

using namespace exittest;

// Qt Test runs each test slot once per row of the slot of the same name ending in _data, so a new
// case is usually just a new row. The tests read the card's labels and boxes, drive it by keys and
// mouse, and look in the Solde table for what was stored. Where both cards must behave alike, a
// wineCard column or a loop over the two openers chooses the card, and the widgets are then found
// by object name instead of by member.
class TestFixedWineCard : public QObject
{
    Q_OBJECT

    static std::unique_ptr<stock::Fmirl41> openCard(qint32 line)
    {
        // The cast is unchecked, so this helper must stay tied to openFixedCard. The caller owns
        // the card, which is deleted when the pointer goes out of scope, also when a failed check
        // leaves the test early.
        return std::unique_ptr<stock::Fmirl41>(static_cast<stock::Fmirl41 *>(cardtest::openFixedCard(line)));
    }

private Q_SLOTS:
    // Runs before each test and before each data row, so a row that changes prices or adds sheets
    // leaves nothing to the next one.
    void init() { freshCellar(); }

    void showsTheLine_data()
    {
        // The values are the quantity times the unit prices: 5 × 50.00 = 250.00 bought and 5 ×
        // 60.00 = 300.00 sold. The whole-unit rows expect the same amounts without decimals.
        QTest::addColumn<qint32>("line");
        QTest::addColumn<bool>("decimals");
        QTest::addColumn<QStringList>("shown"); // quantity, unit prices, values
        QTest::newRow("decimals") << 1 << true << QStringList{"5", "50.00", "60.00", "250.00", "300.00"};
        QTest::newRow("whole units") << 1 << false << QStringList{"5", "50", "60", "250", "300"};
        // Without prices only the purchase price shows a zero. The sale price and both values hold
        // a single space, which is not an empty string to QCOMPARE.
        QTest::newRow("no prices") << 2 << true << QStringList{"4", "0.00", " ", " ", " "};
        QTest::newRow("no prices, whole units") << 2 << false << QStringList{"4", "0", " ", " ", " "};
    }
    void showsTheLine()
    {
        QFETCH(qint32, line);
        QFETCH(bool, decimals);
        QFETCH(QStringList, shown);
        // Set before the card opens, because the labels are compared just as the opening left
        // them.
        db::CliDevise.Decim = decimals;
        auto card = openCard(line);
        QCOMPARE((QStringList{card->lblQte->text(), card->lblPUA->text(), card->lblPUV->text(),
                              card->lblMtA->text(), card->lblMtV->text()}),
                 shown);
        QCOMPARE(card->lblDevPUA->text(), QStringLiteral("€"));
        QCOMPARE(card->lblCru->text(), QStringLiteral("Palmer"));
        QCOMPARE(card->lblPays->text(), QStringLiteral("France"));
        // The open card leaves its code in this global, so the check has to run while the card is
        // still alive.
        QCOMPARE(core::FormCode, QStringLiteral("41"));
    }

    // Both cards write their amounts as the stock list does: with the regional decimal
    // separator and no thousands separator.
    void amountsTakeTheRegionalSeparator_data()
    {
        // The expected amounts leave out the quantity, which has no separator to show. Prices are
        // given as numbers, so that only the card's own formatting decides the text.
        QTest::addColumn<bool>("wineCard"); // the card reached through the lists, else the fixed one
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint32>("line");
        QTest::addColumn<double>("price");      // the purchase price set first; 0 keeps the stored one
        QTest::addColumn<QStringList>("shown"); // unit prices, values
        QTest::newRow("fixed card, French") << false << "fr_FR" << cellar::kPalmer2015 << 0.0
                                            << QStringList{"50,00", "60,00", "250,00", "300,00"};
        // A price above a thousand is needed to show that no thousands separator slips in: German
        // would write 1.250,50, the card 1250,50. The value follows from it, 5 × 1250.50 =
        // 6252,50.
        QTest::newRow("wine card, German") << true << "de_DE" << cellar::kPalmer2015 << 1250.5
                                           << QStringList{"1250,50", "60,00", "6252,50", "300,00"};
        QTest::newRow("fixed card, no prices")
            << false << "fr_FR" << cellar::kPalmer2018 << 0.0 << QStringList{"0,00", " ", " ", " "};
        QTest::newRow("wine card, English") << true << "en_GB" << cellar::kPalmer2015 << 0.0
                                            << QStringList{"50.00", "60.00", "250.00", "300.00"};
    }
    void amountsTakeTheRegionalSeparator()
    {
        QFETCH(bool, wineCard);
        QFETCH(QString, locale);
        QFETCH(qint32, line);
        QFETCH(double, price);
        QFETCH(QStringList, shown);
        // The default locale has to be in place before the card is built and fills its labels.
        QLocale::setDefault(QLocale(locale));
        // The guard puts the system's locale back on every way out, a failed check included. It is
        // declared before the card, so the card is destroyed first, still under the row's locale.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        // Zero is the mark for "keep the stored price", so a row cannot use it to test a price of
        // zero.
        if (price != 0) {
            db::exec(QStringLiteral("UPDATE Solde SET PrixUn = ? WHERE Sol_Id = ?"), {price, line});
            // The update went to the database directly, past the tables already open, hence the
            // reopening before the card reads the line.
            reopenTables();
        }
        db::CliDevise.Decim = true;
        // Both cards are held as plain dialogs here, so the four labels must keep the same object
        // names on each of them.
        std::unique_ptr<QDialog> card(wineCard ? cardtest::openWineCard(line)
                                               : cardtest::openFixedCard(line));
        QStringList amounts;
        for (const char *name : {"lblPUA", "lblPUV", "lblMtA", "lblMtV"})
            amounts << card->findChild<QLabel *>(QLatin1String(name))->text();
        QCOMPARE(amounts, shown);
    }

    // The grape shares stand in one column whatever the names' widths, and the supplier's
    // name, postal code and town show whole.
    void sharesInOneColumnAndTheSupplierWhole_data()
    {
        QTest::addColumn<bool>("wineCard"); // the card reached through the lists, else the fixed one
        QTest::newRow("fixed card") << false;
        QTest::newRow("wine card") << true;
    }
    void sharesInOneColumnAndTheSupplierWhole()
    {
        QFETCH(bool, wineCard);
        // Links one grape and its share to the Palmer red. The grape is looked up by its name
        // rather than by a fixed id, and the name doubles as the failure message when the cellar
        // has no such grape.
        const auto grape = [](const char *name, double share) {
            const QVariant grapeId =
                cell(QStringLiteral("SELECT Cep_Id FROM Cepage WHERE CepLib = ?"), {QString::fromUtf8(name)});
            QVERIFY2(grapeId.isValid(), name);
            addRow(QStringLiteral("CruCep"), {{QStringLiteral("Cru_Id"), cellar::kPalmer},
                                              {QStringLiteral("Cep_Id"), grapeId},
                                              {QStringLiteral("Cou_Id"), cellar::kRed},
                                              {QStringLiteral("CepPro"), share}});
        };
        // The three names differ in width and the shares in number of digits, two against one, so
        // the lines end together only if the shares are really aligned on the right.
        grape("Cabernet Sauvignon", 60);
        grape("Merlot", 35);
        grape("Petit Verdot", 5);
        addPalmerEntry(1, QStringLiteral("20240105"), 50);
        std::unique_ptr<QDialog> card(wineCard ? cardtest::openWineCard(cellar::kPalmer2015)
                                               : cardtest::openFixedCard(cellar::kPalmer2015));
        auto *grapes = card->findChild<QListWidget *>(QStringLiteral("lstCep"));
        QCOMPARE(grapes->count(), 3);
        // Where each line's ink ends, on the list as it shows.
        // The list lays its new items out once the events waiting are handled.
        QCoreApplication::processEvents();
        // The text is checked on the picture and not on the item strings, since padding that looks
        // even in characters is uneven in a proportional font.
        const QImage shown = grapes->viewport()->grab().toImage();
        // The picture is in device pixels, the item rectangles in logical ones. At a ratio of 2, a
        // row from 10 to 25 is scanned from pixel 20 to 50.
        const qreal ratio = shown.devicePixelRatio();
        QList<int> ends;
        for (int i = 0; i < grapes->count(); ++i) {
            const QRect row = grapes->visualItemRect(grapes->item(i));
            const int y0 = int(row.top() * ratio), y1 = int(row.bottom() * ratio);
            // The background is sampled one pixel inside the right edge at mid height, so the row
            // must have no text there. Taking it from each row keeps the comparison valid whatever
            // colour the row has.
            const QRgb ground = shown.pixel(int(row.right() * ratio) - 1, (y0 + y1) / 2);
            int end = -1;
            // Finds the rightmost ink of the row. Each pixel line is scanned from the right and
            // only down to the best column so far: once ink is found at 120, later lines stop at
            // 121, so end can only grow.
            for (int y = y0; y <= y1; ++y) {
                for (int x = int(row.right() * ratio) - 1; x > end; --x) {
                    // Ink is a pixel more than 60 grey levels away from the background, darker or
                    // lighter, so light text on a dark theme counts too. On white, 255, everything
                    // below 195 is ink and the faint edge of a smoothed letter is not.
                    if (qGray(shown.pixel(x, y)) < qGray(ground) - 60 ||
                        qGray(shown.pixel(x, y)) > qGray(ground) + 60) {
                        end = x;
                        break;
                    }
                }
            }
            ends << end;
        }
        // A row without ink keeps -1, and three blank rows would agree with each other; asking for
        // a positive end rules that out. The message gives the three columns found.
        QVERIFY2(ends.at(0) > 0 && ends.at(0) == ends.at(1) && ends.at(1) == ends.at(2),
                 qPrintable(QStringLiteral("%1 %2 %3").arg(ends.at(0)).arg(ends.at(1)).arg(ends.at(2))));
        auto *suppliers = card->findChild<QComboBox *>(QStringLiteral("cmbFou"));
        QStyleOptionComboBox option;
        option.initFrom(suppliers);
        option.rect = suppliers->rect();
        // The style tells which part of the box is left for the text beside its frame and arrow.
        // Measured against the whole box, a name running under the arrow would still pass.
        const QRect field = suppliers->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, suppliers);
        // An empty name has no width and would fit anywhere, so it is excluded before the widths
        // are compared.
        QVERIFY(!suppliers->currentText().isEmpty());
        QVERIFY2(field.width() >= suppliers->fontMetrics().horizontalAdvance(suppliers->currentText()),
                 qPrintable(suppliers->currentText()));
    }

    // The rows and the check are shared through cardtest. The check takes the opener as its
    // argument, so the same edits can be run on another card.
    void editsTheDrinkingWindow_data() { cardtest::drinkingWindowRows(); }
    void editsTheDrinkingWindow() { cardtest::checkDrinkingWindowEdit(cardtest::openFixedCard); }

    // A blank, as a French or German keyboard or a copied figure brings it, among the
    // digits of a year or a number of keeping years is skipped: 1 2 saves 12, on both cards.
    void aBlankAmongTheDigitsOfAYearIsSkipped_data()
    {
        // The test itself fetches only card and locale. The other columns are there for
        // checkDrinkingWindowEdit, which receives nothing but the opener, so their names and types
        // have to match what it fetches.
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shownAgain");
        QTest::addColumn<int>("messages");
        // Five blanks, three fields and two cards give 30 rows. The no-break spaces come once with
        // no locale named and once under a French one.
        const struct
        {
            const char *name, *locale;
            QChar blank;
        } blanks[] = {{"blank", "", u' '},
                      {"no-break space", "", QChar(0x00A0)},
                      {"narrow no-break space", "", QChar(0x202F)},
                      {"no-break space, fr_FR", "fr_FR.UTF-8", QChar(0x00A0)},
                      {"narrow no-break space, fr_FR", "fr_FR.UTF-8", QChar(0x202F)}};
        // A peak year of 12 is kept but shows empty, outside the years a peak shows.
        const struct
        {
            // MntOri holds both peak years in one number, the first before the decimal point and
            // the second as ten-thousandths. The line starts with 2025 and 2030, that is
            // 2025.2030. A first year of 12 gives 12 + 0.2030 = 12.203, a second year of 12 gives
            // 2025 + 0.0012 = 2025.0012. The keeping year has QtéCnd to itself and is stored as
            // typed.
            const char *field, *column;
            QVariant stored;
            const char *shownAgain;
        } fields[] = {{"txtGarde", "QtéCnd", QVariant(12), "12"},
                      {"txtApoD", "MntOri", QVariant(12.203), ""},
                      {"txtApoF", "MntOri", QVariant(2025.0012), ""}};
        for (const char *card : {"fixed card", "wine card"}) {
            for (const auto &f : fields) {
                for (const auto &b : blanks)
                    QTest::addRow("%s, %s, %s", card, f.field, b.name)
                        << QString::fromLatin1(card) << QString::fromLatin1(b.locale)
                        << QString::fromLatin1(f.field) << QString(u'1' + QString(b.blank) + u'2') << "btnYes"
                        << "ALL" << QString::fromUtf8(f.column) << f.stored
                        << QString::fromLatin1(f.shownAgain) << 1;
            }
        }
    }
    void aBlankAmongTheDigitsOfAYearIsSkipped()
    {
        QFETCH(QString, card);
        QFETCH(QString, locale);
        // When this returns true the row has had its run under the named locale, and going on
        // would run it a second time here.
        if (mirltest::ranUnderLocale(locale)) return;
        cardtest::checkDrinkingWindowEdit(card == u"fixed card" ? cardtest::openFixedCard
                                                                : cardtest::openWineCard);
    }

    void aFourthDigitMovesOnAndAFifthIsRefused()
    {
        auto card = openCard(cellar::kPalmer2015);
        // The answer is prepared before the typing, because the question comes up as soon as the
        // fourth digit moves the focus on. Answered with No, the field must be back at 2025 while
        // the focus stays on the next field.
        mirltest::answerMessage(QStringLiteral("btnNo"));
        typeInto(card.get(), card->txtApoD, QStringLiteral("2026"));
        backTo(card.get());
        QCOMPARE(card->focusWidget(), card->txtApoF);
        QCOMPARE(card->txtApoD->text(), QStringLiteral("2025"));
        click(card.get(), card->txtApoF);
        // The cursor goes to the end with nothing selected. Otherwise the 7 could replace selected
        // text instead of arriving as a fifth digit after 2030.
        card->txtApoF->end(false);
        type(card.get(), QStringLiteral("7"));
        QCOMPARE(card->txtApoF->text(), QStringLiteral("2030"));
        QCOMPARE(card->focusWidget(), card->txtApoF);
    }

    void opensThePlanOfTheChosenRack_data()
    {
        // Each row names the rack to choose, the cells it must offer and the window that must
        // open: FmirlZ1 for a plain grid, FmirlZ11 for a fixed model.
        QTest::addColumn<bool>("wineCard"); // the card reached through the lists, else the fixed one
        QTest::addColumn<QString>("rack");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("plan");
        QTest::newRow("plain grid") << false << "Cave" << QStringList{"A, 1", "A, 2"} << "FmirlZ1";
        QTest::newRow("fixed model") << false << "Casier2" << QStringList{"C, 3"} << "FmirlZ11";
        QTest::newRow("wine card, fixed model") << true << "Casier2" << QStringList{"C, 3"} << "FmirlZ11";
    }
    void opensThePlanOfTheChosenRack()
    {
        QFETCH(bool, wineCard);
        QFETCH(QString, rack);
        QFETCH(QStringList, cells);
        QFETCH(QString, plan);
        cardtest::addFixedRackOfPalmer2015();
        QString opened;
        QStringList given;
        // Both plan windows are replaced, so opening the wrong one is noticed too. The handler
        // copies its window name, as the loop variable is gone by the time it runs, and reaches
        // opened and given by reference, which is why they are declared before the loop.
        for (const char *window : {"FmirlZ1", "FmirlZ11"})
            mainwin::replaceWindow(QLatin1String(window), [&, name = QString::fromLatin1(window)] {
                opened = name;
                // Copied at the moment of opening, so the test sees the cells that were handed to
                // the plan and not what the shared list holds later.
                given = stock::RngCells;
            });
        std::unique_ptr<QDialog> card(wineCard ? cardtest::openWineCard(cellar::kPalmer2015)
                                               : cardtest::openFixedCard(cellar::kPalmer2015));
        auto *racks = card->findChild<QComboBox *>(QStringLiteral("cmbRng"));
        // Casier2 stands first, so the plain grid row really has to change the rack, and the last
        // check can tell a card filled again from one left on Cave.
        QCOMPARE(items(racks), (QStringList{"Casier2", "Cave"}));
        pick(card.get(), racks, rack);
        QCOMPARE(items(card->findChild<QComboBox *>(QStringLiteral("cmbLC"))), cells);
        click(card.get(), card->findChild<QPushButton *>(QStringLiteral("btnAffRng")));
        QCOMPARE(opened, plan);
        QCOMPARE(given, cells);
        // The card shows the line again afterwards, from its first rack.
        QCOMPARE(racks->currentText(), QStringLiteral("Casier2"));
    }

    void offersTheTastingSheetOfTheWineOnly_data()
    {
        QTest::addColumn<qint32>("line");
        QTest::addColumn<bool>("offered");
        // Both lines are the same wine, and only the vintage differs from that of the sheet. The
        // second row therefore fails if the vintage is left out of the match.
        QTest::newRow("a sheet of the wine and vintage") << cellar::kPalmer2015 << true;
        QTest::newRow("another vintage") << cellar::kPalmer2018 << false;
    }
    void offersTheTastingSheetOfTheWineOnly()
    {
        QFETCH(qint32, line);
        QFETCH(bool, offered);
        // The sheet is added for either row and carries the full identity of the wine, from
        // country to vintage, so that the line alone decides whether the button is enabled.
        addRow(QStringLiteral("Deg"), {{QStringLiteral("Cli_Id"), cellar::kMartin},
                                       {QStringLiteral("Pay_Id"), cellar::kFrance},
                                       {QStringLiteral("Ter_Id"), cellar::kBordeaux},
                                       {QStringLiteral("Cat_Id"), cellar::kRed},
                                       {QStringLiteral("App_Id"), cellar::kMargaux},
                                       {QStringLiteral("Cru_Id"), cellar::kPalmer},
                                       {QStringLiteral("Mil_Id"), cellar::k2015}});
        reopenTables();
        // Both functions are wrapped in the same CardOpener type so that one list can hold them.
        // Each card is destroyed at the end of its turn, before the next one opens.
        for (const cardtest::CardOpener &open :
             {cardtest::CardOpener(cardtest::openFixedCard), cardtest::CardOpener(cardtest::openWineCard)}) {
            std::unique_ptr<QDialog> card(open(line));
            QCOMPARE(card->findChild<QPushButton *>(QStringLiteral("btnDegustation"))->isEnabled(), offered);
        }
    }

    // The drinking window changed and confirmed on the card that the entry or the exit window
    // opened: once the card is closed, the exit window shows it as the line now holds it (the
    // entry window's fill leaves a box whose year the line no longer holds), and the save of
    // either window keeps it.
    void theWindowThatOpenedTheCardKeepsItsDrinkingWindow_data()
    {
        // keptUntil is typed as the keeping year on the card, empty to remove it. keepingShown is
        // what the opening window shows afterwards: with the year removed, the entry window still
        // has the old 2035 and the exit window an empty box.
        QTest::addColumn<bool>("exit");
        QTest::addColumn<QString>("keptUntil");
        QTest::addColumn<QString>("keepingShown");
        QTest::newRow("entry window") << false << "2040"
                                      << "2040";
        QTest::newRow("exit window") << true << "2040"
                                     << "2040";
        QTest::newRow("entry window, keeping year removed") << false << ""
                                                            << "2035";
        QTest::newRow("exit window, keeping year removed") << true << ""
                                                           << "";
    }
    void theWindowThatOpenedTheCardKeepsItsDrinkingWindow()
    {
        QFETCH(bool, exit);
        QFETCH(QString, keptUntil);
        QFETCH(QString, keepingShown);
        // Reads the database directly, so the checks do not depend on what a window shows. The
        // column name is put in quotes and decoded from UTF-8 because of names such as QtéCnt.
        const auto stored = [](const char *column) {
            return cell(
                QStringLiteral("SELECT \"%1\" FROM Solde WHERE Sol_Id = ?").arg(QString::fromUtf8(column)),
                {cellar::kPalmer2015});
        };
        // On the card: drink after and the keeping year changed, each confirmed.
        QList<int> storedByTheCard;
        // This only prepares the steps; they run when the card appears. It must therefore be
        // called before the click on btnCons, and the variables it refers to must live until the
        // card is closed.
        const auto changeOnTheCard = [&] {
            mirltest::whenShown(QStringLiteral("Fmirl41"), [&](QWidget *shown) {
                auto *card = static_cast<stock::Fmirl41 *>(shown);
                backTo(card);
                typeInto(card, card->txtApr, QStringLiteral("06/2031"));
                mirltest::answerMessage(QStringLiteral("btnYes"));
                // Clicking into the next field leaves txtApr, and leaving it is what raises the
                // question answered by the line above.
                click(card, card->txtAvt);
                // The fourth digit moves on, which asks at once.
                mirltest::answerMessage(QStringLiteral("btnYes"));
                typeInto(card, card->txtGarde, keptUntil);
                // An emptied field has no fourth digit to move the focus on, so here a click
                // elsewhere has to make the card ask.
                if (keptUntil.isEmpty()) click(card, card->txtApoD);
                // Read before the card closes, which proves that confirming stored the values and
                // not the closing.
                storedByTheCard = {stored("Apres").toInt(), stored("QtéCnd").toInt()};
                click(card, card->btnFermer);
            });
        };
        // Only one of the two windows is built, but it has to outlive its branch: the saves
        // further down use it, and after and keeping point to its fields.
        std::optional<stock::Fmirl2> entry;
        std::optional<stock::Fmirl9> exitWindow;
        QLineEdit *after = nullptr, *keeping = nullptr;
        if (exit) {
            stock::Fmirl9 &w = exitWindow.emplace();
            takeCellsOffered();
            showWindow(&w);
            pick(&w, w.cmbPays, QStringLiteral("France"));
            pick(&w, w.cmbApp, QStringLiteral("Margaux"));
            pick(&w, w.cmbMil, QStringLiteral("2015"));
            pick(&w, w.cmbTSo, QStringLiteral("Bu"));
            typeInto(&w, w.txtQte, QStringLiteral("1"));
            // The old date is checked before the card is opened, so that 06/2031 can later only
            // come from the change made there.
            QCOMPARE(w.txtApres->text(), QStringLiteral("03/2025"));
            changeOnTheCard();
            click(&w, w.btnCons);
            after = w.txtApres;
            keeping = w.txtGarde;
        } else {
            // Sets the program up again for the entry window. PlanOn has to be turned off after
            // this call, since openCellar, which it runs, turns it on.
            entrytest::freshEntry();
            core::PlanOn = false;
            stock::Fmirl2 &w = entry.emplace();
            entrytest::showWindow(w);
            entrytest::choosePalmer2015(w);
            entrytest::type(w, QStringLiteral("1"));
            entrytest::press(w, Qt::Key_Tab);
            QCOMPARE(w.txtApres->text(), QStringLiteral("03/2025"));
            changeOnTheCard();
            entrytest::click(w, w.btnCons);
            after = w.txtApres;
            keeping = w.txtGarde;
        }
        // A month is stored as year × 100 + month, so 06/2031 is 2031 × 100 + 6 = 203106. A
        // removed keeping year reads as 0 on both sides, as an empty text converts to 0.
        QCOMPARE(storedByTheCard, (QList<int>{203106, keptUntil.toInt()}));
        QCOMPARE(after->text(), QStringLiteral("06/2031"));
        QCOMPARE(keeping->text(), keepingShown);

        // Forgets the windows shown so far, so that the check after the save sees only what the
        // save itself brought up.
        mirltest::clearShownWindows();
        if (exit) {
            pick(&*exitWindow, exitWindow->cmbRng, QStringLiteral("Cave"));
            click(&*exitWindow, exitWindow->btnEnregistrer);
            backTo(&*exitWindow);
        } else {
            entrytest::click(*entry, entry->btnEnregistrer);
        }
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        // The line starts with 5 bottles and one is moved: 5 - 1 = 4 after an exit, 5 + 1 = 6
        // after an entry. This also proves that the save went through.
        QCOMPARE(stored("QtéCnt").toInt(), exit ? 4 : 6);
        QCOMPARE(stored("Apres").toInt(), 203106);
        QCOMPARE(stored("QtéCnd").toInt(), keptUntil.toInt());
        // The date in txtAvt was clicked but not changed, so 12/2030 must come through both saves
        // as it was.
        QCOMPARE(stored("Avant").toInt(), 203012);
    }

    void theExitWindowOpensTheCardOnItsLine()
    {
        QString shownWine;
        // The handler is set before the click and closes the card itself, so the card does not
        // wait for a user. If no card opened, shownWine would stay empty and the comparison would
        // fail.
        mirltest::whenShown(QStringLiteral("Fmirl41"), [&](QWidget *w) {
            shownWine = static_cast<stock::Fmirl41 *>(w)->lblMil->text();
            static_cast<stock::Fmirl41 *>(w)->btnFermer->click();
        });
        // Chosen before the exit window is created, as this shared selection is the only thing
        // that tells the window which line to take.
        core::PickSol = cellar::kPalmer2018;
        stock::Fmirl9 exit;
        showWindow(&exit);
        exit.btnCons->click();
        QCOMPARE(shownWine, QStringLiteral("2018"));
    }
};
MIRL_TEST_CLASS(TestFixedWineCard)

#include "wine_card_test.moc"
