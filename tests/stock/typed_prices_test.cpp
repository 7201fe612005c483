// Prices typed with a thousands blank in every window where a price is typed: an ordinary
// blank, or one of the no-break spaces that French and German keyboard layouts and copied
// figures bring. The blank joins the digits: "1 234,50" is stored as 1234.50, not as 1.

#include "exit_driver.h"
#include "support/entry_driver.h"
#include "support/locale_run.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/db/connection.h"
#include "data/stock/entry_state.h"
#include "data/stock/rekey_save.h"
#include "data/stock/rekey_state.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/exit_edit_window.h"
#include "windows/stock/exit_window.h"
#include "windows/stock/movement_edit_window.h"
#include "windows/stock/pick_box.h"
#include "windows/stock/rekey_window.h"
#include "windows/stock/unit_prices_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The prices of the first row a query gives.
QList<double> stored(const QString &sql, const QVariantList &params = {})
{
    // Only the first row counts, so a query that may match several has to sort the wanted one to
    // the top. With no row at all, value(0) gives an empty row and the result is an empty list,
    // which the test rejects.
    const db::QueryRows rows = db::select(sql, params);
    QList<double> prices;
    for (const QVariant &price : rows.rows.value(0))
        prices.append(price.toDouble());
    return prices;
}

// Each window: the text typed into its price boxes and saved; what the rows then hold.
QList<double> enterBottles(const QString &typed)
{
    using namespace entrytest;
    freshEntry();
    core::PlanOn = false;
    stock::Fmirl2 w;
    showWindow(w);
    choosePalmer2015(w);
    // The quantity goes in without naming a box, so it depends on where choosePalmer2015 leaves
    // the focus.
    type(w, QStringLiteral("2"));
    press(w, Qt::Key_Tab);
    // The same text goes into both price boxes, so one expected number fits every column read
    // below. Selecting all first makes the typing replace what the box already shows instead of
    // adding to it.
    for (QLineEdit *box : {w.txtPUA, w.txtPUV}) {
        clickInto(w, box);
        box->selectAll();
        type(w, typed);
    }
    click(w, w.btnEnregistrer);
    backTo(w);
    // The highest MvE_Id comes first, so the prices read are those of the entry just saved, not of
    // an older one.
    return stored(QStringLiteral("SELECT PrixUn, PrixUE, PrixUV FROM Entree ORDER BY MvE_Id DESC"));
}

QList<double> takeBottlesOut(const QString &typed)
{
    using namespace exittest;
    freshCellar();
    core::PlanOn = false;
    stock::Fmirl9 w;
    showWindow(&w);
    choosePalmer2015(w);
    typeInto(&w, w.txtQte, QStringLiteral("2"));
    pick(&w, w.cmbRng, QStringLiteral("Cave"));
    typeInto(&w, w.txtPUA, typed);
    typeInto(&w, w.txtPUV, typed);
    click(&w, w.btnEnregistrer);
    backTo(&w);
    // Sorted by falling MvS_Id for the same reason as in enterBottles: stored() reads the first
    // row only.
    return stored(QStringLiteral("SELECT PrixUn, PrixUE, PrixUV FROM Sortie ORDER BY MvS_Id DESC"));
}

QList<double> editExit(const QString &typed)
{
    using namespace exittest;
    freshCellar();
    // The exit starts with 50.0 and 80.0, so a price the window failed to save cannot pass for
    // 1234.5.
    const qint32 exit = addPalmerExit(2, QStringLiteral("20240315"), 1, 50.0, 80.0);
    // The window's constructor gets no id; the exit to edit has to be read before the window is
    // built.
    stock::ReadExitForEdit(exit);
    stock::Fmirl81 w;
    showWindow(&w);
    // The prices are saved with an exit type.
    pick(&w, w.cmbTSo, QStringLiteral("Vendu"));
    typeInto(&w, w.txtPUA, typed);
    typeInto(&w, w.txtPUV, typed);
    click(&w, w.btnValider);
    // The row is read only once the window has closed. If it stays open until the wait runs out,
    // the empty list makes the calling test fail instead of comparing old prices.
    if (!QTest::qWaitFor([&] { return !w.isVisible(); })) return {};
    return stored(QStringLiteral("SELECT PrixUn, PrixUE, PrixUV FROM Sortie WHERE MvS_Id = ?"), {exit});
}

QList<double> editMovement(const QString &typed)
{
    using namespace exittest;
    freshCellar();
    const qint32 entry = addPalmerEntry(6, QStringLiteral("20240110"), 50.0);
    stock::Fmirl30 w;
    showWindow(&w);
    pick(&w, w.cmbPays, QStringLiteral("France"));
    pick(&w, w.cmbApp, QStringLiteral("Margaux"));
    pick(&w, w.cmbMil, QStringLiteral("2015"));
    // The movement is picked by the text of the first item in the list, so the test need not know
    // how the window words it.
    pick(&w, w.cmbMvt, w.cmbMvt->itemText(0));
    typeInto(&w, w.txtNPU, typed);
    click(&w, w.btnValider);
    backTo(&w);
    // One typed price has to reach two places: the entry itself and the stock line. The two
    // results are joined into a single list, and the test holds each number in it to the same
    // value.
    return stored(QStringLiteral("SELECT PrixUn, PrixUE FROM Entree WHERE MvE_Id = ?"), {entry}) +
           stored(QStringLiteral("SELECT PrixUn, PrixUE FROM Solde WHERE Sol_Id = 1"));
}

QList<double> rekeyPrice(const QString &typed)
{
    using namespace exittest;
    freshCellar();
    // Both globals are reset before the window is built, so a line or an option left by an earlier
    // row does not decide what this one starts with.
    core::PickSol = 0;
    stock::OptionIndex = -1;
    const qint32 entry = cellar::addEntry({cellar::kPalmer2015, 5, QStringLiteral("20240101"), 50.0});
    reopenTables();
    stock::FmirlF w;
    showWindow(&w);
    // The option is chosen before the wine is picked and the price typed. The enum value serves as
    // the index of the label, hence the cast.
    click(&w, w.lblOpt[std::size_t(stock::RekeyUnitPrice)]);
    pick(&w, w.cmbPays, QStringLiteral("France"));
    pick(&w, w.cmbTer, QStringLiteral("Bordeaux"));
    pick(&w, w.cmbApp, QStringLiteral("Margaux"));
    pick(&w, w.cmbCru, QStringLiteral("Château Palmer"));
    pick(&w, w.cmbCnt, QStringLiteral("Bouteille"));
    pick(&w, w.cmbMil, QStringLiteral("2015"));
    typeInto(&w, w.txtNPUn, typed);
    click(&w, w.btnValider);
    backTo(&w);
    return stored(QStringLiteral("SELECT PrixUn, PrixUE FROM Entree WHERE MvE_Id = ?"), {entry}) +
           stored(QStringLiteral("SELECT PrixUn, PrixUE FROM Solde WHERE Sol_Id = 1"));
}

QList<double> lineUnitPrices(const QString &typed)
{
    using namespace exittest;
    freshCellar();
    // The window learns which line to change from this global, so it is set before the window is
    // built.
    core::CurSol = cellar::kPalmer2015;
    stock::FmirlB1 w;
    showWindow(&w);
    typeInto(&w, w.txtNPUA, typed);
    typeInto(&w, w.txtNPUV, typed);
    click(&w, w.btnEnregistrer);
    backTo(&w);
    return stored(QStringLiteral("SELECT PrixUn, PrixUE, PrixUV FROM Solde WHERE Sol_Id = ?"),
                  {cellar::kPalmer2015});
}

} // namespace

// Runs each pairing of a window and a kind of blank through one helper, which prepares the cellar
// or entry, types the price, saves and returns the prices read back from the tables. The helpers
// share one signature, so the test picks them by window name and needs no knowledge of the tables
// behind them.
class TestTypedPrices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row, a failed one too, so that a picked line does not carry over to the
    // next.
    void cleanup() { core::PickSol = 0; }

    void aThousandsBlankJoinsTheDigits_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        const struct
        {
            const char *name, *locale;
            QString typed;
        } blanks[] = {{"blank", "", QStringLiteral("1 234,50")},
                      {"no-break space", "", QStringLiteral("1\u00A0234,50")},
                      {"narrow no-break space", "", QStringLiteral("1\u202F234,50")},
                      {"blank, fr_FR", "fr_FR.UTF-8", QStringLiteral("1 234,50")},
                      {"narrow no-break space, fr_FR", "fr_FR.UTF-8", QStringLiteral("1\u202F234,50")},
                      {"no-break space, de_DE", "de_DE.UTF-8", QStringLiteral("1\u00A0234,50")}};
        // Six windows times six blanks give 36 rows, named like "Fmirl9, no-break space".
        for (const char *window : {"Fmirl2", "Fmirl9", "Fmirl81", "Fmirl30", "FmirlF", "FmirlB1"}) {
            for (const auto &b : blanks)
                QTest::addRow("%s, %s", window, b.name)
                    << QString::fromLatin1(window) << QString::fromLatin1(b.locale) << b.typed;
        }
    }
    void aThousandsBlankJoinsTheDigits()
    {
        QFETCH(QString, window);
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        // When this returns true the row ends here, and no window is built in this process.
        if (mirltest::ranUnderLocale(locale)) return;
        // A window named in the data function needs an entry here too: at() throws for a name it
        // does not find.
        const std::map<QString, QList<double> (*)(const QString &)> windows{
            {QStringLiteral("Fmirl2"), enterBottles}, {QStringLiteral("Fmirl9"), takeBottlesOut},
            {QStringLiteral("Fmirl81"), editExit},    {QStringLiteral("Fmirl30"), editMovement},
            {QStringLiteral("FmirlF"), rekeyPrice},   {QStringLiteral("FmirlB1"), lineUnitPrices}};
        const QList<double> prices = windows.at(window)(typed);
        // Without this check an empty list would pass, since the loop below would compare nothing.
        QVERIFY(!prices.isEmpty());
        // A text cut at the blank would give 1 here. The single expected value also covers PrixUn
        // and PrixUE together, so it holds only while the owner's currency is worth one euro.
        for (const double price : prices)
            QCOMPARE(price, 1234.5);
        QVERIFY(mirltest::shownMessages().isEmpty());
    }
};
MIRL_TEST_CLASS(TestTypedPrices)

#include "typed_prices_test.moc"
