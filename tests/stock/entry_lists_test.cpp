// The pick lists of the entry window: a value that is not there yet is created after the
// question, in its place in the list; a refused one empties the levels below.

#include "support/entry_driver.h"
#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/stock/entry_state.h"
#include "windows/stock/control_events.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/pick_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace stock;
using namespace entrytest;

namespace {

// The fields above `list` filled with the wine of stock line 1.
void fillAbove(Fmirl2 &w, PickBox *list)
{
    // The order is the order of entry, since a list offers values that depend on the ones above
    // it. The loop stops at the list asked for: with cmbApp it fills France and Bordeaux and
    // nothing else, with cmbPays nothing at all.
    const QList<std::pair<PickBox *, QString>> fields = {
        {w.cmbPays, QStringLiteral("France")},     {w.cmbTer, QStringLiteral("Bordeaux")},
        {w.cmbApp, QStringLiteral("Margaux")},     {w.cmbCou, QStringLiteral("Rouge")},
        {w.cmbTit, QStringLiteral("Château")},     {w.cmbCru, QStringLiteral("Palmer")},
        {w.cmbFou, QStringLiteral("Cave Dupont")}, {w.cmbCnt, QStringLiteral("Bouteille")},
        {w.cmbMil, QStringLiteral("2015")}};
    for (const auto &[field, value] : fields) {
        // Returning here leaves the list itself untouched and also skips the quantity below, so
        // the test types the first value into an empty box.
        if (field == list) return;
        fill(w, field, value);
    }
    // Reached only when the list is none of the nine above. For cmbCla the whole wine is filled in
    // and then a quantity. cmbArt is not in the table either, so a caller that wants the article
    // must pass the wine list in its place.
    fill(w, w.txtQte, QStringLiteral("2"));
}

// The list, the value typed into it, and the table and condition of the row it is stored as.
void newValueColumns()
{
    // Shared by the data functions whose tests need no expected list content. The names and types
    // must match the QFETCH lines of those tests, because Qt Test looks a column up by its name.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("where");
}

// The data rows are built before any window exists, so they carry the object name of a list and
// the test turns it into the box here. The result is null when no PickBox of that name is in the
// window.
PickBox *listNamed(Fmirl2 &w, const QString &name)
{
    return w.findChild<PickBox *>(name);
}

} // namespace

// Each test builds its own Fmirl2 on a fresh cellar and drives it by keys and clicks. Answers and
// dialog handlers are set up before the action that raises the dialog, because the dialog opens
// and is answered while that action is still running. The checks then look at the box, the ids the
// window holds, the messages shown and the rows stored.
class TestFmirl2Lists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every test function and before every data row, so a value created
    // by one row is not there for the next.
    void init()
    {
        freshEntry();
        // Two regions in each country: the region is left to choose.
        cellar::addRow(QStringLiteral("Terroir"), {{QStringLiteral("TerLib"), QStringLiteral("Bourgogne")},
                                                   {QStringLiteral("Pay_Id"), cellar::kFrance}});
        // With Bordeaux and Toscane this makes four regions: Bordeaux and Bourgogne in France, Sud
        // and Toscane in Italie. The tests that refuse a region count on these four.
        cellar::addRow(QStringLiteral("Terroir"), {{QStringLiteral("TerLib"), QStringLiteral("Sud")},
                                                   {QStringLiteral("Pay_Id"), cellar::kItalie}});
        // The rows are added first and the tables reopened after them, before a window fills its
        // lists.
        cellar::reopenTables();
    }

    void aNewValueIsCreatedInItsPlace_data()
    {
        // The items column holds the whole list expected afterwards, in order, so a row fails when
        // the new value is stored correctly but shown in the wrong place.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("where");
        QTest::newRow("country") << "cmbPays"
                                 << "Espagne" << QStringList{"Espagne", "France", "Italie"} << "Pays"
                                 << "PayLib = 'Espagne'";
        // The region list ignores case when it places a value: "alsace" comes before "Bordeaux"
        // and keeps its small letter. Pay_Id = 1 shows that the new region is tied to the France
        // chosen above it.
        QTest::newRow("region") << "cmbTer"
                                << "alsace" << QStringList{"alsace", "Bordeaux", "Bourgogne"} << "Terroir"
                                << "TerLib = 'alsace' AND Pay_Id = 1";
        QTest::newRow("appellation, capital")
            << "cmbApp"
            << "Graves" << QStringList{"Graves", "Margaux", "Pauillac"} << "App"
            << "AppLib = 'Graves' AND Ter_Id = 1 AND Pay_Id = 1";
        // Unlike the regions, the appellations put capitals before small letters. "listrac"
        // therefore lands after "Pauillac", where an order that ignored case would put it before
        // "Margaux".
        QTest::newRow("appellation, small letter")
            << "cmbApp"
            << "listrac" << QStringList{"Margaux", "Pauillac", "listrac"} << "App"
            << "AppLib = 'listrac' AND Ter_Id = 1";
        // The colours are not in alphabetical order, and a new one is expected ahead of Rouge
        // while the other three keep their order. The French label repeats the name typed and the
        // English one is a blank.
        QTest::newRow("colour") << "cmbCou"
                                << "Orange" << QStringList{"Orange", "Rouge", "Blanc", "Rosé"} << "Categ"
                                << "CatLib = 'Orange' AND CatLibF = 'Orange' AND CatLibE = ' '";
        // Vintages run from the newest down, so 2016 goes between 2018 and 2015.
        QTest::newRow("vintage") << "cmbMil"
                                 << "2016" << QStringList{"2020", "2018", "2016", "2015"} << "Mill"
                                 << "MilLib = '2016'";
        // A vintage need not be a number. "NV" goes on top, which fits the descending order, as
        // letters rank above digits.
        QTest::newRow("vintage, not a year") << "cmbMil"
                                             << "NV" << QStringList{"NV", "2020", "2018", "2015"} << "Mill"
                                             << "MilLib = 'NV'";
        // This list is not in the table of fillAbove, so the whole wine and the quantity are
        // entered before it. The short label is stored as a blank here; the test with
        // abbreviations switched on expects a typed one.
        QTest::newRow("classification")
            << "cmbCla"
            << "Premier cru" << QStringList{"Divers", "Grand cru classé", "Premier cru"} << "Classement"
            << "ClaLib = 'Premier cru' AND ClaLab = ' '";
    }
    void aNewValueIsCreatedInItsPlace()
    {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(QStringList, items);
        QFETCH(QString, table);
        QFETCH(QString, where);
        Fmirl2 w;
        showWindow(w);
        PickBox *box = listNamed(w, list);
        fillAbove(w, box);
        // Forgets what was shown while the upper fields were being filled, so that the count below
        // covers the new value alone.
        mirltest::clearShownWindows();
        // Must come before the fill: the question is raised when the box is left, inside that
        // call.
        mirltest::answerMessage(QStringLiteral("btnYes"));
        fill(w, box, typed);
        // Exactly one message, the question itself, and it must name the value typed.
        QCOMPARE(mirltest::shownMessages().size(), 1);
        QVERIFY(mirltest::shownMessages().first().contains(typed));
        QCOMPARE(entrytest::items(box), items);
        QCOMPARE(box->text(), typed);
        // The text alone could be what the user typed; a selection shows that the box stands on an
        // item of its list.
        QVERIFY(box->hasSelection());
        // A count of one shows both that the row is stored and that it is not stored twice.
        QCOMPARE(count(table, where), 1);
    }

    // A new value confirmed while another copy of the program holds the data file: the
    // message says so, nothing is stored, the value stays typed in its list, which keeps the
    // focus; left again once the file is free, the value is asked for again and stored.
    void aNewValueMetByTheOtherCopysHoldIsStoredWhenLeftAgain_data()
    {
        newValueColumns();
        QTest::newRow("country") << "cmbPays"
                                 << "Espagne"
                                 << "Pays"
                                 << "PayLib = 'Espagne'";
        QTest::newRow("region") << "cmbTer"
                                << "Alsace"
                                << "Terroir"
                                << "TerLib = 'Alsace' AND Pay_Id = 1";
        QTest::newRow("appellation") << "cmbApp"
                                     << "Graves"
                                     << "App"
                                     << "AppLib = 'Graves' AND Ter_Id = 1";
        QTest::newRow("colour") << "cmbCou"
                                << "Orange"
                                << "Categ"
                                << "CatLib = 'Orange'";
        QTest::newRow("title") << "cmbTit"
                               << "Domaine"
                               << "Titre"
                               << "TitLib = 'Domaine'";
        // The article is a level that fillAbove does not know; the test below stops at the wine
        // instead.
        QTest::newRow("article") << "cmbArt"
                                 << "La"
                                 << "Art"
                                 << "ArtLib = 'La'";
        // The volume of 3 is not typed in the list but in the second dialog, which the confirm
        // lambda of the test answers.
        QTest::newRow("container") << "cmbCnt"
                                   << "Jéroboam"
                                   << "Cont"
                                   << "CntLibF = 'Jéroboam' AND CntVol = 3";
        QTest::newRow("vintage") << "cmbMil"
                                 << "2016"
                                 << "Mill"
                                 << "MilLib = '2016'";
        QTest::newRow("classification") << "cmbCla"
                                        << "Premier cru"
                                        << "Classement"
                                        << "ClaLib = 'Premier cru'";
    }
    void aNewValueMetByTheOtherCopysHoldIsStoredWhenLeftAgain()
    {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(QString, table);
        QFETCH(QString, where);
        Fmirl2 w;
        showWindow(w);
        PickBox *box = listNamed(w, list);
        // The article stands between the title and the wine.
        fillAbove(w, box == w.cmbArt ? w.cmbCru : box);
        // The list and the row count are taken once the upper fields are filled and before the
        // value is typed, so any difference later comes from the refused attempt.
        const QStringList held = entrytest::items(box);
        const int before = count(table);
        // Prepares one attempt and is called before each of the two. It clears the record first,
        // so the message counts of the second attempt start from zero again.
        const auto confirm = [&w, box] {
            mirltest::clearShownWindows();
            mirltest::answerMessage(QStringLiteral("btnYes"));
            // Only a container brings up further dialogs, so no handler is set for the other
            // lists.
            if (box != w.cmbCnt) return;
            // The abbreviation dialog is saved as it opens, with nothing typed; the row checked
            // afterwards looks at the name and the volume only.
            mirltest::whenShown(QStringLiteral("FmirlL"), [](QWidget *d) {
                mirltest::clickButton(d, QStringLiteral("btnEnregistrer"));
            });
            mirltest::whenShown(QStringLiteral("FmirlL1"), [](QWidget *d) {
                keys(d->findChild<QLineEdit *>(QStringLiteral("txtVol")), QStringLiteral("3"));
                mirltest::clickButton(d, QStringLiteral("btnEnregistrer"));
            });
        };
        // The hold on the file lasts as long as this object. The optional lets the test end it
        // halfway with reset, and a check that fails and returns early still releases it through
        // the destructor.
        std::optional<mirltest::OtherCopyHolds> other;
        other.emplace();
        confirm();
        fill(w, box, typed);
        // Two messages: the question, answered with Yes, then the notice that the file is in use.
        QCOMPARE(mirltest::shownMessages().size(), 2);
        QCOMPARE(mirltest::shownMessages().last(), mirltest::fileInUseMessage());
        // Counts the whole table rather than the row looked for, so a row stored under another
        // label would be noticed too.
        QCOMPARE(count(table), before);
        // The failed write must not leave its transaction open, as the second attempt below writes
        // on the same connection.
        QVERIFY(!db::inTransaction());
        QCOMPARE(box->text(), typed);
        // The text stays in the box although the list does not offer it: the value is kept as
        // typed but not added.
        QCOMPARE(entrytest::items(box), held);
        QCOMPARE(focused(w), list);

        // The file is freed before the second attempt, which is the only thing that differs
        // between the two.
        other.reset();
        confirm();
        // The value is not typed again. Leaving the box with Tab is enough to bring the question
        // back, which shows that the refused value was not taken as already dealt with.
        press(w, Qt::Key_Tab);
        // This time the question stands alone, with no notice that the file is in use.
        QCOMPARE(mirltest::shownMessages().size(), 1);
        QCOMPARE(count(table, where), 1);
        QCOMPARE(box->text(), typed);
        QVERIFY(box->hasSelection());
        QVERIFY(focused(w) != list);
    }

    void withAbbreviationsANewValueGetsItsShortLabel_data()
    {
        newValueColumns();
        QTest::newRow("country") << "cmbPays"
                                 << "Espagne"
                                 << "Pays"
                                 << "PayLib = 'Espagne' AND PayLab = 'ABCDEFGH'";
        QTest::newRow("region") << "cmbTer"
                                << "Alsace"
                                << "Terroir"
                                << "TerLib = 'Alsace' AND TerLab = 'ABCDEFGH'";
        // For a colour, the label and its abbreviation are looked up in the French columns,
        // CatLibF and CatLabF.
        QTest::newRow("colour") << "cmbCou"
                                << "Orange"
                                << "Categ"
                                << "CatLibF = 'Orange' AND CatLabF = 'ABCDEFGH'";
        QTest::newRow("classification") << "cmbCla"
                                        << "Premier cru"
                                        << "Classement"
                                        << "ClaLib = 'Premier cru' AND ClaLab = 'ABCDEFGH'";
    }
    void withAbbreviationsANewValueGetsItsShortLabel()
    {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(QString, table);
        QFETCH(QString, where);
        // A global switch, set before the window is built. With it on, a confirmed new value also
        // opens the FmirlL dialog for its short label.
        core::AbregeOn = true;
        Fmirl2 w;
        showWindow(w);
        PickBox *box = listNamed(w, list);
        fillAbove(w, box);
        mirltest::clearShownWindows();
        mirltest::answerMessage(QStringLiteral("btnYes"));
        QString title;
        // The handler runs inside the fill below, so capturing the locals by reference is sound.
        // If the dialog never opened, title would stay empty and the comparison with it would
        // fail.
        mirltest::whenShown(QStringLiteral("FmirlL"), [&](QWidget *d) {
            title = d->findChild<QLabel *>(QStringLiteral("lblTitre"))->text();
            // The box takes eight characters at most.
            keys(d->findChild<QLineEdit *>(QStringLiteral("txtLAbr")), QStringLiteral("ABCDEFGHIJ"));
            mirltest::clickButton(d, QStringLiteral("btnEnregistrer"));
        });
        fill(w, box, typed);
        QCOMPARE(title, QStringLiteral("Abréviation de : ") + typed);
        // Ten letters were typed and the row must hold the first eight: "ABCDEFGHIJ" is stored as
        // "ABCDEFGH".
        QCOMPARE(count(table, where), 1);
        QCOMPARE(box->text(), typed);
    }

    // A container brings up two dialogs in a row after the question, FmirlL for the abbreviation
    // and FmirlL1 for the volume. Both handlers are set beforehand, as one fill runs through the
    // whole chain. AbregeOn is not set here, yet the abbreviation is asked for.
    void aNewContainerAsksItsAbbreviationAndVolume()
    {
        Fmirl2 w;
        showWindow(w);
        fillAbove(w, w.cmbCnt);
        mirltest::answerMessage(QStringLiteral("btnYes"));
        QString abbreviationTitle, volumeTitle;
        mirltest::whenShown(QStringLiteral("FmirlL"), [&](QWidget *d) {
            abbreviationTitle = d->findChild<QLabel *>(QStringLiteral("lblTitre"))->text();
            keys(d->findChild<QLineEdit *>(QStringLiteral("txtLAbr")), QStringLiteral("Jéro"));
            mirltest::clickButton(d, QStringLiteral("btnEnregistrer"));
        });
        mirltest::whenShown(QStringLiteral("FmirlL1"), [&](QWidget *d) {
            volumeTitle = d->findChild<QLabel *>(QStringLiteral("lblTitre"))->text();
            keys(d->findChild<QLineEdit *>(QStringLiteral("txtVol")), QStringLiteral("3"));
            mirltest::clickButton(d, QStringLiteral("btnEnregistrer"));
        });
        fill(w, w.cmbCnt, QStringLiteral("Jéroboam"));
        QCOMPARE(abbreviationTitle, QStringLiteral("Abréviation de : Jéroboam"));
        QCOMPARE(volumeTitle, QStringLiteral("Volume de : Jéroboam"));
        // Jéroboam takes its alphabetical place between the two containers that were there before.
        QCOMPARE(
            entrytest::items(w.cmbCnt),
            (QStringList{QStringLiteral("Bouteille"), QStringLiteral("Jéroboam"), QStringLiteral("Magnum")}));
        QCOMPARE(w.cmbCnt->text(), QStringLiteral("Jéroboam"));
        // The name and the abbreviation are each stored twice, in the plain column and in the one
        // ending in F.
        QCOMPARE(count(QStringLiteral("Cont"),
                       QStringLiteral("CntLib = 'Jéroboam' AND CntLAb = 'Jéro' AND CntLibF = 'Jéroboam' AND "
                                      "CntLAbF = 'Jéro' AND CntVol = 3")),
                 1);
        // Two containers were listed before, so the new row is expected to have an id above 2; the
        // window must hold that id and not an earlier one.
        QVERIFY(w.lCntId > 2);
        // Once the container is created the entry moves on to the next field, the vintage.
        QCOMPARE(focused(w), QStringLiteral("cmbMil"));
    }

    // The volume dialog closed by its close box with its box empty backs out of the new
    // container as No to its creation does; the name typed again, with a volume, creates it.
    void aNewContainerBackedOutOfByTheVolumeDialog()
    {
        Fmirl2 w;
        showWindow(w);
        fillAbove(w, w.cmbCnt);
        const QStringList held = entrytest::items(w.cmbCnt);
        const int containers = count(QStringLiteral("Cont"));
        // One attempt at the new container, with the handling of the volume dialog left to the
        // caller. The name is typed into whatever box has the focus, so cmbCnt must have it before
        // each call: the click below sees to the first, and the focus left by the back-out to the
        // second.
        const auto newContainer = [&w](const std::function<void(QWidget *)> &volume) {
            mirltest::clearShownWindows();
            mirltest::answerMessage(QStringLiteral("btnYes"));
            mirltest::whenShown(QStringLiteral("FmirlL"), [](QWidget *d) {
                mirltest::clickButton(d, QStringLiteral("btnEnregistrer"));
            });
            mirltest::whenShown(QStringLiteral("FmirlL1"), volume);
            type(w, QStringLiteral("Jéroboam"));
            press(w, Qt::Key_Tab);
        };
        clickInto(w, w.cmbCnt);
        // The name and the abbreviation have been confirmed by now; closing the last dialog must
        // still undo the whole creation.
        newContainer([](QWidget *d) { d->close(); });
        QStringList shown;
        for (const mirltest::ShownWindow &s : mirltest::shownWindows())
            shown.append(s.name);
        // The order shows how far the creation went: question, abbreviation, volume. No message
        // follows the closed dialog.
        QCOMPARE(shown, (QStringList{"FMsg", "FmirlL", "FmirlL1"}));
        QCOMPARE(entrytest::items(w.cmbCnt), held);
        QVERIFY(w.cmbCnt->text().isEmpty());
        QVERIFY(!w.cmbCnt->hasSelection());
        // An id of 0 means that no container is chosen.
        QCOMPARE(w.lCntId, 0);
        // The focus must be back here, with the box empty, for the second attempt to type into it
        // without a click.
        QCOMPARE(focused(w), QStringLiteral("cmbCnt"));
        QCOMPARE(count(QStringLiteral("Cont")), containers);

        // The same name is asked for from the start again, question included, so the abandoned
        // attempt has left no trace that would change the second.
        newContainer([](QWidget *d) {
            keys(d->findChild<QLineEdit *>(QStringLiteral("txtVol")), QStringLiteral("3"));
            mirltest::clickButton(d, QStringLiteral("btnEnregistrer"));
        });
        QCOMPARE(count(QStringLiteral("Cont"), QStringLiteral("CntLibF = 'Jéroboam' AND CntVol = 3")), 1);
        QCOMPARE(w.cmbCnt->text(), QStringLiteral("Jéroboam"));
        QVERIFY(w.lCntId > 2);
        QCOMPARE(focused(w), QStringLiteral("cmbMil"));
    }

    void aTypedKnownValueIsChosenWhateverItsCase()
    {
        Fmirl2 w;
        showWindow(w);
        // Case and the trailing blank are both ignored in the search: "fRANCE " finds France, and
        // the box then shows the stored spelling.
        fill(w, w.cmbPays, QStringLiteral("fRANCE "));
        QCOMPARE(w.cmbPays->text(), QStringLiteral("France"));
        QCOMPARE(w.lPayId, 1);
        // Choosing the country fills the regions with its own two; Sud and Toscane belong to
        // Italie and are not offered.
        QCOMPARE(entrytest::items(w.cmbTer),
                 (QStringList{QStringLiteral("Bordeaux"), QStringLiteral("Bourgogne")}));
        QCOMPARE(focused(w), QStringLiteral("cmbTer"));
        QVERIFY(mirltest::shownMessages().isEmpty());
        // Still two countries, and no question was asked: the value was recognised, not created.
        QCOMPARE(count(QStringLiteral("Pays")), 2);
    }

    // Toscane is stored under Italie, so under France it is neither chosen nor offered for
    // creation. No answer is prepared, because the message that names the other country is not a
    // question about a new region.
    void aRegionOfAnotherCountryIsRefused()
    {
        Fmirl2 w;
        showWindow(w);
        fill(w, w.cmbPays, QStringLiteral("France"));
        fill(w, w.cmbTer, QStringLiteral("Toscane"));
        // Comparing the whole list of messages also rules out a question about creating the
        // region.
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{QStringLiteral("Cette région appartient au pays 'Italie'")});
        QVERIFY(w.cmbTer->text().isEmpty());
        QCOMPARE(focused(w), QStringLiteral("cmbTer"));
        QCOMPARE(count(QStringLiteral("Terroir")), 4);
    }

    // After No the typed text goes and the focus stays on the region, so the user can choose
    // again. The regions of France remain on offer, while the appellations, which hang on a
    // region, are emptied.
    void refusingANewRegionEmptiesTheLevelsBelow()
    {
        Fmirl2 w;
        showWindow(w);
        fill(w, w.cmbPays, QStringLiteral("France"));
        mirltest::answerMessage(QStringLiteral("btnNo"));
        fill(w, w.cmbTer, QStringLiteral("Alsace"));
        QCOMPARE(entrytest::items(w.cmbTer),
                 (QStringList{QStringLiteral("Bordeaux"), QStringLiteral("Bourgogne")}));
        QVERIFY(w.cmbTer->text().isEmpty());
        QCOMPARE(w.cmbApp->count(), 0);
        QCOMPARE(focused(w), QStringLiteral("cmbTer"));
        QCOMPARE(count(QStringLiteral("Terroir")), 4);
    }

    void enteringAListBeforeTheOnesAboveSendsTheUserBack()
    {
        Fmirl2 w;
        showWindow(w);
        // With no country chosen, the click is answered by a message and the focus goes to the
        // first list missing.
        clickInto(w, w.cmbApp);
        QCOMPARE(mirltest::shownMessages(), QStringList{QStringLiteral("Veuillez d'abord choisir un pays.")});
        QCOMPARE(focused(w), QStringLiteral("cmbPays"));
        // Leaving the country on a known country chooses it; the list clicked into keeps the
        // focus, and asks for the region first.
        type(w, QStringLiteral("Italie"));
        // Clicking away leaves the country box as Tab would, so Italie is chosen by this click.
        // The appellation then finds the next gap, the region.
        clickInto(w, w.cmbApp);
        // The messages are not cleared in this test, so the count is a running one: the first
        // asked for the country, the second for the region.
        QCOMPARE(mirltest::shownMessages().size(), 2);
        QCOMPARE(mirltest::shownMessages().last(), QStringLiteral("Veuillez d'abord choisir une région."));
        QCOMPARE(focused(w), QStringLiteral("cmbTer"));
        // Clicking again must not get past the check, nor undo the country already chosen.
        clickInto(w, w.cmbApp);
        QCOMPARE(mirltest::shownMessages().last(), QStringLiteral("Veuillez d'abord choisir une région."));
        QCOMPARE(focused(w), QStringLiteral("cmbTer"));
        QCOMPARE(w.cmbPays->text(), QStringLiteral("Italie"));
        // The regions on offer are those of Italie, the two that the country typed above brought
        // in.
        QCOMPARE(entrytest::items(w.cmbTer), (QStringList{QStringLiteral("Sud"), QStringLiteral("Toscane")}));
    }

    void choosingAWineShowsItsOwnComment()
    {
        Fmirl2 w;
        showWindow(w);
        fillAbove(w, w.cmbCru);
        fill(w, w.cmbCru, QStringLiteral("Palmer"));
        QCOMPARE(w.txtCom->text(), QStringLiteral("Grand vin"));
        QCOMPARE(w.cmbTit->text(), QStringLiteral("Château"));
        // The wine is complete, so the focus goes on to the supplier.
        QCOMPARE(focused(w), QStringLiteral("cmbFou"));
        // The appellation is emptied before another is typed. The colour is entered again after
        // it, and only then the wine, in the order the lists depend on one another.
        w.cmbApp->lineEdit()->clear();
        fill(w, w.cmbApp, QStringLiteral("Pauillac"));
        fill(w, w.cmbCou, QStringLiteral("Rouge"));
        fill(w, w.cmbCru, QStringLiteral("Latour"));
        QVERIFY(w.txtCom->text().isEmpty());
    }

    // A wine without a comment chosen after one with a comment empties the box: the save
    // writes the box into the wine chosen, which would take the other wine's comment.
    void aWineWithoutCommentEmptiesTheBox()
    {
        // The comment is four blanks, not an empty field: blanks alone must count as no comment.
        cellar::addRow(QStringLiteral("Cru"), {{QStringLiteral("CruLib"), QStringLiteral("Giscours")},
                                               {QStringLiteral("Pay_Id"), cellar::kFrance},
                                               {QStringLiteral("Ter_Id"), cellar::kBordeaux},
                                               {QStringLiteral("App_Id"), cellar::kMargaux},
                                               {QStringLiteral("Tit_Id"), cellar::kChateau},
                                               {QStringLiteral("CruCom"), QString(4, u' ')}});
        cellar::reopenTables();
        Fmirl2 w;
        showWindow(w);
        fillAbove(w, w.cmbCru);
        fill(w, w.cmbCru, QStringLiteral("Palmer"));
        QCOMPARE(w.txtCom->text(), QStringLiteral("Grand vin"));
        clickInto(w, w.cmbCru);
        // Selects the name already in the box so that the typing replaces it; otherwise "Giscours"
        // would be added to "Palmer". The wine is changed directly here, with the levels above
        // left as they are.
        QTest::keyClick(w.cmbCru->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        type(w, QStringLiteral("Giscours"));
        press(w, Qt::Key_Tab);
        QCOMPARE(w.cmbCru->text(), QStringLiteral("Giscours"));
        QVERIFY(w.txtCom->text().isEmpty());
    }

    // "Le Pin" is split: "Le" goes to the article list and "Pin" stays as the wine. The two
    // answers are used in the order they are queued, and the wine window Fmirl2A opens after the
    // second.
    void aLeadingArticleGoesToTheArticleList()
    {
        Fmirl2 w;
        showWindow(w);
        fillAbove(w, w.cmbCru);
        mirltest::answerMessage(QStringLiteral("btnYes")); // the article is corrected
        mirltest::answerMessage(QStringLiteral("btnYes")); // the new wine is created
        QString shownName;
        mirltest::whenShown(QStringLiteral("Fmirl2A"), [&](QWidget *d) {
            shownName = d->findChild<QLineEdit *>(QStringLiteral("txtCru"))->text();
            mirltest::clickButton(d, QStringLiteral("btnEnregistrer"));
        });
        fill(w, w.cmbCru, QStringLiteral("Le Pin"));
        // The wine window must open with the article already taken off the name.
        QCOMPARE(shownName, QStringLiteral("Pin"));
        QCOMPARE(mirltest::shownMessages().size(), 2);
        QCOMPARE(w.cmbArt->text(), QStringLiteral("Le"));
        QCOMPARE(w.cmbCru->text(), QStringLiteral("Pin"));
        // The row must carry the article found in the name together with the title and the
        // appellation filled in above.
        QCOMPARE(count(QStringLiteral("Cru"),
                       QStringLiteral("CruLib = 'Pin' AND Art_Id = 2 AND Tit_Id = 2 AND App_Id = 1")),
                 1);
        // The cellar starts with kWines wines, so the id held by the window must lie beyond them.
        QVERIFY(w.lCruId > cellar::kWines);
        QCOMPARE(focused(w), QStringLiteral("cmbFou"));
    }

    void abandoningTheNewWineCreatesNothing()
    {
        Fmirl2 w;
        showWindow(w);
        fillAbove(w, w.cmbCru);
        // The only answer prepared. It agrees to the creation, so what stops the wine is the wine
        // window that follows.
        mirltest::answerMessage(QStringLiteral("btnYes"));
        // The wine window is closed without saving.
        fill(w, w.cmbCru, QStringLiteral("Giscours"));
        QVERIFY(w.cmbCru->text().isEmpty());
        // The result is that of a refused value: no text, no id, no row, and the focus back on the
        // wine.
        QCOMPARE(w.lCruId, 0);
        QCOMPARE(count(QStringLiteral("Cru")), cellar::kWines);
        QCOMPARE(focused(w), QStringLiteral("cmbCru"));
    }

    // A new wine abandoned leaves nothing of the wine chosen before it.
    void abandoningTheNewWineForgetsTheWineBefore()
    {
        Fmirl2 w;
        showWindow(w);
        // The quantity is typed without naming its box, so this step must leave the focus there.
        choosePalmer2015(w);
        type(w, QStringLiteral("2"));
        press(w, Qt::Key_Tab);
        fill(w, w.txtApo1, QStringLiteral("2030"));
        // Checked before the wine is abandoned: if the button were off or the balance empty
        // already, the checks below would prove nothing.
        QVERIFY(w.btnEnregistrer->isEnabled());
        QVERIFY(!w.lblSolde->text().isEmpty());
        mirltest::answerMessage(QStringLiteral("btnYes"));
        // The wine window is closed without saving.
        fill(w, w.cmbCru, QStringLiteral("Giscours"));
        QVERIFY(w.cmbCru->text().isEmpty());
        QCOMPARE(w.lCruId, 0);
        // These boxes describe the wine chosen before. The object name is printed on failure,
        // since the loop alone would not tell which box kept its text.
        for (const QLineEdit *box :
             {w.txtQte, w.txtPUA, w.txtApo1, w.txtApo2, w.txtApres, w.txtAvant, w.txtGarde})
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        QVERIFY(w.lblSolde->text().isEmpty());
        // The vintage loses its selection as well, and with no wine the entry can no longer be
        // saved.
        QVERIFY(!w.cmbMil->hasSelection());
        QVERIFY(!w.btnEnregistrer->isEnabled());
        QCOMPARE(count(QStringLiteral("Cru")), cellar::kWines);
        QCOMPARE(focused(w), QStringLiteral("cmbCru"));
    }
};
MIRL_TEST_CLASS(TestFmirl2Lists)

#include "entry_lists_test.moc"
