/*
 * Wraps a generic RecordTable, built once by rng(), in plain functions for the racks of one owner.
 * Reads go through the table to readWithLayoutWanted, which passes on the flag set by a
 * LayoutWanted scope, so that RngRead knows whether to export the layout to RngTmpPath. Adding and
 * updating take the layout from that same file, which must therefore be ready before the call.
 */
#include "data/db/racks.h"

#include "data/core/errors.h"
#include "data/db/large_values.h"
#include "data/db/table_gateway.h"

#include <QFile>

namespace db {

namespace {

const QString kRng = QStringLiteral("Rng");
const QString kTab = QStringLiteral("Tab");

// Whether the read in progress exports the layout.
bool g_exportLayout = false;

// Carries the choice to the read callback, which receives only the record. The destructor restores
// the earlier value, so nested finds and reads that throw leave the flag as it was.
class LayoutWanted
{
public:
    explicit LayoutWanted(bool wanted) : saved_(g_exportLayout) { g_exportLayout = wanted; }
    ~LayoutWanted() { g_exportLayout = saved_; }
    LayoutWanted(const LayoutWanted &) = delete;
    LayoutWanted &operator=(const LayoutWanted &) = delete;

private:
    bool saved_;
};

void readWithLayoutWanted(RngRow &rec)
{
    RngRead(rec, g_exportLayout);
}

// Add's re-find: the stored row, and its layout in the work file.
void findAdded(RngRow &rec)
{
    RngFindNom(rec, true);
}

Field<RngRow> nom()
{
    return text(QStringLiteral("Nom"), &RngRow::Nom);
}

RecordTable<RngRow> &rng()
{
    static RecordTable<RngRow> t(RngState, [] {
        auto d = describeTable<RngRow>(
            kRng, QStringLiteral("Rng_Id"),
            QStringLiteral("SELECT * FROM Rng WHERE Cli_Id = ? ORDER BY Nom;"), kRng,
            {nom(), number(QStringLiteral("Cli_Id"), &RngRow::Cli_Id),
             id(QStringLiteral("Rng_Id"), &RngRow::Rng_Id), stamp(QStringLiteral("RngMaj"), &RngRow::RngMaj)},
            &RngClose, &findAdded);
        // A function rather than a value, because the description is built once while the owner
        // may differ at each opening.
        d.queryValues = [] { return QVariantList{Client.Cli_Id}; };
        d.open = &RngOpen;
        d.read = &readWithLayoutWanted;
        d.addExtras = [](Recordset &rs) { LoadBlobFromFile(RngTmpPath, rs, kRng, kTab, false); };
        return d;
    }());
    return t;
}

} // namespace

void RngOpen()
{
    auto &t = rng();
    if (t.state().ready()) return;
    t.open();
    if (RngState.RowCount > 0) RngTmpPath = rngTmpPath();
}

void RngClose()
{
    rng().close();
}

void RngRead(RngRow &rec, bool layout)
{
    core::ErrStep = QStringLiteral("Lecture Rangement");
    rng().readColumns(rec);
    if (RngState.Status != 0) {
        if (layout && !RngTmpPath.isEmpty()) core::IgnoreErrors([] { QFile::remove(RngTmpPath); });
        return;
    }
    if (RngState.Rs.value(kTab).isNull()) {
        // A rack without a layout counts as none.
        RngTmpPath.clear();
        // The columns are already in the record by now, so a caller must go by Status and not by a
        // filled name.
        RngState.Status = -1;
    } else if (layout) {
        SaveBlobToFile(RngState.Rs, kRng, kTab, RngTmpPath);
    }
}

void RngFirst(RngRow &rec, bool layout)
{
    LayoutWanted w(layout);
    rng().first(rec);
}

void RngNext(RngRow &rec, bool layout)
{
    LayoutWanted w(layout);
    rng().next(rec);
}

void RngFindId(RngRow &rec, bool layout)
{
    static const Finder<RngRow> f{{byValue(number(QStringLiteral("Rng_Id"), &RngRow::Rng_Id))}};
    LayoutWanted w(layout);
    rng().find(rec, f);
}

void RngFindNom(RngRow &rec, bool layout)
{
    static const Finder<RngRow> f{{byValue(nom())}};
    LayoutWanted w(layout);
    rng().find(rec, f);
}

void RngAdd(RngRow &rec)
{
    rng().add(rec);
}

void RngUpdate(RngRow &rec)
{
    gateway::setContext(kRng);
    Recordset &rs = RngState.Rs;
    gateway::returnToBookmark(RngState);
    rs.setValue(QStringLiteral("Nom"), storedText(rec.Nom.str(), decltype(rec.Nom)::width));
    LoadBlobFromFile(RngTmpPath, rs, kRng, kTab, false);
    gateway::writeStamp(rs, QStringLiteral("RngMaj"));
    rs.update();
    // This must come after update, since requery drops pending values. The rows are sorted by
    // name, so a rack renamed from "A" to "Z" changes place.
    rs.requery();
    gateway::markChanged();
}

void RngDelete()
{
    rng().removeAtBookmark(true);
}

TableState RngState;
QString RngTmpPath;

} // namespace db
