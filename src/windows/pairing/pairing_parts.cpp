/*
 * Builds the labels, buttons, lists, frame settings and layouts that the pairing windows are put
 * together from. Each widget gets its parent at creation, so Qt deletes it with the window, and
 * carries the object name it was given. Nothing here keeps state; the caption reads the data
 * file's name and the current owner from the shared db records at the moment of the call.
 */
#include "windows/pairing/pairing_parts.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/stock_records.h"
#include "ui/controls/pick_list_keys.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pairing {

QLabel *plainLabel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // Without this Qt guesses the format, and a text that looks like markup would be rendered
    // instead of shown as written.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton *plainButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

QComboBox *pickList(QWidget *parent, const char *name, bool sorted)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(false);
    // The width follows the eight characters set below rather than the longest entry, so refilling
    // the list does not shift the layout.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(8);
    if (sorted) c->setInsertPolicy(QComboBox::InsertAlphabetically);
    frame::ChooseOnKeys(c);
    return c;
}

QString res(const QString &key)
{
    return core::ResString(key);
}

QString windowCaption()
{
    return core::AppTitle + QStringLiteral(" '") + db::DbName.toLower() + QStringLiteral("'   ") +
           db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed();
}

frame::FrameSpec fullFrame(qint32 width, qint32 height)
{
    frame::FrameSpec spec;
    spec.DefaultWidth = width;
    spec.DefaultHeight = height;
    spec.DefaultPicture = QStringLiteral("Images/Veverore.jpg");
    spec.ClosingHelpContext = 1001;
    spec.FormDblClick = true;
    return spec;
}

frame::FrameSpec recipeFrame(qint32 width, qint32 height)
{
    frame::FrameSpec spec;
    spec.DefaultWidth = width;
    spec.DefaultHeight = height;
    spec.Background = false;
    spec.Resizer = false;
    spec.ClosingHelpContext = 1001;
    spec.FormDblClick = true;
    return spec;
}

void styleTitle(QLabel *title)
{
    QFont bold = title->font();
    bold.setBold(true);
    // A 10 point font becomes 13 points.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    title->setFont(bold);
    title->setAlignment(Qt::AlignCenter);
}

QHBoxLayout *buttonRow(QLabel *formName, const QList<QPushButton *> &buttons)
{
    auto *row = new QHBoxLayout;
    row->addWidget(formName);
    row->addStretch();
    for (QPushButton *b : buttons) {
        // PairingWindow passes null for the buttons the consultation lacks.
        if (b) row->addWidget(b);
    }
    return row;
}

void layOutRecipeWindow(QWidget *window, QLabel *title, QLabel *type, QLabel *dish, QWidget *recipe,
                        QHBoxLayout *buttons)
{
    styleTitle(title);
    auto *names = new QHBoxLayout;
    names->addWidget(type, 3);
    names->addWidget(dish, 5);
    // Built on the window, this becomes its top layout, so the window must not have one already.
    auto *all = new QVBoxLayout(window);
    all->addWidget(title);
    all->addLayout(names);
    all->addWidget(recipe, 1);
    all->addLayout(buttons);
}

// The comparison is case-sensitive. Setting the index does not emit activated, so a caller that
// wants the entry's effects must run its click handler itself.
bool selectEntry(QComboBox *list, const QString &text)
{
    const QString wanted = text.trimmed();
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i).trimmed() == wanted) {
            list->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

} // namespace pairing
