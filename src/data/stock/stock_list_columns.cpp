/*
 * Works out which columns a stock list shows, how wide they are, and what a report line reads as
 * in a cell or an export field. A table describes each column kind, and the rest of the code looks
 * captions, default widths and width settings up there. stockListColumns turns a mode and its
 * ticks into a column set with width and gap sums, and fitColumnWidths then derives from those
 * sums the factor that scaledColumnWidth applies. For the cells, listValue and listNumber take
 * their prices from lineFigures so that text and number agree, while exportValue writes the unit
 * prices straight from the line. Nothing is kept between calls except the stored width settings.
 */
#include "data/stock/stock_list_columns.h"

#include "data/core/settings.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace stock {

namespace {

using K = ColumnKind;
using S = ColumnSort;

// The rows stand in the order of the ColumnKind enumerators, because columnKindInfo uses the
// enumerator's value as the index. A kind inserted in one place only would shift the caption and
// width of those after it. A null width key, as for the exit type, means its width is neither read
// from nor written to the settings.
const std::array<ColumnKindInfo, kColumnKindCount> kKinds{{
    {K::Category, "MMirl20058tit", "LV11", 945, false, S::Text},
    {K::Appellation, "MMirl20060tit", "LV12", 1830, false, S::Text},
    {K::Wine, "MMirl20064tit", "LV13", 2355, false, S::TextWithoutArticle},
    {K::Vintage, "MMirl20362tit", "LV14", 660, false, S::Text},
    {K::Container, "MMirl20068tit", "LV15", 915, false, S::Text},
    {K::Country, "MMirl21992tit", "LV111", 870, false, S::Text},
    {K::Region, "MMirl20786tit", "LV16", 990, false, S::Text},
    {K::Date, "MMirl20774tit", "LV114", 1140, false, S::Date},
    {K::Classification, "MMirl20788tit", "LV17", 1695, false, S::Text},
    {K::StoragePlace, "MMirl21388tit", "LV18", 1160, false, S::Text},
    {K::Supplier, "MMirl20772tit", "LV115", 1725, false, S::Text},
    // The quantity has a caption of its own, the one the movement windows show.
    {K::Quantity, "MMirl20072lab", "LV19", 570, true, S::Whole},
    {K::PurchasePrice, "MMirl20184tit", "LV110", 780, true, S::Decimal},
    {K::SalePrice, "MMirl21416tit", "LV112", 780, true, S::Decimal},
    {K::ExitType, "MMirl23064tit", nullptr, 810, false, S::Text},
    {K::ExitComment, "MMirl23074tit", "LV201", 300, false, S::Text},
}};

// Unscaled twips per counted column. The gaps are taken off the list's width before the scale is
// computed, so they are not scaled themselves.
constexpr double kGap = 40;

QString shared(const char *key)
{
    return core::SharedText(QLatin1String(key));
}

QString caption(ColumnKind kind)
{
    return shared(columnKindInfo(kind).captionKey);
}

// The size test comes first: it keeps at(0) off an empty mode and stops a longer mode from
// matching on its first letter. The match is case-sensitive.
bool modeIn(const QString &mode, const char *modes)
{
    return mode.size() == 1 && QLatin1String(modes).contains(mode.at(0));
}

// The kind a grouping column's caption names; the vintage is named by its order text.
std::optional<ColumnKind> sortKeyKind(const QString &text)
{
    // An empty slot means no grouping column and must not be compared with the captions.
    if (text.isEmpty()) return std::nullopt;
    // The keys are kept rather than their texts, so each call compares with the captions as they
    // read then. The vintage is matched by MMirl20070tit, though its column is headed by the
    // MMirl20362tit of the kinds table.
    static const std::pair<const char *, ColumnKind> kKeys[] = {
        {"MMirl21992tit", K::Country},  {"MMirl20786tit", K::Region},      {"MMirl20774tit", K::Date},
        {"MMirl20058tit", K::Category}, {"MMirl20060tit", K::Appellation}, {"MMirl20064tit", K::Wine},
        {"MMirl20070tit", K::Vintage},  {"MMirl20068tit", K::Container},
    };
    for (const auto &[key, kind] : kKeys) {
        if (text == shared(key)) return kind;
    }
    return std::nullopt;
}

QString trimmedOrBlank(const QString &text)
{
    // A field never written holds NUL characters and reads as blank.
    if (!text.isEmpty() && text.at(0) == QChar(0)) return {};
    return text.trimmed();
}

// Fifteen significant digits hide binary noise, so 0.1 + 0.2 gives 0.3. The decimal point does not
// depend on the locale.
QString plainNumber(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

const ColumnKindInfo &columnKindInfo(ColumnKind kind)
{
    return kKinds[size_t(kind)];
}

const std::array<ColumnKindInfo, kColumnKindCount> &columnKinds()
{
    return kKinds;
}

double columnWidthSetting(ColumnKind kind)
{
    const ColumnKindInfo &info = columnKindInfo(kind);
    // Without a setting the table's width is final, and saveColumnWidthSetting skips the same
    // kinds.
    if (!info.widthKey) return info.defaultWidth;
    return core::LeadingNumber(
        core::SettingGet(QLatin1String(info.widthKey), QString::number(info.defaultWidth)));
}

void saveColumnWidthSetting(ColumnKind kind, double width)
{
    const ColumnKindInfo &info = columnKindInfo(kind);
    if (!info.widthKey) return;
    // A 16-bit width, halves to even, that the column builder reads back as it is.
    const double rounded = std::isfinite(width) ? std::nearbyint(width) : 0;
    // The clamp works on the double, before the conversion, since converting a number outside the
    // integer's range is undefined. 300.5 is stored as 300, 40000 as 32767 and -5 as 0.
    auto value = qint32(std::clamp<double>(rounded, 0, std::numeric_limits<qint16>::max()));
    // A rack column narrowed to nothing comes back at its usual width rather than lost.
    if (kind == K::StoragePlace && value == 0) value = 1110;
    core::SettingSave(QLatin1String(info.widthKey), QString::number(value));
}

ColumnSet stockListColumns(const ColumnChoice &choice)
{
    ColumnSet set;
    const QString &mode = choice.mode;
    const bool prices = mode != u"8";

    // What the columns fill. It counts some room that no column takes: a date sort key
    // without date sorting, the date and exit type of the exits by criteria, the gap of an
    // unticked classification or storage place; a country column adds no gap.
    const auto room = [&](ColumnKind kind, bool counted = true, bool gap = true) {
        // The two parts are independent: an unticked classification leaves its width out but still
        // adds its gap.
        if (counted) set.widthSum += columnWidthSetting(kind);
        if (gap) set.gapSum += kGap;
    };
    for (const QString &slot : choice.sortKeys) {
        const std::optional<ColumnKind> kind = sortKeyKind(slot);
        // The reverse of the date test in the loop that adds the columns. In mode 2 sorted by day,
        // the date is skipped here and counted once by the mode test below, while its column comes
        // from the sort keys.
        if (!kind || (*kind == K::Date && choice.dateSortMode != 0)) continue;
        room(*kind, true, *kind != K::Country);
    }
    if (mode != u"6") room(K::Quantity);
    if (prices && choice.purchasePrice) room(K::PurchasePrice);
    if (prices && choice.salePrice) room(K::SalePrice);
    if (modeIn(mode, "24T")) room(K::ExitType);
    if (modeIn(mode, "2T")) room(K::ExitComment);
    if (modeIn(mode, "06789")) room(K::Classification, choice.classification);
    if (modeIn(mode, "089")) room(K::StoragePlace, choice.storagePlace);
    if (mode == u"1") room(K::Supplier);
    if (modeIn(mode, "124TAB")) room(K::Date);

    // The order of these calls is the order of the columns on screen, grouping columns first.
    const auto add = [&](ColumnKind kind, const QString &text) {
        set.columns.append({kind, text, columnWidthSetting(kind)});
    };
    for (const QString &slot : choice.sortKeys) {
        const std::optional<ColumnKind> kind = sortKeyKind(slot);
        if (!kind || (*kind == K::Date && choice.dateSortMode == 0)) continue;
        add(*kind, caption(*kind));
    }
    if (modeIn(mode, "06789") && choice.classification) add(K::Classification, caption(K::Classification));
    if (modeIn(mode, "089") && choice.storagePlace) add(K::StoragePlace, caption(K::StoragePlace));
    if (mode == u"1") add(K::Supplier, caption(K::Supplier));
    // With date sorting on, a date column comes from the sort keys instead, so this one would show
    // the date twice.
    if (modeIn(mode, "12TAB") && choice.dateSortMode == 0) add(K::Date, caption(K::Date));
    if (mode != u"6") add(K::Quantity, caption(K::Quantity));

    const bool values = modeIn(mode, "345ABCT") || choice.priceAsValue;
    if (prices && choice.purchasePrice)
        add(K::PurchasePrice, shared(values ? "MMirl21462tit" : "MMirl20184tit"));
    if (prices && choice.salePrice) {
        // Two choices give four captions: value or unit price first, then puvPuaOn.
        const char *key = values ? (choice.puvPuaOn ? "MMirl21418tit" : "MMirl21486tit")
                                 : (choice.puvPuaOn ? "MMirl21416tit" : "MMirl23034tit");
        add(K::SalePrice, shared(key));
    }
    if (modeIn(mode, "2T")) {
        add(K::ExitType, caption(K::ExitType));
        add(K::ExitComment, caption(K::ExitComment));
    }
    return set;
}

// With a scale of 0.5, a width of 5 gives 2.5 and so 2, while 7 gives 3.5 and so 4.
int scaledColumnWidth(float scale, double width)
{
    return int(std::nearbyint(double(scale) * width));
}

float fitColumnWidths(ColumnSet &set, double innerWidth)
{
    const auto scaleOf = [&] {
        // A list 10000 wide with gaps of 320 and widths summing to 9700 gives (10000 - 320 + 20) /
        // 9700 = 1. The lower limit also catches the negative result of gaps wider than the list.
        const float scale = float((innerWidth - set.gapSum + 20) / set.widthSum);
        return scale <= 0.25f ? 0.25f : scale;
    };
    const auto fits = [&](float scale) {
        for (const StockListColumn &c : set.columns) {
            if (scaledColumnWidth(scale, c.width) > std::numeric_limits<qint16>::max()) return false;
        }
        return true;
    };
    // Guards the division against a zero sum and sends sums that are negative or not finite to the
    // default widths.
    if (set.widthSum > 0 && std::isfinite(set.widthSum)) {
        const float scale = scaleOf();
        if (fits(scale)) return scale;
    }
    // The sum is rebuilt from the columns present, so room counted without a column drops out of
    // it; gapSum stays as it was.
    set.widthSum = 0;
    for (StockListColumn &c : set.columns) {
        c.width = columnKindInfo(c.kind).defaultWidth;
        set.widthSum += c.width;
    }
    if (set.widthSum <= 0) return 1.0f;
    return scaleOf();
}

bool CellContext::valueMode() const
{
    return (mode == u"T" && !agreg) || priceAsValue;
}

bool CellContext::groupAmounts() const
{
    return modeIn(mode, "345") || (mode == u"T" && agreg);
}

// For 6 bottles and a price field of 12, value mode shows 72 and adds 72 to the total. Otherwise
// the cell shows 12, and the total gets 12 when the line already carries group amounts, or 72 when
// it carries a unit price.
LineFigures lineFigures(const db::EtatLine &line, const CellContext &context)
{
    LineFigures f;
    f.quantity = line.QtéCnt;
    const double q = f.quantity;
    if (context.valueMode()) {
        f.purchaseShown = f.purchaseAmount = line.PrixUn * q;
        f.saleShown = f.saleAmount = line.PrixUV * q;
        return f;
    }
    f.purchaseShown = line.PrixUn;
    f.saleShown = line.PrixUV;
    f.purchaseAmount = context.groupAmounts() ? line.PrixUn : line.PrixUn * q;
    f.saleAmount = context.groupAmounts() ? line.PrixUV : line.PrixUV * q;
    return f;
}

QString wineText(const db::EtatLine &line)
{
    const QString wine = trimmedOrBlank(line.CruLib.str());
    // Without a wine label the cell stays blank, even when the line has a title or an article.
    if (wine.isEmpty()) return {};
    QString title = trimmedOrBlank(line.TitLib.str());
    if (title == u".") title.clear();
    const QString article = trimmedOrBlank(line.ArtLib.str());
    const QChar nbsp(0xA0);
    // "L'" and "Ermitage" join as "L'Ermitage", while "Le" and "Pin" get a no-break space between
    // them.
    const QString articleWine =
        article.isEmpty() ? wine : article + (article.endsWith(u'\'') ? QString() : QString(nbsp)) + wine;
    if (!title.isEmpty()) return title + nbsp + articleWine;
    if (article.isEmpty()) return wine;
    return articleWine.left(1).toUpper() + articleWine.mid(1);
}

QString listDate(double dayNumber, const QString &dateOrder, bool monthOnly)
{
    // Day 0 is 30 December 1899 and the fraction is the time of day, so 45292.75 reads as 1
    // January 2024. Rounding down keeps an afternoon on its own day.
    const QDate d = QDate(1899, 12, 30).addDays(qint64(std::floor(dayNumber)));
    if (monthOnly) return d.toString(QStringLiteral("MM/yyyy"));
    return d.toString(dateOrder == u"E" ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy"));
}

QString listAmount(double value, bool decimals, const QString &locale)
{
    // Only an exact zero is blank: 0.004 is rounded afterwards and shows as zero with two
    // decimals.
    if (value == 0) return QStringLiteral(" ");
    QLocale l = locale.isEmpty() ? QLocale() : QLocale(locale);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // Halves away from zero, as the currency's pattern rounds: 12.5 shows 13 without decimals.
    return l.toString(value, 'f', decimals ? 2 : 0);
}

QString listQuantity(qint32 quantity)
{
    return quantity == 0 ? QStringLiteral(" ") : QString::number(quantity);
}

QString listValue(const db::EtatLine &line, ColumnKind kind, const CellContext &context)
{
    switch (kind) {
    case K::Category:
        return trimmedOrBlank(line.LibCat.str());
    case K::Appellation:
        return trimmedOrBlank(line.AppLib.str());
    case K::Wine:
        return wineText(line);
    case K::Vintage:
        // A lone "." stands for no vintage; other labels keep their blanks.
        return line.MilLib.trimmed() == u"." ? QStringLiteral(" ") : line.MilLib.str();
    case K::Container:
        return trimmedOrBlank(line.LibCnt.str());
    case K::Country:
        return trimmedOrBlank(line.PayLib.str());
    case K::Region:
        return trimmedOrBlank(line.TerLib.str());
    case K::Date:
        return listDate(line.Date, context.dateOrder, context.dateSortMode == 2);
    case K::Classification: {
        const QString c = trimmedOrBlank(line.ClaLib.str());
        return c == u"." ? QStringLiteral(" ") : c;
    }
    case K::StoragePlace:
        return trimmedOrBlank(line.Empl.str());
    case K::Supplier:
        return trimmedOrBlank(line.FouNom.str());
    case K::Quantity:
        return context.mode == u"6" ? QString() : listQuantity(line.QtéCnt);
    case K::PurchasePrice:
        return listAmount(lineFigures(line, context).purchaseShown, context.decimals, context.locale);
    case K::SalePrice:
        return listAmount(lineFigures(line, context).saleShown, context.decimals, context.locale);
    case K::ExitType:
        return line.LibTSr.str();
    case K::ExitComment:
        // The cell only marks that a comment exists; its text goes out through exportValue.
        return trimmedOrBlank(line.CSrtxt.str()).isEmpty() ? QStringLiteral(" ") : QStringLiteral("*");
    }
    return {};
}

std::optional<double> listNumber(const db::EtatLine &line, ColumnKind kind, const CellContext &context)
{
    double value = 0;
    switch (kind) {
    case K::Quantity:
        if (context.mode == u"6") return std::nullopt;
        value = line.QtéCnt;
        break;
    case K::PurchasePrice:
        value = lineFigures(line, context).purchaseShown;
        break;
    case K::SalePrice:
        value = lineFigures(line, context).saleShown;
        break;
    default:
        return std::nullopt;
    }
    // Matches the blank that listQuantity and listAmount show for zero.
    if (value == 0) return std::nullopt;
    if (kind == K::Quantity) return std::nearbyint(value);
    // Rounded to the cents, or to whole units, as the cell's text rounds them.
    return QString::number(value, 'f', context.decimals ? 2 : 0).toDouble();
}

QString exportValue(const db::EtatLine &line, ColumnKind kind, const CellContext &context)
{
    switch (kind) {
    case K::Vintage:
        // Returned untrimmed, so that the single blank standing for no vintage survives in the
        // export.
        return listValue(line, kind, context);
    case K::Quantity:
        return QString::number(line.QtéCnt);
    case K::PurchasePrice:
        // The line's own price, not multiplied by the quantity even where the list shows values.
        return plainNumber(line.PrixUn);
    case K::SalePrice:
        return plainNumber(line.PrixUV);
    case K::ExitType:
        return line.LibTSr.trimmed();
    case K::ExitComment: {
        // The comment keeps its leading blanks; the padding of its field is not exported.
        if (line.CSr_Id == 0) return QStringLiteral(" ");
        QString c = line.CSrtxt.str();
        while (!c.isEmpty() && c.back().isSpace())
            c.chop(1);
        return c.isEmpty() ? QStringLiteral(" ") : c;
    }
    default:
        return listValue(line, kind, context).trimmed();
    }
}

bool isNumberColumn(ColumnKind kind)
{
    // These are the kinds exportValue writes with a number conversion, zero included, so the two
    // must change together.
    return kind == K::Quantity || kind == K::PurchasePrice || kind == K::SalePrice;
}

} // namespace stock
