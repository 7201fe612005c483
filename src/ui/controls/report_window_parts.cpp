/*
 * Makes the controls of report windows as children of the parent passed in, each with an object
 * name and a fixed geometry that core::pxRect turns from twips into pixels. Labels and buttons
 * come from the stock makers and take their text format and Return handling from there, while
 * lists and drop-down lists are made here. No layout is involved, so a control stays where it was
 * placed until code moves or resizes it.
 */
#include "ui/controls/report_window_parts.h"

#include "data/core/texts.h"
#include "data/core/twips.h"
#include "ui/controls/pick_list_keys.h"
#include "ui/controls/window_parts.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace reports {

QLabel *placedLabel(QWidget *parent, const char *name, const QRect &twips, Qt::Alignment align)
{
    QLabel *l = stock::plainLabel(parent, name);
    l->setGeometry(core::pxRect(twips.x(), twips.y(), twips.width(), twips.height()));
    l->setAlignment(align);
    return l;
}

QPushButton *placedButton(QWidget *parent, const char *name, const QRect &twips)
{
    QPushButton *b = stock::plainButton(parent, name);
    b->setGeometry(core::pxRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return b;
}

QListWidget *placedList(QWidget *parent, const char *name, const QRect &twips)
{
    auto *l = new QListWidget(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(core::pxRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return l;
}

void showWholeRows(QListWidget *list)
{
    // A row of text is as high as a line of the list's font (the rows carry no icon).
    const int row = list->fontMetrics().height();
    // frameWidth() is the thickness of one side; top and bottom both take height from the rows.
    const int frame = 2 * list->frameWidth();
    // With rows of 16 pixels, a frame of 1 and a height of 100, (100 - 2) / 16 gives 6 rows and
    // the list becomes 98 high. A list lower than one row grows to hold one.
    const int rows = std::max(1, (list->height() - frame) / row);
    list->resize(list->width(), frame + rows * row);
}

QComboBox *placedCombo(QWidget *parent, const QString &name, const QRect &twips)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(core::pxRect(twips.x(), twips.y(), twips.width(), twips.height()));
    frame::ChooseOnKeys(c);
    return c;
}

QLabel *titleLabel(QWidget *parent, const QRect &twips, double scale)
{
    QLabel *l = placedLabel(parent, "lblTitre", twips, Qt::AlignCenter);
    QFont big = l->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * scale);
    l->setFont(big);
    l->setStyleSheet(QStringLiteral("color: red"));
    return l;
}

QString text(const char *key)
{
    return core::ResString(QLatin1String(key));
}

QString shared(const char *key)
{
    return core::SharedText(QLatin1String(key));
}

} // namespace reports
