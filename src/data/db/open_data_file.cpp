#include "data/db/open_data_file.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/currencies.h"
#include "data/db/data_file_check.h"
#include "data/db/db_error.h"
#include "data/db/food_pairings.h"
#include "data/db/new_data_file.h"
#include "data/db/open_all_tables.h"
#include "data/db/owners.h"
#include "data/db/rack_cells.h"
#include "data/db/reference_records.h"
#include "data/db/schema_upgrade.h"
#include "data/db/suppliers.h"
#include "data/db/table_state.h"
#include "data/db/user_tables_move.h"
#include "data/db/wine_classifications.h"
#include "data/db/wines.h"

#include <QFileInfo>

namespace db {

namespace {

QString demonstrationFile()
{
    return core::AppDir + QStringLiteral("mirltest.mdb");
}

QString fileNameOf(const QString &path)
{
    const QString normal = QString(path).replace(u'\\', u'/');
    return normal.mid(normal.lastIndexOf(u'/') + 1);
}

core::Notice refusal(const QString &path, DataFileKind kind)
{
    const QString heading = core::ResString(QStringLiteral("Mdb24104mes"), QString());
    const QString start = core::ResString(QStringLiteral("Mdb24100mes"), QString()) + path;
    if (kind == DataFileKind::Newer)
        return {heading,
                start + core::ResString(QStringLiteral("Mdb24114mes"), QString()) + QStringLiteral("\r\n") +
                    core::ResString(QStringLiteral("Mdb24116mes"), QString()),
                core::msg::Exclamation,
                {}};
    // Why first, the path after it: a path that long takes lines of its own.
    if (kind == DataFileKind::PathTooLong)
        return {core::ResString(QStringLiteral("MdbMirl3164mes"), QString()),
                core::ResString(QStringLiteral("Mdb24126mes"), QString()) + QStringLiteral("\r\n") + path +
                    QStringLiteral("\r\n") + core::ResString(QStringLiteral("Mdb24128mes"), QString()),
                core::msg::Exclamation,
                {}};
    const QString why = core::ResString(kind == DataFileKind::NotSqlite    ? QStringLiteral("Mdb24106mes")
                                        : kind == DataFileKind::Unreadable ? QStringLiteral("Mdb24112mes")
                                                                           : QStringLiteral("Mdb24108mes"),
                                        QString());
    return {heading,
            start + core::ResString(QStringLiteral("Mdb24102mes"), QString()) + QStringLiteral("\r\n") + why,
            core::msg::Exclamation,
            {}};
}

// The refusal of a data file of an earlier release that cannot be brought up to date here, as
// it or its folder cannot be written: told under the heading of a file opened read-only.
core::Notice upgradeRefusal(const QString &path)
{
    const bool fileReadOnly = !QFileInfo(path).isWritable();
    return {core::ResString(fileReadOnly ? QStringLiteral("Mdb24120mes") : QStringLiteral("Mdb24124mes"),
                            QString()),
            core::ResString(QStringLiteral("Mdb24100mes"), QString()) + path +
                core::ResString(fileReadOnly ? QStringLiteral("Mdb24130mes") : QStringLiteral("Mdb24132mes"),
                                QString()) +
                QStringLiteral("\r\n") + core::ResString(QStringLiteral("Mdb24134mes"), QString()),
            core::msg::Exclamation,
            {}};
}

// Why the chosen file is not opened: it is not a data file of ours, or its upgrade cannot be
// written here; none when it can be opened.
std::optional<core::Notice> refusalOf(const QString &path)
{
    const DataFileKind kind = checkDataFile(path);
    if (kind != DataFileKind::DataFile && kind != DataFileKind::Missing) return refusal(path, kind);
    try {
        if (kind == DataFileKind::DataFile && UpgradeCannotBeWritten(path)) return upgradeRefusal(path);
    } catch (const DbError &) {
        // Not read again: the opening tells what keeps it from the file.
    }
    return std::nullopt;
}

// The notice of a data file whose changes cannot be saved: its heading, the file named, why.
core::Notice readOnlyNotice(const QString &heading, const QString &why)
{
    return {core::ResString(heading, QString()),
            core::ResString(QStringLiteral("Mdb24100mes"), QString()) + DataFilePath +
                core::ResString(why, QString()),
            core::msg::Exclamation,
            {}};
}

// The current owner, the owner line and the owner's currency. A current owner that the
// file lacks gives way to its first owner.
void selectOwner()
{
    Client.Monnaie = 0;
    Client.Cli_Id = core::CurCli == 0 ? 1 : core::CurCli;
    ClientFindId(Client);
    if (ClientState.Status != 0 && ClientState.RowCount > 0) ClientFirst(Client);
    if (ClientState.Status != 0) {
        OwnerCaption.clear();
        core::CurCli = 0;
    } else {
        QString name = Client.Nom.trimmed();
        UnescapeApos(name);
        OwnerCaption =
            core::ResString(QStringLiteral("MMirl10378lab"), QStringLiteral("Propriétaire")).trimmed() +
            QStringLiteral(" : ") + name + u' ' + Client.Prénom.trimmed() + u' ' + Client.Adr1.trimmed();
        core::CurCli = Client.Cli_Id;
    }
    CliDevise.Dev_Id = Client.Monnaie;
    DeviseFindId(CliDevise);
}

// Chooses the file to open: the chosen one, or the demonstration file in its place.
// Throws an EndingFault when there is none.
void settleChosenFile()
{
    const QString demo = demonstrationFile();
    if (!DataFilePath.trimmed().isEmpty() && QFileInfo(DataFilePath).isFile()) return;
    if (DataFilePath.toLower() != demo.toLower()) {
        const bool demoThere = QFileInfo(demo).isFile();
        DataFilePath = demoThere ? demo : QString();
        DbName = demoThere ? QStringLiteral("mirltest.mdb") : QString();
        return;
    }
    DataFilePath.clear();
    DbName.clear();
    throw core::EndingFault({core::ResString(QStringLiteral("MMirl10562mes")),
                             core::ResString(QStringLiteral("MMirl11240mes")),
                             core::msg::Critical,
                             {}});
}

} // namespace

DataFileChoice SettleDataFile()
{
    core::MsgTitle.clear();
    settleChosenFile();

    // A file that is not a data file of ours, or one of an earlier release that cannot be
    // brought up to date here, is refused without a change; the file that was open before (or
    // the demonstration file) is opened instead.
    DataFileChoice choice;
    choice.refusal = refusalOf(DataFilePath);
    if (choice.refusal) {
        const QString previous = DbPath;
        DataFilePath = !previous.isEmpty() && previous != DataFilePath &&
                               checkDataFile(previous) == DataFileKind::DataFile
                           ? previous
                           : demonstrationFile();
        DbName = fileNameOf(DataFilePath);
        if (checkDataFile(DataFilePath) != DataFileKind::DataFile) {
            DataFilePath.clear();
            DbName.clear();
            choice.open = false;
        }
    }
    return choice;
}

void OpenSettledDataFile()
{
    // The owner of a pre-loaded new file is no longer the one to replace.
    NewBasePreloaded = false;
    core::ErrStep = QStringLiteral("Déplacement Tables Grp et Usr: test existence sur Mdb");
    try {
        if (DataFilePath.isEmpty())
            throw core::Error(core::errnum::FileNotFound, QStringLiteral("File not found"));
        // Which user tables Syst.Mda still keeps, and which the file had before its upgrade.
        const UserTableFacts users = userTableFacts();
        if (ReopenKeepsConnection(DataFilePath) && DataFileUpToDate(DataFilePath)) {
            // The file attached already, as this program left it: its tables are closed and
            // their rows dropped, without reading its schema again.
            ReopenOnSameConnection();
            ClaVinSeedDue = TypFouSeedDue = CruMetOwnerDue = false;
        } else {
            CloseBase();
            const UpgradeResult upgrade = UpgradeDataFile(DataFilePath);
            // What the upgrade gave the file that the record layer completes at its opening.
            ClaVinSeedDue = upgrade.createdTables.contains(QStringLiteral("ClaVin"));
            TypFouSeedDue = upgrade.createdTables.contains(QStringLiteral("TypFou"));
            CruMetOwnerDue = upgrade.addedColumns.contains(QStringLiteral("CruMet.Cli_Id"));
            // Close in full whatever was open on the previous file.
            BaseOpen = true;
            CloseBase();
            OpenMda();
        }
        MoveKeptUserTables(users);
    } catch (const std::exception &e) {
        const core::ErrorPlace at{QStringLiteral("Mirl1"),
                                  QStringLiteral("Ouvrir_Base"),
                                  DataFilePath,
                                  core::ErrTable,
                                  QStringLiteral("TrtErr"),
                                  true,
                                  core::ErrStep};
        DataFilePath.clear();
        DbName.clear();
        throw core::PlacedError(core::ErrorInfo::from(e), at);
    }

    const QString ending = DataFilePath.right(3).toLower();
    if (DataFilePath.isEmpty() || (ending != QLatin1String("mdb") && ending != QLatin1String("mbk"))) return;
    DbPath = DataFilePath;
    // It opens for reading; every save would fail. So would they in a folder that takes no
    // new file: the engine writes its journal beside the file.
    if (!QFileInfo(DataFilePath).isWritable())
        core::Tell(readOnlyNotice(QStringLiteral("Mdb24120mes"), QStringLiteral("Mdb24118mes")));
    else if (!folderTakesNewFiles(DataFilePath))
        core::Tell(readOnlyNotice(QStringLiteral("Mdb24124mes"), QStringLiteral("Mdb24122mes")));
    // From here each step that fails is left and the opening goes on with the next one.
    core::IgnoreErrors(zzInitmirl);
    // A data file shared on the network is used only by a user who logged in.
    NetLogin();
    core::IgnoreErrors([] {
        OpenAllTables();
        if (ReopenTables) {
            ReopenTables = false;
            OpenAllTables();
        }
    });
    if (!BaseOpen) return;
    core::IgnoreErrors([] { CruFirst(Cru); });
    core::IgnoreErrors(selectOwner);
}

void resetDataFileState()
{
    OwnerCaption.clear();
    CaptionFileName.clear();
    NewBasePreloaded = false;
}

QString OwnerCaption;
QString CaptionFileName;

} // namespace db
