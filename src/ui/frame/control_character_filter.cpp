#include "ui/frame/control_character_filter.h"

#include "data/core/control_characters.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <memory>

namespace frame {

namespace {

// The property that marks a box taken.
constexpr char kTaken[] = "mirlDropsControls";

bool take(QWidget *box)
{
    if (box->property(kTaken).toBool()) return false;
    box->setProperty(kTaken, true);
    return true;
}

// A one-line box: what an edit of the user leaves is cleaned at once, the cursor kept
// where it stood among the characters that remain, and the edit told again as the user's.
void guardLine(QLineEdit *box)
{
    // A spin box's or date box's own line takes only what its validator accepts.
    if (qobject_cast<QAbstractSpinBox *>(box->parentWidget()) || !take(box)) return;
    QObject::connect(box, &QLineEdit::textEdited, box, [box] {
        const QString text = box->text();
        if (!core::hasControlCharacters(text, core::Lines::One)) return;
        const int cursor = box->cursorPosition();
        const int before = int(std::count_if(text.cbegin(), text.cbegin() + cursor, [](QChar c) {
            return core::isControlCharacter(c.unicode(), core::Lines::One);
        }));
        const QString clean = core::withoutControlCharacters(text, core::Lines::One);
        box->setText(clean);
        box->setCursorPosition(cursor - before);
        Q_EMIT box->textEdited(clean);
    });
}

// A box of several lines: the characters each change added are looked at once the change
// is done, and those that are no text are taken out in the same step of the undo history.
template <class Box> void guardText(Box *box)
{
    if (!take(box)) return;
    QTextDocument *doc = box->document();
    struct Added
    {
        int from = -1;
        int to = -1;
        bool cleaning = false;
    };
    auto added = std::make_shared<Added>();
    QObject::connect(doc, &QTextDocument::contentsChange, box, [added](int at, int, int count) {
        if (added->cleaning || count <= 0) return;
        added->from = added->from < 0 ? at : std::min(added->from, at);
        added->to = std::max(added->to, at + count);
    });
    QObject::connect(doc, &QTextDocument::contentsChanged, box, [added, box, doc] {
        if (added->cleaning || added->from < 0) return;
        const int from = added->from;
        const int to = std::min(added->to, doc->characterCount());
        added->from = added->to = -1;
        if (box->isReadOnly()) return;
        QList<int> controls;
        for (int at = from; at < to; ++at)
            if (core::isControlCharacter(doc->characterAt(at).unicode(), core::Lines::Several))
                controls.append(at);
        if (controls.isEmpty()) return;
        added->cleaning = true;
        QTextCursor cursor(doc);
        cursor.joinPreviousEditBlock();
        // From the last, so that the places of the others stay as found.
        for (auto at = controls.crbegin(); at != controls.crend(); ++at) {
            cursor.setPosition(*at);
            cursor.setPosition(*at + 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        cursor.endEditBlock();
        added->cleaning = false;
    });
}

void guard(QWidget *widget)
{
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        guardLine(line);
    else if (auto *text = qobject_cast<QTextEdit *>(widget))
        guardText(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        guardText(plain);
}

// Boxes made after their window's load (the editors of a table's cells ...) are taken when
// they first get the focus, before any paste can reach them.
void guardBoxesTakingTheFocus()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) {
        if (now) guard(now);
    });
}

} // namespace

void dropControlCharacters(QWidget *window)
{
    guardBoxesTakingTheFocus();
    for (QWidget *w : window->findChildren<QWidget *>())
        guard(w);
}

} // namespace frame
