/*
 * Shows the main window's column of menus and turns mouse input into changes of the menu stack or
 * into signals. The stack holds positions in twips and the state of titles and entries; render
 * carries all of it over to the widgets, so a handler changes the stack first and renders
 * afterwards. The constructor builds titles and panels, while a menu's rows are made when it first
 * opens or when a row is first asked for. Until then their texts and tips wait in lists. Wheel
 * events over the parts are led to the scroll bar.
 */
#include "windows/main/menu_column.h"

#include "data/core/twips.h"
#include "ui/frame/window_helpers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QWheelEvent>

#include <cmath>

namespace mainwin {

namespace {

constexpr double kTw = core::kTwipsPerPixel;

// Colours of the column, after the title bars of a classic desktop.
const QColor kInactiveTitle(191, 205, 219);
const QColor kActiveTitle(10, 36, 106);
const QColor kActiveTitleEnd(166, 202, 240);
const QColor kTitleText(Qt::white);
const QColor kLitFill(255, 224, 192);
const QColor kLitBorder(255, 192, 128);

// The picture of each entry's icon, from the style's standard icons.
QStyle::StandardPixmap iconOf(const QString &control)
{
    static const QHash<QString, QStyle::StandardPixmap> icons = {
        {QStringLiteral("MFCpte"), QStyle::SP_DirHomeIcon},
        {QStringLiteral("MFNou"), QStyle::SP_FileIcon},
        {QStringLiteral("MFOuv"), QStyle::SP_DialogOpenButton},
        {QStringLiteral("MFImpExp"), QStyle::SP_ArrowRight},
        {QStringLiteral("MFDec"), QStyle::SP_DesktopIcon},
        {QStringLiteral("MFSauv"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("MFRest"), QStyle::SP_BrowserReload},
        {QStringLiteral("MFQuit"), QStyle::SP_DialogCloseButton},
        {QStringLiteral("MSEnt"), QStyle::SP_ArrowDown},
        {QStringLiteral("MSSor"), QStyle::SP_ArrowUp},
        {QStringLiteral("MSSup"), QStyle::SP_TrashIcon},
        {QStringLiteral("MTypMet"), QStyle::SP_DirIcon},
        {QStringLiteral("MAccVM"), QStyle::SP_DialogYesButton},
        {QStringLiteral("MFNRg"), QStyle::SP_FileDialogNewFolder},
        {QStringLiteral("MECo"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("MMUID"), QStyle::SP_DirHomeIcon},
        {QStringLiteral("MMUser"), QStyle::SP_MessageBoxInformation},
        {QStringLiteral("MMChUser"), QStyle::SP_BrowserReload},
        {QStringLiteral("MMSElm"), QStyle::SP_TrashIcon},
        {QStringLiteral("MMDep"), QStyle::SP_ArrowRight},
        {QStringLiteral("MMCompDB"), QStyle::SP_DriveHDIcon},
        {QStringLiteral("MMVers"), QStyle::SP_ArrowBack},
        {QStringLiteral("MMSauv"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("MFPLng"), QStyle::SP_ComputerIcon},
        {QStringLiteral("MFCIm"), QStyle::SP_DesktopIcon},
        {QStringLiteral("MAHlp"), QStyle::SP_DialogHelpButton},
        {QStringLiteral("MAhl"), QStyle::SP_MessageBoxQuestion},
        {QStringLiteral("MPageWeb"), QStyle::SP_DriveNetIcon},
        {QStringLiteral("MAApr"), QStyle::SP_MessageBoxInformation},
    };
    // The prefix is tested before the table, so a control starting with "MD" needs no entry of its
    // own; other unlisted names get the detailed view icon.
    if (control.startsWith(QLatin1String("MD"))) return QStyle::SP_DriveNetIcon;
    return icons.value(control, QStyle::SP_FileDialogDetailedView);
}

// The title box: the coloured band with square lower corners.
class TitleBox : public QWidget
{
public:
    TitleBox(QWidget *parent, const QString &name) : QWidget(parent) { setObjectName(name); }
    // In pixels, not twips; render sets it from the scale at each pass.
    double bandHeight = 25;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, band(width(), bandHeight, devicePixelRatio()));
    }

private:
    // The band drawn once for every title of its size: the eight titles share one.
    static const QImage &band(int width, double height, qreal ratio)
    {
        // Keeps one image only: another width, height or pixel ratio replaces it. The impossible
        // starting size makes the first call draw.
        static int keptWidth = -1;
        static double keptHeight = -1;
        static qreal keptRatio = 0;
        static QImage kept;
        if (width == keptWidth && height == keptHeight && ratio == keptRatio) return kept;
        keptWidth = width;
        keptHeight = height;
        keptRatio = ratio;
        // The image is sized in device pixels: 200 by 24.2 at ratio 2 gives 400 by 50. Setting the
        // ratio on it afterwards lets the painting below go on in logical units.
        kept = QImage(QSize(width, int(std::ceil(height))) * ratio, QImage::Format_ARGB32_Premultiplied);
        kept.setDevicePixelRatio(ratio);
        kept.fill(Qt::transparent);
        QPainter p(&kept);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 0, width, 0);
        fill.setColorAt(0, kActiveTitle);
        fill.setColorAt(1, kActiveTitleEnd);
        // Rounded upper corners; the lower edge keeps the band's lower corners square.
        const double r = qMin(6.0, height / 3);
        // The radius is 6 pixels for a band of 25, but only 4 for a band of 12, so that the curves
        // fit a small scale.
        QPainterPath path;
        path.moveTo(0, height);
        path.lineTo(0, r);
        path.quadTo(0, 0, r, 0);
        path.lineTo(width - r, 0);
        path.quadTo(width, 0, width, r);
        path.lineTo(width, height);
        path.closeSubpath();
        p.fillPath(path, fill);
        return kept;
    }
};

// The item panel: the column strip behind the icons and the frames of lit entries.
class ItemPanel : public QWidget
{
public:
    ItemPanel(QWidget *box, MenuColumn *column, int n, const QString &name)
        : QWidget(box), column_(column), n_(n)
    {
        setObjectName(name);
        setAutoFillBackground(true);
        // The margin right of the rows keeps the entry lit.
        setAttribute(Qt::WA_NoMousePropagation);
    }

protected:
    // The rows' icons are read when the panel first shows.
    void showEvent(QShowEvent *) override
    {
        // Show events come at every opening, but the icons need setting once. The rows must exist
        // by then, since icons made after the flag is set would stay empty; render therefore calls
        // makeRows before it shows the panel.
        if (iconsShown_) return;
        iconsShown_ = true;
        for (const EntryDesign &e : menuDesign(n_).entries) {
            if (auto *icon = findChild<QLabel *>(QLatin1String(e.icon), Qt::FindDirectChildrenOnly))
                icon->setPixmap(style()->standardPixmap(iconOf(QLatin1String(e.control))));
        }
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const MenuState &m = column_->stack.menu(n_);
        // Pixels per twip. Painting uses the fractional result, whereas the widgets are placed on
        // whole pixels by xPx and yPx.
        const double sx = column_->scaleX() / kTw;
        const double sy = column_->scaleY() / kTw;
        p.fillRect(QRectF(0, 0, 375 * sx, m.stripHeight * sy), palette().color(QPalette::Button));
        p.setRenderHint(QPainter::Antialiasing);
        for (const EntryState &e : m.entries) {
            if (!e.lit || !e.visible) continue;
            p.setPen(QPen(kLitBorder, 2));
            p.setBrush(kLitFill);
            // The pen is 2 pixels wide and centred on the outline, so moving each side in by 1
            // keeps the border inside the entry's frame.
            p.drawRect(QRectF(30 * sx + 1, e.top * sy + 1, 3585 * sx - 2, kShapeHeight * sy - 2));
        }
    }

private:
    bool iconsShown_ = false;
    MenuColumn *column_;
    int n_;
};

} // namespace

// ---- ClickArea and MenuLabel -------------------------------------------------------------

ClickArea::ClickArea(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    // Without tracking, moves arrive only while a button is held, and pointing at an entry would
    // not light it.
    setMouseTracking(true);
    // Keeps moves from reaching the column, whose own move handler changes the highlight of all
    // menus.
    setAttribute(Qt::WA_NoMousePropagation);
}

void ClickArea::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void ClickArea::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press that began here and a release inside the area, so dragging off
    // before letting go cancels it.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) Q_EMIT clicked();
}

void ClickArea::mouseMoveEvent(QMouseEvent *)
{
    Q_EMIT moved();
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a click as well.
    pressed_ = event->button() == Qt::LeftButton;
    // A full double click therefore emits clicked, doubleClicked and clicked again, the last one
    // at the second release.
    Q_EMIT doubleClicked();
}

MenuLabel::MenuLabel(QWidget *parent, const QString &name) : QLabel(parent)
{
    setObjectName(name);
    // With automatic detection a text containing tags would be taken as rich text.
    setTextFormat(Qt::PlainText);
}

// Draws through the style so that an ampersand underlines the next letter; a QLabel without a
// buddy would show the ampersand itself. The text stays on a single line.
void MenuLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&p, contentsRect(), int(alignment()) | Qt::TextShowMnemonic | Qt::TextSingleLine,
                          option.palette, isEnabled(), text(), foregroundRole());
}

// ---- MenuColumn --------------------------------------------------------------------------

MenuColumn::MenuColumn(QWidget *parent, QScrollBar *scrollBar) : QWidget(parent), scrollBar_(scrollBar)
{
    setObjectName(QStringLiteral("MnuP0"));
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kInactiveTitle);
    setPalette(pal);
    for (int n = 1; n <= kMenuCount; ++n)
        build(n);
    // Reaches only the parts that exist now; makeRows installs the filter on the rows it adds
    // later.
    for (QWidget *part : findChildren<QWidget *>())
        part->installEventFilter(this);
    // The column also works without a scroll bar. The range is set before the connections, so a
    // value changed by it does not reach scrolled.
    if (scrollBar_) {
        scrollBar_->setRange(0, 100);
        scrollBar_->setPageStep(50);
        scrollBar_->setSingleStep(20);
        connect(scrollBar_, &QScrollBar::valueChanged, this, &MenuColumn::scrolled);
        // A drag has its own way through the stack, and render then puts the bar at the value the
        // stack holds.
        connect(scrollBar_, &QScrollBar::sliderMoved, this, [this](int value) {
            stack.scrollDragged(value);
            render();
        });
    }
    // Laid out once the window settles the menus' first state.
    setFonts();
}

void MenuColumn::build(int n)
{
    const MenuDesign &d = menuDesign(n);
    // Menus are numbered from 1 but stored from 0, so menu 1 is element 0; every access to menus_
    // by number makes this shift.
    Menu &m = menus_.at(std::size_t(n - 1));
    auto *box = new TitleBox(this, QLatin1String(d.titleBox));
    m.box = box;
    m.arrow = new QLabel(box);
    m.arrow->setObjectName(QLatin1String(d.arrow));
    m.arrow->setScaledContents(true);
    m.label = new MenuLabel(box, QLatin1String(d.titleLabel));
    m.label->setText(QString::fromUtf8(d.caption));
    QPalette titlePalette = m.label->palette();
    titlePalette.setColor(QPalette::WindowText, kTitleText);
    titlePalette.setColor(QPalette::Disabled, QPalette::WindowText, kTitleText.darker(130));
    m.label->setPalette(titlePalette);
    // Created after the arrow and the label, so it lies on top of them and receives the mouse for
    // the whole title.
    m.area = new ClickArea(box, QLatin1String(d.titleArea));
    connect(m.area, &ClickArea::clicked, this, [this, n] { toggleTitle(n); });
    connect(m.area, &ClickArea::moved, this, [this, n] {
        if (!stack.MenuBusy) highlightEntry(n, 99);
    });

    // The panel is a child of the title box: it moves with the box and is cut off at the box's
    // height.
    auto *panel = new ItemPanel(box, this, n, QLatin1String(d.panel));
    QPalette panelPalette = panel->palette();
    // The automatic background fill uses the Window colour, so the Base colour is put in that
    // role.
    panelPalette.setColor(QPalette::Window, panelPalette.color(QPalette::Base));
    panel->setPalette(panelPalette);
    m.panel = panel;
    for (const EntryDesign &e : d.entries)
        m.texts.append(QString::fromUtf8(e.caption));
    // Kept as long as the list of texts, because both are indexed by entry.
    m.tips = QStringList(m.texts.size(), QString());
}

// Returns true only when it has just made the rows, which tells the caller that they still need
// placing. Later calls do nothing.
bool MenuColumn::makeRows(int n)
{
    Menu &m = menus_.at(std::size_t(n - 1));
    if (m.rowsMade) return false;
    m.rowsMade = true;
    const MenuDesign &d = menuDesign(n);
    QWidget *panel = m.panel;
    for (const SeparatorDesign &s : d.separators) {
        auto *line = new QWidget(panel);
        line->setObjectName(QLatin1String(s.name));
        line->setAutoFillBackground(true);
        QPalette linePalette = line->palette();
        linePalette.setColor(QPalette::Window, linePalette.color(QPalette::WindowText));
        line->setPalette(linePalette);
        m.separators.append(line);
    }
    for (int i = 0; i < d.entries.size(); ++i) {
        const EntryDesign &e = d.entries.at(i);
        Row row;
        row.icon = new QLabel(panel);
        row.icon->setObjectName(QLatin1String(e.icon));
        row.icon->setScaledContents(true);
        row.label = new MenuLabel(panel, entryLabelName(n, i));
        row.label->setText(m.texts.at(i));
        row.label->setFont(entryFont_);
        // Made after the icon and the label so that it lies above both and takes their clicks and
        // moves.
        row.area = new ClickArea(panel, QLatin1String(e.control));
        row.area->setToolTip(m.tips.at(i));
        // The numbers are captured by value, as the loop variable is gone by the time the signal
        // comes.
        connect(row.area, &ClickArea::clicked, this, [this, n, i] { Q_EMIT entryClicked(n, i); });
        connect(row.area, &ClickArea::moved, this, [this, n, i] { Q_EMIT entryMoved(n, i); });
        m.rows.append(row);
    }
    for (QWidget *part : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        part->installEventFilter(this);
    return true;
}

ClickArea *MenuColumn::entryArea(int n, int i)
{
    // Lets a caller reach a row of a menu that was never opened. New rows have no geometry yet, so
    // they are placed at once.
    if (makeRows(n)) placeRows(n);
    return menus_.at(std::size_t(n - 1)).rows.at(i).area;
}

QLabel *MenuColumn::entryLabel(int n, int i)
{
    if (makeRows(n)) placeRows(n);
    return menus_.at(std::size_t(n - 1)).rows.at(i).label;
}

void MenuColumn::setEntryText(int n, int i, const QString &text)
{
    Menu &m = menus_.at(std::size_t(n - 1));
    // The list is updated in either case: makeRows reads it if the row does not exist yet.
    m.texts[i] = text;
    if (m.rowsMade) m.rows.at(i).label->setText(text);
}

void MenuColumn::setEntryTip(int n, int i, const QString &tip)
{
    Menu &m = menus_.at(std::size_t(n - 1));
    m.tips[i] = tip;
    if (m.rowsMade) m.rows.at(i).area->setToolTip(tip);
}

void MenuColumn::setScale(double sx, double sy)
{
    // An unchanged scale skips the new fonts and the full layout.
    if (sx == sx_ && sy == sy_) return;
    sx_ = sx;
    sy_ = sy;
    applyFonts();
}

void MenuColumn::applyFonts()
{
    // Fresh fonts drop the underline of a lit entry. The render that follows restores it through
    // placeRows, so the two calls belong together in this order.
    setFonts();
    render();
}

void MenuColumn::setFonts()
{
    QFont title(frame::kButtonFontName);
    title.setBold(true);
    // Font sizes follow the vertical scale only: at 1.5 titles get 15 points and entries 13.5. The
    // entry font is kept for rows made later.
    title.setPointSizeF(10 * sy_);
    entryFont_ = QFont(frame::kButtonFontName);
    entryFont_.setPointSizeF(9 * sy_);
    for (Menu &m : menus_) {
        m.label->setFont(title);
        for (Row &r : m.rows)
            r.label->setFont(entryFont_);
    }
}

int MenuColumn::xPx(double twips) const
{
    return int(std::lround(twips * sx_ / kTw));
}

int MenuColumn::yPx(double twips) const
{
    return int(std::lround(twips * sy_ / kTw));
}

// Rounds the edges and takes the size from them, so that neighbours sharing an edge neither gap
// nor overlap. A left edge at 10.4 pixels with a width of 5.4 runs from 10 to 16, 6 wide, where
// rounding the width alone would give 5. A negative size becomes 0.
QRect MenuColumn::rect(double left, double top, double width, double height) const
{
    const int l = xPx(left);
    const int t = yPx(top);
    return QRect(l, t, qMax(0, xPx(left + width) - l), qMax(0, yPx(top + height) - t));
}

void MenuColumn::render()
{
    // While this is set, scrolled ignores value changes, so a layout pass cannot start another
    // one.
    rendering_ = true;
    setGeometry(rect(0, stack.containerTop, 3945, stack.containerHeight));
    const QPixmap closed = arrowPicture(false);
    const QPixmap open = arrowPicture(true);
    for (int n = 1; n <= kMenuCount; ++n) {
        const MenuDesign &d = menuDesign(n);
        const MenuState &s = stack.menu(n);
        Menu &m = menus_.at(std::size_t(n - 1));
        m.box->setGeometry(rect(kBoxLeft, s.boxTop, kBoxWidth, s.boxHeight));
        // The cast holds because build makes every box as a TitleBox.
        static_cast<TitleBox *>(m.box)->bandHeight = kBandHeight * sy_ / kTw;
        m.area->setGeometry(rect(0, 0, kBoxWidth, d.areaHeight));
        m.area->setEnabled(s.titleEnabled);
        // The label of menu 6 ends at 2778 twips instead of 3075; both stop short of the arrow at
        // 3120.
        m.label->setGeometry(rect(180, 30, n == 6 ? 2598 : 2895, 315));
        m.label->setEnabled(s.titleEnabled);
        m.arrow->setGeometry(n == 1 ? rect(3120, 36, 285, 312) : rect(3120, 45, 285, 315));
        m.arrow->setPixmap(s.arrow == Arrow::None ? QPixmap() : s.arrow == Arrow::Open ? open : closed);
        m.panel->setGeometry(rect(0, s.panelTop, kBoxWidth, s.panelHeight));
        // A closed menu's rows wait for its first opening: most stay closed for a whole session.
        if (s.panelVisible) makeRows(n);
        // Does nothing for a menu whose rows are not made, as it walks the made widgets and not
        // the design.
        placeRows(n);
        m.panel->setVisible(s.panelVisible);
        // The frames of lit entries are painted by the panel itself, so a changed highlight needs
        // a repaint even when no geometry changed.
        m.panel->update();
    }
    if (scrollBar_) {
        scrollBar_->setGeometry(xPx(3960), 0, qMax(1, xPx(3960 + 255) - xPx(3960)), yPx(stack.innerHeight));
        scrollBar_->setEnabled(stack.scrollEnabled);
        // Keeps the bar from announcing a value that came from the stack in the first place.
        const QSignalBlocker block(scrollBar_);
        scrollBar_->setValue(stack.scrollValue);
    }
    rendering_ = false;
}

// Made rows, design entries and stack entries are matched by index, so the three lists must keep
// the same order.
void MenuColumn::placeRows(int n)
{
    const MenuDesign &d = menuDesign(n);
    const MenuState &s = stack.menu(n);
    const Menu &m = menus_.at(std::size_t(n - 1));
    for (int k = 0; k < m.separators.size(); ++k) {
        m.separators[k]->setGeometry(rect(480, s.separators.at(k).top, 2790, 15));
        m.separators[k]->setVisible(s.separators.at(k).visible);
    }
    for (int i = 0; i < m.rows.size(); ++i) {
        const EntryState &e = s.entries.at(i);
        const Row &r = m.rows.at(i);
        r.area->setGeometry(rect(0, e.top, 3255, d.entries.at(i).clickHeight));
        r.icon->setGeometry(rect(60, e.top + 60, 240, 240));
        r.label->setGeometry(rect(480, e.top + 30, 2985, 270));
        // Only the label turns grey. The click area stays enabled, so entryClicked is emitted for
        // a disabled entry too, unlike a title, whose area render disables.
        r.label->setEnabled(e.enabled);
        for (QWidget *w : {static_cast<QWidget *>(r.area), static_cast<QWidget *>(r.icon),
                           static_cast<QWidget *>(r.label)})
            w->setVisible(e.visible);
        QFont f = r.label->font();
        // The font is set only when the underline really changes, which spares every other row a
        // font change at each pass.
        if (f.underline() != e.lit) {
            f.setUnderline(e.lit);
            r.label->setFont(f);
        }
    }
}

void MenuColumn::scrolled(int value)
{
    if (rendering_) return;
    // Stored first because scrollChanged takes no value and has only the stack to go by.
    stack.scrollValue = value;
    stack.scrollChanged();
    render();
}

void MenuColumn::toggleTitle(int n)
{
    stack.toggle(n);
    render();
}

void MenuColumn::highlightEntry(int n, int i)
{
    stack.highlight(n, i);
    render();
}

void MenuColumn::mouseMoveEvent(QMouseEvent *)
{
    // Changes all menus first and renders once, where highlightEntry would lay out the column
    // again for each.
    for (int n = 1; n <= kMenuCount; ++n)
        stack.highlight(n, 99);
    render();
}

void MenuColumn::mouseDoubleClickEvent(QMouseEvent *)
{
    Q_EMIT containerDoubleClicked();
}

// With no bar, or a disabled one, the event is marked as ignored, so that Qt can offer it to a
// parent widget.
void MenuColumn::wheelEvent(QWheelEvent *event)
{
    // The scroll bar scrolls the column as when the wheel turns over the bar itself.
    if (scrollBar_ && scrollBar_->isEnabled())
        QCoreApplication::sendEvent(scrollBar_, event);
    else
        event->ignore();
}

bool MenuColumn::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true ends the part's own handling of the wheel; all other events go on as usual.
    if (event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent *>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QPixmap MenuColumn::arrowPicture(bool open)
{
    // Drawn once (an image, which may outlive the application object): the column is laid
    // out again at every change of the menus.
    static const QImage pictures[2] = {drawnArrow(false), drawnArrow(true)};
    return QPixmap::fromImage(pictures[open ? 1 : 0]);
}

QImage MenuColumn::drawnArrow(bool open)
{
    QImage pm(16, 16, QImage::Format_ARGB32_Premultiplied);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int k = 0; k < 2; ++k) {
        // Two strokes 5 pixels apart. Open, their ends lie at 8 and 13 with the tips 4 higher, at
        // 4 and 9, so they point up; closed, ends at 3 and 8 with tips at 7 and 12 point down.
        const double y0 = open ? 8 + k * 5 : 3 + k * 5;
        const double y1 = open ? y0 - 4 : y0 + 4;
        p.drawPolyline(QPolygonF({QPointF(3, y0), QPointF(8, y1), QPointF(13, y0)}));
    }
    return pm;
}

} // namespace mainwin
