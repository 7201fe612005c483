/*
 * Defines the one shared copy of the strings, arrays and recap rows that the header declares
 * extern.
 */
#include "data/stock/stock_list_state.h"

namespace stock {

QString EtatMode = QStringLiteral("0");
QString EtatBuilt = QStringLiteral("0");
std::array<QString, 9> EtatCrit;
QString EtatOption = QStringLiteral("0");
std::array<QString, 9> SortKeys;
QString TSrLibLang;
QVector<RecapRow> RecapCou;
QVector<RecapRow> RecapMil;
QVector<RecapRow> RecapApp;

} // namespace stock
