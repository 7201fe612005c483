/*
 * Read-only view of a recipe that also serves to confirm its deletion. The constructor loads the
 * recipe work file into the text box and, when core::FormCode is "32", shows Validate and puts a
 * prefix on the title. btnValider_Click then stores an empty recipe for the dish in db::Met,
 * empties the work file, tells the user and accepts. Close goes to reject and changes nothing.
 */
#include "windows/pairing/recipe_viewer.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/startup_state.h"
#include "data/db/large_values.h"
#include "data/db/reference_records.h"
#include "data/pairing/pairing_data.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "ui/pairing/rtf_codec.h"
#include "windows/pairing/pairing_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace pairing {

namespace {

const QString kName = QStringLiteral("FAMV05");

} // namespace

FAMV05::FAMV05(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    core::HelpCtx = 1270;
    frame = new frame::Frame(this, recipeFrame(10170, 5940));
    lblTitre = plainLabel(this, "lblTitre");
    lblTMt = plainLabel(this, "lblTMt");
    lblMet = plainLabel(this, "lblMet");
    lblFormName = plainLabel(this, "lblFormName");
    rtbRec = new QTextEdit(this);
    rtbRec->setObjectName(QStringLiteral("rtbRec"));
    rtbRec->setReadOnly(true);
    rtbRec->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    btnValider = plainButton(this, "btnValider");
    btnFermer = plainButton(this, "btnFermer");

    // Read once, at opening: it decides the title prefix and whether Validate is visible and the
    // default button. Outside the purge the button stays hidden, which keeps btnValider_Click out
    // of reach.
    const bool purge = core::FormCode == QLatin1String("32");
    setWindowTitle(windowCaption());
    lblTitre->setText(res(QStringLiteral("MMirl21460tit")));
    if (purge) lblTitre->setText(res(QStringLiteral("FAMV051628tit")) + u' ' + lblTitre->text());
    btnValider->setVisible(purge);
    btnValider->setDefault(purge);
    lblTMt->setText(db::TypMet.TMtLib.str());
    lblMet->setText(db::Met.MetLib.str());
    btnValider->setText(res(QStringLiteral("FAMV050548btn")));
    btnFermer->setText(res(QStringLiteral("MMirl20090btn")));

    layOutRecipeWindow(this, lblTitre, lblTMt, lblMet, rtbRec,
                       buttonRow(lblFormName, {btnValider, btnFermer}));
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    frame->forwardMouseFrom({lblTitre, lblTMt, lblMet});
    frame->load();

    QPalette p = rtbRec->palette();
    // EditBgColor is text whose first space-separated word is a colour number: "16777215 x" gives
    // 16777215. An empty or non-numeric word gives 0.
    p.setColor(QPalette::Base,
               frame::Frame::fromColorRef(core::EditBgColor.trimmed().section(u' ', 0, 0).toInt()));
    rtbRec->setPalette(p);
    rtbRec->document()->setDefaultFont(QFont(QStringLiteral("Tahoma"), 10));
    QByteArray recipe;
    // A work file that cannot be read does not stop the opening: recipe stays empty and is passed
    // on as such.
    core::IgnoreErrors([&recipe] { recipe = db::readWorkFile(db::recetteRtfPath()); });
    readRecipe(recipe, *rtbRec->document());
    if (core::InfoBullesOn) {
        frame->setTip(btnFermer, res(QStringLiteral("MMirl20906tip")), res(QStringLiteral("FAMV050860ttt")));
        frame->setTip(btnValider, res(QStringLiteral("FAMV053512tip")), res(QStringLiteral("FAMV053172ttt")));
    }
}

void FAMV05::btnValider_Click()
{
    core::MsgTitle.clear();
    core::ErrStep = QStringLiteral("Suppression de la recette");
    // The && fixes the order: the work file is emptied only once the stored recipe has been, so a
    // failed save leaves its text in place.
    const bool deleted =
        core::HandleSave(kName, QStringLiteral("btnValider_Click"),
                         [] { StoreRecipe(db::Met.Met_Id, {}); }) &&
        core::Handle(kName, QStringLiteral("btnValider_Click"), [] { writeRecipeWorkFile({}); });
    // If either step fails, the window stays open and the closing message is skipped.
    if (!deleted) return;
    core::MsgTitle = res(QStringLiteral("MMirl21460tit"));
    core::ShowMsg(QStringLiteral("\r\n") + res(QStringLiteral("FAMV052602mes")), core::msg::Information,
                  lblTitre->text());
    accept();
}

} // namespace pairing
