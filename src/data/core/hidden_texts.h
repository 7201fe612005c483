#pragma once
// Texts the program keeps for its error reports and information boxes: where a report is
// mailed to, the ownership notice and the support contact.

#include <QString>
#include <QStringList>

namespace core {

// Mail address and subject of the error reports, and the text between the subject and
// the report itself.
QString supportMailAddress();
QString supportMailSubject();

// The maker's ownership notice in the interface language, with the year.
QString ownershipNotice(int year);
// The four pieces of the support contact details.
QStringList supportContactPieces();

} // namespace core
