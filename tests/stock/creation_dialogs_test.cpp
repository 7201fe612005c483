// The two small dialogs of the entry window: the abbreviation of a new value and the
// volume of a new container.

#include "support/keyboard_driver.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/stock/entry_state.h"
#include "windows/stock/abbreviation_window.h"
#include "windows/stock/volume_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace stock;

namespace {

void freshDialogs()
{
    mirltest::freshProgramFolder();
    mirltest::clearShownWindows();
    core::LoadSharedTexts();
    db::DbName = QStringLiteral("Cave.MDB");
}

void showAndWait(QWidget *w)
{
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

class TestFmirlL : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshDialogs(); }

    void opensOnTheTitleLine()
    {
        DlgTitle = QStringLiteral("Abréviation de : Bourgogne");
        AbrText = QStringLiteral("old");
        FmirlL dialog;
        showAndWait(&dialog);
        QCOMPARE(core::FormCode, QStringLiteral("L"));
        QCOMPARE(dialog.lblTitre->text(), QStringLiteral("Abréviation de : Bourgogne"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Mirl V08.05  - Abréviation - 'cave.mdb'"));
        QVERIFY(dialog.txtLAbr->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), dialog.txtLAbr);
        QCOMPARE(dialog.btnEnregistrer->text(), QStringLiteral("&Enregistrer"));
    }

    void eightCharactersAtMost()
    {
        FmirlL dialog;
        showAndWait(&dialog);
        QTest::keyClicks(dialog.txtLAbr, QStringLiteral("ABCDEFGHIJ"));
        QCOMPARE(dialog.txtLAbr->text(), QStringLiteral("ABCDEFGH"));
        QTest::keyClick(dialog.txtLAbr, Qt::Key_Backspace);
        QCOMPARE(dialog.txtLAbr->text(), QStringLiteral("ABCDEFGH"));
        QTest::keyClick(dialog.txtLAbr, Qt::Key_Home);
        QTest::keyClick(dialog.txtLAbr, Qt::Key_Delete);
        QCOMPARE(dialog.txtLAbr->text(), QStringLiteral("BCDEFGH"));
        QTest::keyClick(dialog.txtLAbr, Qt::Key_End);
        QTest::keyClicks(dialog.txtLAbr, QStringLiteral("XY"));
        QCOMPARE(dialog.txtLAbr->text(), QStringLiteral("BCDEFGHX"));
        // Blanks around the text do not count.
        dialog.txtLAbr->setText(QStringLiteral("  ABCDEFG"));
        QTest::keyClick(dialog.txtLAbr, Qt::Key_End);
        QTest::keyClicks(dialog.txtLAbr, QStringLiteral("HI"));
        QCOMPARE(dialog.txtLAbr->text(), QStringLiteral("  ABCDEFGH"));
        // A wine glass typed as one key event, as an input method delivers it, is a ninth
        // character too.
        mirltest::keysInto(dialog.txtLAbr, QString::fromUtf8("\xF0\x9F\x8D\xB7"));
        QCOMPARE(dialog.txtLAbr->text(), QStringLiteral("  ABCDEFGH"));
    }

    void everyWayOutHandsTheTextBack_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Save") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Escape") << 2;
        QTest::newRow("close box") << 3;
    }
    void everyWayOutHandsTheTextBack()
    {
        QFETCH(int, way);
        FmirlL dialog;
        showAndWait(&dialog);
        QTest::keyClicks(dialog.txtLAbr, QStringLiteral("Bg"));
        switch (way) {
        case 0:
            QTest::mouseClick(dialog.btnEnregistrer, Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(dialog.txtLAbr, Qt::Key_Return);
            break;
        case 2:
            QTest::keyClick(dialog.txtLAbr, Qt::Key_Escape);
            break;
        default:
            dialog.close();
            break;
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(AbrText, QStringLiteral("Bg"));
        // Its place is kept for the next opening.
        QVERIFY(!core::SettingGetDirect(QStringLiteral("FmirlLTop"), QString()).isEmpty());
        FmirlL again;
        QVERIFY(again.txtLAbr->text().isEmpty());
    }
};
MIRL_TEST_CLASS(TestFmirlL)

class TestFmirlL1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshDialogs(); }

    void opensOnTheContainer()
    {
        VolTitle = QStringLiteral("Volume de : Jéroboam");
        FmirlL1 dialog;
        showAndWait(&dialog);
        QCOMPARE(core::FormCode, QStringLiteral("L1"));
        QCOMPARE(dialog.lblTitre->text(), QStringLiteral("Volume de : Jéroboam"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Volume du contenant    'cave.mdb'"));
        QCOMPARE(dialog.lblFormName->text(), QStringLiteral("08.05.0303"));
        QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("Im1")));
    }

    void saveTakesNumbersOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("closes");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letters") << "trois" << false;
        QTest::newRow("too large") << "1e60" << false;
        QTest::newRow("decimal") << "0.75" << true;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("negative") << "-1.5" << true;
    }
    void saveTakesNumbersOnly()
    {
        QFETCH(QString, typed);
        QFETCH(bool, closes);
        FmirlL1 dialog;
        showAndWait(&dialog);
        QTest::keyClicks(dialog.txtVol, typed);
        QTest::keyClick(dialog.txtVol, Qt::Key_Escape); // Escape presses Save
        QCOMPARE(dialog.isVisible(), !closes);
        QCOMPARE(VolText, typed);
        QCOMPARE(mirltest::shownMessages(),
                 closes ? QStringList() : QStringList{QStringLiteral("Erreur Volume")});
        if (!closes) QCOMPARE(core::ErrStep, QStringLiteral("Volume"));
    }

    void theCloseBoxHandsTheTextBackUnchecked()
    {
        FmirlL1 dialog;
        showAndWait(&dialog);
        QTest::keyClicks(dialog.txtVol, QStringLiteral("?"));
        dialog.close();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(VolText, QStringLiteral("?"));
        QVERIFY(mirltest::shownMessages().isEmpty());
    }
};
MIRL_TEST_CLASS(TestFmirlL1)

#include "creation_dialogs_test.moc"
