/*
 * Builds the parts shared by the small entry dialogs at fixed places given in twips. The
 * constructor makes the frame, title and corner label; addBox adds the input box and the Save
 * button. load comes last, because it hands that button to the frame for its tip.
 */
#include "windows/stock/creation_dialog.h"

#include "data/core/twips.h"
#include "ui/frame/frame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stock {

CreationDialog::CreationDialog(const QString &name, const frame::FrameSpec &spec, const QString &titleLine,
                               QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    frame = new frame::Frame(this, spec);
    resize(core::pxSize(7110, 3015));
    lblTitre = new QLabel(titleLine, this);
    lblTitre->setObjectName(QStringLiteral("lblTitre"));
    // Plain text keeps a title that holds markup characters from being read as rich text.
    lblTitre->setTextFormat(Qt::PlainText);
    lblTitre->setAlignment(Qt::AlignCenter);
    lblTitre->setGeometry(core::pxRect(30, 570, 7035, 510));
    QFont bold = lblTitre->font();
    bold.setBold(true);
    lblTitre->setFont(bold);
    lblFormName = new QLabel(this);
    lblFormName->setObjectName(QStringLiteral("lblFormName"));
    lblFormName->setGeometry(core::pxRect(30, 2730, 960, 240));
}

QLineEdit *CreationDialog::addBox(const char *name, const QString &saveText)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(core::pxRect(2880, 1470, 1320, 285));
    btnEnregistrer = new QPushButton(saveText, this);
    btnEnregistrer->setObjectName(QStringLiteral("btnEnregistrer"));
    btnEnregistrer->setGeometry(core::pxRect(5040, 2520, 2010, 465));
    // Enter in the box presses this button. The dialog owns both controls as their parent, so the
    // caller must not delete the returned box.
    btnEnregistrer->setDefault(true);
    box->setFocus();
    return box;
}

void CreationDialog::load(const QString &tipText, const QString &tipTitle)
{
    // The version in the corner is wider than its place in some fonts.
    frame->keepTextsWhole({lblFormName});
    frame->load();
    frame->setTip(btnEnregistrer, tipText, tipTitle);
}

} // namespace stock
