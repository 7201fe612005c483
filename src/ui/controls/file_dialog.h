#pragma once
// The file dialog of the windows (Dial1), to open an existing file or to name a file to save.

#include <QString>

class QWidget;

namespace frame {

// `filters` is the language file's "description|pattern|..." text, which also shows which
// files are meant; the dialog starts in `folder` when one is given. Returns the chosen path,
// or empty text when cancelled.
QString chooseFile(QWidget *owner, const QString &title, const QString &filters, bool save,
                   const QString &folder = {});

} // namespace frame
