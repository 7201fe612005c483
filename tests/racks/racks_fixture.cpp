#include "racks_fixture.h"

#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/ui_driver.h"

#include "core/globals.h"
#include "core/selection.h"
#include "core/texts.h"
#include "db/connection.h"
#include "db/open_all_tables.h"
#include "racks/rack_layout.h"
#include "racks/rack_work_file.h"

#include <QTest>

namespace rackstest {

void openCellar()
{
    mirltest::freshProgramFolder();
    mirltest::clearShownWindows();
    core::LoadSharedTexts();
    cellar::use();
    db::CloseAllTables();
    core::CurCli = cellar::kMartin;
    db::OpenAllTables();
    db::DbName = QStringLiteral("Cave.MDB");
    core::PlanOn = true;
    racks::RngLayout = racks::EmptyRngLayoutHeader();
}

void show(QWidget *w)
{
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCoreApplication::processEvents();
}

} // namespace rackstest
