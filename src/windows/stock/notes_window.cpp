/*
 * Shows the notes of one wine under a heading made from the current db records. The constructor
 * builds the controls, hands the box and the buttons to a NotesEditor, then loads the notes and
 * writes the heading. From then on the editor handles typing and saving, while this window deals
 * with closing, tips and the help topic, which depends on the caller named in NotesCaller.
 */
#include "windows/stock/notes_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/language_labels.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/stock/cellar_book_contents.h"
#include "data/stock/notes_save.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/frame/help.h"
#include "ui/messages/error_guard.h"
#include "windows/stock/notes_editor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

namespace {

const QString kName = QStringLiteral("FmirlB");

frame::FrameSpec notesSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 10215;
    spec.DefaultHeight = 5550;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.ClosingHelpContext = 1001;
    spec.FormDblClick = true;
    return spec;
}

QString res(const char *key)
{
    return core::ResString(QLatin1String(key));
}

QString shared(const char *key)
{
    return core::SharedText(QLatin1String(key));
}

} // namespace

FmirlB::FmirlB(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, notesSpec());
    buildControls();
    // Created after buildControls(), which makes the controls it is given, and before the loading
    // step, where NotesHeading() uses it. The box is its parent and deletes it. The editor puts
    // the section name before the tip key, so "1002tip" is looked up as "FmirlB1002tip".
    notes_ = new NotesEditor(frame, txtNotes, btnEnregistrer, btnFermer, kName, "1002tip");
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("B");
        core::HelpCtx = 1035;
        setWindowTitle(core::AppTitle + QStringLiteral(" '") + db::DbName.toLower() + QStringLiteral("'   ") +
                       db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed());
        lblTitre->setText(res("FmirlB0418tit"));
        // The notes come first: NotesHeading() loads the wine's records, and WineHeading() only
        // reads what those records hold at that moment.
        NotesHeading();
        lblVin->setText(WineHeading());
    });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    frame->setTitleLists({lblFormName});
    frame->forwardMouseFrom({lblFormName, lblTitre, lblVin});
    frame->load();
    setTips();
}

FmirlB::~FmirlB() = default;

void FmirlB::buildControls()
{
    resize(core::pxSize(10005, 5025));
    lblTitre = plainLabel(this, "lblTitre");
    QFont big = lblTitre->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.8);
    lblTitre->setFont(big);
    lblTitre->setStyleSheet(QStringLiteral("color: red"));
    lblVin = plainLabel(this, "lblVin");
    lblVin->setStyleSheet(QStringLiteral("color: rgb(192, 64, 0)"));
    txtNotes = new QPlainTextEdit(this);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    // Tab moves on to the buttons instead of typing a tab character into the notes, so the tab
    // order set below also works from the box.
    txtNotes->setTabChangesFocus(true);
    btnEnregistrer = plainButton(this, "btnEnregistrer");
    btnFermer = plainButton(this, "btnFermer");
    lblFormName = plainLabel(this, "lblFormName");
    auto *top = new QHBoxLayout;
    top->addWidget(lblTitre);
    top->addSpacing(core::px(240));
    top->addWidget(lblVin, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName);
    buttons->addStretch();
    for (QPushButton *b : {btnEnregistrer, btnFermer}) {
        b->setMinimumWidth(core::px(1905));
        buttons->addWidget(b);
    }
    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(core::px(60), core::px(30), core::px(120), core::px(90));
    all->addLayout(top);
    all->addWidget(txtNotes, 1);
    all->addLayout(buttons);
    setTabOrder(txtNotes, btnEnregistrer);
    setTabOrder(btnEnregistrer, btnFermer);
}

void FmirlB::setTips()
{
    if (!core::InfoBullesOn) return;
    // Balloon tips carry a title and a text through the frame; otherwise each control gets a
    // single plain Qt tooltip.
    if (core::TTBalloonOn) {
        frame->setTip(btnFermer, shared("MMirl20906tip"), res("FmirlB0860ttt"));
        frame->setTip(btnEnregistrer, res("FmirlB0914tip"), res("FmirlB3176ttt"));
        frame->setTip(txtNotes, res("FmirlB1014tip"), res("FmirlB3292ttt"));
    } else {
        btnFermer->setToolTip(res("FmirlB1014tip"));
        btnEnregistrer->setToolTip(res("FmirlB0998tip"));
        txtNotes->setToolTip(res("FmirlB0902tip"));
    }
}

bool FmirlB::event(QEvent *event)
{
    // The topic is set again at each activation, not just once at opening, so it follows
    // NotesCaller as it stands when the window comes to the front. The event still goes on to
    // QDialog.
    if (event->type() == QEvent::WindowActivate) {
        // The topic of the window that asked for the notes.
        if (NotesCaller == QLatin1String("Fmirl2"))
            frame::SetHelpContext(this, 1015);
        else if (NotesCaller == QLatin1String("Fmirl5"))
            frame::SetHelpContext(this, 1043);
        else if (NotesCaller == QLatin1String("Fmirl9"))
            frame::SetHelpContext(this, 1025);
        else
            frame::SetHelpContext(this, 1035);
    }
    return QDialog::event(event);
}

void FmirlB::NotesHeading()
{
    notes_->load(BookHeading());
}

QString FmirlB::WineHeading()
{
    QString title = db::Titre.TitLib.trimmed();
    // A lone "." stands for no title and is not shown; the vintage below follows the same rule.
    if (title == QLatin1String(".")) title.clear();
    const QString article = db::Art.ArtLib.trimmed();
    const QString a = (title.isEmpty() ? article : title + u' ' + article).trimmed();
    const QString wine = db::Cru.CruLib.trimmed();
    // With title ".", article "Le", wine "Clos", appellation "Margaux", colour "Rouge" and vintage
    // "2005", a is "Le" and the heading becomes "Le Clos Margaux Rouge  2005", with two spaces
    // before the year. With vintage "." it ends in the single space after the colour.
    QString heading = a.isEmpty() ? wine + u' ' : a + u' ' + wine + u' ';
    heading += db::App.AppLib.trimmed() + u' ' + db::CatLibLang.trimmed() + u' ';
    if (db::Mill.MilLib.trimmed() != QLatin1String(".")) heading += u' ' + db::Mill.MilLib.str().left(4);
    return heading;
}

} // namespace stock
