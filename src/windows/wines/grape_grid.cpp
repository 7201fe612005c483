/*
 * Keeps up to ten grape rows in fixed widget arrays, where rowCount_ alone says how many are in
 * use: rows 0 to rowCount_ - 1 are filled and visible, the rest hidden. A name goes from the pick
 * list through btnValider_Click to addRow, which takes it out of the list, and btnSupprimer_Click
 * puts it back. LoadGrapeGrid must run first for a stored wine, with db::Cru already set, because
 * it finds the colour that addRow and FillGrapeGrid use to reach stored rows. A save then reads
 * the rows with lines() and returns their ids through setRowIds.
 */
#include "windows/wines/grape_grid.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/colours.h"
#include "data/db/grapes.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_records.h"
#include "data/wines/grape_percent.h"
#include "ui/controls/pick_list_widgets.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/wines/pick_combo.h"
#include "windows/wines/wine_window.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace wines {

const QStringList GrapeGrid::kTextCodes = {
    QStringLiteral("2598lab"), QStringLiteral("2626mes"), QStringLiteral("2628mes"),
    QStringLiteral("0170mes"), QStringLiteral("0172mes"), QStringLiteral("0174mes"),
    QStringLiteral("2624mes"), QStringLiteral("2606tip"), QStringLiteral("2608tip"),
    QStringLiteral("2182ttt"), QStringLiteral("2610tip"), QStringLiteral("2612tip"),
    QStringLiteral("3452ttt"), QStringLiteral("2614tip"), QStringLiteral("3454ttt")};

namespace {

// The languages whose question about a new grape variety takes the feminine form.
bool feminineQuestion()
{
    static const QStringList languages = {QStringLiteral("Spanish"), QStringLiteral("Portuguese"),
                                          QStringLiteral("Italian"), QStringLiteral("Catalan")};
    return languages.contains(core::LangSetting);
}

// The result is the prefix of the grid's text codes and the name given to the error handlers. The
// empty string after the switch is reached only by a value outside the enumeration.
QString sectionOf(GrapeWindow kind)
{
    switch (kind) {
    case GrapeWindow::Creation:
        return QStringLiteral("Fmirl2A");
    case GrapeWindow::Modification:
        return QStringLiteral("Fmirl2B");
    case GrapeWindow::Mix:
        return QStringLiteral("Fmirl2C");
    }
    return {};
}

} // namespace

// Builds all ten rows at once, so later code shows, hides and refills widgets but does not create
// or destroy them.
GrapeGrid::GrapeGrid(GrapeWindow kind, QWidget *parent)
    : QWidget(parent), kind_(kind), frmName_(sectionOf(kind))
{
    setObjectName(QStringLiteral("GrapeGrid"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    cmbCepage = makePickCombo(this, "cmbCepage");
    // eventFilter compares the watched object with both the box and its line edit, so the filter
    // goes on both.
    cmbCepage->installEventFilter(this);
    cmbCepage->lineEdit()->installEventFilter(this);
    connect(cmbCepage, &QComboBox::activated, this, [this] { cmbCepage_Click(); });
    grid->addWidget(cmbCepage, 0, 0, 1, 4);

    btnValider = new QPushButton(core::SharedText(QStringLiteral("MMirl20150btn")), this);
    btnValider->setObjectName(QStringLiteral("btnValider"));
    // In a dialog, Qt makes push buttons auto-default, and Enter in a field could then press one.
    // The delete buttons are set the same way.
    btnValider->setAutoDefault(false);
    keepPlace(btnValider);
    btnValider->hide();
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    grid->addWidget(btnValider, 0, 5, 1, 3);

    const QIcon deleteIcon = style()->standardIcon(QStyle::SP_DialogDiscardButton);
    for (int i = 0; i < kRows; ++i) {
        const QString index = QStringLiteral("(%1)").arg(i);
        lblPCent[i] = new QLabel(this);
        lblPCent[i]->setObjectName(QStringLiteral("lblPCent") + index);
        // Names can be typed by the user. Plain text keeps QLabel from reading one that looks like
        // markup as rich text.
        lblPCent[i]->setTextFormat(Qt::PlainText);
        txtPCent[i] = new QLineEdit(this);
        txtPCent[i]->setObjectName(QStringLiteral("txtPCent") + index);
        txtPCent[i]->setFixedWidth(70);
        txtPCent[i]->setAlignment(Qt::AlignRight);
        txtPCent[i]->installEventFilter(this);
        lblPC[i] = new QLabel(QStringLiteral("%"), this);
        lblPC[i]->setObjectName(QStringLiteral("lblPC") + index);
        btnSupprimer[i] = new QPushButton(deleteIcon, QString(), this);
        btnSupprimer[i]->setObjectName(QStringLiteral("btnSupprimer") + index);
        btnSupprimer[i]->setAutoDefault(false);
        btnSupprimer[i]->setFixedSize(26, 22);
        connect(btnSupprimer[i], &QPushButton::clicked, this, [this, i] { btnSupprimer_Click(i); });
        // In the creation window the lblCID pointers stay null, which is why every use of them in
        // the grid is guarded by a test.
        if (kind_ != GrapeWindow::Creation) {
            lblCID[i] = new QLabel(QStringLiteral("0"), this);
            lblCID[i]->setObjectName(QStringLiteral("lblCID") + index);
            lblCID[i]->hide();
        }
        // Rows 0 to 4 in the first column, 5 to 9 in the second.
        const int row = 1 + i % 5;
        // Row 7, for instance, lands in layout row 3 (1 + 7 % 5) and columns 5 to 8. Column 4
        // holds no widget and is the gap between the two halves.
        const int column = i < 5 ? 0 : 5;
        grid->addWidget(lblPCent[i], row, column);
        grid->addWidget(txtPCent[i], row, column + 1);
        grid->addWidget(lblPC[i], row, column + 2);
        grid->addWidget(btnSupprimer[i], row, column + 3);
        for (QWidget *w : {static_cast<QWidget *>(lblPCent[i]), static_cast<QWidget *>(txtPCent[i]),
                           static_cast<QWidget *>(lblPC[i]), static_cast<QWidget *>(btnSupprimer[i])})
            keepPlace(w);
    }
    grid->setColumnMinimumWidth(4, 12);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(5, 1);
    // Layout row 6 lies below the last grape row and takes the spare height, so the rows stay
    // together at the top.
    grid->setRowStretch(6, 1);
    // Comes last because it touches every row's widgets and the pick list, which must exist by
    // then.
    ClearGrapeGrid();
}

// The key is the section followed by the code: in the grape-mix window, "2598lab" is looked up as
// "Fmirl2C2598lab".
QString GrapeGrid::text(const char *code, const QString &defaultText) const
{
    return core::ResString(frmName_ + QLatin1String(code), defaultText);
}

// Names a row's percentage box for core::ErrStep: row 3 gives "txtPCent(3)", or "txtpcent(3)" in
// the grape-mix window.
QString GrapeGrid::rowStep(int row) const
{
    return (kind_ == GrapeWindow::Mix ? QStringLiteral("txtpcent(") : QStringLiteral("txtPCent(")) +
           QString::number(row) + u')';
}

// ---- adding and deleting rows ---------------------------------------------------------------

void GrapeGrid::btnValider_Click()
{
    const QString proc = kind_ == GrapeWindow::Modification ? QStringLiteral("btnValider")
                                                            : QStringLiteral("btnValider_Click");
    core::Handle(frmName_, proc, [this, &proc] {
        core::MsgTitle.clear();
        const QString typed = cmbCepage->currentText().trimmed();
        if (typed.isEmpty()) {
            core::MsgTitle = text("2598lab");
            core::ShowMsg(text("2626mes", QStringLiteral("Sélectionnez ou créez un 'Cépage'.")),
                          core::msg::Exclamation);
            return;
        }
        // addRow writes at index rowCount_ without a check of its own, so this test is what keeps
        // it inside the arrays.
        if (rowCount_ >= kRows) return;
        db::Cepage.CepLib = typed;
        db::CepageFindLib(db::Cepage);
        // Either sign counts as not found: a lookup status other than 0, or a record left without
        // an id.
        if (db::CepageState.Status != 0 || db::Cepage.Cep_Id == 0) {
            const QString closing = feminineQuestion()
                                        ? text("0172mes", QStringLiteral("Voulez-vous la créer?"))
                                        : text("0174mes", QStringLiteral("Voulez-vous le créer?"));
            QApplication::beep();
            core::MsgTitle = text("2598lab");
            const qint16 answer = core::ShowMsg(text("2628mes", QStringLiteral("Le Cépage : '")) + typed +
                                                    text("0170mes", QStringLiteral("' n'existe pas.")) +
                                                    QStringLiteral("\r\n") + closing,
                                                core::msg::YesNo | core::msg::Question);
            // After No, the typed name stays in the box with the focus on it, and no row or
            // variety is added.
            if (answer == core::msg::IdNo) {
                core::ErrStep = QStringLiteral("cmbCepage");
                cmbCepage->setFocus();
                return;
            }
            // Refused (the data file held by another copy of the program...), the name stays
            // typed and the button shown, for the variety to be made again.
            if (!core::HandleSave(frmName_, proc, [&typed] {
                    // The record is emptied first, so nothing left in it by the failed lookup goes
                    // into the new variety. The short label is filled from the name only when
                    // AbregeOn is set.
                    db::Cepage = db::CepageRow{};
                    db::Cepage.CepLib = typed;
                    if (core::AbregeOn) db::Cepage.CepLab = core::LeftWhole(db::Cepage.CepLib.str(), 8);
                    db::CepageAdd(db::Cepage);
                }))
                return;
            // The new name joins the list like any other variety, so that addRow can take it out
            // again and a later deletion of the row can put it back.
            insertSorted(cmbCepage, db::Cepage.CepLib.trimmed());
        }
        // Name and id come from the Cepage record, whether the lookup or the creation filled it.
        addRow(db::Cepage.CepLib.trimmed(), db::Cepage.Cep_Id);
    });
}

// Needs rowCount_ below kRows on entry. The row is filled and shown before rowCount_ grows to
// include it, and the name then leaves the pick list.
void GrapeGrid::addRow(const QString &label, qint32 cepId)
{
    // A grape stands in one row only: a name typed again brings its row forward.
    for (int i = 0; i < rowCount_; ++i) {
        if (lblPCent[i]->text().trimmed() == label) {
            selectEntry(cmbCepage, -1);
            btnValider->hide();
            txtPCent[i]->setFocus();
            txtPCent[i]->selectAll();
            return;
        }
    }
    const int r = rowCount_;
    lblPCent[r]->setText(label);
    txtPCent[r]->setText(QStringLiteral("0"));
    // The lookup goes by wine, grape and colour, so a grape deleted from the grid and added back
    // before a save can take up its stored row again.
    if (lblCID[r]) lblCID[r]->setText(QString::number(StoredGrapeRowId(db::Cru.Cru_Id, cepId, colourId_)));
    showRow(r, true);
    ++rowCount_;
    // The grape leaves the pick list.
    const int entry = findEntry(cmbCepage, [&label](const QString &e) { return e.trimmed() == label; });
    if (entry >= 0) {
        // While the flag is up, cmbCepage_Click does nothing. Selecting the entry from here
        // therefore cannot start a second addition.
        GrapeListBusy = true;
        selectEntry(cmbCepage, entry);
        GrapeListBusy = false;
        cmbCepage->removeItem(entry);
    }
    selectEntry(cmbCepage, -1);
    btnValider->hide();
    updateFull();
    core::ErrStep = rowStep(r);
    txtPCent[r]->setFocus();
    // Selects the "0" just written, so the first digit typed replaces it.
    txtPCent[r]->setSelection(0, 1);
}

void GrapeGrid::cmbCepage_Click()
{
    if (!GrapeListBusy) btnValider_Click();
}

void GrapeGrid::cmbCepage_KeyUp()
{
    // The button is visible only while the box holds something other than spaces.
    btnValider->show();
    if (cmbCepage->currentText().trimmed().isEmpty()) btnValider->hide();
}

// Closes the gap by copying, since the widgets themselves stay in place. With four used rows,
// deleting row 1 copies row 2 to 1 and row 3 to 2, then blanks and hides row 3 and leaves
// rowCount_ at 3. The stored row is untouched here; its id merely stops appearing in lines().
void GrapeGrid::btnSupprimer_Click(int row)
{
    if (row < 0 || row >= rowCount_) return;
    // Must come before blankRow, which erases the name read here.
    insertSorted(cmbCepage, lblPCent[row]->text());
    blankRow(row);
    for (int j = row; j < rowCount_ - 1; ++j)
        copyRow(j, j + 1);
    --rowCount_;
    blankRow(rowCount_);
    showRow(rowCount_, false);
    updateFull();
}

void GrapeGrid::showRow(int row, bool shown)
{
    lblPCent[row]->setVisible(shown);
    txtPCent[row]->setVisible(shown);
    lblPC[row]->setVisible(shown);
    btnSupprimer[row]->setVisible(shown);
}

// The row id travels with the name and percentage. Left behind, it would tie the moved grape to
// another grape's stored row.
void GrapeGrid::copyRow(int to, int from)
{
    lblPCent[to]->setText(lblPCent[from]->text());
    txtPCent[to]->setText(txtPCent[from]->text());
    if (lblCID[to]) lblCID[to]->setText(lblCID[from]->text());
}

void GrapeGrid::blankRow(int row)
{
    lblPCent[row]->clear();
    txtPCent[row]->clear();
    if (lblCID[row]) lblCID[row]->setText(QStringLiteral("0"));
}

// Must follow each change of rowCount_. At ten rows the box is disabled, and deleting one enables
// it again.
void GrapeGrid::updateFull()
{
    cmbCepage->setEnabled(rowCount_ < kRows);
}

// ---- loading ------------------------------------------------------------------------------------

void GrapeGrid::ClearGrapeGrid()
{
    // Goes over all ten rows whatever rowCount_ says, because the constructor relies on it to hide
    // rows while the count is still 0.
    for (int i = 0; i < kRows; ++i) {
        lblPCent[i]->clear();
        txtPCent[i]->clear();
        showRow(i, false);
    }
    rowCount_ = 0;
    hiddenIds_.clear();
    updateFull();
}

void GrapeGrid::FillGrapeCombo()
{
    db_widgets::fillList(cmbCepage, db::FillCepage());
    selectEntry(cmbCepage, -1);
}

// Expects the rows hidden and colourId_ set, as LoadGrapeGrid arranges. With twelve stored rows,
// the first ten are shown and the ids of the last two go to hiddenIds_.
void GrapeGrid::FillGrapeGrid()
{
    rowCount_ = 0;
    hiddenIds_.clear();
    const QVector<GrapeLine> stored = StoredGrapeRows(db::Cru.Cru_Id, colourId_);
    for (const GrapeLine &line : stored) {
        if (rowCount_ >= kRows) {
            hiddenIds_.append(line.rowId);
            continue;
        }
        const int r = rowCount_++;
        lblPCent[r]->setText(line.label);
        txtPCent[r]->setText(line.percent);
        if (lblCID[r]) lblCID[r]->setText(QString::number(line.rowId));
        showRow(r, true);
    }
    updateFull();
}

// The order matters: the label gives colourId_, the colour gives the stored rows, and only then
// are the names in use known and taken out of the full pick list.
void GrapeGrid::LoadGrapeGrid(const QString &colourLabel)
{
    ClearGrapeGrid();
    FillGrapeCombo();
    db::CatLibLang = colourLabel;
    db::CategFindLib(db::Categ);
    colourId_ = db::Categ.Cat_Id;
    FillGrapeGrid();
    for (int i = 0; i < rowCount_; ++i) {
        const QString label = lblPCent[i]->text();
        const int entry = findEntry(cmbCepage, [&label](const QString &e) { return e == label; });
        if (entry >= 0) cmbCepage->removeItem(entry);
    }
    selectEntry(cmbCepage, -1);
}

// ---- the save's steps -----------------------------------------------------------------------

bool GrapeGrid::CheckGrapeTotal()
{
    // Only used rows count towards the total.
    QStringList texts;
    for (int i = 0; i < rowCount_; ++i)
        texts.append(txtPCent[i]->text());
    const double total = GrapeTotal(texts);
    if (!GrapeTotalTooHigh(total)) return true;
    QApplication::beep();
    core::MsgTitle = text("2598lab");
    core::ShowMsg(GrapeTotalText(total) + QStringLiteral("% : ") +
                      text("2624mes", QStringLiteral("Ça fait beaucoup!")),
                  core::msg::OK);
    return false;
}

// A row id of 0 means that no stored row is known, as for every row of the creation window.
QVector<GrapeLine> GrapeGrid::lines() const
{
    QVector<GrapeLine> out;
    for (int i = 0; i < rowCount_; ++i)
        out.append({lblPCent[i]->text(), txtPCent[i]->text(), lblCID[i] ? lblCID[i]->text().toInt() : 0});
    return out;
}

// Matches by position, so the rows must not have changed since lines() produced the list.
void GrapeGrid::setRowIds(const QVector<GrapeLine> &written)
{
    for (int i = 0; i < rowCount_ && i < written.size(); ++i) {
        if (lblCID[i]) lblCID[i]->setText(QString::number(written.at(i).rowId));
    }
}

// ---- tips and keys --------------------------------------------------------------------------

void GrapeGrid::setTips(frame::Frame *frame)
{
    if (!core::InfoBullesOn) return;
    cmbCepage->setToolTip(text("2606tip"));
    frame->setTip(btnValider, text("2608tip"), text("2182ttt"));
    for (int i = 0; i < kRows; ++i) {
        lblPCent[i]->setToolTip(text("2610tip"));
        frame->setTip(txtPCent[i], text("2612tip"), text("3452ttt"));
        frame->setTip(btnSupprimer[i], text("2614tip"), text("3454ttt"));
    }
}

bool GrapeGrid::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == cmbCepage || watched == cmbCepage->lineEdit()) {
        // Enter has no meaning here: it neither adds a row nor presses a button.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
        if (type == QEvent::KeyRelease) cmbCepage_KeyUp();
        return false;
    }
    // A point typed in a percentage box becomes a comma.
    if (type == QEvent::KeyPress && key->text() == QLatin1String(".")) {
        if (auto *box = qobject_cast<QLineEdit *>(watched)) {
            // insert replaces the selected text or writes at the cursor: "12" followed by a point
            // gives "12,". Returning true stops the point from being entered as well.
            box->insert(QStringLiteral(","));
            return true;
        }
    }
    return false;
}

} // namespace wines
