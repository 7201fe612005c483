/*
 * Reads and writes the rows of Etiquet and moves their picture values between the database and
 * files. First and Next move the rows of EtiquetState, then read: the record is filled, the
 * picture column exported and PicPath pointed at the export. Writes go the other way, from the
 * record and PicPath into the row. Both directions share PicPath, so set it after the last read
 * and before Add or Update.
 */
#include "data/db/label_pictures.h"

#include "data/core/errors.h"
#include "data/db/large_values.h"
#include "data/db/table_gateway.h"

#include <QFile>

namespace db {

namespace {

const QString kEtiquet = QStringLiteral("Etiquet");
const QString kImg = QStringLiteral("EtiImg");

Field<EtiquetRow> num(const char *column, qint32 EtiquetRow::*member)
{
    return number(QString::fromLatin1(column), member);
}

RecordTable<EtiquetRow> &etiquet()
{
    static RecordTable<EtiquetRow> t(EtiquetState, [] {
        auto d = describeTable<EtiquetRow>(
            kEtiquet, QStringLiteral("Eti_Id"),
            QStringLiteral("SELECT * FROM Etiquet ORDER BY Pay_Id, Ter_Id, App_Id, Cru_Id, Cat_Id, Mil_Id;"),
            QStringLiteral("Etiq"),
            {id(QStringLiteral("Eti_Id"), &EtiquetRow::Eti_Id), num("Pay_Id", &EtiquetRow::Pay_Id),
             num("Ter_Id", &EtiquetRow::Ter_Id), num("Cat_Id", &EtiquetRow::Cat_Id),
             num("App_Id", &EtiquetRow::App_Id), num("Cru_Id", &EtiquetRow::Cru_Id),
             num("Mil_Id", &EtiquetRow::Mil_Id), stamp(QStringLiteral("EtiMaj"), &EtiquetRow::EtiMaj)},
            &EtiquetClose, &EtiquetFindVintage);
        d.words.open = d.words.read = kEtiquet;
        d.read = &EtiquetRead;
        // With asPath true the column gets the path's bytes, not the picture. The file is still
        // opened and read first: an empty PicPath or a link at the path raises the access error,
        // and a missing file is created empty.
        d.addExtras = [](Recordset &rs) { LoadBlobFromFile(PicPath, rs, kEtiquet, kImg, true); };
        return d;
    }());
    return t;
}

void removeWorkFile()
{
    core::IgnoreErrors([] { QFile::remove(picTmpPath()); });
}

// The row reached by First or Next is read; without one nothing changes.
void readWhenOnRow(EtiquetRow &rec)
{
    if (EtiquetState.Status != 0) return;
    rec.Eti_Id = EtiquetState.Rs.value(QStringLiteral("Eti_Id")).toInt();
    EtiquetRead(rec);
}

} // namespace

void EtiquetOpen()
{
    etiquet().open();
}

void EtiquetClose()
{
    gateway::setContext(QStringLiteral("Etiq"));
    gateway::closeRows(EtiquetState, true);
    gateway::closeRows(EtiquetViewState, false);
}

void EtiquetRead(EtiquetRow &rec)
{
    etiquet().readColumns(rec);
    // Without a row, neither the path nor the exported file of an earlier row may remain, or they
    // could be taken for this record's picture.
    if (EtiquetState.Status != 0) {
        PicPath.clear();
        removeWorkFile();
        return;
    }
    if (EtiquetState.Rs.value(kImg).isNull()) {
        // A row without a picture counts as none; its ids stay read.
        PicPath.clear();
        // Status -1 thus means either no row or a row without a picture; First and Next pass it on
        // unchanged.
        EtiquetState.Status = -1;
        return;
    }
    PicPath = picTmpPath();
    SaveBlobToFile(EtiquetState.Rs, kEtiquet, kImg, PicPath);
}

void EtiquetFirst(EtiquetRow &rec)
{
    gateway::setContext(QStringLiteral("Etiq"));
    etiquet().openIfNeeded();
    Recordset &rs = EtiquetState.Rs;
    if (rs.recordCount() <= 0) {
        EtiquetState.Status = -1;
    } else {
        rs.moveFirst();
        EtiquetState.Status = 0;
        // EtiquetUpdate goes back to this bookmark before it writes.
        EtiquetState.Bookmark = rs.bookmark();
    }
    readWhenOnRow(rec);
}

void EtiquetNext(EtiquetRow &rec)
{
    gateway::setContext(QStringLiteral("Etiq"));
    etiquet().openIfNeeded();
    gateway::moveNext(EtiquetState, NextMode::StopAtEnd, true);
    readWhenOnRow(rec);
}

void EtiquetFindId(EtiquetRow &rec)
{
    static const Finder<EtiquetRow> f{{byValue(num("Eti_Id", &EtiquetRow::Eti_Id))}};
    etiquet().find(rec, f);
}

void EtiquetFindKey(EtiquetRow &rec)
{
    static const Finder<EtiquetRow> f{
        {byValue(num("Pay_Id", &EtiquetRow::Pay_Id)), byValue(num("Ter_Id", &EtiquetRow::Ter_Id)),
         byValue(num("App_Id", &EtiquetRow::App_Id)), byValue(num("Cru_Id", &EtiquetRow::Cru_Id)),
         byValue(num("Cat_Id", &EtiquetRow::Cat_Id)), byValue(num("Mil_Id", &EtiquetRow::Mil_Id))}};
    etiquet().find(rec, f);
}

// Takes the first label whose vintage text is not above the wanted one, then looks it up by its
// id. The query already fixes the vintage by Mil_Id, and its inner joins drop labels whose colour,
// country or region row is missing. Texts are compared: with Mill.MilLib "2005", a "2003" row is
// taken and a "2007" row is not.
void EtiquetFindVintage(EtiquetRow &rec)
{
    gateway::setContext(QStringLiteral("Etiq"));
    const QueryRows rows = select(
        QStringLiteral(
            "SELECT Etiquet.Eti_Id, Mill.MilLib FROM Etiquet "
            "INNER JOIN Categ ON Categ.Cat_Id = Etiquet.Cat_Id "
            "INNER JOIN Mill ON Mill.Mil_Id = Etiquet.Mil_Id "
            "INNER JOIN Pays ON Pays.Pay_Id = Etiquet.Pay_Id "
            "INNER JOIN Terroir ON Terroir.Ter_Id = Etiquet.Ter_Id AND Terroir.Pay_Id = Pays.Pay_Id "
            "WHERE Etiquet.Cat_Id = ? AND Etiquet.App_Id = ? AND Etiquet.Cru_Id = ? AND Mill.Mil_Id = ? "
            "ORDER BY Mill.MilLib DESC"),
        {rec.Cat_Id, rec.App_Id, rec.Cru_Id, rec.Mil_Id});
    rec.Eti_Id = 0;
    if (rows.count() == 0) EtiquetState.Status = -1;
    const QString wanted = Mill.MilLib.trimmed();
    for (int r = 0; r < rows.count(); ++r) {
        if (rows.value(r, QStringLiteral("MilLib")).toString().trimmed() <= wanted) {
            EtiquetState.Status = 0;
            rec.Eti_Id = rows.value(r, QStringLiteral("Eti_Id")).toInt();
            break;
        }
    }
    // When no label was accepted, Eti_Id is still 0 here and the search runs for that id.
    EtiquetFindId(rec);
}

void EtiquetAdd(EtiquetRow &rec)
{
    etiquet().add(rec);
}

void EtiquetUpdate(EtiquetRow &rec)
{
    gateway::setContext(QStringLiteral("Etiq"));
    Recordset &rs = EtiquetState.Rs;
    // The column writes below act on the current row, so the rows must first be back on the
    // bookmarked one.
    gateway::returnToBookmark(EtiquetState);
    etiquet().writeColumns(rec);
    // After a read PicPath names the work file, which the next read overwrites: the row
    // keeps its picture unless the caller gave another file.
    if (!PicPath.isEmpty() && PicPath != picTmpPath()) LoadBlobFromFile(PicPath, rs, kEtiquet, kImg, true);
    // Comes after the picture step, so when LoadBlobFromFile throws, the row is not stored.
    rs.update();
    gateway::markChanged();
}

void EtiquetDelete(EtiquetRow &rec)
{
    etiquet().removeById(rec.Eti_Id, true);
}

TableState EtiquetState;
TableState EtiquetViewState;
QString PicPath;

} // namespace db
