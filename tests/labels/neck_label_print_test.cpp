// The prints of the neck-label window, read back from the PDF printer: collars page after
// page until every copy is printed, label sheets of 72 with their grid, names, shortened
// appellations and swatches, blank collar and label pages, each under two margin settings;
// names too wide for their lines cut; every text of a collar or label kept inside it, in
// every language; and the prints that do not happen.

#include "exit_driver.h"
#include "neck_label_driver.h"
#include "support/keyboard_driver.h"
#include "support/locale_run.h"
#include "support/page_layout.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/labels/neck_label_state.h"
#include "data/stock/stock_list_state.h"
#include "ui/printing/printer.h"
#include "windows/labels/label_print_choice_window.h"
#include "windows/labels/neck_label_window.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using frame::Printer;
using namespace exittest;
using namespace necktest;

namespace {

using Items = QList<Printer::Item>;

int countOf(const Items &page, Printer::Item::Kind kind)
{
    return int(
        std::count_if(page.cbegin(), page.cend(), [kind](const Printer::Item &i) { return i.kind == kind; }));
}

QList<int> perPage(Printer::Item::Kind kind)
{
    QList<int> counts;
    for (const Items &page : Printer::current().pages())
        counts << countOf(page, kind);
    return counts;
}

QStringList textsOf(const Items &page)
{
    QStringList texts;
    for (const Printer::Item &i : page) {
        if (i.kind == Printer::Item::Text) texts << i.text;
    }
    return texts;
}

const Printer::Item *first(const Items &page, Printer::Item::Kind kind)
{
    for (const Printer::Item &i : page) {
        if (i.kind == kind) return &i;
    }
    return nullptr;
}

const Printer::Item *firstText(const Items &page, const QString &text)
{
    for (const Printer::Item &i : page) {
        if (i.kind == Printer::Item::Text && i.text == text) return &i;
    }
    return nullptr;
}

// The margins of the calibration: the default ones, or others with a narrower page.
void useMargins(const QString &margins)
{
    if (margins == u"narrow") {
        core::SettingSave(QStringLiteral("PrinterTop"), QStringLiteral("300"));
        core::SettingSave(QStringLiteral("PrinterLeft"), QStringLiteral("200"));
        core::SettingSave(QStringLiteral("PrinterWidth"), QStringLiteral("8000"));
    }
}

void setCount(labels::Fmirl52 &w, int row, const QString &count)
{
    doubleClick(w, row, 2);
    QTRY_VERIFY(w.txtFlex->isVisible());
    mirltest::keysInto(w.txtFlex, count);
}

// Clicks Print, answers the print choice with the button (after typing the pages into its
// box when given) and the confirmation with `confirm`.
void print(labels::Fmirl52 &w, const QString &button, const QString &pages = {},
           const QString &confirm = QStringLiteral("btnOK"))
{
    mirltest::whenShown(QStringLiteral("Fmirl51"), [button, pages](QWidget *choice) {
        auto *c = static_cast<labels::Fmirl51 *>(choice);
        if (!pages.isEmpty()) {
            QLineEdit *box = button == u"btnImpPVNL" ? c->txtNbPVNL : c->txtNbPVWL;
            box->selectAll();
            mirltest::keysInto(box, pages);
        }
        mirltest::clickButton(choice, button);
    });
    if (button == u"btnImpNL" || button == u"btnImpPE") mirltest::answerMessage(confirm);
    QTest::mouseClick(w.btnImprimer, Qt::LeftButton);
}

// The parts of a collar or a label, in twips of the page, where its texts must stay.
struct Part
{
    QString name;
    QRectF area;
};

// The collars of a page, from their holes: the body between the hole's ticks and the band,
// and the band at the foot (the collar is 3200 wide, its band from 2880 to 3300 below the
// hole's centre).
QList<Part> collarParts(const Items &page)
{
    QList<Part> parts;
    for (const Printer::Item &i : page) {
        if (i.kind != Printer::Item::Circle) continue;
        const QPointF c = i.rect.center();
        const QString at = QStringLiteral("collar at %1, %2").arg(c.x()).arg(c.y());
        parts.append({at + QStringLiteral(", body"),
                      QRectF(QPointF(c.x() - 1600, c.y() + 1020), QPointF(c.x() + 1600, c.y() + 2880))});
        parts.append({at + QStringLiteral(", band"),
                      QRectF(QPointF(c.x() - 1600, c.y() + 2880), QPointF(c.x() + 1600, c.y() + 3300))});
    }
    return parts;
}

// The labels of a sheet, from its grid (its top border starts at the margins plus 90 across
// and 210 down): 6 by 12 labels 1746 by 1256, each with its text area above the line at 1065
// and its band below, the appellation left of the band's tick.
QList<Part> labelParts(const Items &page)
{
    QList<Part> parts;
    const Printer::Item *border = first(page, Printer::Item::Line);
    if (!border) return parts;
    const double left = border->rect.left() - 90;
    const double top = border->rect.top() - 210;
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 6; ++c) {
            const double x = left + 90 + 1746 * c;
            const QString at = QStringLiteral("label %1, %2").arg(c).arg(r);
            parts.append({at + QStringLiteral(", text"), QRectF(QPointF(x, top + 210 + 1256 * r),
                                                                QPointF(x + 1746, top + 1065 + 1256 * r))});
            parts.append({at + QStringLiteral(", appellation"),
                          QRectF(QPointF(x, top + 1065 + 1256 * r),
                                 QPointF(left + 1451 + 1746 * c, top + 1464 + 1256 * r))});
        }
    }
    return parts;
}

// Each text that leaves the part of its collar or label that it is printed in (the part
// holding the middle of its letters), or that lies in none.
QStringList outsideTheirParts(const QList<Items> &pages,
                              const std::function<QList<Part>(const Items &)> &partsOf)
{
    QStringList faults;
    for (qsizetype n = 0; n < pages.size(); ++n) {
        const QList<Part> parts = partsOf(pages.at(n));
        for (const Printer::Item &i : pages.at(n)) {
            if (i.kind != Printer::Item::Text || i.ink.isEmpty()) continue;
            const auto in = std::find_if(parts.cbegin(), parts.cend(),
                                         [&i](const Part &p) { return p.area.contains(i.ink.center()); });
            if (in == parts.cend()) {
                faults << QStringLiteral("page %1: \"%2\" lies in no collar or label").arg(n + 1).arg(i.text);
                continue;
            }
            for (const QString &f : mirltest::layoutFaults(Items{i}, in->area))
                faults << QStringLiteral("page %1, %2: %3").arg(n + 1).arg(in->name, f);
        }
    }
    return faults;
}

} // namespace

class TestNeckLabelPrint : public QObject
{
    Q_OBJECT

    QString pdf() const { return mirltest::programFolder() + QStringLiteral("labels.pdf"); }

    // The window opens on Palmer 2015 and Solaia 2020, and `act` works in it.
    void withSelection(const std::function<void(labels::Fmirl52 &)> &act)
    {
        labels::CollarSols = {0, cellar::kPalmer2015, cellar::kSolaia2020};
        labels::CollarEnts = {0, 0, 0};
        labels::CollarNoAdd = true;
        inWindow(act);
    }

    // A finished print: the user told, the window closed, the selection emptied, the PDF written.
    void checkFinished(bool closed)
    {
        QVERIFY(closed);
        QVERIFY(mirltest::shownMessages().contains(QStringLiteral("Impression terminée")));
        QCOMPARE(labels::CollarSols, QVector<qint32>{0});
        QCOMPARE(labels::CollarEnts, QVector<qint32>{0});
        QVERIFY(labels::CollarSelOn);
        QVERIFY(mirltest::readFile(pdf()).startsWith("%PDF"));
    }

private Q_SLOTS:
    void init()
    {
        freshCellar();
        mirltest::installModalWatcher();
        stock::EtatMode = QStringLiteral("0");
        Printer &p = Printer::current();
        p.setOutputFile(pdf());
        p.setOrientation(1);
        p.setPaperSize(9);
    }

    void collarsContinueUntilEveryCopyIsPrinted_data()
    {
        QTest::addColumn<QString>("margins");
        QTest::addColumn<QList<int>>("collars");
        QTest::addColumn<QPointF>("firstCentre");
        // A4 from the margins: three collars by three rows a page, as many as the confirmation
        // counts, or two by three.
        QTest::newRow("default margins") << "default" << QList<int>{9, 4} << QPointF(2230, 2230);
        QTest::newRow("narrow page") << "narrow" << QList<int>{6, 6, 1} << QPointF(1800, 1900);
    }
    void collarsContinueUntilEveryCopyIsPrinted()
    {
        QFETCH(QString, margins);
        QFETCH(QList<int>, collars);
        QFETCH(QPointF, firstCentre);
        useMargins(margins);
        bool closed = false;
        withSelection([&closed](labels::Fmirl52 &w) {
            setCount(w, 0, QStringLiteral("10"));
            print(w, QStringLiteral("btnImpNL"));
            closed = !w.isVisible();
        });
        checkFinished(closed);
        // The confirmation keeps nine collars a page.
        QVERIFY(mirltest::shownMessages().contains(
            QStringLiteral(" 13 collerette(s) sur  2 page(s) à imprimer")));
        QCOMPARE(perPage(Printer::Item::Circle), collars);
        QCOMPARE(perPage(Printer::Item::Arc), collars);
        const QList<Items> pages = Printer::current().pages();
        QCOMPARE(first(pages.first(), Printer::Item::Circle)->rect.center(), firstCentre);
        QStringList appellations;
        for (const Items &page : pages) {
            for (const QString &t : textsOf(page)) {
                if (t == u"Margaux" || t == u"Chianti") appellations << t;
            }
        }
        QCOMPARE(appellations.count(QStringLiteral("Margaux")), 10);
        QCOMPARE(appellations.mid(10), (QStringList{"Chianti", "Chianti", "Chianti"}));
        // The band of a red wine, its name and colour on the collar.
        const Items &page = pages.first();
        QVERIFY(textsOf(page).contains(QStringLiteral("Château Palmer")));
        QVERIFY(textsOf(page).contains(QStringLiteral("Rouge")));
        QVERIFY(std::any_of(page.cbegin(), page.cend(), [](const Printer::Item &i) {
            return i.kind == Printer::Item::Box && i.fill == 0x0000FF;
        }));
        // Every collar lies whole on the sheet.
        const double sheetWidth = Printer::current().Width();
        for (const Items &on : pages) {
            for (const Printer::Item &i : on)
                QVERIFY2(i.rect.right() <= sheetWidth, qPrintable(QString::number(i.rect.right())));
        }
    }

    // A thousands blank, as a French or German keyboard or a copied figure brings it, joins
    // the digits of a typed page count wherever it stands: 12 blank pages, which the page box
    // brings down to its 10.
    void aBlankInAPageCountJoinsItsDigits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::newRow("blank") << "" << QStringLiteral("1 2");
        QTest::newRow("no-break space") << "" << QStringLiteral("1\u00A02");
        QTest::newRow("narrow no-break space") << "" << QStringLiteral("1\u202F2");
        QTest::newRow("no-break space, fr_FR") << "fr_FR.UTF-8" << QStringLiteral("1\u00A02");
        QTest::newRow("narrow no-break space, fr_FR") << "fr_FR.UTF-8" << QStringLiteral("1\u202F2");
    }
    void aBlankInAPageCountJoinsItsDigits()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        if (mirltest::ranUnderLocale(locale)) return;
        bool closed = false;
        withSelection([&](labels::Fmirl52 &w) {
            print(w, QStringLiteral("btnImpPVNL"), typed);
            closed = !w.isVisible();
        });
        checkFinished(closed);
        QCOMPARE(perPage(Printer::Item::Circle), QList<int>(10, 9));
    }

    void labelSheetsFollowTheMargins_data()
    {
        QTest::addColumn<QString>("margins");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::newRow("default margins") << "default" << 630.0 << 630.0;
        QTest::newRow("narrow page") << "narrow" << 200.0 << 300.0;
    }
    void labelSheetsFollowTheMargins()
    {
        QFETCH(QString, margins);
        QFETCH(double, left);
        QFETCH(double, top);
        useMargins(margins);
        // A wine whose appellation is too wide for its label, printed under its short name.
        const qint32 app =
            addRow(QStringLiteral("App"),
                   {{QStringLiteral("AppLib"), QStringLiteral("Côtes de Bordeaux Saint-Macaire")},
                    {QStringLiteral("AppLab"), QStringLiteral("CdB StM")}});
        const qint32 line = addRow(QStringLiteral("Solde"), {{QStringLiteral("Cli_Id"), cellar::kMartin},
                                                             {QStringLiteral("App_Id"), app},
                                                             {QStringLiteral("Cru_Id"), cellar::kLatour},
                                                             {QStringLiteral("QtéCnt"), 1}});
        reopenTables();
        labels::CollarSols = {0, cellar::kPalmer2015, line};
        labels::CollarEnts = {0, 0, 0};
        labels::CollarNoAdd = true;
        bool closed = false;
        inWindow([&closed](labels::Fmirl52 &w) {
            setCount(w, 0, QStringLiteral("72"));
            print(w, QStringLiteral("btnImpPE"));
            closed = !w.isVisible();
        });
        checkFinished(closed);
        QVERIFY(
            mirltest::shownMessages().contains(QStringLiteral(" 73 étiquette(s) sur  2 page(s) à imprimer")));
        const QList<Items> pages = Printer::current().pages();
        QCOMPARE(pages.size(), 2);
        QCOMPARE(perPage(Printer::Item::Box), (QList<int>{72, 1}));
        // Each sheet has its grid: borders, 6 columns, 23 row lines, 72 ticks.
        QCOMPARE(perPage(Printer::Item::Line), (QList<int>{104, 104}));
        const Printer::Item *border = first(pages.first(), Printer::Item::Line);
        QCOMPARE(border->rect.topLeft(), QPointF(left + 90, top + 210));
        // The label of the second sheet stands in its top-left cell, as the first's does.
        const Printer::Item *swatch = first(pages.at(1), Printer::Item::Box);
        QCOMPARE(swatch->rect,
                 QRectF(QPointF(left + 1440, top + 240 + 820), QPointF(left + 1830, top + 240 + 1220)));
        QCOMPARE(first(pages.first(), Printer::Item::Box)->fill, 0x0000FF);
        // A name too wide for one line of the label takes two, each centred on the label.
        QCOMPARE(textsOf(pages.first()).mid(1, 4), (QStringList{"Château", "Palmer", "2015", "Margaux"}));
        const Printer::Item *name = firstText(pages.first(), QStringLiteral("Palmer"));
        QCOMPARE(qRound(name->rect.center().x()), qRound(left + 990));
        QVERIFY(textsOf(pages.at(1)).contains(QStringLiteral("CdB StM")));
        QVERIFY(textsOf(pages.at(1)).contains(QStringLiteral("Château Latour")));
    }

    // A sheet holds the rows of labels that end above the printed area's foot: the 12 of an
    // upright A4 page, fewer on an upright Letter page or a turned one, whose labels go on
    // to the next sheet; none is lost past the paper's foot, and the blank sheet's grid ends
    // with its last row as well.
    void aSheetHoldsTheRowsItsPaperHolds_data()
    {
        QTest::addColumn<qint16>("paper");
        QTest::addColumn<qint16>("orientation");
        QTest::addColumn<int>("rows");
        QTest::newRow("A4, upright") << qint16(9) << qint16(1) << 12;
        QTest::newRow("Letter, upright") << qint16(1) << qint16(1) << 11;
        QTest::newRow("A4, turned") << qint16(9) << qint16(2) << 8;
        QTest::newRow("Letter, turned") << qint16(1) << qint16(2) << 8;
    }
    void aSheetHoldsTheRowsItsPaperHolds()
    {
        QFETCH(qint16, paper);
        QFETCH(qint16, orientation);
        QFETCH(int, rows);
        Printer &p = Printer::current();
        p.setPaperSize(paper);
        p.setOrientation(orientation);
        bool closed = false;
        withSelection([&closed](labels::Fmirl52 &w) {
            setCount(w, 0, QStringLiteral("72"));
            setCount(w, 1, QStringLiteral("10"));
            print(w, QStringLiteral("btnImpPE"));
            closed = !w.isVisible();
        });
        checkFinished(closed);
        const QRectF area = mirltest::calibratedArea();
        const QList<Items> pages = p.pages();
        QList<int> swatches;
        int printed = 0;
        for (const Items &page : pages) {
            swatches << countOf(page, Printer::Item::Box);
            printed += swatches.last();
            for (const Printer::Item &i : page)
                QVERIFY2(i.kind == Printer::Item::Text || i.rect.bottom() <= area.bottom(),
                         qPrintable(QStringLiteral("%1 ends at %2").arg(i.kind).arg(i.rect.bottom())));
        }
        QCOMPARE(printed, 82);
        QCOMPARE(swatches.first(), 6 * rows);
        QStringList faults = mirltest::textsOutside(pages, area);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        // A blank sheet on that paper: its grid ends below its last row.
        withSelection(
            [](labels::Fmirl52 &w) { print(w, QStringLiteral("btnImpPVWL"), QStringLiteral("1")); });
        for (const Printer::Item &i : p.pages().first())
            QVERIFY2(i.rect.bottom() <= area.bottom(), qPrintable(QString::number(i.rect.bottom())));
    }

    void blankPages_data()
    {
        QTest::addColumn<QString>("margins");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QList<int>>("circles");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("collars, default margins") << "default"
                                                  << "btnImpPVNL"
                                                  << "2" << QList<int>{9, 9} << QList<int>{};
        QTest::newRow("collars, narrow page") << "narrow"
                                              << "btnImpPVNL"
                                              << "2" << QList<int>{6, 6} << QList<int>{};
        QTest::newRow("label sheets") << "default"
                                      << "btnImpPVWL"
                                      << "3" << QList<int>{0, 0, 0} << QList<int>{104, 104, 104};
        QTest::newRow("label sheets, narrow page") << "narrow"
                                                   << "btnImpPVWL"
                                                   << "1" << QList<int>{0} << QList<int>{104};
    }
    void blankPages()
    {
        QFETCH(QString, margins);
        QFETCH(QString, button);
        QFETCH(QString, pages);
        QFETCH(QList<int>, circles);
        QFETCH(QList<int>, lines);
        useMargins(margins);
        bool closed = false;
        withSelection([&](labels::Fmirl52 &w) {
            print(w, button, pages);
            closed = !w.isVisible();
        });
        checkFinished(closed);
        QCOMPARE(perPage(Printer::Item::Circle), circles);
        if (!lines.isEmpty()) QCOMPARE(perPage(Printer::Item::Line), lines);
        // Nothing but outlines: the one blank the page set-up prints.
        QCOMPARE(textsOf(Printer::current().pages().first()), QStringList{QStringLiteral(" ")});
    }

    // The longest texts a collar or a label carries, in each language: the demonstration
    // cellar's long names (a wine of three name lines, an appellation wider than a collar)
    // and the fields full of wide letters, with a short appellation and without; on upright
    // and turned pages. The area each text must keep to is not only the calibrated one: it
    // is the part of its own collar or label that the layout gives it (a collar's body or
    // band, a label's text area or the appellation's place left of the band's tick), so that
    // it never runs into the next collar or label.
    void everyTextStaysOnItsCollarOrLabel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("orientation");
        for (const QString &language : mirltest::kEveryLanguage) {
            for (const char *button : {"btnImpNL", "btnImpPE"}) {
                for (const int orientation : {1, 2}) {
                    QTest::addRow("%s, %s, %s", qPrintable(language),
                                  qstrcmp(button, "btnImpNL") == 0 ? "collars" : "label sheets",
                                  orientation == 1 ? "portrait" : "landscape")
                        << language << QString::fromLatin1(button) << orientation;
                }
            }
        }
    }
    void everyTextStaysOnItsCollarOrLabel()
    {
        QFETCH(QString, language);
        QFETCH(QString, button);
        QFETCH(int, orientation);
        mirltest::useLanguage(language);
        core::LoadSharedTexts();
        Printer::current().setOrientation(qint16(orientation));
        // The longest colour name of the demonstration cellar in each language, and one of
        // 32 wide letters.
        const QStringList sweet = {"Blanc moelleux",      "Blanco semidulce",     "Medium sweet white",
                                   "Lieblicher Weißwein", "Halfzoete witte wijn", "Branco meio doce",
                                   "Bianco amabile",      "Blanc semidolç"};
        const QString wide(32, u'W');
        QVariantMap sweetColour{{QStringLiteral("CatLib"), sweet.first()}};
        QVariantMap wideColour{{QStringLiteral("CatLib"), wide}};
        for (int l = 0; l < 8; ++l) {
            sweetColour.insert(QStringLiteral("CatLib") + QStringLiteral("FSEGDPIC").at(l), sweet.at(l));
            wideColour.insert(QStringLiteral("CatLib") + QStringLiteral("FSEGDPIC").at(l), wide);
        }
        const qint32 sweetId = addRow(QStringLiteral("Categ"), sweetColour);
        const qint32 wideId = addRow(QStringLiteral("Categ"), wideColour);
        const auto wine = [](const QString &name, const QString &appellation, const QString &shortName,
                             qint32 colour, qint32 article) {
            const qint32 app = addRow(QStringLiteral("App"), {{QStringLiteral("AppLib"), appellation},
                                                              {QStringLiteral("AppLab"), shortName}});
            const qint32 cru = addRow(QStringLiteral("Cru"), {{QStringLiteral("CruLib"), name},
                                                              {QStringLiteral("App_Id"), app},
                                                              {QStringLiteral("Tit_Id"), cellar::kChateau},
                                                              {QStringLiteral("Art_Id"), article}});
            return addRow(QStringLiteral("Solde"), {{QStringLiteral("Cli_Id"), cellar::kMartin},
                                                    {QStringLiteral("App_Id"), app},
                                                    {QStringLiteral("Cru_Id"), cru},
                                                    {QStringLiteral("Cat_Id"), colour},
                                                    {QStringLiteral("Mil_Id"), cellar::k2015},
                                                    {QStringLiteral("QtéCnt"), 1}});
        };
        const QString wideWords = QStringLiteral("WWWWWWW WWWWWWW WWWWWWW WWWWWWW");
        const QString cyrillicWords = QStringLiteral("ШШШШШШШ ШШШШШШШ ШШШШШШШ ШШШШШШШ");
        const qint32 pichon =
            wine(QStringLiteral("Pichon-Longueville Comtesse"), QStringLiteral("Saint-Émilion grand cru"),
                 QStringLiteral("St-Ém.GC"), sweetId, cellar::kNoArticle);
        const qint32 wideShort = wine(wideWords, wide, QString(8, u'W'), wideId, cellar::kLe);
        const qint32 wideLong =
            wine(cyrillicWords, QString(32, u'Ш'), QStringLiteral(" "), wideId, cellar::kLe);
        reopenTables();
        labels::CollarSols = {0, pichon, wideShort, wideLong};
        labels::CollarEnts = {0, 0, 0, 0};
        labels::CollarNoAdd = true;
        bool closed = false;
        inWindow([&](labels::Fmirl52 &w) {
            for (int row = 0; row < 3; ++row)
                setCount(w, row, QStringLiteral("3"));
            print(w, button);
            closed = !w.isVisible();
        });
        QVERIFY(closed);
        const QList<Items> pages = Printer::current().pages();
        QVERIFY(!pages.isEmpty());
        QVERIFY(textsOf(pages.first()).contains(QStringLiteral("2015")));
        QStringList faults = mirltest::layoutFaults(pages, mirltest::calibratedArea());
        faults += outsideTheirParts(pages, button == u"btnImpNL" ? collarParts : labelParts);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A name with no blank, wider than its lines, prints cut to them.
    void aWordWiderThanItsLineIsCut_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<double>("width");
        QTest::newRow("collars") << "btnImpNL" << 3140.0;
        QTest::newRow("label sheets") << "btnImpPE" << 1746.0;
    }
    void aWordWiderThanItsLineIsCut()
    {
        QFETCH(QString, button);
        QFETCH(double, width);
        const QString word = QStringLiteral("Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww");
        const qint32 wine = addRow(QStringLiteral("Cru"), {{QStringLiteral("CruLib"), word},
                                                           {QStringLiteral("Tit_Id"), cellar::kNoTitle},
                                                           {QStringLiteral("Art_Id"), cellar::kNoArticle}});
        const qint32 line = addRow(QStringLiteral("Solde"), {{QStringLiteral("Cli_Id"), cellar::kMartin},
                                                             {QStringLiteral("Cru_Id"), wine},
                                                             {QStringLiteral("QtéCnt"), 1}});
        reopenTables();
        labels::CollarSols = {0, line};
        labels::CollarEnts = {0, 0};
        labels::CollarNoAdd = true;
        bool closed = false;
        inWindow([&](labels::Fmirl52 &w) {
            print(w, button);
            closed = !w.isVisible();
        });
        checkFinished(closed);
        const Items page = Printer::current().pages().first();
        const auto cut = std::find_if(page.cbegin(), page.cend(), [](const Printer::Item &i) {
            return i.kind == Printer::Item::Text && i.text.startsWith(QStringLiteral("Www"));
        });
        QVERIFY(cut != page.cend());
        QVERIFY(word.startsWith(cut->text) && cut->text.size() < word.size());
        QVERIFY(cut->rect.width() <= width);
    }

    // Nothing ticked, Cancel at the confirmation, a printer that fails: nothing printed, the
    // window and its selection stay.
    void printsThatDoNotHappen_data()
    {
        QTest::addColumn<QString>("case_");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing ticked")
            << "untick"
            << "Rien à imprimer : cochez au moins un vin dont le nombre n'est pas zéro.";
        QTest::newRow("every count zero")
            << "zero"
            << "Rien à imprimer : cochez au moins un vin dont le nombre n'est pas zéro.";
        QTest::newRow("cancelled") << "cancel"
                                   << "";
        QTest::newRow("no printer")
            << "fails"
            << "L'impression n'a pas pu se faire : vérifiez qu'une imprimante est installée et allumée.";
        QTest::newRow("choice abandoned") << "abandon"
                                          << "";
    }
    void printsThatDoNotHappen()
    {
        QFETCH(QString, case_);
        QFETCH(QString, message);
        if (case_ == u"fails")
            Printer::current().setOutputFile(mirltest::programFolder() + QStringLiteral("no/labels.pdf"));
        bool open = false;
        withSelection([&](labels::Fmirl52 &w) {
            if (case_ == u"untick") QTest::mouseClick(w.btnDSelTout, Qt::LeftButton);
            if (case_ == u"zero") {
                setCount(w, 0, QStringLiteral("0"));
                setCount(w, 1, QStringLiteral("0"));
            }
            if (case_ == u"abandon")
                print(w, QStringLiteral("btnAbandonner"));
            else
                print(w, QStringLiteral("btnImpNL"), {},
                      case_ == u"cancel" ? QStringLiteral("btnCancel") : QStringLiteral("btnOK"));
            open = w.isVisible();
        });
        QVERIFY(open);
        QStringList shown = mirltest::shownMessages();
        if (case_ == u"cancel" || case_ == u"fails") shown.removeFirst(); // the confirmation
        QCOMPARE(shown, message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(labels::CollarSols, (QVector<qint32>{0, cellar::kPalmer2015, cellar::kSolaia2020}));
        QVERIFY(!QFile::exists(pdf()));
        QVERIFY(!QFile::exists(mirltest::programFolder() + QStringLiteral("no/labels.pdf")));
    }
};

MIRL_TEST_CLASS(TestNeckLabelPrint)
#include "neck_label_print_test.moc"
