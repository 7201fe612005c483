/*
 * Fills the test cellar with stock lines whose labels strain a print's layout, and works out the
 * area such a print may cover. addLongLines passes two sets of names to addLine, which finds or
 * adds the row of each label and then ties their ids together in a wine, its classification and a
 * stock line. The label tables come first because later rows store their ids. turnedCalibratedArea
 * stands apart: it only reads the current printer and its calibration.
 */
#include "print_fixtures.h"

#include "test_cellar.h"

#include "ui/printing/printer.h"
#include "ui/printing/printer_setup.h"

#include <QVariantMap>

namespace mirltest {

namespace {

// A label of every interface language, and the short labels, for a table that has them.
QVariantMap labelled(const QString &prefix, const QString &label, const QString &shortLabel)
{
    // With the prefix Cat this gives CatLib and CatLab, then CatLibF, CatLAbF and so on for the
    // eight letters: 18 columns in all. The A is a capital only in the short labels that carry a
    // language letter.
    QVariantMap row{{prefix + QStringLiteral("Lib"), label}, {prefix + QStringLiteral("Lab"), shortLabel}};
    for (const QChar l : QStringLiteral("FSEGDPIC")) {
        row.insert(prefix + QStringLiteral("Lib") + l, label);
        row.insert(prefix + QStringLiteral("LAb") + l, shortLabel);
    }
    return row;
}

// addLongLines fills this by position, so a change in the order of the fields silently moves its
// labels to other tables.
struct Names
{
    QString country, region, appellation, title, article, wine, colour, container, classification;
};

// The id of the row of `table` whose `key` column holds its value in `values`; the row is
// added when there is none.
qint32 row(const QString &table, const QString &id, const QString &key, const QVariantMap &values)
{
    // Table and column names go into the SQL text, so they must be fixed names from this code; the
    // value itself is bound, so quotes or accents in a label do no harm. `values` must hold the
    // `key` column.
    const QVariant found = cellar::cell(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(id, table, key),
                                        {values.value(key)});
    // A row that is found is used as it stands: its other columns are neither compared nor
    // updated. If a region named Bordeaux exists, its id is taken whatever country it belongs to.
    return found.isValid() ? found.toInt() : cellar::addRow(table, values);
}

qint32 addLine(qint32 owner, const Names &n, const QString &storage, int bottles, double price)
{
    const qint32 country = row(QStringLiteral("Pays"), QStringLiteral("Pay_Id"), QStringLiteral("PayLib"),
                               {{QStringLiteral("PayLib"), n.country}});
    const qint32 region = row(QStringLiteral("Terroir"), QStringLiteral("Ter_Id"), QStringLiteral("TerLib"),
                              {{QStringLiteral("TerLib"), n.region}, {QStringLiteral("Pay_Id"), country}});
    const qint32 appellation = row(QStringLiteral("App"), QStringLiteral("App_Id"), QStringLiteral("AppLib"),
                                   {{QStringLiteral("AppLib"), n.appellation},
                                    {QStringLiteral("Pay_Id"), country},
                                    {QStringLiteral("Ter_Id"), region}});
    const qint32 title = row(QStringLiteral("Titre"), QStringLiteral("Tit_Id"), QStringLiteral("TitLib"),
                             {{QStringLiteral("TitLib"), n.title}});
    const qint32 article = row(QStringLiteral("Art"), QStringLiteral("Art_Id"), QStringLiteral("ArtLib"),
                               {{QStringLiteral("ArtLib"), n.article}});
    // The wine is looked up by its label alone, so a wine of that name already in the table keeps
    // its own region, appellation and title.
    const qint32 wine = row(QStringLiteral("Cru"), QStringLiteral("Cru_Id"), QStringLiteral("CruLib"),
                            {{QStringLiteral("CruLib"), n.wine},
                             {QStringLiteral("Pay_Id"), country},
                             {QStringLiteral("Ter_Id"), region},
                             {QStringLiteral("App_Id"), appellation},
                             {QStringLiteral("Tit_Id"), title},
                             {QStringLiteral("Art_Id"), article}});
    // Short labels are cut to eight characters: "Rouge" stays whole, while "Bouteille" becomes
    // "Bouteill".
    const qint32 colour = row(QStringLiteral("Categ"), QStringLiteral("Cat_Id"), QStringLiteral("CatLib"),
                              labelled(QStringLiteral("Cat"), n.colour, n.colour.left(8)));
    QVariantMap container = labelled(QStringLiteral("Cnt"), n.container, n.container.left(8));
    container.insert(QStringLiteral("CntVol"), 0.75);
    const qint32 cnt =
        row(QStringLiteral("Cont"), QStringLiteral("Cnt_Id"), QStringLiteral("CntLib"), container);
    const qint32 classification =
        row(QStringLiteral("Classement"), QStringLiteral("Cla_Id"), QStringLiteral("ClaLib"),
            {{QStringLiteral("ClaLib"), n.classification}});
    // These six ids say which wine and vintage is meant. The classification and the stock line
    // must carry the same six, so both start from this one map.
    const QVariantMap identity{
        {QStringLiteral("Pay_Id"), country}, {QStringLiteral("Ter_Id"), region},
        {QStringLiteral("Cat_Id"), colour},  {QStringLiteral("App_Id"), appellation},
        {QStringLiteral("Cru_Id"), wine},    {QStringLiteral("Mil_Id"), cellar::k2015}};
    QVariantMap cla = identity;
    cla.insert(QStringLiteral("Cla_Id"), classification);
    // Added without a lookup, like the stock line below: calling again with the same names reuses
    // the label rows but adds these two again.
    cellar::addRow(QStringLiteral("ClaVin"), cla);
    QVariantMap line = identity;
    // The same price goes into all three price columns, so whichever of them a print reads shows
    // the same figure.
    line.insert({{QStringLiteral("Cli_Id"), owner},
                 {QStringLiteral("Cnt_Id"), cnt},
                 {QStringLiteral("QtéCnt"), bottles},
                 {QStringLiteral("PrixUn"), price},
                 {QStringLiteral("PrixUE"), price},
                 {QStringLiteral("PrixUV"), price},
                 {QStringLiteral("Empl"), storage}});
    return cellar::addRow(QStringLiteral("Solde"), line);
}

} // namespace

QString wideText(int length)
{
    return QString(length, u'W');
}

LongLines addLongLines(qint32 owner)
{
    LongLines added;
    const QString w32 = wideText(32);
    // The article gets 16 letters where the other labels get 32. Equal texts do not clash, since
    // each label is looked up in its own table.
    added.widest =
        addLine(owner, {w32, w32, w32, w32, wideText(16), w32, w32, w32, w32}, wideText(64), 4321, 98765.43);
    // The article is a single space rather than an empty string, and stands between the title and
    // the wine's name.
    added.named = addLine(
        owner,
        {QStringLiteral("France"), QStringLiteral("Bordeaux"), QStringLiteral("Saint-Émilion grand cru"),
         QStringLiteral("Château"), QStringLiteral(" "), QStringLiteral("Pichon-Longueville Comtesse"),
         QStringLiteral("Rouge"), QStringLiteral("Bouteille"), QStringLiteral("Premier grand cru classé A")},
        QStringLiteral("Trockenbeerenauslese"), 12, 1234.5);
    added.supplier = cellar::addRow(QStringLiteral("Fournisseur"), {{QStringLiteral("FouNom"), w32},
                                                                    {QStringLiteral("FouAdr"), w32},
                                                                    {QStringLiteral("FouCPo"), wideText(8)},
                                                                    {QStringLiteral("FouVil"), w32},
                                                                    {QStringLiteral("TFo_Id"), 1}});
    return added;
}

QRectF turnedCalibratedArea()
{
    using namespace frame;
    const Printer &p = Printer::current();
    const QRectF calibrated = p.Width() > p.Height()
                                  ? QRectF(QPointF(PrnTop, PrnLeft), QPointF(PrnBottom, PrnRight))
                                  : QRectF(QPointF(PrnLeft, PrnTop), QPointF(PrnRight, PrnBottom));
    // Unlike calibratedArea, this cuts the calibration to the page's scale: a right limit of 17000
    // on a page 16800 wide becomes 16800. Where the two do not overlap at all, the result is an
    // empty rectangle.
    return calibrated & QRectF(0, 0, p.ScaleWidth(), p.ScaleHeight());
}

} // namespace mirltest
