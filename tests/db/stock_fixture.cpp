/*
 * Opens an empty data file of a given release and fills it with parent rows, a second owner among
 * them.
 */
#include "stock_fixture.h"

#include "reference_fixture.h"
#include "support/test_cellar.h"

namespace stockfix {

void addParents()
{
    // Client.Monnaie refers to Devise, so a currency must exist before an owner.
    cellar::addRow(QStringLiteral("Devise"), {});
    cellar::addParentRows();
    cellar::addRow(QStringLiteral("Client"), {{"Nom", "Autre"}});
    cellar::addRow(QStringLiteral("Cont"), {});
}

void useDataFile(int version)
{
    reftest::useDataFile(version);
    addParents();
}

} // namespace stockfix
