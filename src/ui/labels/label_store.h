#pragma once
// The label pictures of the wines, as the picture windows keep them: the look-up of a
// wine's picture (exported into the work file "pic.tmp"), the storing of a picture file's
// path, the deletion of a wine's picture row, and the address of a web image search for
// the wine. Window-free: the windows show what these give.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

namespace labels {

// The six ids of a wine identity: country, region, colour, appellation, wine and vintage.
struct WineIds
{
    qint32 Pay_Id = 0;
    qint32 Ter_Id = 0;
    qint32 Cat_Id = 0;
    qint32 App_Id = 0;
    qint32 Cru_Id = 0;
    qint32 Mil_Id = 0;

    bool complete() const { return Pay_Id && Ter_Id && Cat_Id && App_Id && Cru_Id && Mil_Id; }
    // The current wine (core::CurPay ... core::CurMil).
    static WineIds current();
};

// The picture row of the wine's colour, appellation, wine and vintage whose country and
// region exist. The program-wide Etiquet record holds it (blank ids when there is none)
// and db::PicPath names the work file holding its picture, or is empty when the row has
// no picture or there is no row. Gives the row's id, 0 when there is none.
qint32 FindWinePicture(const WineIds &wine);

// Stores the full path of the picture file for the wine, in one transaction: the wine's
// row gets it (a row without a picture included), or a new row is added. Gives the row's id.
qint32 SavePicturePath(const WineIds &wine, const QString &file);

// Deletes the picture row of that id and the work file.
void DeletePicture(qint32 etiId);

// A label row of the browser: its id and the six ids of its wine.
struct BrowsedLabel
{
    qint32 Eti_Id = 0;
    WineIds wine;
};
// The label rows whose country, region, colour, appellation, wine and vintage all exist
// and agree with each other (the wine in the label's appellation, region and country, the
// appellation and the region in the label's country), in the order of the country, region,
// appellation and wine labels, the colour label of the interface language, the base colour
// label and the vintage label.
QVector<BrowsedLabel> BrowseLabels();
// Writes the picture value of the row into the work file "pic.tmp" and gives its path, or
// an empty text when the row has no picture (the work file is then removed).
QString ExportLabelPicture(qint32 etiId);

// The words of a wine's web image search: the vintage and the title unless empty or "."
// (none), then the wine and its appellation when given.
QStringList SearchWords(const QString &vintage, const QString &title, const QString &wine,
                        const QString &appellation);
// The image search of the words on the search site of the setting "LabelSearchSite"
// (path "/images", the words joined by "+" as the value of "q", percent-encoded). Empty when
// the setting is empty or not an https address: the search stays offline.
QUrl WebSearchUrl(const QStringList &words);
// The address the picture windows probe for a connection (setting "LabelProbeSite"):
// empty unless an https address is set.
QUrl ProbeUrl();

} // namespace labels
