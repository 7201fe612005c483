/*
 * Lists owners and currencies, tests whether an owner's name is in use, and saves an owner with an
 * optional price conversion. SaveOwner writes the owner first, because the conversion needs its
 * id, then converts and commits. Only after the commit does it clear the pre-loaded flag and close
 * the cached tables, so an exception on the way leaves both untouched. OwnerNameTaken is not
 * called by SaveOwner; a caller that wants the test makes it beforehand.
 */
#include "data/wines/owner_save.h"

#include "data/core/text_helpers.h"
#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "data/db/movements.h"
#include "data/db/new_data_file.h"
#include "data/db/owners.h"
#include "data/db/rack_view.h"
#include "data/db/stock_lines.h"
#include "data/db/table_state.h"
#include "data/db/transaction.h"
#include "data/db/typed_query.h"

namespace wines {

QVector<OwnerLine> OwnerLines()
{
    return db::queryRows<OwnerLine>(
        QStringLiteral("SELECT Cli_Id, Nom, Prénom, Adr1, Monnaie FROM Client ORDER BY Nom, Prénom"), {},
        [](const QSqlQuery &q, OwnerLine &o) {
            o.cliId = q.value(0).toInt();
            o.nom = q.value(1).toString().trimmed();
            db::UnescapeApos(o.nom);
            o.prenom = q.value(2).toString().trimmed();
            o.adr1 = q.value(3).toString().trimmed();
            o.monnaie = q.value(4).toInt();
        });
}

QVector<CurrencyLine> CurrencyLines()
{
    return db::queryRows<CurrencyLine>(
        QStringLiteral("SELECT Dev_Id, DevLib, DevCod, Taux, Decim FROM Devise"), {},
        [](const QSqlQuery &q, CurrencyLine &c) {
            c.devId = q.value(0).toInt();
            c.label = q.value(1).toString().trimmed();
            c.code = q.value(2).toString();
            // Rounded to millionths once here, so that conversions work on a whole number and not
            // on the binary rate.
            c.rateMicros = RateMicros(q.value(3).toDouble());
            c.decimals = q.value(4).toInt() != 0;
        });
}

bool OwnerNameTaken(const QString &nom, const QString &prenom, qint32 selfId)
{
    // The cut to 32 characters comes before the escaping, as it applies to the name as typed. Only
    // Nom is escaped; Prénom is compared as it is, just as OwnerLines unescapes Nom alone.
    QString stored = core::LeftWhole(nom, 32);
    db::EscapeApos(stored);
    return db::scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Client WHERE Nom = ? AND Prénom = ? "
                                     "AND Cli_Id <> ?)"),
                      {db::storedText(stored, 32), db::storedText(core::LeftWhole(prenom, 32), 32), selfId})
        .toBool();
}

db::ClientRow SaveOwner(const OwnerDraft &draft, const std::optional<PriceConversion> &conversion)
{
    // Stored trimmed, and found again by the name and first name as stored.
    db::ClientRow rec;
    // Cut first, then trimmed, because the cut itself can leave a blank at the end.
    rec.Nom = core::LeftWhole(draft.nom, 32).trimmed();
    rec.Prénom = core::LeftWhole(draft.prenom, 32).trimmed();
    rec.Adr1 = core::LeftWhole(draft.adr1, 32).trimmed();
    rec.Monnaie = draft.monnaie;
    {
        // The inner block ends the transaction's life before the cached tables are closed below.
        db::Transaction transaction;
        if (draft.cliId == 0) {
            db::ClientAdd(rec);
            if (rec.Cli_Id == 0)
                throw db::DbError(db::dberr::RowNotFound,
                                  QStringLiteral("The new owner was not found again."));
        } else {
            // The update rewrites the row the last find stands on.
            db::ClientRow at;
            // The find fills its own record, so the new values in rec are kept for the update.
            at.Cli_Id = draft.cliId;
            db::ClientFindId(at);
            if (db::ClientState.Status != 0)
                throw db::DbError(db::dberr::RowNotFound,
                                  QStringLiteral("The owner is no longer in the data file."));
            rec.Cli_Id = draft.cliId;
            db::ClientUpdate(rec);
        }
        if (conversion) ConvertOwnerPrices(rec.Cli_Id, *conversion);
        transaction.commit();
    }
    db::NewBasePreloaded = false;
    if (conversion) {
        // Their cached rows hold the prices as they were.
        db::SoldeClose();
        db::EntreeClose();
        db::SortieClose();
        db::RngViewClose();
    }
    // The caller gets the name with its apostrophes as typed, in the same form as OwnerLines gives
    // it.
    QString nom = rec.Nom.str();
    db::UnescapeApos(nom);
    rec.Nom = nom;
    return rec;
}

} // namespace wines
