// The storage place text of a stock line: stored trimmed and cut to its width, blanks when
// empty; closing without validating changes nothing.

#include "exit_driver.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/stock/entry_state.h"
#include "windows/stock/storage_text_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace exittest;

// Types a text into the window for one stock line, leaves by the validate or the close button,
// then reads the Empl column of Solde back with SQL. The window takes no line as argument, so the
// global db::Solde must hold the line before the window is built. Each row begins with a new
// cellar from init().
class TestStorageText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshCellar(); }

    void storesThePlace_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("validated");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a place") << "  Cave nord, étagère 2  " << true << "Cave nord, étagère 2";
        QTest::newRow("too long") << QString(70, u'x') << true << QString(64, u'x');
        // An emptied place is expected as 64 blanks, the full column width, not as an empty
        // string.
        QTest::newRow("emptied") << "" << true << QString(64, u' ');
        QTest::newRow("closed") << "Grenier" << false << "Cave";
    }
    void storesThePlace()
    {
        QFETCH(QString, typed);
        QFETCH(bool, validated);
        QFETCH(QString, stored);
        db::Solde.Sol_Id = cellar::kPalmer2015;
        db::SoldeFindId(db::Solde);
        // Another line read meanwhile does not take the text.
        db::SoldeRow other;
        other.Sol_Id = cellar::kPalmer2018;
        db::SoldeFindId(other);
        // The flag is global, so it is cleared here to keep an earlier row's true from reaching
        // the last check.
        stock::EtatRefresh = false;
        stock::FmirlW3 w;
        showWindow(&w);
        QCOMPARE(w.txtRng->text(), QStringLiteral("Cave"));
        QCOMPARE(w.txtRng->selectedText(), QStringLiteral("Cave"));
        typeInto(&w, w.txtRng, typed);
        // An empty text brings no keystroke of its own, so Delete is pressed to clear the old
        // place.
        if (typed.isEmpty()) press(&w, Qt::Key_Delete);
        (validated ? w.btnValider : w.btnFermer)->click();
        QCOMPARE(
            cell(QStringLiteral("SELECT Empl FROM Solde WHERE Sol_Id = ?"), {cellar::kPalmer2015}).toString(),
            stored);
        QCOMPARE(
            cell(QStringLiteral("SELECT Empl FROM Solde WHERE Sol_Id = ?"), {cellar::kPalmer2018}).toString(),
            QStringLiteral(" "));
        QCOMPARE(stock::EtatRefresh, validated);
    }
};
MIRL_TEST_CLASS(TestStorageText)

#include "storage_text_test.moc"
