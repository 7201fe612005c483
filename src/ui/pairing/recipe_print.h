#pragma once
// The print of a recipe on the program's printer: the text laid out at the width between
// margins of 1440 twips and printed as text, every page headed by a blank line and the dish
// label; every page that another follows carries its number "- n -" at its top right, the
// header and the footer.

#include <QString>

class QTextDocument;

namespace pairing {

// Prints the document; the description of the failure, empty when it printed or when the
// user chose no file to print into.
QString printRecipe(const QTextDocument &doc, const QString &dishLabel);

} // namespace pairing
