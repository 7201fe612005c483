/*
 * Gives the extraction its two modal questions, a Yes/No/Cancel box and a masked text prompt.
 * Neither is reachable from there until installUnzipQuestions has stored their addresses in
 * core::callbacks.
 */
#include "ui/update/unzip_questions.h"

#include "data/core/callbacks.h"
#include "data/core/messages.h"
#include "data/core/startup_state.h"
#include "data/core/texts.h"
#include "ui/messages/message_box.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace update {

namespace {

qint16 askReplaceFile(const QString &path)
{
    core::MsgTitle = core::ResString(QStringLiteral("MMirl11238mes"));
    return core::ShowMsg(QStringLiteral("Overwrite ") + path + QStringLiteral("?"),
                         core::msg::Exclamation + core::msg::YesNoCancel,
                         QStringLiteral("UNZip - File Already Exists!"));
}

QString askArchivePassword()
{
    QInputDialog box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowTitle(core::ApplicationTitle());
    box.setLabelText(QStringLiteral("Please Enter The Password!"));
    box.setTextEchoMode(QLineEdit::Password);
    // A dismissed box and an accepted empty entry both come back as an empty string, so a caller
    // testing isEmpty() sees one and the same answer.
    if (box.exec() != QDialog::Accepted) return {};
    return box.textValue();
}

} // namespace

void installUnzipQuestions()
{
    core::callbacks::askReplaceFile = &askReplaceFile;
    core::callbacks::askArchivePassword = &askArchivePassword;
}

} // namespace update
