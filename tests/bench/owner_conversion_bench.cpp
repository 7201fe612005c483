// Times the change of currency of the owner of a generated cellar of 20,000 stock lines and
// 200,000 movements: the owner's row written and the prices of all its stock lines, entries
// and exits converted, committed. Beside it, the floor measured in the same run: a bare
// UPDATE of the same rows (PrixUn from PrixUE) committed. The conversion should stay within
// three times the floor. Each figure is the median of several runs.
// Run: build/tests/bench/mirl-bench-owner-conversion

#include "support/program_folder.h"

#include "support/test_cellar.h"

#include "bench_timing.h"
#include "generated_wines.h"

#include "data/db/connection.h"
#include "data/wines/currency_conversion.h"
#include "data/wines/owner_save.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kStockLines = 20000;
constexpr int kMovements = 200000;
constexpr int kRuns = 7;

void rows(const char *table, int count, const QVariantMap &exprs)
{
    cellar::insertRows(QString::fromUtf8(table), count, exprs);
}

// The cellar of one owner in the first currency: its stock lines, then entries and exits
// of those lines, each with a reference price of its own.
void generateCellar()
{
    db::TransBegin();
    bench::generateWines(rows, "'Vin ' || i");
    rows("Categ", 10, {{"CatLib", "'Couleur ' || i"}});
    rows("Cont", 4, {{"CntLib", "'Flacon ' || i"}});
    rows("Mill", 60, {{"MilLib", "1960 + i"}});
    rows("Client", 1, {{"Nom", "'Nom'"}, {"Monnaie", "(SELECT MIN(Dev_Id) FROM Devise)"}});
    rows("TypSor", 3, {{"TSrLib", "'Sortie ' || i"}});
    rows("TypFou", 1, {{"TFoLib", "'Caviste'"}});
    rows("Fournisseur", 1, {{"FouNom", "'Fournisseur'"}});
    const char *price = "(i % 4000) / 100.0 + 0.15";
    QVariantMap line = bench::stockLineOfWine();
    line.insert(QVariantMap{{"QtéCnt", "i % 13"}, {"PrixUE", price}, {"PrixUn", price}});
    rows("Solde", kStockLines, line);
    QVariantMap movement = bench::movementOfLine(kStockLines);
    movement.insert(QStringLiteral("QtéCnt"), QStringLiteral("1"));
    movement.insert(QStringLiteral("PrixUE"), QString::fromUtf8(price));
    movement.insert(QStringLiteral("Date"), QStringLiteral("40000 + i % 9000"));
    rows("Entree", kMovements / 2, movement);
    movement.insert(QStringLiteral("TSr_Id"), QStringLiteral("i % 3 + 1"));
    rows("Sortie", kMovements / 2, movement);
    db::TransCommit();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

double timed(const std::function<void()> &work)
{
    return bench::timedMs(work);
}

// The same rows rewritten with no conversion, committed.
void bareUpdate()
{
    db::TransBegin();
    for (const char *table : {"Solde", "Entree", "Sortie"})
        db::exec(QStringLiteral("UPDATE %1 SET PrixUn = PrixUE WHERE Cli_Id = ?").arg(QLatin1String(table)),
                 {1});
    db::TransCommit();
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    mirltest::freshProgramFolder();
    cellar::emptyDataTables();
    const double made = timed(generateCellar);
    std::printf("cellar of %d stock lines and %d movements made in %.1f s\n", kStockLines, kMovements,
                made / 1000.0);

    // Into a currency of rate 1.1 with decimals, and back to one without, in turn: each run
    // writes other prices than the one before.
    const wines::PriceConversion into[] = {wines::ConversionInto(QStringLiteral("CHF"), 1100000, true),
                                           wines::ConversionInto(QStringLiteral("JPY"), 130000000, false)};
    wines::OwnerDraft draft;
    draft.cliId = 1;
    draft.nom = QStringLiteral("Nom");
    draft.monnaie = db::scalar(QStringLiteral("SELECT MIN(Dev_Id) FROM Devise")).toInt();

    std::vector<double> conversion, floor;
    std::printf("%4s  %14s  %10s  %6s\n", "run", "conversion ms", "floor ms", "ratio");
    for (int run = 0; run < kRuns; ++run) {
        floor.push_back(timed(bareUpdate));
        conversion.push_back(timed([&] { wines::SaveOwner(draft, into[run % 2]); }));
        std::printf("%4d  %14.1f  %10.1f  %6.2f\n", run + 1, conversion.back(), floor.back(),
                    conversion.back() / floor.back());
    }
    const double c = median(conversion), f = median(floor);
    std::printf("%4s  %14.1f  %10.1f  %6.2f  (target: within 3)\n", "med", c, f, c / f);
    return c <= 3 * f ? 0 : 1;
}
