#pragma once
// The owner window's reads and its save: the owners and currencies it lists, and the owner
// written, with its prices converted into its new currency, in one transaction.

#include "data/db/stock_records.h"
#include "data/wines/currency_conversion.h"

#include <QString>
#include <QVector>

#include <optional>

namespace wines {

// An owner as the window lists it.
struct OwnerLine
{
    qint32 cliId = 0;
    QString nom, prenom, adr1; // trimmed, apostrophes as typed
    qint32 monnaie = 0;
};
// The owners in name and first-name order.
QVector<OwnerLine> OwnerLines();

// A currency as the window offers it.
struct CurrencyLine
{
    qint32 devId = 0;
    QString label; // trimmed
    QString code;  // the three characters as stored
    qint64 rateMicros = 0;
    bool decimals = false;
};
// The currencies in the table's order.
QVector<CurrencyLine> CurrencyLines();

// True when an owner other than `selfId` has this name and first name (as the table's key
// compares them).
bool OwnerNameTaken(const QString &nom, const QString &prenom, qint32 selfId);

// What the window writes: the texts as typed (cut to the column widths, trimmed when
// written) and the owner's currency.
struct OwnerDraft
{
    qint32 cliId = 0; // the row rewritten; 0 adds an owner
    QString nom, prenom, adr1;
    qint32 monnaie = 0;
};

// Adds the owner, or rewrites its row, and then, when a conversion is given, converts the
// owner's prices into that currency, all in one transaction: a failure leaves the owner and
// every price as they were. Returns the stored owner, with its id. Once an owner is stored, a
// pre-loaded data file's first owner is no longer the one to replace.
db::ClientRow SaveOwner(const OwnerDraft &draft, const std::optional<PriceConversion> &conversion = {});

} // namespace wines
