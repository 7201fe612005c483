// The wine comments: a walk that rewrites the comments on its way reaches every one.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "reference_fixture.h"
#include "stock_fixture.h"
#include "support/test_cellar.h"

#include "data/db/comments.h"
#include "data/db/connection.h"

#include <QTest>

class TestWineComments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        stockfix::useDataFile();
        cellar::addRow(QStringLiteral("Categ"), {});
        for (int i = 0; i < 2; ++i)
            cellar::addRow(QStringLiteral("Mill"), {});
    }

    void aWalkThatRewritesGoesOn()
    {
        for (int vintage = 1; vintage <= 3; ++vintage) {
            db::CmntRow r;
            r.Pay_Id = r.Ter_Id = r.Cat_Id = r.App_Id = r.Cru_Id = 1;
            r.Mil_Id = vintage;
            db::CmntAdd(r, QStringLiteral("Note %1").arg(vintage));
        }
        db::CmntRow r;
        QList<int> seen;
        for (db::CmntFirst(r); db::CmntState.Status == 0; db::CmntNext(r)) {
            seen << r.Com_Id;
            r.Cat_Id = 2;
            db::CmntUpdate(r, QString());
            // The row is read back: its text is kept, its ids are the new ones.
            QCOMPARE(db::WineComment, QStringLiteral("Note %1").arg(r.Mil_Id));
            QCOMPARE(r.Cat_Id, 2);
        }
        QCOMPARE(seen, (QList<int>{1, 2, 3}));
        QCOMPARE(reftest::cell(QStringLiteral("SELECT count(*) FROM Cmnt WHERE Cat_Id = 2")).toInt(), 3);
    }
};
MIRL_TEST_CLASS(TestWineComments)

#include "wine_comments_test.moc"
