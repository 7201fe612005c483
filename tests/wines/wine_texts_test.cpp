// The texts that the grid, the lists and the tips of the wine windows, and the supplier
// windows, look up in their window's section are in every language file.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "windows/wines/article_title_lists.h"
#include "windows/wines/grape_grid.h"
#include "windows/wines/supplier_window.h"
#include "windows/wines/wine_window.h"

#include <QTest>

// Looks the texts up in the language files directly, without opening a window, so a missing key is
// found even if no other test shows it.
class TestWineTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { mirltest::freshProgramFolder(false); }

    // The value doubles as the file name: "French" leads to French.lang.
    void everyKeyIsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("French") << "French";
        QTest::newRow("English") << "English";
    }
    // Gathers the keys first, each as the window's section followed by a code, then looks them up
    // one by one.
    void everyKeyIsInEveryLanguage()
    {
        QFETCH(QString, language);
        QStringList keys = {QStringLiteral("Fmirl2A3470ttt"), QStringLiteral("Fmirl2B0148ttt")};
        // The grape grid's codes are expected in three sections, the list and tip codes below in
        // two.
        for (const QString &section :
             {QStringLiteral("Fmirl2A"), QStringLiteral("Fmirl2B"), QStringLiteral("Fmirl2C")}) {
            for (const QString &code : wines::GrapeGrid::kTextCodes)
                keys << section + code;
        }
        for (const QString &section : {QStringLiteral("Fmirl2A"), QStringLiteral("Fmirl2B")}) {
            for (const QString &code : wines::ArticleTitleLists::kTextCodes + wines::WineWindow::kTipCodes)
                keys << section + code;
        }
        keys << QStringLiteral("Fmirl710764tit");
        for (const QString &section : {QStringLiteral("Fmirl7"), QStringLiteral("Fmirl71")}) {
            for (const QString &code : wines::SupplierWindow::kTextCodes)
                keys << section + code;
        }
        const QString file = core::AppDir + language + QStringLiteral(".lang");
        // Collected instead of stopping at the first, so that one run names every missing key.
        QStringList missing;
        for (const QString &k : std::as_const(keys)) {
            QString value;
            // The last 7 characters are the code and the rest is the section: "Fmirl2A3470ttt"
            // gives "Fmirl2A" and "3470ttt". A code of another length would be split in the wrong
            // place.
            if (!core::readProfileString(file, k.left(k.size() - 7), k.right(7), &value)) missing << k;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    }
};
MIRL_TEST_CLASS(TestWineTexts)

#include "wine_texts_test.moc"
