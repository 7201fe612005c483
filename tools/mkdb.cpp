// Build-time tool: makes an SQLite database file from SQL scripts, with the program's
// collation registered, so that the installed files are reviewed text in the source tree.
//   mirl-mkdb OUTPUT SCRIPT...

#include "db/sqlite_ext.h"

#include <QFile>
#include <QSaveFile>

#include <sqlite3.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: mirl-mkdb OUTPUT SCRIPT...\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString tmp = out + QStringLiteral(".part");
    QFile::remove(tmp);
    sqlite3 *h = nullptr;
    if (sqlite3_open(QFile::encodeName(tmp).constData(), &h) != SQLITE_OK) {
        std::fprintf(stderr, "mirl-mkdb: cannot create %s\n", qPrintable(tmp));
        return 1;
    }
    db::registerSqliteExtensions(h);
    sqlite3_exec(h, "PRAGMA foreign_keys=ON;", nullptr, nullptr, nullptr);
    for (int i = 2; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "mirl-mkdb: cannot read %s\n", argv[i]);
            sqlite3_close(h);
            return 1;
        }
        const QByteArray sql = f.readAll();
        char *err = nullptr;
        if (sqlite3_exec(h, sql.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::fprintf(stderr, "mirl-mkdb: %s: %s\n", argv[i], err ? err : "error");
            sqlite3_free(err);
            sqlite3_close(h);
            QFile::remove(tmp);
            return 1;
        }
    }
    sqlite3_close(h);
    QFile::remove(out);
    if (!QFile::rename(tmp, out)) {
        std::fprintf(stderr, "mirl-mkdb: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
