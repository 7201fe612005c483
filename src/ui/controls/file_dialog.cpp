/*
 * Runs a modal file dialog set up for opening or for saving and returns the first path chosen.
 */
#include "ui/controls/file_dialog.h"

#include "ui/frame/background_picture.h"

#include <QFileDialog>

namespace frame {

QString chooseFile(QWidget *owner, const QString &title, const QString &filters, bool save,
                   const QString &folder)
{
    QFileDialog dialog(owner, title);
    if (!folder.isEmpty()) dialog.setDirectory(folder);
    dialog.setObjectName(QStringLiteral("Dial1"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet, which saving needs.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList nameFilters = pictureFilters(filters);
    if (!nameFilters.isEmpty()) dialog.setNameFilters(nameFilters);
    // An accepted dialog without a file gives the same empty result as a cancelled one.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace frame
