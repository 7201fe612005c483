#include "ui/frame/frame.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "ui/frame/access_keys.h"
#include "ui/frame/background_picture.h"
#include "ui/frame/control_character_filter.h"
#include "ui/frame/frame_flags.h"
#include "ui/frame/help.h"
#include "ui/frame/numbers.h"
#include "ui/frame/window_geometry.h"
#include "ui/frame/window_helpers.h"
#include "ui/frame/zoom.h"
#include "ui/messages/error_guard.h"

#include <cmath>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>

namespace frame {

namespace {

constexpr double kTw = core::kTwipsPerPixel;

QString text(double twips)
{
    return QString::number(roundEven(twips));
}

// Works out the layouts of a widget and of everything inside it at their present sizes,
// as a shown window would (a hidden one does it only when shown).
void settle(QWidget *w)
{
    if (QLayout *l = w->layout()) {
        l->invalidate();
        l->activate();
    }
    QResizeEvent e(w->size(), w->size());
    QCoreApplication::sendEvent(w, &e);
    if (auto *stack = qobject_cast<QStackedWidget *>(w)) {
        for (int i = 0; i < stack->count(); ++i)
            stack->widget(i)->setGeometry(stack->rect());
    }
    const QList<QWidget *> kids = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *k : kids) {
        if (!k->isWindow()) settle(k);
    }
}

// A plain container whose controls the resizer places one by one.
bool isContainer(const QWidget *w)
{
    const QMetaObject *m = w->metaObject();
    return w->layout() || m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject ||
           m == &QGroupBox::staticMetaObject;
}

bool isControl(const QWidget *w)
{
    return !w->isWindow() && !w->objectName().startsWith(QLatin1String("qt_"));
}

void widgetsOfLayout(QLayout *l, QList<QWidget *> &out)
{
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem *item = l->itemAt(i);
        if (QWidget *w = item->widget())
            out.append(w);
        else if (QLayout *sub = item->layout())
            widgetsOfLayout(sub, out);
    }
}

// The controls inside a parent, the parent's layout's first; containers are followed into,
// and their layouts listed for removal.
void collectControls(QWidget *parent, QList<QWidget *> &controls, QList<QWidget *> &laidOut)
{
    QList<QWidget *> kids;
    if (QLayout *l = parent->layout()) {
        widgetsOfLayout(l, kids);
        laidOut.append(parent);
    }
    const QList<QWidget *> direct = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *w : direct) {
        if (!kids.contains(w) && !w->objectName().isEmpty()) kids.append(w);
    }
    for (QWidget *w : std::as_const(kids)) {
        if (!isControl(w)) continue;
        controls.append(w);
        if (auto *stack = w->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
            stack && !isContainer(w)) {
            for (int i = 0; i < stack->count(); ++i)
                collectControls(stack->widget(i), controls, laidOut);
        } else if (auto *own = qobject_cast<QStackedWidget *>(w)) {
            for (int i = 0; i < own->count(); ++i)
                collectControls(own->widget(i), controls, laidOut);
        } else if (isContainer(w)) {
            collectControls(w, controls, laidOut);
        }
    }
}

// The controls of the layouts that the window hid before its load, to be shown later in
// their place. Without room of their own in the layout, they would keep the place a widget
// takes before any layout (the window's top left corner) once the layouts are gone.
QList<QWidget *> hiddenInLayouts(const QList<QWidget *> &laidOut)
{
    QList<QWidget *> hidden;
    for (QWidget *parent : laidOut) {
        QList<QWidget *> items;
        widgetsOfLayout(parent->layout(), items);
        for (QWidget *w : std::as_const(items)) {
            if (isControl(w) && w->isHidden() && !w->sizePolicy().retainSizeWhenHidden()) hidden.append(w);
        }
    }
    return hidden;
}

void retainRoomWhenHidden(const QList<QWidget *> &controls, bool retain)
{
    for (QWidget *c : controls) {
        QSizePolicy policy = c->sizePolicy();
        policy.setRetainSizeWhenHidden(retain);
        c->setSizePolicy(policy);
    }
}

// Lays the hidden controls out where the layout puts them when they show, then the shown
// controls again where they stand while the others are hidden.
void placeHiddenControls(QWidget *w, const QList<QWidget *> &hidden)
{
    if (hidden.isEmpty()) return;
    const QSize size = w->size();
    retainRoomWhenHidden(hidden, true);
    settle(w);
    retainRoomWhenHidden(hidden, false);
    // Room for more controls may have made the window larger than designed.
    if (w->size() != size) w->resize(size);
    settle(w);
}

QAction *item(QMenu *menu, const char *name, const QString &caption, bool checkable = false)
{
    auto *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setCheckable(checkable);
    return a;
}

void caption(QAction *a, const char *key)
{
    if (!a) return;
    const QString t = core::SharedText(QLatin1String(key));
    if (!t.isEmpty()) a->setText(t);
}

} // namespace

Frame::Frame(QWidget *window, FrameSpec spec) : QObject(window), window_(window), spec_(std::move(spec))
{
    InstallHelpKey();
    InstallOpenerReturn();
    window->installEventFilter(this);
    if (spec_.Background) {
        Im1 = new QLabel(window);
        Im1->setObjectName(QStringLiteral("Im1"));
        Im1->setScaledContents(true);
        Im1->setMouseTracking(true);
        Im1->setGeometry(window->rect());
        Im1->lower();
        Im1->installEventFilter(this);
    }
    if (spec_.Background || spec_.Zoom) buildMenu();
    if (auto *dialog = qobject_cast<QDialog *>(window))
        connect(dialog, &QDialog::finished, this, &Frame::queryUnload);
    if (spec_.ResetKeys) {
        // The window sees these keys whichever of its controls has the focus.
        for (const Qt::Key k : {Qt::Key_S, Qt::Key_O, Qt::Key_C}) {
            auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | k), window);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, k] {
                if (loaded_) Form_KeyUp(k, Qt::ControlModifier | Qt::ShiftModifier);
            });
        }
    }
}

Frame::~Frame() = default;

QString Frame::key(const QString &word) const
{
    return (spec_.Keys.Prefix.isEmpty() ? State.Name : spec_.Keys.Prefix) + word;
}

void Frame::buildMenu()
{
    PopMnu2 = new QMenu(window_);
    PopMnu2->setObjectName(QStringLiteral("PopMnu2"));
    if (spec_.Background) {
        bgdFonds = PopMnu2->addMenu(QStringLiteral("F&onds d'écran"));
        bgdFonds->setObjectName(QStringLiteral("bgdFonds"));
        bgdFonds->menuAction()->setObjectName(QStringLiteral("bgdFonds"));
        bgdNone = item(bgdFonds, "bgdNone", QStringLiteral("&Aucun"));
        bgdAM = item(bgdFonds, "bgdAM", QStringLiteral("Aqua &Marine"));
        bgdLC = item(bgdFonds, "bgdLC", QStringLiteral("&Light Cyan"));
        bgdNW = item(bgdFonds, "bgdNW", QStringLiteral("&Navajo White"));
        bgdLS = item(bgdFonds, "bgdLS", QStringLiteral("Light &Salmon"));
        bgdImage = item(bgdFonds, "bgdImage", QStringLiteral("&Image d'origine"));
        bgdNou = item(bgdFonds, "bgdNou", QStringLiteral("N&ouvelle Image"));
        bgdCoul = item(bgdFonds, "bgdCoul", QStringLiteral("&Couleur Titres"));
        const std::pair<QAction *, const char *> colours[] = {
            {bgdNone, "0"}, {bgdAM, "V"}, {bgdLC, "B"}, {bgdNW, "J"}, {bgdLS, "R"}};
        for (const auto &[action, code] : colours) {
            const QString c = QLatin1String(code);
            connect(action, &QAction::triggered, this, [this, c] { bgdColour_Click(c); });
        }
        connect(bgdImage, &QAction::triggered, this, [this] { bgdImage_Click(); });
        connect(bgdNou, &QAction::triggered, this, [this] { bgdNou_Click(); });
        connect(bgdCoul, &QAction::triggered, this, [this] { bgdCoul_Click(); });
    }
    mnuSR = PopMnu2->addMenu(QStringLiteral("A&grandissement"));
    mnuSR->setObjectName(QStringLiteral("mnuSR"));
    mnuSR->menuAction()->setObjectName(QStringLiteral("mnuSR"));
    mnuSR->menuAction()->setVisible(spec_.Zoom);
    SRMin = item(mnuSR, "SRMin", QStringLiteral("&Min"), true);
    for (qint16 n = 1; n <= 5; ++n) {
        const QByteArray name = "SR" + QByteArray::number(n);
        SR[n] = item(mnuSR, name.constData(), QStringLiteral("&%1").arg(n), true);
        connect(SR[n], &QAction::triggered, this, [this, n] { SR_Click(n); });
    }
    SRMax = item(mnuSR, "SRMax", QStringLiteral("Ma&x"), true);
    connect(SRMin, &QAction::triggered, this, [this] { SRMin_Click(); });
    connect(SRMax, &QAction::triggered, this, [this] { SRMax_Click(); });
    bgdFer = item(PopMnu2, "bgdFer", QStringLiteral("&Fermer ce Menu"));
}

void Frame::setMenuCaptions()
{
    if (bgdFonds) caption(bgdFonds->menuAction(), "CtxtMn3520mnu");
    caption(bgdNone, "CtxtMn2372mnu");
    caption(bgdAM, "CtxtMn2374mnu");
    caption(bgdLC, "CtxtMn2376mnu");
    caption(bgdNW, "CtxtMn2378mnu");
    caption(bgdLS, "CtxtMn2380mnu");
    caption(bgdImage, "CtxtMn2382mnu");
    caption(bgdNou, "CtxtMn1220mnu");
    caption(bgdCoul, "CtxtMn1224mnu");
    if (mnuSR) caption(mnuSR->menuAction(), "CtxtMn0130mnu");
    caption(bgdFer, "CtxtMn2730mnu");
}

void Frame::setTitleLists(const QList<QWidget *> &listA, const QList<QWidget *> &listB)
{
    listA_.clear();
    listB_.clear();
    for (QWidget *w : listA)
        listA_.append(w);
    for (QWidget *w : listB.isEmpty() ? listA : listB)
        listB_.append(w);
}

void Frame::forwardMouseFrom(const QList<QWidget *> &controls)
{
    for (QWidget *w : controls) {
        if (!w) continue;
        forwarders_.append(w);
        w->installEventFilter(this);
    }
}

void Frame::keepTextsWhole(const QList<QLabel *> &labels)
{
    for (QLabel *l : labels)
        keptWhole_.append(l);
}

void Frame::revertFormNameOver(QWidget *surface)
{
    revertSurfaces_.append(surface);
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
}

void Frame::setTip(QWidget *control, const QString &text, const QString &title)
{
    if (core::InfoBullesOn && core::TTBalloonOn && State.Tips)
        State.Tips->SetToolTip(control, text, 1, title, -1);
    else if (core::InfoBullesOn)
        control->setToolTip(text);
}

// ---- load and closing ------------------------------------------------------------------

namespace {

// True when the layout, at the window's present size, gives a one-line text less width than it
// needs.
bool squeezesATextLine(QLayout *design)
{
    design->activate();
    const std::function<bool(const QLayout *)> squeezes = [&squeezes](const QLayout *layout) {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (const QLayout *inner = item->layout(); inner && squeezes(inner)) return true;
            const auto *label = qobject_cast<const QLabel *>(item->widget());
            if (label && !label->wordWrap() && !label->text().isEmpty() && !label->isHidden() &&
                label->width() < label->sizeHint().width())
                return true;
        }
        return false;
    };
    return squeezes(design);
}

} // namespace

void Frame::load()
{
    QWidget *w = window_;
    State.Name = w->objectName();
    FirstSizing = true;
    State.Tips = std::make_unique<clToolTips>();
    State.Tips->NewSetUp(w);
    // The look most windows give their tips.
    State.Tips->TTDelayTime = 200;
    State.Tips->TTMarginsTop = State.Tips->TTMarginsLeft = State.Tips->TTMarginsBottom =
        State.Tips->TTMarginsRight = 5;
    setMenuCaptions();
    if (spec_.Background) applyStoredBackground();
    // What is pasted or dropped into a text box loses its control characters, as typed keys do.
    dropControlCharacters(w);
    // An access key presses its button as a click does: the box left is checked first.
    pressAccessKeysAsClicks();
    lblFormName = w->findChild<QLabel *>(QStringLiteral("lblFormName"));
    if (lblFormName) {
        lblFormName->setText(formNameAtRest());
        lblFormName->setMouseTracking(true);
        lblFormName->installEventFilter(this);
    }
    // The resizer takes the controls as laid out at the window's designed size, and a first
    // opening centres the window at that size.
    zoomBase_ = {spec_.DefaultHeight, spec_.DefaultWidth};
    if ((spec_.Resizer || spec_.StoredPlace) && spec_.DefaultWidth > 0 && spec_.DefaultHeight > 0) {
        setNormalState(w);
        setWindowHeight(w, spec_.DefaultHeight);
        setWindowWidth(w, spec_.DefaultWidth);
        // The buttons' captions take their font before the design is measured, so that the
        // controls laid out make room for them.
        SetFormFonts(w);
        // Texts longer than the design's (a translation) can make the laid-out controls need
        // more room than the default size: that room becomes the window's default size, or
        // every control would be placed a little narrower than its text.
        if (QLayout *design = w->layout(); design && squeezesATextLine(design)) {
            w->resize(qMax(w->width(), design->sizeHint().width()), w->height());
        }
        spec_.DefaultHeight = qMax(spec_.DefaultHeight, qint32(std::ceil(windowHeight(w))));
        spec_.DefaultWidth = qMax(spec_.DefaultWidth, qint32(std::ceil(windowWidth(w))));
    }
    placePicture();
    if (spec_.Resizer) registerControls();
    SizingOn = false;
    ResizeOn = false;
    loaded_ = true;
    if (spec_.StoredPlace) readStoredPlace();
    SizingOn = true;
    ResizeOn = true;
    Placing = false;
    // Sizes the window for its level and lays its controls out for that size.
    raiseResize(w);
    if (spec_.StoredPlace && spec_.Zoom) {
        setWindowLeft(w, State.SavedLeft);
        setWindowTop(w, State.SavedTop);
        Placing = true;
    }
}

void Frame::applyStoredBackground()
{
    State.Background = core::SettingGet(key(spec_.Keys.Background), spec_.DefaultPicture);
    State.TitleColour = storedNumber(core::SettingGet(key(spec_.Keys.Colour), QStringLiteral("0")));
    core::IgnoreErrors([this] {
        State.PictureShown = false;
        if (!QDir(core::AppDir + QStringLiteral("Images")).exists()) bgdImage->setEnabled(false);
        const QString &code = State.Background;
        setBackColour(code);
        if (code.isEmpty() || backgroundColour(code).isValid() || code == QLatin1String("0")) {
            Im1->clear();
        } else {
            State.PictureShown = true;
            if (!showPicture(core::fromStoredPath(code))) Im1->clear();
        }
    });
    core::IgnoreErrors([this] { Couleur_Texte(); });
}

void Frame::registerControls()
{
    QWidget *w = window_;
    // Some widgets (tab widgets) place their parts only once shown: show the window once
    // off the screen, so that the whole design is in place.
    if (!w->isVisible()) {
        w->setAttribute(Qt::WA_DontShowOnScreen, true);
        w->show();
        w->hide();
        w->setAttribute(Qt::WA_DontShowOnScreen, false);
    }
    QList<QWidget *> controls;
    QList<QWidget *> laidOut;
    collectControls(w, controls, laidOut);
    settle(w);
    placeHiddenControls(w, hiddenInLayouts(laidOut));
    State.Resizer = std::make_unique<Form_ControlPos>();
    State.Resizer->Init(w);
    for (QWidget *c : std::as_const(controls))
        State.Resizer->AddProp(c);
    for (const QPointer<QLabel> &l : std::as_const(keptWhole_))
        State.Resizer->KeepWhole(l);
    // From here on the resizer places the controls.
    for (QWidget *c : std::as_const(laidOut))
        delete c->layout();
    w->setMinimumSize(0, 0);
}

void Frame::readStoredPlace()
{
    QWidget *w = window_;
    const FrameKeys &k = spec_.Keys;
    core::SettingGet(key(k.Height), QString::number(spec_.DefaultHeight));
    if (core::SettingAdded) CentreForm(w);
    State.SavedTop = storedNumber(core::SettingGet(key(k.Top), text(windowTop(w))));
    State.SavedLeft = storedNumber(core::SettingGet(key(k.Left), text(windowLeft(w))));
    State.SavedHeight = storedNumber(core::SettingGet(key(k.Height), text(windowHeight(w))));
    State.SavedWidth = storedNumber(core::SettingGet(key(k.Width), text(windowWidth(w))));
    State.Zoom =
        qint16(qBound(-32768, storedNumber(core::SettingGet(key(k.Zoom), QStringLiteral("6"))), 32767));
    if (spec_.Zoom) {
        CheckZoomMenu(w, State.Zoom);
        State.SavedLeft = qMax(0, State.SavedLeft);
        State.SavedTop = qMax(0, State.SavedTop);
    }
    State.SavedHeight = qMax(spec_.DefaultHeight, State.SavedHeight);
    State.SavedWidth = qMax(spec_.DefaultWidth, State.SavedWidth);
    setNormalState(w);
    setWindowHeight(w, State.SavedHeight);
    setWindowWidth(w, State.SavedWidth);
    setWindowLeft(w, State.SavedLeft);
    setWindowTop(w, State.SavedTop);
}

void Frame::queryUnload()
{
    if (!loaded_ || closed_) return;
    closed_ = true;
    QWidget *w = window_;
    const FrameKeys &k = spec_.Keys;
    if (spec_.StoredPlace) {
        if (windowStateCode(w) == 0) {
            State.SavedTop = roundEven(windowTop(w));
            State.SavedLeft = roundEven(windowLeft(w));
            if (spec_.SaveSizeAtClosing) {
                State.SavedWidth = roundEven(windowWidth(w));
                State.SavedHeight = roundEven(windowHeight(w));
            }
        }
        core::SettingSave(key(k.Top), QString::number(State.SavedTop));
        core::SettingSave(key(k.Left), QString::number(State.SavedLeft));
        core::SettingSave(key(k.Width), QString::number(State.SavedWidth));
        core::SettingSave(key(k.Height), QString::number(State.SavedHeight));
        core::SettingSave(key(k.Zoom), QString::number(State.Zoom));
    }
    if (spec_.Background) {
        core::SettingSave(key(k.Background), State.Background);
        core::SettingSave(key(k.Colour), QString::number(State.TitleColour));
    }
    if (spec_.StoredPlace || spec_.Background) core::SettingRequery();
    State.Resizer.reset();
    State.Tips.reset();
    if (spec_.ClosingHelpContext >= 0) core::HelpCtx = spec_.ClosingHelpContext;
}

// ---- events ------------------------------------------------------------------------------

bool Frame::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == window_) {
        switch (type) {
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            if (!State.Resizer) placePicture();
            if (loaded_ && !closed_) Form_Resize();
            break;
        case QEvent::Show:
            recordOwnHelp();
            // The first resize after the load puts the window at its place; a window shown
            // without one is placed now.
            if (loaded_ && !closed_ && Placing) Form_Resize();
            break;
        case QEvent::WindowActivate:
            SetFormFonts(window_);
            break;
        case QEvent::KeyPress:
            // A key that the focused control left unused comes to the window: Return on a
            // button clicks that button, as Space does, rather than the window's default one.
            if (clickFocusedButton(static_cast<QKeyEvent *>(event))) return true;
            break;
        case QEvent::MouseButtonDblClick:
            // Only on the bare window, not passed on by a control lying there.
            if (spec_.FormDblClick && loaded_ &&
                !window_->childAt(static_cast<QMouseEvent *>(event)->position().toPoint()))
                Im1_DblClick();
            break;
        default:
            break;
        }
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !loaded_) return false;
    if (type == QEvent::MouseMove && lblFormName) {
        // The label shows the version, and the window's name from when the mouse touches it
        // until the mouse is over the bare background (the other way round in development).
        const QString atRest = formNameAtRest();
        const QString touched = core::DevMode ? core::VersionText : State.Name;
        if (widget == lblFormName && lblFormName->text() == atRest)
            setFormName(touched);
        else if ((widget == Im1 || revertSurfaces_.contains(widget)) && lblFormName->text() == touched &&
                 !widget->childAt(static_cast<QMouseEvent *>(event)->position().toPoint()))
            setFormName(atRest); // on the surface itself, not passed on by a control on it
    }
    const bool forwards = widget == Im1 || forwarders_.contains(widget);
    if (!forwards) return false;
    if (type == QEvent::MouseButtonPress) {
        const auto *m = static_cast<QMouseEvent *>(event);
        // A forwarding control hands on the point in the window's coordinates.
        const QPoint at =
            widget == Im1 ? m->position().toPoint() : widget->mapTo(window_, m->position().toPoint());
        Im1_MouseDown(m->button(), m->modifiers(), at.x() * kTw, at.y() * kTw);
    } else if (type == QEvent::MouseButtonDblClick) {
        Im1_DblClick();
    }
    return false;
}

void Frame::recordOwnHelp()
{
    // Not the showing off the screen by which the load lays the controls out.
    if (helpRecorded_ || window_->testAttribute(Qt::WA_DontShowOnScreen)) return;
    helpRecorded_ = true;
    // The help context the window set in its load becomes its own, which F1 opens: HelpCtx
    // soon tells of other windows, each one it opens leaving its own value there when it
    // closes. A window that keeps its own context (one that changes it while open) keeps it.
    bool own = false;
    window_->property("HelpContextID").toInt(&own);
    if (!own && core::HelpCtx > 0) window_->setProperty("HelpContextID", core::HelpCtx);
}

bool Frame::clickFocusedButton(const QKeyEvent *key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
    if (!button || button->window() != window_ || !button->isEnabled() || !button->isVisible()) return false;
    button->click();
    return true;
}

void Frame::Im1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y)
{
    Q_UNUSED(shift)
    core::Handle(State.Name, QStringLiteral("Im1_MouseDown"), [&] {
        core::ErrStep = QStringLiteral("Interception clic bouton droit");
        core::ErrFatal = false;
        if (bgdCoul) bgdCoul->setEnabled(State.PictureShown);
        if (button == Qt::RightButton && PopMnu2)
            PopMnu2->popup(window_->mapToGlobal(QPoint(toPx(x), toPx(y))));
    });
}

void Frame::Im1_DblClick()
{
    if (!spec_.Zoom) return;
    QWidget *w = window_;
    State.Zoom = 6;
    setWindowHeight(w, spec_.DefaultHeight);
    setWindowWidth(w, spec_.DefaultWidth);
    CentreFormOnMonitor(w, 0);
    CheckZoomMenu(w, 6);
}

void Frame::Form_KeyUp(int key, Qt::KeyboardModifiers shift)
{
    if (!spec_.ResetKeys) return;
    const Qt::KeyboardModifiers held =
        shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held != (Qt::ShiftModifier | Qt::ControlModifier)) return;
    if (key != Qt::Key_S && key != Qt::Key_O && key != Qt::Key_C) return;
    QWidget *w = window_;
    if (key == Qt::Key_S || key == Qt::Key_O) {
        State.Zoom = 6;
        setWindowHeight(w, spec_.DefaultHeight);
        setWindowWidth(w, spec_.DefaultWidth);
    }
    setNormalState(w);
    CentreFormOnMonitor(w, qint16(key));
}

void Frame::Form_Resize()
{
    if (!spec_.Zoom) return;
    QWidget *w = window_;
    if (Placing) {
        setWindowLeft(w, State.SavedLeft);
        setWindowTop(w, State.SavedTop);
        Placing = false;
        return;
    }
    if (!SizingOn) return;
    ZoomLevel = State.Zoom;
    // The levels count from the window's own default size, whatever room its controls took.
    SizeFormForZoom(w, State.SavedLeft, zoomBase_.height, zoomBase_.width, spec_.aspect(), spec_.Extra,
                    spec_.DefaultHeight, spec_.DefaultWidth);
    State.Zoom = ZoomLevel;
    State.SavedHeight = roundEven(windowHeight(w));
    State.SavedWidth = roundEven(windowWidth(w));
    CheckZoomMenu(w, State.Zoom);
    Placing = false;
}

// ---- the menu's items ----------------------------------------------------------------------

void Frame::SR_Click(qint16 level)
{
    State.Zoom = level;
    CheckZoomMenu(window_, level);
    Form_Resize();
}

void Frame::SRMax_Click()
{
    State.Zoom = 0;
    CheckZoomMenu(window_, 0);
    State.SavedLeft = roundEven(windowLeft(window_));
    Form_Resize();
}

void Frame::SRMin_Click()
{
    Im1_DblClick();
}

void Frame::bgdColour_Click(const QString &code)
{
    Im1->clear();
    setBackColour(code);
    State.TitleColour = 0;
    Couleur_Texte();
    State.Background = code;
    State.PictureShown = false;
}

void Frame::bgdImage_Click()
{
    core::Handle(State.Name, QStringLiteral("bgdImage_Click"), [this] {
        const QString path = core::AppDir + spec_.DefaultPicture;
        if (!showPicture(path))
            throw core::Error(core::errnum::InvalidPicture, QStringLiteral("Invalid picture"));
        State.Background = spec_.DefaultPicture;
        if (spec_.OwnPictureTitleColour >= 0) {
            State.TitleColour = spec_.OwnPictureTitleColour;
            Couleur_Texte();
        }
        State.PictureShown = true;
    });
}

void Frame::bgdNou_Click()
{
    const QString stored = PickBackgroundPicture(*this);
    if (stored.isEmpty()) return;
    core::Handle(State.Name, QStringLiteral("bgdNou_Click"), [this, &stored] {
        State.Background = stored;
        State.TitleColour = 0;
        Couleur_Texte();
        State.PictureShown = true;
    });
}

void Frame::bgdCoul_Click()
{
    core::IgnoreErrors([this] {
        QColorDialog dialog(fromColorRef(State.TitleColour), window_);
        dialog.setObjectName(QStringLiteral("Dial1"));
        dialog.setWindowTitle(core::AppTitle + spec_.ColourTitleGap +
                              core::SharedText(QStringLiteral("CtxtMn2484tit")));
        if (dialog.exec() != QDialog::Accepted) return;
        State.TitleColour = toColorRef(dialog.selectedColor());
        if (spec_.ChosenBlackAsOne && State.TitleColour == 0) State.TitleColour = 1;
        Couleur_Texte();
        core::SettingSave(key(spec_.Keys.Colour), QString::number(State.TitleColour));
        core::SettingRequery();
    });
}

void Frame::Couleur_Texte()
{
    if (Im1 && !Im1->pixmap().isNull()) {
        const QColor c = fromColorRef(State.TitleColour);
        for (const auto &w : std::as_const(listA_))
            setTextColour(w, c);
    } else {
        for (const auto &w : std::as_const(listB_))
            setTextColour(w, Qt::black);
    }
}

void Frame::setTextColour(QWidget *control, const QColor &colour) const
{
    if (!control) return;
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    control->setPalette(p);
}

QString Frame::formNameAtRest() const
{
    return core::DevMode ? State.Name : core::VersionText;
}

void Frame::setFormName(const QString &text)
{
    lblFormName->setText(text);
    if (State.Resizer && keptWhole_.contains(lblFormName)) State.Resizer->Refit(lblFormName);
}

void Frame::placePicture()
{
    if (Im1) {
        const int top = toPx(spec_.PictureTop);
        Im1->setGeometry(0, top, window_->width(), window_->height() - top);
    }
}

bool Frame::showPicture(const QString &path)
{
    const QPixmap picture(path);
    if (picture.isNull()) return false;
    Im1->setPixmap(picture);
    return true;
}

void Frame::setBackColour(const QString &code)
{
    QColor c = backgroundColour(code);
    if (!c.isValid()) c = QApplication::palette(window_).color(QPalette::Window);
    QPalette p = window_->palette();
    p.setColor(QPalette::Window, c);
    window_->setPalette(p);
    window_->setAutoFillBackground(true);
}

QColor Frame::backgroundColour(const QString &code)
{
    if (code == QLatin1String("V")) return QColor(127, 255, 212);
    if (code == QLatin1String("B")) return QColor(224, 255, 255);
    if (code == QLatin1String("J")) return QColor(255, 222, 173);
    if (code == QLatin1String("R")) return QColor(255, 160, 122);
    return {};
}

QColor Frame::fromColorRef(qint32 ref)
{
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

qint32 Frame::toColorRef(const QColor &colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

} // namespace frame
