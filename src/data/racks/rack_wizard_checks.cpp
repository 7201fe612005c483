/*
 * Turns the texts of the first step's boxes into numbers and tests them against fixed limits,
 * stopping at the first failure. Since the tests run in a set order, that order decides which
 * message shows when several entries are wrong.
 */
#include "data/racks/rack_wizard_checks.h"

#include "data/core/text_helpers.h"

#include <cmath>

namespace racks {

qint64 WizardCount(const QString &box)
{
    // The bounds are applied before the cast because a double outside the range of qint64 has no
    // defined conversion; 1e12 still exceeds every limit below. In the default rounding mode 2.5
    // gives 2 and 3.5 gives 4.
    return qint64(std::nearbyint(qBound(-1e12, core::LeadingNumber(box), 1e12)));
}

QVector<qint16> OfferedFixedModels(int screenWidthTwips)
{
    // The bounds are exclusive: a width of 28800 offers all three models, 28799 only 3 and 4.
    if (screenWidthTwips > 28799) return {2, 3, 4};
    if (screenWidthTwips > 25199) return {3, 4};
    if (screenWidthTwips > 21599) return {4};
    return {};
}

std::optional<Step1Refusal> CheckStep1(const Step1Entries &e)
{
    using F = Step1Refusal::Field;
    const qint64 rows = WizardCount(e.rows);
    const qint64 cols = WizardCount(e.cols);
    const QString bad = QStringLiteral("0078mes");
    if (e.name.trimmed().isEmpty())
        return Step1Refusal{QStringLiteral("1148lab"), QStringLiteral("1340mes"), F::Name,
                            QStringLiteral("txtRng")};
    if (rows < 1 || rows > 32)
        return Step1Refusal{bad, QStringLiteral("1336mes"), F::Rows, QStringLiteral("txtNbLig")};
    const bool fixed = e.model >= 2 && e.model <= 4;
    // A fixed model with 32 rows passes the general limit above and is refused here, with its own
    // message.
    if (fixed && rows > 31)
        return Step1Refusal{bad, QStringLiteral("2780mes"), F::Rows, QStringLiteral("txtNbLig Vodirad")};
    if (e.model == 2 && cols > 91)
        return Step1Refusal{bad, QStringLiteral("0126mes"), F::Cols, QStringLiteral("txtNbCol Vodirad 1")};
    if (e.model == 3 && cols > 77)
        return Step1Refusal{bad, QStringLiteral("0128mes"), F::Cols, QStringLiteral("txtNbCol Vodirad 2")};
    if (e.model == 4 && cols > 63)
        return Step1Refusal{bad, QStringLiteral("2778mes"), F::Cols, QStringLiteral("txtNbCol Vodirad 3")};
    // The upper limits of the fixed models were tested above, so for them only a count below 1 can
    // still fail here; the plain grid takes 1 to 50.
    if (cols < 1 || (e.model == 1 && cols > 50))
        return Step1Refusal{bad, QStringLiteral("1338mes"), F::Cols, QStringLiteral("txtNbCol")};
    if (e.nameTaken) return Step1Refusal{bad, QStringLiteral("1210mes"), F::Name, QStringLiteral("txtRng")};
    return std::nullopt;
}

} // namespace racks
