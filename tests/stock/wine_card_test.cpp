// The fixed wine card: what it shows of its stock line, and the drinking window edited on
// it, stored in that line and shown again at the next opening.

#include "exit_driver.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "core/globals.h"
#include "core/selection.h"
#include "db/connection.h"
#include "db/reference_records.h"
#include "db/stock_lines.h"
#include "db/stock_records.h"
#include "main/window_table.h"
#include "stock/exit_window.h"
#include "stock/fixed_wine_card.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace exittest;

class TestFixedWineCard : public QObject
{
    Q_OBJECT

    static std::unique_ptr<stock::Fmirl41> openCard(qint32 line)
    {
        db::Solde.Sol_Id = line;
        db::SoldeFindId(db::Solde);
        core::PickSol = line;
        auto card = std::make_unique<stock::Fmirl41>();
        showWindow(card.get());
        return card;
    }
    static QLineEdit *box(stock::Fmirl41 &card, const QString &name)
    {
        return card.findChild<QLineEdit *>(name);
    }

private Q_SLOTS:
    void init() { freshCellar(); }

    void showsTheLine_data()
    {
        QTest::addColumn<qint32>("line");
        QTest::addColumn<bool>("decimals");
        QTest::addColumn<QStringList>("shown"); // quantity, unit prices, values
        QTest::newRow("decimals") << 1 << true << QStringList{"5", "50.00", "60.00", "250.00", "300.00"};
        QTest::newRow("whole units") << 1 << false << QStringList{"5", "50", "60", "250", "300"};
        QTest::newRow("no prices") << 2 << true << QStringList{"4", "0.00", " ", " ", " "};
        QTest::newRow("no prices, whole units") << 2 << false << QStringList{"4", "0", " ", " ", " "};
    }
    void showsTheLine()
    {
        QFETCH(qint32, line);
        QFETCH(bool, decimals);
        QFETCH(QStringList, shown);
        db::CliDevise.Decim = decimals;
        auto card = openCard(line);
        QCOMPARE((QStringList{card->lblQte->text(), card->lblPUA->text(), card->lblPUV->text(),
                              card->lblMtA->text(), card->lblMtV->text()}),
                 shown);
        QCOMPARE(card->lblDevPUA->text(), QStringLiteral("€"));
        QCOMPARE(card->lblCru->text(), QStringLiteral("Palmer"));
        QCOMPARE(card->lblPays->text(), QStringLiteral("France"));
        QCOMPARE(core::FormCode, QStringLiteral("41"));
    }

    void editsTheDrinkingWindow_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer"); // the button answering the question; none asked when empty
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shownAgain");
        QTest::addColumn<int>("messages");
        QTest::newRow("drink from") << "txtApr"
                                    << "06/2031"
                                    << "btnYes"
                                    << "ALL"
                                    << "Apres" << QVariant(203106) << "06/2031" << 1;
        QTest::newRow("one-digit month") << "txtApr"
                                         << "9/2031"
                                         << "btnYes"
                                         << "ALL"
                                         << "Apres" << QVariant(203109) << "09/2031" << 1;
        QTest::newRow("answered no") << "txtApr"
                                     << "06/2031"
                                     << "btnNo"
                                     << "ALL"
                                     << "Apres" << QVariant(202503) << "03/2025" << 1;
        QTest::newRow("month 13") << "txtApr"
                                  << "13/2030"
                                  << ""
                                  << "ALL"
                                  << "Apres" << QVariant(202503) << "03/2025" << 1;
        QTest::newRow("two-digit year") << "txtAvt"
                                        << "12/30"
                                        << ""
                                        << "ALL"
                                        << "Avant" << QVariant(203012) << "12/2030" << 1;
        QTest::newRow("letters") << "txtAvt"
                                 << "ab/cdef"
                                 << ""
                                 << "ALL"
                                 << "Avant" << QVariant(203012) << "12/2030" << 1;
        QTest::newRow("drink before") << "txtAvt"
                                      << "11/2040"
                                      << "btnYes"
                                      << "ALL"
                                      << "Avant" << QVariant(204011) << "11/2040" << 1;
        QTest::newRow("emptied") << "txtAvt"
                                 << ""
                                 << ""
                                 << "ALL"
                                 << "Avant" << QVariant(203012) << "12/2030" << 0;
        QTest::newRow("same month") << "txtAvt"
                                    << "12/2030"
                                    << ""
                                    << "ALL"
                                    << "Avant" << QVariant(203012) << "12/2030" << 0;
        QTest::newRow("peak from") << "txtApoD"
                                   << "2027"
                                   << "btnYes"
                                   << "ALL"
                                   << "MntOri" << QVariant(2027.203) << "2027" << 1;
        QTest::newRow("peak to") << "txtApoF"
                                 << "2034"
                                 << "btnYes"
                                 << "ALL"
                                 << "MntOri" << QVariant(2025.2034) << "2034" << 1;
        QTest::newRow("keeping years") << "txtGarde"
                                       << "12"
                                       << "btnYes"
                                       << "ALL"
                                       << "QtéCnd" << QVariant(12) << "12" << 1;
        QTest::newRow("keeping letters") << "txtGarde"
                                         << "1x"
                                         << ""
                                         << "ALL"
                                         << "QtéCnd" << QVariant(2035) << "2035" << 1;
        QTest::newRow("read only") << "txtApr"
                                   << "06/2031"
                                   << ""
                                   << "LEC"
                                   << "Apres" << QVariant(202503) << "03/2025" << 0;
        QTest::newRow("rights unknown") << "txtGarde"
                                        << "12"
                                        << ""
                                        << "XXX"
                                        << "QtéCnd" << QVariant(2035) << "2035" << 0;
    }
    void editsTheDrinkingWindow()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, rights);
        QFETCH(QString, column);
        QFETCH(QVariant, stored);
        QFETCH(QString, shownAgain);
        QFETCH(int, messages);
        db::UserRights = rights;
        {
            auto card = openCard(cellar::kPalmer2015);
            if (!answer.isEmpty()) mirltest::answerMessage(answer);
            QLineEdit *edited = box(*card, field);
            typeInto(card.get(), edited, typed);
            if (typed.isEmpty()) press(card.get(), Qt::Key_Delete);
            // Leaves the box, unless a fourth digit has moved on already.
            if (card->focusWidget() == edited)
                click(card.get(), field == QLatin1String("txtApr") ? card->txtAvt : card->txtApr);
            backTo(card.get());
            QCOMPARE(mirltest::shownMessages().size(), messages);
            card->btnFermer->click();
        }
        db::UserRights = QStringLiteral("ALL");
        const QVariant value = cell(QStringLiteral("SELECT \"%1\" FROM Solde WHERE Sol_Id = ?").arg(column),
                                    {cellar::kPalmer2015});
        if (stored.typeId() == QMetaType::Double)
            QCOMPARE(value.toDouble(), stored.toDouble());
        else
            QCOMPARE(value.toInt(), stored.toInt());
        auto again = openCard(cellar::kPalmer2015);
        QCOMPARE(box(*again, field)->text(), shownAgain);
    }

    void aFourthDigitMovesOnAndAFifthIsRefused()
    {
        auto card = openCard(cellar::kPalmer2015);
        mirltest::answerMessage(QStringLiteral("btnNo"));
        typeInto(card.get(), card->txtApoD, QStringLiteral("2026"));
        backTo(card.get());
        QCOMPARE(card->focusWidget(), card->txtApoF);
        QCOMPARE(card->txtApoD->text(), QStringLiteral("2025"));
        click(card.get(), card->txtApoF);
        card->txtApoF->end(false);
        type(card.get(), QStringLiteral("7"));
        QCOMPARE(card->txtApoF->text(), QStringLiteral("2030"));
        QCOMPARE(card->focusWidget(), card->txtApoF);
    }

    void theExitWindowOpensTheCardOnItsLine()
    {
        QString shownWine;
        mirltest::whenShown(QStringLiteral("Fmirl41"), [&](QWidget *w) {
            shownWine = static_cast<stock::Fmirl41 *>(w)->lblMil->text();
            static_cast<stock::Fmirl41 *>(w)->btnFermer->click();
        });
        core::PickSol = cellar::kPalmer2018;
        stock::Fmirl9 exit;
        showWindow(&exit);
        exit.btnCons->click();
        QCOMPARE(shownWine, QStringLiteral("2018"));
    }
};
MIRL_TEST_CLASS(TestFixedWineCard)

#include "wine_card_test.moc"
