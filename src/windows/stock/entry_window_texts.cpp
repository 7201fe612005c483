// The captions and tool tips of the entry window.

#include "windows/stock/entry_window.h"

#include "data/stock/entry_texts.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/open_data_file.h"
#include "ui/frame/frame.h"
#include "windows/stock/pick_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stock {

using namespace entrytext;

namespace {

// Adds the space and colon in one place, so the stored texts stay without them and can serve in
// messages too: "Pays" is shown as "Pays :".
void field(QLabel *label, const QString &text)
{
    label->setText(text + QStringLiteral(" :"));
}

} // namespace

// The captions of the required lists use the same shared keys as checkRequiredIds, so a message
// about a missing choice names the field as the window does. A key changed here has to be changed
// there too.
void Fmirl2::setTexts()
{
    field(lblPays, shared("MMirl21992tit"));
    field(lblTer, shared("MMirl20786tit"));
    field(lblApp, shared("MMirl20060tit"));
    field(lblCou, shared("MMirl20058tit"));
    field(lblTitCru, shared("MMirl20062tit"));
    field(lblCru, shared("MMirl20064tit"));
    field(lblArtCru, shared("MMirl20066tit"));
    field(lblCnt, shared("MMirl20068tit"));
    field(lblMill, shared("MMirl20070tit"));
    field(lblQte, shared("MMirl20072lab"));
    field(lblCla, shared("MMirl20788tit"));
    field(lblFou, shared("MMirl20772tit"));
    field(lblRng, shared("MMirl21388tit"));
    field(lblFouAdr, res("Fmirl20732lab"));
    field(lblCom, res("Fmirl20494lab"));
    field(lblSld, res("Fmirl20074lab"));
    field(lblPUA, res("Fmirl20076lab"));
    // The mode changes what the second price stands for on screen. setTips tests the same value,
    // and both must be called again after a change of mode for the caption and tip to agree.
    field(lblPUV, core::PuvPuaMode == 1 ? res("Fmirl23030lab") : res("Fmirl23028lab"));
    field(lblAchat, res("Fmirl20472lab"));
    // Set without the colon, as a hint on the date order. Any order other than "E" gets the second
    // text.
    lblJMA->setText(core::DateOrder == QLatin1String("E") ? res("Fmirl20464lab") : res("Fmirl20358lab"));
    // Two texts make up this one caption, joined by a blank before the colon is added.
    field(lblAcoD, res("Fmirl20080lab") + u' ' + res("Fmirl20082lab"));
    field(lblAcoA, res("Fmirl20084lab"));
    field(lblGarde, res("Fmirl22198lab"));
    field(lblApo, res("Fmirl20280lab"));
    btnCons->setText(res("Fmirl20024btn"));
    btnNotes->setText(res("Fmirl20418btn"));
    btnEtiquette->setText(res("Fmirl20306btn"));
    btnEnregistrer->setText(res("Fmirl20088btn"));
    btnFermer->setText(shared("MMirl20090btn"));
    lblCpte->setText(db::OwnerCaption);
    lblAppli->setText(core::AppTitle);
}

void Fmirl2::setTips()
{
    // Tested once, so the text and title of the second price's tip cannot come from different
    // modes.
    const bool second = core::PuvPuaMode == 1;
    // Each row holds the control, the tip's text and its title. Text and title are both QString,
    // so swapping them still compiles and shows only on screen. cmbRng and cmbLC share a title,
    // while txtApres and txtAvant share a text under different titles.
    const std::tuple<QWidget *, QString, QString> tips[] = {
        {btnFermer, shared("MMirl20906tip"), res("Fmirl20860ttt")},
        {btnEnregistrer, res("Fmirl20914tip"), res("Fmirl23176ttt")},
        {btnEtiquette, res("Fmirl20912tip"), res("Fmirl23474ttt")},
        {btnNotes, res("Fmirl20910tip"), res("Fmirl23296ttt")},
        {btnCons, res("Fmirl23308tip"), res("Fmirl23306ttt")},
        {cmbPays, res("Fmirl21483tip"), res("Fmirl23410ttt")},
        {cmbTer, res("Fmirl21004tip"), res("Fmirl23412ttt")},
        {cmbCou, res("Fmirl20092tip"), res("Fmirl23414ttt")},
        {cmbApp, res("Fmirl20094tip"), res("Fmirl23416ttt")},
        {cmbTit, res("Fmirl20096tip"), res("Fmirl23456ttt")},
        {cmbArt, res("Fmirl20108tip"), res("Fmirl23458ttt")},
        {cmbCru, res("Fmirl20098tip"), res("Fmirl23418ttt")},
        {cmbFou, res("Fmirl20734tip"), res("Fmirl23162ttt")},
        {cmbMil, res("Fmirl20100tip"), res("Fmirl23420ttt")},
        {cmbCnt, res("Fmirl20102tip"), res("Fmirl23422ttt")},
        {cmbCla, res("Fmirl20250tip"), res("Fmirl23430ttt")},
        {cmbRng, res("Fmirl20412tip"), res("Fmirl23138ttt")},
        {cmbLC, res("Fmirl21130tip"), res("Fmirl23138ttt")},
        {cmbDev, res("Fmirl20500tip"), res("Fmirl23476ttt")},
        {txtFouAdr, res("Fmirl20736tip"), res("Fmirl23162ttt")},
        {txtQte, res("Fmirl20106tip"), res("Fmirl23478ttt")},
        {txtAchat, res("Fmirl20473tip"), res("Fmirl20472ttt")},
        {txtPUA, res("Fmirl20104tip"), res("Fmirl20104ttt")},
        {txtPUV, second ? res("Fmirl23048tip") : res("Fmirl23046tip"),
         second ? res("Fmirl23482ttt") : res("Fmirl23480ttt")},
        {txtApres, res("Fmirl20110tip"), res("Fmirl23408ttt")},
        {txtAvant, res("Fmirl20110tip"), res("Fmirl23406ttt")},
        {txtGarde, res("Fmirl22186tip"), res("Fmirl23400ttt")},
        {txtApo1, res("Fmirl22188tip"), res("Fmirl23404ttt")},
        {txtApo2, res("Fmirl22190tip"), res("Fmirl23402ttt")},
        {txtCom, res("Fmirl20908tip"), res("Fmirl20494ttt")},
    };
    // The names follow the column order of the table and must keep doing so, as setTip takes the
    // text before the title.
    for (const auto &[control, text, title] : tips)
        frame->setTip(control, text, title);
}

} // namespace stock
