#pragma once
// The place and size that the rack windows keep in the settings, and the sizing rules that
// show their plan whole: a plain window at least its least size and as large as its plan
// needs, a fixed-model window as wide as the screen and as high as its own rule says.

#include <QObject>
#include <QSize>
#include <QString>

class QDialog;

namespace racks {

struct RackPlaceRules
{
    // The start of the setting keys: "FmirlX" gives FmirlXTop, FmirlXLeft, FmirlXW, FmirlXH.
    QString keys;
    // The least outer size, twips.
    qint32 leastWidth = 7590;
    qint32 leastHeight = 9075;
    // The outer size the Ctrl+Shift+S and O keys give.
    QSize defaultSize() const { return QSize(leastWidth, leastHeight); }

    // Plain windows: the window is at least this much higher than its plan.
    qint32 roomOverPlan = 1800;
    // A missing height key (a first opening) centres the window on the primary screen.
    bool centreFirstOpening = false;
    // The saved height is kept, raised to what the plan needs; otherwise the plan decides.
    bool keepSavedHeight = true;

    // Fixed-model windows: their width follows the screen, their height is held.
    bool fixedModel = false;
    // The width held: the screen's width less 120 twips, or the least width.
    bool screenWide = true;
    // Held at every resize to the height the window's controls need, at least the least.
    bool heightFromLayout = false;
    // The model of the rack shown: 3 and 4 are centred on the primary screen at each resize.
    qint16 model = 0;
};

class RackWindowPlace : public QObject
{
    Q_OBJECT
public:
    RackWindowPlace(QDialog *window, RackPlaceRules rules);

    // Reads the saved place and sizes the window for its plan (twips); the window saves its
    // place from then on when it closes.
    void load(QSize planTwips);

    const RackPlaceRules &rules() const { return rules_; }
    qint32 SavedLeft = 0;
    qint32 SavedTop = 0;
    qint32 SavedWidth = 0;
    qint32 SavedHeight = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    qint32 number(const QString &word, double fallback) const;
    void Form_Resize();
    void fixedSize();
    void queryUnload();

    QDialog *window_;
    RackPlaceRules rules_;
    bool loaded_ = false;
    bool sizingOn_ = false;
    bool keepSavedLeft_ = true;
};

} // namespace racks
