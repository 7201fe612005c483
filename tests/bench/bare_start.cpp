// The floor of a start: a bare Qt Widgets program that opens a data file with QSqlDatabase,
// reads its schema, then shows a main window of the size given and prints its peak memory
// once the window is painted. Run: mirl-bench-bare-start <data file> <width> <height>

#include "peak_memory.h"

#include <QApplication>
#include <QMainWindow>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 4) return 2;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
    if (!db.open()) return 1;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT name FROM sqlite_master"));
    while (q.next()) {
    }
    QMainWindow window;
    window.resize(std::atoi(argv[2]), std::atoi(argv[3]));
    window.show();
    QApplication::processEvents();
    std::printf("%.1f\n", bench::peakMegabytes());
    std::fflush(stdout);
    std::_Exit(0);
}
