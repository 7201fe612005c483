// The reference lists editor: labels renamed on the chosen row, in the interface language
// only where a table keeps one label per language.

#include "wine_fixture.h"

#include "support/entry_driver.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/pairing/pairing_data.h"
#include "data/wines/reference_lists_state.h"
#include "windows/wines/reference_editor_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using db::RefKind;
using winetest::cell;
using winetest::clickRow;

namespace {

// Chooses the kind and the entry, types the label (and the abbreviation and volume when
// given) and validates.
void edit(wines::Fmirl3 &w, RefKind kind, qint32 id, const QString &label, const QString &abbreviation = {},
          const QString &volume = {})
{
    // The order matters: choosing the kind fills the list of labels, and choosing the entry fills
    // the boxes that are then typed over.
    QVERIFY(clickRow(w.lstTypEnr, int(kind)));
    QVERIFY(clickRow(w.lstLib, id));
    winetest::typeInto(w.txtLib, label);
    // An empty abbreviation or volume means that the box is left as the window filled it, so this
    // helper cannot be used to clear one.
    if (!abbreviation.isEmpty()) winetest::typeInto(w.txtAbr, abbreviation);
    if (!volume.isEmpty()) winetest::typeInto(w.txtVol, volume);
    QTest::mouseClick(w.btnValider, Qt::LeftButton);
}

// The state the editor needs before it is created: a fresh cellar opened, the file's name and the
// edit mode. Tests that change the language, the rights or an option do so after this call.
winetest::Place prepare()
{
    const winetest::Place place = winetest::prepareCellar();
    entrytest::openCellar();
    db::DbName = QStringLiteral("Cave.MDB");
    wines::RefEditMode = QStringLiteral("M");
    return place;
}

QString text(const QString &sql, const QVariantList &params)
{
    return cell(sql, params).toString().trimmed();
}

} // namespace

// Drives the editor by clicks and typing, then reads the tables directly, so that a label shown
// but not saved, or saved on another row, is caught.
class TestReferenceEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test, even a failed one, so the Spanish number format set by one test cannot
    // reach the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // A rename lands on the chosen row; a label another entry bears in the scope of the
    // table's key is refused with the kind's message, and nothing is written.
    void renames_data()
    {
        // An empty `refusal` means that the rename must succeed, and `stored` is then what the
        // table must hold; for a refused rename `stored` is not used.
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("stored");
        const QString refused = QStringLiteral("La région 'Hentzau' existe déjà : rien n'a été enregistré.");
        QTest::newRow("a grape variety") << "grape"
                                         << "Syrah noire" << QString() << "Syrah noire";
        QTest::newRow("a dish type") << "dish type"
                                     << "Zakouskis" << QString() << "Zakouskis";
        // Bordeaux exists already, but in France, and a region's label has to be unique only
        // within its country.
        QTest::newRow("a region to another country's") << "region"
                                                       << "Bordeaux" << QString() << "Bordeaux";
        QTest::newRow("a region to one of its own country's") << "region"
                                                              << "Hentzau" << refused << QString();
        // Three spaces count as an empty label.
        QTest::newRow("a country to an empty label")
            << "country"
            << "   " << QStringLiteral("Le libellé ne peut pas être vide.") << QString();
        // In French an exit type's plain label follows its French one.
        QTest::newRow("an exit type") << "exit type"
                                      << "Vendus" << QString() << "Vendus|Vendus";
    }
    void renames()
    {
        QFETCH(QString, what);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QString, stored);
        const winetest::Place p = prepare();
        // A second region in the same country as the one renamed, there to cause the clash with
        // Hentzau.
        cellar::addRow(QStringLiteral("Terroir"), {{QStringLiteral("TerLib"), QStringLiteral("Hentzau")},
                                                   {QStringLiteral("Pay_Id"), p.pay}});
        // What a rename needs on both sides: the kind and id to click in the window, and the table
        // and columns to read the result from.
        struct Target
        {
            RefKind kind;
            qint32 id;
            QString table, column, idColumn;
        };
        // The region is the starting case; the tests on `what` below replace it for the other
        // kinds.
        Target t{RefKind::Region, p.ter, "Terroir", "TerLib", "Ter_Id"};
        if (what == u"grape")
            t = {RefKind::Grape, winetest::addGrape(QStringLiteral("Syrah")), "Cepage", "CepLib", "Cep_Id"};
        if (what == u"dish type")
            t = {RefKind::DishType,
                 cellar::addRow(QStringLiteral("TypMet"),
                                {{QStringLiteral("TMtLib"), QStringLiteral("Zakouski")}}),
                 "TypMet", "TMtLib", "TMt_Id"};
        if (what == u"country") t = {RefKind::Country, p.pay, "Pays", "PayLib", "Pay_Id"};
        // The column here is an SQL expression joining two labels, so one comparison,
        // "Vendus|Vendus", proves that both were written.
        if (what == u"exit type")
            t = {RefKind::ExitType, cellar::kSold, "TypSor", "TSrLibF || '|' || TSrLib", "TSr_Id"};
        const QString read =
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(t.column, t.table, t.idColumn);
        // Read before the window is opened, as the value a refused rename must leave in place.
        const QString before = text(read, {t.id});

        wines::Fmirl3 w;
        winetest::showActive(&w);
        edit(w, t.kind, t.id, typed);
        if (refusal.isEmpty()) {
            QVERIFY(mirltest::shownMessages().isEmpty());
            QCOMPARE(text(read, {t.id}), stored);
            // After a rename the editor returns to its starting state, with no kind chosen and no
            // labels listed, and the data is marked as changed.
            QVERIFY(w.lstTypEnr->selectedItems().isEmpty());
            QCOMPARE(w.lstLib->count(), 0);
            QCOMPARE(db::DataDirty, QStringLiteral("1"));
        } else {
            QCOMPARE(mirltest::shownMessages(), QStringList{refusal});
            QCOMPARE(text(read, {t.id}), before);
            // A refusal leaves the typed text in the box, blanks included, so the user can correct
            // it.
            QCOMPARE(w.txtLib->text(), typed);
        }
        QVERIFY(core::MainReinit);
    }

    // The kinds list and the labels list show whole rows, side by side at one height, at the
    // window's default size and once the user has made the window larger or smaller.
    void listsShowWholeRows_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("default size") << 1.0;
        QTest::newRow("larger") << 1.37;
        QTest::newRow("smaller") << 0.83;
    }
    void listsShowWholeRows()
    {
        QFETCH(double, scale);
        prepare();
        wines::Fmirl3 w;
        winetest::showActive(&w);
        // Resized after it is shown, as a user would do; the lists then have to adjust their
        // height again.
        if (scale != 1.0) w.resize(int(w.width() * scale), int(w.height() * scale));
        // Fills the second list: an empty list has no row 0 and its size hint would be -1.
        QVERIFY(clickRow(w.lstTypEnr, int(RefKind::Country)));
        const int row = w.lstTypEnr->sizeHintForRow(0);
        // The kinds do not fit in the visible height, so the list really has to cut somewhere and
        // the check on whole rows means something.
        QVERIFY(w.lstTypEnr->count() * row > w.lstTypEnr->viewport()->height());
        for (const QListWidget *list : {w.lstTypEnr, w.lstLib}) {
            QCOMPARE(list->sizeHintForRow(0), row);
            // The visible height must be a multiple of the row height: with rows of 17 pixels, 170
            // shows ten whole rows, while 175 would show a strip of an eleventh.
            QCOMPARE(list->viewport()->height() % row, 0);
        }
        QCOMPARE(w.lstLib->height(), w.lstTypEnr->height());
    }

    // In Spanish, a container takes its Spanish label and abbreviation and the volume typed
    // in the locale's format; its French label stays.
    void aContainerInSpanish()
    {
        prepare();
        // Two separate settings: LangName decides which label columns are used, the default locale
        // how numbers are read and shown. Both are set before the window is built.
        core::LangName = QStringLiteral("Spanish");
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        const QString french =
            text(QStringLiteral("SELECT CntLibF FROM Cont WHERE Cnt_Id = ?"), {cellar::kMagnum});
        wines::Fmirl3 w;
        winetest::showActive(&w);
        QVERIFY(clickRow(w.lstTypEnr, int(RefKind::Container)));
        QVERIFY(clickRow(w.lstLib, cellar::kMagnum));
        // The volume is shown with three decimals and the Spanish comma.
        QCOMPARE(w.txtVol->text(), QStringLiteral("1,500"));
        winetest::typeInto(w.txtLib, QStringLiteral("Mágnum"));
        winetest::typeInto(w.txtAbr, QStringLiteral("Mg"));
        winetest::typeInto(w.txtVol, QStringLiteral("1,5"));
        QTest::mouseClick(w.btnValider, Qt::LeftButton);
        QVERIFY(mirltest::shownMessages().isEmpty());
        QCOMPARE(text(QStringLiteral("SELECT CntLibS || '|' || CntLabS FROM Cont WHERE Cnt_Id = ?"),
                      {cellar::kMagnum}),
                 QStringLiteral("Mágnum|Mg"));
        // Compared as a number: "1,5" must have been read with the comma as the decimal sign.
        QCOMPARE(
            cell(QStringLiteral("SELECT CntVol FROM Cont WHERE Cnt_Id = ?"), {cellar::kMagnum}).toDouble(),
            1.5);
        QCOMPARE(text(QStringLiteral("SELECT CntLibF FROM Cont WHERE Cnt_Id = ?"), {cellar::kMagnum}),
                 french);
    }

    // An appellation saved unchanged while another region has one of that label: saved, on
    // its own row, its region kept.
    void anAppellationSavedUnchanged()
    {
        const winetest::Place p = prepare();
        // The same label, Zenda, under another region; an update made by label instead of by id
        // would touch this row too.
        const qint32 other =
            cellar::addRow(QStringLiteral("App"), {{QStringLiteral("AppLib"), QStringLiteral("Zenda")},
                                                   {QStringLiteral("Pay_Id"), cellar::kFrance},
                                                   {QStringLiteral("Ter_Id"), cellar::kBordeaux}});
        wines::Fmirl3 w;
        winetest::showActive(&w);
        QVERIFY(clickRow(w.lstTypEnr, int(RefKind::Appellation)));
        QVERIFY(clickRow(w.lstLib, p.app));
        QCOMPARE(w.lblTer->text().trimmed(), QStringLiteral("Strelsau"));
        QCOMPARE(w.txtAbr->text(), QStringLiteral("Ze"));
        // Nothing has been typed: the entry's own label must not count as a duplicate of itself,
        // nor the other region's Zenda as a clash.
        QTest::mouseClick(w.btnValider, Qt::LeftButton);
        QVERIFY(mirltest::shownMessages().isEmpty());
        QVERIFY(w.lstTypEnr->selectedItems().isEmpty());
        const QString row =
            QStringLiteral("SELECT AppLib || '|' || AppLab || '|' || Ter_Id FROM App WHERE App_Id = ?");
        QCOMPARE(text(row, {p.app}), QStringLiteral("Zenda|Ze|%1").arg(p.ter));
        // Takes the third part of the joined text, the region, which must still be Bordeaux.
        QCOMPARE(text(row, {other}).section(u'|', 2), QString::number(cellar::kBordeaux));
    }

    // A recipe reaches the recipe editor as its bytes are stored, 8-bit text included, and
    // shows in its code page; with the title option, one shorter than 158 bytes (bytes, not
    // characters) gives way to the title of the dish.
    void aRecipeGoesToTheEditorAsStored_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("titleOption");
        QTest::addColumn<bool>("titled");
        QTest::addColumn<QString>("shown");
        // The literal is split before the last "e" because a hexadecimal escape takes in as many
        // hex digits as follow: \xe9e would be read as one character.
        const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 Cr\xe8me br\xfbl\xe9"
                               "e\\par ";
        QTest::newRow("8-bit text") << QByteArray("Cr\xe8me br\xfbl\xe9"
                                                  "e")
                                    << false << false << QStringLiteral("Crème brûlée");
        // The filler brings the text to 157 bytes and the closing brace to 158, the shortest
        // length that is kept with the title option on. The filler comes after \par, so the first
        // line stays the same.
        QTest::newRow("8-bit RTF of 158 bytes") << rtf + QByteArray(157 - rtf.size(), 'x') + '}' << true
                                                << false << QStringLiteral("Crème brûlée");
        // One byte less, 156 and the brace, and the title of the dish takes its place. Its label
        // contains braces, which have a meaning in RTF and must still appear as text.
        QTest::newRow("8-bit RTF of 157 bytes") << rtf + QByteArray(156 - rtf.size(), 'x') + '}' << true
                                                << true << QStringLiteral("Œufs {brouillés}");
    }
    void aRecipeGoesToTheEditorAsStored()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, titleOption);
        QFETCH(bool, titled);
        QFETCH(QString, shown);
        prepare();
        core::TitRecOn = titleOption;
        const QString dishLabel = QStringLiteral("Œufs {brouillés}");
        const qint32 type =
            cellar::addRow(QStringLiteral("TypMet"), {{QStringLiteral("TMtLib"), QStringLiteral("Tapas")}});
        const qint32 dish = cellar::addRow(
            QStringLiteral("Met"), {{QStringLiteral("MetLib"), dishLabel}, {QStringLiteral("TMt_Id"), type}});
        // The cast keeps the bytes as they are and only marks them as text. Binding a string
        // instead would encode the accented letters anew, and the 8-bit case would no longer be
        // tested.
        db::exec(QStringLiteral("UPDATE Met SET MetRec = CAST(? AS TEXT) WHERE Met_Id = ?"), {stored, dish});
        QCOMPARE(text(QStringLiteral("SELECT typeof(MetRec) FROM Met WHERE Met_Id = ?"), {dish}),
                 QStringLiteral("text"));
        QByteArray handed;
        QString firstLine;
        // Registered before the recipe is clicked, as that click opens the editor. The work file
        // and the first line are read while the editor is open, then it is closed without
        // validating.
        mirltest::whenShown(QStringLiteral("FAMV07"), [&handed, &firstLine](QWidget *d) {
            handed = db::readWorkFile(db::recetteRtfPath());
            firstLine = d->findChild<QTextEdit *>(QStringLiteral("msEdit"))->document()->begin().text();
            static_cast<QDialog *>(d)->reject();
        });
        wines::Fmirl3 w;
        winetest::showActive(&w);
        QVERIFY(clickRow(w.lstTypEnr, int(RefKind::Recipe)));
        QVERIFY(clickRow(w.lstLib, dish));
        // Compares bytes, so a change of encoding on the way fails even where the text would look
        // the same.
        QCOMPARE(handed, titled ? pairing::RecipeTitleTemplate(dishLabel) : stored);
        QCOMPARE(firstLine, shown);
    }

    // A user who may only read renames nothing and is told so.
    void aReadOnlyUserRenamesNothing()
    {
        const winetest::Place p = prepare();
        db::UserRights = QStringLiteral("LEC");
        wines::Fmirl3 w;
        winetest::showActive(&w);
        edit(w, RefKind::Country, p.pay, QStringLiteral("Graustark"));
        // Restored before the checks: a failing QCOMPARE leaves the test at once, and the tests
        // after it would then run with read-only rights.
        db::UserRights = QStringLiteral("ALL");
        QCOMPARE(text(QStringLiteral("SELECT PayLib FROM Pays WHERE Pay_Id = ?"), {p.pay}),
                 QStringLiteral("Ruritanie"));
        QCOMPARE(
            mirltest::shownMessages(),
            QStringList{QStringLiteral(
                "Vous n'avez pas le droit d'écrire dans ce fichier de données : rien n'a été enregistré.")});
    }
};
MIRL_TEST_CLASS(TestReferenceEditor)

#include "reference_editor_test.moc"
