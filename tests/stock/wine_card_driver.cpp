/*
 * Opens either wine card on a given stock line and runs one shared table of drinking-window edits
 * against it. The fixed card gets its line through program-wide state set before it is built,
 * while the wine card is led there by picks in its lists. checkDrinkingWindowEdit() takes the
 * opener as a parameter, so the same rows serve both cards. It edits in a first card, reads the
 * database once that card is gone, then opens a second card to see what is shown again.
 * drinkingWindowRows() must have filled the test's data table first, since the check fetches its
 * columns by name.
 */
#include "wine_card_driver.h"

#include "exit_driver.h"
#include "support/test_cellar.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/db/connection.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "windows/stock/fixed_wine_card.h"
#include "windows/stock/pick_box.h"
#include "windows/stock/wine_card.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

namespace cardtest {

using namespace exittest;

QDialog *openFixedCard(qint32 line)
{
    // The card's constructor takes no line, so both the shared stock record and core::PickSol must
    // point to it before the card is created.
    db::Solde.Sol_Id = line;
    db::SoldeFindId(db::Solde);
    core::PickSol = line;
    auto *card = new stock::Fmirl41;
    showWindow(card);
    return card;
}

void addFixedRackOfPalmer2015()
{
    // The id of the new rack ties the cell to it, so the rack has to be added first.
    const qint32 casier = cellar::addRack(QStringLiteral("Casier2"), cellar::kMartin, 3);
    addRow(QStringLiteral("RDt"), {{QStringLiteral("Lig"), QStringLiteral("C")},
                                   {QStringLiteral("Col"), QStringLiteral("3")},
                                   {QStringLiteral("CasHar"), QStringLiteral("    ")},
                                   {QStringLiteral("Sol_Id"), cellar::kPalmer2015},
                                   {QStringLiteral("Rng_Id"), casier}});
    reopenTables();
}

QDialog *openWineCard(qint32 line)
{
    auto *card = new stock::Fmirl4;
    showWindow(card);
    // The columns stand in the same order as the lists below, and the loop pairs them by index.
    // The inner joins give a row only if the line has all seven references; otherwise there is no
    // row 0 to read.
    const db::QueryRows labels = db::select(
        QStringLiteral(
            "SELECT PayLib, TerLib, AppLib, CruLib, CatLib, MilLib, CntLib FROM Solde "
            "INNER JOIN Pays ON Pays.Pay_Id = Solde.Pay_Id "
            "INNER JOIN Terroir ON Terroir.Ter_Id = Solde.Ter_Id "
            "INNER JOIN App ON App.App_Id = Solde.App_Id INNER JOIN Cru ON Cru.Cru_Id = Solde.Cru_Id "
            "INNER JOIN Categ ON Categ.Cat_Id = Solde.Cat_Id "
            "INNER JOIN Mill ON Mill.Mil_Id = Solde.Mil_Id "
            "INNER JOIN Cont ON Cont.Cnt_Id = Solde.Cnt_Id WHERE Sol_Id = ?"),
        {line});
    const stock::PickBox *lists[] = {card->cmbPays, card->cmbTer, card->cmbApp, card->cmbCru,
                                     card->cmbCou,  card->cmbMil, card->cmbCnt};
    for (int i = 0; i < 7; ++i) {
        const QString label = labels.rows.at(0).at(i).toString().trimmed();
        // The current text is read anew at each turn, because a pick can make the lists below
        // choose themselves. A list already showing the right label is left alone.
        if (lists[i]->currentText() != label) pick(card, const_cast<stock::PickBox *>(lists[i]), label);
    }
    return card;
}

void drinkingWindowRows()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer"); // the button answering the question; none asked when empty
    QTest::addColumn<QString>("rights");
    QTest::addColumn<QString>("column");
    // The variant's type matters: a double is compared as a double, anything else as a whole
    // number.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shownAgain");
    QTest::addColumn<int>("messages");
    // A month is stored as year x 100 + month: 06/2031 becomes 203106.
    QTest::newRow("drink from") << "txtApr"
                                << "06/2031"
                                << "btnYes"
                                << "ALL"
                                << "Apres" << QVariant(203106) << "06/2031" << 1;
    // The month may be typed with one digit: 9/2031 is stored as 203109 and comes back padded as
    // 09/2031.
    QTest::newRow("one-digit month") << "txtApr"
                                     << "9/2031"
                                     << "btnYes"
                                     << "ALL"
                                     << "Apres" << QVariant(203109) << "09/2031" << 1;
    // Answering No keeps the stored month, 202503, and the next card shows 03/2025. The question
    // itself is the one message counted.
    QTest::newRow("answered no") << "txtApr"
                                 << "06/2031"
                                 << "btnNo"
                                 << "ALL"
                                 << "Apres" << QVariant(202503) << "03/2025" << 1;
    // A value that cannot be read gives a message but no question to confirm, so no answer is
    // prepared and the stored value stays.
    QTest::newRow("month 13") << "txtApr"
                              << "13/2030"
                              << ""
                              << "ALL"
                              << "Apres" << QVariant(202503) << "03/2025" << 1;
    // The year is not completed to 2030. That would give the month already stored, which, as in
    // "same month" below, shows no message; here one is expected.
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
    // An emptied box is no edit: nothing is asked, and the stored month is shown again.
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
    // Both peak years share one number, the first before the decimal point and the last in four
    // decimals. Changing the first to 2027 keeps the last, 2030: 2027 + 0.2030 = 2027.203. In the
    // next row 2025 stays and the last becomes 2034: 2025.2034.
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
    // Without the right to change, the typing has no effect and no message appears. The next row
    // expects the same for a rights value that is not known.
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

void checkDrinkingWindowEdit(const CardOpener &open)
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(QString, rights);
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QString, shownAgain);
    QFETCH(int, messages);
    // The rights are program-wide and are set before the card opens, so that it is built under
    // them.
    db::UserRights = rights;
    {
        // The inner block destroys the first card before the database is read, so the check sees
        // what was really stored.
        std::unique_ptr<QDialog> card(open(cellar::kPalmer2015));
        // An answer is prepared only where a question is expected.
        if (!answer.isEmpty()) mirltest::answerMessage(answer);
        // The box is found by its object name, because the two cards are different classes that
        // name their boxes alike.
        QLineEdit *edited = card->findChild<QLineEdit *>(field);
        typeInto(card.get(), edited, typed);
        // An empty text sends no keys, so the Delete key has to do the emptying.
        if (typed.isEmpty()) press(card.get(), Qt::Key_Delete);
        // Leaves the box, unless a fourth digit has moved on already.
        if (card->focusWidget() == edited)
            click(card.get(),
                  card->findChild<QLineEdit *>(field == QLatin1String("txtApr") ? QStringLiteral("txtAvt")
                                                                                : QStringLiteral("txtApr")));
        backTo(card.get());
        QCOMPARE(mirltest::shownMessages().size(), messages);
        mirltest::clickButton(card.get(), QStringLiteral("btnFermer"));
    }
    // Full rights return before the second card opens, so what it shows depends on the stored
    // value alone.
    db::UserRights = QStringLiteral("ALL");
    const QVariant value =
        cell(QStringLiteral("SELECT \"%1\" FROM Solde WHERE Sol_Id = ?").arg(column), {cellar::kPalmer2015});
    // The peak years need the comparison as doubles: as whole numbers, 2027.203 would lose its
    // decimals, and with them the last year.
    if (stored.typeId() == QMetaType::Double)
        QCOMPARE(value.toDouble(), stored.toDouble());
    else
        QCOMPARE(value.toInt(), stored.toInt());
    std::unique_ptr<QDialog> again(open(cellar::kPalmer2015));
    QCOMPARE(again->findChild<QLineEdit *>(field)->text(), shownAgain);
}

} // namespace cardtest
