// Build-time tool: writes the groups and accounts of a new data file into a built data
// file, through the same routine of the data library as a new data file, so that their
// passwords are stored as a new file's are (salted hashes, never in clear). The initial
// passwords are read from the settings of the Syst.Mda of PROGRAM_FOLDER, as at run time.
//   mirl-accounts DATA_FILE PROGRAM_FOLDER

#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/initial_data.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: mirl-accounts DATA_FILE PROGRAM_FOLDER\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString conn = QStringLiteral("accounts");
    try {
        core::AppDir = QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + u'/';
        db::OpenMda();
        db::openSqliteFile(conn, file);
        db::exec(QStringLiteral("BEGIN"), {}, conn);
        if (db::scalar(QStringLiteral("SELECT count(*) FROM SysGrp"), {}, conn).toInt() == 0)
            db::WriteInitialUsers(conn);
        db::exec(QStringLiteral("COMMIT"), {}, conn);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "mirl-accounts: %s: %s\n", qPrintable(file), e.what());
        return 1;
    }
    return 0;
}
