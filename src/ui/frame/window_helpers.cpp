#include "ui/frame/window_helpers.h"

#include "data/core/globals.h"
#include "data/core/pool_task.h"
#include "data/db/connection.h"
#include "data/db/stock_records.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLayout>
#include <QListWidget>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTreeView>
#include <QWidget>

#include <future>

namespace frame {

namespace {

// The font check running beside the start, until it is settled.
std::future<bool> &fontCheck()
{
    static std::future<bool> check;
    return check;
}

// A caption (a translation, most often) wider than its button's room takes a smaller size of
// the font rather than lose its ends.
void fitCaption(const QPushButton *button, QFont &f)
{
    const QString caption = QString(button->text())
                                .replace(QStringLiteral("&&"), QStringLiteral("\x01"))
                                .remove(u'&')
                                .replace(u'\x01', u'&');
    if (caption.isEmpty() || button->width() <= 0) return;
    const QStyle *style = button->style();
    const int room =
        button->width() - 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) / 2 +
                               style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
    while (f.pointSize() > kSmallestCaptionSize && QFontMetrics(f).horizontalAdvance(caption) > room)
        f.setPointSize(f.pointSize() - 1);
}

} // namespace

void StartFormFontCheck()
{
    SettleFormFontCheck();
    // The font database answers from any thread.
    fontCheck() = core::runInPool([] {
        const bool skip = QFontDatabase::families().contains(QStringLiteral("JetBrains Mono Medium"));
        // The button font is seldom installed: the fonts standing in for it are looked up
        // here, once for the whole program, rather than at the main window's first paint.
        QFont buttons(kButtonFontName);
        buttons.setBold(true);
        QFontMetrics(buttons).horizontalAdvance(QStringLiteral("Mirl"));
        return skip;
    });
}

void SettleFormFontCheck()
{
    if (fontCheck().valid()) core::SkipFormFonts = fontCheck().get();
}

bool FormFontsSkipped()
{
    SettleFormFontCheck();
    return core::SkipFormFonts;
}

void SetFormFonts(QWidget *window)
{
    if (FormFontsSkipped() || !window) return;
    const bool all =
        window->objectName() == QLatin1String("Fmirl1") || window->objectName() == QLatin1String("FMsg");
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    QList<QPushButton *> captions;
    for (QWidget *c : controls) {
        const QString name = c->objectName();
        // A window opened over this one (a child dialog) sets its own fonts as it activates.
        if (c->window() != window || name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        if (!all && !qobject_cast<QAbstractButton *>(c)) continue;
        QFont f = c->font();
        f.setFamily(kButtonFontName);
        if (name != QLatin1String("lblFormName")) {
            f.setPointSize(12);
            f.setBold(true);
            if (auto *button = qobject_cast<QPushButton *>(c)) captions.append(button);
        }
        if (f != c->font()) c->setFont(f);
    }
    // A button still placed by a layout first takes the room its larger caption asks for, so
    // that only a caption that lacks room whatever the layout does is made smaller.
    for (QPushButton *button : std::as_const(captions)) {
        if (QLayout *layout = button->parentWidget()->layout()) layout->activate();
    }
    for (QPushButton *button : std::as_const(captions)) {
        QFont f = button->font();
        fitCaption(button, f);
        if (f != button->font()) button->setFont(f);
    }
}

namespace {

// Messages and dialogs; not the pop-ups of lists and menus, the tips, nor a window shown off
// the screen to lay out its controls.
bool givesActivationBack(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return (type == Qt::Dialog || type == Qt::Window) && !window->testAttribute(Qt::WA_DontShowOnScreen);
}

class OpenerReturn : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType()) return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow() || event->spontaneous()) return false;
        if (event->type() == QEvent::Show && !widget->parentWidget()) {
            // A window with no owner was opened by the window active when it showed.
            QWidget *active = QApplication::activeWindow();
            if (active && active != widget) unowned_.insert(widget, active);
        } else if (event->type() == QEvent::Hide) {
            // A window's closing hides it; a hide by the system (the window minimised) is not.
            QWidget *unownedOpener = unowned_.take(widget);
            if (givesActivationBack(widget)) returnFrom(widget, unownedOpener);
        }
        return false;
    }

private:
    QWidget *openerOf(const QWidget *window, QWidget *unownedOpener) const
    {
        if (window->parentWidget()) return window->parentWidget()->window();
        return unownedOpener ? unownedOpener : unowned_.value(window).data();
    }

    void returnFrom(QWidget *closing, QWidget *unownedOpener) const
    {
        QWidget *opener = openerOf(closing, unownedOpener);
        // The window under the menu or list's pop-up the dialog was opened from, where the
        // system had made the pop-up the active window.
        for (int depth = 0; opener && opener->windowType() == Qt::Popup && depth < 8; ++depth)
            opener = openerOf(opener, nullptr);
        if (!opener || opener == closing || !opener->isVisible() || opener->windowType() == Qt::Popup) return;
        const QWidget *active = QApplication::activeWindow();
        if (active && active != closing && active->isVisible()) return;
        // A modal window still open, that the opener does not belong to, keeps the keys.
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != closing) {
            bool inside = false;
            for (const QWidget *w = opener; w && !inside; w = w->parentWidget())
                inside = w == modal;
            if (!inside) opener = modal;
        }
        opener->activateWindow();
        // At once, not when the system tells of it: the code that opened the dialog goes on
        // now, and the next message it shows belongs to the active window.
        QApplication::setActiveWindow(opener);
    }

    QHash<const QWidget *, QPointer<QWidget>> unowned_;
};

} // namespace

void InstallOpenerReturn()
{
    static OpenerReturn *installed = nullptr;
    if (installed || !qApp) return;
    installed = new OpenerReturn(qApp);
    qApp->installEventFilter(installed);
}

QString BrowseForFolder(const QString &title, QWidget *owner)
{
    QFileDialog dialog(owner, title);
    dialog.setObjectName(QStringLiteral("BrowseForFolder"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    return QFileInfo(chosen).isDir() ? chosen : QString();
}

bool DeleteToRecycleBin(const QString &path, QWidget *owner)
{
    Q_UNUSED(owner)
    return !path.isEmpty() && QFile::moveToTrash(path);
}

void PreloadTSrCntCat()
{
    for (const TableWalk *t : {&TypSorWalk, &ContWalk, &CategWalk}) {
        if (!t->First || !t->Next || !t->Status) continue;
        t->First();
        while (t->Status() == 0)
            t->Next();
    }
}

const QString kButtonFontName = QStringLiteral("MS Sans Serif");
namespace {

// The height of one row of the list, from its first row or, while it has none, from the
// style's height of a line of its font.
int rowHeight(const QAbstractItemView *list)
{
    const QAbstractItemModel *model = list->model();
    if (model && model->rowCount(list->rootIndex()) > 0) {
        // A tree's rows are as high as it lays them out.
        const QModelIndex first = model->index(0, 0, list->rootIndex());
        if (const int laid = list->visualRect(first).height(); laid > 0) return laid;
        return list->sizeHintForRow(0);
    }
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("X");
    return list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), list).height();
}

class WholeRows : public QObject
{
public:
    explicit WholeRows(QAbstractItemView *list) : QObject(list), list_(list)
    {
        list->installEventFilter(this);
        list->horizontalScrollBar()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (fitting_) return false;
        // Its place, and the font of its size that the resizer gives it after its place.
        if (watched == list_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
            fit();
        // Rows too wide for it bring a scroll bar under them, which takes a row's room.
        if (watched == list_->horizontalScrollBar() &&
            (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            fit();
        return false;
    }

private:
    void fit()
    {
        // A height other than the last one made whole was given to the list (a list not
        // shown yet takes its place without telling): the rows are counted in it.
        if (list_->height() != whole_) placed_ = list_->height();
        const int row = rowHeight(list_);
        int chrome = 2 * list_->frameWidth();
        if (list_->horizontalScrollBar()->isVisible()) chrome += list_->horizontalScrollBar()->height();
        // The column headings of a tree stand above its rows.
        if (const auto *tree = qobject_cast<const QTreeView *>(list_); tree && !tree->isHeaderHidden())
            chrome += tree->header()->sizeHint().height();
        if (row <= 0 || placed_ < chrome + row) return;
        whole_ = chrome + (placed_ - chrome) / row * row;
        if (whole_ == list_->height()) return;
        fitting_ = true;
        list_->resize(list_->width(), whole_);
        fitting_ = false;
    }

    QAbstractItemView *list_;
    int placed_ = 0;
    int whole_ = -1;
    bool fitting_ = false;
};

// The desktop's style, with each heading's caption cut to its room and ended with "...".
class ElidingHeadingStyle : public QProxyStyle
{
public:
    explicit ElidingHeadingStyle(QObject *owner)
    {
        setParent(owner);
        setObjectName(QStringLiteral("ElidingHeadingStyle"));
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *heading = qstyleoption_cast<const QStyleOptionHeader *>(option);
        if (element != CE_HeaderLabel || !heading || heading->text.isEmpty()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionHeader cut = *heading;
        int room = cut.rect.width();
        if (!cut.icon.isNull()) room -= pixelMetric(PM_SmallIconSize, option, widget) + 2;
        cut.text = cut.fontMetrics.elidedText(cut.text, Qt::ElideRight, qMax(0, room));
        QProxyStyle::drawControl(element, &cut, painter, widget);
    }
};

// Gives each heading its caption as its tool tip whenever the captions change.
class HeadingTips : public QObject
{
public:
    explicit HeadingTips(QHeaderView *header) : QObject(header), header_(header)
    {
        connect(header, &QHeaderView::sectionCountChanged, this, &HeadingTips::tell);
        if (header->model())
            connect(header->model(), &QAbstractItemModel::headerDataChanged, this, &HeadingTips::tell);
        tell();
    }

private:
    void tell()
    {
        QAbstractItemModel *model = header_->model();
        if (!model || telling_) return;
        telling_ = true;
        for (int c = 0; c < header_->count(); ++c) {
            const QString caption = model->headerData(c, header_->orientation()).toString();
            if (model->headerData(c, header_->orientation(), Qt::ToolTipRole).toString() != caption)
                model->setHeaderData(c, header_->orientation(), caption, Qt::ToolTipRole);
        }
        telling_ = false;
    }

    QHeaderView *header_;
    bool telling_ = false;
};

} // namespace

void ShowWholeRows(QAbstractItemView *list)
{
    new WholeRows(list);
}

void ElideHeadings(QHeaderView *header)
{
    if (ElidesHeadings(header)) return;
    header->setStyle(new ElidingHeadingStyle(header));
    new HeadingTips(header);
}

bool ElidesHeadings(const QHeaderView *header)
{
    return header->style()->objectName() == QLatin1String("ElidingHeadingStyle");
}

QString StandardCaption()
{
    return core::AppTitle + QStringLiteral(" '") + db::DbName.toLower() + QStringLiteral("'   ") +
           db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed();
}

TableWalk TypSorWalk;
TableWalk ContWalk;
TableWalk CategWalk;

} // namespace frame
