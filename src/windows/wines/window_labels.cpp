/*
 * Places labels from design coordinates and composes captions from the program-wide data file name
 * and owner, read at each call, so a caption already set does not follow a later change of owner.
 */
#include "windows/wines/window_labels.h"

#include "data/core/globals.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/stock_records.h"

#include <QLabel>

namespace wines {

QLabel *placedLabel(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(core::pxRect(left, top, width, height));
    return label;
}

QString OwnerCaption(const QString &title, bool withProgramTitle)
{
    // The forms also differ in blanks: two before the apostrophe with the program's title, one
    // without.
    QString caption = withProgramTitle
                          ? core::AppTitle + QStringLiteral(" - ") + title + QStringLiteral(" -  '")
                          : title + QStringLiteral(" - '");
    return caption + db::DbName.toLower() + QStringLiteral("'   ") + db::Client.Prénom.trimmed() + u' ' +
           db::Client.Nom.trimmed();
}

} // namespace wines
