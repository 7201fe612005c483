/*
 * Looks up, stores, deletes and lists the picture rows of the Etiquet table, and builds the web
 * addresses the picture windows use. A look-up runs from FindWinePicture through
 * ExportLabelPicture into one work file and leaves its result in the program-wide db::Etiquet and
 * db::PicPath, so a later look-up or deletion replaces it. Storing and deleting finish with
 * db::EtiquetClose and markChanged once the table has been written. WebSearchUrl and ProbeUrl
 * touch no table: they read a setting and give an empty address when it holds no usable one.
 */
#include "ui/labels/label_store.h"

#include "data/core/errors.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/db/connection.h"
#include "data/db/label_pictures.h"
#include "data/db/language_labels.h"
#include "data/db/large_values.h"
#include "data/db/stamp.h"
#include "data/db/stock_records.h"
#include "data/db/table_gateway.h"
#include "data/db/transaction.h"
#include "data/db/typed_query.h"
#include "data/labels/stored_picture.h"

#include <QFile>
#include <QUrlQuery>

namespace labels {

namespace {

// An https address of a setting; any other gives an empty address.
QUrl siteSetting(const QString &key)
{
    const QUrl url(core::SettingGetDirect(key, QString()).trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) return {};
    return url;
}

// SetMajStamp has to run before the two shared texts are read, or they could still hold an earlier
// stamp.
QString stamp()
{
    db::SetMajStamp();
    return db::StampDate + db::StampTime;
}

} // namespace

WineIds WineIds::current()
{
    // The values go in by position, in the order the fields are declared. All six fields are
    // qint32, so a swapped pair would compile unnoticed.
    return {core::CurPay, core::CurTer, core::CurCat, core::CurApp, core::CurCru, core::CurMil};
}

// The wine's country and region take no part in the match: the row's own are read into the record
// and may differ from those passed in. When several rows match, the lowest Eti_Id wins.
qint32 FindWinePicture(const WineIds &wine)
{
    db::gateway::setContext(QStringLiteral("Etiq"));
    const db::QueryRows rows = db::select(
        QStringLiteral(
            "SELECT Etiquet.Eti_Id, Etiquet.Pay_Id, Etiquet.Ter_Id, Etiquet.EtiMaj FROM Etiquet "
            "INNER JOIN Categ ON Categ.Cat_Id = Etiquet.Cat_Id "
            "INNER JOIN Mill ON Mill.Mil_Id = Etiquet.Mil_Id "
            "INNER JOIN Pays ON Pays.Pay_Id = Etiquet.Pay_Id "
            "INNER JOIN Terroir ON Terroir.Ter_Id = Etiquet.Ter_Id AND Terroir.Pay_Id = Pays.Pay_Id "
            "WHERE Etiquet.Cat_Id = ? AND Etiquet.App_Id = ? AND Etiquet.Cru_Id = ? AND Etiquet.Mil_Id = ? "
            "ORDER BY Etiquet.Eti_Id"),
        {wine.Cat_Id, wine.App_Id, wine.Cru_Id, wine.Mil_Id});
    // Blanked before the row count is tested, so that a wine without a row does not keep the
    // previous wine's record and path.
    db::Etiquet = db::EtiquetRow{};
    db::PicPath.clear();
    if (rows.count() == 0) {
        core::IgnoreErrors([] { QFile::remove(db::picTmpPath()); });
        return 0;
    }
    db::Etiquet.Eti_Id = rows.value(0, QStringLiteral("Eti_Id")).toInt();
    db::Etiquet.Pay_Id = rows.value(0, QStringLiteral("Pay_Id")).toInt();
    db::Etiquet.Ter_Id = rows.value(0, QStringLiteral("Ter_Id")).toInt();
    db::Etiquet.Cat_Id = wine.Cat_Id;
    db::Etiquet.App_Id = wine.App_Id;
    db::Etiquet.Cru_Id = wine.Cru_Id;
    db::Etiquet.Mil_Id = wine.Mil_Id;
    db::Etiquet.EtiMaj = rows.value(0, QStringLiteral("EtiMaj")).toString();
    db::PicPath = ExportLabelPicture(db::Etiquet.Eti_Id);
    return db::Etiquet.Eti_Id;
}

qint32 SavePicturePath(const WineIds &wine, const QString &file)
{
    db::gateway::setContext(QStringLiteral("Etiq"));
    const QByteArray value = StoredPathValue(file);
    // Look-up and write share one transaction. In the ordering, the comparison counts 1 for the
    // wine's own country and region and 0 otherwise: with row 12 of another region and row 20 of
    // its own, row 20 is taken.
    db::Transaction transaction;
    // The wine's own row first, then one of its colour, appellation, wine and vintage.
    qint32 id = db::scalar(QStringLiteral("SELECT Eti_Id FROM Etiquet WHERE Cat_Id = ? AND App_Id = ? AND "
                                          "Cru_Id = ? AND Mil_Id = ? "
                                          "ORDER BY (Pay_Id = ? AND Ter_Id = ?) DESC, Eti_Id LIMIT 1"),
                           {wine.Cat_Id, wine.App_Id, wine.Cru_Id, wine.Mil_Id, wine.Pay_Id, wine.Ter_Id})
                    .toInt();
    // An update leaves Pay_Id and Ter_Id alone, so a row taken from another country or region
    // keeps them.
    if (id > 0) {
        db::exec(QStringLiteral("UPDATE Etiquet SET EtiImg = ?, EtiMaj = ? WHERE Eti_Id = ?"),
                 {value, stamp(), id});
    } else {
        db::exec(
            QStringLiteral("INSERT INTO Etiquet (Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, EtiImg, "
                           "EtiMaj) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {wine.Pay_Id, wine.Ter_Id, wine.Cat_Id, wine.App_Id, wine.Cru_Id, wine.Mil_Id, value, stamp()});
        // SQLite answers with the latest insert of the connection, so no other insert may come
        // between.
        id = db::scalar(QStringLiteral("SELECT last_insert_rowid()")).toInt();
    }
    transaction.commit();
    db::EtiquetClose();
    db::gateway::markChanged();
    return id;
}

void DeletePicture(qint32 etiId)
{
    // FindWinePicture gives 0 for a wine without a row; passed on here, that leaves table, record
    // and work file untouched.
    if (etiId <= 0) return;
    db::gateway::setContext(QStringLiteral("Etiq"));
    db::exec(QStringLiteral("DELETE FROM Etiquet WHERE Eti_Id = ?"), {etiId});
    db::EtiquetClose();
    db::gateway::markChanged();
    // The shared record is cleared whichever row it held, not only when it was the deleted one.
    db::Etiquet = db::EtiquetRow{};
    db::PicPath.clear();
    core::IgnoreErrors([] { QFile::remove(db::picTmpPath()); });
}

QVector<BrowsedLabel> BrowseLabels()
{
    db::gateway::setContext(QStringLiteral("Etiq"));
    // The colour column of the interface language is one of the table's fixed names.
    const QString colour = QStringLiteral("Categ.") + db::langColumn(QStringLiteral("CatLib"));
    // The colour column goes in as text because a bound parameter would sort by a constant. The
    // reader works by position: 0 is the row's id and 1 to 6 fill WineIds in declared order, so
    // the SELECT list and the initialiser must change together.
    return db::queryRows<BrowsedLabel>(
        QStringLiteral(
            "SELECT Etiquet.Eti_Id, Etiquet.Pay_Id, Etiquet.Ter_Id, Etiquet.Cat_Id, Etiquet.App_Id, "
            "Etiquet.Cru_Id, Etiquet.Mil_Id FROM Etiquet "
            "INNER JOIN App ON App.App_Id = Etiquet.App_Id "
            "INNER JOIN Categ ON Categ.Cat_Id = Etiquet.Cat_Id "
            "INNER JOIN Cru ON Cru.Cru_Id = Etiquet.Cru_Id AND Cru.App_Id = App.App_Id "
            "INNER JOIN Mill ON Mill.Mil_Id = Etiquet.Mil_Id "
            "INNER JOIN Pays ON Pays.Pay_Id = Etiquet.Pay_Id AND Pays.Pay_Id = Cru.Pay_Id "
            "AND Pays.Pay_Id = App.Pay_Id "
            "INNER JOIN Terroir ON Terroir.Ter_Id = Etiquet.Ter_Id AND Terroir.Ter_Id = Cru.Ter_Id "
            "AND Terroir.Ter_Id = App.Ter_Id AND Terroir.Pay_Id = Pays.Pay_Id "
            "ORDER BY Pays.PayLib, Terroir.TerLib, App.AppLib, Cru.CruLib, %1, Categ.CatLib, Mill.MilLib")
            .arg(colour),
        {}, [](const QSqlQuery &q, BrowsedLabel &row) {
            row.Eti_Id = q.value(0).toInt();
            row.wine = {q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                        q.value(4).toInt(), q.value(5).toInt(), q.value(6).toInt()};
        });
}

QString ExportLabelPicture(qint32 etiId)
{
    db::gateway::setContext(QStringLiteral("Etiq"));
    const QVariant value = db::scalar(QStringLiteral("SELECT EtiImg FROM Etiquet WHERE Eti_Id = ?"), {etiId});
    const QString work = db::picTmpPath();
    // FindWinePicture copies the empty result into db::PicPath, which is how a row without a
    // picture is told from one with a picture.
    if (value.isNull()) {
        core::IgnoreErrors([&] { QFile::remove(work); });
        return {};
    }
    db::writeWorkFile(work, value.toByteArray());
    return work;
}

QStringList SearchWords(const QString &vintage, const QString &title, const QString &wine,
                        const QString &appellation)
{
    QStringList words;
    // The "." test covers all four texts: "1990", ".", "Margaux " and "" give "1990" and
    // "Margaux".
    for (const QString &word : {vintage.trimmed(), title.trimmed(), wine.trimmed(), appellation.trimmed()}) {
        if (!word.isEmpty() && word != QLatin1String(".")) words << word;
    }
    return words;
}

QUrl WebSearchUrl(const QStringList &words)
{
    QUrl url = siteSetting(QStringLiteral("LabelSearchSite"));
    if (url.isEmpty() || words.isEmpty()) return {};
    QString path = url.path();
    // Avoids a double slash: "/fr/" leads to "/fr/images", and a bare "/" to "/images".
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + QStringLiteral("/images"));
    QUrlQuery query;
    // A "+" inside a word is the word's own; between words it joins them.
    QStringList encoded;
    // Taken by value, so the replacement leaves the caller's list alone. "1990" and "A+B" become
    // "1990+A%2BB".
    for (QString word : words)
        encoded << word.replace(u'+', QStringLiteral("%2B"));
    query.addQueryItem(QStringLiteral("q"), encoded.join(u'+'));
    // Replaces any query the setting's own address carried.
    url.setQuery(query);
    return url;
}

QUrl ProbeUrl()
{
    return siteSetting(QStringLiteral("LabelProbeSite"));
}

} // namespace labels
