// Build-time tool: makes an SQLite database file, so that the installed files are made from
// reviewed text in the source tree: the tables of a data file from the schema description,
// the reference lists of a language template, and SQL scripts, with the program's collation
// registered. A script reads a file of the FOLDER given with --files through the SQL
// function datafile('labels/name.png') (the pictures of the demonstration cellar).
//   mirl-mkdb OUTPUT [--data-file] [--template FOLDER LANGUAGE] [--files FOLDER] [SCRIPT...]

#include "data/db/schema_sql.h"
#include "data/db/sqlite_ext.h"
#include "template_data.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>

namespace {

bool run(sqlite3 *h, const QByteArray &sql, const char *what)
{
    char *err = nullptr;
    if (sqlite3_exec(h, sql.constData(), nullptr, nullptr, &err) == SQLITE_OK) return true;
    std::fprintf(stderr, "mirl-mkdb: %s: %s\n", what, err ? err : "error");
    sqlite3_free(err);
    return false;
}

bool makeDataFileTables(sqlite3 *h)
{
    for (const QString &statement : db::schema::newFileStatements()) {
        if (!run(h, statement.toUtf8(), "data file tables")) return false;
    }
    return run(h, QByteArray("PRAGMA user_version = ") + QByteArray::number(db::schema::kCurrentVersion),
               "data file version");
}

// datafile(name): the bytes of a file below the folder given with --files; a name that
// leaves the folder, or a file that cannot be read, is an error of the statement.
void readDataFile(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const auto *folder = static_cast<const QString *>(sqlite3_user_data(ctx));
    const QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[0])));
    const QString clean = QDir::cleanPath(name);
    if (name.isEmpty() || QDir::isAbsolutePath(clean) || clean.startsWith(QLatin1String(".."))) {
        sqlite3_result_error(ctx, "datafile: not a file of the data folder", -1);
        return;
    }
    QFile f(*folder + u'/' + clean);
    if (!f.open(QIODevice::ReadOnly)) {
        sqlite3_result_error(ctx, "datafile: cannot read the file", -1);
        return;
    }
    const QByteArray bytes = f.readAll();
    sqlite3_result_blob(ctx, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

int usage()
{
    std::fprintf(
        stderr,
        "usage: mirl-mkdb OUTPUT [--data-file] [--template FOLDER LANGUAGE] [--files FOLDER] [SCRIPT...]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) return usage();
    const QString out = QString::fromLocal8Bit(argv[1]);
    bool dataFile = false;
    QString templateFolder, templateLanguage, filesFolder;
    QStringList scripts;
    for (int i = 2; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--data-file") {
            dataFile = true;
        } else if (arg == "--template") {
            if (i + 2 >= argc) return usage();
            templateFolder = QString::fromLocal8Bit(argv[++i]);
            templateLanguage = QString::fromLocal8Bit(argv[++i]);
            dataFile = true;
        } else if (arg == "--files") {
            if (i + 1 >= argc) return usage();
            filesFolder = QString::fromLocal8Bit(argv[++i]);
        } else {
            scripts.append(QString::fromLocal8Bit(arg));
        }
    }

    const QString tmp = out + QStringLiteral(".part");
    QFile::remove(tmp);
    sqlite3 *h = nullptr;
    if (sqlite3_open(QFile::encodeName(tmp).constData(), &h) != SQLITE_OK) {
        std::fprintf(stderr, "mirl-mkdb: cannot create %s\n", qPrintable(tmp));
        sqlite3_close(h);
        return 1;
    }
    db::registerSqliteExtensions(h);
    if (!filesFolder.isEmpty())
        sqlite3_create_function(h, "datafile", 1, SQLITE_UTF8, &filesFolder, readDataFile, nullptr, nullptr);
    bool ok = run(h, "PRAGMA foreign_keys=ON; BEGIN;", "start");
    if (ok && dataFile) ok = makeDataFileTables(h);
    if (ok && !templateFolder.isEmpty()) ok = loadTemplateData(h, templateFolder, templateLanguage);
    for (int i = 0; ok && i < scripts.size(); ++i) {
        QFile f(scripts.at(i));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "mirl-mkdb: cannot read %s\n", qPrintable(scripts.at(i)));
            ok = false;
            break;
        }
        ok = run(h, f.readAll(), qPrintable(scripts.at(i)));
    }
    ok = ok && run(h, "COMMIT;", "commit");
    sqlite3_close(h);
    if (!ok) {
        QFile::remove(tmp);
        return 1;
    }
    QFile::remove(out);
    if (!QFile::rename(tmp, out)) {
        std::fprintf(stderr, "mirl-mkdb: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
