/*
 * Makes the named controls of the stock windows, arranges them in three bands and tells a save
 * refused by the user's rights. A text box gets its length limit and its guard against half
 * characters together through limitLength, and the help mark starts as a plain label. layOutWindow
 * only arranges controls that the caller has already made, turning its twips into pixels with
 * core::px.
 */
#include "ui/controls/window_parts.h"

#include "data/core/errors.h"
#include "data/core/twips.h"
#include "ui/messages/save_guard.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace stock {

QLabel *plainLabel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // Left to detect the format itself, a QLabel would render text that looks like markup as rich
    // text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

namespace {

// Drops the first half of a pair that a cut at the length limit separated from its second.
class WholeCharacters : public QValidator
{
public:
    using QValidator::QValidator;
    // Repairs the input in place and answers Acceptable whatever it holds, so typing is never
    // refused. With a limit of 3, "ab" and a surrogate pair are cut to "ab" and a lone high half;
    // index 2 is removed and a cursor at 3 goes back to 2.
    State validate(QString &input, int &pos) const override
    {
        // Going from the end, a removal does not shift the indices still to be looked at.
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            if (!input.at(i).isHighSurrogate() || (i + 1 < input.size() && input.at(i + 1).isLowSurrogate()))
                continue;
            input.remove(i, 1);
            if (pos > i) --pos;
        }
        return Acceptable;
    }
};

} // namespace

QLineEdit *textBox(QWidget *parent, const char *name, int maxLength)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(QLatin1String(name));
    limitLength(b, maxLength);
    return b;
}

void limitLength(QLineEdit *box, int maxLength)
{
    box->setMaxLength(maxLength);
    // A validator already there stays, so a second call changes only the length. The box owns the
    // guard.
    if (!box->validator()) box->setValidator(new WholeCharacters(box));
}

bool typesPrintable(const QKeyEvent *key)
{
    // toUcs4 joins a surrogate pair into one code point, which isPrint can then judge whole. Keys
    // without text, such as the arrows, give an empty list and so false.
    const QList<uint> characters = key->text().toUcs4();
    return !characters.isEmpty() && QChar::isPrint(char32_t(characters.first()));
}

QPushButton *plainButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

QLabel *helpMark(QWidget *parent, const char *name)
{
    QLabel *l = plainLabel(parent, name);
    l->setText(QStringLiteral("?"));
    QFont big = l->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.6);
    l->setFont(big);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// The window must not have a layout yet, and `fields` must not belong to another one, since the
// window's layout takes it over.
void layOutWindow(QWidget *window, QLayout *fields, QLabel *appli, QLabel *owner,
                  const QList<QLabel *> &notices, QLabel *help, const QList<QPushButton *> &buttons,
                  int buttonWidth)
{
    auto *top = new QHBoxLayout;
    top->addWidget(appli);
    top->addStretch();
    top->addWidget(owner);

    auto *bottom = new QHBoxLayout;
    for (QLabel *l : notices)
        bottom->addWidget(l);
    bottom->addStretch();
    bottom->addWidget(help);
    bottom->addSpacing(core::px(300));
    for (QPushButton *b : buttons) {
        b->setMinimumWidth(core::px(buttonWidth));
        bottom->addWidget(b);
    }

    auto *all = new QVBoxLayout(window);
    all->setContentsMargins(core::px(240), core::px(180), core::px(240), core::px(120));
    all->addLayout(top);
    all->addSpacing(core::px(120));
    all->addLayout(fields);
    // Only the fields stretch, so they take the extra height when the window grows.
    all->setStretchFactor(fields, 1);
    all->addSpacing(core::px(120));
    all->addLayout(bottom);
}

bool tellRefusedWrite(const core::ErrorInfo &error)
{
    // False means nothing was shown, and telling the error is left to the caller.
    if (!core::RefusedByRights(error)) return false;
    core::TellRefusedWrite();
    return true;
}

} // namespace stock
