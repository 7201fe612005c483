#include "stock_fixture.h"

#include "data_rows.h"
#include "reference_fixture.h"

namespace stockfix {

void addParents()
{
    fixture::addRow(QStringLiteral("Devise"), {});
    fixture::addParentRows();
    fixture::addRow(QStringLiteral("Client"), {{"Nom", "Autre"}});
    fixture::addRow(QStringLiteral("Cont"), {});
}

void useDataFile(int version)
{
    reftest::useDataFile(version);
    addParents();
}

} // namespace stockfix
