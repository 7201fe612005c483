#pragma once
// The drinking window of one stock line as both wine cards edit it: five boxes (drink
// after, drink before, first and last peak year, keeping years), each compared with the
// text it was shown with when the user leaves it, a changed value confirmed by a question
// and written alone into that stock line as the data file holds it (what another copy of
// the program saved there meanwhile stays: a peak year is joined to the other year the file
// holds, which the other box then shows). A month must be M/YYYY or MM/YYYY (month 1 to
// 12, a four-digit year) and a year digits only, blanks and no-break spaces among them
// skipped; anything else is refused with a message and the stored value stays.

#include "data/db/stock_records.h"
#include "data/stock/line_change_save.h"

#include <QObject>
#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

namespace stock {

class ControlEvents;

class DrinkingWindowEdit : public QObject
{
    Q_OBJECT
public:
    // `section` is the window's own section of the language file; after the fourth
    // character of the keeping years the focus goes to `afterKeeping`.
    DrinkingWindowEdit(QWidget *window, ControlEvents *events, const QString &section, QLineEdit *after,
                       QLineEdit *before, QLineEdit *peakFirst, QLineEdit *peakLast, QLineEdit *keeping,
                       QWidget *afterKeeping);

    // Shows the stock line's drinking window; the line is the one every save rewrites.
    void show(const db::SoldeRow &line);
    // Empties the five boxes and forgets the line: nothing can be saved.
    void clear();
    // Disables the boxes (while no stock line is shown) or makes them read-only (for a
    // user who may not write).
    void setEnabled(bool enabled);
    void setReadOnly(bool readOnly);

    const db::SoldeRow &line() const { return line_; }

private:
    void typed(QLineEdit *box, bool &guard, QWidget *next, const QString &procName);
    void leaveMonth(QLineEdit *box, QString &kept, std::optional<qint32> StockLineChange::*column,
                    const QString &questionKey, const QString &headingKey);
    void leaveYear(QLineEdit *box, QString &kept, const QString &questionKey, const QString &headingKey);
    bool confirm(const QString &questionKey, const QString &headingKey);
    // Writes the columns the change sets, and only those: the line's other columns keep
    // what the data file holds.
    bool write(const StockLineChange &change);
    void putBack(QLineEdit *box, const QString &text);
    void refuse(QLineEdit *box, const QString &shown, const QString &headingKey);
    QString res(const QString &key) const;

    QWidget *window_;
    ControlEvents *events_;
    QString section_;
    QLineEdit *after_, *before_, *peakFirst_, *peakLast_, *keeping_;
    QWidget *afterKeeping_;
    db::SoldeRow line_;
    QString keptAfter_, keptBefore_, keptPeakFirst_, keptPeakLast_, keptKeeping_;
    bool filling_ = false;
    bool guardFirst_ = false, guardLast_ = false, guardKeeping_ = false;
};

// The month of a drinking window typed M/YYYY or MM/YYYY as stored (yyyymm); 0 when the
// text is empty; -1 when it is not such a month.
qint32 typedMonth(const QString &text);
// The peak years kept for display: a year outside 1900 to 3000 shows empty.
QString shownPeakYear(const QString &year);

} // namespace stock
