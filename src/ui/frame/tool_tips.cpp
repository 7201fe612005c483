/*
 * Shows the tool tips of a form's controls in windows of their own. clToolTips lists the form's
 * named controls, and SetToolTip prepares a text and creates, updates or deletes the TipWindow of
 * one entry. Each TipWindow filters its control's events: entering starts a timer whose end pops
 * the tip up, while leaving, pressing or hiding the control takes it down. NewSetUp has to run
 * first, since a control without an entry is ignored, and it resets the TT members, so these are
 * set after it. All tips share one clock of the last hiding, which selects the reshow delay.
 */
#include "ui/frame/tool_tips.h"

#include "data/core/error.h"
#include "data/core/globals.h"
#include "ui/frame/help.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <QUrl>

namespace frame {

namespace {

constexpr int kDefaultVisibleMs = 10000;
// A tip that shows within this time after another one hid waits the reshow delay.
constexpr int kReshowWindowMs = 500;

// One clock for all tips, invalid until eventFilter first hides a visible tip; callers test
// isValid before they read it.
QElapsedTimer &lastHidden()
{
    static QElapsedTimer timer;
    return timer;
}

// The lowest byte is red and the third one blue: 0xFF8000 gives red 0, green 128, blue 255.
QColor fromColorRef(qint32 ref)
{
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

// A control the system draws without a window of its own (a label, a picture, a line).
bool isWindowless(const QWidget *w)
{
    if (qobject_cast<const QLabel *>(w)) return true;
    if (const auto *f = qobject_cast<const QFrame *>(w))
        return f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine;
    return false;
}

// Narrower than isWindowless, which also takes labels: NewSetUp gives a line neither handle nor
// name, but a label keeps its name.
bool isLine(const QWidget *w)
{
    const auto *f = qobject_cast<const QFrame *>(w);
    return f && (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine);
}

// A tip's link opens only a web page or a mail: a local file, a script or a link of any
// other kind that a language file may carry is not opened.
void openTipLink(const QString &link)
{
    const QUrl url(link);
    const QString scheme = url.scheme().toLower();
    // The host is asked of web links only, because a mailto link has none.
    const bool web =
        (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
    if (url.isValid() && (web || scheme == QLatin1String("mailto"))) core::OpenUrl(url);
}

} // namespace

// ---- TipWindow ------------------------------------------------------------------------

TipWindow::TipWindow(QWidget *control, const QString &text, qint32 kind, bool balloon)
    : QFrame(control->window(), Qt::ToolTip | Qt::FramelessWindowHint), control_(control), kind_(kind),
      balloon_(balloon)
{
    // The window itself stays transparent, so the corners outside a rounded balloon show what lies
    // behind; paintEvent draws the whole background.
    setAttribute(Qt::WA_TranslucentBackground);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    iconLabel_ = new QLabel(this);
    titleLabel_ = new QLabel(this);
    titleLabel_->setTextFormat(Qt::PlainText);
    QFont bold = titleLabel_->font();
    bold.setBold(true);
    titleLabel_->setFont(bold);
    textLabel_ = new QLabel(this);
    textLabel_->setWordWrap(true);
    if (kind == 2) {
        textLabel_->setTextFormat(Qt::RichText);
        textLabel_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        connect(textLabel_, &QLabel::linkActivated, this, &openTipLink);
    } else {
        textLabel_->setTextFormat(Qt::PlainText);
    }
    grid->addWidget(iconLabel_, 0, 0);
    grid->addWidget(titleLabel_, 0, 1);
    grid->addWidget(textLabel_, 1, 0, 1, 2);
    // Both stay out of the layout until setTitle has something to put in them.
    iconLabel_->hide();
    titleLabel_->hide();
    // The tip's parent is the window, not the control, so the control's own direction is copied
    // here, once.
    setLayoutDirection(control->layoutDirection());
    setTipText(text);

    initial_.setSingleShot(true);
    visible_.setSingleShot(true);
    connect(&initial_, &QTimer::timeout, this, &TipWindow::popUp);
    connect(&visible_, &QTimer::timeout, this, &QWidget::hide);
    setDelays(-1, -1, -1);
    control->installEventFilter(this);
}

// Rich text treats a line feed as a mere blank, so kind 2 needs <br>: "a\r\nb" is shown as
// "a<br>b". The text as given is kept in a property, from which tipText returns it unchanged.
void TipWindow::setTipText(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (kind_ == 2) shown.replace(u'\n', QStringLiteral("<br>"));
    textLabel_->setText(shown);
    textLabel_->setProperty("tipText", text);
    adjustSize();
}

QString TipWindow::tipText() const
{
    return textLabel_->property("tipText").toString();
}

QString TipWindow::title() const
{
    return titleLabel_->text();
}

void TipWindow::setTitle(qint32 icon, const QString &title)
{
    icon_ = icon;
    titleLabel_->setText(title);
    titleLabel_->setVisible(!title.isEmpty());
    QStyle::StandardPixmap kind = QStyle::SP_MessageBoxInformation;
    // Icons 1 to 3 and 4 to 6 share the same three pictures: icon 5 gives (5 - 1) % 3 = 1, the
    // warning, at 32 pixels, and icon 2 the same at 16. Values outside 1 to 6 fall through to the
    // hiding branch below.
    switch ((icon - 1) % 3) {
    case 1:
        kind = QStyle::SP_MessageBoxWarning;
        break;
    case 2:
        kind = QStyle::SP_MessageBoxCritical;
        break;
    default:
        break;
    }
    if (icon >= 1 && icon <= 6) {
        const int size = icon >= 4 ? 32 : 16;
        iconLabel_->setPixmap(style()->standardIcon(kind).pixmap(size));
        iconLabel_->show();
    } else {
        iconLabel_->clear();
        iconLabel_->hide();
    }
    adjustSize();
}

// A value of -1 takes the application's tool tip colour. The Window and WindowText roles matter
// most, as paintEvent fills and outlines the tip with them.
void TipWindow::setColours(qint32 fore, qint32 back)
{
    QPalette p = palette();
    const QPalette app = QApplication::palette();
    const QColor text = fore == -1 ? app.color(QPalette::ToolTipText) : fromColorRef(fore);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Window, back == -1 ? app.color(QPalette::ToolTipBase) : fromColorRef(back));
    setPalette(p);
}

void TipWindow::setMargins(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    layout()->setContentsMargins(left, top, right, bottom);
    adjustSize();
}

void TipWindow::setDelays(qint32 visible, qint32 initial, qint32 reshow)
{
    initial_.setInterval(initial >= 0 ? initial : style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
    visible_.setInterval(visible >= 0 ? visible : kDefaultVisibleMs);
    // The initial interval must be set before this line, because the default reshow delay is a
    // fifth of it: 500 ms gives 100 ms.
    setProperty("reshowDelay", reshow >= 0 ? reshow : initial_.interval() / 5);
}

void TipWindow::setMaxWidth(int pixels)
{
    // Zero or a negative width leaves the maximum as it was.
    if (pixels > 0) setMaximumWidth(pixels);
}

// Switching off also ends a pending or visible tip; switching on shows nothing until the pointer
// next enters the control.
void TipWindow::setActive(bool active)
{
    active_ = active;
    if (!active) {
        initial_.stop();
        hide();
    }
}

// Only the ToolTip event is swallowed, even while the tip is inactive; the others are observed and
// passed on, so the control works as usual.
bool TipWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != control_) return false;
    switch (event->type()) {
    case QEvent::ToolTip:
        return true; // this tip stands in for the control's own
    case QEvent::Enter:
        if (active_) {
            const bool soon = lastHidden().isValid() && lastHidden().elapsed() < kReshowWindowMs;
            initial_.start(soon ? property("reshowDelay").toInt() : initial_.interval());
        }
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
        initial_.stop();
        // The shared clock starts only if a tip was really on show, so brushing over a control
        // does not make the next tip count as a reshow.
        if (isVisible()) {
            hide();
            lastHidden().start();
        }
        break;
    default:
        break;
    }
    return false;
}

void TipWindow::popUp()
{
    // The control may have been destroyed or hidden while the timer ran.
    if (!control_ || !control_->isVisible()) return;
    // The size has to be settled before the centring below uses width().
    adjustSize();
    QPoint at;
    if (centred_) {
        // Centred under the control: one 100 pixels wide at x = 200 has its middle at 250, so a
        // tip 60 wide starts at 220.
        const QPoint bottom = control_->mapToGlobal(QPoint(control_->width() / 2, control_->height()));
        at = QPoint(bottom.x() - width() / 2, bottom.y());
    } else {
        at = QCursor::pos() + QPoint(0, 20);
    }
    move(at);
    show();
    raise();
    visible_.start();
}

void TipWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(palette().color(QPalette::WindowText));
    p.setBrush(palette().color(QPalette::Window));
    // The half-pixel inset puts the one-pixel outline on whole pixels and keeps it inside the
    // window.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (balloon_)
        p.drawRoundedRect(r, 8, 8);
    else
        p.drawRect(r);
}

// ---- clToolTips -----------------------------------------------------------------------

clToolTips::~clToolTips()
{
    // The tips are children of the form's window, not of this object, so they are deleted here. If
    // the window went first, the QPointers are null and delete does nothing.
    for (Entry &e : entries_)
        delete e.tip.data();
}

void clToolTips::NewSetUp(QWidget *myForm)
{
    for (Entry &e : entries_)
        delete e.tip.data();
    entries_.clear();
    form_ = myForm;
    // Entry 0 stands for the form and never has a control; the controls start at index 1. Its
    // handle is set only if the form has at least one named control.
    entries_.push_back(Entry{});
    const QList<QWidget *> all = myForm->findChildren<QWidget *>();
    QList<QWidget *> controls;
    for (QWidget *w : all) {
        if (!w->isWindow() && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            controls.append(w);
    }
    if (!controls.isEmpty()) {
        entries_.front().handle = myForm;
        for (QWidget *w : std::as_const(controls)) {
            Entry e;
            e.control = w;
            if (!isLine(w)) {
                // A label gets no handle, so indexOf cannot find it, while entryOf still can
                // through its control.
                if (!isWindowless(w)) e.handle = w;
                e.name = w->objectName();
            }
            entries_.push_back(e);
        }
    }
    TTForeColor = -1;
    TTBackColor = -1;
    TTCentered = false;
    TTBalloon = true;
    TTWrapTextLength = 0;
    TTTipWidth = 0.3f;
    TTDelayTime = -1;
    TTVisibleTime = -1;
    TTReshowTime = -1;
    TTMarginsTop = -1;
    TTMarginsLeft = -1;
    TTMarginsBottom = -1;
    TTMarginsRight = -1;
}

// UseToolTipText and DoAllToolTips apply this before SetToolTip does so again; the second pass
// finds no pair left to replace.
QString clToolTips::DelimText(const QString &Txt2Delimit)
{
    QString text = Txt2Delimit;
    text.replace(QStringLiteral("``"), QStringLiteral("\r\n"));
    return text;
}

// Existing line breaks are kept and each line is wrapped by itself; a width of 0 or less turns
// wrapping off. At width 10, "hello big world" has its last usable blank at index 9 and becomes
// "hello big" and "world".
QString clToolTips::WrapText(const QString &text, qint32 width)
{
    if (width <= 0 || text.size() <= width) return text;
    const QString br = QStringLiteral("\r\n");
    QStringList lines = text.split(br);
    for (QString &line : lines) {
        QString cut;
        while (line.size() > width) {
            // The last blank at or before position width + 1 (counted from 1).
            const qsizetype p = line.left(width + 1).lastIndexOf(u' ');
            if (p >= 0) {
                cut += line.left(p) + br;
                line = line.mid(p + 1);
            } else {
                // A word longer than the width is cut hard: "abcdefghijkl" at width 5 gives
                // "abcde", "fghij" and "kl". Both branches shorten the line, so the loop ends.
                cut += line.left(width) + br;
                line = line.mid(width);
            }
        }
        line.prepend(cut);
    }
    return lines.join(br);
}

qint32 clToolTips::indexOf(const QWidget *handle) const
{
    // Without this test a null pointer would match the first entry that has no handle.
    if (!handle) return -1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].handle == handle) return qint32(i);
    }
    return -1;
}

const clToolTips::Entry *clToolTips::entryOf(const QWidget *control) const
{
    for (const Entry &e : entries_) {
        // The form's entry has no control, so it is matched by its handle.
        if (e.control == control || (e.control.isNull() && e.handle == control && control)) return &e;
    }
    return nullptr;
}

void clToolTips::UseToolTipText(QWidget *ControlhWnd)
{
    const qint32 i = indexOf(ControlhWnd);
    // Index 0 is the form, whose entry holds no control to read a text from; -1 means not listed.
    if (i <= 0) return;
    QWidget *c = entries_[size_t(i)].control;
    if (!c || c->toolTip().isEmpty()) return;
    try {
        SetToolTip(ControlhWnd, DelimText(c->toolTip()), 0, QString(), -1);
        c->setToolTip(QString());
    } catch (const std::exception &) {
        // Ends quietly, as the control keeps its own tip.
    }
}

// Calling this again skips the controls already handled, as their own texts are empty by then.
void clToolTips::DoAllToolTips()
{
    for (size_t i = 1; i < entries_.size(); ++i) {
        QWidget *c = entries_[i].control;
        if (!c || c->toolTip().isEmpty()) continue;
        try {
            SetToolTip(entries_[i].handle, DelimText(c->toolTip()), 0, QString(), -1);
        } catch (const std::exception &) {
        }
        c->setToolTip(QString());
    }
}

void clToolTips::setTitle(TipWindow *tip, qint32 icon, const QString &title) const
{
    // With neither title nor icon the tip keeps those it has, so an update of the text alone does
    // not clear them.
    if (title.isEmpty() && icon == 0) return;
    // Below this version the large icons fall back to the small ones: 5 becomes 2.
    if (core::WinVer < 600 && icon >= 4 && icon <= 6) icon -= 3;
    tip->setTitle(icon, title);
}

void clToolTips::SetToolTip(QWidget *ControlhWnd, const QString &TipText, qint32 Icon, const QString &Title,
                            qint32 FntSiz)
{
    Q_UNUSED(FntSiz)
    const qint32 i = indexOf(ControlhWnd);
    if (i < 0) return;
    if (TipText.isEmpty()) {
        DeleteToolTip(i);
        return;
    }
    const QString text = WrapText(DelimText(TipText), TTWrapTextLength);
    // A link makes the tip rich text, anything else plain. The format is fixed when the TipWindow
    // is built, so a change of kind needs a new window.
    const qint32 kind = text.contains(QLatin1String("<a"), Qt::CaseInsensitive) ? 2 : 1;
    Entry &e = entries_[size_t(i)];
    // An existing tip of the same kind only takes the new text and title. Colours, margins,
    // delays, centring and the balloon shape are read from the TT members at creation, so later
    // changes to them do not reach it.
    if (e.tip && e.kind == kind) {
        if (e.text != text) {
            e.text = text;
            e.tip->setTipText(text);
        }
        setTitle(e.tip, Icon, Title);
        return;
    }
    DeleteToolTip(i);
    auto *tip = new TipWindow(ControlhWnd, text, kind, TTBalloon);
    e.tip = tip;
    // TTTipWidth is a share of the primary screen's width: 0.3 of 1920 pixels allows 576.
    if (const QScreen *s = QGuiApplication::primaryScreen())
        tip->setMaxWidth(qRound(s->geometry().width() * double(TTTipWidth)));
    tip->setCentred(TTCentered);
    e.text = text;
    e.kind = kind;
    tip->setColours(TTForeColor, TTBackColor);
    // The top margin alone decides whether the four margins are applied, so they are to be set
    // together.
    if (TTMarginsTop != -1) tip->setMargins(TTMarginsLeft, TTMarginsTop, TTMarginsRight, TTMarginsBottom);
    setTitle(tip, Icon, Title);
    tip->setDelays(TTVisibleTime, TTDelayTime, TTReshowTime);
}

// The entry stays in the list, so the other indices remain valid. Its old text and kind stay too,
// but without a tip the next SetToolTip builds a new one regardless.
void clToolTips::DeleteToolTip(qint32 CtrlIndex)
{
    if (CtrlIndex < 0 || size_t(CtrlIndex) >= entries_.size())
        throw core::Error(core::errnum::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    Entry &e = entries_[size_t(CtrlIndex)];
    delete e.tip.data();
    e.tip = nullptr;
}

// The state belongs to the tip window, not the entry: a tip created anew starts active. Controls
// without an entry or a tip are passed over.
void clToolTips::ActivateOrNot(QWidget *ControlhWnd, bool Activate)
{
    const qint32 i = indexOf(ControlhWnd);
    if (i < 0 || core::WinVer < 600) return;
    if (TipWindow *tip = entries_[size_t(i)].tip) tip->setActive(Activate);
}

} // namespace frame
