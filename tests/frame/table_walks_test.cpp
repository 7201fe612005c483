// The walks of the frame's table preload reach the record layer's tables.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/db/colours.h"
#include "data/db/connection.h"
#include "data/db/containers.h"
#include "data/db/exit_types.h"
#include "ui/frame/table_walks.h"
#include "ui/frame/window_helpers.h"

#include <QTest>

class TestTableWalks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { mirltest::freshProgramFolder(); }
    void cleanup() { frame::TypSorWalk = frame::ContWalk = frame::CategWalk = {}; }

    void thePreloadReadsEveryRowOfTheThreeTables()
    {
        frame::registerTableWalks();
        frame::PreloadTSrCntCat();
        for (db::TableState *st : {&db::TypSorState, &db::ContState, &db::CategState}) {
            QVERIFY(st->ready());
            QVERIFY(st->RowCount > 0);
            // Walked to the end: the last row was reached.
            QCOMPARE(st->Status, -1);
            st->Rs.moveLast();
            QCOMPARE(st->Bookmark, st->Rs.bookmark());
        }
    }
};
MIRL_TEST_CLASS(TestTableWalks)

#include "table_walks_test.moc"
