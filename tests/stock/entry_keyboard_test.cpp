// The entry window driven by keyboard alone on the demonstration cellar, as a new user
// meets it: names typed, Tab, a new name refused, then the name meant, through to the save.

#include "support/entry_driver.h"
#include "support/keyboard_driver.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "windows/stock/control_events.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/pick_box.h"

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace stock;
using namespace entrytest;

namespace {

// Each field in its turn as the Tab key reaches it, and what is typed into it (nothing: Tab
// alone).
const QList<std::pair<QString, QString>> kSteps = {
    {"cmbPays", "France"}, {"cmbTer", "Bordeaux"}, {"cmbApp", "Margaux"},     {"cmbCou", "Red"},
    {"cmbTit", ""},        {"cmbArt", ""},         {"cmbCru", "Les Aubiers"}, {"cmbFou", "Cave des Halles"},
    {"cmbCnt", "Bottle"},  {"cmbMil", "2015"},     {"txtQte", "3"},           {"txtPUA", "12.50"},
    {"cmbDev", ""},        {"txtPUV", ""},         {"txtAchat", ""},          {"cmbCla", "Cru bourgeois"}};

// The steps typed, each into the field that Tab reaches, then Tab.
void typeInTurn(Fmirl2 &w, const QList<std::pair<QString, QString>> &steps)
{
    for (const auto &[name, typed] : steps) {
        QCOMPARE(focused(w), name);
        type(w, typed);
        press(w, Qt::Key_Tab);
    }
}

// Tab on to Save, and Space: no message.
void saveByKeyboard(Fmirl2 &w)
{
    for (int i = 0; i < 12 && focused(w) != QLatin1String("btnEnregistrer"); ++i)
        press(w, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.btnEnregistrer);
    press(w, Qt::Key_Space);
    QVERIFY(mirltest::shownWindows().isEmpty());
}

// The entry of the steps: Les Aubiers from Cave des Halles, in bottles of 2015, three at
// 12.50, classified Cru bourgeois.
void checkEntryOfTheSteps()
{
    QCOMPARE(cell(QStringLiteral("SELECT Cru_Id || ' ' || Fou_Id || ' ' || Cnt_Id || ' ' || Mil_Id || ' ' || "
                                 "QtéCnt || ' ' || PrixUn FROM Entree ORDER BY MvE_Id DESC"))
                 .toString(),
             QStringLiteral("1 1 1 4 3 12.5"));
    QCOMPARE(cell(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Sol_Id = 1")).toInt(), 15);
    QCOMPARE(cell(QStringLiteral("SELECT ClaLib FROM ClaVin JOIN Classement USING (Cla_Id) "
                                 "WHERE Cru_Id = 1 AND Mil_Id = 4"))
                 .toString(),
             QStringLiteral("Cru bourgeois"));
}

} // namespace

class TestFmirl2Keyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        freshEntry();
        mirltest::useLanguage(QStringLiteral("English"));
        core::LoadSharedTexts();
        cellar::useDemonstration();
        openCellar();
        core::PlanOn = false;
    }

    void aRefusedNameThenTheNameMeant_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("refused");
        // The name meant, when the field is otherwise left empty.
        QTest::addColumn<QString>("meant");
        QTest::newRow("none") << ""
                              << ""
                              << "";
        QTest::newRow("country") << "cmbPays"
                                 << "Frnace"
                                 << "";
        QTest::newRow("region") << "cmbTer"
                                << "Bordelais"
                                << "";
        QTest::newRow("appellation") << "cmbApp"
                                     << "Margau"
                                     << "";
        QTest::newRow("colour") << "cmbCou"
                                << "Rouge"
                                << "";
        QTest::newRow("title") << "cmbTit"
                               << "Chatteau"
                               << "Château";
        QTest::newRow("article") << "cmbArt"
                                 << "lé"
                                 << "le";
        QTest::newRow("wine") << "cmbCru"
                              << "Chateau Les Aubiers"
                              << "";
        QTest::newRow("supplier") << "cmbFou"
                                  << "Cave des Hales"
                                  << "";
        QTest::newRow("container") << "cmbCnt"
                                   << "Bottel"
                                   << "";
        QTest::newRow("vintage") << "cmbMil"
                                 << "2051"
                                 << "";
        QTest::newRow("classification") << "cmbCla"
                                        << "Cru bourgeoys"
                                        << "";
    }
    // Each field in its turn as the Tab key reaches it. In the field of the row, a name that
    // is not listed comes first and its creation is refused.
    void aRefusedNameThenTheNameMeant()
    {
        QFETCH(QString, field);
        QFETCH(QString, refused);
        QFETCH(QString, meant);
        const int entries = count(QStringLiteral("Entree"));
        const int wines = count(QStringLiteral("Cru"));
        Fmirl2 w;
        showWindow(w);
        for (const auto &[name, typed] : kSteps) {
            QCOMPARE(focused(w), name);
            if (name == field) {
                mirltest::clearShownWindows();
                mirltest::answerMessage(QStringLiteral("btnNo"));
                type(w, refused);
                press(w, Qt::Key_Tab);
                QCOMPARE(mirltest::shownWindows().size(), 1);
                QVERIFY2(mirltest::shownWindows().at(0).text.contains(refused), qPrintable(refused));
                QCOMPARE(focused(w), name);
                // What is left of the name refused is replaced.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            }
            mirltest::clearShownWindows();
            type(w, name == field && typed.isEmpty() ? meant : typed);
            press(w, Qt::Key_Tab);
            QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(name));
            if (name == QLatin1String("cmbCru")) {
                // The wine's own title is shown and its suppliers are offered.
                QCOMPARE(w.cmbTit->text(), QStringLiteral("Château"));
                QVERIFY(w.cmbFou->count() > 0);
            }
        }
        saveByKeyboard(w);
        QCOMPARE(count(QStringLiteral("Entree")), entries + 1);
        QCOMPARE(count(QStringLiteral("Cru")), wines);
        checkEntryOfTheSteps();
    }

    // The access key of a disabled button does nothing and types nothing into the field.
    void theAccessKeyOfADisabledButtonTypesNothing()
    {
        const int entries = count(QStringLiteral("Entree"));
        Fmirl2 w;
        showWindow(w);
        QVERIFY(!w.btnEnregistrer->isEnabled());
        QCOMPARE(focused(w), QStringLiteral("cmbPays"));
        type(w, QStringLiteral("Zz"));
        const QKeySequence save = w.btnEnregistrer->shortcut();
        QCOMPARE(save, QKeySequence(Qt::ALT | Qt::Key_S));
        mirltest::pressKey(&w, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(w.cmbPays->text(), QStringLiteral("Zz"));
        // A letter that is no access key is typed as ever.
        type(w, QStringLiteral("x"));
        QCOMPARE(w.cmbPays->text(), QStringLiteral("Zzx"));
        QCOMPARE(count(QStringLiteral("Entree")), entries);
    }

    // Once the wine, its supplier, container, vintage and quantity are set, Tab round the
    // window again passes the appellation and the colour without changing what was chosen
    // under them: a list left on the item the user chose keeps the lists below it as they
    // were. The entry then goes on and is saved.
    void aSecondRoundOfTabKeepsTheChoices()
    {
        const qsizetype prices = 11;
        QCOMPARE(kSteps.at(prices).first, QStringLiteral("txtPUA"));
        const int entries = count(QStringLiteral("Entree"));
        Fmirl2 w;
        showWindow(w);
        typeInTurn(w, kSteps.first(prices));
        const auto chosen = [&w] {
            QStringList out;
            for (const PickBox *list : {w.cmbPays, w.cmbTer, w.cmbApp, w.cmbCou, w.cmbTit, w.cmbArt, w.cmbCru,
                                        w.cmbFou, w.cmbCnt, w.cmbMil})
                out << list->text();
            return out << w.txtQte->text() << w.lblSolde->text();
        };
        const QStringList first = chosen();
        QCOMPARE(first, (QStringList{"France", "Bordeaux", "Margaux", "Red", "Château", w.cmbArt->text(),
                                     "Les Aubiers", "Cave des Halles", "Bottle", "2015", "3", "15"}));
        // Round the window, through the buttons and every list, back to the price.
        QStringList passed;
        for (int i = 0; i < 40 && (passed.isEmpty() || focused(w) != QLatin1String("txtPUA")); ++i) {
            press(w, Qt::Key_Tab);
            passed << focused(w);
            QVERIFY2(chosen() == first, qPrintable(focused(w) + u' ' + chosen().join(u'|')));
        }
        QVERIFY(passed.contains(QStringLiteral("cmbApp")) && passed.contains(QStringLiteral("cmbCou")));
        QCOMPARE(focused(w), QStringLiteral("txtPUA"));
        QVERIFY(mirltest::shownWindows().isEmpty());
        typeInTurn(w, kSteps.mid(prices));
        saveByKeyboard(w);
        QCOMPARE(count(QStringLiteral("Entree")), entries + 1);
        checkEntryOfTheSteps();
    }

    // The comment box shows the wine's comment; emptied by the user, it clears the wine's
    // stored comment at the save.
    void anEmptiedCommentClearsTheWinesComment()
    {
        const qsizetype container = 8;
        QCOMPARE(kSteps.at(container).first, QStringLiteral("cmbCnt"));
        Fmirl2 w;
        showWindow(w);
        typeInTurn(w, kSteps.first(container));
        // The supplier's choice leads on to the container: the comment is just before it.
        mirltest::pressKey(&w, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(w), QStringLiteral("txtCom"));
        QCOMPARE(w.txtCom->text(), QStringLiteral("Second vin : Pavillon des Aubiers"));
        mirltest::pressKey(&w, Qt::Key_A, Qt::ControlModifier);
        press(w, Qt::Key_Backspace);
        press(w, Qt::Key_Tab);
        typeInTurn(w, kSteps.mid(container));
        saveByKeyboard(w);
        checkEntryOfTheSteps();
        QVERIFY(
            cell(QStringLiteral("SELECT CruCom FROM Cru WHERE Cru_Id = 1")).toString().trimmed().isEmpty());
    }
};
MIRL_TEST_CLASS(TestFmirl2Keyboard)

#include "entry_keyboard_test.moc"
