/*
 * Asks for the name of a new user or group, with a password for a user or a choice of rights for a
 * group. The shared values in db work in both directions: NewEntryKind chooses the form when the
 * window is built and receives the rights code when it is accepted. OfferedNewEntry can fill the
 * fields beforehand. btnValider_Click writes the results only when all its checks have passed, so
 * a refused entry leaves them untouched and the window open.
 */
#include "windows/main/new_entry_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/user_records.h"
#include "ui/messages/message_box.h"
#include "windows/main/password_eye.h"
#include "windows/main/user_window_frame.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace mainwin {

namespace {

const QString kName = QStringLiteral("FmirlV");

// Returns the pointer with its own type, so a control can be created, named and assigned in one
// expression.
template <typename T> T *named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

FmirlV::FmirlV(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new UserWindowFrame(this, 6915, 3315);
    setWindowTitle(core::ResString(QStringLiteral("FmirlV0192tit"), QStringLiteral("Users & Groups")));
    core::FormCode = QStringLiteral("V");
    core::HelpCtx = 1066;
    // Emptied first, so that the name is still empty after a cancelled window.
    db::NewEntryName.clear();
    // The offer is taken and removed in one step, so it fills this window once and does not come
    // back in the next one.
    const std::optional<NewEntryOffer> offer = std::exchange(OfferedNewEntry, std::nullopt);
    // Any kind other than "Group" gives the user form. Because accepting replaces NewEntryKind
    // with "ECR", "LEC" or "ADM", "Group" must be set again before each window for a group.
    const bool userMode = db::NewEntryKind != QLatin1String("Group");

    lblNom = named(new QLabel(core::ResString(QStringLiteral("FmirlV1288lab")) + QStringLiteral(" :"), this),
                   "lblNom");
    txtNom = named(new QLineEdit(this), "txtNom");
    lblMdP = named(new QLabel(core::ResString(QStringLiteral("FmirlV1100lab")) + QStringLiteral(" :"), this),
                   "lblMdP");
    txtMdP = named(new QLineEdit(this), "txtMdP");
    lblConf = named(new QLabel(core::ResString(QStringLiteral("FmirlV1098lab")) + QStringLiteral(" :"), this),
                    "lblConf");
    Text3 = named(new QLineEdit(this), "Text3");
    imgVis = makeEyePicture(this, "imgVis", true);
    imgInv = makeEyePicture(this, "imgInv", false);
    imgVoirN = named(new QLabel(this), "imgVoirN");
    imgVoirC = named(new QLabel(this), "imgVoirC");
    for (QLineEdit *box : {txtMdP, Text3}) {
        makePasswordBox(box, 12);
        // textEdited comes from typing and not from setText, so filling in the offer below does
        // not run this.
        connect(box, &QLineEdit::textEdited, box, [box] { setPointSize(box, 12); });
    }
    new PasswordEye(imgVoirN, txtMdP, imgVis, imgInv, 10, 12);
    new PasswordEye(imgVoirC, Text3, imgVis, imgInv, 10, 12);

    optEcr = named(new QRadioButton(core::ResString(QStringLiteral("FmirlT1086lab")), this), "optEcr");
    optLec = named(new QRadioButton(core::ResString(QStringLiteral("FmirlT1088lab")), this), "optLec");
    optAdmin = named(new QRadioButton(core::ResString(QStringLiteral("FmirlT1090lab")), this), "optAdmin");
    auto *rights = new QButtonGroup(this);
    // The group is exclusive: checking one button unchecks the others, so exactly one right is
    // chosen at any time.
    for (QRadioButton *o : {optEcr, optLec, optAdmin})
        rights->addButton(o);
    // The starting choice. It also stands for a user, whose rights buttons are hidden, and for an
    // offer whose rights are neither "LEC" nor "ADM".
    optEcr->setChecked(true);
    if (offer) {
        txtNom->setText(offer->name);
        txtMdP->setText(offer->password);
        Text3->setText(offer->password);
        if (offer->rights == QLatin1String("LEC")) optLec->setChecked(true);
        if (offer->rights == QLatin1String("ADM")) optAdmin->setChecked(true);
    }

    btnValider = named(new QPushButton(core::ResString(QStringLiteral("MMirl20150btn")), this), "btnValider");
    btnValider->setDefault(true);
    btnAnnuler = named(new QPushButton(core::ResString(QStringLiteral("FmirlV0302btn")), this), "btnAnnuler");
    // Without this, the button would become the default one when it has the focus, and Enter would
    // cancel.
    btnAnnuler->setAutoDefault(false);
    connect(btnValider, &QPushButton::clicked, this, &FmirlV::btnValider_Click);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    lblFormName = named(new QLabel(core::VersionText, this), "lblFormName");
    for (QLabel *l : {lblNom, lblMdP, lblConf, lblFormName})
        l->setTextFormat(Qt::PlainText);

    auto *grid = new QGridLayout;
    grid->addWidget(lblNom, 0, 0);
    grid->addWidget(txtNom, 0, 1);
    grid->addWidget(lblMdP, 1, 0);
    grid->addWidget(txtMdP, 1, 1);
    grid->addWidget(imgVoirN, 1, 2);
    grid->addWidget(lblConf, 2, 0);
    grid->addWidget(Text3, 2, 1);
    grid->addWidget(imgVoirC, 2, 2);
    grid->addWidget(optEcr, 3, 1);
    grid->addWidget(optLec, 4, 1);
    grid->addWidget(optAdmin, 5, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName);
    buttons->addStretch();
    buttons->addWidget(btnValider);
    buttons->addWidget(btnAnnuler);
    auto *box = new QVBoxLayout(this);
    box->addLayout(grid);
    box->addStretch();
    box->addLayout(buttons);

    // Both sets of controls exist in either form and are only hidden, so btnValider_Click can read
    // them all without asking which form is shown. The list type is spelled out because the
    // pointers have different types.
    for (QWidget *w : std::initializer_list<QWidget *>{lblMdP, txtMdP, imgVoirN, lblConf, Text3, imgVoirC})
        w->setVisible(userMode);
    for (QWidget *w : std::initializer_list<QWidget *>{optEcr, optLec, optAdmin})
        w->setVisible(!userMode);
    frame->loadWindow();
    txtNom->setFocus();
}

void FmirlV::focus(QLineEdit *box, const QString &step)
{
    // Set before the focus moves, so that an error logged from that step carries the name of the
    // box.
    core::ErrStep = step;
    core::LogOnError(kName, QStringLiteral("btnValider_Click"), [box] { box->setFocus(); });
}

void FmirlV::btnValider_Click()
{
    core::MsgTitle.clear();
    // Spaces at both ends are dropped before the checks: a name of blanks counts as empty, and "
    // abc" matches "abc" and is stored as "abc".
    const QString name = txtNom->text().trimmed();
    const QString password = txtMdP->text().trimmed();
    const QString confirmation = Text3->text().trimmed();
    // The message comes first and the focus after it, so that the box to correct is ready for
    // typing once the message is closed.
    auto refuse = [this](const char *key, QLineEdit *box, const QString &step) {
        core::MsgTitle = core::ResString(QStringLiteral("FmirlV1100lab"));
        core::ShowMsg(core::ResString(QLatin1String(key)), core::msg::Information, core::AppTitle);
        focus(box, step);
    };
    if (name.isEmpty()) {
        refuse("FmirlV1136mes", txtNom, QStringLiteral("txtNom"));
    } else if (password.isEmpty() && !confirmation.isEmpty()) {
        // The tests run in order and the first that fails gives the only message. Two empty
        // passwords pass, which the group form relies on. With "abc" and "abd" both one-sided
        // tests pass and the comparison fails: the confirmation is cleared and the focus goes to
        // the password.
        refuse("FmirlV1138mes", txtMdP, QStringLiteral("txtMdP"));
    } else if (confirmation.isEmpty() && !password.isEmpty()) {
        refuse("FmirlV1140mes", Text3, QStringLiteral("Text3"));
    } else if (password != confirmation) {
        Text3->clear();
        refuse("FmirlV1142mes", txtMdP, QStringLiteral("txtMdP (<> Text3)"));
    } else {
        db::NewEntryName = name;
        db::NewEntryPswd = password;
        db::NewEntryKind = optEcr->isChecked()   ? QStringLiteral("ECR")
                           : optLec->isChecked() ? QStringLiteral("LEC")
                                                 : QStringLiteral("ADM");
        accept();
    }
}

} // namespace mainwin
