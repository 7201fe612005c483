// The exit window and the wine card driven by keyboard alone on the demonstration cellar, as
// a new user meets them: each name typed into its list and Tab, through to what is saved.

#include "exit_driver.h"

#include "support/keyboard_driver.h"
#include "support/locale_run.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/open_all_tables.h"
#include "windows/stock/exit_window.h"
#include "windows/stock/pick_box.h"
#include "windows/stock/wine_card.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace exittest;

namespace {

// The demonstration cellar open in English for its owner, without rack plans.
void openDemonstration()
{
    freshCellar();
    mirltest::useLanguage(QStringLiteral("English"));
    core::LoadSharedTexts();
    cellar::useDemonstration();
    db::CloseAllTables();
    core::CurCli = 1;
    db::OpenAllTables();
    core::PlanOn = false;
}

QString focused()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Each field in its turn, as the focus reaches it: what is typed into it, then Tab.
void typeInTurn(QWidget *w, const QList<std::pair<QString, QString>> &steps)
{
    for (const auto &[name, typed] : steps) {
        QTRY_COMPARE(focused(), name);
        type(w, typed);
        press(w, Qt::Key_Tab);
    }
}

// Two bottles of Les Aubiers 2015 drunk, typed field by field. Margaux holds one wine and
// that wine one colour: both choose themselves.
const QList<std::pair<QString, QString>> kTwoLesAubiersDrunk = {
    {"cmbPays", "France"},     {"cmbTer", "Bordeaux"}, {"cmbApp", "Margaux"},
    {"cmbCru", "Les Aubiers"}, {"cmbCou", "Red"},      {"cmbCnt", "Bottle"},
    {"cmbMil", "2015"},        {"cmbTSo", "Drunk"},    {"txtQte", "2"}};

QString stockLine(const QString &columns)
{
    return cell(QStringLiteral("SELECT %1 FROM Solde WHERE Sol_Id = 1").arg(columns)).toString();
}

} // namespace

class TestExitKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { openDemonstration(); }

    void namesTypedThroughToTheSave()
    {
        stock::Fmirl9 w;
        showWindow(&w);
        typeInTurn(&w, kTwoLesAubiersDrunk);
        QVERIFY(mirltest::shownWindows().isEmpty());
        QCOMPARE(w.lblSolde->text(), QStringLiteral("10"));
        // Tab on to Save, and Space.
        for (int i = 0; i < 20 && QApplication::focusWidget() != w.btnEnregistrer; ++i)
            press(&w, Qt::Key_Tab);
        press(&w, Qt::Key_Space);
        QVERIFY(mirltest::shownWindows().isEmpty());
        // Two bottles of Les Aubiers 2015 drunk.
        QCOMPARE(
            cell(QStringLiteral("SELECT Cru_Id || ' ' || Cnt_Id || ' ' || Mil_Id || ' ' || QtéCnt || ' ' || "
                                "TSr_Id FROM Sortie ORDER BY MvS_Id DESC"))
                .toString(),
            QStringLiteral("1 1 4 2 1"));
        QCOMPARE(stockLine(QStringLiteral("QtéCnt")), QStringLiteral("10"));
    }

    // The prices typed stay the exit's when the focus comes back into the quantity, which
    // looks the stock line up again, and goes on from it; the quantity may be corrected there,
    // after Save refused one above the stock too (its message closed, not answered). Save is
    // pressed by its access key with the focus still in a price box.
    void pricesTypedStayWhenTheQuantityIsPassedAgain_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<QStringList>("prices");
        QTest::addColumn<int>("quantity");
        const QStringList dots{QStringLiteral("44.10"), QStringLiteral("60.50")};
        QTest::newRow("passed again") << QString() << "2" << QString() << dots << 2;
        QTest::newRow("corrected") << QString() << "2"
                                   << "3" << dots << 3;
        QTest::newRow("refused above the stock, then corrected") << QString() << "13"
                                                                 << "3" << dots << 3;
        QTest::newRow("decimal commas, fr_FR")
            << QStringLiteral("fr_FR.UTF-8") << "2" << QString()
            << QStringList{QStringLiteral("44,10"), QStringLiteral("60,50")} << 2;
    }
    void pricesTypedStayWhenTheQuantityIsPassedAgain()
    {
        QFETCH(QString, locale);
        QFETCH(QString, first);
        QFETCH(QString, corrected);
        QFETCH(QStringList, prices);
        QFETCH(int, quantity);
        if (mirltest::ranUnderLocale(locale)) return;
        stock::Fmirl9 w;
        showWindow(&w);
        typeInTurn(&w, kTwoLesAubiersDrunk.mid(0, 8) + QList<std::pair<QString, QString>>{{"txtQte", first}});
        const QString shownPrice = w.txtPUA->text();
        QVERIFY(!shownPrice.isEmpty());
        typeInTurn(&w, {{"txtPUA", prices.at(0)}});
        QCOMPARE(focused(), QStringLiteral("txtPUV"));
        type(&w, prices.at(1));
        const auto save = [&w] {
            mirltest::pressAccessKey(&w, w.btnEnregistrer);
            backTo(&w);
        };
        if (first.toInt() > 12) {
            // Refused: the message closed by Escape, the focus back in the quantity.
            mirltest::whenShown(QStringLiteral("FMsg"),
                                [](QWidget *message) { QTest::keyClick(message, Qt::Key_Escape); });
            save();
            QCOMPARE(mirltest::shownMessages().size(), 1);
            QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM Sortie WHERE PrixUn = 44.1")).toInt(), 0);
        }
        for (int i = 0; i < 5 && QApplication::focusWidget() != w.txtQte; ++i)
            press(&w, Qt::Key_Backtab);
        QCOMPARE(focused(), QStringLiteral("txtQte"));
        QCOMPARE(w.txtPUA->text(), prices.at(0));
        QCOMPARE(w.txtPUV->text(), prices.at(1));
        if (!corrected.isEmpty()) {
            mirltest::pressKey(&w, Qt::Key_A, Qt::ControlModifier);
            type(&w, corrected);
        }
        press(&w, Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("txtPUA"));
        QCOMPARE(w.txtPUA->text(), prices.at(0));
        QCOMPARE(w.txtPUV->text(), prices.at(1));
        save();
        QCOMPARE(cell(QStringLiteral("SELECT QtéCnt || ' ' || PrixUn || ' ' || PrixUV FROM Sortie "
                                     "ORDER BY MvS_Id DESC"))
                     .toString(),
                 QStringLiteral("%1 44.1 60.5").arg(quantity));
    }

    // From the comment, Tab goes to the racks and their cells, then through the drinking
    // window in its reading order, then to the wine's buttons.
    void tabGoesFromTheCommentToTheRacksThenTheDrinkingWindow()
    {
        stock::Fmirl9 w;
        showWindow(&w);
        typeInTurn(&w, kTwoLesAubiersDrunk);
        for (int i = 0; i < 5 && QApplication::focusWidget() != w.txtCom; ++i)
            press(&w, Qt::Key_Tab);
        QStringList chain = {focused()};
        for (int i = 0; i < 8; ++i) {
            press(&w, Qt::Key_Tab);
            chain << focused();
        }
        QCOMPARE(chain, (QStringList{"txtCom", "cmbRng", "lstRDt", "txtApres", "txtAvant", "txtGarde",
                                     "txtApoD", "txtApoF", "btnNotes"}));
        QVERIFY(mirltest::shownWindows().isEmpty());
    }
};
MIRL_TEST_CLASS(TestExitKeyboard)

class TestWineCardKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { openDemonstration(); }

    void namesTypedThenTheDrinkingWindowSaved()
    {
        stock::Fmirl4 w;
        showWindow(&w);
        // The wine, its colour and then its container choose themselves.
        typeInTurn(
            &w, {{"cmbPays", "France"}, {"cmbTer", "Bordeaux"}, {"cmbApp", "Margaux"}, {"cmbMil", "2015"}});
        QTRY_COMPARE(focused(), QStringLiteral("cmbCnt"));
        QCOMPARE(w.cmbCru->currentText(), QStringLiteral("Les Aubiers"));
        QCOMPARE(w.lblQte->text(), QStringLiteral("12"));
        for (int i = 0; i < 20 && QApplication::focusWidget() != w.txtApoD; ++i)
            press(&w, Qt::Key_Tab);
        // A year's fourth digit moves on to the next box; each change (the line's peak is 2026 to
        // 2031) is confirmed as it leaves.
        const QList<std::pair<QLineEdit *, QString>> years = {
            {w.txtApoD, "2027"}, {w.txtApoF, "2030"}, {w.txtGarde, "2038"}};
        for (const auto &[box, year] : years) {
            QCOMPARE(QApplication::focusWidget(), box);
            mirltest::answerMessage(QStringLiteral("btnYes"));
            type(&w, year);
        }
        if (QApplication::focusWidget() == w.txtGarde) press(&w, Qt::Key_Tab);
        QCOMPARE(mirltest::shownWindows().size(), 3);
        QCOMPARE(stockLine(QStringLiteral("MntOri || ' ' || QtéCnd")), QStringLiteral("2027.203 2038"));
    }
};
MIRL_TEST_CLASS(TestWineCardKeyboard)

#include "keyboard_drive_test.moc"
