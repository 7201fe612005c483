/*
 * Supplies the common base of the information boxes. The InfoBox constructor creates the frame and
 * fills the heading, but gives the widgets no geometry and does not load the frame: the derived
 * constructor does both, as BteAprop shows, after adding its own widgets. Widgets are children of
 * the box, which deletes them with itself.
 */
#include "windows/main/info_box_parts.h"

#include "data/core/globals.h"
#include "data/core/hidden_texts.h"
#include "data/core/texts.h"
#include "ui/controls/maker_logo.h"
#include "ui/frame/frame.h"
#include "ui/frame/frame_spec.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QPushButton>

namespace mainwin {

QString titleWithoutVersion(const QString &title)
{
    // "Mirl V5" has its V at 5 and keeps 4 characters, "Mirl". A title with no V, or with one at
    // the very start, is returned whole; a V inside the name cuts there too.
    const qsizetype v = title.indexOf(u'V');
    return v < 1 ? title : title.left(v - 1);
}

frame::FrameSpec infoBoxSpec(qint32 width, qint32 height, double aspect)
{
    frame::FrameSpec spec;
    spec.DefaultWidth = width;
    spec.DefaultHeight = height;
    spec.Aspect = aspect;
    spec.Extra = 0;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    return spec;
}

QLabel *makeLabel(QWidget *parent, const char *name, double pointSize, bool bold)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    // With size 0 the label keeps the font inherited from its parent, and bold has no effect.
    if (pointSize > 0) {
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSizeF(pointSize);
        f.setBold(bold);
        label->setFont(f);
    }
    return label;
}

InfoBox::InfoBox(const QString &name, const frame::FrameSpec &spec, qint32 helpContext, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(9.75);
    setFont(font);
    frame = new frame::Frame(this, spec);
    core::HelpCtx = helpContext;
    lblTitre = makeLabel(this, "lblTitre", 24, true);
    lblTitre->setAlignment(Qt::AlignCenter);
    QPalette red = lblTitre->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblTitre->setPalette(red);
    lblTitre->setText(titleWithoutVersion(core::AppTitle));
    lblCopyright = makeLabel(this, "lblCopyright", 9);
    lblCopyright->setAlignment(Qt::AlignCenter);
    lblCopyright->setText(core::ownershipNotice(QDate::currentDate().year()));
    lblVersion = makeLabel(this, "lblVersion", 12);
    // The box's name is part of the text key: "BteAprop" reads "BteAprop1770lab", so renaming a
    // box means renaming its text.
    lblVersion->setText(core::ResString(name + QStringLiteral("1770lab")) + u' ' + core::VersionText);
    imgIcoApp = makeLabel(this, "imgIcoApp");
    // The picture stretches with its label, so it follows the geometry the derived box sets.
    imgIcoApp->setScaledContents(true);
    imgIcoApp->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    imgKDV = makeLabel(this, "imgKDV");
    imgKDV->setScaledContents(true);
    imgKDV->setPixmap(frame::makerLogo());
    lblFormName = makeLabel(this, "lblFormName");
    btnFermer = new QPushButton(core::SharedText(QStringLiteral("MMirl20090btn")), this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    connect(btnFermer, &QPushButton::clicked, this, &QWidget::close);
    frame->keepTextsWhole({lblTitre, lblCopyright, lblVersion, lblFormName});
}

} // namespace mainwin
