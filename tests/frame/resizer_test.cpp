// The control resizer: moves and sizes worked out again from the design values at each
// resize of the window.

#include "frame_support.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/globals.h"
#include "ui/frame/form_control_pos.h"
#include "ui/frame/frame_flags.h"
#include "ui/frame/monitors.h"
#include "ui/frame/window_geometry.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using frame::Form_ControlPos;

namespace {

// A window of 400 x 300 pixels (6000 x 4500 twips) with controls placed by hand.
struct Board
{
    QWidget window;
    QPushButton *button = nullptr;
    QLabel *label = nullptr;
    QLabel *picture = nullptr;
    // Declared after window, so it is destroyed before the window and the controls the window
    // owns.
    Form_ControlPos resizer;

    Board()
    {
        window.resize(400, 300);
        button = new QPushButton(QStringLiteral("OK"), &window);
        button->setObjectName(QStringLiteral("btnOK"));
        button->setGeometry(100, 100, 80, 30);
        label = new QLabel(QStringLiteral("Titre"), &window);
        label->setObjectName(QStringLiteral("lblTitre"));
        label->setGeometry(20, 20, 120, 24);
        // One fixed point size for both texts makes the scaled sizes exact: 10 points at half as
        // high again must give 15.
        QFont f = label->font();
        f.setPointSizeF(10);
        label->setFont(f);
        button->setFont(f);
        picture = new QLabel(&window);
        picture->setObjectName(QStringLiteral("Im1"));
        QPixmap pm(10, 10);
        pm.fill(Qt::darkRed);
        picture->setPixmap(pm);
        picture->setGeometry(0, 0, 400, 300);
        // Init comes once the window has its size, since that size becomes the design size: 400 x
        // 300 pixels at 15 twips each give 6000 x 4500.
        resizer.Init(&window);
    }
};

// A window laid out as most windows are: a title, a caption and a box, a group holding a
// box, and at its foot Validate beside Close; the control named is hidden before the load.
struct LaidOutWindow : QDialog
{
    frame::Frame *frame = nullptr;

    explicit LaidOutWindow(const QString &hidden)
    {
        setObjectName(QStringLiteral("Fmirl3"));
        frame = new frame::Frame(this, frametest::wideSpec());
        // Returns the control it has just named, so that creation, naming and placing fit in one
        // call. The result is a plain QWidget pointer, which is all the layouts need.
        const auto named = [this](QWidget *w, const char *name) {
            w->setObjectName(QLatin1String(name));
            return w;
        };
        auto *grid = new QGridLayout;
        grid->addWidget(named(new QLabel(QStringLiteral("Pays"), this), "lblTPays"), 0, 0);
        grid->addWidget(named(new QLabel(QStringLiteral("France"), this), "lblPays"), 0, 1);
        auto *group = named(new QGroupBox(QStringLiteral("Nom"), this), "fraNom");
        auto *inGroup = new QVBoxLayout(group);
        inGroup->addWidget(named(new QLineEdit(group), "txtNom"));
        auto *foot = new QHBoxLayout;
        foot->addWidget(named(new QLabel(QStringLiteral("Fmirl3"), this), "lblFormName"));
        foot->addStretch();
        foot->addWidget(named(new QPushButton(QStringLiteral("&Valider"), this), "btnValider"));
        foot->addWidget(named(new QPushButton(QStringLiteral("&Fermer"), this), "btnFermer"));
        auto *column = new QVBoxLayout(this);
        column->addWidget(named(new QLabel(QStringLiteral("Titre"), this), "lblTitre"));
        column->addLayout(grid);
        column->addWidget(group);
        column->addStretch();
        column->addLayout(foot);
        // Hidden after the layouts are filled but before the load. Qt gives an explicitly hidden
        // widget no room in its layout, so the load has to work out a place for it in another way.
        if (QWidget *w = findChild<QWidget *>(hidden)) w->hide();
        frame->load();
    }

    // The place is relative to the control's own parent: for txtNom that is the group, not the
    // window. The name must belong to a control of the window, as the pointer found is used at
    // once.
    QRect placeOf(const QString &name) const { return findChild<QWidget *>(name)->geometry(); }
};

} // namespace

// The tests go from the inside out: the bare arithmetic of growthOf and moved, then the values
// kept at registration, then real resizes of a Board, and last whole framed windows whose layouts
// the load has replaced by fixed places. Design values are in twips, 15 to the pixel, while the
// geometries compared are in pixels.
class TestResizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and before each data row. ResizeOn is global and
    // resizeWhileSwitchedOff turns it off; a check failing there returns early, so the switch is
    // set again here and not only at the end of that test.
    void init()
    {
        mirltest::freshProgramFolder();
        frame::ResizeOn = true;
    }

    // Sizes and positions are in twips. Across, the window grows from 6000 to 7000, so the growth
    // is 1000 and a design position of 5000 becomes 5000 + 1000 = 6000 in mode 1, 5000 + 1000 /
    // 1.25 = 5800 in mode 3 and 5000 x 7000 / 6000, about 5833.3, in mode 2.
    void moves_data()
    {
        QTest::addColumn<bool>("across");
        QTest::addColumn<double>("design");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("designSize"); // of the window's inner width or height
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("expected");
        QTest::newRow("mode 1 follows the edge") << true << 5000.0 << 1 << 6000.0 << 7000.0 << 6000.0;
        QTest::newRow("mode 3 across, growth / 1.25") << true << 5000.0 << 3 << 6000.0 << 7000.0 << 5800.0;
        QTest::newRow("mode 2 in proportion")
            << true << 5000.0 << 2 << 6000.0 << 7000.0 << 5000.0 * 7000 / 6000;
        QTest::newRow("mode 0 stays") << true << 5000.0 << 0 << 6000.0 << 7000.0 << 5000.0;
        // Down the window, mode 3 takes half the growth, rounded half to even: growth 5 gives 2.5
        // and so 2, growth 7 gives 3.5 and so 4. Rounding halves upwards would give 1003 in the
        // first of these rows and still pass the second, so both are needed.
        QTest::newRow("mode 3 down, 2.5 rounds to 2") << false << 1000.0 << 3 << 4000.0 << 4005.0 << 1002.0;
        QTest::newRow("mode 3 down, 3.5 rounds to 4") << false << 1000.0 << 3 << 4000.0 << 4007.0 << 1004.0;
        QTest::newRow("design size") << true << 5000.0 << 2 << 6000.0 << 6000.0 << 5000.0;
        // Growth may be negative: 3000 - 4000 = -1000, which brings a position of 1000 down to 0.
        QTest::newRow("shrinking, mode 1") << false << 1000.0 << 1 << 4000.0 << 3000.0 << 0.0;
    }

    void moves()
    {
        QFETCH(bool, across);
        QFETCH(double, design);
        QFETCH(int, mode);
        QFETCH(double, designSize);
        QFETCH(double, size);
        QFETCH(double, expected);
        // The direction not under test gets 100 for both size and design size, so it has no growth
        // and a ratio of 1. The sizes now come first, width then height, followed by the design
        // sizes in the same order.
        const auto g = across ? Form_ControlPos::growthOf(size, 100, qint32(designSize), 100)
                              : Form_ControlPos::growthOf(100, size, 100, qint32(designSize));
        const double moved = across ? Form_ControlPos::moved(design, mode, g.dx, g.dx3, g.rx)
                                    : Form_ControlPos::moved(design, mode, g.dy, g.dy3, g.ry);
        // QCOMPARE allows doubles a tiny relative difference, which the proportional row may need.
        // Around an expected 0 there is no such room, so the shrinking row must come out as
        // exactly 0.
        QCOMPARE(moved, expected);
    }

    void registersTheDesignValues()
    {
        Board b;
        b.resizer.AddProp(b.label);
        b.resizer.AddProp(b.picture);
        // The four numbers are the modes for left, top, width and height, in that order, and the
        // last argument asks for the font to be scaled. AddProp takes no modes and uses the
        // proportional one, 2.
        b.resizer.Add(b.button, 1, 3, 0, 2, true);
        QCOMPARE(b.resizer.designWidth(), 6000);
        QCOMPARE(b.resizer.designHeight(), 4500);
        // controls() keeps the order of registration: the label is 0, the picture 1 and the button
        // 2. Positions and sizes are held in twips, so 20 pixels read 300 and 120 read 1800, but
        // the font size stays in points.
        const auto &label = b.resizer.controls().at(0)->Properties;
        QCOMPARE(label.value(QStringLiteral("Left")).toDouble(), 300.0);
        QCOMPARE(label.value(QStringLiteral("Width")).toDouble(), 1800.0);
        QCOMPARE(label.value(QStringLiteral("FontSize")).toDouble(), 10.0);
        QCOMPARE(label.value(QStringLiteral("MoveTop")).toInt(), 2);
        // A picture has no font to scale.
        QVERIFY(!b.resizer.controls().at(1)->Properties.contains(QStringLiteral("FontSize")));
        const auto &button = b.resizer.controls().at(2)->Properties;
        QCOMPARE(button.value(QStringLiteral("MoveLeft")).toInt(), 1);
        QCOMPARE(button.value(QStringLiteral("MoveTop")).toInt(), 3);
        QCOMPARE(button.value(QStringLiteral("MoveWidth")).toInt(), 0);
        QCOMPARE(button.value(QStringLiteral("MoveFontSize")).toBool(), true);
    }

    // The window doubles across (400 to 800) and grows by half down (300 to 450). The label, in
    // proportion, goes from 20, 20, 120 x 24 to 40, 30, 240 x 36, and its font follows the height:
    // 10 x 1.5 = 15. The button moves by the whole 400 pixels across, to 500, and by half of 150
    // down, to 175.
    void resizingScalesAndReturnsExactly()
    {
        Board b;
        b.resizer.AddProp(b.label);
        b.resizer.AddProp(b.picture);
        b.resizer.Add(b.button, 1, 3, 0, 0, true);
        // A visible widget gets its resize event during resize(), a hidden one only when it is
        // shown. Showing the window first lets each check stand directly after the resize.
        b.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        b.window.resize(800, 450);
        QCOMPARE(b.label->geometry(), QRect(40, 30, 240, 36));
        QCOMPARE(b.label->font().pointSizeF(), 15.0);
        QCOMPARE(b.picture->geometry(), QRect(0, 0, 800, 450));
        // Follows the edge across, half the growth down, size kept; height mode 0 keeps
        // the font although font scaling was asked for.
        QCOMPARE(b.button->geometry(), QRect(500, 175, 80, 30));
        QCOMPARE(b.button->font().pointSizeF(), 10.0);
        // Back at the design size the values must be the first ones exactly. This holds because
        // each resize starts from the design values; scaling the current geometry would let pixel
        // rounding add up.
        b.window.resize(400, 300);
        QCOMPARE(b.label->geometry(), QRect(20, 20, 120, 24));
        QCOMPARE(b.label->font().pointSizeF(), 10.0);
        QCOMPARE(b.button->geometry(), QRect(100, 100, 80, 30));
    }

    void minimiseAndRestoreComeBackExactly()
    {
        Board b;
        b.resizer.AddProp(b.label);
        b.resizer.AddProp(b.button);
        b.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        // The places are noted at one and a half times the design size. Controls that fell back to
        // their design values on restoring would then be noticed.
        b.window.resize(600, 450);
        const QRect label = b.label->geometry();
        const QRect button = b.button->geometry();
        const double font = b.label->font().pointSizeF();
        b.window.showMinimized();
        QTRY_VERIFY(b.window.isMinimized());
        b.window.showNormal();
        QTRY_VERIFY(!b.window.isMinimized());
        // Gives resize events that arrive after the state change time to act before the places are
        // compared.
        QTest::qWait(20);
        QCOMPARE(b.label->geometry(), label);
        QCOMPARE(b.button->geometry(), button);
        QCOMPARE(b.label->font().pointSizeF(), font);
    }

    void resizeWhileSwitchedOff()
    {
        Board b;
        b.resizer.AddProp(b.label);
        b.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        frame::ResizeOn = false;
        b.window.resize(800, 600);
        QCOMPARE(b.label->geometry(), QRect(20, 20, 120, 24));
        frame::ResizeOn = true;
        // One pixel more, because a resize to the size the window already has sends no event. The
        // ratio down is 601 / 300, about 2.003, so 20 gives 40.07 and 24 gives 48.08, which are 40
        // and 48 in whole pixels. The growth missed while switched off is made up in full, as the
        // design values are the starting point.
        b.window.resize(800, 601);
        QCOMPARE(b.label->geometry(), QRect(40, 40, 240, 48));
    }

    void placingWithZoomMenus_data()
    {
        QTest::addColumn<bool>("agrMnu");
        QTest::addColumn<bool>("moves");
        QTest::newRow("zoom menus on: the placing resize moves nothing") << true << false;
        QTest::newRow("zoom menus off: it rescales") << false << true;
    }

    void placingWithZoomMenus()
    {
        QFETCH(bool, agrMnu);
        QFETCH(bool, moves);
        Board b;
        b.resizer.AddProp(b.label);
        b.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        // Both flags are set after the window is shown, so they bear on the resize below and not
        // on the one that may come with showing. With the zoom menus off, the window is twice its
        // design size and the label doubles in place and size.
        core::AgrMnuOn = agrMnu;
        frame::Placing = true;
        b.window.resize(800, 600);
        QCOMPARE(b.label->geometry(), moves ? QRect(40, 40, 240, 48) : QRect(20, 20, 120, 24));
    }

    void framedWindowRegistersItsLaidOutControls()
    {
        frametest::SampleWindow w(frametest::wideSpec());
        frametest::showAndWait(&w);
        // The load has taken the layout away. A layout left in place would set the geometries
        // again at each resize and undo those of the resizer.
        QVERIFY(!w.layout());
        const QRect title = w.lblTitre->geometry();
        const QRect close = w.btnFermer->geometry();
        const double font = w.lblTitre->font().pointSizeF();
        w.frame->SR_Click(0);
        const double r = frame::innerWidth(&w) / w.frame->State.Resizer->designWidth();
        // The ratio must be well above 1, or controls that did not move at all could pass the
        // one-pixel tolerance below. That tolerance is for rounding to whole pixels.
        QVERIFY(r > 2.3);
        QVERIFY(qAbs(w.lblTitre->width() - title.width() * r) <= 1);
        QVERIFY(qAbs(w.btnFermer->x() - close.x() * r) <= 1);
        QVERIFY(qAbs(w.lblTitre->font().pointSizeF() - font * r) < 0.01);
        QCOMPARE(w.frame->Im1->geometry(), w.rect());
        w.frame->SRMin_Click();
        QCOMPARE(w.lblTitre->geometry(), title);
        QCOMPARE(w.btnFermer->geometry(), close);
    }

    // A control hidden before the load shows, when the window shows it, where the layout
    // puts it in the window that showed it from the start; so it does at another size.
    void aControlHiddenAtLoadShowsInItsLaidOutPlace_data()
    {
        QTest::addColumn<QString>("hidden");
        QTest::newRow("button beside Close") << "btnValider";
        QTest::newRow("value of a grid row") << "lblPays";
        QTest::newRow("box inside a group") << "txtNom";
    }
    // Two windows with the same controls go through the same steps, and the places in shownFirst
    // are the yardstick for w, so no pixel value depending on font or style is written here.
    void aControlHiddenAtLoadShowsInItsLaidOutPlace()
    {
        QFETCH(QString, hidden);
        LaidOutWindow shownFirst{QString()};
        LaidOutWindow w{hidden};
        for (LaidOutWindow *window : {&shownFirst, &w})
            frametest::showAndWait(window);
        QWidget *control = w.findChild<QWidget *>(hidden);
        QVERIFY(!control->isVisible());
        control->show();
        QCOMPARE(control->geometry(), shownFirst.placeOf(hidden));
        // The neighbour is compared as well: Close must stand where it stands in the other window,
        // whether or not the control beside it is showing.
        QCOMPARE(w.placeOf(QStringLiteral("btnFermer")), shownFirst.placeOf(QStringLiteral("btnFermer")));
        // Hidden again before both windows change size, so the control is rescaled while out of
        // sight and must be in its new place as soon as it shows.
        control->hide();
        for (LaidOutWindow *window : {&shownFirst, &w})
            window->frame->SR_Click(0);
        control->show();
        QCOMPARE(control->geometry(), shownFirst.placeOf(hidden));
    }

    void controlsInsideContainersAndTabs()
    {
        QDialog w;
        w.setObjectName(QStringLiteral("Fmirl9"));
        auto *f = new frame::Frame(&w, frametest::wideSpec());
        auto *column = new QVBoxLayout(&w);
        auto *group = new QGroupBox(QStringLiteral("Dates"), &w);
        group->setObjectName(QStringLiteral("fraDates"));
        auto *grid = new QGridLayout(group);
        auto *date = new QLineEdit(group);
        date->setObjectName(QStringLiteral("txtDate"));
        grid->addWidget(new QLabel(QStringLiteral("Date"), group), 0, 0);
        grid->addWidget(date, 0, 1);
        auto *tabs = new QTabWidget(&w);
        tabs->setObjectName(QStringLiteral("tabVue"));
        QLabel *onPages[2] = {};
        for (int i = 0; i < 2; ++i) {
            // The page is made without a parent, as addTab hands it to the tab widget.
            auto *page = new QWidget;
            auto *pageColumn = new QVBoxLayout(page);
            onPages[i] = new QLabel(QStringLiteral("Page %1").arg(i + 1), page);
            onPages[i]->setObjectName(QStringLiteral("lblPage%1").arg(i + 1));
            pageColumn->addWidget(onPages[i]);
            pageColumn->addStretch();
            tabs->addTab(page, QStringLiteral("Vue %1").arg(i + 1));
        }
        column->addWidget(group);
        column->addWidget(tabs);
        f->load();

        QVERIFY(!w.layout());
        QVERIFY(!group->layout());
        QVERIFY(!tabs->widget(1)->layout());
        QList<QWidget *> registered;
        for (const auto &c : f->State.Resizer->controls())
            registered.append(c->Control);
        // The casts give the list a single element type; without them the braces mix pointer types
        // and the loop does not compile.
        for (QWidget *c : {static_cast<QWidget *>(group), static_cast<QWidget *>(date),
                           static_cast<QWidget *>(tabs), static_cast<QWidget *>(onPages[1])})
            QVERIFY2(registered.contains(c), qPrintable(c->objectName()));
        // The page not shown was laid out too.
        const QRect second = onPages[1]->geometry();
        // Both pages hold the same controls, so their labels must match. Equality alone would also
        // hold if neither had been laid out, since Qt starts child widgets at 100 x 30; a width
        // above 100 rules that out.
        QCOMPARE(second, onPages[0]->geometry());
        QVERIFY(second.width() > 100);
        const QRect dateAt = date->geometry();

        frametest::showAndWait(&w);
        f->SR_Click(0);
        // The ratio of the window holds inside a container too, because the place of a control in
        // its group is scaled by the same factor as the group itself.
        const double r = frame::innerWidth(&w) / f->State.Resizer->designWidth();
        QVERIFY(qAbs(date->width() - dateAt.width() * r) <= 1);
        QVERIFY(qAbs(date->x() - dateAt.x() * r) <= 1);
        tabs->setCurrentIndex(1);
        QVERIFY(qAbs(onPages[1]->width() - second.width() * r) <= 1);
        // The box's geometry counts from the corner of the group, so it is shifted by the group's
        // position before the two rectangles are compared.
        QVERIFY(group->geometry().contains(date->geometry().translated(group->pos())));
    }
};

MIRL_TEST_CLASS(TestResizer)
#include "resizer_test.moc"
