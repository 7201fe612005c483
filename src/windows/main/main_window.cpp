/*
 * Builds the main window, restores its last place and size, and passes clicks, keys and close
 * requests on to the command functions. Construction creates the controls and then runs Form_Load;
 * until that sets loaded_, resizes and activations are ignored, and they are again once
 * Form_Unload sets unloaded_. The background picture is decoded on a pool thread, taken over by
 * showBackground, scaled on a pool thread for the label's size and drawn by the event filter, with
 * the label's own painting as the fallback at each step. Activation also applies what other
 * windows asked for through shared globals, such as a changed zoom setting or a refresh.
 */
#include "windows/main/main_window.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/pool_task.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/reports/drink_filter.h"
#include "data/stock/entry_state.h"
#include "data/stock/stock_list_state.h"
#include "data/update/inet.h"
#include "ui/frame/form_control_pos.h"
#include "ui/frame/frame_flags.h"
#include "ui/frame/numbers.h"
#include "ui/frame/tool_tips.h"
#include "ui/frame/window_geometry.h"
#include "ui/frame/window_helpers.h"
#include "ui/frame/zoom.h"
#include "ui/messages/message_box.h"
#include "windows/main/keyboard_commands.h"
#include "windows/main/menu_column.h"
#include "windows/main/menu_commands.h"
#include "windows/main/menu_scroll_bar.h"
#include "windows/main/quit_sequence.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <future>

namespace mainwin {

namespace {

using core::px;

// The window's default size, also its least size (twips: width, and height with the
// title bar).
constexpr qint32 kDefaultWidth = 11955;
constexpr qint32 kDefaultHeight = 6705;

// The background picture being read for the window to come.
struct Preload
{
    // The file's state when its reading began; showBackground uses the image only if the file
    // still matches it.
    PictureFile file;
    // Also tells whether a read is waiting: it is valid from the start of a read until
    // showBackground takes the image.
    std::future<QImage> image;
};

// One shared slot, created at the first call. It has no lock, so PreloadBackground and
// showBackground must run on the same thread.
Preload &preload()
{
    static Preload p;
    return p;
}

// The current value, rounded, is the default handed to SettingGet, so a key without a stored value
// yields the window's present place, in twips like the stored ones.
qint32 storedPlace(const QString &key, double current)
{
    return frame::storedNumber(core::SettingGet(key, QString::number(frame::roundEven(current))));
}

} // namespace

// The absolute path makes two spellings of one file compare equal. A missing file gets size -1, so
// it differs from an empty one and from the same file once it exists.
PictureFile PictureFile::of(const QString &path)
{
    const QFileInfo fi(path);
    return {fi.absoluteFilePath(), fi.lastModified(), fi.exists() ? fi.size() : -1};
}

void PreloadBackground(const QString &path)
{
    Preload &p = preload();
    const PictureFile file = PictureFile::of(path);
    // A second request for the unchanged file keeps the read already started.
    if (p.image.valid() && p.file == file) return;
    // An older read of another file is waited for, so two reads never overlap; its image is then
    // dropped by the assignment below.
    if (p.image.valid()) p.image.wait();
    p.file = file;
    // The worker decodes to a QImage because a QPixmap belongs to the GUI thread. The path is
    // captured by value since the caller's string may be gone by then. A failed read gives a null
    // image, and showBackground then reads the file itself.
    p.image = core::runInPool([path] { return QImageReader(path).read(); });
}

// The picture a label shows, scaled as the label scales it when it paints.
struct Fmirl1::ScaledBackground
{
    // The cacheKey of the pixmap the copy was made from; 0 means there is no copy.
    qint64 source = 0;
    QSize size;
    // Valid until the first paint takes the result, which then stays in image for later paints.
    std::future<QImage> scaling;
    QImage image;
};

// ErrLogPath must be set before the call. A log of exactly 10000 bytes is kept, one of 10001 is
// deleted.
void PurgeErrorLog()
{
    core::IgnoreErrors([] {
        const QFileInfo fi(core::ErrLogPath);
        if (fi.isFile() && fi.size() > 10000) QFile::remove(core::ErrLogPath);
    });
}

// The object name comes first because Form_Load copies it to FormName, the prefix of the setting
// keys; the controls come before Form_Load because it uses them. scaledBackground_ is made in the
// initialiser list, so it exists when the event filter is installed.
Fmirl1::Fmirl1(QWidget *parent) : QMainWindow(parent), scaledBackground_(std::make_unique<ScaledBackground>())
{
    setObjectName(QStringLiteral("Fmirl1"));
    buildControls();
    Form_Load();
}

// Defined here because the unique_ptr members hold types the header only declares, and deleting
// them needs the full types.
Fmirl1::~Fmirl1() = default;

MenuStack &Fmirl1::menus()
{
    return MnuP0->stack;
}

bool Fmirl1::entryEnabled(int n, int i) const
{
    return MnuP0->stack.entry(n, i).enabled;
}

bool Fmirl1::titleEnabled(int n) const
{
    return MnuP0->stack.menu(n).titleEnabled;
}

// Keeps the window's property and the global at the same topic; setting just one would let them
// drift apart.
void Fmirl1::setHelp(qint32 context)
{
    HelpContextID = context;
    core::HelpCtx = context;
}

// ---- the controls ------------------------------------------------------------------------

void Fmirl1::buildControls()
{
    auto *client = new QWidget(this);
    setCentralWidget(client);
    // The window as designed; the right-hand controls keep their distance to the right
    // edge of the client area.
    resize(px(kDefaultWidth), px(kDefaultHeight - frame::kTitleHeight));
    client->setGeometry(0, 0, width(), height());
    const qint32 right = kDefaultWidth;

    // Created before the column, which takes it as an argument.
    VScroll1 = new MenuScrollBar(client);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    MnuP0 = new MenuColumn(client, VScroll1);
    MnuP0->stack.setHelpContext = [this](qint32 context) { setHelp(context); };
    connect(MnuP0, &MenuColumn::entryClicked, this, &Fmirl1::runEntry);
    connect(MnuP0, &MenuColumn::entryMoved, this, &Fmirl1::entryMoved);
    connect(MnuP0, &MenuColumn::containerDoubleClicked, this, [this] { resetSize(0); });

    Image45 = new QLabel(client);
    Image45->setObjectName(QStringLiteral("Image45"));
    Image45->setScaledContents(true);
    // The width is 11955 - 3105 - 30 - 4260 = 4560 twips, so the picture ends at 8820, 30 short of
    // the buttons at 8850.
    Image45->setGeometry(core::pxRect(4260, 30, right - 3105 - 30 - 4260, 6165));
    Image45->installEventFilter(this);

    const auto &buttons = quickButtonDesigns();
    for (int i = 0; i < 8; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(buttons.at(std::size_t(i)).caption), client);
        b->setObjectName(QStringLiteral("MCde(%1)").arg(i));
        // Tops are 30, 780, 1560 and so on to 5460: only button 0 is moved down from its multiple
        // of 780.
        b->setGeometry(core::pxRect(right - 3105, i == 0 ? 30 : 780 * i, 3105, 780));
        connect(b, &QPushButton::clicked, this, [this, i] { MCde_Click(i); });
        // The window sees the keys first while a menu is open (its arrows, Return and Escape).
        b->installEventFilter(this);
        MCde.at(std::size_t(i)) = b;
    }
    VScroll1->installEventFilter(this);
    if (!frame::FormFontsSkipped()) {
        // The font every activation gives them.
        QFont f(frame::kButtonFontName);
        f.setPointSize(12);
        f.setBold(true);
        for (QPushButton *b : MCde)
            b->setFont(f);
    }
    Inet1 = new update::Inet(this);
    Inet1->setObjectName(QStringLiteral("Inet1"));
    buildBackgroundMenu();
}

void Fmirl1::buildBackgroundMenu()
{
    PopMnu2 = new QMenu(QStringLiteral("Fond d'écran"), this);
    PopMnu2->setObjectName(QStringLiteral("PopMnu2"));
    mnuSR = PopMnu2->addMenu(QStringLiteral("A&grandissement"));
    mnuSR->setObjectName(QStringLiteral("mnuSR"));
    mnuSR->menuAction()->setObjectName(QStringLiteral("mnuSR"));
    auto item = [this](const char *name, const QString &caption) {
        QAction *a = mnuSR->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        return a;
    };
    SRMin = item("SRMin", QStringLiteral("&Min"));
    connect(SRMin, &QAction::triggered, this, [this] { SRMin_Click(); });
    // The loop starts at 1, so SR[0] stays null. The index is the level given to SR_Click.
    for (qint16 n = 1; n <= 5; ++n) {
        const QByteArray name = "SR" + QByteArray::number(n);
        SR.at(std::size_t(n)) = item(name.constData(), QStringLiteral("&%1").arg(n));
        connect(SR.at(std::size_t(n)), &QAction::triggered, this, [this, n] { SR_Click(n); });
    }
    SRMax = item("SRMax", QStringLiteral("Ma&x"));
    // The largest size is level 0, not 6: 6 is the default size that SRMin goes back to.
    connect(SRMax, &QAction::triggered, this, [this] { SR_Click(0); });
    // Needs no handler, as a QMenu closes by itself when an item is chosen.
    bgdFer = PopMnu2->addAction(QStringLiteral("&Fermer ce Menu"));
    bgdFer->setObjectName(QStringLiteral("bgdFer"));
}

// ---- load and activation -----------------------------------------------------------------

void Fmirl1::Form_Load()
{
    MnuP0->stack.hideImportExport(core::DevMode);
    FormName = objectName();
    core::IgnoreErrors([] { core::LoadSharedTexts(); });
    core::IgnoreErrors([] { frame::PreloadTSrCntCat(); });
    if (core::AgrMnuOn) {
        frame::FirstSizing = true;
        FormZoom = 6;
    }
    core::ErrLogged = false;
    // Must be set before PurgeErrorLog, which reads this path.
    core::ErrLogPath = core::AppDir + QStringLiteral("LogErr.log");
    PurgeErrorLog();
    setHelp(1001);
    core::Quitting = false;
    core::FormCode = QStringLiteral("1");
    core::IgnoreErrors([this] {
        Tips = std::make_unique<frame::clToolTips>();
        Tips->NewSetUp(this);
    });
    frame::SizingOn = false;
    if (core::AgrMnuOn) frame::ResizeOn = false;
    core::IgnoreErrors([this] { Aff_Fmirl1_Init(false); });
    core::IgnoreErrors([this] {
        const QString zoomCaption = core::SharedText(QStringLiteral("CtxtMn0130mnu"));
        const QString closeCaption = core::SharedText(QStringLiteral("CtxtMn2730mnu"));
        // An empty shared text leaves the caption given in buildBackgroundMenu.
        if (!zoomCaption.isEmpty()) mnuSR->menuAction()->setText(zoomCaption);
        if (!closeCaption.isEmpty()) bgdFer->setText(closeCaption);
    });
    // Done before showBackground, which starts scaling for the size the label has at that moment.
    Image45->setGeometry(Image45->x(), 0, Image45->width(), centralWidget()->height() + px(45));
    if (core::MainBmpPath.isEmpty() || !core::FileExists(core::MainBmpPath))
        core::MainBmpPath = core::AppDir + QStringLiteral("Images/CHATEAU.JPG");
    showBackground();
    MnuP0->stack.containerTop = 0;
    MnuP0->stack.scrollValue = 0;
    Resizer = std::make_unique<frame::Form_ControlPos>();
    RegisterMainControls(core::AgrMnuOn);
    frame::SizingOn = false;
    frame::ResizeOn = false;

    // The place and size of the last run; a first run stores the window centred at its
    // designed size.
    frame::CentreForm(this);
    KeptTop = storedPlace(FormName + QStringLiteral("Top"), frame::windowTop(this));
    KeptLeft = storedPlace(FormName + QStringLiteral("Left"), frame::windowLeft(this));
    KeptWidth = storedPlace(FormName + QStringLiteral("W"), frame::windowWidth(this));
    KeptHeight = storedPlace(FormName + QStringLiteral("H"), frame::windowHeight(this));
    if (core::AgrMnuOn) {
        // Bounded before the cast, so a stored 40000 becomes 32767 instead of wrapping to -25536.
        FormZoom = qint16(qBound(-32768, storedPlace(FormName + QStringLiteral("SR"), 6), 32767));
        frame::CheckZoomMenu(this, FormZoom);
        // Only the zoom mode moves a negative place back to 0; the fixed mode keeps it.
        KeptLeft = qMax(0, KeptLeft);
        KeptTop = qMax(0, KeptTop);
    }
    // A stored size below the default is raised to it: a width of 9000 becomes 11955.
    KeptHeight = qMax(kDefaultHeight, KeptHeight);
    KeptWidth = qMax(kDefaultWidth, KeptWidth);
    frame::setNormalState(this);
    frame::setWindowHeight(this, KeptHeight);
    frame::setWindowWidth(this, KeptWidth);
    frame::setWindowLeft(this, KeptLeft);
    frame::setWindowTop(this, KeptTop);
    frame::SizingOn = true;
    InitMainTexts();
    // From here resizeEvent and changeEvent act on the window; the size changes above had to pass
    // without them.
    loaded_ = true;
    layOutColumn();
    if (core::AgrMnuOn) {
        frame::ResizeOn = true;
        frame::Placing = false;
        // The order matters: a resize handled while Placing is false computes the size for
        // FormZoom, while one handled with Placing true only restores KeptTop and KeptLeft and
        // clears the flag. So Placing is raised last.
        frame::setWindowWidth(this, 0);
        frame::setWindowLeft(this, KeptLeft);
        frame::setWindowTop(this, KeptTop);
        frame::Placing = true;
    }
}

void Fmirl1::Form_Activate()
{
    FormName = objectName();
    frame::SetFormFonts(this);
    // The menus keep the fonts they are drawn with, and in the zoom mode the quick
    // buttons keep theirs scaled with the window.
    MnuP0->applyFonts();
    if (core::AgrMnuOn && Resizer && frame::ResizeOn) Resizer->m_Form_Resize();
    core::MsgTitle.clear();
    // A stock list opened from here lists every wine, whatever the wines to drink chose.
    reports::EtatDrink = QStringLiteral("0");
    showBackground();
    // A zoom setting changed elsewhere takes effect here. The window returns to its default size
    // and the controls are registered anew before AgrMnuOn switches, so that layOutColumn already
    // works in the new mode.
    if (core::AgrMnuOn != core::AgrMnuWanted) {
        FormZoom = 6;
        frame::setWindowHeight(this, kDefaultHeight);
        frame::setWindowWidth(this, kDefaultWidth);
        frame::setNormalState(this);
        frame::CentreFormOnMonitor(this, 83);
        frame::CheckZoomMenu(this, 6);
        RegisterMainControls(core::AgrMnuWanted);
        core::AgrMnuOn = core::AgrMnuWanted;
        layOutColumn();
    }
    if (stock::MainRefresh == QLatin1String("1") || core::MainReinit) {
        Aff_Fmirl1_Init(zoomed());
        Aff_Fmirl1_ToolTips();
        InitMainTexts();
    }
    Aff_Fmirl1_ToolTips();
    if (core::LangFileMissing) {
        // Cleared before the message, whose closing activates the window again.
        core::LangFileMissing = false;
        if (core::InfoBullesOn) {
            core::MsgTitle = QStringLiteral("Tooltips");
            core::ShowMsg(core::LangName == QLatin1String("French")
                              ? QStringLiteral("Les Info-bulles apparaitrons au prochain affichage.")
                              : QStringLiteral("Tooltips will come back on next display."),
                          core::msg::Information, core::AppTitle);
        }
    }
    update();
    // The requests are cleared last, so a step that throws leaves them standing for the next
    // activation.
    stock::MainRefresh = QStringLiteral("0");
    stock::EtatOption = QStringLiteral("0");
    core::MainReinit = false;
}

// Called at each activation, so an unchanged file must cost no more than a look at its path, time
// and size.
bool Fmirl1::showBackground()
{
    const PictureFile file = PictureFile::of(core::MainBmpPath);
    if (file == shownPicture_ && !Image45->pixmap().isNull()) return true;
    QPixmap picture;
    Preload &p = preload();
    // The preloaded image serves once. get() waits if decoding is still running and empties the
    // future; the slot is reset even when the file no longer matches, and the picture is then read
    // directly below.
    if (p.image.valid()) {
        // Read beforehand from the same file, unchanged since.
        const QImage image = p.image.get();
        if (file == p.file) picture = QPixmap::fromImage(image);
        p = Preload();
    }
    if (picture.isNull()) picture = QPixmap(core::MainBmpPath);
    // A file that is no picture leaves the picture shown before.
    if (picture.isNull()) return false;
    Image45->setPixmap(picture);
    // Recorded only on success, so a file that could not be read is tried again at the next call.
    shownPicture_ = file;
    scaleBackground();
    return true;
}

// Runs after a new picture and after each resize of the label. It only starts the work;
// paintScaledBackground collects the result.
void Fmirl1::scaleBackground()
{
    ScaledBackground &s = *scaledBackground_;
    const QPixmap picture = Image45->pixmap();
    const QSize size = Image45->contentsRect().size();
    if (picture.isNull() || !Image45->hasScaledContents() || size.isEmpty() ||
        Image45->devicePixelRatio() != 1) {
        // Clearing sets source to 0, which makes paintScaledBackground leave the drawing to the
        // label.
        s = ScaledBackground();
        return;
    }
    // Same picture and same size: the finished copy or the scaling under way is kept.
    if (s.source == picture.cacheKey() && s.size == size) return;
    s = ScaledBackground();
    s.source = picture.cacheKey();
    s.size = size;
    // toImage runs here, on the GUI thread, so the worker touches only its own QImage.
    s.scaling = core::runInPool([image = picture.toImage(), size] {
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
}

bool Fmirl1::paintScaledBackground()
{
    // What the label itself would draw, from the picture scaled beforehand; anything else
    // (another picture or size, a disabled label) is left to the label.
    ScaledBackground &s = *scaledBackground_;
    const QRect area = Image45->contentsRect();
    if (s.source == 0 || s.source != Image45->pixmap().cacheKey() || s.size != area.size() ||
        !Image45->isEnabled() || Image45->devicePixelRatio() != 1)
        return false;
    // The first paint after a change waits here if the scaling is not finished.
    if (s.scaling.valid()) s.image = s.scaling.get();
    // A failed scaling gives a null image, whose size cannot match, so the label draws the picture
    // itself.
    if (s.image.size() != area.size()) return false;
    QPainter painter(Image45);
    painter.drawImage(area.topLeft(), s.image);
    return true;
}

// ---- quick buttons and the position keeper --------------------------------------------------

void Fmirl1::MCde_Click(int index)
{
    // Only the button's click is held back while quitting; QuickButtonClick has no such test for
    // those who call it directly.
    if (core::Quitting) return;
    QuickButtonClick(index);
}

void Fmirl1::QuickButtonClick(int index)
{
    if (index < 0 || index > 7) return;
    // Raised before the entry runs, so that its command finds it set.
    if (index == 4) stock::EtatTotals = true;
    const QuickButtonDesign &b = quickButtonDesigns().at(std::size_t(index));
    runEntry(b.menu, b.entry);
}

void Fmirl1::KeepFormPos()
{
    KeptTop = frame::roundEven(frame::windowTop(this));
    KeptLeft = frame::roundEven(frame::windowLeft(this));
}

void Fmirl1::runEntry(int n, int i)
{
    runMenuEntry(*this, n, i);
}

void Fmirl1::entryMoved(int n, int i)
{
    moveOverEntry(*this, n, i);
}

// ---- events -------------------------------------------------------------------------------

bool Fmirl1::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::WindowActivate:
        // Activations during loading or after unloading are skipped, as Form_Activate needs the
        // resizer and texts that Form_Load prepares.
        if (loaded_ && !unloaded_) core::IgnoreErrors([this] { Form_Activate(); });
        break;
    case QEvent::Show:
        // The first resize after the load puts the window at its place; a window shown
        // without one is placed now.
        if (loaded_ && frame::Placing) Form_Resize();
        // The splash that closed before gives the activation to no one, and without a window
        // manager no one else does: the window asks for it, so that the keys work at once.
        if (!shown_ && !e->spontaneous()) {
            // Only the first show made by the program asks for activation, not one coming from the
            // window system, such as a restore.
            shown_ = true;
            activateWindow();
        }
        break;
    default:
        break;
    }
    return QMainWindow::event(e);
}

bool Fmirl1::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && watched != this) {
        const auto *k = static_cast<QKeyEvent *>(e);
        // True swallows the key, so the button or scroll bar that has the focus never sees it;
        // false lets it act as usual.
        return menuKeyPress(*this, k->key(), k->modifiers());
    }
    if (watched != Image45) return false;
    if (e->type() == QEvent::Resize) scaleBackground();
    // Only a label without a frame is painted here, because paintScaledBackground draws just the
    // contents. Returning true keeps the label from painting over it.
    if (e->type() == QEvent::Paint && Image45->frameShape() == QFrame::NoFrame)
        return paintScaledBackground();
    if (e->type() == QEvent::MouseButtonDblClick) {
        runEntry(1, 3);
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress) {
        const auto *m = static_cast<QMouseEvent *>(e);
        // The menu offers zoom levels, so it opens only in the zoom mode.
        if (core::AgrMnuOn && m->button() == Qt::RightButton)
            PopMnu2->popup(Image45->mapToGlobal(m->position().toPoint()));
    }
    return false;
}

void Fmirl1::keyReleaseEvent(QKeyEvent *e)
{
    // A held key produces repeated release events; only the real release may run a command.
    if (!e->isAutoRepeat()) Form_KeyUp(e->key(), e->modifiers());
    QMainWindow::keyReleaseEvent(e);
}

void Fmirl1::Form_KeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    keyUp(*this, key, modifiers);
}

void Fmirl1::closeEvent(QCloseEvent *e)
{
    // After unloading, a further close is accepted without asking again.
    if (unloaded_) {
        e->accept();
        return;
    }
    // True from QuitCheck means the window stays open.
    if (QuitCheck(*this)) {
        e->ignore();
        return;
    }
    Form_Unload();
    e->accept();
}

void Fmirl1::Form_Unload()
{
    // Set before QuitClosing, so that a close, resize or activation arriving during it does not
    // start the work again.
    unloaded_ = true;
    QuitClosing(*this);
}

} // namespace mainwin
