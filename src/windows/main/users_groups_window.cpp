/*
 * Edits users, groups, group rights and the administrator's password in a dialog of three tabs.
 * Choosing a user or group looks it up in the shared records db::SysUsr or db::SysGrp and fills
 * the controls from there. Memberships, rights and passwords wait for Apply or OK, which saves
 * only the tab on show, while adding and deleting write at once. Those writes go through save(),
 * which reduces the result to an Outcome that decides whether the controls follow. The entry
 * function at the end checks the rights and reopens the base before showing the window.
 */
#include "windows/main/users_groups_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/user_saves.h"
#include "ui/controls/pick_list_widgets.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/main/password_eye.h"
#include "windows/main/user_window_frame.h"
#include "windows/table/window_table.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace mainwin {

namespace {

// Names the dialog and identifies it in the error handlers. The frame keeps place and size under
// the window's name, so a new value would lose the stored ones.
const QString kName = QStringLiteral("FMirlT");

QString text(const char *key)
{
    return core::ResString(QLatin1String(key));
}

// Hands back the pointer it was given, with its own type, so a control can be created, named and
// assigned in one expression.
template <typename T> T *named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption)
{
    auto *l = named(new QLabel(caption, parent), name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QStringList itemsOf(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// The entry of the list that is selected, or null.
QListWidgetItem *selectedItem(const QListWidget *list)
{
    // A current entry is not always a selected one: clearing the selection can leave the row
    // current, and the buttons must not act on it then.
    QListWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

void selectFirst(QListWidget *list)
{
    if (list->count() > 0) list->setCurrentRow(0);
}

// Takes an entry out of a list. When it was the selected one, nothing is selected after it
// (the list would otherwise select its neighbour, which the next click would then act on).
void removeEntry(QListWidget *list, QListWidgetItem *item)
{
    // Read before the entry is deleted. takeItem() hands ownership to the caller, hence the
    // delete.
    const bool wasSelected = item->isSelected();
    delete list->takeItem(list->row(item));
    if (!wasSelected) return;
    list->setCurrentItem(nullptr);
    list->clearSelection();
}

} // namespace

FMirlT::FMirlT(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new UserWindowFrame(this, 8175, 5235, 1006);
    setWindowTitle(text("FMirlT0192tit"));
    core::FormCode = QStringLiteral("T");
    core::HelpCtx = 1066;

    SSTab1 = named(new QTabWidget(this), "SSTab1");

    // Tab 0.
    auto *tab0 = new QWidget;
    frmUser = named(new QGroupBox(text("FMirlT1076lab"), tab0), "frmUser");
    lblNom = label(frmUser, "lblNom", text("FMirlT1288lab") + QStringLiteral(" :"));
    cmbUser = named(new QComboBox(frmUser), "cmbUser");
    btnNouv = named(new QPushButton(text("FMirlT0002btn") + QStringLiteral("..."), frmUser), "btnNouv");
    btnSupp = named(new QPushButton(text("FMirlT0548btn"), frmUser), "btnSupp");
    auto *userRow = new QHBoxLayout(frmUser);
    userRow->addWidget(lblNom);
    userRow->addWidget(cmbUser, 1);
    userRow->addWidget(btnNouv);
    userRow->addWidget(btnSupp);

    frmGroup = named(new QGroupBox(text("FMirlT0820lab"), tab0), "frmGroup");
    lblLstGrp = label(frmGroup, "lblLstGrp", text("FMirlT0850lab") + QStringLiteral(" :"));
    lstGroup = named(new QListWidget(frmGroup), "lstGroup");
    lblUsrInscr = label(frmGroup, "lblUsrInscr", text("FMirlT1078lab") + QStringLiteral(" :"));
    // Created in reading order, which Tab follows: the buttons stand between the two lists.
    btnInscr = named(new QPushButton(text("FMirlT1080lab"), frmGroup), "btnInscr");
    btnDesInscr = named(new QPushButton(text("FMirlT1082lab"), frmGroup), "btnDesInscr");
    lstGrpInscr = named(new QListWidget(frmGroup), "lstGrpInscr");
    // Stays hidden and holds the memberships as last stored, while lstGrpInscr holds the edited
    // ones; applyMemberships() passes both on.
    lstGrp = named(new QListWidget(frmGroup), "lstGrp");
    lstGrp->hide();
    auto *groupGrid = new QGridLayout(frmGroup);
    groupGrid->addWidget(lblLstGrp, 0, 0);
    groupGrid->addWidget(lblUsrInscr, 0, 2);
    groupGrid->addWidget(lstGroup, 1, 0, 2, 1);
    groupGrid->addWidget(btnInscr, 1, 1);
    groupGrid->addWidget(btnDesInscr, 2, 1);
    groupGrid->addWidget(lstGrpInscr, 1, 2, 2, 1);
    auto *tab0Box = new QVBoxLayout(tab0);
    tab0Box->addWidget(frmUser);
    tab0Box->addWidget(frmGroup, 1);

    // Tab 1.
    auto *tab1 = new QWidget;
    Label4 = label(tab1, "Label4", text("FMirlT1288lab"));
    LGrp = named(new QComboBox(tab1), "LGrp");
    NGrp = named(new QPushButton(text("FMirlT0002btn") + QStringLiteral("..."), tab1), "NGrp");
    SGrp = named(new QPushButton(text("FMirlT0548btn"), tab1), "SGrp");
    Picture2 = named(new QGroupBox(tab1), "Picture2");
    Option1 = named(new QRadioButton(text("FMirlT1086lab"), Picture2), "Option1");
    Option2 = named(new QRadioButton(text("FMirlT1088lab"), Picture2), "Option2");
    Option3 = named(new QRadioButton(text("FMirlT1090lab"), Picture2), "Option3");
    auto *rights = new QButtonGroup(this);
    auto *optionBox = new QVBoxLayout(Picture2);
    // The handler reads btnApply only when an option is pressed, so the button can be created
    // further down.
    for (QRadioButton *o : {Option1, Option2, Option3}) {
        rights->addButton(o);
        optionBox->addWidget(o);
        // A press on an option, even the one already chosen, is a change to apply.
        connect(o, &QRadioButton::pressed, this, [this] { btnApply->setEnabled(true); });
    }
    auto *groupRow = new QHBoxLayout;
    groupRow->addWidget(Label4);
    groupRow->addWidget(LGrp, 1);
    groupRow->addWidget(NGrp);
    groupRow->addWidget(SGrp);
    auto *tab1Box = new QVBoxLayout(tab1);
    tab1Box->addLayout(groupRow);
    tab1Box->addWidget(Picture2);
    tab1Box->addStretch();

    // Tab 2.
    auto *tab2 = new QWidget;
    Label5 = label(tab2, "Label5", text("FMirlT1092lab") + QStringLiteral(" :"));
    Label6 = label(tab2, "Label6", QString());
    Label7 = label(tab2, "Label7", text("FMirlT1094lab") + QStringLiteral(" :"));
    Label8 = label(tab2, "Label8", text("FMirlT1096lab") + QStringLiteral(" :"));
    Label9 = label(tab2, "Label9", text("FMirlT1098lab") + QStringLiteral(" :"));
    PswdA = named(new QLineEdit(tab2), "PswdA");
    PswdN = named(new QLineEdit(tab2), "PswdN");
    PswdC = named(new QLineEdit(tab2), "PswdC");
    imgVis = makeEyePicture(tab2, "imgVis", true);
    imgInv = makeEyePicture(tab2, "imgInv", false);
    imgVoirA = label(tab2, "imgVoirA", QString());
    imgVoirN = label(tab2, "imgVoirN", QString());
    imgVoirC = label(tab2, "imgVoirC", QString());
    auto *pswdGrid = new QGridLayout(tab2);
    pswdGrid->addWidget(Label5, 0, 0);
    pswdGrid->addWidget(Label6, 0, 1);
    const std::pair<QLineEdit *, QLabel *> fields[] = {
        {PswdA, imgVoirA}, {PswdN, imgVoirN}, {PswdC, imgVoirC}};
    const QList<QLabel *> captions = {Label7, Label8, Label9};
    for (int i = 0; i < 3; ++i) {
        QLineEdit *box = fields[i].first;
        makePasswordBox(box, 12);
        new PasswordEye(fields[i].second, box, imgVis, imgInv, 11, 12);
        connect(box, &QLineEdit::textChanged, this, [this, box](const QString &t) {
            // Blank text is ignored, so clearing the boxes from code does not enable Apply.
            if (!t.trimmed().isEmpty()) {
                btnApply->setEnabled(true);
                setPointSize(box, 12);
            }
        });
        pswdGrid->addWidget(captions.at(i), i + 1, 0);
        pswdGrid->addWidget(box, i + 1, 1);
        pswdGrid->addWidget(fields[i].second, i + 1, 2);
    }
    pswdGrid->setRowStretch(4, 1);

    SSTab1->addTab(tab0, text("FMirlT1268lab"));
    SSTab1->addTab(tab1, text("FMirlT1270lab"));
    SSTab1->addTab(tab2, text("FMirlT1272lab"));

    btnValider = named(new QPushButton(core::ResString(QStringLiteral("MMirl20150btn")), this), "btnValider");
    btnAnnuler = named(new QPushButton(text("FMirlT0302btn"), this), "btnAnnuler");
    btnApply = named(new QPushButton(text("FMirlT1084btn"), this), "btnApply");
    // Buttons in a QDialog are auto-default unless told otherwise. Turning this off keeps Enter in
    // a field from pressing one of these three.
    for (QPushButton *b : {btnValider, btnAnnuler, btnApply})
        b->setAutoDefault(false);
    lblFormName = label(this, "lblFormName", core::VersionText);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName);
    buttons->addStretch();
    buttons->addWidget(btnValider);
    buttons->addWidget(btnAnnuler);
    buttons->addWidget(btnApply);
    auto *box = new QVBoxLayout(this);
    box->addWidget(SSTab1, 1);
    box->addLayout(buttons);

    // activated comes only from a choice by the user, not from setCurrentIndex(). Code that
    // selects an entry therefore calls cmbUser_Click() or LGrp_Click() itself.
    connect(cmbUser, &QComboBox::activated, this, &FMirlT::cmbUser_Click);
    connect(LGrp, &QComboBox::activated, this, &FMirlT::LGrp_Click);
    connect(btnInscr, &QPushButton::clicked, this, &FMirlT::btnInscr_Click);
    connect(btnDesInscr, &QPushButton::clicked, this, &FMirlT::btnDesInscr_Click);
    connect(btnApply, &QPushButton::clicked, this, &FMirlT::btnApply_Click);
    connect(btnValider, &QPushButton::clicked, this, &FMirlT::btnValider_Click);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnNouv, &QPushButton::clicked, this, &FMirlT::btnNouv_Click);
    connect(NGrp, &QPushButton::clicked, this, &FMirlT::NGrp_Click);
    connect(btnSupp, &QPushButton::clicked, this, &FMirlT::btnSupp_Click);
    connect(SGrp, &QPushButton::clicked, this, &FMirlT::SGrp_Click);

    Form_Load();
    // Connected after Form_Load() so that filling the window cannot count as a change of tab. The
    // signal gives only the new index, so shownTab_ supplies the one being left.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) { SSTab1_Click(shownTab_); });
    frame->loadWindow();
}

void FMirlT::Form_Load()
{
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        // Both delete buttons start disabled and the password tab hidden. The click handlers
        // called below bring them back when the selected entry allows it, so an empty list leaves
        // them off.
        btnSupp->setEnabled(false);
        SGrp->setEnabled(false);
        SSTab1->setTabVisible(2, false);
        cmbUser->clear();
        LGrp->clear();
        lstGroup->clear();
        lstGrpInscr->clear();
        const db::PickList groups = db::FillSysGrp(); // the group combo box and the group list
        db_widgets::fillList(LGrp, groups);
        db_widgets::fillList(lstGroup, groups);
        db_widgets::fillList(cmbUser, db::FillSysUsr());
        if (cmbUser->count() > 0) {
            cmbUser->setCurrentIndex(0);
            cmbUser_Click();
        }
        // Comes after cmbUser_Click(), which empties and refills lstGroup and would drop an
        // earlier selection.
        selectFirst(lstGroup);
        if (LGrp->count() > 0) {
            LGrp->setCurrentIndex(0);
            LGrp_Click();
        }
    });
    // Stands outside the guarded block, so Apply starts disabled even when the load stopped half
    // way.
    btnApply->setEnabled(false);
}

void FMirlT::cmbUser_Click()
{
    core::Handle(kName, QStringLiteral("cmbUser_Click"), [this] {
        lstGroup->clear();
        lstGrpInscr->clear();
        lstGrp->clear();
        const QString chosen = cmbUser->currentText();
        Label6->setText(chosen);
        // The name goes into the shared record and the lookup completes it. The group queries
        // below take no user argument, so this has to come first.
        db::SysUsr.UsrLib = chosen;
        db::SysUsrFindLib(db::SysUsr);
        // Case and outer spaces are ignored, so "Admin " counts as admin: it cannot be deleted
        // here, and it alone gets the password tab.
        const bool admin =
            db::SysUsr.UsrLib.trimmed().compare(QLatin1String("admin"), Qt::CaseInsensitive) == 0;
        btnSupp->setEnabled(!admin);
        SSTab1->setTabVisible(2, admin);
        // The same groups are loaded twice on purpose: the visible list will be edited, the hidden
        // one stays as the stored state.
        db_widgets::fillList(lstGrpInscr, db::FillSysGrpOfUsr());
        db_widgets::fillList(lstGrp, db::FillSysGrpOfUsr());
        db_widgets::fillList(lstGroup, db::FillSysGrp());
        const QStringList enrolled = itemsOf(lstGrpInscr);
        // Goes from the last row up, because taking a row out shifts those after it. With groups
        // A, B, C and the user in B, the left list keeps A and C.
        for (int i = lstGroup->count() - 1; i >= 0; --i) {
            if (enrolled.contains(lstGroup->item(i)->text())) delete lstGroup->takeItem(i);
        }
        selectFirst(lstGrpInscr);
    });
}

void FMirlT::btnInscr_Click()
{
    QListWidgetItem *item = selectedItem(lstGroup);
    if (!item) return;
    // The chosen group stays in the left list, so a second click has to be kept from enrolling it
    // twice.
    if (!itemsOf(lstGrpInscr).contains(item->text())) lstGrpInscr->addItem(item->text());
    btnApply->setEnabled(true);
}

void FMirlT::btnDesInscr_Click()
{
    QListWidgetItem *item = selectedItem(lstGrpInscr);
    if (!item) return;
    // Nothing stays selected after this, so a second click on the button finds no entry and
    // returns.
    removeEntry(lstGrpInscr, item);
    btnApply->setEnabled(true);
}

void FMirlT::LGrp_Click()
{
    if (LGrp->currentIndex() < 0) return;
    core::Handle(kName, QStringLiteral("LGrp_Click"), [this] {
        const QString name = LGrp->currentText();
        const QString lower = name.trimmed().toLower();
        // The groups admins and users, in whatever case, can be viewed and given rights but not
        // deleted.
        SGrp->setEnabled(lower != QLatin1String("admins") && lower != QLatin1String("users"));
        db::SysGrp.GrpLib = name;
        db::SysGrpFindLib(db::SysGrp);
        const QString perm = db::SysGrp.Perm.str();
        // Codes other than ECR and LEC, an empty one included, show as Option3. setChecked() does
        // not emit pressed, so showing a group's rights leaves Apply as it was.
        if (perm == QLatin1String("ECR"))
            Option1->setChecked(true);
        else if (perm == QLatin1String("LEC"))
            Option2->setChecked(true);
        else
            Option3->setChecked(true);
    });
}

void FMirlT::SSTab1_Click(int previousTab)
{
    const int tab = SSTab1->currentIndex();
    // Stored before the early return, so that the next change of tab knows where it started.
    shownTab_ = tab;
    if (tab == previousTab) return;
    // Opening the groups tab goes back to the first group and reads its rights afresh from the
    // base.
    if (tab == 1 && LGrp->count() > 0) {
        LGrp->setCurrentIndex(0);
        LGrp_Click();
    } else if (tab == 2) {
        // Passwords typed on an earlier visit are dropped whenever the tab is opened again.
        for (QLineEdit *box : {PswdA, PswdN, PswdC})
            box->clear();
        focusOn(PswdA, QStringLiteral("PswdA"), QStringLiteral("SSTab1_Click"));
    }
}

void FMirlT::focusOn(QLineEdit *box, const QString &step, const QString &procName)
{
    // Set before the attempt, so the step is already in place if setting the focus raises an
    // error.
    core::ErrStep = step;
    core::LogOnError(kName, procName, [box] { box->setFocus(); });
}

// Returns true when it has told the user why the save was refused. Other error numbers return
// false and show nothing here.
bool FMirlT::refusedByRule(const core::ErrorInfo &e)
{
    const char *key = nullptr;
    if (e.number == db::usrerr::NameExists)
        key = "FMirlT3000mes";
    else if (e.number == db::usrerr::LastAdministrator)
        key = "FMirlT3002mes";
    if (!key) return false;
    core::MsgTitle = text("FMirlT0192tit");
    core::ShowMsg(text(key), core::msg::Exclamation, core::AppTitle);
    return true;
}

// Runs one write and sorts its result. The callback both records and returns whether a rule
// refused the write, and HandleSave marks a file in use through the pointer. Of the failures, a
// file in use is tested first, then a refusal; what remains is Failed.
FMirlT::Outcome FMirlT::save(const QString &procName, const std::function<void()> &write)
{
    bool refused = false;
    bool inUse = false;
    core::SaveReport report;
    report.told = [&](const core::ErrorInfo &e) { return refused = refusedByRule(e); };
    report.fileInUse = &inUse;
    if (core::HandleSave(kName, procName, write, report)) return Outcome::Saved;
    return inUse ? Outcome::FileInUse : refused ? Outcome::Refused : Outcome::Failed;
}

FMirlT::Outcome FMirlT::applyMemberships()
{
    db::MembershipDraft draft;
    // With no user selected, as after a deletion, the draft carries an empty name.
    draft.user = cmbUser->currentIndex() < 0 ? QString() : cmbUser->currentText();
    draft.stored = itemsOf(lstGrp);
    draft.edited = itemsOf(lstGrpInscr);
    const Outcome outcome = save(QStringLiteral("btnApply_Click"), [&] { db::SaveMemberships(draft); });
    // After a save the edited list becomes the stored one. If Sales was added to Users, the next
    // apply starts from both; after a failure the old pair is kept and can be sent again.
    if (outcome == Outcome::Saved) {
        lstGrp->clear();
        lstGrp->addItems(draft.edited);
    }
    return outcome;
}

FMirlT::Outcome FMirlT::applyRights()
{
    db::GroupRightsDraft draft;
    draft.group = LGrp->currentText();
    // The reverse of the choice in LGrp_Click(), so the codes and options of the two must be kept
    // in step.
    draft.rights = Option1->isChecked()   ? QStringLiteral("ECR")
                   : Option2->isChecked() ? QStringLiteral("LEC")
                                          : QStringLiteral("ADM");
    return save(QStringLiteral("btnApply_Click"), [&] { db::SaveGroupRights(draft); });
}

FMirlT::Outcome FMirlT::applyPassword()
{
    db::PasswordDraft draft;
    draft.user = cmbUser->currentText();
    draft.current = PswdA->text();
    draft.fresh = PswdN->text();
    draft.confirmation = PswdC->text();
    // Two results are needed: save() tells whether the write ran without error, and this one
    // whether the passwords were accepted.
    db::PasswordSave result = db::PasswordSave::Saved;
    const Outcome outcome = save(QStringLiteral("btnApply_Click"), [&] { result = db::SavePassword(draft); });
    if (outcome != Outcome::Saved) return outcome;
    // Shows the message, puts the cursor in the box to correct and reports Refused, which keeps
    // the window open on OK.
    auto refuse = [this](const char *key, QLineEdit *box, const QString &step) {
        core::MsgTitle = text("FMirlT1100mes");
        core::ShowMsg(text(key), core::msg::Information, core::AppTitle);
        focusOn(box, step, QStringLiteral("btnApply_Click"));
        return Outcome::Refused;
    };
    if (result == db::PasswordSave::WrongPassword)
        return refuse("FMirlT2548mes", PswdA, QStringLiteral("PswdA"));
    if (result == db::PasswordSave::Mismatch) return refuse("FMirlT2544mes", PswdC, QStringLiteral("PswdC"));
    // Reached only when the password was stored. The text handler ignores the empty boxes, so
    // btnApply_Click() can disable Apply afterwards.
    for (QLineEdit *box : {PswdA, PswdN, PswdC})
        box->clear();
    return Outcome::Saved;
}

void FMirlT::btnApply_Click()
{
    core::MsgTitle.clear();
    core::Handle(kName, QStringLiteral("btnApply_Click"), [this] {
        Outcome outcome = Outcome::Saved;
        // Only the tab on show is saved; the outcome starts as Saved for an index without a case.
        switch (SSTab1->currentIndex()) {
        case 0:
            outcome = applyMemberships();
            break;
        case 1:
            outcome = applyRights();
            break;
        case 2:
            outcome = applyPassword();
            break;
        default:
            break;
        }
        // A refused apply keeps the window open on OK, with Apply still enabled.
        if (outcome == Outcome::Refused || outcome == Outcome::FileInUse)
            ApplyRefused = true;
        else if (outcome == Outcome::Saved)
            btnApply->setEnabled(false);
    });
}

void FMirlT::btnValider_Click()
{
    // Cleared first, or a refusal from an earlier Apply would still keep the window open. With
    // Apply disabled there is nothing to save and the dialog closes at once.
    ApplyRefused = false;
    if (btnApply->isEnabled()) btnApply_Click();
    if (!ApplyRefused) accept();
}

void FMirlT::btnNouv_Click()
{
    db::NewEntryKind = QStringLiteral("user");
    // Moves an entry kept from a failed attempt into the offer and empties its store, so it is
    // offered once.
    OfferedNewEntry = std::exchange(refusedUser_, std::nullopt);
    showWindow(QStringLiteral("FmirlV"));
    // The offer ends with the entry window, so a later opening cannot pick it up.
    OfferedNewEntry.reset();
    if (db::NewEntryName.trimmed().isEmpty()) return;
    // Copied out of the shared values, so the entry can be offered again whatever happens to them
    // later.
    const NewEntryOffer typed{db::NewEntryName, db::NewEntryPswd, {}};
    core::Handle(kName, QStringLiteral("btnNouv_Click"), [this, &typed] {
        const Outcome outcome = save(QStringLiteral("btnNouv_Click"), [&typed] {
            db::SysUsr.UsrLib = typed.name;
            db::SysUsr.UsrPswd = db::storedPasswordValue(typed.password);
            db::SysUsrAdd(db::SysUsr);
        });
        // Only a file in use keeps the entry for another try. A name that already exists is
        // refused and not kept.
        if (outcome == Outcome::FileInUse) refusedUser_ = typed;
        if (outcome != Outcome::Saved) return;
        db::NewEntryPswd.clear();
        cmbUser->addItem(db::SysUsr.UsrLib.trimmed());
        lstGrpInscr->clear();
        // The new user was added at the end, so the last index selects it, and the explicit call
        // then loads its groups.
        cmbUser->setCurrentIndex(cmbUser->count() - 1);
        cmbUser_Click();
    });
}

void FMirlT::NGrp_Click()
{
    db::NewEntryKind = QStringLiteral("Group");
    OfferedNewEntry = std::exchange(refusedGroup_, std::nullopt);
    showWindow(QStringLiteral("FmirlV"));
    OfferedNewEntry.reset();
    if (db::NewEntryName.trimmed().isEmpty()) return;
    // The kind is read again after the window has returned: the first three characters of what it
    // then holds become the rights code.
    const NewEntryOffer typed{db::NewEntryName, {}, db::NewEntryKind.left(3)};
    core::Handle(kName, QStringLiteral("NGrp_Click"), [this, &typed] {
        const Outcome outcome = save(QStringLiteral("NGrp_Click"), [&typed] {
            db::SysGrp.GrpLib = typed.name;
            db::SysGrp.Perm = typed.rights;
            db::SysGrpAdd(db::SysGrp);
        });
        if (outcome == Outcome::FileInUse) refusedGroup_ = typed;
        if (outcome != Outcome::Saved) return;
        // Only the combo box gets the new group here; lstGroup takes it up when cmbUser_Click()
        // next refills it.
        LGrp->addItem(db::SysGrp.GrpLib.trimmed());
        LGrp->setCurrentIndex(LGrp->count() - 1);
        LGrp_Click();
    });
}

void FMirlT::btnSupp_Click()
{
    if (cmbUser->currentIndex() < 0) return;
    core::Handle(kName, QStringLiteral("btnSupp_Click"), [this] {
        db::SysUsr.UsrLib = cmbUser->currentText();
        // The controls change only after the base has accepted the deletion, so a refused one,
        // such as the last administrator, leaves the user listed.
        if (save(QStringLiteral("btnSupp_Click"), [] { db::SysUsrDelete(db::SysUsr); }) != Outcome::Saved)
            return;
        btnSupp->setEnabled(false);
        cmbUser->removeItem(cmbUser->currentIndex());
        // Removing the current entry makes the combo box select a neighbour. Index -1 undoes that,
        // so no user is selected who was not chosen, and the lists of the deleted user are emptied
        // with it.
        cmbUser->setCurrentIndex(-1);
        lstGrpInscr->clear();
        lstGrp->clear();
    });
}

void FMirlT::SGrp_Click()
{
    if (LGrp->currentIndex() < 0) return;
    core::Handle(kName, QStringLiteral("SGrp_Click"), [this] {
        const QString name = LGrp->currentText();
        db::SysGrp.GrpLib = name;
        if (save(QStringLiteral("SGrp_Click"), [] { db::SysGrpDelete(db::SysGrp); }) != Outcome::Saved)
            return;
        SGrp->setEnabled(false);
        LGrp->removeItem(LGrp->currentIndex());
        LGrp->setCurrentIndex(-1);
        // Finding none is normal: lstGroup leaves out the groups the chosen user belonged to when
        // it was filled.
        const QList<QListWidgetItem *> same = lstGroup->findItems(name, Qt::MatchExactly);
        if (!same.isEmpty()) removeEntry(lstGroup, same.first());
    });
}

// Sends the caller one of three ways. LEC and ECR open FmirlV1, other rights that may not manage
// users get a message, and the rest go on to the users and groups window.
void UsersAndGroupsEntry()
{
    const QString rights = db::UserRights;
    if (rights == QLatin1String("LEC") || rights == QLatin1String("ECR")) {
        showWindow(QStringLiteral("FmirlV1"));
        return;
    }
    if (!db::mayManageUsers(rights)) {
        core::MsgTitle = text("FMirlT0192tit");
        core::ShowMsg(text("FMirlT3004mes"), core::msg::Critical, core::AppTitle);
        return;
    }
    // The open base is closed before it is opened again through OpenMdaLogin(). If either step
    // fails, the window is not shown, since its constructor reads users and groups straight away.
    if (!core::Handle(QStringLiteral("Fmirl1"), QStringLiteral("mnuGrpUsr_Click"), [] {
            db::CloseBase();
            db::OpenMdaLogin();
        }))
        return;
    showWindow(QStringLiteral("FMirlT"));
}

} // namespace mainwin
