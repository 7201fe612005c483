/*
 * Turns a CSV file and a user-made column mapping into one call of RunCsvImport. Choosing a file
 * opens it and fills the column list; moving targets between the lists edits setup_.TargetColumn;
 * the start button adds the owner, the currency, the rates and the captions to setup_ and hands
 * everything over with a set of hooks. The import calls back through those hooks to ask, warn and
 * report progress, and since the progress hook processes events, the window stays live during a
 * run. running_ and cancelled_ tie the two together: closing actions only raise cancelled_ while
 * running_ is set, and the import reads it through its own hook.
 */
#include "windows/backup/import_window.h"

#include "data/core/error.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/currencies.h"
#include "data/db/owners.h"
#include "data/stock/entry_state.h"
#include "ui/controls/box_pictures.h"
#include "ui/controls/file_dialog.h"
#include "ui/controls/keyboard_items.h"
#include "ui/frame/frame.h"
#include "ui/frame/monitors.h"
#include "ui/frame/window_geometry.h"
#include "ui/frame/window_helpers.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/backup/backup_windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>

namespace backup {

namespace {

// Serves both as the object name of the window and as the prefix of its text keys, so a change
// here moves every lookup made through text().
const QString kName = QStringLiteral("Import");

// Takes the key without the window's prefix: "2114tit" is looked up as "Import2114tit".
QString text(const QString &key)
{
    return core::ResString(kName + key);
}

// The caption keys of the targets 01 to 18.
const char *const kTargetKeys[kImportTargets] = {
    "MMirl21992tit", "MMirl20786tit", "MMirl20060tit", "MMirl20772tit", "MMirl20064tit", "MMirl20058tit",
    "MMirl20068tit", "MMirl20070tit", "MMirl21388tit", "MMirl20788tit", "Import0076lst", "Import2110lst",
    "Import0488lst", "Import0074lst", "Import0486lst", "MMirl20062tit", "MMirl20066tit", "Import0418lst"};

// Targets count from 1 and the key table from 0, so target 1 reads entry 0, "MMirl21992tit", a
// shared text, and target 11 reads entry 10, "Import0076lst". The table holds whole keys, which is
// why the lookup bypasses text(): that would put the prefix on twice. The number is not checked
// here; callers keep it within 1 to kImportTargets.
QString targetCaption(int target)
{
    const QString key = QLatin1String(kTargetKeys[target - 1]);
    return key.startsWith(QLatin1String("MMirl2")) ? core::SharedText(key) : core::ResString(key);
}

void showError(const QString &textShown)
{
    core::MsgTitle = text(QStringLiteral("2002mes"));
    core::ShowMsg(textShown, core::msg::Critical, text(QStringLiteral("2006tit")));
}

// The measures are twips, as everywhere in this window, and pxRect turns them into pixels. The
// parent owns the list.
QListWidget *placedList(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(core::pxRect(left, top, width, height));
    return list;
}

// A press on the picture or on the caption of an option.
class OptionClicks : public QObject
{
public:
    // One filter can serve several widgets, here the picture and its caption, and its parent
    // deletes it. It may be installed on widgets only, because of the cast in eventFilter.
    OptionClicks(QObject *parent, std::function<void()> click) : QObject(parent), click_(std::move(click)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter sees the press before the widget's own handler gets to drop it for being
        // disabled, so the enabled state has to be tested here. The event is then passed on as
        // usual.
        if (event->type() == QEvent::MouseButtonPress && static_cast<QWidget *>(watched)->isEnabled())
            click_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> click_;
};

// The background passes no mouse move on: once the mouse has turned the form-name label to
// its other text, the label keeps it until the window closes.
class MovesKept : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true ends the delivery of the event; everything other than a move goes on to the
    // watched object.
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::MouseMove; }
};

// The default size is the same 10950 by 7860 that the constructor resizes to, so a change of size
// touches both places.
frame::FrameSpec importFrameSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 10950;
    spec.DefaultHeight = 7860;
    spec.Aspect = 1.4777327935222673;
    spec.DefaultPicture = QStringLiteral("Images/Veverore.jpg");
    spec.FormDblClick = true;
    return spec;
}

} // namespace

// Builds the controls at fixed twip positions, then fills the texts, then wires the signals. No
// import can start when it ends: btnValider stays disabled until ReadCsvHeader has accepted a
// file.
Import::Import(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    // The window sets no help topic of its own (the one in hand stays); its section of the
    // help pages has a name instead.
    setProperty("helpAnchor", QStringLiteral("import"));
    core::FormCode = QStringLiteral("IE");
    resize(core::pxSize(10950, 7860));
    frame_ = new frame::Frame(this, importFrameSpec());

    lblTitre = headingText(this, 10710);
    lblChoix = placedText(this, "lblChoix", 240, 660, 2400, 300);
    imgOptCSV = placedText(this, "imgOptCSV", 2760, 690, 240, 240);
    lblOptCSV = placedText(this, "lblOptCSV", 3060, 660, 1300, 300);
    imgOptXML = placedText(this, "imgOptXML", 4500, 690, 240, 240);
    lblOptXML = placedText(this, "lblOptXML", 4800, 660, 1300, 300);
    // These labels are never shown. They only hold the pictures of an option that is off, on, and
    // off but disabled; an option changes its look by copying a pixmap from one of them.
    FOpt = placedText(this, "FOpt", 0, 0, 240, 240);
    TOpt = placedText(this, "TOpt", 0, 0, 240, 240);
    FOptD = placedText(this, "FOptD", 0, 0, 240, 240);
    FOpt->setPixmap(wines::OptionOffPic());
    TOpt->setPixmap(wines::OptionOnPic());
    // Going through QIcon makes Qt derive the greyed look from the normal picture, so no separate
    // image is needed.
    FOptD->setPixmap(QIcon(wines::OptionOffPic()).pixmap(wines::OptionOffPic().size(), QIcon::Disabled));
    for (QLabel *hidden : {FOpt, TOpt, FOptD})
        hidden->hide();
    lblCSVXML = placedText(this, "lblCSVXML", 240, 1110, 2400, 300);
    txtCSV = placedBox(this, "txtCSV", 2760, 1080, 7200, 330);
    btnCSVXML = placedButton(this, "btnCSVXML", 10020, 1050, 690, 390);
    // The symbols are their own access keys (Alt+., Alt+>, Alt+<).
    btnCSVXML->setText(QStringLiteral("&..."));
    lblMDB = placedText(this, "lblMDB", 240, 1560, 2400, 300);
    txtMDB = placedBox(this, "txtMDB", 2760, 1530, 7200, 330);
    lblBDD = placedText(this, "lblBDD", 240, 1980, 3300, 300);
    lblCSV = placedText(this, "lblCSV", 4380, 1980, 2700, 300);
    lstNom = placedList(this, "lstNom", 240, 2310, 3300, 3540);
    // Sorting is by text, and each item starts with its two-digit target number, so the list stays
    // in target order and a target put back by btnOut_Click falls into its old place.
    lstNom->setSortingEnabled(true);
    btnIn = placedButton(this, "btnIn", 3660, 3300, 600, 420);
    btnIn->setText(QStringLiteral("&>>"));
    btnOut = placedButton(this, "btnOut", 3660, 3840, 600, 420);
    btnOut->setText(QStringLiteral("&<<"));
    // This list must stay unsorted: the row of an item is the column number that btnIn_Click
    // stores in the mapping.
    lstData = placedList(this, "lstData", 4380, 2310, 2700, 3540);
    lstRes = placedList(this, "lstRes", 7200, 2310, 3510, 3540);
    for (QListWidget *list : {lstNom, lstData, lstRes})
        frame::ShowWholeRows(list);
    lstRes->setSortingEnabled(true);
    lblLus = placedText(this, "lblLus", 240, 6030, 2400, 300);
    lblNbL = placedText(this, "lblNbL", 2700, 6030, 1200, 300);
    lblTrt = placedText(this, "lblTrt", 4200, 6030, 2400, 300);
    lblNbT = placedText(this, "lblNbT", 6660, 6030, 1200, 300);
    btnValider = placedButton(this, "btnValider", 5130, 6480, 2700, 495);
    btnFermer = placedButton(this, "btnFermer", 8010, 6480, 2700, 495);
    lblFormName = placedText(this, "lblFormName", 30, 7140, 2400, 240);

    btnValider->setEnabled(false);
    txtMDB->setText(db::DbPath);
    txtMDB->setReadOnly(true);
    setWindowTitle(text(QStringLiteral("2114tit")));
    lblTitre->setText(text(QStringLiteral("2116tit")));
    lblChoix->setText(text(QStringLiteral("2124lab")));
    lblOptCSV->setText(text(QStringLiteral("2128btn")));
    lblOptXML->setText(text(QStringLiteral("2130btn")));
    lblMDB->setText(text(QStringLiteral("2132lab")));
    lblBDD->setText(text(QStringLiteral("2132lab")));
    lblCSVXML->setText(text(QStringLiteral("2134lab")));
    lblCSV->setText(text(QStringLiteral("2134lab")));
    lblLus->setText(text(QStringLiteral("2140lab")));
    lblTrt->setText(text(QStringLiteral("2142lab")));
    btnValider->setText(core::SharedText(QStringLiteral("MMirl20150btn")));
    btnFermer->setText(text(QStringLiteral("0090btn")));
    // Only CSV files are read: XML shows as an option that does not respond.
    imgOptCSV->setPixmap(TOpt->pixmap());
    imgOptXML->setPixmap(FOpt->pixmap());
    imgOptXML->setEnabled(false);
    lblOptXML->setEnabled(false);
    // The same handler answers the picture and the caption. It can only confirm CSV, the option
    // already shown as chosen.
    auto *csvClicks = new OptionClicks(this, [this] {
        imgOptCSV->setPixmap(TOpt->pixmap());
        lblCSVXML->setText(text(QStringLiteral("2134lab")));
    });
    imgOptCSV->installEventFilter(csvClicks);
    lblOptCSV->installEventFilter(csvClicks);
    frame::MakeKeyboardItem(imgOptCSV, lblOptCSV);
    frame::MakeKeyboardItem(imgOptXML, lblOptXML);
    frame::SetTabChain({imgOptCSV, imgOptXML, txtCSV, btnCSVXML, txtMDB, lstNom, btnIn, btnOut, lstData,
                        lstRes, btnValider, btnFermer});
    // Enter starts the import once it can start.
    btnValider->setDefault(true);
    FillTargetList();
    showCounts(0, 0);

    connect(btnCSVXML, &QPushButton::clicked, this, [this] {
        const QString path = frame::chooseFile(this, text(QStringLiteral("2006tit")) + u' ' + core::AppTitle,
                                               text(QStringLiteral("2010mes")), false, QString());
        // An empty path means the dialog was left without a choice: the file in use and its
        // mapping stay as they are.
        if (path.isEmpty()) return;
        txtCSV->setText(path);
        ReadCsvHeader();
    });
    connect(btnIn, &QPushButton::clicked, this, [this] { btnIn_Click(); });
    connect(btnOut, &QPushButton::clicked, this, [this] { btnOut_Click(); });
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    // Close during a run gives the run up, as the close box does: nothing is written.
    connect(btnFermer, &QPushButton::clicked, this, [this] {
        if (running_)
            cancelled_ = true;
        else
            accept();
    });

    frame_->setTitleLists({lblChoix, lblMDB, lblCSVXML, lblLus, lblTrt, lblFormName});
    frame_->forwardMouseFrom({lblFormName});
    frame_->load();
    // The background may be absent, hence the test. The window owns the filter.
    if (frame_->Im1) frame_->Im1->installEventFilter(new MovesKept(this));
    // The window keeps its stored left but stands in the middle of its monitor from top to
    // bottom: its stored top is not taken back.
    frame::FindMonitorOfPoint(qint32(frame::windowTop(this)), qint32(frame::windowLeft(this)));
    // Relies on the monitor lookup just before it, as MonHeight and MonTop must describe the
    // monitor the window is on. With a monitor height of 1000, a window height of 600 and a
    // monitor top of 40, the window goes to (1000 - 600) / 2 + 40 = 240. The result is put in
    // SavedTop as well, so the frame's state agrees with the real position.
    frame_->State.SavedTop = qint32((frame::MonHeight - frame::windowHeight(this)) / 2 + frame::MonTop);
    frame::setWindowTop(this, frame_->State.SavedTop);
}

// Defined here and not in the header because deleting the QFile held by file_ needs its full type,
// which the header only declares.
Import::~Import() = default;

void Import::keyPressEvent(QKeyEvent *event)
{
    // The early return matters: QDialog would take Escape as a rejection and close the window
    // under the running import. The key gets here during a run because showCounts processes
    // events.
    if (event->key() == Qt::Key_Escape && running_) {
        cancelled_ = true;
        return;
    }
    QDialog::keyPressEvent(event);
}

void Import::closeEvent(QCloseEvent *event)
{
    // A run under way is given up, not left half done.
    if (running_) {
        cancelled_ = true;
        // The window stays up while RunCsvImport is still on the call stack, using file_ and
        // setup_. It does not close by itself afterwards; the user has to close it again once the
        // run has ended.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Shows the two counters and then lets waiting events through. That repaints the window, and
// during a run it is also how a click on Close or the Escape key gets to set cancelled_. Any
// control left enabled can therefore act in the middle of an import, which is why btnValider_Click
// locks those that would change the file or the mapping.
void Import::showCounts(qint32 read, qint32 done)
{
    lblNbL->setText(QString::number(read));
    lblNbT->setText(QString::number(done));
    QApplication::processEvents();
}

// Puts every target back on the left and empties the two other lists. It leaves
// setup_.TargetColumn alone, so a caller that may already have a mapping must clear that too, as
// ReadCsvHeader does.
void Import::FillTargetList()
{
    lstNom->clear();
    lstData->clear();
    lstRes->clear();
    // Target 3 becomes "03 " and its caption. The fixed two digits keep 02 ahead of 10 in the text
    // sort and let btnIn_Click and btnOut_Click read the number back from the first two
    // characters.
    for (int t = 1; t <= kImportTargets; ++t)
        lstNom->addItem(QStringLiteral("%1 ").arg(t, 2, 10, QLatin1Char('0')) + targetCaption(t));
}

// Clears the lists, the mapping, the file and the start button before it tries anything, so each
// early return leaves a window that cannot start an import. On success file_ stays open, ready for
// the run.
void Import::ReadCsvHeader()
{
    core::MsgTitle.clear();
    FillTargetList();
    setup_.TargetColumn.fill(0);
    file_.reset();
    showCounts(0, 0);
    btnValider->setEnabled(false);
    const QString path = txtCSV->text();
    QStringList header;
    try {
        file_ = std::make_unique<QFile>(path);
        // Thrown inside the try so that a file that does not open ends in the same message as a
        // core::Error raised while its text is read.
        if (!file_->open(QIODevice::ReadOnly)) throw core::Error(53, file_->errorString());
        if (file_->size() == 0) {
            core::ShowMsg(QStringLiteral("fichier vide"), 0, core::AppTitle);
            return;
        }
        // The header and a first line are enough to start.
        CsvReader reader(*file_, CsvEncodingsOf(*file_));
        CsvLine first;
        // The line read is not used further; it only proves that something follows the header.
        if (reader.header().isEmpty() || !reader.next(first)) {
            core::ShowMsg(QStringLiteral("pas d'enreg détail"), 0, core::AppTitle);
            return;
        }
        // Copied out because the reader ends with the try block.
        header = reader.header();
    } catch (const core::Error &e) {
        showError(text(QStringLiteral("2002mes")) + u' ' + QString::number(e.number()) + u' ' +
                  e.description() + QStringLiteral("\r\n(") + path + QStringLiteral(")\r\nFichier inconnu"));
        return;
    }
    // A fixed entry takes row 0, so the file's columns start at row 1 and a row equals its column
    // number counted from 1. Zero is thus free to mean "not mapped" in TargetColumn.
    lstData->addItem(text(QStringLiteral("0804lst")));
    for (const QString &name : std::as_const(header))
        lstData->addItem(name);
    btnValider->setEnabled(true);
}

// Maps the selected target to the selected column. With "03 Name" on the left and row 5, "Label",
// in the middle, the result list gains "03 Name = Label" and TargetColumn[3] becomes 5. The target
// leaves its list, so it cannot be mapped twice; the column stays, so one column may feed several
// targets.
void Import::btnIn_Click()
{
    core::MsgTitle.clear();
    QListWidgetItem *target = lstNom->currentItem();
    // A list can have a current item that is not selected, so both are tested.
    if (!target || !target->isSelected()) return;
    const int column = lstData->currentRow();
    // With no current item the row is -1, and the first test then keeps the second from following
    // a null item. Row 0 is the fixed entry and is refused too.
    if (column < 1 || !lstData->currentItem()->isSelected()) {
        showError(text(QStringLiteral("2004mes")));
        return;
    }
    const int number = target->text().left(2).toInt();
    if (number < 1 || number > kImportTargets) return;
    lstRes->addItem(target->text() + QStringLiteral(" = ") + lstData->item(column)->text());
    setup_.TargetColumn[number] = qint16(column);
    // takeItem hands the item over to the caller, who must delete it. This comes last because the
    // lines above still read the target's text.
    delete lstNom->takeItem(lstNom->row(target));
}

// Undoes btnIn_Click: "03 Name = Label" gives back "03 Name", and TargetColumn[3] returns to 0,
// not mapped. The number comes from the text itself, so the two-digit start of the line has to
// survive any change of format.
void Import::btnOut_Click()
{
    core::MsgTitle.clear();
    QListWidgetItem *line = lstRes->currentItem();
    if (!line || !line->isSelected()) return;
    const QString target = line->text().section(u'=', 0, 0).trimmed();
    lstNom->addItem(target);
    const int number = target.left(2).toInt();
    if (number >= 1 && number <= kImportTargets) setup_.TargetColumn[number] = 0;
    delete lstRes->takeItem(lstRes->row(line));
}

// Collects the choices first, while leaving at any point changes nothing in the window; only then
// does it lock the controls and run the import. The outcome decides whether btnValider comes back.
void Import::btnValider_Click()
{
    core::Handle(kName, QStringLiteral("btnValider_Click"), [this] {
        core::MsgTitle.clear();
        cancelled_ = false;
        // The current client is the owner unless there are several to choose from, in which case
        // the dialog's choice replaces it.
        setup_.owner = db::Client.Cli_Id;
        if (db::ClientState.RowCount > 1) {
            ImportChoice owner(ImportChoice::Owner, this);
            owner.exec();
            if (owner.chosen == 0) return;
            setup_.owner = owner.chosen;
        }
        ImportChoice currency(ImportChoice::Currency, this);
        currency.exec();
        if (currency.chosen == 0) return;
        db::DeviseRow chosen;
        chosen.Dev_Id = currency.chosen;
        // The dialog hands over only an id; this read fills in the code and the rate that go with
        // it.
        db::DeviseFindId(chosen);
        setup_.currencyCode = chosen.DevCod.trimmed();
        setup_.currencyRate = chosen.Taux;
        setup_.ownerRate = db::CliDevise.Taux;
        // The owner's own rate has to be positive as well, here with no exception for any
        // currency. It is tested before anything is locked, so a refusal leaves the start button
        // usable.
        if (setup_.ownerRate <= 0) {
            showError(text(QStringLiteral("2144mes")) + u' ' + db::CliDevise.DevCod.trimmed());
            return;
        }
        // The empty first entry lets the captions be indexed by target number, from 1, like
        // TargetColumn.
        setup_.captions = QStringList{QString()};
        for (int t = 1; t <= kImportTargets; ++t)
            setup_.captions.append(targetCaption(t));

        // The guard below does not turn this button on again. Only a run given up, or one stopped
        // by a file in use or a full disk, does so further down; after a finished import the user
        // must read a file again, which keeps the same lines from being imported twice by a second
        // click.
        btnValider->setEnabled(false);
        running_ = true;
        // The file and the mapping stay as the run found them while it uses them; Close stays
        // at hand, to give the run up.
        const QList<QWidget *> locked = {btnIn, btnOut, btnCSVXML};
        for (QWidget *w : locked)
            w->setEnabled(false);
        // Runs on every way out of this block, exceptions included, so the window cannot stay
        // locked. It fires only when the block ends, after the closing messages have been shown.
        auto endRun = qScopeGuard([this, locked] {
            running_ = false;
            for (QWidget *w : locked)
                w->setEnabled(true);
        });
        ImportHooks hooks;
        // Returns the value typed, or nothing when the user abandons the line. Closing the box
        // with Escape counts as abandoning, since answer is then never set.
        hooks.ask = [this](const CsvLine &line, const QString &caption) {
            LibErr question(caption, line.raw, this);
            question.exec();
            return question.answer;
        };
        // Both counts are shown one higher: with 12 columns expected and a line of 11 fields, the
        // message gives 13 and 12.
        hooks.wrongFieldCount = [](const CsvLine &line, qint32 expected) {
            // The counts as the header line and this line are split: the columns and one. Yes
            // goes on, the later such lines going to the report unasked; No gives the run up.
            return core::ShowMsg(text(QStringLiteral("2018mes")) + QStringLiteral("\r\n") +
                                     text(QStringLiteral("2020mes")) + u' ' + QString::number(expected + 1) +
                                     QStringLiteral("\r\n") + text(QStringLiteral("2022mes")) + u' ' +
                                     QString::number(line.fields.size() + 1) + QStringLiteral("\r\n") +
                                     text(QStringLiteral("2024mes")) + u' ' + QString::number(line.number) +
                                     QStringLiteral("\r\n") + text(QStringLiteral("2026mes")) + u' ' +
                                     line.raw + QStringLiteral("\r\n") + text(QStringLiteral("2028mes")) +
                                     QStringLiteral("\r\n\r\n") + text(QStringLiteral("2156mes")),
                                 core::msg::Question | core::msg::YesNo,
                                 text(QStringLiteral("2006tit"))) == core::msg::IdYes;
        };
        // This hook and the next only tell the user; they return nothing, so they cannot steer the
        // run.
        hooks.quantityOutOfRange = [](const CsvLine &line) {
            core::ShowMsg(text(QStringLiteral("2146mes")) + QStringLiteral("\r\n") +
                              text(QStringLiteral("2024mes")) + u' ' + QString::number(line.number),
                          core::msg::Critical, text(QStringLiteral("2006tit")));
        };
        hooks.fieldCut = [](const CsvLine &line, const QString &caption) {
            core::ShowMsg(text(QStringLiteral("2152mes")) + u' ' + caption + QStringLiteral("\r\n") +
                              text(QStringLiteral("2024mes")) + u' ' + QString::number(line.number) +
                              QStringLiteral("\r\n") + text(QStringLiteral("2028mes")),
                          core::msg::Critical, text(QStringLiteral("2006tit")));
        };
        // The progress hook is where Close and Escape get their turn during the run; the hook
        // after it passes on the flag they set.
        hooks.progress = [this](qint32 read, qint32 done) { showCounts(read, done); };
        hooks.cancelled = [this] { return cancelled_; };
        std::optional<ImportOutcome> outcome;
        try {
            // file_ cannot be null here: btnValider is enabled only once ReadCsvHeader has opened
            // a file, or again after a run on that same file.
            outcome = RunCsvImport(
                *file_, setup_, [](const QString &key) { return core::ResString(key); },
                core::AppDir + reportFileName(text(QStringLiteral("2014fic"))), hooks);
        } catch (const core::Error &e) {
            // Met by another copy's hold on the data file or by its disk full, the import wrote
            // nothing: it may be started again. Nor did it on a file gone, or that another copy
            // replaced: only a new start reaches that one.
            const db::FileFault fault = db::dataFileFault(e.source());
            // When this has told the user about the fault, no second message follows. Any other
            // error falls through to showError, and the start button stays off.
            if (core::TellDataFileFault(core::ErrorInfo::from(e), core::InputKept::No)) {
                if (fault == db::FileFault::InUse || fault == db::FileFault::DiskFull)
                    btnValider->setEnabled(true);
                return;
            }
            showError(e.description());
            return;
        }
        if (!outcome) {
            // Given up: nothing was written, and the run may start again.
            showCounts(0, 0);
            btnValider->setEnabled(true);
            core::ShowMsg(text(QStringLiteral("2158mes")), core::msg::Information,
                          text(QStringLiteral("2006tit")));
            return;
        }
        stock::MainRefresh = QStringLiteral("1");
        // Each refused line gets its own message, ahead of the summary that closes the run.
        for (const RefusedLine &r : std::as_const(outcome->refused))
            core::ShowMsg(r.message, core::msg::Critical, text(QStringLiteral("2006tit")));
        // The count of lines not imported is always given; the one of values not read whole is
        // added only when it is above zero.
        core::ShowMsg(text(QStringLiteral("2030mes")) + QStringLiteral(" \r\n") +
                          text(QStringLiteral("2032mes")) + u' ' + QString::number(outcome->notImported) +
                          (outcome->notReadWhole > 0
                               ? QStringLiteral("\r\n") + text(QStringLiteral("2160mes")) + u' ' +
                                     QString::number(outcome->notReadWhole)
                               : QString()),
                      core::msg::Information, text(QStringLiteral("2006tit")));
    });
}

// Asks for one value while the import waits. The caption names the missing field and stands
// between two texts joined without added spaces, so those texts must bring their own; the raw line
// is shown so that the user can tell which record is meant.
LibErr::LibErr(const QString &caption, const QString &line, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LibErr"));
    // The import's questions carry its own caption.
    setWindowTitle(text(QStringLiteral("2114tit")));
    resize(core::pxSize(8400, 3300));
    lblTit = headingText(this, 8160);
    lblTit->setObjectName(QStringLiteral("lblTit"));
    lblenCrs = placedText(this, "lblenCrs", 240, 660, 7920, 300);
    lblEnr = placedText(this, "lblEnr", 240, 990, 7920, 300);
    Label1 = placedText(this, "Label1", 240, 1440, 7920, 300);
    txtLib = placedBox(this, "txtLib", 240, 1800, 7920, 330);
    btnEnr = placedButton(this, "btnEnr", 2640, 2400, 2640, 495);
    btnAbd = placedButton(this, "btnAbd", 5520, 2400, 2640, 495);
    btnEnr->setDefault(true);
    lblTit->setText(text(QStringLiteral("2104tit")));
    lblenCrs->setText(text(QStringLiteral("2106lab")));
    lblEnr->setText(line);
    Label1->setText(text(QStringLiteral("2088lab")) + caption + text(QStringLiteral("2090lab")));
    btnEnr->setText(text(QStringLiteral("0088btn")));
    btnAbd->setText(text(QStringLiteral("0322btn")));
    connect(btnEnr, &QPushButton::clicked, this, [this] {
        const QString typed = txtLib->text().trimmed();
        // Blanks alone count as nothing typed: the box stays open, so an answer that is set is
        // never an empty string.
        if (typed.isEmpty()) return;
        answer = typed;
        accept();
    });
    connect(btnAbd, &QPushButton::clicked, this, [this] {
        answer.reset();
        reject();
    });
    frame::SetFormFonts(this);
    frame::CentreForm(this);
}

// One class serves both choices, with kind deciding names, texts and the table read. Entry i of
// the combo box belongs to ids_[i], so the two must be filled together and the combo box must not
// be sorted.
ImportChoice::ImportChoice(Kind kind, QWidget *parent) : QDialog(parent), kind_(kind)
{
    const bool owner = kind == Owner;
    setObjectName(owner ? QStringLiteral("ChoixCli") : QStringLiteral("ChoixDev"));
    setWindowTitle(text(QStringLiteral("2114tit")));
    resize(core::pxSize(7500, 2580));
    lblTit = headingText(this, 7260);
    lblTit->setObjectName(QStringLiteral("lblTit"));
    lblCaption = placedText(this, owner ? "lblCli" : "lblDev", 240, 780, 2200, 300);
    combo = new QComboBox(this);
    combo->setObjectName(owner ? QStringLiteral("cbbCli") : QStringLiteral("cbbDev"));
    combo->setGeometry(core::pxRect(2520, 750, 4740, 360));
    btnVal = placedButton(this, "btnVal", 4560, 1440, 2700, 495);
    btnVal->setDefault(true);
    FormName = placedText(this, "FormName", 30, 2100, 2400, 240);
    FormName->setText(objectName());
    FormName->setVisible(core::DevMode);
    btnVal->setText(core::SharedText(QStringLiteral("MMirl20150btn")));
    if (owner) {
        lblTit->setText(text(QStringLiteral("2108tit")));
        lblCaption->setText(text(QStringLiteral("0378lab")) + QStringLiteral(" :"));
        db::ClientRow c;
        // The loop is steered by the shared ClientState, so nothing inside it may read another
        // client row, or the status tested would be that of the other read. The currency loop
        // below works the same way with DeviseState.
        for (db::ClientFirst(c); db::ClientState.Status == 0; db::ClientNext(c)) {
            combo->addItem(c.Prénom.trimmed() + u' ' + c.Nom.trimmed() + u' ' + c.Adr1.trimmed());
            ids_.append(c.Cli_Id);
        }
    } else {
        lblTit->setText(text(QStringLiteral("1118tit")));
        lblCaption->setText(text(QStringLiteral("0558lab")));
        db::DeviseRow d;
        for (db::DeviseFirst(d); db::DeviseState.Status == 0; db::DeviseNext(d)) {
            combo->addItem(d.DevCod.trimmed() + u' ' + d.DevLib.trimmed());
            ids_.append(d.Dev_Id);
        }
    }
    // Nothing is preselected, so the user has to make a choice; btnVal_Click refuses index -1.
    combo->setCurrentIndex(-1);
    connect(btnVal, &QPushButton::clicked, this, [this] { btnVal_Click(); });
    frame::SetFormFonts(this);
    frame::CentreForm(this);
}

// Sets chosen only after the row has been found again by its id, since it may have gone after the
// list was filled. Every refusal shows a message and leaves the dialog open with chosen still 0. A
// currency must also have a rate above 0, unless its code is EUR.
void ImportChoice::btnVal_Click()
{
    core::MsgTitle.clear();
    const bool owner = kind_ == Owner;
    const QString title = text(owner ? QStringLiteral("2098tit") : QStringLiteral("2092tit"));
    const int index = combo->currentIndex();
    if (index < 0 || index >= ids_.size()) {
        core::ShowMsg(text(owner ? QStringLiteral("2100mes") : QStringLiteral("2094mes")),
                      core::msg::Critical, title);
        return;
    }
    bool found = false;
    if (owner) {
        db::ClientRow c;
        c.Cli_Id = ids_.at(index);
        db::ClientFindId(c);
        found = db::ClientState.Status == 0 && c.Cli_Id != 0;
    } else {
        db::DeviseRow d;
        d.Dev_Id = ids_.at(index);
        db::DeviseFindId(d);
        found = db::DeviseState.Status == 0 && d.Dev_Id != 0;
        // Amounts are divided by the rate: a rate that is no divisor is refused.
        if (found && d.DevCod.trimmed() != QLatin1String("EUR") && d.Taux <= 0) {
            core::ShowMsg(text(QStringLiteral("2144mes")) + u' ' + d.DevCod.trimmed(), core::msg::Critical,
                          title);
            return;
        }
    }
    if (!found) {
        core::ShowMsg(text(owner ? QStringLiteral("2102mes") : QStringLiteral("2096mes")),
                      core::msg::Critical, title);
        return;
    }
    chosen = ids_.at(index);
    accept();
}

// Ctrl+Shift+O restores the size and centres the dialog on monitor 0; Ctrl+Shift+C only centres
// it. As this acts on release, the letter has to be let go while Ctrl and Shift are still down.
void ImportChoice::keyReleaseEvent(QKeyEvent *event)
{
    // The mask drops other modifiers, such as the keypad flag, while Alt is kept so that
    // Ctrl+Shift+Alt does not match.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (event->key() == Qt::Key_O) {
            // 3030 - 450 is 2580, the height set in the constructor.
            resize(core::pxSize(7500, 3030 - 450));
            frame::CentreFormOnMonitor(this, 0);
            return;
        }
        if (event->key() == Qt::Key_C) {
            frame::CentreForm(this);
            return;
        }
    }
    QDialog::keyReleaseEvent(event);
}

} // namespace backup
