/*
 * Settles which data file to open, falling back to the demonstration file or to an empty path, and
 * then runs the opening steps in their fixed order.
 */
#include "db/open_data_file.h"

#include "core/errors.h"
#include "core/globals.h"
#include "core/message_box.h"
#include "core/texts.h"
#include "db/connection.h"

#include <QFileInfo>

namespace db {

void Ouvrir_Base()
{
    const QString demo = core::AppDir + QStringLiteral("mirltest.mdb");
    if (!QFileInfo(DataFilePath).isFile()) {
        // The demonstration file is itself the missing one, so nothing is left to fall back on.
        if (DataFilePath == demo) {
            core::MsgTitle = core::ResString(QStringLiteral("MMirl10562mes"));
            core::ShowMsg(core::ResString(QStringLiteral("MMirl11240mes")), core::msg::Critical);
            core::EndProgram(1);
            return;
        }
        if (QFileInfo(demo).isFile()) {
            DataFilePath = demo;
            DbName = QStringLiteral("mirltest.mdb");
        } else {
            DataFilePath.clear();
            DbName.clear();
        }
    }
    OpenMda();
    NetLogin();
    zzInitmirl();
}

} // namespace db
