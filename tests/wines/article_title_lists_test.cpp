// The title and article lists of the wine creation and modification windows: typed values
// looked up when a list is left, and new values created after a question, as the grape
// variety of the windows' grid is, the data file held by another copy of the program or not.

#include "wine_fixture.h"

#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/reference_records.h"
#include "windows/wines/wine_creation_window.h"
#include "windows/wines/wine_modification_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>

using namespace winetest;

class TestArticleTitleLists : public QObject
{
    Q_OBJECT

    Place place;
    qint32 wine = 0;
    qint32 la = 0; // the article "la"

    // The window of the test row's column "window", with the title Château and the article
    // "la": the creation of Clos Neuf, or the modification of Les Tourelles.
    std::unique_ptr<wines::WineWindow> openWindow()
    {
        QFETCH(QString, window);
        std::unique_ptr<wines::WineWindow> w;
        if (window == QLatin1String("Fmirl2A")) {
            prepareNewWine(QStringLiteral("Clos Neuf"), place, kRed, kChateau, la);
            w = std::make_unique<wines::Fmirl2A>();
        } else {
            prepareWine(wine);
            w = std::make_unique<wines::Fmirl2B>();
        }
        showActive(w.get());
        return w;
    }

    static void leave(QComboBox *list) { QTest::keyClick(list, Qt::Key_Tab); }

    static void bothWindows()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("creation") << "Fmirl2A";
        QTest::newRow("modification") << "Fmirl2B";
    }

private Q_SLOTS:
    void init()
    {
        place = prepareCellar();
        // Beside the cellar's blank article and "Le".
        la = cellar::addRow(QStringLiteral("Art"), {{QStringLiteral("ArtLib"), QStringLiteral("la")}});
        wine = addWine(QStringLiteral("Les Tourelles"), place, kChateau, la);
    }

    void anArticleInOtherLetterCase_data() { bothWindows(); }
    void anArticleInOtherLetterCase()
    {
        auto w = openWindow();
        db::Cru.Art_Id = 0;
        typeInto(w->cmbArt, QStringLiteral("LE"));
        leave(w->cmbArt);
        QVERIFY(mirltest::shownWindows().isEmpty());
        QCOMPARE(db::Art.ArtLib.trimmed(), QStringLiteral("Le"));
        QCOMPARE(db::Art.Art_Id, cellar::kLe);
        // A value typed, not picked: the wine record is left as it was.
        QCOMPARE(db::Cru.Art_Id, 0);
    }

    void aNewArticle_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("answer");
        QTest::newRow("creation, yes") << "Fmirl2A"
                                       << "btnYes";
        QTest::newRow("creation, no") << "Fmirl2A"
                                      << "btnNo";
        QTest::newRow("modification, yes") << "Fmirl2B"
                                           << "btnYes";
        QTest::newRow("modification, no") << "Fmirl2B"
                                          << "btnNo";
    }
    void aNewArticle()
    {
        QFETCH(QString, answer);
        auto w = openWindow();
        db::DataDirty = QStringLiteral("0");
        mirltest::answerMessage(answer);
        typeInto(w->cmbArt, QStringLiteral("Les Grands Chênes d"));
        leave(w->cmbArt);
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{"L'article ' Les Grands Chênes d' n'existe pas.\r\nVoulez-vous le créer?"});
        QCOMPARE(mirltest::shownWindows().first().heading, QStringLiteral("Articles"));
        const QVariant created =
            cell(QStringLiteral("SELECT Art_Id FROM Art WHERE ArtLib = 'Les Grands Chêne'"));
        if (answer == QLatin1String("btnNo")) {
            QVERIFY(!created.isValid());
            QVERIFY(holdsFocus(w.get(), w->cmbArt));
            QCOMPARE(w->cmbArt->currentText(), QStringLiteral("Les Grands Chênes d"));
            QCOMPARE(db::Art.Art_Id, la);
            QCOMPARE(db::Cru.Art_Id, la);
            return;
        }
        // Stored in its 16 characters, shown whole, before the first entry that sorts after
        // it by character codes.
        QVERIFY(created.isValid());
        QCOMPARE(listEntries(w->cmbArt).mid(0, 3), (QStringList{"", "Les Grands Chênes d", "la"}));
        QCOMPARE(w->cmbArt->currentIndex(), 1);
        QCOMPARE(db::Art.Art_Id, created.toInt());
        QCOMPARE(db::Cru.Art_Id, created.toInt());
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
    }

    // A new article, title or grape variety confirmed while another copy of the program
    // holds the data file: the message says so, nothing is stored, the value stays typed in
    // its list; made again once the file is free, it is stored.
    void aNewValueMetByTheOtherCopysHoldCanBeMadeAgain_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("list");
        for (const char *window : {"Fmirl2A", "Fmirl2B"}) {
            for (const char *list : {"Art", "Titre", "Cepage"})
                QTest::addRow("%s, %s", window, list)
                    << QString::fromLatin1(window) << QString::fromLatin1(list);
        }
    }
    void aNewValueMetByTheOtherCopysHoldCanBeMadeAgain()
    {
        QFETCH(QString, list);
        auto w = openWindow();
        const bool grape = list == QLatin1String("Cepage");
        QComboBox *box = grape ? w->grid->cmbCepage : list == QLatin1String("Art") ? w->cmbArt : w->cmbTit;
        const QString typed = QStringLiteral("Les Cèdres");
        const QString stored = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?")
                                   .arg(list, grape                          ? QStringLiteral("CepLib")
                                              : list == QLatin1String("Art") ? QStringLiteral("ArtLib")
                                                                             : QStringLiteral("TitLib"));
        const auto make = [&] {
            mirltest::clearShownWindows();
            mirltest::answerMessage(QStringLiteral("btnYes"));
            if (grape)
                QTest::mouseClick(w->grid->btnValider, Qt::LeftButton);
            else
                leave(box);
        };
        typeInto(box, typed);
        std::optional<mirltest::OtherCopyHolds> other;
        other.emplace();
        make();
        QCOMPARE(mirltest::shownMessages().size(), 2);
        QCOMPARE(mirltest::shownMessages().last(), mirltest::fileInUseMessage());
        QCOMPARE(count(stored, {typed}), 0);
        QVERIFY(!db::inTransaction());
        QCOMPARE(box->currentText(), typed);
        QVERIFY(!listEntries(box).contains(typed));
        if (grape) {
            QCOMPARE(w->grid->GrapeRowCount(), 0);
            QVERIFY(w->grid->btnValider->isVisible());
            QVERIFY(w->grid->btnValider->isEnabled());
        } else {
            QVERIFY(holdsFocus(w.get(), box));
        }

        other.reset();
        make();
        QCOMPARE(mirltest::shownMessages().size(), 1);
        QCOMPARE(count(stored, {typed}), 1);
        if (grape)
            QCOMPARE(shownRows(w->grid), QStringList{typed + QStringLiteral(" 0")});
        else
            QCOMPARE(box->currentText(), typed);
    }

    void aLongNewTitle_data() { bothWindows(); }
    void aLongNewTitle()
    {
        auto w = openWindow();
        mirltest::answerMessage(QStringLiteral("btnYes"));
        typeInto(w->cmbTit, QStringLiteral("Grand Vin de la Maison des Coteaux du Lac"));
        leave(w->cmbTit);
        const QString cut = QStringLiteral("Grand Vin de la Maison des Cotea");
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{"Le titre ' " + cut + "' n'existe pas.\r\nVoulez-vous le créer?"});
        QCOMPARE(w->cmbTit->currentText(), cut);
        const QVariant created = cell(QStringLiteral("SELECT Tit_Id FROM Titre WHERE TitLib = ?"), {cut});
        QVERIFY(created.isValid());
        QCOMPARE(db::Titre.Tit_Id, created.toInt());
        QCOMPARE(db::Cru.Tit_Id, created.toInt());
    }

    void emptiedLists_data() { bothWindows(); }
    void emptiedLists()
    {
        auto w = openWindow();
        typeInto(w->cmbArt, QString());
        leave(w->cmbArt);
        typeInto(w->cmbTit, QStringLiteral("  "));
        leave(w->cmbTit);
        QVERIFY(mirltest::shownWindows().isEmpty());
        // No article is the blank one; no title keeps the title.
        QCOMPARE(db::Art.Art_Id, kNoArticle);
        QCOMPARE(db::Titre.Tit_Id, kChateau);
    }

    // A title picked in the list counts at once in the modification window, when the list
    // is left in the creation window.
    void pickingATitle_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("creation") << "Fmirl2A" << false;
        QTest::newRow("modification") << "Fmirl2B" << true;
    }
    void pickingATitle()
    {
        QFETCH(bool, atOnce);
        auto w = openWindow();
        w->cmbTit->setFocus();
        QTest::keyClick(w->cmbTit, Qt::Key_Down);
        const QString picked = w->cmbTit->currentText();
        QCOMPARE(db::Titre.TitLib.trimmed() == picked, atOnce);
        leave(w->cmbTit);
        QCOMPARE(db::Titre.TitLib.trimmed(), picked);
        QCOMPARE(db::Cru.Tit_Id, db::Titre.Tit_Id);
    }

    // Saving while a new article is typed asks first; declined, nothing is saved.
    void savingAfterANewArticle_data() { bothWindows(); }
    void savingAfterANewArticle()
    {
        auto w = openWindow();
        typeInto(w->cmbArt, QStringLiteral("Las"));
        mirltest::answerMessage(QStringLiteral("btnNo"));
        QTest::mouseClick(w->btnEnregistrer, Qt::LeftButton);
        QCOMPARE(mirltest::shownMessages().size(), 1);
        QVERIFY(w->isVisible());
        mirltest::answerMessage(QStringLiteral("btnYes"));
        QTest::mouseClick(w->btnEnregistrer, Qt::LeftButton);
        QCOMPARE(mirltest::shownMessages().size(), 2);
        QVERIFY(!w->isVisible());
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Cru INNER JOIN Art ON Art.Art_Id = Cru.Art_Id "
                                      "WHERE Art.ArtLib = 'Las'")),
                 1);
    }
};
MIRL_TEST_CLASS(TestArticleTitleLists)

#include "article_title_lists_test.moc"
