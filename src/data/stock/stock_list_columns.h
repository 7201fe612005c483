#pragma once
// The columns of the stock list: one table of column kinds (caption, width setting, sort
// type, alignment), the column set of a report mode and its options, and how a report
// line's field reads in a cell of the list and in a field of an export. The list, its
// width memory, its exports and its print all read these.

#include "data/db/report_lines.h"

#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace stock {

enum class ColumnKind : quint8 {
    Category,
    Appellation,
    Wine,
    Vintage,
    Container,
    Country,
    Region,
    Date,
    Classification,
    StoragePlace,
    Supplier,
    Quantity,
    PurchasePrice,
    SalePrice,
    ExitType,
    ExitComment,
};
inline constexpr int kColumnKindCount = 16;

// How the list sorts a column (the list sorter's types).
enum class ColumnSort : quint8 {
    Text = 0,
    TextWithoutArticle = 1,
    Whole = 2,
    Decimal = 4,
    Date = 5,
};

struct ColumnKindInfo
{
    ColumnKind kind;
    // The shared caption (full key, section MMirl2); the price kinds' unit caption.
    const char *captionKey;
    // The setting holding the width in unscaled twips; nullptr: the width is fixed.
    const char *widthKey;
    int defaultWidth; // twips
    bool rightAligned;
    ColumnSort sort;
};

const ColumnKindInfo &columnKindInfo(ColumnKind kind);
const std::array<ColumnKindInfo, kColumnKindCount> &columnKinds();

// The width setting of a kind read as a decimal number ("." separator; a text without a
// leading number gives 0); a missing setting is stored with its default.
double columnWidthSetting(ColumnKind kind);
// Stores a width (unscaled twips) under the kind's setting, rounded halves to even into
// 0..32767; a storage column of width 0 is stored 1110. A kind without a setting keeps
// nothing.
void saveColumnWidthSetting(ColumnKind kind, double width);

// What decides which columns the list has.
struct ColumnChoice
{
    QString mode = QStringLiteral("0"); // the report mode
    // The captions (texts, not keys) of the grouping columns of the order, empty where none.
    std::array<QString, 9> sortKeys;
    int dateSortMode = 0; // 0 none, 1 by day, 2 by month
    bool priceAsValue = false;
    bool puvPuaOn = false;
    // The ticks of the column menu entries.
    bool classification = true;
    bool storagePlace = true;
    bool purchasePrice = true;
    bool salePrice = true;
};

struct StockListColumn
{
    ColumnKind kind = ColumnKind::Category;
    QString caption;
    double width = 0; // unscaled twips, as the setting holds it
};

struct ColumnSet
{
    QVector<StockListColumn> columns;
    // What the widths of the columns fill, the gaps between them aside (unscaled twips).
    double widthSum = 0;
    double gapSum = 0;
};

// The columns of the list in their order, with their captions and unscaled widths.
ColumnSet stockListColumns(const ColumnChoice &choice);

// The factor from unscaled widths to a list `innerWidth` twips wide, never below 0.25.
// When the widths sum to 0, or one of them would not fit in 16 bits once scaled, every
// column takes its kind's default width instead (the widths in `set` are changed).
float fitColumnWidths(ColumnSet &set, double innerWidth);
// A column's width on screen in twips: scale times unscaled width, halves to even.
int scaledColumnWidth(float scale, double width);

// What a cell's text depends on besides its line.
struct CellContext
{
    QString mode = QStringLiteral("0");
    int dateSortMode = 0;
    QString dateOrder = QStringLiteral("E"); // "E" day first, otherwise month first
    bool priceAsValue = false;
    bool agreg = false;   // the exits of one exit type are grouped
    bool decimals = true; // the owner's currency shows cents
    QString locale;       // the number format's locale name, empty for the default one

    // The price cells show quantity times price.
    bool valueMode() const;
    // The lines already carry each group's amounts (reports by criteria, grouped exits).
    bool groupAmounts() const;
};

// The figures a line adds to the totals and shows in its price cells.
struct LineFigures
{
    qint32 quantity = 0;
    double purchaseShown = 0; // the purchase cell's number
    double saleShown = 0;
    double purchaseAmount = 0; // what the line adds to the purchase total
    double saleAmount = 0;
};
LineFigures lineFigures(const db::EtatLine &line, const CellContext &context);

// The wine as the list shows it: title, article and wine label joined by no-break spaces
// (none after an elided article); an article alone starts with a capital.
QString wineText(const db::EtatLine &line);
// A day number as a date of the list: day first or month first; month and year alone when
// `monthOnly`.
QString listDate(double dayNumber, const QString &dateOrder, bool monthOnly);
// An amount in the owner's format: two decimals or none, halves away from zero, no thousands
// separator, 0 as one blank.
QString listAmount(double value, bool decimals, const QString &locale = {});
// A quantity, 0 as one blank.
QString listQuantity(qint32 quantity);

// The text of a line in a column of the list.
QString listValue(const db::EtatLine &line, ColumnKind kind, const CellContext &context);
// The number a quantity or price cell of the list shows, as shown (two decimals or none);
// nothing for a cell shown blank or a column of text.
std::optional<double> listNumber(const db::EtatLine &line, ColumnKind kind, const CellContext &context);
// The field of a line in a column of an export: texts trimmed, quantities and unit prices
// as plain numbers with a decimal point.
QString exportValue(const db::EtatLine &line, ColumnKind kind, const CellContext &context);
// Whether an export field of this kind is a number (quantity and prices).
bool isNumberColumn(ColumnKind kind);

} // namespace stock
