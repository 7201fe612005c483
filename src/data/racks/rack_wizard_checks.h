#pragma once
// The checks of the rack wizard's first step, in the order the user meets them.

#include <QString>
#include <QVector>

#include <optional>

namespace racks {

struct Step1Entries
{
    QString name; // as typed
    QString rows; // the boxes' texts
    QString cols;
    qint16 model = 1;       // 1 plain grid, 2 to 4 a fixed model, 9 none
    bool nameTaken = false; // a rack of the owner bears the trimmed name (and its cells are not being edited)
};

// What a refusal shows and where the focus goes back.
struct Step1Refusal
{
    QString headingKey; // the message's heading, section FmirlW
    QString messageKey;
    enum class Field { Name, Rows, Cols } focus = Field::Name;
    QString step; // the step label of the error log
};

// The fixed models a screen of that width (twips) has room to show, in their order.
QVector<qint16> OfferedFixedModels(int screenWidthTwips);

// The count a box holds: its leading number (blanks and no-break spaces skipped wherever
// they stand), rounded halves to even; too large counts stay too large.
qint64 WizardCount(const QString &box);
// The first refusal, or none when the entries pass.
std::optional<Step1Refusal> CheckStep1(const Step1Entries &e);

} // namespace racks
