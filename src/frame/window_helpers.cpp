/*
 * Sets the fonts of a window's controls, asks for a folder, moves a file to the trash and steps
 * through three tables. These functions do not call each other; the table walk depends on
 * callbacks set beforehand.
 */
#include "frame/window_helpers.h"

#include "core/globals.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

namespace frame {

void SetFormFonts(QWidget *window)
{
    if (core::SkipFormFonts || !window) return;
    // In these two windows every named control is restyled, in others only the buttons.
    const bool all =
        window->objectName() == QLatin1String("Fmirl1") || window->objectName() == QLatin1String("FMsg");
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *c : controls) {
        const QString name = c->objectName();
        // Names starting with "qt_" belong to the inner parts of Qt's own widgets.
        if (c->isWindow() || name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        if (!all && !qobject_cast<QAbstractButton *>(c)) continue;
        QFont f = c->font();
        f.setFamily(kButtonFontName);
        // This label takes the font family but keeps its own size and weight.
        if (name != QLatin1String("lblFormName")) {
            f.setPointSize(12);
            f.setBold(true);
        }
        if (f != c->font()) c->setFont(f);
    }
}

QString BrowseForFolder(const QString &title, QWidget *owner)
{
    QFileDialog dialog(owner, title);
    dialog.setObjectName(QStringLiteral("BrowseForFolder"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    // Cancelling and choosing something that is not a folder both give an empty string.
    return QFileInfo(chosen).isDir() ? chosen : QString();
}

bool DeleteToRecycleBin(const QString &path, QWidget *owner)
{
    Q_UNUSED(owner)
    return !path.isEmpty() && QFile::moveToTrash(path);
}

void PreloadTSrCntCat()
{
    for (const TableWalk *t : {&TypSorWalk, &ContWalk, &CategWalk}) {
        // A walk without all three callbacks is skipped, since calling an empty std::function
        // throws.
        if (!t->First || !t->Next || !t->Status) continue;
        t->First();
        while (t->Status() == 0)
            t->Next();
    }
}

} // namespace frame
