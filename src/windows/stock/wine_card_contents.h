#pragma once
// What both wine cards show of the stock line they found, and the buttons around its wine:
// quantity, unit prices and values in the owner's currency, the racks and cells that hold
// the line (or its place text), its suppliers, classification, grapes and label picture,
// and the windows opened from there (rack plan, tasting sheet, history, cellar book,
// notes, label pictures), each by its name through the window table.

#include "data/db/stock_records.h"
#include "windows/stock/wine_card_parts.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDialog;

namespace frame {
class Frame;
}

namespace stock {

// An amount as the wine cards show it, as the stock list does: two decimals when the
// owner's currency has them, else a whole number, with the regional decimal separator and
// no thousands separator; a zero amount shows as one blank.
QString cardAmount(double amount, bool decimals);
// The sparkling-wine mark: a ticked or an empty box before the caption.
QString sparklingText(bool sparkling, const QString &caption);
// True when the owner has a tasting sheet of the current wine (CurCli ... CurMil).
bool DegChoiceExists();
// Opens the plan of the rack named `rack` (FmirlZ11 for a fixed model, else FmirlZ1) with
// the cells of the stock line `line` in it shown; returns those cells ("row, column"). A
// rack that holds none of them opens nothing; a rack not found, or without a layout, gives
// nothing.
std::optional<QStringList> ShowRackPlanOfLine(const QString &rack, qint32 line);

class WineCardContents : public QObject
{
    Q_OBJECT
public:
    // `formCode` is the card's FormCode, set again after each window it opened has closed;
    // `showAgain` shows the card's stock line again after the rack plan.
    WineCardContents(QDialog *card, frame::Frame *frame, const QString &formCode, const WineCardParts &parts,
                     std::function<void()> showAgain, std::function<void()> showPicture);

    // Shows the stock line found (its racks or place text, suppliers and buttons), or the
    // state of no line when `line` is null; then the amounts, with zeros when there is none.
    // A zero purchase price shows blank when `blankPurchase`, else as 0 or 0.00.
    void showLine(const db::SoldeRow *line, bool blankPurchase);
    // The wine's classification (CurPay ... CurMil); a wine without one leaves the label.
    void showClassification();
    // The grape varieties of the wine in the colour; with `blankWhenNone` a wine without any
    // still gets one blank item.
    void showGrapes(qint32 cruId, qint32 colourId, bool blankWhenNone);
    // The label picture of the wine and vintage (CurPay ... CurMil); `shown` false empties it,
    // and so does a failure to read it, which is not reported.
    void showLabelPicture(bool shown);
    // The label picture emptied.
    void clearPicture();

    // The cells of the line in the rack chosen in cmbRng.
    void cmbRng_Click();

private:
    void btnAffRng_Click();
    void openAround(const QString &name, const QString &procName, const std::function<void()> &before = {});
    void keepPlace();
    bool eventFilter(QObject *watched, QEvent *event) override;

    QDialog *card_;
    frame::Frame *frame_;
    QString formCode_;
    WineCardParts c_;
    std::function<void()> showAgain_;
    std::function<void()> showPicture_;
    qint32 lineId_ = 0;
};

} // namespace stock
