// The texts and layout both wine cards share.

#include "windows/stock/wine_card_contents.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/reference_records.h"
#include "data/stock/exit_prices.h"
#include "ui/frame/frame.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

namespace {

QString shared(const char *key)
{
    return core::ResString(QStringLiteral("MMirl2") + QLatin1String(key));
}

QString caption(const QString &text)
{
    return text + QStringLiteral(" :");
}

} // namespace

// Creates nothing: it writes through the pointers in t, so each label and button used here must
// already exist. A second call simply replaces the texts, but it also puts the sparkling mark back
// to its empty box.
void setCardTexts(const QString &section, const CardTexts &t)
{
    const auto res = [&section](const char *key) { return core::ResString(section + QLatin1String(key)); };
    t.titre->setText(res("0812tit"));
    t.pays->setText(caption(shared("1992tit")));
    t.ter->setText(caption(shared("0786tit")));
    t.app->setText(caption(shared("0060tit")));
    t.cru->setText(caption(shared("0064tit")));
    t.tit->setText(caption(shared("0062tit")));
    t.cou->setText(caption(shared("0058tit")));
    t.mil->setText(caption(shared("0070tit")));
    t.cnt->setText(caption(shared("0068tit")));
    t.cla->setText(caption(shared("0788tit")));
    t.qte->setText(caption(shared("0072lab")));
    t.pua->setText(caption(shared("0184tit")));
    t.fou->setText(caption(shared("0772tit")));
    t.mta->setText(caption(res("0726lab")));
    // The sale price and sale value captions switch together on the same mode; changing one test
    // without the other would give the two rows captions that do not match.
    t.puv->setText(caption(res(core::PuvPuaMode == 1 ? "3036lab" : "3034lab")));
    t.mtv->setText(caption(res(core::PuvPuaMode == 1 ? "3044lab" : "3042lab")));
    t.chkEff->setText(sparklingText(false, res("1956lab")));
    t.aco->setText(res("0080lab"));
    t.apr->setText(caption(res("0082lab")));
    t.avt->setText(caption(res("0084lab")));
    t.apo->setText(caption(res("0280lab")));
    t.garde->setText(caption(res("2198lab")));
    t.com->setText(caption(res("0494lab")));
    t.rng->setText(shared("1388tit"));
    t.cep->setText(res("2598lab"));
    t.eti->setText(res("0656lab"));
    // The captions come before the width loop below, which measures them as they stand. A caption
    // of 100 pixels without its ampersand gives a minimum width of 100 * 5 / 4 + 24 = 149.
    t.btnAffRng->setText(res("1274btn"));
    t.btnLivredeMirl->setText(res("0086btn"));
    t.btnHistorique->setText(res("0854btn"));
    t.btnNotes->setText(res("0418btn"));
    t.btnDegustation->setText(res("1772btn"));
    t.btnFermer->setText(shared("0090btn"));
    // The sign comes from the owner's currency code and is trimmed, so no padding shifts it within
    // its label.
    const QString sign = CurrencySign(db::CliDevise.DevCod.str()).trimmed();
    QFont bold = t.devPUA->font();
    bold.setBold(true);
    for (QLabel *l : {t.devPUA, t.devPUV, t.devMtA, t.devMtV}) {
        l->setText(sign);
        l->setFont(bold);
    }
    // Room for the caption in the button font, whatever the language.
    for (QPushButton *b :
         {t.btnAffRng, t.btnDegustation, t.btnHistorique, t.btnLivredeMirl, t.btnNotes, t.btnFermer})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&')) * 5 / 4 + 24);
    // The program title and the current year are read once here; a card left open over New Year
    // keeps the old year.
    t.appli->setText(core::AppTitle.trimmed());
    t.copyright->setText(QStringLiteral("© %1").arg(QDate::currentDate().year()));
}

// The controls come from two places: t holds the captions, drinking window boxes and buttons, side
// the picture, lists, place text and form name. All are used without a null check, and the card
// must not have a layout yet.
void layOutCard(QWidget *card, QLayout *identity, const CardTexts &t, const CardSide &side)
{
    auto *right = new QVBoxLayout;
    // The picture is the only item of this column with a stretch factor, so it takes the spare
    // height when the card grows.
    right->addWidget(side.picture, 1);
    right->addWidget(t.eti);
    right->addWidget(t.cep);
    right->addWidget(side.grapes);
    right->addWidget(t.rng);
    // The rack list gets twice the share of the cell list: of 300 spare pixels, about 200 go to
    // the racks and 100 to the cells, unless a minimum size prevents it.
    auto *place = new QHBoxLayout;
    place->addWidget(side.racks, 2);
    place->addWidget(side.cells, 1);
    right->addLayout(place);
    right->addWidget(side.place);
    right->addWidget(t.aco);
    auto *drink = new QGridLayout;
    drink->addWidget(t.apr, 0, 0);
    drink->addWidget(t.txtApr, 0, 1);
    drink->addWidget(t.avt, 1, 0);
    drink->addWidget(t.txtAvt, 1, 1);
    drink->addWidget(t.apo, 2, 0);
    // A nested row lets both boxes stand in the single value column, in line with the boxes above
    // and below.
    auto *peak = new QHBoxLayout;
    peak->addWidget(t.txtApoD);
    peak->addWidget(t.txtApoF);
    drink->addLayout(peak, 2, 1);
    drink->addWidget(t.garde, 3, 0);
    drink->addWidget(t.txtGarde, 3, 1);
    right->addLayout(drink);
    right->addStretch();

    auto *body = new QHBoxLayout;
    // Identity and right column share the width 3 to 2, so a body 1000 pixels wide splits into
    // roughly 600 and 400.
    body->addLayout(identity, 3);
    body->addLayout(right, 2);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {t.btnAffRng, t.btnDegustation, t.btnHistorique, t.btnLivredeMirl, t.btnNotes})
        buttons->addWidget(b);
    // The stretch pushes the close button to the far right, apart from the buttons that open
    // something.
    buttons->addStretch();
    buttons->addWidget(t.btnFermer);
    auto *foot = new QHBoxLayout;
    foot->addWidget(t.appli);
    foot->addStretch();
    foot->addWidget(t.copyright);
    foot->addWidget(side.formName);
    // Giving the card as parent installs this as its top layout; the layouts added below then
    // belong to it and are deleted with the card.
    auto *all = new QVBoxLayout(card);
    all->addWidget(t.titre);
    all->addLayout(body);
    all->addLayout(buttons);
    all->addLayout(foot);
}

// The frame is dereferenced for each entry, so it must exist before this is called.
void setCardTips(const QString &section, const CardTexts &t, frame::Frame *frame)
{
    const auto res = [&section](const char *key) { return core::ResString(section + QLatin1String(key)); };
    // Only the close button takes its text from the shared section; its title, like the other
    // entries, comes from the card's own.
    const std::tuple<QWidget *, QString, QString> tips[] = {
        {t.btnFermer, shared("0906tip"), res("0860ttt")},
        {t.btnDegustation, res("1968tip"), res("3298ttt")},
        {t.btnNotes, res("0910tip"), res("3296ttt")},
        {t.btnHistorique, res("1380tip"), res("3394ttt")},
        {t.btnLivredeMirl, res("0904tip"), res("3396ttt")},
        {t.btnAffRng, res("1316tip"), res("3398ttt")},
        {t.txtGarde, res("2186tip"), res("3400ttt")},
        {t.txtApoF, res("2190tip"), res("3402ttt")},
        {t.txtApoD, res("2188tip"), res("3404ttt")},
        {t.txtAvt, res("0900tip"), res("3406ttt")},
        {t.txtApr, res("0900tip"), res("3408ttt")},
    };
    for (const auto &[control, text, title] : tips)
        frame->setTip(control, text, title);
}

} // namespace stock
