/*
 * Shows a notice with a tick box made of two labels and saves the tick when the dialog ends. The
 * picture on show is the only record of the state: toggle() swaps it and ticked() recognises it by
 * its cache key. Presses on the box or its caption reach toggle() through the event filter.
 * Closing by the button or by Escape ends in done(), which writes the setting before the dialog
 * finishes.
 */
#include "windows/main/translation_notice.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "ui/controls/keyboard_items.h"
#include "ui/frame/frame.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace core {

namespace {

QPixmap boxPicture(bool ticked)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    // A one-pixel outline reaches one pixel past the given size, so 15 by 15 from (0, 0) fills the
    // edge of the 16 by 16 picture.
    p.drawRect(0, 0, 15, 15);
    if (ticked) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(3, 8, 6, 12);
        p.drawLine(6, 12, 12, 3);
    }
    return pixmap;
}

QLabel *label(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // Plain text keeps a "<" in a translated text from being read as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

frame::FrameSpec noticeSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 10425;
    spec.DefaultHeight = 3855;
    // This is 10425 / 3405, the width over a height 450 less than DefaultHeight, so it has to be
    // worked out again when either default changes.
    spec.Aspect = 3.06167400881057;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.Keys.Width = QStringLiteral("Width");
    spec.Keys.Height = QStringLiteral("Height");
    spec.FormDblClick = true;
    return spec;
}

} // namespace

Fmirl11::Fmirl11(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Fmirl11"));
    frame = new frame::Frame(this, noticeSpec());
    ErrStep = QStringLiteral("La form prend le focus");
    setWindowTitle(AppTitle);
    // Each picture is drawn once and kept. A second call of boxPicture() would give an equal image
    // with another cache key, which ticked() would not recognise.
    Check = boxPicture(true);
    UCheck = boxPicture(false);

    lblTitre = label(this, "lblTitre");
    lblTitre->setText(ResString(QStringLiteral("Fmirl110718tit")));
    QFont bold = lblTitre->font();
    bold.setBold(true);
    lblTitre->setFont(bold);
    lblTraAut = label(this, "lblTraAut");
    lblTraAut->setWordWrap(true);
    lblTraAut->setText(ResString(QStringLiteral("Fmirl110650mes")) + QStringLiteral("\r\n") +
                       ResString(QStringLiteral("Fmirl110652mes")) + QStringLiteral("\r\n") +
                       ResString(QStringLiteral("Fmirl110688mes")));
    lblChkRap = label(this, "lblChkRap");
    lblChkRap->setText(
        u' ' + ResString(QStringLiteral("Fmirl110806lab"), QStringLiteral(" Ne plus poser cette question.")));
    imgChkRap = label(this, "imgChkRap");
    imgChkRap->setPixmap(UCheck);
    imgIco = label(this, "imgIco");
    imgIco->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    lblFormName = label(this, "lblFormName");
    btnFermer = new QPushButton(SharedText(QStringLiteral("MMirl20090btn")), this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));

    lblChkRap->installEventFilter(this);
    imgChkRap->installEventFilter(this);
    frame::MakeKeyboardItem(imgChkRap, lblChkRap);
    frame::SetTabChain({imgChkRap, btnFermer});
    // The notice opens on its button, as a message does.
    btnFermer->setFocus();
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QGridLayout(this);
    layout->addWidget(imgIco, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(lblTitre, 0, 1, 1, 2);
    layout->addWidget(lblTraAut, 1, 1, 1, 2);
    layout->addWidget(imgChkRap, 2, 1);
    layout->addWidget(lblChkRap, 2, 2);
    layout->addWidget(lblFormName, 3, 0, 1, 2);
    layout->addWidget(btnFermer, 3, 2, Qt::AlignRight);
    layout->setColumnStretch(2, 1);

    frame->setTitleLists({lblTraAut, lblChkRap, lblFormName});
    // The check box's label and picture hand only the right button on (their filter,
    // installed first, runs after the frame's).
    frame->forwardMouseFrom({lblTitre, lblTraAut, lblChkRap, imgChkRap, imgIco, lblFormName});
    // The frame loads last, once the controls, their layout and the lists given to it are
    // complete.
    frame->load();
}

bool Fmirl11::ticked() const
{
    // Copies of a pixmap share its cache key, so the label's copy still matches Check; no pixels
    // are compared.
    return imgChkRap->pixmap().cacheKey() == Check.cacheKey();
}

void Fmirl11::toggle()
{
    imgChkRap->setPixmap(ticked() ? UCheck : Check);
}

bool Fmirl11::eventFilter(QObject *watched, QEvent *event)
{
    // The press is consumed for either button, so the label itself does not receive it.
    if ((watched == lblChkRap || watched == imgChkRap) && event->type() == QEvent::MouseButtonPress) {
        // The right button belongs to the window's background menu.
        if (static_cast<QMouseEvent *>(event)->button() != Qt::RightButton) toggle();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Fmirl11::done(int result)
{
    IgnoreErrors([this] {
        // Both states are written, so closing with an empty box stores that too. QDialog::done()
        // stays outside the guarded block because the dialog has to end whether or not the save
        // worked.
        SettingSave(QStringLiteral("MLang"), boolSetting(ticked()));
        SettingRequery();
    });
    QDialog::done(result);
}

} // namespace core
