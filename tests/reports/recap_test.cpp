// The recap of the stock list as its user opens it from the list: the colours, vintages and
// appellations with their bottles and amounts, the totals in the owner's currency, the
// vintages either way round, and the landscape pages printed from it, read back from PDF.

#include "exit_driver.h"
#include "support/page_layout.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/stock_records.h"
#include "data/reports/recap_layout.h"
#include "data/stock/stock_list_state.h"
#include "ui/frame/frame.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_setup.h"
#include "windows/reports/recap_window.h"
#include "windows/stock/stock_list_window.h"
#include "windows/table/window_table.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace exittest;
using frame::Printer;
using Items = QList<Printer::Item>;

namespace {

const QString kAppellation = QStringLiteral("Premières Côtes de Bordeaux XY");

QStringList lines(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

const Printer::Item *textItem(const Items &page, const QString &text)
{
    for (const Printer::Item &i : page) {
        if (i.kind == Printer::Item::Text && i.text == text) return &i;
    }
    return nullptr;
}

QString amount(double value)
{
    return QLocale().toString(value, 'f', 2);
}

// A stock line of Martin's in France, Bordeaux, bought at `price` and valued at `sale`.
void addLine(qint32 app, qint32 wine, qint32 colour, qint32 vintage, qint32 bottles, double price,
             double sale)
{
    addRow(QStringLiteral("Solde"), {{QStringLiteral("Cli_Id"), cellar::kMartin},
                                     {QStringLiteral("Pay_Id"), cellar::kFrance},
                                     {QStringLiteral("Ter_Id"), cellar::kBordeaux},
                                     {QStringLiteral("App_Id"), app},
                                     {QStringLiteral("Cru_Id"), wine},
                                     {QStringLiteral("Cat_Id"), colour},
                                     {QStringLiteral("Mil_Id"), vintage},
                                     {QStringLiteral("Cnt_Id"), cellar::kBottle},
                                     {QStringLiteral("QtéCnt"), bottles},
                                     {QStringLiteral("PrixUn"), price},
                                     {QStringLiteral("PrixUV"), sale}});
}

qint32 addAppellation(const QString &name)
{
    return addRow(QStringLiteral("App"), {{QStringLiteral("AppLib"), name},
                                          {QStringLiteral("Pay_Id"), cellar::kFrance},
                                          {QStringLiteral("Ter_Id"), cellar::kBordeaux}});
}

} // namespace

class TestRecap : public QObject
{
    Q_OBJECT

    // Opens the stock list of the owner's stock, its recap from the list's menu, and lets
    // `act` work on the recap.
    void openRecap(const std::function<void(reports::Fmirl50 &)> &act)
    {
        mirltest::whenShown(QStringLiteral("Fmirl5"), [act](QWidget *list) {
            mirltest::whenShown(QStringLiteral("Fmirl50"), [act](QWidget *recap) {
                act(*qobject_cast<reports::Fmirl50 *>(recap));
                recap->close();
            });
            list->findChild<QAction *>(QStringLiteral("MAVC"))->trigger();
            list->close();
        });
        stock::EtatMode = QStringLiteral("0");
        mainwin::showWindow(QStringLiteral("Fmirl5"));
    }

private Q_SLOTS:
    void init()
    {
        freshCellar();
        mirltest::installModalWatcher();
        Printer::current().setOutputFile(mirltest::programFolder() + QStringLiteral("recap.pdf"));
        Printer::current().setPaperSize(9);
        // Martin's red wines, a white one and a rosé without vintage of a long appellation.
        addLine(cellar::kPauillac, cellar::kLatour, cellar::kWhite, cellar::k2018, 2, 20, 20);
        const qint32 app = addAppellation(kAppellation);
        const qint32 wine =
            addRow(QStringLiteral("Cru"), {{QStringLiteral("CruLib"), QStringLiteral("Clos Test")},
                                           {QStringLiteral("Pay_Id"), cellar::kFrance},
                                           {QStringLiteral("Ter_Id"), cellar::kBordeaux},
                                           {QStringLiteral("App_Id"), app}});
        const qint32 none = addRow(QStringLiteral("Mill"), {{QStringLiteral("MilLib"), QStringLiteral(".")}});
        addLine(app, wine, cellar::kRose, none, 1, 12.5, 12.5);
        reopenTables();
    }

    void showsTheRecapAndPrintsIt()
    {
        openRecap([](reports::Fmirl50 &w) {
            const QString total = amount(5 * 50 + 2 * 20 + 12.5);
            QVERIFY2(w.lblCpte->text().endsWith(QStringLiteral(": 15, ") +
                                                core::SharedText(QStringLiteral("MMirl20290tit")) +
                                                QStringLiteral(": ") + total + QStringLiteral(" €uro")),
                     qPrintable(w.lblCpte->text()));
            const auto row = [](const char *label, int width, int bottles, double first, double second = -1) {
                stock::RecapRow r{QString::fromUtf8(label), bottles, first, second < 0 ? first : second};
                return reports::recapLine(r, width);
            };
            QCOMPARE(lines(w.lstCou), (QStringList{row("Rouge", 12, 12, 250, 300), row("Blanc", 12, 2, 40),
                                                   row("Rosé", 12, 1, 12.5)}));
            // Newest first, the wine without vintage last with a blank label.
            QCOMPARE(lines(w.lstMil), (QStringList{row("2020", 5, 3, 0), row("2018", 5, 6, 40),
                                                   row("2015", 5, 5, 250, 300), row("", 5, 1, 12.5)}));
            QVERIFY(w.lblTriA->isVisibleTo(&w));
            QVERIFY(!w.lblTriD->isVisibleTo(&w));
            QVERIFY(lines(w.lstApp).contains(row("Premières Côtes de Bord", 23, 1, 12.5)));
            // An amount of nothing shows blank.
            QVERIFY(lines(w.lstMil).first().endsWith(QStringLiteral("            ")));

            click(&w, w.lblTTri);
            QCOMPARE(lines(w.lstMil).first(), row("", 5, 1, 12.5));
            QVERIFY(w.lblTriD->isVisibleTo(&w));

            click(&w, w.btnImprimer);
            QVERIFY(w.btnImprimer->isEnabled());

            // The right button on the bare window or on its title opens the zoom menu.
            for (QWidget *on : {static_cast<QWidget *>(&w), static_cast<QWidget *>(w.lblTitre)}) {
                QTest::mouseClick(on, Qt::RightButton, {}, QPoint(2, 2));
                QTRY_VERIFY(w.frame->PopMnu2->isVisible());
                QVERIFY(w.frame->mnuSR->menuAction()->isVisible());
                w.frame->PopMnu2->close();
            }
        });

        Printer &p = Printer::current();
        QCOMPARE(p.Orientation(), qint16(2));
        const QList<Items> pages = p.pages();
        QCOMPARE(pages.size(), 1);
        const Items &page = pages.first();
        // The head: the owner at the top left, the page at the right, the band's titles.
        QVERIFY(textItem(page, QStringLiteral("1")));
        QVERIFY(textItem(page, core::ResString(QStringLiteral("Fmirl501582tit"))));
        QVERIFY(textItem(page, core::ResString(QStringLiteral("Fmirl501586tit"))));
        // Uncalibrated, the printed area is the A4 sheet less 630 twips on every side, turned.
        const reports::RecapPage layout = reports::PrepareRecapPage(frame::PrintedAreaDefaults);
        QCOMPARE(layout.x, (std::array<qint32, 12>{660, 2767, 4153, 5631, 5813, 7245, 8563, 9995, 10154,
                                                   13336, 14746, 16110}));
        // The rows in the window's order: labels from their column, figures ending at theirs.
        const Printer::Item *rouge = textItem(page, QStringLiteral("Rouge       "));
        QVERIFY(rouge);
        QCOMPARE(rouge->rect.left(), 660.0);
        const Printer::Item *twelve = textItem(page, QStringLiteral("12"));
        QVERIFY(twelve);
        QVERIFY(qAbs(twelve->rect.right() - 2767) <= 1);
        QCOMPARE(twelve->rect.top(), rouge->rect.top());
        const Printer::Item *blankVintage = textItem(page, QStringLiteral("     "));
        QVERIFY(blankVintage);
        QCOMPARE(blankVintage->rect.left(), 5813.0);
        QCOMPARE(blankVintage->rect.top(), rouge->rect.top());
        // The frame: the sides and the two group separators, from the band down.
        QList<double> rules;
        for (const Printer::Item &i : page) {
            if (i.kind == Printer::Item::Line && i.rect.left() == i.rect.right()) rules << i.rect.left();
        }
        QCOMPARE(rules, (QList<double>{630, 5783, 10124, 16207}));
    }

    // Every page of the recap reads well in every language, with the longest labels its lists
    // show (a colour of 12 and an appellation of 23 wide letters, or long names) under either
    // pair of amount titles: no text runs into another, crosses a rule or leaves the printed
    // area of the calibration, turned.
    void theRecapReadsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("sale");
        for (const QString &language : mirltest::kEveryLanguage) {
            QTest::addRow("%s, long names, two purchase prices", qPrintable(language))
                << language << false << 0;
            QTest::addRow("%s, wide letters, sale prices", qPrintable(language)) << language << true << 1;
        }
    }
    void theRecapReadsInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, wide);
        QFETCH(int, sale);
        mirltest::useLanguage(language);
        core::LoadSharedTexts();
        core::PuvPuaMode = sale;
        const auto full = [wide](int length, const QString &name) {
            return wide ? QString(length, u'W') : name;
        };
        for (const QChar l : QStringLiteral("FSEGDPIC"))
            db::exec(QStringLiteral("UPDATE Categ SET CatLib%1 = ? WHERE Cat_Id = ?").arg(l),
                     {full(32, QStringLiteral("Effervescent")), cellar::kRed});
        const qint32 vintage =
            addRow(QStringLiteral("Mill"), {{QStringLiteral("MilLib"), full(4, QStringLiteral("1999"))}});
        for (int i = 0; i < 40; ++i) {
            const QString name = wide ? QString(30, u'W') + QString::number(i + 10)
                                      : QStringLiteral("Saint-Émilion grand cru %1").arg(i + 10);
            addLine(addAppellation(name), cellar::kLatour, cellar::kRed, i % 2 ? vintage : cellar::k2015, 24,
                    45.67, 56.78);
        }
        reopenTables();
        openRecap([](reports::Fmirl50 &w) { click(&w, w.btnImprimer); });
        const QList<Items> pages = Printer::current().pages();
        QVERIFY(pages.size() >= 2);
        const reports::RecapPage page = reports::PrepareRecapPage(frame::PrintedAreaDefaults);
        const QStringList faults = mirltest::layoutFaults(
            pages, QRectF(QPointF(page.left, page.top), QPointF(page.right, page.bottom)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The amounts of an owner whose currency counts in millions (a won, a forint) are wider
    // than their columns: each is printed whole, in a smaller size, on its row's baseline, and
    // so is one wider than its column even at the smallest size.
    void largeAmountsKeepTheirDigitsOnTheirRow_data()
    {
        QTest::addColumn<double>("price");
        QTest::newRow("ten millions a line") << 4567890.12;
        QTest::newRow("wider than the column at 6 points") << 1e16;
    }
    void largeAmountsKeepTheirDigitsOnTheirRow()
    {
        QFETCH(double, price);
        const QString name = QStringLiteral("Pessac-Léognan");
        addLine(addAppellation(name), cellar::kLatour, cellar::kRed, cellar::k2015, 24, price, price);
        reopenTables();
        openRecap([](reports::Fmirl50 &w) { click(&w, w.btnImprimer); });
        const Items page = Printer::current().pages().first();
        const Printer::Item *label = nullptr;
        for (const Printer::Item &i : page)
            if (i.kind == Printer::Item::Text && i.text.startsWith(name)) label = &i;
        QVERIFY(label);
        const QString amount = reports::recapAmount(24 * price);
        int found = 0;
        for (const Printer::Item &i : page) {
            if (i.kind != Printer::Item::Text || i.text != amount) continue;
            ++found;
            QVERIFY(i.fontSize < 11);
            QVERIFY2(qAbs(mirltest::baseline(i) - mirltest::baseline(*label)) < 1,
                     qPrintable(QStringLiteral("%1 stands at %2, its label at %3")
                                    .arg(i.text)
                                    .arg(mirltest::baseline(i))
                                    .arg(mirltest::baseline(*label))));
        }
        // The purchase and the sale amount of the appellation's row.
        QCOMPARE(found, 2);
    }

    // An appellation stored in capitals counts under the name the list shows it by.
    void anAppellationInCapitalsCountsUnderItsListName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain letters") << "SAINT JULIEN"
                                       << "Saint Julien";
        QTest::newRow("accents and an apostrophe") << "CÔTES D#AUXERRE"
                                                   << "Côtes D'auxerre";
    }
    void anAppellationInCapitalsCountsUnderItsListName()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        addLine(addAppellation(stored), cellar::kLatour, cellar::kRed, cellar::k2018, 7, 10, 10);
        reopenTables();
        openRecap([&](reports::Fmirl50 &w) {
            stock::RecapRow r{shown, 7, 70, 70};
            QVERIFY2(lines(w.lstApp).contains(reports::recapLine(r, 23)),
                     qPrintable(lines(w.lstApp).join(u'|')));
        });
    }
};
MIRL_TEST_CLASS(TestRecap)

#include "recap_test.moc"
