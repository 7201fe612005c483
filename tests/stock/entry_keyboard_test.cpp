// The entry window driven by keyboard alone on the demonstration cellar, as a new user
// meets it: names typed, Tab and Shift+Tab, a new name refused, then the name meant, through
// to the save; and where the focus goes after a click.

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
#include <QSet>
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
    for (int i = 0; i < 20 && focused(w) != QLatin1String("btnEnregistrer"); ++i)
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

// What the lists of the wine, the quantity and the balance show.
QStringList choicesShown(const Fmirl2 &w)
{
    QStringList out;
    for (const PickBox *list : {w.cmbPays, w.cmbTer, w.cmbApp, w.cmbCou, w.cmbTit, w.cmbArt, w.cmbCru,
                                w.cmbFou, w.cmbCnt, w.cmbMil})
        out << list->text();
    return out << w.txtQte->text() << w.lblSolde->text();
}

// The steps with another vintage.
QList<std::pair<QString, QString>> withVintage(const QString &vintage)
{
    QList<std::pair<QString, QString>> steps = kSteps;
    for (auto &[name, typed] : steps) {
        if (name == QLatin1String("cmbMil")) typed = vintage;
    }
    return steps;
}

// The steps of a second entry of Les Aubiers 2018 in the window, once the first one, with its
// classification, is saved: the wine's place is still chosen and passed by Tab; the container
// and the vintage close them.
const QList<std::pair<QString, QString>> kSecondAubiers = {{"cmbPays", ""},
                                                           {"cmbTer", ""},
                                                           {"cmbApp", ""},
                                                           {"cmbCou", ""},
                                                           {"cmbTit", ""},
                                                           {"cmbArt", ""},
                                                           {"cmbCru", "Les Aubiers"},
                                                           {"cmbFou", "Cave des Halles"},
                                                           {"cmbCnt", "Bottle"},
                                                           {"cmbMil", "2018"}};

// Les Aubiers 2018 entered and saved by keyboard, classified Cru bourgeois; then its second
// entry typed up to the container (`through` "cmbCnt") or the vintage ("cmbMil"), and its
// quantity typed when `quantity` is not empty, the focus left in it.
void secondEntryOfAubiers2018(Fmirl2 &w, const QString &through, const QString &quantity = {})
{
    typeInTurn(w, withVintage(QStringLiteral("2018")));
    saveByKeyboard(w);
    QCOMPARE(cell(QStringLiteral("SELECT count(*) FROM ClaVin JOIN Classement USING (Cla_Id) JOIN Mill "
                                 "USING (Mil_Id) WHERE Cru_Id = 1 AND MilLib = '2018' AND "
                                 "ClaLib = 'Cru bourgeois'"))
                 .toInt(),
             1);
    qsizetype last = 0;
    while (kSecondAubiers.at(last).first != through)
        ++last;
    typeInTurn(w, kSecondAubiers.first(last + 1));
    if (quantity.isEmpty()) return;
    QCOMPARE(focused(w), QStringLiteral("txtQte"));
    type(w, quantity);
}

void pressBacktab(Fmirl2 &w)
{
    mirltest::pressKey(&w, Qt::Key_Backtab, Qt::ShiftModifier);
}

// Tab until the control has the focus.
void tabOnTo(Fmirl2 &w, const QString &name)
{
    for (int i = 0; i < 40 && focused(w) != name; ++i)
        press(w, Qt::Key_Tab);
    QCOMPARE(focused(w), name);
}

// The boxes of the window a user can go into now: its text boxes and lists, shown and enabled.
QSet<QWidget *> boxesOf(Fmirl2 &w)
{
    QSet<QWidget *> out;
    for (QWidget *box : w.findChildren<QWidget *>()) {
        if (!qobject_cast<QLineEdit *>(box) && !qobject_cast<PickBox *>(box)) continue;
        if (qobject_cast<PickBox *>(box->parentWidget())) continue; // a list's edit field
        if (box->isVisibleTo(&w) && box->isEnabled() && (box->focusPolicy() & Qt::TabFocus)) out.insert(box);
    }
    return out;
}

QString namesOf(const QSet<QWidget *> &controls)
{
    QStringList names;
    for (const QWidget *c : controls)
        names << c->objectName();
    names.sort();
    return names.join(u' ');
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
        const QStringList first = choicesShown(w);
        QCOMPARE(first, (QStringList{"France", "Bordeaux", "Margaux", "Red", "Château", w.cmbArt->text(),
                                     "Les Aubiers", "Cave des Halles", "Bottle", "2015", "3", "15"}));
        // Round the window, through the buttons and every list, back to the price.
        QStringList passed;
        for (int i = 0; i < 40 && (passed.isEmpty() || focused(w) != QLatin1String("txtPUA")); ++i) {
            press(w, Qt::Key_Tab);
            passed << focused(w);
            QVERIFY2(choicesShown(w) == first, qPrintable(focused(w) + u' ' + choicesShown(w).join(u'|')));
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

    // The second entry of a wine whose line has a classification: leaving the quantity by Tab
    // chooses that classification and goes on to the rack list, from where Shift+Tab walks
    // back box by box to the price; or the user clicks into the price after the quantity,
    // and the focus stays there. The price typed is the entry's.
    void thePriceIsReachedAfterTheQuantity_data()
    {
        QTest::addColumn<bool>("click");
        QTest::newRow("Tab, then Shift+Tab back") << false;
        QTest::newRow("a click into the price") << true;
    }
    void thePriceIsReachedAfterTheQuantity()
    {
        QFETCH(bool, click);
        Fmirl2 w;
        showWindow(w);
        secondEntryOfAubiers2018(w, QStringLiteral("cmbMil"), QStringLiteral("2"));
        if (click) {
            clickInto(w, w.txtPUA);
            QCOMPARE(focused(w), QStringLiteral("txtPUA"));
            mirltest::pressKey(&w, Qt::Key_A, Qt::ControlModifier);
        } else {
            press(w, Qt::Key_Tab);
            QCOMPARE(focused(w), QStringLiteral("cmbRng"));
            for (const char *name : {"cmbCla", "txtAchat", "txtPUV", "cmbDev", "txtPUA"}) {
                pressBacktab(w);
                QCOMPARE(focused(w), QLatin1String(name));
            }
        }
        QCOMPARE(w.cmbCla->text(), QStringLiteral("Cru bourgeois"));
        type(w, QStringLiteral("14.20"));
        QCOMPARE(w.txtPUA->text(), QStringLiteral("14.20"));
        QVERIFY(w.cmbRng->text().isEmpty());
        QVERIFY(mirltest::shownWindows().isEmpty());
        saveByKeyboard(w);
        QCOMPARE(
            cell(QStringLiteral("SELECT QtéCnt || ' ' || PrixUn || ' ' || Mil_Id FROM Entree "
                                "ORDER BY MvE_Id DESC"))
                .toString(),
            cell(QStringLiteral("SELECT '2 14.2 ' || Mil_Id FROM Mill WHERE MilLib = '2018'")).toString());
    }

    // Once the container is chosen, the comment box is reached from the supplier by Tab and
    // from the container by Shift+Tab; what is typed there becomes the wine's comment.
    void theCommentIsReachedOnceTheContainerIsChosen_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Tab from the supplier") << false;
        QTest::newRow("Shift+Tab from the container") << true;
    }
    void theCommentIsReachedOnceTheContainerIsChosen()
    {
        QFETCH(bool, backwards);
        Fmirl2 w;
        showWindow(w);
        secondEntryOfAubiers2018(w, QStringLiteral("cmbCnt"));
        QCOMPARE(focused(w), QStringLiteral("cmbMil"));
        pressBacktab(w);
        QCOMPARE(focused(w), QStringLiteral("cmbCnt"));
        QCOMPARE(w.cmbCnt->text(), QStringLiteral("Bottle"));
        pressBacktab(w);
        if (!backwards) {
            // Back to the supplier, then on.
            for (const char *name : {"txtFouAdr", "cmbFou"}) {
                pressBacktab(w);
                QCOMPARE(focused(w), QLatin1String(name));
            }
            press(w, Qt::Key_Tab);
            QCOMPARE(focused(w), QStringLiteral("txtFouAdr"));
            press(w, Qt::Key_Tab);
        }
        QCOMPARE(focused(w), QStringLiteral("txtCom"));
        mirltest::pressKey(&w, Qt::Key_A, Qt::ControlModifier);
        type(w, QStringLiteral("Pour la cave du bas"));
        tabOnTo(w, QStringLiteral("cmbMil"));
        type(w, QStringLiteral("2018"));
        press(w, Qt::Key_Tab);
        QCOMPARE(focused(w), QStringLiteral("txtQte"));
        type(w, QStringLiteral("2"));
        saveByKeyboard(w);
        QCOMPARE(cell(QStringLiteral("SELECT CruCom FROM Cru WHERE Cru_Id = 1")).toString().trimmed(),
                 QStringLiteral("Pour la cave du bas"));
        QCOMPARE(cell(QStringLiteral("SELECT QtéCnt FROM Entree ORDER BY MvE_Id DESC")).toInt(), 2);
    }

    // A value typed, then Shift+Tab: the value is chosen as ever, with what its choice sets,
    // and the focus goes back to the box before it rather than on to the next field.
    void shiftTabAfterAChoiceGoesBack_data()
    {
        QTest::addColumn<QString>("before"); // the step before the field
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("back");  // where Shift+Tab goes
        QTest::addColumn<QString>("shows"); // the box that shows the choice
        QTest::addColumn<QString>("shown");
        QTest::newRow("supplier") << "cmbCru"
                                  << "Cave des Halles"
                                  << "cmbCru"
                                  << "cmbFou"
                                  << "Cave des Halles";
        QTest::newRow("container") << "cmbFou"
                                   << "Bottle"
                                   << "txtCom"
                                   << "cmbCnt"
                                   << "Bottle";
        QTest::newRow("vintage") << "cmbCnt"
                                 << "2018"
                                 << "cmbCnt"
                                 << "cmbMil"
                                 << "2018";
        QTest::newRow("quantity") << "cmbMil"
                                  << "2"
                                  << "btnCons"
                                  << "cmbCla"
                                  << "Cru bourgeois";
    }
    void shiftTabAfterAChoiceGoesBack()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, back);
        QFETCH(QString, shows);
        QFETCH(QString, shown);
        Fmirl2 w;
        showWindow(w);
        secondEntryOfAubiers2018(w, before);
        type(w, typed);
        pressBacktab(w);
        QCOMPARE(focused(w), back);
        auto *list = w.findChild<PickBox *>(shows);
        QVERIFY(list && list->hasSelection());
        QCOMPARE(list->text(), shown);
        QVERIFY(mirltest::shownWindows().isEmpty());
    }

    // The vintage passed through on the way back up the window, or on a round of Tab, reads
    // its stock line again but leaves what the user typed into the boxes that line fills: the
    // price and the keeping year typed are the entry's.
    void passingTheVintageKeepsWhatWasTyped_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Shift+Tab up to the container") << true;
        QTest::newRow("Tab round the window") << false;
    }
    void passingTheVintageKeepsWhatWasTyped()
    {
        QFETCH(bool, backwards);
        Fmirl2 w;
        showWindow(w);
        secondEntryOfAubiers2018(w, QStringLiteral("cmbMil"), QStringLiteral("2"));
        clickInto(w, w.txtPUA);
        mirltest::pressKey(&w, Qt::Key_A, Qt::ControlModifier);
        type(w, QStringLiteral("14.20"));
        tabOnTo(w, QStringLiteral("txtGarde"));
        type(w, QStringLiteral("2035"));
        QCOMPARE(focused(w), QStringLiteral("txtApo1"));
        if (backwards) {
            for (int i = 0; i < 20 && focused(w) != QLatin1String("cmbCnt"); ++i)
                pressBacktab(w);
            QCOMPARE(focused(w), QStringLiteral("cmbCnt"));
        } else {
            tabOnTo(w, QStringLiteral("btnCons"));
        }
        QCOMPARE(w.cmbMil->text(), QStringLiteral("2018"));
        QCOMPARE(w.txtPUA->text(), QStringLiteral("14.20"));
        QCOMPARE(w.txtGarde->text(), QStringLiteral("2035"));
        saveByKeyboard(w);
        QCOMPARE(cell(QStringLiteral("SELECT e.PrixUn || ' ' || s.QtéCnd FROM Entree e JOIN Solde s ON "
                                     "s.Cli_Id = e.Cli_Id AND s.Cru_Id = e.Cru_Id AND s.Mil_Id = e.Mil_Id "
                                     "AND s.Cnt_Id = e.Cnt_Id ORDER BY e.MvE_Id DESC LIMIT 1"))
                     .toString(),
                 QStringLiteral("14.2 2035"));
    }

    // A classification the user chose after the window showed the wine's stays the entry's
    // when the quantity is passed again, backwards or on a round of Tab; the wine's own comes
    // back only for another vintage.
    void aClassificationChosenStaysWhenTheQuantityIsPassed_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Shift+Tab up to the container") << true;
        QTest::newRow("Tab round the window") << false;
    }
    void aClassificationChosenStaysWhenTheQuantityIsPassed()
    {
        QFETCH(bool, backwards);
        Fmirl2 w;
        showWindow(w);
        secondEntryOfAubiers2018(w, QStringLiteral("cmbMil"), QStringLiteral("2"));
        press(w, Qt::Key_Tab);
        QCOMPARE(focused(w), QStringLiteral("cmbRng"));
        QCOMPARE(w.cmbCla->text(), QStringLiteral("Cru bourgeois"));
        pressBacktab(w);
        QCOMPARE(focused(w), QStringLiteral("cmbCla"));
        mirltest::pressKey(&w, Qt::Key_A, Qt::ControlModifier);
        type(w, QStringLiteral("Grand cru classé"));
        press(w, Qt::Key_Tab);
        QCOMPARE(w.cmbCla->text(), QStringLiteral("Grand cru classé"));
        if (backwards) {
            for (int i = 0; i < 20 && focused(w) != QLatin1String("cmbCnt"); ++i)
                pressBacktab(w);
            QCOMPARE(focused(w), QStringLiteral("cmbCnt"));
        } else {
            tabOnTo(w, QStringLiteral("txtQte"));
            press(w, Qt::Key_Tab);
        }
        QCOMPARE(w.cmbCla->text(), QStringLiteral("Grand cru classé"));
        saveByKeyboard(w);
        QCOMPARE(cell(QStringLiteral("SELECT ClaLib FROM ClaVin JOIN Classement USING (Cla_Id) JOIN Mill "
                                     "USING (Mil_Id) WHERE Cru_Id = 1 AND MilLib = '2018'"))
                     .toString(),
                 QStringLiteral("Grand cru classé"));
    }

    // From the price, Shift+Tab goes back through every box above it, one at a time, to the
    // country, and leaves the wine as chosen.
    void shiftTabFromThePriceWalksBackToTheCountry()
    {
        Fmirl2 w;
        showWindow(w);
        secondEntryOfAubiers2018(w, QStringLiteral("cmbMil"), QStringLiteral("2"));
        press(w, Qt::Key_Tab);
        for (int i = 0; i < 5; ++i)
            pressBacktab(w);
        QCOMPARE(focused(w), QStringLiteral("txtPUA"));
        const QStringList first = choicesShown(w) << w.cmbCla->text();
        QStringList passed;
        for (int i = 0; i < 14; ++i) {
            pressBacktab(w);
            passed << focused(w);
        }
        QCOMPARE(passed,
                 (QStringList{"txtQte", "btnCons", "cmbMil", "cmbCnt", "txtCom", "txtFouAdr", "cmbFou",
                              "cmbCru", "cmbArt", "cmbTit", "cmbCou", "cmbApp", "cmbTer", "cmbPays"}));
        QCOMPARE(choicesShown(w) << w.cmbCla->text(), first);
        QVERIFY(mirltest::shownWindows().isEmpty());
    }

    // After each step of an entry, from the vintage on (before it, the lists ask for what is
    // missing above them), a walk round the window by Tab and one by Shift+Tab, twice round
    // each, go into every box the window then offers, and come back where the step left
    // the focus. Each field of a step is reached by Tab.
    void aWalkByTabAndShiftTabReachesEveryBox()
    {
        Fmirl2 w;
        showWindow(w);
        secondEntryOfAubiers2018(w, QStringLiteral("cmbCnt"));
        const QList<std::pair<QString, QString>> steps = {
            {"cmbMil", "2018"}, {"txtQte", "2"}, {"txtPUA", "14.20"}, {"cmbCla", ""}};
        for (const auto &[name, typed] : steps) {
            tabOnTo(w, name);
            mirltest::pressKey(&w, Qt::Key_A, Qt::ControlModifier);
            type(w, typed);
            press(w, Qt::Key_Tab);
            const QString step = focused(w);
            const QSet<QWidget *> boxes = boxesOf(w);
            QSet<QWidget *> entered;
            for (const bool backwards : {false, true}) {
                const QList<QWidget *> walk = mirltest::focusWalk(&w, backwards, 2);
                entered.unite(QSet<QWidget *>(walk.begin(), walk.end()));
                QCOMPARE(focused(w), step);
            }
            const QSet<QWidget *> missed = boxes - entered;
            QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("after %1: %2").arg(name, namesOf(missed))));
        }
        // The walks passed the lists that ask for the quantity before it was typed.
        mirltest::clearShownWindows();
        saveByKeyboard(w);
        QCOMPARE(cell(QStringLiteral("SELECT QtéCnt FROM Entree ORDER BY MvE_Id DESC")).toInt(), 2);
    }
};
MIRL_TEST_CLASS(TestFmirl2Keyboard)

#include "entry_keyboard_test.moc"
