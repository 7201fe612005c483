#include "data/db/new_data_file.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/data_file_check.h"
#include "data/db/initial_data.h"
#include "data/db/schema_sql.h"
#include "data/db/schema_upgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>

#include <cerrno>
#include <unistd.h>

namespace db {

namespace {

const QString kNewFileConnection = QStringLiteral("mirl-new");

QString text(const char *key)
{
    return core::ResString(QString::fromLatin1(key), QString());
}

core::Error fileError(const QString &description)
{
    return core::Error(core::errnum::PathFileAccess, description);
}

// The name a new file at `target` is built under beside it, told apart by `number`.
QString workFileOf(const QFileInfo &target, quint32 number)
{
    return target.dir().filePath(
        QStringLiteral(".%1.%2.part").arg(target.fileName()).arg(number, 8, 16, QLatin1Char('0')));
}

// A file being built beside its final place, removed unless it was put in place.
class FileUnderConstruction
{
public:
    explicit FileUnderConstruction(const QString &target) : target_(QFileInfo(target).absoluteFilePath())
    {
        CheckNewDataFilePlace(target_);
        const QFileInfo fi(target_);
        do {
            path_ = workFileOf(fi, QRandomGenerator::global()->generate());
        } while (QFileInfo::exists(path_));
    }
    ~FileUnderConstruction()
    {
        close();
        if (!placed_) {
            QFile::remove(path_);
            QFile::remove(path_ + QStringLiteral("-journal"));
        }
    }
    FileUnderConstruction(const FileUnderConstruction &) = delete;
    FileUnderConstruction &operator=(const FileUnderConstruction &) = delete;

    const QString &path() const { return path_; }

    QString open()
    {
        openSqliteFile(kNewFileConnection, path_);
        return kNewFileConnection;
    }

    void close()
    {
        if (QSqlDatabase::contains(kNewFileConnection)) {
            QSqlDatabase::database(kNewFileConnection, false).close();
            QSqlDatabase::removeDatabase(kNewFileConnection);
        }
    }

    // Gives the complete file its name; a file that appeared there meanwhile is kept.
    void putInPlace()
    {
        close();
        if (!QFile::rename(path_, target_))
            throw fileError(QStringLiteral("The new data file could not be written as '%1'.").arg(target_));
        placed_ = true;
    }

private:
    QString target_;
    QString path_;
    bool placed_ = false;
};

void runAll(const QStringList &statements, const QString &conn)
{
    for (const QString &sql : statements)
        exec(sql, {}, conn);
}

// The template file that the language file names: a file name of the program folder.
QString templatePath()
{
    const QString name = text("Lang1964fic").trimmed();
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.')) return {};
    return core::AppDir + name;
}

core::Notice templateMissing(const QString &path)
{
    const QString heading = text("Mdb20240tit");
    const QString message = text("Mdb20190mes") + path + text("Mdb22394mes") + QStringLiteral("\r\n") +
                            text("Mdb22726mes") + QStringLiteral("\r\n") + text("Mdb22718mes") +
                            QStringLiteral("\r\n") + text("Mdb22720mes") + QStringLiteral("\r\n") +
                            text("Mdb22722mes");
    return {heading, message, core::msg::Critical, heading};
}

} // namespace

void CheckNewDataFilePlace(const QString &path)
{
    const QFileInfo fi(QFileInfo(path).absoluteFilePath());
    if (fi.exists()) throw fileError(QStringLiteral("The file '%1' already exists.").arg(fi.filePath()));
    if (!fi.dir().exists())
        throw fileError(QStringLiteral("The folder '%1' does not exist.").arg(fi.absolutePath()));
    // The engine opens the file under its work name, the longer one, and then under its own.
    if (pathTooLongForEngine(workFileOf(fi, 0)))
        throw core::Error(core::errnum::PathFileAccess,
                          QStringLiteral("The path '%1' is too long for a data file.").arg(fi.filePath()),
                          systemErrorSource(ENAMETOOLONG));
    // A folder on a read-only disk, or one this user may not write (another user's).
    if (::access(QFile::encodeName(fi.absolutePath()).constData(), W_OK | X_OK) != 0) {
        const int err = errno;
        throw core::Error(core::errnum::PathFileAccess,
                          QStringLiteral("The folder '%1' cannot be written.").arg(fi.absolutePath()),
                          systemErrorSource(err));
    }
}

void CreateBase(const QString &path)
{
    core::ErrTable.clear();
    FileUnderConstruction file(path);
    const QString conn = file.open();
    exec(QStringLiteral("BEGIN"), {}, conn);
    runAll(schema::newFileStatements(), conn);
    exec(QStringLiteral("PRAGMA user_version = %1").arg(schema::kCurrentVersion), {}, conn);
    exec(QStringLiteral("COMMIT"), {}, conn);
    InitBaseData(conn);
    file.putInPlace();
}

std::optional<core::Notice> aaCopyMirl(const QString &path)
{
    core::MsgTitle.clear();
    const QString source = templatePath();
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return templateMissing(source.isEmpty() ? core::AppDir + text("Lang1964fic").trimmed() : source);
    if (checkDataFile(source) != DataFileKind::DataFile)
        throw fileError(QStringLiteral("The template '%1' is not a data file of Mirl.").arg(source));
    FileUnderConstruction file(path);
    // A disk that refuses the copy (full, read-only) says why, for the message.
    copyFileTold(source, file.path());
    QFile::setPermissions(file.path(), QFile::permissions(file.path()) | QFile::WriteOwner);
    UpgradeDataFile(file.path());
    const QString conn = file.open();
    if (scalar(QStringLiteral("SELECT count(*) FROM SysGrp"), {}, conn).toInt() == 0) {
        exec(QStringLiteral("BEGIN"), {}, conn);
        WriteInitialUsers(conn);
        exec(QStringLiteral("COMMIT"), {}, conn);
    }
    file.putInPlace();
    return std::nullopt;
}

void OpenNewDataFile(const QString &path)
{
    CloseBase();
    DataFilePath = QFileInfo(path).absoluteFilePath();
    DbName = QFileInfo(path).fileName();
    DbPath = DataFilePath;
    OpenMda();
    NetLogin();
    zzInitmirl();
    core::CurCli = 0;
    DataDirty = QStringLiteral("0");
    core::SettingSave(QStringLiteral("LangOrig"), core::LangName);
}

std::optional<core::Notice> LinkTables(const QStringList &names)
{
    core::MsgTitle.clear();
    for (const QString &name : names) {
        if (scalar(QStringLiteral(
                       "SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE")
                       .arg(QLatin1String(kDataSchema)),
                   {name})
                .isValid())
            continue;
        return core::Notice{text("Mdb20562mes"),
                            QStringLiteral("%1: %2")
                                .arg(dberr::ItemNotFound)
                                .arg(QStringLiteral("The data file has no table '%1'.").arg(name)),
                            0,
                            {}};
    }
    return std::nullopt;
}

} // namespace db
