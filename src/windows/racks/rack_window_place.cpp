/*
 * Restores, holds and saves the place of a rack window, reckoning in twips throughout. The owner
 * calls load() once the plan's size is known; from then on the event filter runs Form_Resize at
 * each change of size or state, and the dialog's finished signal runs queryUnload, which writes
 * the settings. The Saved fields carry the values between these steps. Two flags keep them apart:
 * sizingOn_ stops the class from answering its own size changes, and loaded_ lets only a loaded
 * window save.
 */
#include "windows/racks/rack_window_place.h"

#include "data/core/settings.h"
#include "ui/frame/window_geometry.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

#include <cmath>

namespace racks {

namespace {

// Twips to a pixel, 1440 to the inch at 96 pixels to the inch: a screen 1920 pixels wide counts
// 28800.
constexpr double kTw = 15;
constexpr qint32 kRoomBesidePlan = 900;

// Takes the whole screen, panels included, unlike the height below. Zero means that there is no
// primary screen.
double screenWidth()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() * kTw : 0;
}

// The height a window may take below the desktop's panels, title bar included.
double screenHeight()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().height() * kTw : 0;
}

} // namespace

// The window owns this object. Until load() has run, resizes are ignored and closing writes
// nothing.
RackWindowPlace::RackWindowPlace(QDialog *window, RackPlaceRules rules)
    : QObject(window), window_(window), rules_(std::move(rules))
{
    window->installEventFilter(this);
    connect(window, &QDialog::finished, this, &RackWindowPlace::queryUnload);
}

// The fallback serves only a key without a value; stored text that is no number gives 0. The value
// is held within 32 bits before it is rounded, so an oversized one cannot overflow.
qint32 RackWindowPlace::number(const QString &word, double fallback) const
{
    const QString stored = core::SettingGet(rules_.keys + word, QString::number(frame::roundEven(fallback)));
    bool ok = false;
    const double value = stored.trimmed().toDouble(&ok);
    return ok ? frame::roundEven(qBound(-2147483648.0, value, 2147483647.0)) : 0;
}

void RackWindowPlace::load(QSize planTwips)
{
    QDialog *w = window_;
    sizingOn_ = false;
    frame::setNormalState(w);
    // The least size is set before the centring and before the position is read, since the
    // window's present position is the fallback for Top and Left.
    frame::setWindowHeight(w, rules_.leastHeight);
    frame::setWindowWidth(w, rules_.leastWidth);
    if (!rules_.fixedModel && rules_.centreFirstOpening) {
        // Called for SettingAdded, which is tested right after; the value itself is dropped.
        core::SettingGet(rules_.keys + QStringLiteral("H"), QString::number(rules_.leastHeight));
        if (core::SettingAdded) frame::CentreForm(w);
    }
    // A negative position, saved from a window partly off the top or left, is brought back to 0.
    SavedTop = qMax(0, number(QStringLiteral("Top"), frame::windowTop(w)));
    SavedLeft = qMax(0, number(QStringLiteral("Left"), frame::windowLeft(w)));
    if (rules_.fixedModel) {
        // The saved size is written at closing but never read: the screen decides.
        fixedSize();
        frame::setWindowLeft(w, SavedLeft);
        frame::setWindowTop(w, SavedTop);
    } else {
        SavedWidth = qMax(rules_.leastWidth, number(QStringLiteral("W"), rules_.leastWidth));
        SavedHeight = qMax(rules_.leastHeight, number(QStringLiteral("H"), rules_.leastHeight));
        // The saved width never carries over: the plan decides it.
        frame::setWindowHeight(w, rules_.keepSavedHeight ? SavedHeight : rules_.leastHeight);
        frame::setWindowWidth(w, rules_.leastWidth);
        frame::setWindowLeft(w, SavedLeft);
        frame::setWindowTop(w, SavedTop);
        // A plan 9000 twips wide in a window of 7590 leaves 6690 beside the margin, so the window
        // grows to 9900. The height works likewise with roomOverPlan: a saved 12000 over a plan of
        // 7500 stays, as 10200 is enough.
        if (frame::windowWidth(w) - kRoomBesidePlan < planTwips.width())
            frame::setWindowWidth(w, planTwips.width() + kRoomBesidePlan);
        if (frame::windowHeight(w) - rules_.roomOverPlan < planTwips.height())
            frame::setWindowHeight(w, planTwips.height() + rules_.roomOverPlan);
        // Read back from the window, so the saved size is the one really given.
        SavedWidth = frame::roundEven(frame::windowWidth(w));
        SavedHeight = frame::roundEven(frame::windowHeight(w));
    }
    loaded_ = true;
    keepSavedLeft_ = true;
    sizingOn_ = true;
}

void RackWindowPlace::fixedSize()
{
    QDialog *w = window_;
    const double screen = screenWidth();
    // A window that reaches past the screen would hide its buttons: the plan scrolls instead.
    const double width = rules_.screenWide ? screen - 120 : rules_.leastWidth;
    // Saved before the cut to the screen: a cell editor of 28800 twips on a screen of 20490 shows
    // at 20490 but saves 28800. The height below is treated the same way.
    SavedWidth = frame::roundEven(width);
    frame::setWindowWidth(w, screen > 0 ? qMin(width, screen) : width);
    double height = rules_.leastHeight;
    if (const QLayout *l = w->layout())
        height = qMax(height, l->sizeHint().height() * kTw + frame::kTitleHeight);
    // Nor may it reach below the screen, its title bar above: the plan scrolls instead.
    const double room = screenHeight();
    frame::setWindowHeight(w, room > 0 ? qMin(height, room) : height);
    SavedHeight = frame::roundEven(height);
}

void RackWindowPlace::Form_Resize()
{
    QDialog *w = window_;
    // Only a window in state 0 is held to the rule; in other states its size and the Saved fields
    // are left alone.
    if (frame::windowStateCode(w) != 0) return;
    // Done once after load(): the first resize handled puts the window back at its saved left
    // edge, later ones leave it where the user moved it.
    if (keepSavedLeft_) {
        frame::setWindowLeft(w, SavedLeft);
        keepSavedLeft_ = false;
    }
    if (rules_.fixedModel) {
        // Set again at each resize, so dragging the border does not change a fixed-model window.
        fixedSize();
        if (rules_.screenWide && (rules_.model == 3 || rules_.model == 4)) frame::CentreForm(w);
        return;
    }
    // Only the least size is enforced here, not the plan's: the user may make the window smaller
    // than its plan after opening.
    if (frame::windowHeight(w) < rules_.leastHeight) frame::setWindowHeight(w, rules_.leastHeight);
    if (frame::windowWidth(w) < rules_.leastWidth) frame::setWindowWidth(w, rules_.leastWidth);
    SavedHeight = frame::roundEven(frame::windowHeight(w));
    SavedWidth = frame::roundEven(frame::windowWidth(w));
}

bool RackWindowPlace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && sizingOn_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange)) {
        // The size changes of the rule itself do not run it again.
        sizingOn_ = false;
        Form_Resize();
        sizingOn_ = true;
    }
    return QObject::eventFilter(watched, event);
}

void RackWindowPlace::queryUnload()
{
    if (!loaded_) return;
    // Cleared at once, so a second finished signal saves nothing.
    loaded_ = false;
    sizingOn_ = false;
    QDialog *w = window_;
    // In any other state the position belongs to that state, so the last Top and Left known are
    // saved instead.
    if (frame::windowStateCode(w) == 0) {
        SavedTop = frame::roundEven(frame::windowTop(w));
        SavedLeft = frame::roundEven(frame::windowLeft(w));
    }
    core::SettingSave(rules_.keys + QStringLiteral("Top"), QString::number(SavedTop));
    core::SettingSave(rules_.keys + QStringLiteral("W"), QString::number(SavedWidth));
    core::SettingSave(rules_.keys + QStringLiteral("H"), QString::number(SavedHeight));
    core::SettingSave(rules_.keys + QStringLiteral("Left"), QString::number(SavedLeft));
    core::SettingRequery();
}

} // namespace racks
