/*
 * Builds the common parts of a tasting window: its frame settings, title area, six wine captions,
 * buttons and their texts. A window calls BuildTitleArea before PlaceWine, since the wine fields
 * lie on the panel made there. PlaceWine makes the captions itself but leaves the fields to a
 * callback, so each window can put its own kind of widget in the same places. Button texts and
 * tips come from keys that start with the window's name, or from shared ones.
 */
#include "tasting/tasting_window_parts.h"

#include "core/globals.h"
#include "core/texts.h"
#include "core/twips.h"
#include "db/connection.h"
#include "db/stock_records.h"
#include "frame/frame.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace tasting {

frame::FrameSpec TastingFrameSpec(qint32 closingHelpContext)
{
    // Only the help context differs from one caller to another; the sizes and the picture are the
    // same for all.
    frame::FrameSpec spec;
    spec.DefaultWidth = 14250;
    spec.DefaultHeight = 10890;
    spec.Aspect = 1.3649425287356323;
    spec.DefaultPicture = QStringLiteral("Images/Veverore.jpg");
    spec.ClosingHelpContext = closingHelpContext;
    spec.FormDblClick = true;
    return spec;
}

QLabel *PlainLabel(QWidget *window, const char *name, int left, int top, int width, int height,
                   Qt::Alignment align)
{
    auto *l = new QLabel(window);
    l->setObjectName(QLatin1String(name));
    // Plain text keeps a label that contains "<" or "&lt;" from being read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(core::pxRect(left, top, width, height));
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

QPushButton *Button(QWidget *window, const char *name, int left, int top, int width)
{
    auto *b = new QPushButton(window);
    b->setObjectName(QLatin1String(name));
    // In a QDialog a push button is auto-default unless told otherwise, and Enter in another field
    // could then press it.
    b->setAutoDefault(false);
    b->setGeometry(core::pxRect(left, top, width, 480));
    return b;
}

TitleArea BuildTitleArea(QWidget *window)
{
    TitleArea a;
    // Made first, because Qt stacks sibling widgets in the order of their creation: the panel must
    // lie under the heading and the wine fields.
    a.imgSel = PlainLabel(window, "imgSel", 30, 780, 14055, 1725);
    a.imgSel->setFrameShape(QFrame::Panel);
    a.imgSel->setFrameShadow(QFrame::Sunken);
    a.lblTitre = PlainLabel(window, "lblTitre", 0, 0, 14085, 585, Qt::AlignHCenter);
    QFont big(QStringLiteral("Tahoma"));
    big.setPointSize(20);
    big.setBold(true);
    a.lblTitre->setFont(big);
    a.lblTitre->setStyleSheet(QStringLiteral("color: red"));
    a.lblSel = PlainLabel(window, "lblSel", 90, 540, 3000, 255);
    QFont heading(QStringLiteral("Tahoma"));
    heading.setPointSizeF(11.25);
    heading.setBold(true);
    heading.setUnderline(true);
    a.lblSel->setFont(heading);
    a.lblTitre->setText(core::ResString(QStringLiteral("Fmirl2D1772lab")));
    a.lblSel->setText(core::ResString(QStringLiteral("Fmirl2D0530lab")));
    return a;
}

QString TastingCaption()
{
    // A database named CAVE appears as 'cave', followed by three spaces and the client's two
    // names. db::Client must be loaded before the caption is built.
    return core::AppTitle + QStringLiteral(" '") + db::DbName.toLower() + u'\'' + QStringLiteral("   ") +
           db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed();
}

std::array<QLabel *, 6> PlaceWine(QWidget *window, const std::array<const char *, 6> &captionNames,
                                  const std::function<void(int place, int left, int top, int width)> &field)
{
    struct Place
    {
        int captionLeft, captionWidth, fieldLeft, fieldWidth, top;
    };
    // The places are country, region and appellation in the upper row, then wine, colour and
    // vintage in the lower one. The texts, the caption names and the place number given to the
    // callback follow the same order.
    static constexpr Place places[6] = {{600, 1440, 2100, 2760, 870},   {4920, 1260, 6240, 2820, 870},
                                        {9120, 1440, 10620, 3300, 870}, {600, 1440, 2100, 5400, 1710},
                                        {7560, 1260, 8880, 2160, 1710}, {11100, 1260, 12420, 1500, 1710}};
    // The shared texts of country, region, appellation, colour and vintage, and the wine's.
    const QString texts[6] = {
        core::SharedText(QStringLiteral("MMirl21992tit")), core::SharedText(QStringLiteral("MMirl20786tit")),
        core::SharedText(QStringLiteral("MMirl20060tit")), core::ResString(QStringLiteral("Fmirl2D1602lab")),
        core::SharedText(QStringLiteral("MMirl20058tit")), core::SharedText(QStringLiteral("MMirl20070tit"))};
    std::array<QLabel *, 6> captions{};
    for (int i = 0; i < 6; ++i) {
        const Place &p = places[i];
        captions[std::size_t(i)] = PlainLabel(window, captionNames[std::size_t(i)], p.captionLeft, p.top,
                                              p.captionWidth, 285, Qt::AlignRight);
        captions[std::size_t(i)]->setText(texts[i]);
        // The field starts 30 units above its caption, since a list is taller than a label. For
        // the wine the callback receives place 3, left 2100, top 1680 and width 5400.
        field(i, p.fieldLeft, p.top - 30, p.fieldWidth);
    }
    return captions;
}

void SetButtonTexts(const QString &window, const SheetButtons &buttons)
{
    // The key is the window's name followed by the given ending: for Fmirl21 the save text is read
    // from "Fmirl210088btn". A new window therefore needs its own entries for save, remove and
    // reset, while print and close use common ones.
    const auto own = [&window](const char *key) { return core::ResString(window + QLatin1String(key)); };
    buttons.save->setText(own("0088btn"));
    buttons.remove->setText(own("0548btn"));
    buttons.print->setText(core::ResString(QStringLiteral("Fmirl2D0544btn")));
    buttons.reset->setText(own("2240btn"));
    buttons.close->setText(core::SharedText(QStringLiteral("MMirl20090btn")));
}

void SetButtonTips(frame::Frame *frame, const QString &window, const SheetButtons &buttons)
{
    // The reset button gets no tip here, so a window that wants one sets it itself.
    if (!core::InfoBullesOn) return;
    const auto own = [&window](const char *key) { return core::ResString(window + QLatin1String(key)); };
    frame->setTip(buttons.close, core::SharedText(QStringLiteral("MMirl20906tip")), own("0860ttt"));
    frame->setTip(buttons.save, own("0914tip"), own("3176ttt"));
    frame->setTip(buttons.print, own("2220tip"), own("3182ttt"));
    frame->setTip(buttons.remove, own("2176tip"), own("3172ttt"));
}

} // namespace tasting
