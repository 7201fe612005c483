/*
 * Lets the user pick a rack by name and opens the window that shows it. The shared base builds the
 * dialog, and its exportLayout() has the rack's layout written to the work file and reads the
 * model from that file's header. The two choosers fill the same combo box, then use the model to
 * decide between the plain-grid window and its fixed-model twin, whose name has an extra 1 at the
 * end. The rack is handed over through the program-wide db::Rng and db::RngTmpPath, so
 * exportLayout() must succeed before a plan window is shown.
 */
#include "windows/racks/rack_choice_window.h"

#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/large_values.h"
#include "data/db/list_fillers.h"
#include "data/db/rack_cells.h"
#include "data/db/racks.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_layout_codec.h"
#include "data/stock/entry_state.h"
#include "data/stock/line_change_save.h"
#include "data/stock/stock_list_state.h"
#include "ui/controls/pick_list_keys.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/racks/rack_window_parts.h"
#include "windows/table/window_table.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace racks {

namespace {

void fill(QComboBox *box, const db::PickList &list)
{
    box->clear();
    for (const db::PickItem &item : list.items)
        box->addItem(item.label);
    // Adding to an empty box makes the first rack current; -1 undoes that, so the user starts with
    // no rack chosen.
    box->setCurrentIndex(-1);
}

} // namespace

RackChoiceWindow::RackChoiceWindow(const QString &name, qint32 helpContext, QWidget *parent) : QDialog(parent)
{
    setObjectName(name);
    // Drops the first five characters: "FmirlW1" gives the form code "W1".
    core::FormCode = name.mid(5);
    core::ErrStep = QStringLiteral("Choix Rangements");
    core::HelpCtx = helpContext;
    frame::FrameSpec spec;
    spec.DefaultWidth = 7830;
    spec.DefaultHeight = 3465;
    spec.Aspect = 2.5970149253731343;
    spec.DefaultPicture = QStringLiteral("Images/Veverore.jpg");
    frame_ = new frame::Frame(this, spec);
    lblTitre = RackLabel(this, "lblTitre");
    lblRng = RackLabel(this, "lblRng");
    lblFormName = RackLabel(this, "lblFormName");
    cmbRng = new QComboBox(this);
    cmbRng->setObjectName(QStringLiteral("cmbRng"));
    frame::ChooseOnKeys(cmbRng);
    btnFermer = RackButton(this, "btnFermer");
    QFont bold = lblTitre->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    lblTitre->setFont(bold);
    setWindowTitle(RackCaption());
    lblRng->setText(core::SharedText(QStringLiteral("MMirl21388tit")) + QStringLiteral(" :"));
    btnFermer->setText(core::SharedText(QStringLiteral("MMirl20090btn")));
    if (core::InfoBullesOn) {
        frame_->setTip(cmbRng, RackText(name, QStringLiteral("3136tip")),
                       RackText(name, QStringLiteral("3138ttt")));
        frame_->setTip(btnFermer, core::SharedText(QStringLiteral("MMirl20906tip")),
                       RackText(name, QStringLiteral("0860ttt")));
    }
    auto *choice = new QHBoxLayout;
    choice->addWidget(lblRng);
    choice->addWidget(cmbRng, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblFormName);
    bottom->addStretch();
    bottom->addWidget(btnFermer);
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblTitre);
    all->addLayout(choice);
    all->addStretch();
    all->addLayout(bottom);
    // activated comes from the user's own choices, even when the same rack is picked again; a
    // setCurrentIndex() in the code does not reach cmbRng_Click() this way.
    connect(cmbRng, &QComboBox::activated, this, [this](int index) { cmbRng_Click(index); });
    connect(btnFermer, &QPushButton::clicked, this, &RackChoiceWindow::btnFermer_Click);
    frame_->setTitleLists({lblRng, lblFormName});
    frame_->forwardMouseFrom({lblTitre, lblRng, lblFormName});
}

std::optional<qint16> RackChoiceWindow::exportLayout(const QString &rackName)
{
    core::MsgTitle.clear();
    std::optional<qint16> model;
    core::Handle(objectName(), QStringLiteral("cmbRng_Click"), [&] {
        db::RngTmpPath = db::rngTmpPath();
        db::Rng.Nom = rackName;
        db::RngOpen();
        db::RngFindNom(db::Rng, true);
        // Leaving here keeps `model` empty, as does a header that cannot be decoded; the one
        // message below covers these cases.
        if (db::RngTmpPath.trimmed().isEmpty() || db::RngState.Status != 0) return;
        if (const std::optional<RngLayoutHeader> header = DecodeRngHeader(db::readWorkFile(db::RngTmpPath)))
            model = header->Model;
    });
    if (!model) {
        // Both choosers take this heading and message from the FmirlW1 section, whatever their own
        // name.
        core::MsgTitle = RackText(QStringLiteral("FmirlW1"), QStringLiteral("0562tit"));
        core::ShowMsg(RackText(QStringLiteral("FmirlW1"), QStringLiteral("0602mes")), core::msg::Information,
                      core::AppTitle);
    }
    return model;
}

void RackChoiceWindow::btnFermer_Click()
{
    if (!db::RngTmpPath.isEmpty()) QFile::remove(db::RngTmpPath);
    accept();
}

FmirlW1::FmirlW1(QWidget *parent) : RackChoiceWindow(QStringLiteral("FmirlW1"), 1093, parent)
{
    lblTitre->setText(RackText(objectName(), QStringLiteral("1178tit")));
    core::Handle(objectName(), QStringLiteral("Form_Load"), [this] { fill(cmbRng, db::FillRngOfCli()); });
    frame_->load();
}

void FmirlW1::cmbRng_Click(int index)
{
    // A negative index stands for no rack; itemText() would give an empty name to look up.
    if (index < 0) return;
    const std::optional<qint16> model = exportLayout(cmbRng->itemText(index));
    if (!model) return;
    mainwin::showChosenWindow(IsFixedModel(*model) ? QStringLiteral("FmirlZ11") : QStringLiteral("FmirlZ1"));
}

FmirlW2::FmirlW2(QWidget *parent) : RackChoiceWindow(QStringLiteral("FmirlW2"), 1015, parent)
{
    lblTitre->setText(RackText(objectName(), QStringLiteral("1180tit")));
    core::Handle(objectName(), QStringLiteral("Form_Load"), [this] {
        db::Solde.Sol_Id = core::CurSol;
        db::SoldeFindId(db::Solde);
        // The line's bottles less the cells that hold them: 12 bottles with 8 in cells leave 4 to
        // store, and FillRngOfCli() gives the racks; 12 with 12 leave 0, and FillRngOfSol() gives
        // the racks to free cells in.
        NbToStore = db::Solde.QtéCnt - db::RDtCellsOfLineInFile(db::Solde.Sol_Id);
        fill(cmbRng, NbToStore > 0 ? db::FillRngOfCli() : db::FillRngOfSol());
    });
    frame_->load();
    // With nothing to store and a single rack listed there is no choice to make, so its window
    // opens from the constructor. The handler is called directly because setCurrentIndex() does
    // not emit activated.
    if (NbToStore <= 0 && cmbRng->count() == 1) {
        cmbRng->setCurrentIndex(0);
        cmbRng_Click(0);
        if (stock::EtatMode == u"9") closedAtOnce_ = true;
    }
}

void FmirlW2::cmbRng_Click(int index)
{
    if (index < 0) return;
    const QString name = cmbRng->itemText(index);
    const std::optional<qint16> model = exportLayout(name);
    if (!model) return;
    const bool fixed = IsFixedModel(*model);
    // Freeing ends with its window; what follows concerns storing, which may also change the
    // line's storage place.
    if (NbToStore <= 0) {
        mainwin::showChosenWindow(fixed ? QStringLiteral("FmirlZ51") : QStringLiteral("FmirlZ5"));
        return;
    }
    // Cleared before the window opens: the flag is program-wide, and a value left from an earlier
    // opening would keep the place from being saved.
    NoCellStored = false;
    if (!mainwin::showChosenWindow(fixed ? QStringLiteral("FmirlZ31") : QStringLiteral("FmirlZ3"))) return;
    // NbToStore is shared with the store window, so it is tested again after it closes: if 2
    // bottles are still without a cell, the line keeps its present place.
    if (NbToStore != 0 || NoCellStored) return;
    // The place alone is written, into the line as the data file holds it.
    stock::StockLineChange change;
    change.Sol_Id = db::Solde.Sol_Id;
    change.Empl = name;
    db::SoldeRow line;
    if (core::HandleSave(objectName(), QStringLiteral("cmbRng_Click"),
                         [&] { line = stock::SaveStockLineChange(change); })) {
        // The program-wide record takes the new line after a successful save; a failed one leaves
        // it and EtatRefresh as they were.
        db::Solde = line;
        stock::EtatRefresh = true;
    }
}

} // namespace racks
