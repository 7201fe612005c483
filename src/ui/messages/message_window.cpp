#include "ui/messages/message_window.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "ui/frame/frame.h"
#include "ui/frame/help.h"
#include "ui/messages/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextBoundaryFinder>

namespace core {

namespace {

QPushButton *answerButton(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(0, px(150), px(1575), px(495));
    b->hide();
    return b;
}

} // namespace

QString RunsFitted(const QString &text, const QFontMetrics &metrics, int width)
{
    QString fitted;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = breaks.toNextBoundary();
        if (end <= start) end = text.size();
        QString run = text.mid(start, end - start);
        // The blanks and line ends after a run take no room at the end of its line.
        qsizetype kept = run.size();
        while (kept > 0 && run.at(kept - 1).isSpace())
            --kept;
        if (metrics.horizontalAdvance(run.left(kept)) > width)
            run = metrics.elidedText(run.left(kept), Qt::ElideMiddle, width) + run.mid(kept);
        fitted += run;
        start = end;
    }
    return fitted;
}

QList<qint16> FMsg::buttonsOfStyle(qint32 style)
{
    switch (style & 7) {
    case msg::OKCancel:
        return {msg::IdOK, msg::IdCancel};
    case msg::AbortRetryIgnore:
        return {msg::IdAbort, msg::IdRetry, msg::IdIgnore};
    case msg::YesNoCancel:
        return {msg::IdYes, msg::IdNo, msg::IdCancel};
    case msg::YesNo:
        return {msg::IdYes, msg::IdNo};
    case msg::RetryCancel:
        return {msg::IdRetry, msg::IdCancel};
    default:
        return {msg::IdOK};
    }
}

qint16 FMsg::escapeResult(qint32 style)
{
    const QList<qint16> ids = buttonsOfStyle(style);
    if (ids.contains(msg::IdCancel)) return msg::IdCancel;
    if (ids.contains(msg::IdNo)) return msg::IdNo;
    if (ids.contains(msg::IdOK)) return msg::IdOK;
    return msg::IdAbort;
}

FMsg::FMsg(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FMsg"));
    frame = new frame::Frame(this, frame::FrameSpec::fixedWindow());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(pxSize(8670, 3930));
    MsgWindowOpen = true;
    if (QGuiApplication::overrideCursor()) {
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        cursorOverridden_ = true;
    }

    imgIco = new QLabel(this);
    imgIco->setObjectName(QStringLiteral("imgIco"));
    imgIco->setGeometry(pxRect(270, 480, 825, 825));
    imgIco->setAlignment(Qt::AlignCenter);

    lblTitre = new QLabel(this);
    lblTitre->setObjectName(QStringLiteral("lblTitre"));
    lblTitre->setGeometry(pxRect(1200, 680, 7425, 420));
    lblTitre->setTextFormat(Qt::PlainText);
    QFont bold = lblTitre->font();
    bold.setBold(true);
    lblTitre->setFont(bold);
    QPalette red = lblTitre->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblTitre->setPalette(red);

    // A long message scrolls inside the message area; the window keeps its size. Tab goes
    // round the answer buttons only: the area scrolls with the mouse wheel and with the
    // page and Home/End keys.
    auto *area = new QScrollArea(this);
    area_ = area;
    area->setFocusPolicy(Qt::NoFocus);
    area->setGeometry(pxRect(1200, 1210, 7425, 1865));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lblErr = new QLabel;
    lblErr->setObjectName(QStringLiteral("lblErr"));
    lblErr->setTextFormat(Qt::PlainText);
    lblErr->setWordWrap(true);
    lblErr->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblErr->setFont(bold);
    lblErr->setTextInteractionFlags(Qt::TextSelectableByMouse);
    area->setWidget(lblErr);

    btnAide = new QPushButton(this);
    btnAide->setObjectName(QStringLiteral("btnAide"));
    btnAide->setGeometry(pxRect(6810, 90, 1695, 495));

    pcbBtn = new QWidget(this);
    pcbBtn->setObjectName(QStringLiteral("pcbBtn"));
    pcbBtn->setGeometry(pxRect(0, 3150, 8670, 765));
    pcbBtn->setAutoFillBackground(true);

    lblFormName = new QLabel(pcbBtn);
    lblFormName->setObjectName(QStringLiteral("lblFormName"));
    lblFormName->setGeometry(pxRect(120, 240, 3000, 300));
    lblFormName->setTextFormat(Qt::PlainText);

    btnYes = answerButton(pcbBtn, "btnYes", ResString(QStringLiteral("FMsg2988btn"), QStringLiteral("&Yes")));
    btnNo = answerButton(pcbBtn, "btnNo", ResString(QStringLiteral("FMsg2990btn"), QStringLiteral("&No")));
    btnOK = answerButton(pcbBtn, "btnOK", ResString(QStringLiteral("FMsg2984btn"), QStringLiteral("&OK")));
    btnCancel = answerButton(pcbBtn, "btnCancel",
                             ResString(QStringLiteral("FMsg2986btn"), QStringLiteral("&Cancel")));
    btnRetry =
        answerButton(pcbBtn, "btnRetry", ResString(QStringLiteral("FMsg2992btn"), QStringLiteral("&Retry")));
    btnAbort =
        answerButton(pcbBtn, "btnAbort", ResString(QStringLiteral("FMsg2994btn"), QStringLiteral("&Abort")));
    btnIgnore = answerButton(pcbBtn, "btnIgnore",
                             ResString(QStringLiteral("FMsg2996btn"), QStringLiteral("&Ignore")));
    btnAide->setText(ResString(QStringLiteral("FMsg2998btn"), QStringLiteral("&Help")));
    btnAide->setToolTip(ResString(QStringLiteral("FMsg2222tip"), QStringLiteral("Click for Help")));

    // Focus order: Yes, No, OK, Cancel, Retry, Abort, Ignore, Help.
    const QList<QWidget *> order = {btnYes, btnNo, btnOK, btnCancel, btnRetry, btnAbort, btnIgnore, btnAide};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));

    lblTitre->setText(MsgTitle);
    text_ = MsgText;
    fitText();
    // The window's fonts are set as it becomes active: the runs are fitted again in the font
    // the message shows in.
    lblErr->installEventFilter(this);
    setWindowTitle(MsgCaption);
    style_ = MsgStyle;

    // The three slots, from the design places of OK, Retry and Cancel.
    const int slots[3] = {px(3510), px(5220), px(6900)};
    const QList<qint16> ids = buttonsOfStyle(MsgStyle);
    const int first = 3 - int(ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        QPushButton *b = nullptr;
        switch (ids.at(i)) {
        case msg::IdOK:
            b = btnOK;
            break;
        case msg::IdCancel:
            b = btnCancel;
            break;
        case msg::IdAbort:
            b = btnAbort;
            break;
        case msg::IdRetry:
            b = btnRetry;
            break;
        case msg::IdIgnore:
            b = btnIgnore;
            break;
        case msg::IdYes:
            b = btnYes;
            break;
        case msg::IdNo:
            b = btnNo;
            break;
        default:
            break;
        }
        b->move(slots[first + i], b->y());
        b->show();
        const qint16 result = ids.at(i);
        connect(b, &QPushButton::clicked, this, [this, result] { answer(result); });
    }

    QStyle::StandardPixmap icon = QStyle::SP_MessageBoxInformation;
    bool helpWanted = true;
    switch (MsgStyle & 0x70) {
    case msg::Critical:
        icon = QStyle::SP_MessageBoxCritical;
        break;
    case msg::Exclamation:
        icon = QStyle::SP_MessageBoxWarning;
        break;
    case msg::Question:
        icon = QStyle::SP_MessageBoxQuestion;
        break;
    default:
        helpWanted = false;
        break;
    }
    imgIco->setPixmap(style()->standardIcon(icon).pixmap(px(825) - 8));

    if (helpWanted) {
        const QString help = HelpFilePath(ResString(QStringLiteral("Lang0356fic")));
        if (FileExists(help))
            HelpFile = help;
        else
            helpWanted = false;
    }
    btnAide->setVisible(helpWanted);
    // The first answer button of the focus order has the focus.
    for (QWidget *b : order) {
        if (!b->isHidden()) {
            b->setFocus();
            break;
        }
    }
    connect(btnAide, &QPushButton::clicked, this, &FMsg::help);

    if (auto *w = parentWidget()) {
        const QRect g = w->window()->frameGeometry();
        move(g.center() - rect().center());
    }
    // The button strip shows the version again, as the background does elsewhere.
    frame->revertFormNameOver(pcbBtn);
    frame->load();
}

FMsg::~FMsg()
{
    finish();
}

void FMsg::answer(qint16 result)
{
    MsgResult = result;
    finish();
    accept();
}

void FMsg::reject()
{
    // Closed without a button: the answer of closing, never the previous message's.
    MsgResult = escapeResult(style_);
    finish();
    QDialog::reject();
}

void FMsg::keyPressEvent(QKeyEvent *event)
{
    // The message area takes no focus, so that Tab stays on the answers: the keys that scroll
    // a page of text reach it from them, for a message longer than the area shows (the arrows
    // stay with the answers).
    QScrollBar *bar = area_ ? area_->verticalScrollBar() : nullptr;
    const auto scroll = [&](QAbstractSlider::SliderAction action) {
        bar->triggerAction(action);
        event->accept();
    };
    if (bar && event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_PageUp:
            return scroll(QAbstractSlider::SliderPageStepSub);
        case Qt::Key_PageDown:
            return scroll(QAbstractSlider::SliderPageStepAdd);
        case Qt::Key_Home:
            return scroll(QAbstractSlider::SliderToMinimum);
        case Qt::Key_End:
            return scroll(QAbstractSlider::SliderToMaximum);
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

void FMsg::fitText()
{
    // Within the area, less its scroll bar and a pixel or two by which a label lays a line out
    // wider than its letters' advance.
    lblErr->setText(
        RunsFitted(text_, lblErr->fontMetrics(),
                   area_->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_) - 4));
}

bool FMsg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblErr && event->type() == QEvent::FontChange) fitText();
    return QDialog::eventFilter(watched, event);
}

void FMsg::finish()
{
    if (finished_) return;
    finished_ = true;
    MsgWindowOpen = false;
    if (cursorOverridden_) {
        QGuiApplication::restoreOverrideCursor();
        cursorOverridden_ = false;
    }
}

void FMsg::help()
{
    OpenHelp(HelpCtx);
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(text_);
}

} // namespace core
