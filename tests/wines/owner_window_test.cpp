// The owner accounts window: creating an owner, and a new currency for the current owner
// that converts its prices; and the decimal rounding of the conversion itself.

#include "wine_fixture.h"

#include "support/keyboard_driver.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/new_data_file.h"
#include "data/db/open_all_tables.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/wines/currency_conversion.h"
#include "windows/table/window_table.h"
#include "windows/wines/owner_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace winetest;

namespace {

// Chooses the item with this text as the user does, with the keyboard: Home, then the arrows
// down to it, each item reached chosen.
void choose(QComboBox *list, const QString &text)
{
    // findText gives -1 for a text the list lacks, so a misspelt label stops here with that label
    // in the output. A failed check in a helper leaves only the helper; the calling test runs on.
    const int i = list->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    list->setFocus();
    // Home puts the choice on row 0 whatever was chosen before, so row i takes exactly i arrows:
    // none for the first item, two for the item at index 2.
    QTest::keyClick(list, Qt::Key_Home);
    for (int n = 0; n < i; ++n)
        QTest::keyClick(list, Qt::Key_Down);
    // Proves that each arrow moved the choice by one row; a key lost to another widget would leave
    // the index short of i.
    QCOMPARE(list->currentIndex(), i);
}

// PrixUn of the owner's stock lines, entries and exits, one list.
QStringList ownerColumn(const char *column, qint32 cliId)
{
    // Reads whichever column the caller names. Table and column names cannot be bound as SQL
    // parameters, so they are put into the text with arg, while the owner's id is bound. Each
    // table is sorted by itself, so the list is Solde's values, then Entree's, then Sortie's.
    QStringList out;
    for (const char *table : {"Solde", "Entree", "Sortie"}) {
        const db::QueryRows rows = db::select(QStringLiteral("SELECT %1 FROM %2 WHERE Cli_Id = ? ORDER BY 1")
                                                  .arg(QLatin1String(column), QLatin1String(table)),
                                              {cliId});
        // toString gives a double its shortest exact form, so a price stored a hair away from 1.27
        // would read as a longer text and fail a comparison with "1.27".
        for (int r = 0; r < rows.count(); ++r)
            out << rows.rows.at(r).at(0).toString();
    }
    return out;
}

// Every price column of every stock line, entry and exit.
QString allPrices()
{
    // A snapshot to compare before and after an operation that must change nothing: one text per
    // table, each row as its owner, three prices, original amount and currency joined by colons.
    // In SQLite a NULL in one of these columns makes the whole row's text NULL, and group_concat
    // then leaves that row out.
    QStringList out;
    for (const char *table : {"Solde", "Entree", "Sortie"})
        out << db::scalar(
                   QStringLiteral("SELECT group_concat(Cli_Id || ':' || PrixUn || ':' || PrixUE || ':' || "
                                  "PrixUV || ':' || MntOri || ':' || DevOri, ' ') FROM %1")
                       .arg(QLatin1String(table)))
                   .toString();
    // An empty table gives an empty part, so the result holds three parts whatever the tables
    // contain, and rows moving from one table to another would show.
    return out.join(u'|');
}

} // namespace

// Tests the arithmetic by itself, with neither a window nor a data file. TestOwnerWindow repeats
// several of these figures through the window and the database, so a case failing only there
// points at the reading or writing, not at the rounding.
class TestOwnerConversion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convertsInDecimal_data()
    {
        QTest::addColumn<double>("prixUE");
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("taux");
        QTest::addColumn<bool>("decimals");
        QTest::addColumn<double>("prixUn");
        // The exact product is 1.265, a half cent, which goes up to 1.27. 1.265 has no exact
        // binary form, so rounding a product of doubles could fall on either side.
        QTest::newRow("1.15 x 1.1, half up") << 1.15 << "CHF" << 1.1 << true << 1.27;
        // The same product, 1.265, for a currency without decimals: it is rounded to the whole
        // unit, 1.
        QTest::newRow("1.15 x 1.1, unit") << 1.15 << "CHF" << 1.1 << false << 1.0;
        // 7.25 x 0.9 = 6.525, again exactly on the half cent, with a rate below 1.
        QTest::newRow("7.25 x 0.9") << 7.25 << "CHF" << 0.9 << true << 6.53;
        // The nearest double to 1.005 lies slightly below it, so rounding the binary value would
        // give 1.00. The price has to be read as the decimal 1.005, rounded to 1.01, then
        // multiplied by 1.
        QTest::newRow("1.005 to the cent first") << 1.005 << "CHF" << 1.0 << true << 1.01;
        // The rate becomes 1.234568, the product 12.34568 and the price 12.35.
        QTest::newRow("rate to six decimals") << 10.0 << "CHF" << 1.2345678 << true << 12.35;
        QTest::newRow("rate to six decimals, unit") << 10.0 << "CHF" << 1.2345678 << false << 12.0;
        // -1.15 x 1.1 = -1.265 gives -1.27. A rounding that sends halves towards plus infinity
        // would give -1.26, so this row fixes the direction for negative prices.
        QTest::newRow("halves away from zero") << -1.15 << "CHF" << 1.1 << true << -1.27;
        // A euro at rate 1 takes the price over untouched, with its five decimals; rounding to the
        // cent would give 1.23.
        QTest::newRow("euro at 1 keeps the price") << 1.23456 << "EUR" << 1.0 << true << 1.23456;
        // The exception for the dollar at rate 1 comes before the decimals flag: with no decimals
        // the price would otherwise become 1.
        QTest::newRow("dollar at 1 keeps the price") << 1.23456 << "USD" << 1.0 << false << 1.23456;
        // The code alone does not earn the exception. With a rate other than 1 the euro is
        // converted and rounded like the franc: 1.265, then 1.27.
        QTest::newRow("euro at 1.1 converts") << 1.15 << "EUR" << 1.1 << true << 1.27;
    }
    void convertsInDecimal()
    {
        QFETCH(double, prixUE);
        QFETCH(QString, code);
        QFETCH(double, taux);
        QFETCH(bool, decimals);
        QFETCH(double, prixUn);
        // The code, rate and decimals flag of the target currency are settled once in a
        // PriceConversion, which is then applied to the price. The rate enters through RateMicros,
        // so what the conversion multiplies by is already limited to six decimals.
        const wines::PriceConversion c = wines::ConversionInto(code, wines::RateMicros(taux), decimals);
        // QCOMPARE on doubles allows a tiny relative difference, far below a cent, so a price
        // rounded the wrong way still fails.
        QCOMPARE(wines::ConvertedPrice(prixUE, c), prixUn);
    }
};
MIRL_TEST_CLASS(TestOwnerConversion)

class TestOwnerWindow : public QObject
{
    Q_OBJECT

    // Opens the window on the data file's owners, as the File menu does.
    static void open(wines::FmirlG &w) { showActive(&w); }

private Q_SLOTS:
    // Runs before each test and each data row, so they all start from a fresh cellar. The Owner
    // setting is saved before the tables are opened, and the check confirms that the opening left
    // Martin current; tests that expect his euro or his Cli_Id of 1 depend on it.
    void init()
    {
        prepareCellar();
        core::SettingSave(QStringLiteral("Owner"), QStringLiteral("00000001"));
        cellar::reopenTables();
        db::OpenAllTables();
        QCOMPARE(core::CurCli, cellar::kMartin);
    }

    void listsTheOwners()
    {
        wines::FmirlG w;
        open(w);
        // An entry is the name, the first name and the address joined by spaces. Dupont comes
        // first although Martin has Cli_Id 1, so the list does not follow the ids.
        QCOMPARE(listEntries(w.cmbCli), (QStringList{QStringLiteral("Dupont Anne 3 place du Marché"),
                                                     QStringLiteral("Martin Jean 12 rue des Vignes")}));
        QCOMPARE(w.cmbNDev->count(), 3);
        // No currency is chosen at the opening: index -1, not the first item. Other tests count
        // their arrow presses from this state.
        QCOMPARE(w.cmbNDev->currentIndex(), -1);
        QCOMPARE(w.cmbNDev->itemData(2, wines::FmirlG::CodeRole).toString(), QStringLiteral("JPY"));
        // The rate is carried by the item as a whole number of millionths, 1100000 for 1.1, which
        // spares the conversion a binary fraction.
        QCOMPARE(w.cmbNDev->itemData(1, wines::FmirlG::RateRole).toLongLong(), 1100000);
        QCOMPARE(w.cmbNDev->itemData(2, wines::FmirlG::DecimalsRole).toBool(), false);
        // With neither an owner nor a new name and currency given, there is nothing to create or
        // validate.
        QVERIFY(!w.btnCreCli->isEnabled());
        QVERIFY(!w.btnValider->isEnabled());
    }

    void createsAnOwner()
    {
        wines::FmirlG w;
        open(w);
        // The spaces around the three texts are typed on purpose: the row is looked up below by
        // the exact name 'Durand', so it is found only if the window trims what it saves.
        typeInto(w.txtNom, QStringLiteral("  Durand "));
        typeInto(w.txtPrenom, QStringLiteral("Paul "));
        typeInto(w.txtAdresse, QStringLiteral(" 5 rue Neuve"));
        choose(w.cmbNDev, QStringLiteral("Yen"));
        QVERIFY(w.btnCreCli->isEnabled());
        mirltest::clearShownWindows();
        QTest::mouseClick(w.btnCreCli, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        const db::QueryRows rows = db::select(
            QStringLiteral("SELECT Cli_Id, Nom, Prénom, Adr1, Monnaie FROM Client WHERE Nom = 'Durand'"));
        QCOMPARE(rows.count(), 1);
        // The id is given by the database, so it is read back from the row and used for the checks
        // on the current owner.
        const qint32 id = rows.value(0, QStringLiteral("Cli_Id")).toInt();
        QCOMPARE(rows.value(0, QStringLiteral("Prénom")).toString(), QStringLiteral("Paul"));
        QCOMPARE(rows.value(0, QStringLiteral("Adr1")).toString(), QStringLiteral("5 rue Neuve"));
        QCOMPARE(rows.value(0, QStringLiteral("Monnaie")).toInt(), cellar::kYen);
        // Two owners from the fixture and the new one; a creation that overwrote a row would leave
        // 2.
        QCOMPARE(cellar::count(QStringLiteral("Client")), 3);
        // The new owner is current, stored on eight digits, and the tables follow it.
        QCOMPARE(core::SettingGet(QStringLiteral("Owner"), QString()),
                 QStringLiteral("%1").arg(id, 8, 10, QLatin1Char('0')));
        // The current owner is held in several places that must agree: the Owner setting, CurCli,
        // the Client record and the CliDevise record of its currency. A creation that moved only
        // some of them would leave later code reading one owner's data with another's currency.
        QCOMPARE(core::CurCli, id);
        QCOMPARE(db::Client.Cli_Id, id);
        QCOMPARE(db::CliDevise.DevCod.str(), QStringLiteral("JPY"));
    }

    // By keyboard alone, in the order Tab takes: the name, first name and address typed, the
    // currency chosen with the arrows, then Create by its access key.
    void keyboardAloneCreatesAnOwner()
    {
        using namespace mirltest;
        wines::FmirlG w;
        open(w);
        // With owners to choose from, the focus starts in their list; with none it starts in the
        // name, as opensForAFirstOwner checks.
        QCOMPARE(focused(&w), w.cmbCli);
        pressTab(&w);
        QCOMPARE(focused(&w), w.txtNom);
        typeKeys(&w, QStringLiteral("Durand"));
        pressTab(&w);
        typeKeys(&w, QStringLiteral("Paul"));
        pressTab(&w);
        typeKeys(&w, QStringLiteral("5 rue Neuve"));
        pressTab(&w);
        QCOMPARE(focused(&w), w.cmbNDev);
        // One press more than the index, since the first Down goes from no choice to row 0: for
        // index 2 the loop runs with i = 2, 1 and 0, three presses. If the text is missing,
        // findText gives -1, no key is pressed and the next check fails.
        for (int i = w.cmbNDev->findText(QStringLiteral("Yen")); i >= 0; --i)
            pressKey(&w, Qt::Key_Down);
        QCOMPARE(w.cmbNDev->currentText(), QStringLiteral("Yen"));
        mirltest::clearShownWindows();
        // The windows recorded so far were cleared just before, so the check that follows sees
        // only messages caused by this key.
        pressAccessKey(&w, w.btnCreCli);
        QCOMPARE(mirltest::shownMessages(), QStringList());
        QVERIFY(!w.isVisible());
        const db::QueryRows rows =
            db::select(QStringLiteral("SELECT Prénom, Adr1, Monnaie FROM Client WHERE Nom = 'Durand'"));
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.value(0, QStringLiteral("Prénom")).toString(), QStringLiteral("Paul"));
        QCOMPARE(rows.value(0, QStringLiteral("Adr1")).toString(), QStringLiteral("5 rue Neuve"));
        QCOMPARE(rows.value(0, QStringLiteral("Monnaie")).toInt(), cellar::kYen);
    }

    // An owner is recognised by name and first name. The rows show what does not make a new one:
    // an address left empty or different, other letter case, and a trailing space.
    void refusesAnOwnerAlreadyThere_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<QString>("adresse");
        QTest::newRow("the first owner") << "Martin"
                                         << "Jean"
                                         << "";
        QTest::newRow("another address") << "Dupont"
                                         << "Anne"
                                         << "1 route de Lyon";
        QTest::newRow("other letter case") << "DUPONT"
                                           << "Anne "
                                           << "";
    }
    // Each row tries to create the owner with the yen chosen, then looks at each place that a
    // wrong acceptance, or a refusal that came too late, would have changed.
    void refusesAnOwnerAlreadyThere()
    {
        QFETCH(QString, nom);
        QFETCH(QString, prenom);
        QFETCH(QString, adresse);
        // Taken before the window exists, so changes made by its opening count as well as those
        // made by the button.
        const QString before = allPrices();
        wines::FmirlG w;
        open(w);
        typeInto(w.txtNom, nom);
        typeInto(w.txtPrenom, prenom);
        typeInto(w.txtAdresse, adresse);
        choose(w.cmbNDev, QStringLiteral("Yen"));
        mirltest::clearShownWindows();
        QTest::mouseClick(w.btnCreCli, Qt::LeftButton);
        // Comparing whole lists demands this message and no second one.
        QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(QStringLiteral("FmirlG1012mes"))});
        QVERIFY(w.isVisible());
        QCOMPARE(cellar::count(QStringLiteral("Client")), 2);
        // The count of owners alone would miss a refusal that still gave the yen to the existing
        // owner.
        QCOMPARE(cellar::count(QStringLiteral("Client"), QStringLiteral("Monnaie = ?"), {cellar::kYen}), 0);
        QCOMPARE(core::SettingGet(QStringLiteral("Owner"), QString()), QStringLiteral("00000001"));
        QCOMPARE(allPrices(), before);
    }

    // The current owner takes a new currency: its prices are worked out again from PrixUE.
    void convertsThePricesOfTheCurrentOwner_data()
    {
        // The expected prices match those of TestOwnerConversion, here after a trip through the
        // currency table, the window and three stock tables.
        QTest::addColumn<double>("prixUE");
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("taux");
        QTest::addColumn<bool>("decimals");
        QTest::addColumn<double>("prixUn");
        QTest::newRow("1.15, 1.1, decimals") << 1.15 << "CHF" << 1.1 << true << 1.27;
        QTest::newRow("1.15, 1.1, no decimals") << 1.15 << "CHF" << 1.1 << false << 1.0;
        QTest::newRow("7.25, 0.9, decimals") << 7.25 << "CHF" << 0.9 << true << 6.53;
        QTest::newRow("EUR at 1") << 1.23456 << "EUR" << 1.0 << true << 1.23456;
        QTest::newRow("USD at 1") << 1.23456 << "USD" << 1.0 << true << 1.23456;
        QTest::newRow("EUR at 1.1") << 1.15 << "EUR" << 1.1 << true << 1.27;
    }
    void convertsThePricesOfTheCurrentOwner()
    {
        QFETCH(double, prixUE);
        QFETCH(QString, code);
        QFETCH(double, taux);
        QFETCH(bool, decimals);
        QFETCH(double, prixUn);
        // The row's rate, code and decimals go into a new currency, stored with Decim as -1 for
        // yes and 0 for no. It is later chosen by its label, since a code such as EUR may already
        // belong to another currency.
        const qint32 currency = cellar::addRow(QStringLiteral("Devise"),
                                               {{QStringLiteral("DevLib"), QStringLiteral("Nouvelle")},
                                                {QStringLiteral("DevCod"), code},
                                                {QStringLiteral("Taux"), taux},
                                                {QStringLiteral("Decim"), decimals ? -1 : 0},
                                                {QStringLiteral("DatEff"), QStringLiteral("20260101")}});
        // Martin keeps his books in yen until then.
        db::exec(QStringLiteral("UPDATE Client SET Monnaie = ? WHERE Cli_Id = ?"),
                 {cellar::kYen, cellar::kMartin});
        // One entry and one exit are added so that Entree and Sortie also hold lines to convert.
        cellar::addEntry({cellar::kPalmer2015, 1, QStringLiteral("20240105")});
        cellar::addExit({cellar::kPalmer2015, 1, QStringLiteral("20240106")});
        // PrixUE becomes the known source of the conversion. PrixUV, MntOri and DevOri get
        // recognisable values which the conversion must leave alone, so that a statement writing
        // the wrong column shows.
        db::exec(
            QStringLiteral(
                "UPDATE Solde SET PrixUE = ?, PrixUV = 7.77, MntOri = 3.33, DevOri = 'CHF' WHERE Cli_Id = 1"),
            {prixUE});
        for (const char *table : {"Entree", "Sortie"})
            db::exec(
                QStringLiteral(
                    "UPDATE %1 SET PrixUE = ?, PrixUV = 7.77, MntOri = 3.33, DevOri = 'CHF' WHERE Cli_Id = 1")
                    .arg(QLatin1String(table)),
                {prixUE});
        // The other owners' prices, to prove that the conversion is limited to the chosen owner.
        const QString others =
            db::scalar(QStringLiteral("SELECT group_concat(PrixUn) FROM Solde WHERE Cli_Id <> 1")).toString();
        // The number of Martin's lines over the three tables, used below to build the expected
        // lists. The minimum matters: with no lines the expected and actual lists would both be
        // empty and the comparisons would pass without testing anything.
        const int rows = ownerColumn("PrixUE", cellar::kMartin).size();
        QVERIFY(rows >= 6);

        wines::FmirlG w;
        open(w);
        choose(w.cmbCli, QStringLiteral("Martin Jean 12 rue des Vignes"));
        // The label shows the currency the owner has now, the yen given to him above, before the
        // new one is chosen.
        QCOMPARE(w.lblDev->text(), QStringLiteral("JPY"));
        choose(w.cmbNDev, QStringLiteral("Nouvelle"));
        QVERIFY(w.btnCreCli->isEnabled());
        // The answer is set before the click, because the question appears while the click is
        // still being handled and the next line runs only once it has been answered.
        mirltest::answerMessage(QStringLiteral("btnYes"));
        QTest::mouseClick(w.btnCreCli, Qt::LeftButton);
        QVERIFY(!w.isVisible());

        // Each line must hold the same price: for 1.15 at 1.1, "1.27" as many times as there are
        // lines. QString::number keeps six significant digits, enough for the longest figure here,
        // 1.23456.
        QCOMPARE(ownerColumn("PrixUn", cellar::kMartin), QStringList(rows, QString::number(prixUn)));
        // PrixUE stays as it was. Being the source of the calculation, it lets a later change of
        // currency start again from the original price instead of piling one rounding on another.
        QCOMPARE(ownerColumn("PrixUE", cellar::kMartin), QStringList(rows, QString::number(prixUE)));
        QCOMPARE(ownerColumn("PrixUV", cellar::kMartin), QStringList(rows, QStringLiteral("7.77")));
        QCOMPARE(ownerColumn("MntOri", cellar::kMartin), QStringList(rows, QStringLiteral("3.33")));
        QCOMPARE(ownerColumn("DevOri", cellar::kMartin), QStringList(rows, QStringLiteral("CHF")));
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT group_concat(PrixUn) FROM Solde WHERE Cli_Id <> 1")).toString(),
            others);
        QCOMPARE(cellar::cell(QStringLiteral("SELECT Monnaie FROM Client WHERE Cli_Id = 1")).toInt(),
                 currency);
        // The record in memory has to follow the table, or the program would go on with the yen
        // until the tables were next opened.
        QCOMPARE(db::CliDevise.Dev_Id, currency);
    }

    // No owner to choose: a message at the opening, the focus in the name, Create as the
    // default button.
    void opensForAFirstOwner_data()
    {
        QTest::addColumn<bool>("placeholder");
        QTest::newRow("no owner") << false;
        QTest::newRow("the placeholder owner alone") << true;
    }
    void opensForAFirstOwner()
    {
        QFETCH(bool, placeholder);
        // Leaves no owner at all; the second data row then adds the placeholder, which must count
        // as none.
        cellar::emptyDataTables();
        if (placeholder)
            cellar::addRow(QStringLiteral("Client"), {{QStringLiteral("Nom"), QStringLiteral("Moi")},
                                                      {QStringLiteral("Prénom"), QStringLiteral("x")},
                                                      {QStringLiteral("Adr1"), QStringLiteral("y")}});
        mirltest::clearShownWindows();
        wines::FmirlG w;
        // Checked before the window is shown: the message comes from the construction of the
        // window.
        QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(QStringLiteral("FmirlG0808mes"))});
        open(w);
        // Also holds with the placeholder in the table: it is not offered as an owner.
        QCOMPARE(w.cmbCli->count(), 0);
        QVERIFY(w.btnCreCli->isDefault());
        QVERIFY(!w.btnValider->isDefault());
        QVERIFY(holdsFocus(&w, w.txtNom));
    }

    // The currency table opens from the window; back from it, the currencies are read again
    // and none is chosen.
    void theCurrencyTableRefillsTheCurrencies()
    {
        // Stands in for the currency table window: when FmirlJ is opened, this function runs
        // instead and adds a currency, as a user would have done there.
        mainwin::replaceWindow(QStringLiteral("FmirlJ"), [] {
            cellar::addRow(QStringLiteral("Devise"),
                           {{QStringLiteral("DevLib"), QStringLiteral("Franc suisse")},
                            {QStringLiteral("DevCod"), QStringLiteral("CHF")},
                            {QStringLiteral("Taux"), 1.05},
                            {QStringLiteral("Decim"), -1},
                            {QStringLiteral("DatEff"), QStringLiteral("20260101")}});
        });
        wines::FmirlG w;
        open(w);
        // The button is off at the opening and on once a name is typed and a currency chosen.
        QVERIFY(!w.btnRajDev->isEnabled());
        typeInto(w.txtNom, QStringLiteral("Durand"));
        choose(w.cmbNDev, QStringLiteral("Yen"));
        QVERIFY(w.btnRajDev->isEnabled());
        QTest::mouseClick(w.btnRajDev, Qt::LeftButton);
        // Three currencies and the one added. The choice of the yen made above is lost on purpose:
        // the list has been refilled, and an index kept from before could point at another
        // currency.
        QCOMPARE(w.cmbNDev->count(), 4);
        QCOMPARE(w.cmbNDev->currentIndex(), -1);
        // The name typed is still there, and Create stays enabled although no currency is chosen
        // any more.
        QVERIFY(w.btnCreCli->isEnabled());
        QCOMPARE(w.cmbNDev->itemText(3), QStringLiteral("Franc suisse"));
        QCOMPARE(w.cmbNDev->itemData(3, wines::FmirlG::RateRole).toLongLong(), 1050000);
    }

    // A new pre-loaded data file's first owner becomes the owner created, once.
    void aPreloadedFileTakesItsFirstOwner()
    {
        // Set before the window is created, so that it is in force through the whole life of the
        // window.
        db::NewBasePreloaded = true;
        wines::FmirlG w;
        open(w);
        typeInto(w.txtNom, QStringLiteral("Durand"));
        typeInto(w.txtPrenom, QStringLiteral("Paul"));
        choose(w.cmbNDev, QStringLiteral("Yen"));
        QTest::mouseClick(w.btnCreCli, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        // Still two owners: the creation rewrote the row of Cli_Id 1 instead of adding one.
        QCOMPARE(cellar::count(QStringLiteral("Client")), 2);
        QCOMPARE(cellar::cell(QStringLiteral("SELECT Nom || '/' || Prénom || '/' || Monnaie FROM Client "
                                             "WHERE Cli_Id = 1"))
                     .toString(),
                 QStringLiteral("Durand/Paul/%1").arg(cellar::kYen));
        QCOMPARE(core::CurCli, 1);
        // The flag is cleared by the creation; left on, the next owner created would overwrite
        // this one.
        QVERIFY(!db::NewBasePreloaded);
    }

    // Validate makes the owner chosen current; Close keeps the current owner, and the records
    // hold it again.
    void closingSettlesTheCurrentOwner_data()
    {
        // Both rows choose Dupont first and differ only in the button: Validate keeps her and her
        // yen, Close goes back to Martin and his euro.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("owner");
        QTest::addColumn<QString>("currency");
        QTest::newRow("validate") << "btnValider" << int(cellar::kDupont) << "JPY";
        QTest::newRow("close") << "btnFermer" << int(cellar::kMartin) << "EUR";
    }
    void closingSettlesTheCurrentOwner()
    {
        QFETCH(QString, button);
        QFETCH(int, owner);
        QFETCH(QString, currency);
        // Dupont keeps her books in yen.
        db::exec(QStringLiteral("UPDATE Client SET Monnaie = ? WHERE Cli_Id = ?"),
                 {cellar::kYen, cellar::kDupont});
        wines::FmirlG w;
        open(w);
        choose(w.cmbCli, QStringLiteral("Dupont Anne 3 place du Marché"));
        // An owner chosen without a new currency can be validated but leaves nothing to create;
        // the button has meanwhile taken the text used for an existing owner.
        QVERIFY(w.btnValider->isEnabled());
        QVERIFY(!w.btnCreCli->isEnabled());
        QCOMPARE(w.btnCreCli->text(), core::ResString(QStringLiteral("FmirlG0330btn")));
        mirltest::clickButton(&w, button);
        QVERIFY(!w.isVisible());
        QCOMPARE(core::CurCli, owner);
        // Checked apart from CurCli, since the records in memory could still hold the owner looked
        // at last after Close.
        QCOMPARE(db::Client.Cli_Id, owner);
        QCOMPARE(db::CliDevise.DevCod.str(), currency);
        // Seven zeros and the id make the eight digits of the setting, as in 00000001 for Martin;
        // this holds for ids of one digit.
        QCOMPARE(core::SettingGet(QStringLiteral("Owner"), QString()),
                 QStringLiteral("0000000%1").arg(owner));
    }

    // A failure in the exits undoes the owner's row and every price converted before it.
    void aFailedConversionChangesNothing()
    {
        // The trigger below fires for each row updated, so without an exit to convert nothing
        // would fail.
        cellar::addExit({cellar::kPalmer2015, 1, QStringLiteral("20240106")});
        // Makes SQLite refuse any update of Sortie with a known text, which the test then looks
        // for in the error window.
        db::exec(QStringLiteral("CREATE TRIGGER %1.refuseExits BEFORE UPDATE ON Sortie "
                                "BEGIN SELECT RAISE(ABORT, 'exits refused'); END")
                     .arg(QLatin1String(db::kDataSchema)));
        const QString before = allPrices();
        wines::FmirlG w;
        open(w);
        choose(w.cmbCli, QStringLiteral("Martin Jean 12 rue des Vignes"));
        choose(w.cmbNDev, QStringLiteral("Yen"));
        mirltest::clearShownWindows();
        mirltest::answerMessage(QStringLiteral("btnYes"));
        QTest::mouseClick(w.btnCreCli, Qt::LeftButton);
        const QList<mirltest::ShownWindow> shown = mirltest::shownWindows();
        // The question answered with Yes, then the error window; a further window would mean that
        // the failure was reported twice or that the work went on.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).name, QStringLiteral("Fmirl20"));
        QVERIFY2(shown.at(1).text.contains(QStringLiteral("exits refused")), qPrintable(shown.at(1).text));
        // The step recorded with the error places the failure in the exits, not in an earlier
        // table.
        QCOMPARE(core::ErrStep, QStringLiteral("Changement Devise Sorties"));
        QVERIFY(w.isVisible());
        // The window stays open in the state it had before the click, with the same text on the
        // button, so the user can try again or close.
        QCOMPARE(w.btnCreCli->text(), core::ResString(QStringLiteral("FmirlG0330btn")));
        QCOMPARE(cellar::cell(QStringLiteral("SELECT Monnaie FROM Client WHERE Cli_Id = 1")).toInt(),
                 cellar::kEuro);
        // Covers the three stock tables at once: a price left converted in Solde or Entree would
        // differ from the snapshot.
        QCOMPARE(allPrices(), before);
    }
};
MIRL_TEST_CLASS(TestOwnerWindow)

#include "owner_window_test.moc"
