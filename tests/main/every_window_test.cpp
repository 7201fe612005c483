// Every window of the window table opens in every shipped language without asking for a text
// that the language's file lacks (keys put together while the program runs are checked here,
// where the key-coverage test only sees the keys written whole in the code), and with every
// label and button caption whole at the default size, every list heading whole or ending in
// "...", every control inside its window, no caption or button over another, lists showing
// whole rows and a title of its own; each page of its tabs alike.
//
// With MIRL_WINDOW_SHOTS naming a folder, each window met on the demonstration cellar is also
// saved there as a picture of its own (<language>/<window>.png) and listed with its title and
// flags in <language>/windows.txt, to be looked at. On a display as a user has one:
//   MIRL_WINDOW_SHOTS=<folder> QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24"
//   tests/test_main --class TestEveryWindowOnTheDemonstrationCellar opensWhole:German

#include "main_fixture.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/app_paths.h"
#include "data/core/callbacks.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/startup_state.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/db/open_all_tables.h"
#include "data/db/racks.h"
#include "data/stock/rekey_state.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_helpers.h"
#include "ui/printing/printer.h"
#include "windows/table/window_table.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMultiHash>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace maintest;

namespace {

// The help sections that the list the help pages are written to gives a window: the topics
// whose windows name it ("tNNNN").
QStringList listedSections(const QString &window)
{
    static const QMultiHash<QString, QString> byWindow = [] {
        QMultiHash<QString, QString> out;
        const QByteArray text = mirltest::readFile(QStringLiteral(MIRL_SOURCE_DIR "/data/help/topics.txt"));
        static const QRegularExpression details(QStringLiteral("\\([^)]*\\)"));
        for (const QString &line : QString::fromUtf8(text).split(u'\n')) {
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            QString windows = line.section(u'\t', 1, 1);
            windows.remove(details);
            for (const QString &name : windows.split(u','))
                out.insert(name.trimmed(), u't' + line.section(u'\t', 0, 0));
        }
        return out;
    }();
    return byWindow.values(window);
}

// The section a window names as its own: its anchor, else its own help context.
QString ownSection(const QWidget *window)
{
    const QString anchor = window->property("helpAnchor").toString();
    if (!anchor.isEmpty()) return anchor;
    bool ok = false;
    const int own = window->property("HelpContextID").toInt(&ok);
    return ok && own > 0 ? QStringLiteral("t%1").arg(own) : QString();
}

// The labels and buttons of a window whose text does not fit their place (a pixel or two of
// a line's leading aside).
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    const auto check = [&](const QWidget *w, const QString &text, const QSize &need, const QSize &room) {
        if (text.isEmpty() || !w->isVisibleTo(window)) return;
        if (need.width() > room.width() || need.height() > room.height() + 2)
            cut << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                       .arg(w->objectName(), text)
                       .arg(need.width())
                       .arg(need.height())
                       .arg(room.width())
                       .arg(room.height());
    };
    for (const QLabel *l : window->findChildren<QLabel *>()) {
        if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) continue;
        const QSize need = l->wordWrap() ? QSize(0, l->heightForWidth(l->width())) : l->sizeHint();
        check(l, l->text(), need, l->contentsRect().size() + QSize(l->margin() * 2, l->margin() * 2));
    }
    for (const QPushButton *b : window->findChildren<QPushButton *>()) {
        const QString caption = QString(b->text()).remove(u'&');
        const QStyle *style = b->style();
        const int frame = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) / 2 +
                          style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        const QFontMetrics metrics(b->font());
        check(b, caption, QSize(metrics.horizontalAdvance(caption), metrics.height()),
              QSize(b->width() - 2 * frame, b->height()));
    }
    // The column headings of a list, each within its column or ending in "..." there.
    for (const QTreeView *tree : window->findChildren<QTreeView *>()) {
        const QHeaderView *header = tree->header();
        if (!tree->isVisibleTo(window) || header->isHidden() || !tree->model() ||
            frame::ElidesHeadings(header))
            continue;
        const QFontMetrics metrics(header->font());
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < header->count(); ++c) {
            const int room = header->sectionSize(c);
            if (header->isSectionHidden(c) || room == 0) continue;
            const QString caption = tree->model()->headerData(c, Qt::Horizontal).toString();
            int need = 0;
            for (const QString &line : caption.split(u'\n'))
                need = qMax(need, metrics.horizontalAdvance(line));
            if (need + margin > room)
                cut << QStringLiteral("%1 column %2 \"%3\" needs %4 in %5")
                           .arg(tree->objectName())
                           .arg(c)
                           .arg(caption)
                           .arg(need + margin)
                           .arg(room);
        }
    }
    return cut;
}

// A control that is part of another one (a list's scroll bar, a spin box's editor) goes
// with its owner.
bool partOfAnother(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(p) || qobject_cast<const QComboBox *>(p) ||
            qobject_cast<const QAbstractSpinBox *>(p))
            return true;
    }
    return false;
}

// The controls a user reads or uses, by their place in the window: a caption's place is where
// its text is drawn, a control's its whole rectangle. The background picture and labels that
// show a picture are left out.
QList<QPair<const QWidget *, QRect>> placedControls(QWidget *window)
{
    QList<QPair<const QWidget *, QRect>> out;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->isWindow() || partOfAnother(w, window)) continue;
        QRect place;
        if (const auto *l = qobject_cast<const QLabel *>(w)) {
            if (l->text().isEmpty()) continue;
            int flags = int(l->alignment());
            if (l->wordWrap()) flags |= Qt::TextWordWrap;
            place = l->style()->itemTextRect(l->fontMetrics(), l->contentsRect(), flags, l->isEnabled(),
                                             l->textFormat() == Qt::RichText ? QString() : l->text());
            if (place.isEmpty()) continue;
        } else if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
                   qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractScrollArea *>(w) ||
                   qobject_cast<const QAbstractSpinBox *>(w)) {
            place = w->rect();
        } else {
            continue;
        }
        out.append({w, QRect(w->mapTo(window, place.topLeft()), place.size())});
    }
    return out;
}

QString described(const QWidget *w)
{
    const auto *l = qobject_cast<const QLabel *>(w);
    const auto *b = qobject_cast<const QAbstractButton *>(w);
    const QString text = l ? l->text() : b ? b->text() : QString();
    return text.isEmpty() ? w->objectName() : QStringLiteral("%1 \"%2\"").arg(w->objectName(), text);
}

// Controls that stand partly outside the window's inside at its default size, and captions
// or controls drawn over one another (each pair once).
QStringList misplacedControls(QWidget *window)
{
    QStringList found;
    const auto controls = placedControls(window);
    const QRect inside = window->rect();
    for (int i = 0; i < controls.size(); ++i) {
        const auto &[w, place] = controls.at(i);
        if (!inside.contains(place))
            found << QStringLiteral("%1 at %2,%3 %4x%5 is outside %6x%7")
                         .arg(described(w))
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height())
                         .arg(inside.width())
                         .arg(inside.height());
        for (int j = i + 1; j < controls.size(); ++j) {
            const auto &[other, otherPlace] = controls.at(j);
            // A control inside a frame or group of another control is placed on it.
            if (w->isAncestorOf(other) || other->isAncestorOf(w)) continue;
            if (place.intersects(otherPlace))
                found << QStringLiteral("%1 overlaps %2").arg(described(w), described(other));
        }
    }
    return found;
}

// Lists whose bottom edge cuts the last row they show: a list shows whole rows only.
QStringList cutRows(QWidget *window)
{
    QStringList found;
    for (const QListWidget *l : window->findChildren<QListWidget *>()) {
        if (!l->isVisibleTo(window) || partOfAnother(l, window) || l->count() == 0) continue;
        const int row = l->sizeHintForRow(0);
        const int room = l->viewport()->height();
        if (row > 0 && l->count() * row > room && room % row != 0)
            found << QStringLiteral("%1 shows %2 rows of %3")
                         .arg(l->objectName())
                         .arg(double(room) / row)
                         .arg(l->count());
    }
    return found;
}

// Saves the window's own picture, with one of its tab pages (1 and up) in front or as it opened
// (0), and notes its title and flags (see the head of this file).
void saveShot(const QString &folder, const QString &language, const QString &name, int page, QWidget *shown)
{
    const QString dir = folder + u'/' + language;
    QDir().mkpath(dir);
    // The window opened by the name, or the one it showed first (a message).
    QString file = shown->objectName() == name ? name : name + u'-' + shown->objectName();
    if (page > 0) file += QStringLiteral("-page%1").arg(page);
    QTest::qWait(50); // pictures and lists filled after the first show
    shown->grab().save(dir + u'/' + file + QStringLiteral(".png"));
    QFile list(dir + QStringLiteral("/windows.txt"));
    if (!list.open(QIODevice::Append | QIODevice::Text)) return;
    list.write(QStringLiteral("%1\t%2x%3\tflags %4\t%5\n")
                   .arg(file)
                   .arg(shown->width())
                   .arg(shown->height())
                   .arg(QString::number(int(shown->windowFlags()), 16), shown->windowTitle())
                   .toUtf8());
}

} // namespace

// Opens every window of the window table in turn, each as its opener shows it on a default
// input, checks what it shows and closes it as the user would.
class WindowVisit : public QObject
{
    // A window the watcher could not close (it ignores Escape) is hidden after a while,
    // which ends its modal loop, so that one window cannot hold the whole visit.
    QTimer stuck_;
    QPointer<QWidget> lastModal_;
    int ticks_ = 0;

    void unstick()
    {
        if (QWidget *popup = QApplication::activePopupWidget()) popup->close();
        QWidget *modal = QApplication::activeModalWidget();
        if (modal != lastModal_) {
            lastModal_ = modal;
            ticks_ = 0;
        } else if (modal && ++ticks_ >= 10) {
            modal->hide();
        }
    }

    // Closes what a window left open without a modal loop of its own.
    static void closeOthers(const QWidget *main)
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != main && w->isVisible()) w->close();
        }
    }

protected:
    void startUnsticking()
    {
        connect(&stuck_, &QTimer::timeout, this, [this] { unstick(); });
        stuck_.start(100);
    }

    static void languages()
    {
        QTest::addColumn<QString>("language");
        const QStringList languages =
            QDir(QStringLiteral(MIRL_SOURCE_DIR "/data/lang")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    // The visit in the language, on the small cellar of the tests or on the demonstration
    // cellar, whose racks the rack windows open on; with `shots`, the pictures saved there.
    void visit(const QString &language, bool demonstration, const QString &shots = {})
    {
        freshFolder();
        if (demonstration) {
            cellar::useDemonstration();
            db::CloseAllTables();
            db::OpenAllTables();
        } else {
            makeCellar(Cellar::Full);
        }
        mirltest::useLanguage(language);
        core::ClearSharedTexts();
        core::LoadSharedTexts();
        // The recipe boxes' colour, which the start reads once the data file is open.
        core::EditBgColor = core::SettingGet(QStringLiteral("EditBGC"), QStringLiteral("12648447"));
        // What prints goes into a file: the system's print dialog is not one of the windows.
        frame::Printer::current().setOutputFile(mirltest::programFolder() + QStringLiteral("visit.pdf"));
        QString window;
        QStringList missing;
        const auto warning = core::callbacks::askAboutMissingText;
        core::callbacks::askAboutMissingText = [&](const QString &section, const QString &entry) {
            missing.append(window + QStringLiteral(": ") + section + entry);
        };
        const std::unique_ptr<mainwin::Fmirl1> main = makeMainWindow(true);
        QStringList visited;
        QStringList cut;
        QStringList misplaced;
        QStringList noHelp;
        core::HelpFile = core::HelpFilePath(core::ResString(QStringLiteral("Lang0356fic")));
        for (const QString &name : mainwin::windowNames()) {
            if (!mainwin::hasWindow(name)) continue;
            window = name;
            // The rack windows open on the rack in hand: the demonstration's plain rack, or its
            // fixed-model one for the fixed models' windows.
            if (demonstration) {
                const bool fixedModel = name.startsWith(QLatin1String("FmirlZ")) && name.size() == 8;
                db::RngTmpPath = db::rngTmpPath();
                db::Rng.Nom = fixedModel ? QStringLiteral("Armoire") : QStringLiteral("Cellier");
                db::RngFindNom(db::Rng, true);
                // The move window moves between two racks: here within that one, or from the
                // fixed-model rack to the plain one.
                stock::RngNomG = stock::RngNomD = db::Rng.Nom.trimmed();
                if (fixedModel) stock::RngNomD = QStringLiteral("Cellier");
            }
            mirltest::whenShown(QString(), [&](QWidget *shown) {
                // The frame gives a window the program's button font when it is activated.
                if (shown->findChild<frame::Frame *>()) frame::SetFormFonts(shown);
                // Without one the title bar shows the bare program name.
                if (shown->windowTitle().trimmed().isEmpty())
                    misplaced.append(name + QStringLiteral(": no title of its own"));
                // Each page of its tabs in turn, as the user turns them.
                QList<QPair<QTabWidget *, int>> pages{{nullptr, 0}};
                for (QTabWidget *tabs : shown->findChildren<QTabWidget *>()) {
                    for (int i = 0; i < tabs->count(); ++i) {
                        if (i != tabs->currentIndex() && tabs->isTabVisible(i) && tabs->isTabEnabled(i))
                            pages.append({tabs, i});
                    }
                }
                for (const auto &[tabs, index] : pages) {
                    const QString where =
                        tabs ? QStringLiteral("%1 (page %2)").arg(name).arg(index + 1) : name;
                    if (tabs) tabs->setCurrentIndex(index);
                    for (const QString &c : cutTexts(shown))
                        cut.append(where + QStringLiteral(": ") + c);
                    for (const QString &m : misplacedControls(shown) + cutRows(shown))
                        misplaced.append(where + QStringLiteral(": ") + m);
                    if (!shots.isEmpty()) saveShot(shots, language, name, tabs ? index + 1 : 0, shown);
                }
                // F1 opens the page of the language at the window's own section, one that
                // the list of topics gives the window where it names it: the page has that
                // section.
                // A window without one opens the page at its top: no topic was in hand.
                const QString anchor = ownSection(shown);
                const QStringList listed = listedSections(name);
                if (!anchor.isEmpty() && !listed.isEmpty() && !listed.contains(anchor))
                    noHelp.append(QStringLiteral("%1: its topic \"%2\" is not one of %3")
                                      .arg(name, anchor, listed.join(QStringLiteral(", "))));
                const qsizetype asked = mirltest::openedUrls().size();
                QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown, Qt::Key_F1);
                const QUrl help = mirltest::openedUrls().size() > asked
                                      ? mirltest::helpSection(mirltest::openedUrls().constLast())
                                      : QUrl();
                if (help.toLocalFile() != core::HelpFile || help.fragment() != anchor)
                    noHelp.append(QStringLiteral("%1: F1 opened \"%2\" for the section \"%3\"")
                                      .arg(name, help.toString(), anchor));
                QTest::keyClick(shown, Qt::Key_Escape);
            });
            // No topic in hand but the one the window sets itself.
            core::HelpCtx = 0;
            mainwin::openOnBlankInput(name);
            closeOthers(main.get());
            visited.append(name);
        }
        core::callbacks::askAboutMissingText = warning;
        QVERIFY(visited.contains(QStringLiteral("Fmirl2")));
        QVERIFY2(missing.isEmpty(), qPrintable(language + QStringLiteral(" lacks:\n") + missing.join(u'\n')));
        QVERIFY2(cut.isEmpty(), qPrintable(language + QStringLiteral(" cut:\n") + cut.join(u'\n')));
        QVERIFY2(noHelp.isEmpty(), qPrintable(language + QStringLiteral(" help:\n") + noHelp.join(u'\n')));
        QVERIFY2(misplaced.isEmpty(),
                 qPrintable(language + QStringLiteral(" misplaced:\n") + misplaced.join(u'\n')));
    }
};

class TestEveryWindowInEveryLanguage : public WindowVisit
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startUnsticking(); }

    void opensWithEveryText_data() { languages(); }
    void opensWithEveryText()
    {
        QFETCH(QString, language);
        visit(language, false);
    }
};
MIRL_TEST_CLASS(TestEveryWindowInEveryLanguage)

// The same visit on the demonstration cellar, as a new user first meets the windows: lists
// of many rows, the racks' plans.
class TestEveryWindowOnTheDemonstrationCellar : public WindowVisit
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startUnsticking(); }

    void opensWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("English");
        QTest::newRow("German") << QStringLiteral("German");
    }
    void opensWhole()
    {
        QFETCH(QString, language);
        visit(language, true, qEnvironmentVariable("MIRL_WINDOW_SHOTS"));
    }
};
MIRL_TEST_CLASS(TestEveryWindowOnTheDemonstrationCellar)

#include "every_window_test.moc"
