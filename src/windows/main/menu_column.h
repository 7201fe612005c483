#pragma once
// MenuColumn (MnuP0): the column of the main window's eight drop-down menus, drawn from
// its MenuStack: a coloured title band per menu with its label and arrow, and, below an
// open title, the item panel with one row per entry (icon, label, highlight frame). It
// places its scroll bar VScroll1 too. Clicks and mouse moves over titles and entries
// come back to the window through the signals.

#include "ui/main/menu_stack.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <array>

class QScrollBar;

namespace mainwin {

// A transparent area that takes the clicks and mouse moves over a title or a row.
class ClickArea : public QWidget
{
    Q_OBJECT
public:
    explicit ClickArea(QWidget *parent, const QString &name);

Q_SIGNALS:
    void clicked();
    void moved();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};

// A label whose caption shows its access letter underlined ("&Fichier").
class MenuLabel : public QLabel
{
public:
    MenuLabel(QWidget *parent, const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class MenuColumn : public QWidget
{
    Q_OBJECT
public:
    MenuColumn(QWidget *parent, QScrollBar *scrollBar);

    MenuStack stack;

    // The scale of the drawing: 1 in the fixed mode, the window's ratio in the zoom mode.
    void setScale(double sx, double sy);
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }
    // Places and shows every control from the stack's state.
    void render();
    // The fonts of the column, at its scale.
    void applyFonts();

    // The title toggle of menu n, as a click on its title runs it.
    void toggleTitle(int n);
    // Lights entry i of menu n (99 none), as a mouse move over its row does.
    void highlightEntry(int n, int i);

    QWidget *titleArea(int n) const { return menus_.at(std::size_t(n - 1)).area; }
    QLabel *titleLabel(int n) const { return menus_.at(std::size_t(n - 1)).label; }
    QLabel *arrow(int n) const { return menus_.at(std::size_t(n - 1)).arrow; }
    QWidget *panel(int n) const { return menus_.at(std::size_t(n - 1)).panel; }
    QWidget *titleBox(int n) const { return menus_.at(std::size_t(n - 1)).box; }
    // The rows of a menu are made when it first opens, or when one of them is asked for.
    ClickArea *entryArea(int n, int i);
    QLabel *entryLabel(int n, int i);
    bool rowsMade(int n) const { return menus_.at(std::size_t(n - 1)).rowsMade; }
    // The caption and the tool tip of entry i of menu n, kept for its row until it is made.
    void setEntryText(int n, int i, const QString &text);
    void setEntryTip(int n, int i, const QString &tip);

    // The arrow pictures: closed (pointing down) and open (pointing up).
    static QPixmap arrowPicture(bool open);
    static QImage drawnArrow(bool open);

Q_SIGNALS:
    void entryClicked(int n, int i);
    void entryMoved(int n, int i);
    void containerDoubleClicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    // The wheel over any part of the column: titles, rows and panels keep the mouse
    // presses to themselves, but not the wheel.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row
    {
        ClickArea *area = nullptr;
        QLabel *icon = nullptr;
        MenuLabel *label = nullptr;
    };
    struct Menu
    {
        QWidget *box = nullptr;
        ClickArea *area = nullptr;
        MenuLabel *label = nullptr;
        QLabel *arrow = nullptr;
        QWidget *panel = nullptr;
        QVector<Row> rows;
        QVector<QWidget *> separators;
        bool rowsMade = false;
        QStringList texts;
        QStringList tips;
    };

    void build(int n);
    // Makes the rows of menu n; false when they were made before.
    bool makeRows(int n);
    void placeRows(int n);
    void setFonts();
    void scrolled(int value);
    int xPx(double twips) const;
    int yPx(double twips) const;
    QRect rect(double left, double top, double width, double height) const;

    std::array<Menu, kMenuCount> menus_;
    QPointer<QScrollBar> scrollBar_;
    double sx_ = 1;
    double sy_ = 1;
    QFont entryFont_;
    bool rendering_ = false;
};

} // namespace mainwin
