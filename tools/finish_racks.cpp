// Build-time tool: finishes the racks of a built data file as the rack wizard finishes a rack
// whose first step was validated. Each rack whose layout holds its header alone gets the
// rows the wizard's cell step offers (every place free on a plain grid, the places of its
// model's cell file on a fixed model), labelled and offset as the preview draws them, and is
// stored at phase 3 through the layout codec. Then every cell row of the file must name a
// place of its rack's layout, one bottle to a place, so that the shipped plans show every
// bottle; a rack or a cell that fails stops the build.
//   mirl-racks DATA_FILE MODEL_FOLDER

#include "data/db/connection.h"
#include "data/racks/rack_layout_codec.h"
#include "data/racks/rack_models.h"
#include "data/racks/rack_wizard_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlDatabase>

#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

using namespace racks;

namespace {

const QString kConn = QStringLiteral("racks");

[[noreturn]] void fail(const QString &rack, const QString &what)
{
    throw std::runtime_error(qPrintable(QStringLiteral("rack %1: %2").arg(rack, what)));
}

void finishLayouts(const QString &modelFolder)
{
    const db::QueryRows racks = db::select(QStringLiteral("SELECT Rng_Id, Nom, Tab FROM Rng"), {}, kConn);
    for (int r = 0; r < racks.count(); ++r) {
        const QString name = racks.value(r, QStringLiteral("Nom")).toString();
        const std::optional<RngLayoutData> stored =
            DecodeRngLayout(racks.value(r, QStringLiteral("Tab")).toByteArray());
        if (!stored) fail(name, QStringLiteral("its layout cannot be read"));
        if (stored->hasRows) continue;
        const FixedModel *model = FixedModelOf(stored->header.Model);
        const QString cellFile = model ? modelFolder + QLatin1String(model->cellFile) : QString();
        const std::optional<QByteArray> finished = WizardLayout(stored->header, cellFile);
        if (!finished) fail(name, QStringLiteral("its first step's header gives no cells"));
        db::exec(QStringLiteral("UPDATE Rng SET Tab = ? WHERE Rng_Id = ?"),
                 {*finished, racks.value(r, QStringLiteral("Rng_Id"))}, kConn);
    }
}

// The cell of a row label and a column number, as the plans find a cell row's place.
const RngLayoutCell *cellAt(const RngLayoutData &layout, const QString &lig, const QString &col)
{
    bool numeric = false;
    const double number = col.trimmed().toDouble(&numeric);
    if (!numeric) return nullptr;
    for (const RngLayoutRow &row : layout.rows) {
        if (row.Label.str().trimmed() != lig.trimmed()) continue;
        for (const RngLayoutCell &cell : row.Cells)
            if (cell.ColIndex == int(std::nearbyint(number)) - 1) return &cell;
        return nullptr;
    }
    return nullptr;
}

void checkCells()
{
    const db::QueryRows cells = db::select(
        QStringLiteral(
            "SELECT Rng.Nom, Rng.Tab, RDt.Lig, RDt.Col FROM RDt JOIN Rng ON Rng.Rng_Id = RDt.Rng_Id "
            "ORDER BY Rng.Nom"),
        {}, kConn);
    QSet<QString> taken;
    for (int r = 0; r < cells.count(); ++r) {
        const QString name = cells.value(r, QStringLiteral("Nom")).toString();
        const QString place = cells.value(r, QStringLiteral("Lig")).toString().trimmed() +
                              QStringLiteral(", ") +
                              cells.value(r, QStringLiteral("Col")).toString().trimmed();
        const std::optional<RngLayoutData> layout =
            DecodeRngLayout(cells.value(r, QStringLiteral("Tab")).toByteArray());
        const RngLayoutCell *cell = layout ? cellAt(*layout, cells.value(r, QStringLiteral("Lig")).toString(),
                                                    cells.value(r, QStringLiteral("Col")).toString())
                                           : nullptr;
        if (!cell || cell->Colour != kFreePlace)
            fail(name, place + QStringLiteral(" is no place of its layout"));
        if (taken.contains(name + u'/' + place)) fail(name, place + QStringLiteral(" holds two bottles"));
        taken.insert(name + u'/' + place);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: mirl-racks DATA_FILE MODEL_FOLDER\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    try {
        db::openSqliteFile(kConn, file);
        db::exec(QStringLiteral("BEGIN"), {}, kConn);
        finishLayouts(QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + u'/');
        checkCells();
        db::exec(QStringLiteral("COMMIT"), {}, kConn);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "mirl-racks: %s: %s\n", qPrintable(file), e.what());
        // No data file is left half made: the next build makes it again.
        QSqlDatabase::removeDatabase(kConn);
        QFile::remove(file);
        return 1;
    }
    return 0;
}
