/*
 * Turns a stock line into the texts, band colour and copy counts that neck labels need.
 * ReadNeckLine follows the ids from the stock line through the shared db records, overwriting
 * them, and copies the results into a NeckLine; the other functions work on their arguments, apart
 * from BandColour, which also reads the interface texts. BuildPrintList relies on LeadingCount to
 * read each count.
 */
#include "data/labels/neck_label_lines.h"

#include "data/core/texts.h"
#include "data/db/colours.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/reference_records.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"

#include <limits>

namespace labels {

namespace {

constexpr qint64 kMaxCount = std::numeric_limits<qint32>::max();

qint32 rgb(int red, int green, int blue)
{
    return red | green << 8 | blue << 16;
}

} // namespace

// "Château", "L'" and "Eglise" give "Château L'Eglise": no blank follows an apostrophe. With the
// title "." the article leads and gets a capital, so "le" and "Clos" give "Le Clos". An empty
// title is not "." and leaves a leading blank, which ReadNeckLine trims.
QString WineDisplayName(const QString &title, const QString &article, const QString &name)
{
    const QString t = title.trimmed();
    const QString a = article.trimmed();
    const QString n = name.trimmed();
    const bool elided = a.endsWith(u'\'');
    if (t != QLatin1String(".")) {
        if (a.isEmpty()) return t + u' ' + n;
        return t + u' ' + a + (elided ? QString() : QStringLiteral(" ")) + n;
    }
    if (a.isEmpty()) return n;
    QString shown = a + (elided ? QString() : QStringLiteral(" ")) + n;
    shown[0] = shown.at(0).toUpper();
    return shown;
}

NeckLine ReadNeckLine(qint32 solId)
{
    // The order matters: the stock line supplies most ids, the region supplies the country's, and
    // the wine supplies those of its title and article.
    db::Solde = db::SoldeRow{};
    db::Solde.Sol_Id = solId;
    db::SoldeFindId(db::Solde);
    db::Categ.Cat_Id = db::Solde.Cat_Id;
    db::CategFindId(db::Categ);
    db::App.App_Id = db::Solde.App_Id;
    db::AppFindId(db::App);
    db::Terroir.Ter_Id = db::Solde.Ter_Id;
    db::TerroirFindId(db::Terroir);
    db::Pays.Pay_Id = db::Terroir.Pay_Id;
    db::PaysFindId(db::Pays);
    db::Mill.Mil_Id = db::Solde.Mil_Id;
    db::MillFindId(db::Mill);
    db::Cru.Cru_Id = db::Solde.Cru_Id;
    db::CruFindId(db::Cru);
    db::Titre.Tit_Id = db::Cru.Tit_Id;
    db::TitreFindId(db::Titre);
    db::Art.Art_Id = db::Cru.Art_Id;
    db::ArtFindId(db::Art);

    NeckLine line;
    line.solId = solId;
    line.appellation = db::App.AppLib.trimmed();
    line.shortAppellation = db::App.AppLab.trimmed();
    line.vintage = db::Mill.MilLib.str();
    line.colour = db::CatLibLang.trimmed();
    const QString wine = db::Cru.CruLib.trimmed();
    // A record cleared because its wine was not found may hold NULs.
    if (!wine.isEmpty() && wine.at(0) != QChar(0))
        line.name = WineDisplayName(db::Titre.TitLib.str(), db::Art.ArtLib.str(), wine).trimmed();
    line.region = db::Terroir.TerLib.trimmed();
    line.country = db::Pays.PayLib.trimmed();
    line.bottles = db::Solde.QtéCnt;
    return line;
}

QString NeckLineDescription(const NeckLine &line)
{
    QString d = line.appellation;
    const QString vintage = line.vintage.trimmed();
    if (!vintage.isEmpty() && vintage != QLatin1String(".")) d += u' ' + vintage;
    return d + u' ' + line.colour + u' ' + line.name + QStringLiteral(", ") + line.region +
           QStringLiteral(", ") + line.country;
}

qint32 BandColour(const QString &colourLabel)
{
    const QString c = colourLabel.trimmed().toLower();
    const struct
    {
        const char *key;
        qint32 colour;
    } bands[] = {{"Fmirl521276lab", rgb(255, 0, 0)},
                 {"Fmirl521280lab", rgb(255, 128, 255)},
                 {"Fmirl521278lab", rgb(255, 255, 128)}};
    for (const auto &band : bands) {
        const QString t = core::ResString(QLatin1String(band.key)).toLower();
        // The whole colour name is compared with the label's first 3 to 7 characters: a name
        // "rouge" matches "Rouge clair" at n = 5. A name longer than seven characters can never
        // match.
        for (int n = 3; n <= 7; ++n) {
            if (t == c.left(n)) return band.colour;
        }
    }
    return rgb(255, 255, 255);
}

qint32 LeadingCount(const QString &text)
{
    qint64 n = 0;
    for (const QChar ch : text.trimmed()) {
        if (!ch.isDigit()) break;
        // Capped at each digit, so n * 10 + 9 always fits in 64 bits. "12 x" gives 12, "-3" gives
        // 0.
        n = qMin(kMaxCount, n * 10 + ch.digitValue());
    }
    return qint32(n);
}

PrintList BuildPrintList(const QVector<GridRow> &rows)
{
    PrintList list;
    qint64 total = 0;
    for (const GridRow &row : rows) {
        if (!row.selected) continue;
        // Limited to the room left: after 2147483000 copies, a count of 1000 is cut to 647 and
        // later rows add nothing.
        const qint32 copies = qint32(qMin<qint64>(LeadingCount(row.count), kMaxCount - total));
        if (copies <= 0) continue;
        list.runs.append({row.solId, copies});
        total += copies;
    }
    list.total = qint32(total);
    return list;
}

// 25 copies at 10 a page take 2 + 1 = 3 pages, 20 take 2. Adding the remainder separately avoids
// overflow near the largest count; perPage must not be 0.
qint32 PagesFor(qint32 copies, qint32 perPage)
{
    return copies / perPage + (copies % perPage != 0 ? 1 : 0);
}

} // namespace labels
