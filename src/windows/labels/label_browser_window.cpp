/*
 * Shows the stored label pictures one row at a time, working on a list read once when the window
 * opens. The constructor builds the controls and then runs load(), which fills rows_ and shows the
 * first row. A step button changes at_ and EtiPos inside step(), which then calls AffEtiq(); that
 * has ReadEti() fill the shared db::Etiquet record and read the picture into read_, and then shows
 * words, counter and picture in that order. at_ counts from 0 and EtiPos from 1, so the two must
 * move together.
 */
#include "windows/labels/label_browser_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/db/stock_records.h"
#include "ui/frame/frame.h"
#include "ui/labels/fitted_picture.h"
#include "ui/labels/label_picture.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/labels/picture_window.h"

#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace labels {

namespace {

// Serves as the object name, as the name given to the error guard and as the front part of the
// text keys, so a change here also changes which texts are found.
const QString kName = QStringLiteral("FmirlNC");

// The aspect goes with a height 450 less than the default one: 10950 / 6690 gives 1.63677, whereas
// 10950 / 7140 would give 1.53.
frame::FrameSpec browserSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 10950;
    spec.DefaultHeight = 7140;
    spec.Aspect = 1.6367713004484306;
    spec.DefaultPicture = QStringLiteral("Images/Vezodeva.jpg");
    spec.ClosingHelpContext = 1008;
    return spec;
}

// Puts the window's name before the key, so "0658tit" is looked up as "FmirlNC0658tit". Texts
// under another prefix, such as the caption of the close button, must go to core::ResString
// directly.
QString text(const char *key, const QString &defaultText = {})
{
    return core::ResString(kName + QLatin1String(key), defaultText);
}

// Push buttons in a dialog are auto-default unless told otherwise; that is turned off here so that
// Enter does not press one of them by surprise. The parent owns the button.
QPushButton *stepButton(QWidget *parent, const char *name, const char *caption)
{
    auto *button = new QPushButton(QLatin1String(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

FmirlNC::FmirlNC(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    // A failure to clear the temporary picture file must not keep the window from opening, so
    // errors are swallowed here.
    core::IgnoreErrors([] { QFile::remove(db::picTmpPath()); });
    core::FormCode = QStringLiteral("NC");
    core::HelpCtx = 1500;
    core::MsgTitle.clear();
    frame = new frame::Frame(this, browserSpec());
    // Plain text keeps Qt from reading markup into a name that holds characters such as < and >;
    // left to itself a label guesses the format from its content.
    const auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    lblTitre = label("lblTitre");
    lblCrit = label("lblCrit");
    lblFormName = label("lblFormName");
    lblCpt = label("lblCpt");
    lblCpt->setAlignment(Qt::AlignCenter);
    lblCpt->setText(QStringLiteral("1 / 1"));
    imgEtiq = label("imgEtiq");
    imgEtiq->setAlignment(Qt::AlignCenter);
    imgEtiq->setMinimumSize(300, 400);
    // A QLabel has no clicked signal, so clicks on the picture are caught in eventFilter().
    imgEtiq->installEventFilter(this);
    // Must exist before load() and before the window is first resized: ReadEti() asks it for the
    // area to fill and resizeEvent() uses it unchecked.
    picture_ = std::make_unique<FittedPicture>(imgEtiq);
    QFont bold = lblTitre->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    lblTitre->setFont(bold);
    auto *imgCrit = new QFrame(this);
    imgCrit->setObjectName(QStringLiteral("imgCrit"));
    imgCrit->setFrameShape(QFrame::StyledPanel);
    placeWineLabels(imgCrit);
    btnFirst = stepButton(this, "btnFirst", "<<");
    btnPrev = stepButton(this, "btnPrev", "<");
    btnNext = stepButton(this, "btnNext", ">");
    btnLast = stepButton(this, "btnLast", ">>");
    // The steps keep their captions; their access keys are those of moving through a list.
    btnFirst->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    btnPrev->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    btnNext->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    btnLast->setShortcut(QKeySequence(Qt::ALT | Qt::Key_End));
    btnFermer = stepButton(this, "btnFermer", "");
    auto *pcbNav = new QWidget(this);
    pcbNav->setObjectName(QStringLiteral("pcbNav"));
    auto *nav = new QHBoxLayout(pcbNav);
    nav->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *b : {btnFirst, btnPrev, btnNext, btnLast})
        nav->addWidget(b);
    auto *left = new QVBoxLayout;
    left->addWidget(lblCrit);
    left->addWidget(imgCrit, 1);
    left->addWidget(lblCpt);
    left->addWidget(pcbNav, 0, Qt::AlignHCenter);
    // Spare width is shared 3 to 2 between the words with their buttons and the picture.
    auto *middle = new QHBoxLayout;
    middle->addLayout(left, 3);
    middle->addWidget(imgEtiq, 2);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblFormName);
    bottom->addStretch();
    bottom->addWidget(btnFermer);
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblTitre);
    all->addLayout(middle, 1);
    all->addLayout(bottom);

    core::ErrStep = QStringLiteral("Chargement Libellés");
    // Gives a title of the form: application - window text -  'database'   first name, last name,
    // with the database name in lower case and the client's names trimmed.
    setWindowTitle(core::AppTitle + QStringLiteral(" - ") + text("0658tit") + QStringLiteral(" -  '") +
                   db::DbName.toLower() + QStringLiteral("'   ") + db::Client.Prénom.trimmed() + u' ' +
                   db::Client.Nom.trimmed());
    lblTitre->setText(text("0658tit"));
    lblCrit->setText(text("0660lab"));
    btnFermer->setText(core::ResString(QStringLiteral("MMirl20090btn")));
    frame->setTip(btnFermer, core::ResString(QStringLiteral("MMirl20906tip")), text("0860ttt"));
    frame->setTip(btnFirst, text("2486tip"), text("3164ttt"));
    frame->setTip(btnPrev, text("2488tip"), text("3166ttt"));
    frame->setTip(btnNext, text("2490tip"), text("3168ttt"));
    frame->setTip(btnLast, text("2492tip"), text("3170ttt"));
    frame->setTitleLists({lblTCou, lblTApp, lblTCru, lblTMil, lblCrit, lblTPays, lblTTit, lblTArt, lblTTer,
                          lblCpt, lblFormName});
    frame->forwardMouseFrom({lblTitre, lblCrit, lblArt,  lblTArt, lblTit, lblTTit,     lblPays,
                             lblTPays, lblMil,  lblCru,  lblApp,  lblCou, lblTer,      lblTTer,
                             lblTMil,  lblTCru, lblTApp, lblTCou, lblCpt, lblFormName, imgCrit});
    connect(btnFirst, &QPushButton::clicked, this, [this] { btnFirst_Click(); });
    connect(btnPrev, &QPushButton::clicked, this, [this] { btnPrev_Click(); });
    connect(btnNext, &QPushButton::clicked, this, [this] { btnNext_Click(); });
    connect(btnLast, &QPushButton::clicked, this, [this] { btnLast_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    // The first row is read here, before the frame is loaded, so its picture is sized for the area
    // of that moment; resizeEvent() fits it again when the window changes size.
    core::Handle(kName, QStringLiteral("Form_Load"), [this] { load(); });
    frame->load();
}

// Defined here because the header only declares FittedPicture, and unique_ptr needs the full type
// to delete it. picture_ goes before the base class deletes the child widgets, so the label it was
// given is still there.
FmirlNC::~FmirlNC() = default;

// Takes the list of rows once; the steps walk this list and do not query for rows again. With no
// rows it shows a message and leaves, and the steps then do nothing because rows_ is empty.
void FmirlNC::load()
{
    core::ErrStep = QStringLiteral("Ouverture et lecture Etiquettes");
    core::ErrTable = QStringLiteral("tblEti");
    rows_ = BrowseLabels();
    EtiCount = qint32(rows_.size());
    EtiBrowseStatus = EtiCount <= 0;
    if (EtiCount <= 0) {
        core::MsgTitle = text("0562mes");
        core::ShowMsg(text("2504mes", QStringLiteral("Pas d'étiquette dans la base")), 64);
        return;
    }
    // Taking the first and last element is valid only after the empty case has returned above. The
    // ids mark the ends of the list as ordered, so lastEtiId_ need not be the highest id.
    lastEtiId_ = rows_.constLast().Eti_Id;
    firstEtiId_ = rows_.constFirst().Eti_Id;
    at_ = 0;
    btnPrev->setEnabled(false);
    btnFirst->setEnabled(false);
    // With a single row all four step buttons end up disabled, as the two backward ones already
    // are.
    if (EtiCount == 1) {
        btnNext->setEnabled(false);
        btnLast->setEnabled(false);
    }
    EtiPos = 1;
    AffEtiq();
}

// Copies the ids of the row at at_ into rec, then has its picture written to a work file and read
// from there. EtiPicPath ends up filled only when the file was found, readable and not too large.
// The caller must make sure that rows_ is not empty, since at() requires a valid index.
void FmirlNC::ReadEti(db::EtiquetRow &rec)
{
    core::MsgTitle.clear();
    core::ErrStep = QStringLiteral("Lecture FEti");
    const BrowsedLabel &row = rows_.at(at_);
    rec.Eti_Id = row.Eti_Id;
    rec.Pay_Id = row.wine.Pay_Id;
    rec.Ter_Id = row.wine.Ter_Id;
    rec.Cat_Id = row.wine.Cat_Id;
    rec.App_Id = row.wine.App_Id;
    rec.Cru_Id = row.wine.Cru_Id;
    rec.Mil_Id = row.wine.Mil_Id;
    // Reset first: a row without a picture returns early, and would otherwise keep the picture and
    // the flags of the row shown before it.
    read_ = ShownPicture();
    const QString work = ExportLabelPicture(row.Eti_Id);
    if (work.isEmpty()) {
        EtiPicPath.clear();
        EtiBrowseStatus = true;
        return;
    }
    read_ = ShowPictureFile(work, picture_->area());
    // A missing file is told at once, while a damaged or too large picture only stays flagged in
    // read_, for AffEtiq() to tell once the words of the wine are up.
    if (!read_.missing.isEmpty()) {
        TellMissingFile(kName, read_.missing);
        EtiPicPath.clear();
        return;
    }
    if (read_.unreadable || read_.tooLarge) {
        EtiPicPath.clear();
        return;
    }
    EtiPicPath = read_.path;
}

// Shows the row at at_. The words are set before any picture message because shownWineWords()
// supplies the name used in it; in the other order the message would name the wine of the previous
// row.
void FmirlNC::AffEtiq()
{
    if (rows_.isEmpty()) return;
    core::ErrStep = QStringLiteral("Chargement Eti");
    ReadEti(db::Etiquet);
    showWineLabels(rows_.at(at_).wine);
    // The third of twelve rows reads "3 / 12".
    lblCpt->setText(QStringLiteral("%1 / %2").arg(EtiPos).arg(EtiCount));
    core::ErrStep = QStringLiteral("Chargement Image");
    // The picture is the row's own value: the wine's label is named.
    if (read_.unreadable) TellUnreadablePicture(kName, shownWineWords().join(u' '));
    if (read_.tooLarge) TellTooLargePicture(kName, PictureName(read_, shownWineWords().join(u' ')));
    // A picture that cannot be read shows nothing; a click reads the row again.
    if (EtiPicPath.trimmed().isEmpty() || read_.picture.isNull()) {
        EtiPicPath.clear();
        picture_->clear();
        return;
    }
    picture_->show(read_);
}

// The base class handles the event first; then the picture in hand is fitted to the new size
// without reading the row again.
void FmirlNC::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    picture_->fit();
}

void FmirlNC::step(const QString &stepText, const QString &procText, const std::function<void()> &body)
{
    // Before any row is listed the steps have nothing to show.
    if (rows_.isEmpty()) return;
    // The move and the display run under one guard, so a body that fails by throwing does not go
    // on to AffEtiq(). Capturing by reference relies on Handle running the lambda before it
    // returns.
    core::Handle(kName, procText, [&] {
        core::ErrStep = stepText;
        body();
        AffEtiq();
    });
}

// Enabling the forward buttons without a test is right because this button can be pressed only
// when there are at least two rows: with one row it is disabled from load() on.
void FmirlNC::btnFirst_Click()
{
    step(QStringLiteral("MoveFirst"), QStringLiteral("btnFirst_Click"), [this] {
        at_ = 0;
        btnPrev->setEnabled(false);
        btnFirst->setEnabled(false);
        btnLast->setEnabled(true);
        btnNext->setEnabled(true);
        EtiPos = 1;
    });
}

void FmirlNC::btnLast_Click()
{
    step(QStringLiteral("MoveLast"), QStringLiteral("btnLast_Click"), [this] {
        // With twelve rows at_ becomes 11 while EtiPos becomes 12.
        at_ = int(rows_.size()) - 1;
        btnNext->setEnabled(false);
        btnLast->setEnabled(false);
        btnFirst->setEnabled(true);
        btnPrev->setEnabled(true);
        EtiPos = EtiCount;
    });
}

// Moves one row on and disables the forward buttons on reaching the last one. With twelve rows,
// going on from at_ 10 gives at_ 11 and EtiPos 12, and the id then equals lastEtiId_. A step past
// the end leaves at_ alone, so the last row is shown again.
void FmirlNC::btnNext_Click()
{
    step(QStringLiteral("MoveNext"), QStringLiteral("btnNext_Click"), [this] {
        // Only this step's run past the end stops it: a row shown earlier without a picture
        // leaves the other rows within reach.
        const bool pastEnd = at_ + 1 >= rows_.size();
        if (pastEnd) {
            EtiBrowseStatus = true;
        } else {
            ++at_;
            // Set ahead of ReadEti(), which runs only after this body, because the end test below
            // compares the id of the new row.
            db::Etiquet.Eti_Id = rows_.at(at_).Eti_Id;
        }
        const bool atEnd = pastEnd || db::Etiquet.Eti_Id == lastEtiId_;
        btnNext->setEnabled(!atEnd);
        btnLast->setEnabled(!atEnd);
        btnFirst->setEnabled(true);
        btnPrev->setEnabled(true);
        // Capped so that a step past the end cannot count beyond the number of rows.
        EtiPos = qMin(EtiPos + 1, EtiCount);
    });
}

// Mirrors btnNext_Click(): from at_ 1 and EtiPos 2 it goes to at_ 0 and EtiPos 1, the id matches
// firstEtiId_ and the backward buttons are disabled.
void FmirlNC::btnPrev_Click()
{
    step(QStringLiteral("MovePrev"), QStringLiteral("btnPrev_Click"), [this] {
        const bool pastStart = at_ <= 0;
        if (pastStart) {
            EtiBrowseStatus = true;
        } else {
            --at_;
            db::Etiquet.Eti_Id = rows_.at(at_).Eti_Id;
        }
        const bool atStart = pastStart || db::Etiquet.Eti_Id == firstEtiId_;
        btnPrev->setEnabled(!atStart);
        btnFirst->setEnabled(!atStart);
        btnLast->setEnabled(true);
        btnNext->setEnabled(true);
        // Held at 1, the counter's value for the first row, when the step ran past the start.
        EtiPos = qMax(EtiPos - 1, 1);
    });
}

// Reads the picture again on a click. With a path in hand only the file is read, at the area of
// the moment; without one AffEtiq() goes back to the row and has the file written anew.
void FmirlNC::imgEtiq_Click()
{
    if (rows_.isEmpty()) return;
    core::Handle(kName, QStringLiteral("imgEtiq_Click"), [this] {
        if (EtiPicPath.trimmed().isEmpty()) {
            AffEtiq();
            return;
        }
        // The file may have gone or changed since the row was shown.
        read_ = ShowPictureFile(EtiPicPath, picture_->area());
        if (!read_.missing.isEmpty()) TellMissingFile(kName, read_.missing);
        if (read_.unreadable) TellUnreadablePicture(kName, read_.path);
        if (read_.tooLarge) TellTooLargePicture(kName, PictureName(read_, shownWineWords().join(u' ')));
        // Dropping the path sends the next click down the AffEtiq() branch, which starts from the
        // row instead of this file.
        if (read_.picture.isNull()) EtiPicPath.clear();
        picture_->show(read_);
    });
}

bool FmirlNC::eventFilter(QObject *watched, QEvent *event)
{
    // The release of any mouse button counts as a click. The event still goes on to the base
    // class, so it is not consumed here.
    if (watched == imgEtiq && event->type() == QEvent::MouseButtonRelease) imgEtiq_Click();
    return QDialog::eventFilter(watched, event);
}

} // namespace labels
