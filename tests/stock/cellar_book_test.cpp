// The cellar-book sheet: the line of the stock line with its heading, places, drinking
// window and grapes, the movement list with its totals and balances, the printed sheet
// (pages, continuation heading, notes, rack positions), and what neither touches.

#include "exit_driver.h"
#include "support/keyboard_driver.h"
#include "support/page_layout.h"
#include "support/photo_files.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/reference_records.h"
#include "ui/frame/frame.h"
#include "ui/frame/monitors.h"
#include "ui/frame/tool_tips.h"
#include "ui/printing/printer.h"
#include "windows/stock/cellar_book_window.h"

#include <QColorDialog>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

using namespace exittest;
using frame::Printer;

class TestCellarBook : public QObject
{
    Q_OBJECT

    static QString text(const char *key) { return core::ResString(QLatin1String(key)); }
    static QStringList row(const QTreeWidget *list, int at)
    {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(at)->text(c);
        return cells;
    }
    static QStringList printedTexts()
    {
        QStringList texts;
        for (const QList<Printer::Item> &page : Printer::current().pages()) {
            for (const Printer::Item &item : page) {
                if (item.kind == Printer::Item::Text) texts << item.text;
            }
        }
        return texts;
    }
    static QString pdfPath() { return mirltest::programFolder() + QStringLiteral("book.pdf"); }
    static QList<Printer::Item> printedPictures()
    {
        QList<Printer::Item> pictures;
        for (const Printer::Item &item : Printer::current().pages().value(0))
            if (item.kind == Printer::Item::Picture) pictures << item;
        return pictures;
    }
    // A photo of `size` written in the program folder, stored whole as Palmer 2015's label.
    static void storeLabelPhoto(const QString &name, const QSize &size)
    {
        const QString path = mirltest::programFolder() + name;
        mirltest::writePhoto(path, size);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
        db::exec(
            QStringLiteral("INSERT INTO Etiquet (Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, EtiImg, "
                           "EtiMaj) VALUES (?, ?, ?, ?, ?, ?, ?, '2026050112:00:00')"),
            {cellar::kFrance, cellar::kBordeaux, cellar::kRed, cellar::kMargaux, cellar::kPalmer,
             cellar::k2015, file.readAll()});
        reopenTables();
    }

    // Palmer 2015 with the longest texts its sheet prints: every field full of wide letters,
    // or the long names of the demonstration cellar; three grapes, a rack of 30 positions,
    // movements on two pages, large prices and a long note.
    static void longestTexts(bool wide)
    {
        const auto full = [wide](int length, const char *name) {
            return wide ? QString(length, u'W') : QString::fromUtf8(name);
        };
        db::exec(QStringLiteral("UPDATE Titre SET TitLib = ? WHERE Tit_Id = ?"),
                 {full(32, "Château"), cellar::kChateau});
        db::exec(QStringLiteral("UPDATE Cru SET CruLib = ?, CruCom = ? WHERE Cru_Id = ?"),
                 {full(32, "Pichon-Longueville Comtesse"),
                  full(64, "Premier grand cru classé A, à attendre avant de l'ouvrir, carafé"),
                  cellar::kPalmer});
        db::exec(QStringLiteral("UPDATE App SET AppLib = ? WHERE App_Id = ?"),
                 {full(32, "Saint-Émilion grand cru"), cellar::kMargaux});
        for (const QChar l : QStringLiteral("FSEGDPIC")) {
            db::exec(QStringLiteral("UPDATE Categ SET CatLib%1 = ? WHERE Cat_Id = ?").arg(l),
                     {full(32, "Rouge"), cellar::kRed});
            db::exec(QStringLiteral("UPDATE Cont SET CntLib%1 = ? WHERE Cnt_Id = ?").arg(l),
                     {full(32, "Bouteille"), cellar::kBottle});
        }
        db::exec(
            QStringLiteral("UPDATE Solde SET Empl = ?, PrixUn = 1234.5 WHERE Sol_Id = ?"),
            {full(64, "Trockenbeerenauslese, cave du fond, étagère du haut à gauche"), cellar::kPalmer2015});
        const char *grapes[] = {"Cabernet Sauvignon", "Merlot", "Cabernet Franc"};
        const double shares[] = {60, 30, 10};
        for (int g = 0; g < 3; ++g) {
            const QVariant grape =
                db::scalar(QStringLiteral("SELECT Cep_Id FROM Cepage ORDER BY Cep_Id LIMIT 1 OFFSET ?"), {g});
            db::exec(QStringLiteral("UPDATE Cepage SET CepLib = ? WHERE Cep_Id = ?"),
                     {full(32, grapes[g]), grape});
            addRow(QStringLiteral("CruCep"), {{QStringLiteral("Cru_Id"), cellar::kPalmer},
                                              {QStringLiteral("Cep_Id"), grape},
                                              {QStringLiteral("Cou_Id"), cellar::kRed},
                                              {QStringLiteral("CepPro"), shares[g]}});
        }
        const qint32 rack = cellar::addRack(full(32, "Cave du fond, à droite"), cellar::kMartin, 1);
        for (int c = 0; c < 30; ++c)
            addRow(QStringLiteral("RDt"),
                   {{QStringLiteral("Lig"), wide ? QStringLiteral("WWWW") : QStringLiteral("AB")},
                    {QStringLiteral("Col"), QString::number(c + 10)},
                    {QStringLiteral("CasHar"), QStringLiteral("    ")},
                    {QStringLiteral("Sol_Id"), cellar::kPalmer2015},
                    {QStringLiteral("Rng_Id"), rack}});
        cellar::addDailyEntries(cellar::kPalmer2015, 60, 120, 1234.5);
        cellar::addExit({cellar::kPalmer2015, 119, QStringLiteral("20240201"), 1234.5, 0.0});
        reopenTables();
    }

private Q_SLOTS:
    void init()
    {
        freshCellar();
        core::CurSol = cellar::kPalmer2015;
        Printer::current().setOutputFile(pdfPath());
        Printer::current().setPaperSize(9);
        Printer::current().setOrientation(1);
    }

    void theSheetShowsItsLineAndMovements()
    {
        cellar::addEntry({cellar::kPalmer2015, 6, QStringLiteral("20240110"), 45.0});
        cellar::addExit({cellar::kPalmer2015, 1, QStringLiteral("20240201"), 45.0, 0.0});
        reopenTables();
        stock::FmirlM w;
        showWindow(&w);
        QCOMPARE(core::FormCode, QStringLiteral("M"));
        QCOMPARE(w.lblCru->text(), QStringLiteral("Château Palmer  2015"));
        QCOMPARE(w.lblTer->text(), QStringLiteral("Bordeaux"));
        QCOMPARE(w.lblPays->text(), QStringLiteral("France"));
        QCOMPARE(w.lblCla->text(), QStringLiteral("Grand cru classé"));
        QVERIFY(w.lblSolde->text().startsWith(text("FmirlM0074lab") + QStringLiteral(" : 5 ")));
        QVERIFY(w.lblRng->text().endsWith(QStringLiteral(" : Cave")));
        QCOMPARE(w.lblAco->text(), text("FmirlM0404lab") + QStringLiteral(" 03/2025  ") +
                                       text("FmirlM0406lab") + QStringLiteral(" 12/2030  ") +
                                       text("FmirlM0280lab") + QStringLiteral(" : 2025  2030  ") +
                                       text("FmirlM2198lab") + QStringLiteral(" : 2035"));
        QVERIFY(w.btnPlMir->isEnabled());

        // Totals, a blank row, then the latest movement first, with the balance after it.
        QCOMPARE(w.lvwMvt->topLevelItemCount(), 4);
        const QStringList totals = row(w.lvwMvt, 0);
        QCOMPARE(totals.at(0), text("FmirlM0482lab").toUpper());
        QCOMPARE(totals.mid(1, 2), (QStringList{"6", "1"}));
        QCOMPARE(totals.at(7), QStringLiteral("5"));
        QCOMPARE(row(w.lvwMvt, 1).at(0), QStringLiteral(" "));
        const QStringList exitRow = row(w.lvwMvt, 2);
        QCOMPARE(exitRow.at(0), QStringLiteral("01/02/2024"));
        QCOMPARE(exitRow.at(2), QStringLiteral("1"));
        QCOMPARE(exitRow.at(5), QStringLiteral("45.00"));
        QCOMPARE(exitRow.at(7), QStringLiteral("5"));
        const QStringList entryRow = row(w.lvwMvt, 3);
        QCOMPARE(entryRow.mid(0, 5), (QStringList{"10/01/2024", "6", " ", "45.00", "270.00"}));
        QCOMPARE(entryRow.at(7), QStringLiteral("6"));
    }

    void theSheetPrints()
    {
        cellar::addDailyEntries(cellar::kPalmer2015, 70, 1, 40.0);
        reopenTables();
        stock::FmirlM w;
        showWindow(&w);
        typeInto(&w, w.txtNotes, QStringLiteral("A ouvrir en 2026"));
        const int rows = w.lvwMvt->topLevelItemCount();
        click(&w, w.btnImprimer);
        const QList<QList<Printer::Item>> pages = Printer::current().pages();
        QVERIFY(pages.size() >= 2);
        const QStringList texts = printedTexts();
        QVERIFY(texts.contains(text("FmirlM0402tit") + QStringLiteral(" 1")));
        QVERIFY(texts.contains(text("FmirlM0402tit") + QStringLiteral(" 2")));
        QVERIFY(texts.count(text("FmirlM0486tit")) >= 2);
        QVERIFY(texts.contains(QStringLiteral("A ouvrir en 2026")));
        QVERIFY(texts.contains(QStringLiteral("Cave")));
        QVERIFY(texts.contains(QStringLiteral("A, 1     ")));
        QVERIFY(texts.contains(QStringLiteral("A, 2     ")));
        QCOMPARE(texts.count(text("FmirlM0478lab") + QStringLiteral(" 01/01/2023")), 1);
        // The window's list is as it was.
        QCOMPARE(w.lvwMvt->topLevelItemCount(), rows);
        QCOMPARE(w.movements().size(), 70);
    }

    // The label picture prints with the pixels of its place on the sheet, not with the few of
    // the window's frame on the screen; its proportions are the window's.
    void theLabelPicturePrintsSharp()
    {
        storeLabelPhoto(QStringLiteral("photo.jpg"), QSize(1200, 1600));
        stock::FmirlM w;
        showWindow(&w);
        QVERIFY(w.labelShown());
        const QSize shown = w.imgEtiq->pixmap().size();
        QVERIFY(shown.width() < 400);
        // A second print prints it alike.
        for (int print = 0; print < 2; ++print) {
            click(&w, w.btnImprimer);
            const QList<Printer::Item> pictures = printedPictures();
            QCOMPARE(pictures.size(), 1);
            QCOMPARE(pictures[0].rect.size(), QSizeF(2825, 3855));
            // 300 dots an inch of its 2825 twips: 589 pixels, the height in the photo's
            // proportions, as the window's.
            QCOMPARE(pictures[0].pixels, QSize(589, 785));
        }
        QVERIFY(std::abs(double(shown.width()) / shown.height() - 0.75) < 0.01);
    }

    // The label picture fills its frame as the window shows it, and again when the zoom menu
    // makes the window larger and smaller, its proportions kept.
    void theLabelPictureFillsItsFrame()
    {
        storeLabelPhoto(QStringLiteral("photo.jpg"), QSize(1200, 1600));
        stock::FmirlM w;
        showWindow(&w);
        const auto fills = [&w] {
            const QSize frame = w.imgEtiq->contentsRect().size();
            const QSize shown = w.imgEtiq->pixmap().size();
            return shown.width() <= frame.width() && shown.height() <= frame.height() &&
                   (std::abs(shown.width() - frame.width()) <= 1 ||
                    std::abs(shown.height() - frame.height()) <= 1) &&
                   std::abs(double(shown.width()) / shown.height() - 0.75) < 0.01;
        };
        QVERIFY2(fills(), qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                         .arg(w.imgEtiq->pixmap().width())
                                         .arg(w.imgEtiq->pixmap().height())
                                         .arg(w.imgEtiq->contentsRect().width())
                                         .arg(w.imgEtiq->contentsRect().height())));
        const QSize first = w.imgEtiq->pixmap().size();
        const QSize designed = w.imgEtiq->size();
        // A monitor with room for the window to grow: a sizing by hand keeps the level's size.
        frame::MonitorRects = {{0, 0, 1920, 1080}};
        QSize previous = designed;
        for (const qint16 level : {5, 0, 2}) {
            w.frame->SR_Click(level);
            QTRY_VERIFY(w.imgEtiq->size() != previous);
            QVERIFY(w.imgEtiq->height() > designed.height());
            QVERIFY(fills());
            previous = w.imgEtiq->size();
        }
        w.frame->SRMin_Click();
        QTRY_COMPARE(w.imgEtiq->size(), designed);
        QCOMPARE(w.imgEtiq->pixmap().size(), first);
    }

    // A label changed in the label-picture window leaves the sheet's picture as it was until
    // a click on it shows the new one, and the sheet prints the picture it shows, although
    // the label-picture window, opened again, read the new one into the work file.
    void theSheetPrintsThePictureItShows()
    {
        storeLabelPhoto(QStringLiteral("tall.jpg"), QSize(1200, 1600));
        const QString wide = mirltest::programFolder() + QStringLiteral("wide.jpg");
        mirltest::writePhoto(wide, QSize(1600, 1200));
        stock::FmirlM w;
        showWindow(&w);
        const QSize tallShown = w.imgEtiq->pixmap().size();
        mirltest::whenShown(QStringLiteral("FmirlN"), [&wide](QWidget *labelWindow) {
            mirltest::chooseFile(wide);
            mirltest::clickButton(labelWindow, QStringLiteral("btnParc"));
            mirltest::clickButton(labelWindow, QStringLiteral("btnEnregistrer"));
            static_cast<QDialog *>(labelWindow)->reject();
        });
        QTest::mouseDClick(w.imgEtiq, Qt::LeftButton);
        backTo(&w);
        QTest::mouseDClick(w.imgEtiq, Qt::LeftButton);
        backTo(&w);
        QCOMPARE(w.imgEtiq->pixmap().size(), tallShown);
        QVERIFY(mirltest::tabTo(&w, w.btnImprimer));
        mirltest::pressKey(&w, Qt::Key_Space);
        QCOMPARE(printedPictures().value(0).pixels, QSize(589, 785));
        QTest::mouseClick(w.imgEtiq, Qt::LeftButton);
        QVERIFY(w.imgEtiq->pixmap().width() > w.imgEtiq->pixmap().height());
        QVERIFY(mirltest::tabTo(&w, w.btnImprimer));
        mirltest::pressKey(&w, Qt::Key_Return);
        QCOMPARE(printedPictures().value(0).pixels, QSize(589, 441));
    }

    // The balance line names the container in the singular for 0 or 1 bottle: Italian and
    // Catalan labels are plural words, and an Italian -chi, -ghi, -che or -ghe keeps its hard
    // sound (fiaschi, fiasco), while the templates' Italian nouns in -e stay (Matusalemme);
    // above 1 the plural.
    void theBalanceLineNamesTheContainer_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("bottles");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Italian -chi") << "Italian"
                                      << "Fiaschi" << 1 << "1 Fiasco";
        QTest::newRow("Italian -ghi") << "Italian"
                                      << "Laghi" << 1 << "1 Lago";
        QTest::newRow("Italian -che") << "Italian"
                                      << "Barriche" << 1 << "1 Barrica";
        QTest::newRow("Italian -ghe, none left") << "Italian"
                                                 << "Botteghe" << 0 << "0 Bottega";
        QTest::newRow("Italian -i, capitals") << "Italian"
                                              << "FUSTI" << 1 << "1 FUSTO";
        QTest::newRow("Italian -e") << "Italian"
                                    << "Bottiglie" << 1 << "1 Bottiglia";
        QTest::newRow("Italian singular label") << "Italian"
                                                << "Bottiglia" << 1 << "1 Bottiglia";
        QTest::newRow("Italian singular in -e") << "Italian"
                                                << "Matusalemme" << 1 << "1 Matusalemme";
        QTest::newRow("Italian singular in -e, none left") << "Italian"
                                                           << "Baldassarre" << 0 << "0 Baldassarre";
        QTest::newRow("Italian, two") << "Italian"
                                      << "Bottiglia" << 2 << "2 Bottiglie";
        QTest::newRow("Catalan -es") << "Catalan"
                                     << "Ampolles" << 1 << "1 Ampolla";
        QTest::newRow("French") << "French"
                                << "Bouteille" << 1 << "1 Bouteille";
    }
    void theBalanceLineNamesTheContainer()
    {
        QFETCH(QString, language);
        QFETCH(QString, label);
        QFETCH(int, bottles);
        QFETCH(QString, shown);
        const QString column = language == u"Italian"   ? "CntLibI"
                               : language == u"Catalan" ? "CntLibC"
                                                        : "CntLibF";
        db::exec(QStringLiteral("UPDATE Cont SET %1 = ? WHERE Cnt_Id = ?").arg(column),
                 {label, cellar::kBottle});
        db::exec(QStringLiteral("UPDATE Solde SET QtéCnt = ? WHERE Sol_Id = ?"),
                 {bottles, cellar::kPalmer2015});
        reopenTables();
        core::LangName = language;
        stock::FmirlM w;
        showWindow(&w);
        QVERIFY2(w.lblSolde->text().contains(QStringLiteral(" : ") + shown + u' '),
                 qPrintable(w.lblSolde->text()));
    }

    // Every sizing fits the ten columns to the window again: a tenth of its inner width less
    // the margins, in whole twips, shared out as the headings' weights; the rows stay.
    void theColumnsFollowEachSizing()
    {
        cellar::addEntry({cellar::kPalmer2015, 6, QStringLiteral("20240110"), 45.0});
        reopenTables();
        stock::FmirlM w;
        showWindow(&w);
        const auto fitted = [&w] {
            const double tenth = std::round((core::twips(w.width()) - 510) / 10.0);
            const double weights[] = {1, 0.8, 0.8, 0.7, 1.3, 0.7, 1.3, 0.8, 1.3, 1.3};
            for (int c = 0; c < 10; ++c) {
                if (w.lvwMvt->columnWidth(c) != core::px(int(std::lround(tenth * weights[c])))) return false;
            }
            return w.lvwMvt->topLevelItemCount() == 3;
        };
        QVERIFY(fitted());
        w.frame->SR_Click(2);
        QVERIFY(fitted());
        w.resize(w.width() + 300, w.height() + 200);
        QTRY_VERIFY(fitted());
    }

    // The right button on the label picture opens the background menu at the pointer; the
    // left one only shows the picture again.
    void theLabelPictureOpensTheBackgroundMenu()
    {
        stock::FmirlM w;
        showWindow(&w);
        const QPoint at(8, 6);
        QTest::mouseClick(w.imgEtiq, Qt::LeftButton, {}, at);
        QTest::qWait(20);
        QVERIFY(!w.frame->PopMnu2->isVisible());
        QTest::mouseClick(w.imgEtiq, Qt::RightButton, {}, at);
        QTRY_VERIFY(w.frame->PopMnu2->isVisible());
        QCOMPARE(w.frame->PopMnu2->pos(), w.imgEtiq->mapToGlobal(at));
        QTest::keyClick(w.frame->PopMnu2, Qt::Key_Escape);
    }

    // The window's own picture from the background menu brings back the brown titles; black
    // chosen for the titles is kept as the nearest colour to it.
    void theTitlesTakeTheColoursOfTheMenu()
    {
        stock::FmirlM w;
        showWindow(&w);
        w.frame->bgdColour_Click(QStringLiteral("V"));
        w.frame->bgdImage->trigger();
        QCOMPARE(w.frame->State.TitleColour, 0x0040C0);
        QCOMPARE(w.lblAco->palette().color(QPalette::WindowText), QColor(192, 64, 0));
        mirltest::whenShown(QStringLiteral("Dial1"), [](QWidget *d) {
            auto *dialog = qobject_cast<QColorDialog *>(d);
            dialog->setCurrentColor(Qt::black);
            dialog->accept();
        });
        w.frame->bgdCoul->trigger();
        QCOMPARE(w.frame->State.TitleColour, 1);
        QCOMPARE(core::SettingGet(QStringLiteral("FmirlMCoul"), {}), QStringLiteral("1"));
    }

    // The Save balloon says Update over notes already written.
    void theSaveBalloonNamesWhatItDoes_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("title");
        QTest::newRow("no notes yet") << ""
                                      << "FmirlM3176ttt";
        QTest::newRow("notes written") << "A garder"
                                       << "FmirlM3188ttt";
    }
    void theSaveBalloonNamesWhatItDoes()
    {
        QFETCH(QString, notes);
        QFETCH(QString, title);
        if (!notes.isEmpty())
            cellar::addRow(QStringLiteral("Cmnt"), {{"Pay_Id", cellar::kFrance},
                                                    {"Ter_Id", cellar::kBordeaux},
                                                    {"Cat_Id", cellar::kRed},
                                                    {"App_Id", cellar::kMargaux},
                                                    {"Cru_Id", cellar::kPalmer},
                                                    {"Mil_Id", cellar::k2015},
                                                    {"ComLib", notes}});
        reopenTables();
        core::TTBalloonOn = true;
        stock::FmirlM w;
        showWindow(&w);
        QCOMPARE(w.txtNotes->toPlainText(), notes);
        const frame::clToolTips::Entry *balloon = w.frame->State.Tips->entryOf(w.btnEnregistrer);
        QVERIFY(balloon && balloon->tip);
        QCOMPARE(balloon->tip->title(), core::ResString(title));
    }

    // Every page of the sheet reads well in every language, upright and turned, on A4 and
    // Letter, with the longest texts its fields hold and a label picture: no text runs into another, crosses
    // a column's rule or leaves the printed area of the calibration.
    void theSheetReadsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("paper");
        for (const QString &language : mirltest::kEveryLanguage)
            for (const int orientation : {1, 2})
                for (const bool wide : {false, true})
                    for (const int paper : {9, 1})
                        QTest::addRow("%s, %s, %s, %s", qPrintable(language),
                                      orientation == 1 ? "upright" : "turned",
                                      wide ? "wide letters" : "long names", paper == 9 ? "A4" : "Letter")
                            << language << orientation << wide << paper;
    }
    void theSheetReadsInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, orientation);
        QFETCH(bool, wide);
        QFETCH(int, paper);
        mirltest::useLanguage(language);
        core::LoadSharedTexts();
        longestTexts(wide);
        Printer::current().setPaperSize(qint16(paper));
        storeLabelPhoto(QStringLiteral("label.jpg"), QSize(600, 800));
        Printer::current().setOrientation(qint16(orientation));
        stock::FmirlM w;
        showWindow(&w);
        typeInto(&w, w.txtNotes, QString(300, wide ? u'W' : u'a'));
        click(&w, w.btnImprimer);
        const QList<QList<Printer::Item>> pages = Printer::current().pages();
        QVERIFY(pages.size() >= 2);
        const QStringList faults = mirltest::layoutFaults(pages, mirltest::calibratedArea());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // The label picture keeps its place beside the heading: no letter is printed on it.
        const QList<Printer::Item> pictures = printedPictures();
        QCOMPARE(pictures.size(), 1);
        for (const Printer::Item &item : pages.first())
            if (item.kind == Printer::Item::Text && !item.ink.isEmpty())
                QVERIFY2(!item.ink.intersects(pictures.first().rect), qPrintable(item.text));
    }

    // An owner whose currency has no decimals and counts in millions (a won): a unit price
    // wider than its column is printed whole, in a smaller size, on its line's baseline, as
    // is one wider than its column even at the smallest size.
    void largePricesKeepTheirDigitsOnTheirLine()
    {
        // Dutch leaves the base size at 11 points in the fonts the prints are laid out for, at
        // which a price of seven digits is wider than its column; wider fonts lower the base
        // size, and whether a price must shrink is then told by the font the print really has.
        mirltest::useLanguage(QStringLiteral("Dutch"));
        core::LoadSharedTexts();
        db::exec(QStringLiteral("UPDATE Devise SET Decim = 0 WHERE Dev_Id = (SELECT Monnaie FROM Client "
                                "WHERE Cli_Id = ?)"),
                 {cellar::kMartin});
        cellar::addEntry({cellar::kPalmer2015, 6, QStringLiteral("20240110"), 7308000.0});
        cellar::addEntry({cellar::kPalmer2015, 1, QStringLiteral("20240111"), 9.99e15});
        reopenTables();
        stock::FmirlM w;
        showWindow(&w);
        QVERIFY(!db::CliDevise.Decim);
        click(&w, w.btnImprimer);
        const QList<Printer::Item> page = Printer::current().pages().first();
        const auto item = [&page](const QString &text) -> const Printer::Item * {
            for (const Printer::Item &i : page)
                if (i.kind == Printer::Item::Text && i.text == text) return &i;
            return nullptr;
        };
        // The table's column rules, left to right.
        QList<double> rules;
        for (const Printer::Item &i : page)
            if (i.kind == Printer::Item::Line && i.rect.width() == 0 && !rules.contains(i.rect.left()))
                rules.append(i.rect.left());
        std::sort(rules.begin(), rules.end());
        int shrunk = 0;
        for (const auto &[date, figure] :
             {std::pair{"10/01/2024", "7308000"}, std::pair{"11/01/2024", "9990000000000000"}}) {
            const Printer::Item *line = item(text("FmirlM0478lab") + u' ' + QLatin1String(date));
            const Printer::Item *price = item(QLatin1String(figure));
            QVERIFY2(line && price, figure);
            // The price ends 30 twips before the rule on its right and may start 30 twips after
            // the one before it.
            const auto right = std::lower_bound(rules.cbegin(), rules.cend(), price->rect.right());
            QVERIFY(right != rules.cend() && right != rules.cbegin());
            QCOMPARE(price->rect.right(), *right - 30);
            const double room = *right - *(right - 1) - 60;
            Printer measure;
            measure.FontName = price->fontName;
            measure.FontSize = line->fontSize;
            if (measure.TextWidth(price->text) > room) {
                ++shrunk;
                QVERIFY2(price->fontSize < line->fontSize, figure);
                if (price->fontSize > 6) QVERIFY2(price->rect.width() <= room, figure);
            } else {
                QCOMPARE(price->fontSize, line->fontSize);
            }
            QVERIFY2(qAbs(mirltest::baseline(*price) - mirltest::baseline(*line)) < 1,
                     qPrintable(QStringLiteral("%1 stands at %2, its line at %3")
                                    .arg(price->text)
                                    .arg(mirltest::baseline(*price))
                                    .arg(mirltest::baseline(*line))));
        }
        QVERIFY(shrunk > 0);
    }

    // An empty movement list still prints its table, closed under its header.
    void anEmptyListPrintsAClosedTable()
    {
        core::CurSol = cellar::kLatour2015;
        stock::FmirlM w;
        showWindow(&w);
        click(&w, w.btnImprimer);
        QCOMPARE(Printer::current().pages().size(), 1);
        QVERIFY(printedTexts().contains(text("FmirlM0484lab") + u' ' +
                                        QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    }
};
MIRL_TEST_CLASS(TestCellarBook)

#include "cellar_book_test.moc"
