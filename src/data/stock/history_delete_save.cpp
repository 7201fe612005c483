#include "data/stock/history_delete_save.h"

#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "data/db/exit_comments.h"
#include "data/db/linked_rows.h"
#include "data/db/movements.h"
#include "data/db/rack_cells.h"
#include "data/db/stamp.h"
#include "data/db/stock_lines.h"
#include "data/db/transaction.h"
#include "data/db/typed_query.h"

#include <limits>

namespace stock {

namespace {

struct Found
{
    qint32 movementQuantity = 0;
    qint32 lineId = 0;
    qint32 lineQuantity = 0;
    DeletionCheck check = DeletionCheck::Allowed;
};

QString table(const MovementRef &ref)
{
    return ref.exit ? QStringLiteral("Sortie") : QStringLiteral("Entree");
}

QString idColumn(const MovementRef &ref)
{
    return ref.exit ? QStringLiteral("MvS_Id") : QStringLiteral("MvE_Id");
}

// The movement by its id, and the stock line of its owner, wine and container, both read
// in the data file: another copy of the program may have changed them meanwhile.
Found find(const MovementRef &ref)
{
    Found f;
    struct Movement
    {
        QVariantList key;
        qint32 quantity = 0;
    };
    const QVector<Movement> movements = db::queryRows<Movement>(
        QStringLiteral("SELECT Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, Cnt_Id, \"QtéCnt\" "
                       "FROM %1 WHERE %2 = ?")
            .arg(table(ref), idColumn(ref)),
        {ref.id}, [](const QSqlQuery &q, Movement &m) {
            for (int i = 0; i < 8; ++i)
                m.key.append(q.value(i).toInt());
            m.quantity = q.value(8).toInt();
        });
    if (movements.isEmpty()) {
        f.check = DeletionCheck::NoMovement;
        return f;
    }
    f.movementQuantity = movements.first().quantity;
    const QVector<std::pair<qint32, qint32>> lines = db::queryRows<std::pair<qint32, qint32>>(
        QStringLiteral("SELECT Sol_Id, \"QtéCnt\" FROM Solde WHERE Cli_Id = ? AND Pay_Id = ? AND Ter_Id = ? "
                       "AND Cat_Id = ? AND App_Id = ? AND Cru_Id = ? AND Mil_Id = ? AND Cnt_Id = ? "
                       "ORDER BY Sol_Id LIMIT 1"),
        movements.first().key, [](const QSqlQuery &q, std::pair<qint32, qint32> &line) {
            line = {q.value(0).toInt(), q.value(1).toInt()};
        });
    if (lines.isEmpty()) {
        f.check = DeletionCheck::NoStockLine;
        return f;
    }
    f.lineId = lines.first().first;
    f.lineQuantity = lines.first().second;
    if (!ref.exit && f.movementQuantity > f.lineQuantity) f.check = DeletionCheck::TooManyBottles;
    return f;
}

} // namespace

DeletionCheck CheckMovementDeletion(const MovementRef &movement)
{
    return find(movement).check;
}

DeletionCheck DeleteMovement(const MovementRef &ref)
{
    DeletionStep = QStringLiteral("Solde");
    {
        db::Transaction transaction;
        const Found f = find(ref);
        if (f.check != DeletionCheck::Allowed) return f.check;
        const qint64 quantity = ref.exit ? qint64(f.lineQuantity) + f.movementQuantity
                                         : qint64(f.lineQuantity) - f.movementQuantity;
        if (quantity > std::numeric_limits<qint32>::max())
            throw db::DbError(db::dberr::Failed, QStringLiteral("Overflow"));
        if (quantity == 0 && !ref.exit) {
            // Its rack cells go with it.
            db::exec(QStringLiteral("DELETE FROM Solde WHERE Sol_Id = ?"), {f.lineId});
        } else {
            db::SetMajStamp();
            db::exec(QStringLiteral("UPDATE Solde SET \"QtéCnt\" = ?, SolMaj = ? WHERE Sol_Id = ?"),
                     {qint32(quantity), db::StampDate + db::StampTime, f.lineId});
        }
        DeletionStep = ref.exit ? QStringLiteral("Delete Sortie") : QStringLiteral("Delete Entrée");
        // An exit's comment goes with it, also where the data file does not tie them.
        db::DeleteWithLinkedRows(table(ref), idColumn(ref), {ref.id});
        transaction.commit();
    }
    db::DataDirty = QStringLiteral("1");
    // The cached rows of the tables written, and of those that lost rows with them, are
    // read afresh at their next use.
    db::SoldeClose();
    db::EntreeClose();
    db::SortieClose();
    db::RDtClose();
    db::CmtSorClose();
    return DeletionCheck::Allowed;
}

QString DeletionStep;

} // namespace stock
