#include "data/racks/rack_occupancy.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/rack_view.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_layout_codec.h"
#include "data/racks/rack_plan_layout.h"

#include <cmath>

namespace racks {

namespace {

struct ColourWord
{
    const char *key;
    int length;
    qint32 state;
};

// The words of the plain windows, always of section "FmirlZ": the legend's three words,
// then the red, white and rosé of each language, each at the length it is compared over.
constexpr ColourWord kPlainWords[] = {
    {"FmirlZ1276lab", 5, kRedWine},   {"FmirlZ1276lab", 4, kRedWine},    {"FmirlZ1276lab", 3, kRedWine},
    {"FmirlZ1278lab", 6, kWhiteWine}, {"FmirlZ1278lab", 5, kWhiteWine},  {"FmirlZ1278lab", 4, kWhiteWine},
    {"FmirlZ1280lab", 6, kRoseWine},  {"FmirlZ1280lab", 5, kRoseWine},   {"FmirlZ1280lab", 4, kRoseWine},
    {"FmirlZ1976lab", 5, kRedWine},   {"FmirlZ1978lab", 5, kWhiteWine},  {"FmirlZ1980lab", 4, kRoseWine},
    {"FmirlZ1982lab", 5, kRedWine},   {"FmirlZ1984lab", 6, kWhiteWine},  {"FmirlZ1986lab", 6, kRoseWine},
    {"FmirlZ0626lab", 3, kRedWine},   {"FmirlZ0628lab", 5, kWhiteWine},  {"FmirlZ0630lab", 4, kRoseWine},
    {"FmirlZ0632lab", 3, kRedWine},   {"FmirlZ0634lab", 4, kWhiteWine},  {"FmirlZ0636lab", 4, kRoseWine},
    {"FmirlZ12960lab", 4, kRedWine},  {"FmirlZ12962lab", 5, kWhiteWine}, {"FmirlZ12964lab", 4, kRoseWine},
    {"FmirlZ2966lab", 5, kRedWine},   {"FmirlZ2968lab", 6, kWhiteWine},  {"FmirlZ2970lab", 6, kRoseWine},
    {"FmirlZ2972lab", 5, kRedWine},   {"FmirlZ2974lab", 6, kWhiteWine},  {"FmirlZ2976lab", 6, kRoseWine},
    {"FmirlZ2978lab", 5, kRedWine},   {"FmirlZ2980lab", 5, kWhiteWine},  {"FmirlZ2982lab", 5, kRoseWine},
};

// The words of the fixed-model windows, after their own section, group by group.
constexpr ColourWord kFixedWords[] = {
    {"1982lab", 5, kRedWine},   {"1976lab", 5, kRedWine},   {"0632lab", 3, kRedWine},
    {"0626lab", 3, kRedWine},   {"1978lab", 5, kWhiteWine}, {"0634lab", 4, kWhiteWine},
    {"0628lab", 5, kWhiteWine}, {"1984lab", 6, kWhiteWine}, {"0636lab", 4, kRoseWine},
    {"0630lab", 4, kRoseWine},  {"1986lab", 6, kRoseWine},  {"1980lab", 4, kRoseWine},
};

// A word names the label's colour when it is the label's first `length` characters. A word
// shorter than that (the Dutch "Wit" against 4 to 6) names it when it is the label's whole
// first word: "Wit" and "Wit wijn" are white, a label that only starts with its letters is
// not. The label ends in blanks.
bool matches(const QString &word, const QString &label, int length)
{
    if (word.isEmpty()) return false;
    if (word.size() < length) return label.startsWith(word + u' ');
    return word == label.left(length);
}

qint32 plainWordsState(const QString &label)
{
    for (const ColourWord &w : kPlainWords)
        if (matches(core::ResString(QLatin1String(w.key)).toLower(), label, w.length)) return w.state;
    return kOtherWine;
}

} // namespace

qint32 WineColourState(const QString &colourLabel, bool fixedModel, const QString &section)
{
    const QString blanks = QStringLiteral("    ");
    if (fixedModel) {
        const QString label = colourLabel.toLower() + blanks;
        for (const ColourWord &w : kFixedWords)
            if (matches(core::ResString(section + QLatin1String(w.key)).toLower(), label, w.length))
                return w.state;
        // The fixed-model words are those of four languages: a label in another one (Rosso,
        // Wit, Branco, Negre) takes the colour that the plain grids give it.
    }
    return plainWordsState(colourLabel.trimmed().toLower() + blanks);
}

QSize RackWindowPlanSize(const RngLayoutHeader &header, const QVector<RngLayoutRow> &rows)
{
    int shift = rows.isEmpty() ? 0 : rows[0].XOffset;
    if (header.Rows > 2 && rows.size() > 1 && shift == 0) {
        shift = rows[1].XOffset;
        if (!rows[1].Cells.isEmpty() && rows[1].Cells.last().Colour == kNoPlace) shift -= 150;
    }
    return WithWholeFrame(
        QSize(header.Cols * kCellPitch + shift + kCellPitch, PlanRowPitch(header) * (header.Rows + 1)), rows);
}

RackLoad LoadRackInHand(const QString &workFile, const db::RngRow &rack, bool fixedModel,
                        const QString &section, QSize *planTwips)
{
    const std::optional<RngLayoutData> read = ReadRngLayoutFile(workFile);
    if (!read) return RackLoad::Unreadable;
    if (read->header.Phase < 2) return RackLoad::Unfinished;
    if (read->tagged && !read->hasRows) return RackLoad::Unreadable;
    RngLayout = read->header;
    RngRows = read->hasRows ? read->rows : FreshRngRows(RngLayout.Rows, RngLayout.Cols, kNoPlace);
    if (!read->hasRows)
        for (RngLayoutRow &row : RngRows)
            for (RngLayoutCell &cell : row.Cells)
                cell = RngLayoutCell{};
    for (RngLayoutRow &row : RngRows) {
        if (row.Cells.isEmpty() || row.Cells[0].ColIndex != 1) continue;
        for (RngLayoutCell &cell : row.Cells)
            --cell.ColIndex;
    }
    RngCellTexts = QVector<QVector<QString>>(RngLayout.Rows + 1, QVector<QString>(RngLayout.Cols + 1));

    db::RngViewFindRng(rack);
    if (db::RngViewState.Status == 0) {
        db::RDtRow cellRow;
        db::RngViewFirst(cellRow);
        while (db::RngViewState.Status == 0) {
            const QString lig = cellRow.Lig.str().trimmed();
            int r = 0;
            while (r < RngRows.size() && RngRows[r].Label.str().trimmed() != lig)
                ++r;
            bool numeric = false;
            const double col = cellRow.Col.str().trimmed().toDouble(&numeric);
            const int colNo = numeric ? int(std::nearbyint(col)) - 1 : -1;
            int j = 0;
            if (r < RngRows.size())
                while (j < RngRows[r].Cells.size() && RngRows[r].Cells[j].ColIndex != colNo)
                    ++j;
            if (r < RngRows.size() && j < RngRows[r].Cells.size()) {
                RngRows[r].Cells[j].Colour = WineColourState(cellRow.LibCat.str(), fixedModel, section);
                RngCellTexts[r][j] = db::CellWineText;
            } else {
                // A rack edited after its bottles were stored: the cell is left out of the plan.
                core::ErrNum = 0;
                core::ErrDesc = QStringLiteral("Rack ") + rack.Nom.str().trimmed() +
                                QStringLiteral(": cell ") + lig + QStringLiteral(", ") +
                                cellRow.Col.str().trimmed() + QStringLiteral(" is not in its layout");
                core::LogError(section, QStringLiteral("Form_Load"));
            }
            db::RngViewNext(cellRow);
        }
    }
    if (planTwips) *planTwips = RackWindowPlanSize(RngLayout, RngRows);
    return RackLoad::Loaded;
}

QVector<QVector<QString>> RngCellTexts;

} // namespace racks
