#include "data/racks/rack_save.h"

#include "data/core/control_characters.h"
#include "data/db/connection.h"
#include "data/db/stamp.h"
#include "data/db/table_gateway.h"
#include "data/db/transaction.h"

namespace racks {

namespace {

struct StoredRack
{
    qint32 id = 0;
    qint32 owner = 0;
};

// The rack whose name the unique key takes as this one, by the column's own comparison.
std::optional<StoredRack> rackNamed(const QString &name)
{
    const db::QueryRows rows =
        db::select(QStringLiteral("SELECT Rng_Id, Cli_Id FROM Rng WHERE Nom = ?"), {name.trimmed()});
    if (rows.count() == 0) return std::nullopt;
    return StoredRack{rows.rows[0][0].toInt(), rows.rows[0][1].toInt()};
}

} // namespace

bool OwnerHasRack(qint32 owner, const QString &name)
{
    const std::optional<StoredRack> rack = rackNamed(name);
    return rack && rack->owner == owner;
}

RackSaveResult SaveRack(const RackDraft &draft, bool replaceWithBottles)
{
    RackSaveResult result;
    db::checkWriteAllowed(QStringLiteral("Rng"));
    // The name is looked up as it will be stored: without the control characters that the
    // store drops (a work file may hold some), so that a taken name is told as taken.
    const QString name = core::withoutControlCharacters(draft.name, core::Lines::One).trimmed();
    db::Transaction t;
    if (const std::optional<StoredRack> stored = rackNamed(name)) {
        if (!draft.mayReplace || stored->owner != draft.owner) {
            result.outcome = RackSaveOutcome::NameTaken;
            return result;
        }
        result.bottles =
            db::scalar(QStringLiteral("SELECT COUNT(*) FROM RDt WHERE Rng_Id = ?"), {stored->id}).toInt();
        if (result.bottles > 0 && !replaceWithBottles) {
            result.outcome = RackSaveOutcome::HoldsBottles;
            return result;
        }
        // Its cells go with it, by the cascading delete.
        db::exec(QStringLiteral("DELETE FROM Rng WHERE Rng_Id = ?"), {stored->id});
    }
    db::exec(QStringLiteral("INSERT INTO Rng (Nom, Tab, Cli_Id, RngMaj) VALUES (?, ?, ?, ?)"),
             {name, draft.layout, draft.owner, db::currentStamp()});
    result.rackId = db::scalar(QStringLiteral("SELECT last_insert_rowid()")).toInt();
    t.commit();
    db::gateway::markChanged();
    result.outcome = RackSaveOutcome::Stored;
    return result;
}

} // namespace racks
