#pragma once
// Texts the program keeps for its error reports: where a report is mailed to.

#include <QString>

namespace core {

// Mail address and subject of the error reports, and the text between the subject and
// the report itself.
QString supportMailAddress();
QString supportMailSubject();

} // namespace core
