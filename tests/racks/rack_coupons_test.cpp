// The coupons of the rack windows, stored or moved bottles, read well in every language: the
// longest rack names and cells and the wine's longest names stay inside their columns and the
// printed area.

#include "moves_fixture.h"
#include "racks_fixture.h"
#include "support/page_layout.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"

#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "ui/printing/printer.h"
#include "windows/racks/rack_coupons.h"

#include <QTest>

using namespace racks;
using namespace rackstest;

class TestRackCoupons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { openCellar(); }

    // Four coupons of Palmer 2015 whose every name is of wide letters and as long as its
    // field: the rack (32 letters), the cell (4 and 4), title, article, name, appellation and
    // colour; no text runs into another, crosses a rule of the box or leaves the area.
    void everyCouponReadsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("kind");
        for (const QString &language : mirltest::kEveryLanguage)
            for (const char *kind : {"stored", "moved within a rack", "moved to another rack"})
                QTest::addRow("%s, %s", qPrintable(language), kind) << language << QString::fromLatin1(kind);
    }
    void everyCouponReadsInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, kind);
        mirltest::useLanguage(language);
        core::LoadSharedTexts();
        const auto wide = [](int length) { return QString(length, u'W'); };
        db::exec(QStringLiteral("UPDATE Titre SET TitLib = ? WHERE Tit_Id = ?"),
                 {wide(32), cellar::kChateau});
        db::exec(QStringLiteral("UPDATE Cru SET CruLib = ?, Art_Id = ? WHERE Cru_Id = ?"),
                 {wide(32), cellar::kLe, cellar::kPalmer});
        db::exec(QStringLiteral("UPDATE Art SET ArtLib = ? WHERE Art_Id = ?"), {wide(16), cellar::kLe});
        db::exec(QStringLiteral("UPDATE App SET AppLib = ? WHERE App_Id = ?"), {wide(32), cellar::kMargaux});
        for (const QChar l : QStringLiteral("FSEGDPIC"))
            db::exec(QStringLiteral("UPDATE Categ SET CatLib%1 = ? WHERE Cat_Id = ?").arg(l),
                     {wide(32), cellar::kRed});
        cellar::reopenTables();
        printCouponsToPdf();
        const QString cell = QStringLiteral("WWWW, WWWW");
        if (kind == QLatin1String("stored")) {
            db::Solde.Sol_Id = cellar::kPalmer2015;
            db::SoldeFindId(db::Solde);
            PrintStoreCoupons(wide(32), {cell, cell, cell, cell});
        } else {
            const bool within = kind == QLatin1String("moved within a rack");
            const RngMove move{wide(32),
                               QStringLiteral("WWWW"),
                               QStringLiteral("WWWW"),
                               within ? QString() : wide(32),
                               QStringLiteral("WWWW"),
                               QStringLiteral("WWWW"),
                               cellar::kPalmer2015};
            PrintMoveCoupons(within ? QStringLiteral("FmirlZ1") : QStringLiteral("FmirlZ2"),
                             {move, move, move, move}, within ? MovesWithin::OneRack : MovesWithin::TwoRacks);
        }
        const QList<QList<frame::Printer::Item>> pages = frame::Printer::current().pages();
        QCOMPARE(pages.size(), 2);
        const QStringList faults = mirltest::layoutFaults(pages, mirltest::calibratedArea());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};
MIRL_TEST_CLASS(TestRackCoupons)

#include "rack_coupons_test.moc"
