/*
 * Lets the user choose a picture file, shows it in the window and saves its path in the settings.
 * The dialog's title, filters and preselected name come from the text resources. Showing and
 * saving run inside core::Handle, and the path is returned only when both went through.
 */
#include "ui/frame/background_picture.h"

#include "data/core/app_paths.h"
#include "data/core/error.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"

#include <QFileDialog>

namespace frame {

// "Images|*.bmp;*.jpg|All|*.*" becomes "Images (*.bmp *.jpg)" and "All (*.*)", since Qt separates
// patterns by spaces.
QStringList pictureFilters(const QString &pairs)
{
    QStringList filters;
    const QStringList parts = pairs.split(u'|');
    // A last description without a pattern is dropped; an empty text splits into one part and
    // gives no filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1).trimmed();
        patterns.replace(u';', u' ');
        filters.append(parts.at(i).trimmed() + QStringLiteral(" (") + patterns + u')');
    }
    return filters;
}

QString PickBackgroundPicture(Frame &frame)
{
    core::ErrStep = QStringLiteral("Menu PopUp Décor Central nouvelle image");
    core::ErrFatal = false;
    QFileDialog dialog(frame.window());
    dialog.setObjectName(QStringLiteral("Dial1"));
    dialog.setWindowTitle(core::AppTitle + u' ' + core::ResString(QStringLiteral("CtxtMn0328tit")));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList filters = pictureFilters(core::ResString(QStringLiteral("CtxtMn0728mes")));
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    dialog.selectFile(core::ResString(QStringLiteral("CtxtMn0676mes")));
    core::ErrLabel.clear();
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    QString stored;
    core::Handle(frame.State.Name, QStringLiteral("bgdNou_Click"), [&] {
        core::ErrStep = QStringLiteral("Menu PopUp Décor Central nouvelle image");
        core::ErrLabel = chosen;
        // Shown before it is saved, so a file that cannot be displayed never replaces the stored
        // path.
        if (!frame.showPicture(chosen))
            throw core::Error(core::errnum::InvalidPicture, QStringLiteral("Invalid picture"));
        const QString path = core::toStoredPath(chosen);
        core::SettingSave(frame.key(frame.spec().Keys.Background), path);
        core::SettingRequery();
        // Set last: an exception in any step above leaves the result empty.
        stored = path;
    });
    return stored;
}

} // namespace frame
