// Times the standard stock report on a generated cellar of 20,000 stock lines and 200,000
// movements, in every report mode, drinking-window filter and sort order.
// Run: build/tests/bench/mirl-bench-stock-report

#include "support/program_folder.h"

#include "fixture_tables.h"

#include "db/connection.h"
#include "db/report_lines.h"
#include "db/stock_records.h"
#include "db/stock_report_query.h"
#include "reports/drink_filter.h"
#include "stock/stock_list_state.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <ctime>

namespace {

constexpr int kStockLines = 20000;
constexpr int kMovements = 200000;

// n(i) counts from 1 to `count`.
QString numbers(int count)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
        .arg(count);
}

void generateCellar()
{
    db::TransBegin();
    // 5 countries, 50 regions, 500 appellations, 5,000 wines, 10 colours, 4 containers,
    // 60 vintages, 5 titles, 5 articles, 10 classifications, 3 owners.
    db::exec(numbers(5) + QStringLiteral("INSERT INTO Pays (PayLib) SELECT 'PAYS ' || i FROM n"));
    db::exec(numbers(50) +
             QStringLiteral(
                 "INSERT INTO Terroir (TerLib, Pay_Id) SELECT 'Region ' || i, (i - 1) / 10 + 1 FROM n"));
    db::exec(numbers(500) +
             QStringLiteral("INSERT INTO App (AppLib, Pay_Id, Ter_Id) "
                            "SELECT 'APPELLATION ' || i, (i - 1) / 100 + 1, (i - 1) / 10 + 1 FROM n"));
    db::exec(numbers(5000) +
             QStringLiteral("INSERT INTO Cru (CruLib, Pay_Id, Ter_Id, App_Id, Tit_Id, Art_Id) "
                            "SELECT 'Vin d#ici ' || i, (i - 1) / 1000 + 1, (i - 1) / 100 + 1, "
                            "(i - 1) / 10 + 1, i % 5 + 1, i % 5 + 1 FROM n"));
    db::exec(numbers(10) +
             QStringLiteral("INSERT INTO Categ (CatLib, CatLibF, CatLibE) "
                            "SELECT 'Couleur ' || i, CASE WHEN i % 3 = 0 THEN NULL ELSE 'Teinte ' || i END, "
                            "'Colour ' || i FROM n"));
    db::exec(
        numbers(4) +
        QStringLiteral("INSERT INTO Cont (CntLib, CntLibF) SELECT 'Flacon ' || i, 'Contenant ' || i FROM n"));
    db::exec(numbers(60) + QStringLiteral("INSERT INTO Mill (MilLib) SELECT 1960 + i FROM n"));
    db::exec(numbers(5) +
             QStringLiteral(
                 "INSERT INTO Titre (TitLib) SELECT CASE i WHEN 1 THEN '.' ELSE 'Titre ' || i END FROM n"));
    db::exec(
        numbers(5) +
        QStringLiteral("INSERT INTO Art (ArtLib) SELECT CASE i WHEN 1 THEN ' ' ELSE 'Le' || i END FROM n"));
    db::exec(numbers(10) +
             QStringLiteral("INSERT INTO Classement (ClaLib) SELECT 'Classement ' || i FROM n"));
    db::exec(numbers(3) +
             QStringLiteral("INSERT INTO Client (Nom, Prénom) SELECT 'Nom ' || i, 'Prenom' FROM n"));

    // Stock lines of owner 1: wine, vintage and container vary; prices, drinking windows
    // and storage texts on some.
    db::exec(numbers(kStockLines) +
             QStringLiteral(
                 "INSERT INTO Solde (Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, Cnt_Id, Cnd_Id, "
                 "QtéCnd, "
                 "QtéCnt, PrixUn, PrixUE, PrixUV, Avant, Apres, Empl, DevOri, MntOri) "
                 "SELECT 1, ((i - 1) % 5000) / 1000 + 1, ((i - 1) % 5000) / 100 + 1, (i - 1) % 10 + 1, "
                 "((i - 1) % 5000) / 10 + 1, (i - 1) % 5000 + 1, i % 60 + 1, (i - 1) / 5000 + 1, 0, "
                 "CASE WHEN i % 4 = 0 THEN 2015 + i % 20 ELSE 0 END, i % 13, CASE WHEN i % 7 = 0 THEN 0 ELSE "
                 "10.5 + i % 50 END, "
                 "0, CASE WHEN i % 5 = 0 THEN NULL ELSE 15 END, CASE WHEN i % 3 = 0 THEN 0 ELSE 202000 + (i "
                 "% 15) * 100 + 12 END, "
                 "CASE WHEN i % 3 = 0 THEN 0 ELSE 201500 + (i % 10) * 100 + 1 END, "
                 "CASE WHEN i % 9 = 0 THEN 'Cellier' ELSE ' ' END, 'EUR', "
                 "CASE WHEN i % 2 = 0 THEN 2015 + i % 10 + (2025 + i % 10) / 10000.0 ELSE 0 END FROM n"));
    // Classifications of about a third of the wines, some twice.
    db::exec(
        QStringLiteral("INSERT INTO ClaVin (Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, Cla_Id) "
                       "SELECT Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, Sol_Id % 10 + 1 FROM Solde "
                       "WHERE Sol_Id % 3 = 0"));
    db::exec(QStringLiteral(
        "INSERT INTO ClaVin (Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, Cla_Id) "
        "SELECT Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, 1 FROM Solde WHERE Sol_Id % 12 = 0"));
    // 200,000 movements: entries and exits of the stock lines.
    const QString movement =
        QStringLiteral("SELECT s.Cli_Id, s.Pay_Id, s.Ter_Id, s.Cat_Id, s.App_Id, s.Cru_Id, s.Mil_Id, "
                       "s.Cnt_Id, 0, 1, 12.0, "
                       "40000 + n.i % 9000 FROM n JOIN Solde s ON s.Sol_Id = (n.i - 1) % %1 + 1")
            .arg(kStockLines);
    db::exec(numbers(kMovements / 2) +
             QStringLiteral("INSERT INTO Entree (Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, "
                            "Cru_Id, Mil_Id, Cnt_Id, Cnd_Id, QtéCnt, PrixUn, Date) ") +
             movement);
    db::exec(numbers(kMovements / 2) +
             QStringLiteral("INSERT INTO Sortie (Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, "
                            "Cru_Id, Mil_Id, Cnt_Id, Cnd_Id, QtéCnt, PrixUn, Date) ") +
             movement);
    // 20 racks of owner 1 with 15,000 occupied cells.
    db::exec(numbers(20) + QStringLiteral("INSERT INTO Rng (Nom, Cli_Id) SELECT 'Casier ' || i, 1 FROM n"));
    db::exec(numbers(15000) +
             QStringLiteral("INSERT INTO RDt (Lig, Col, Sol_Id, Rng_Id) "
                            "SELECT char(65 + i % 26), i % 40, (i * 7) % %1 + 1, i % 20 + 1 FROM n")
                 .arg(kStockLines));
    db::TransCommit();
}

// Processor time of this process, which the load of other processes does not inflate.
double cpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double timeReport(const char *mode, qint16 sort, const char *drink = "0", int from = 0, int to = 0)
{
    stock::EtatMode = QString::fromLatin1(mode);
    reports::EtatDrink = QString::fromLatin1(drink);
    reports::EtatFrom = from;
    reports::EtatTo = to;
    const double cpuBefore = cpuMilliseconds();
    QElapsedTimer timer;
    timer.start();
    db::rqEtat_Std(sort);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const double cpu = cpuMilliseconds() - cpuBefore;
    std::printf("mode %s  drink %s  sort %2d  %6d lines  %8.1f ms  (%.1f ms of processor time)\n", mode,
                drink, int(sort), int(db::EtatCount), ms, cpu);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    mirltest::freshProgramFolder();
    fixture::createDataTables();

    QElapsedTimer timer;
    timer.start();
    generateCellar();
    std::printf("cellar of %d stock lines and %d movements made in %.1f s\n", kStockLines, kMovements,
                double(timer.elapsed()) / 1000.0);
    db::Client.Cli_Id = 1;

    double slowest = 0;
    for (qint16 sort = 0; sort <= 12; ++sort)
        slowest = std::max(slowest, timeReport("0", sort));
    for (const char *mode : {"6", "7", "8", "9"})
        slowest = std::max(slowest, timeReport(mode, 4));
    const struct
    {
        const char *code;
        int from, to;
    } drinks[] = {{"1", 202406, 0}, {"2", 0, 202600}, {"3", 0, 0},      {"4", 2020, 0},
                  {"5", 0, 0},      {"6", 202406, 0}, {"7", 202406, 0}, {"8", 2024, 0}};
    for (const auto &d : drinks)
        slowest = std::max(slowest, timeReport("0", 4, d.code, d.from, d.to));
    std::printf("slowest report: %.1f ms\n", slowest);
    return 0;
}
