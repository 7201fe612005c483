/*
 * Keeps a notes box and its two buttons in step with the stored notes. load() sets the reference
 * text, each edit runs txtNotes_Change(), which compares the box with it, and a successful save
 * replaces the reference and runs the same comparison again.
 */
#include "windows/stock/notes_editor.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/stock/notes_save.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/save_guard.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace stock {

NotesEditor::NotesEditor(frame::Frame *frame, QPlainTextEdit *box, QPushButton *save, QPushButton *close,
                         const QString &section, const char *changedTip)
    : QObject(box), frame_(frame), box_(box), save_(save), close_(close), section_(section),
      changedTip_(QLatin1String(changedTip))
{
    connect(box_, &QPlainTextEdit::textChanged, this, [this] { txtNotes_Change(); });
    connect(save_, &QPushButton::clicked, this, [this] { btnEnregistrer_Click(); });
}

void NotesEditor::load(const QString &stored)
{
    // The reference is set before the box is filled, because setPlainText() emits textChanged and
    // txtNotes_Change() then compares the box with stored_.
    stored_ = stored;
    box_->setPlainText(stored);
    save_->setText(core::ResString(
        section_ + (stored.trimmed().isEmpty() ? QStringLiteral("0088btn") : QStringLiteral("0330btn"))));
    close_->setText(core::SharedText(QStringLiteral("MMirl20090btn")));
    save_->setEnabled(false);
}

void NotesEditor::txtNotes_Change()
{
    // Blanks at either end do not count: "Rond " against a stored "Rond" leaves Save disabled.
    const bool changed = box_->toPlainText().trimmed() != stored_.trimmed();
    const bool mayWrite = db::UserRights == QLatin1String("ALL") || db::UserRights == QLatin1String("ECR");
    save_->setEnabled(changed && mayWrite);
    close_->setText(changed ? core::ResString(section_ + QStringLiteral("0322btn"))
                            : core::SharedText(QStringLiteral("MMirl20090btn")));
    if (!core::InfoBullesOn) return;
    if (changed)
        frame_->setTip(close_, core::ResString(section_ + changedTip_),
                       core::ResString(section_ + QStringLiteral("0598ttt")));
    else
        frame_->setTip(close_, core::SharedText(QStringLiteral("MMirl20906tip")),
                       core::ResString(section_ + QStringLiteral("0860ttt")));
}

void NotesEditor::btnEnregistrer_Click()
{
    const QString typed = box_->toPlainText();
    QString saved;
    if (!core::HandleSave(section_, QStringLiteral("btnEnregistrer_Click"), [&] { saved = SaveNotes(typed); },
                          {tellRefusedWrite, {}}))
        return;
    // Reached only when HandleSave() reports success. After a refused save stored_ keeps the old
    // notes, so the typed text still counts as changed and can be saved again.
    stored_ = saved;
    txtNotes_Change();
}

} // namespace stock
