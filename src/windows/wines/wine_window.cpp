/*
 * Builds the parts common to the wine windows and lets a derived class add its own fields before
 * the layout is closed. The constructor makes the controls and puts the place rows in `fields`;
 * makeWineFields and addField extend them, and finishLayout joins everything into the window's
 * layout. nextFieldRow carries the next free row from one step to the next. Window texts are
 * looked up under the name given to the constructor, and closing goes through done().
 */
#include "windows/wines/wine_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/stock_records.h"
#include "ui/controls/box_pictures.h"
#include "ui/controls/keyboard_items.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/frame/frame_spec.h"
#include "ui/messages/error_guard.h"
#include "windows/wines/article_title_lists.h"
#include "windows/wines/pick_combo.h"
#include "windows/wines/window_labels.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizePolicy>
#include <QVBoxLayout>

namespace wines {

// sizePolicy() returns a copy, so the changed policy has to be set back. Without the retained size
// a hidden control would give up its space and its neighbours would move.
void keepPlace(QWidget *control)
{
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
}

// For the title "Domaine", the article "des" and the name "Roches" the result is "Domaine des
// Roches"; with the title "." it is "des Roches".
QString FullWineName(const QString &title, const QString &article, const QString &name)
{
    QString full;
    const QString t = title.trimmed();
    // An empty title still adds its blank here; the last trim removes it.
    if (t != QLatin1String(".")) full = t + u' ';
    const QString a = article.trimmed();
    if (!a.isEmpty()) full += a + u' ';
    return (full + name.trimmed()).trimmed();
}

WineWindow::WineWindow(const QString &name, qint32 closingHelp, GrapeWindow kind, const char *gridCaptionName,
                       QWidget *parent)
    : QDialog(parent), name_(name)
{
    setObjectName(name);
    frame::FrameSpec spec;
    spec.DefaultWidth = kWineWindowWidth;
    spec.DefaultHeight = kWineWindowHeight;
    spec.Aspect = 2.3394919168591226; // 15195 / 6495
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.FormDblClick = true;
    spec.ClosingHelpContext = closingHelp;
    frame = new frame::Frame(this, spec);

    lblTitre = makeLabel("lblTitre");
    QFont heading = lblTitre->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.5);
    heading.setBold(true);
    lblTitre->setFont(heading);
    lblVin = makeLabel("lblVin");
    QFont bold = lblVin->font();
    bold.setBold(true);
    lblVin->setFont(bold);
    lblTPays = makeLabel("lblTPays");
    lblPays = makeLabel("lblPays");
    lblTTer = makeLabel("lblTTer");
    lblTer = makeLabel("lblTer");
    lblTApp = makeLabel("lblTApp");
    lblApp = makeLabel("lblApp");
    lblTCou = makeLabel("lblTCou");
    lblCou = makeLabel("lblCou");
    keepPlace(lblCou);

    imgChkEff = makeLabel("imgChkEff");
    lblChkEff = makeLabel("lblChkEff");
    imgCheck = makeLabel("imgCheck");
    imgUCheck = makeLabel("imgUCheck");
    holdCheckPictures(imgChkEff, imgCheck, imgUCheck);

    gridCaption = makeLabel(gridCaptionName);
    grid = new GrapeGrid(kind, this);

    btnEnregistrer = new QPushButton(this);
    btnEnregistrer->setObjectName(QStringLiteral("btnEnregistrer"));
    btnAbandonner = new QPushButton(this);
    btnAbandonner->setObjectName(QStringLiteral("btnAbandonner"));
    for (QPushButton *b : {btnEnregistrer, btnAbandonner}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text
        // box could then press one of them and save or close the window.
        b->setAutoDefault(false);
        b->setMinimumWidth(150);
        // A click leaves the focus where it is: the save settles the list being typed in.
        b->setFocusPolicy(Qt::TabFocus);
    }
    lblFormName = makeLabel("lblFormName");

    // This layout has no parent yet. Its rows are placed in the window only when finishLayout adds
    // it to the main layout.
    fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    const std::pair<QLabel *, QLabel *> place[] = {
        {lblTPays, lblPays}, {lblTTer, lblTer}, {lblTApp, lblApp}, {lblTCou, lblCou}};
    // The row number goes up only with the value, so caption and value share a row. The four pairs
    // fill rows 0 to 3, and nextFieldRow must start just after them, at 4.
    int row = 0;
    for (const auto &[caption, value] : place) {
        fields->addWidget(caption, row, 0);
        fields->addWidget(value, row++, 1, 1, 3);
    }
}

void WineWindow::startLoad(const QString &formCode, qint32 helpContext)
{
    core::FormCode = formCode;
    core::ErrStep = QStringLiteral("Chargement de la form");
    core::HelpCtx = helpContext;
    core::ErrFatal = false;
}

// Each label is stored through the address given, which sets the derived class's own member. Call
// this before finishLayout and setWineTips, which use the five field pointers.
void WineWindow::makeWineFields(const std::array<Caption, 5> &captions)
{
    for (const Caption &c : captions)
        *c.label = makeLabel(c.name);
    auto box = [this](const char *name) {
        auto *b = new QLineEdit(this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    cmbTit = makePickCombo(this, "cmbTit");
    cmbArt = makePickCombo(this, "cmbArt");
    txtCru = box("txtCru");
    txtAbr = box("txtAbr");
    stock::limitLength(txtAbr, 8);
    txtCom = box("txtCom");
}

// Starting at row 4, five calls fill rows 4 to 8 and leave nextFieldRow at 9.
void WineWindow::addField(QWidget *caption, QWidget *value, int span)
{
    fields->addWidget(caption, nextFieldRow, 0);
    fields->addWidget(value, nextFieldRow++, 1, 1, span);
}

// Call it once, after the last addField, since the sparkling check takes the next free row: row 9
// after five fields.
void WineWindow::finishLayout(const QList<QWidget *> &leading)
{
    auto *check = new QHBoxLayout;
    check->addWidget(imgChkEff);
    check->addWidget(lblChkEff, 1);
    fields->addLayout(check, nextFieldRow++, 1, 1, 3);
    // Columns 1 and 3 share the spare width, so a field that spans only column 1 stays narrower
    // than one that spans all three.
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    // The empty row below the check takes the spare height, which keeps the rows above it
    // together.
    fields->setRowStretch(nextFieldRow, 1);

    auto *grapes = new QVBoxLayout;
    grapes->addWidget(gridCaption);
    grapes->addWidget(grid, 1);

    auto *middle = new QHBoxLayout;
    middle->addLayout(fields, 1);
    middle->addSpacing(16);
    middle->addLayout(grapes, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName);
    buttons->addStretch(1);
    buttons->addWidget(btnEnregistrer);
    buttons->addWidget(btnAbandonner);

    auto *main = new QVBoxLayout(this);
    main->addWidget(lblTitre);
    main->addWidget(lblVin);
    main->addLayout(middle, 1);
    main->addLayout(buttons);

    // The keyboard goes through the wine's fields (title, article, name, abbreviation,
    // comment), the sparkling check, then the grid, then the buttons.
    QList<QWidget *> order = leading;
    // If makeWineFields was not called, the five field pointers go into this list as null.
    order << cmbTit << cmbArt << txtCru << txtAbr << txtCom << imgChkEff << grid->cmbCepage
          << grid->btnValider;
    for (int i = 0; i < GrapeGrid::kRows; ++i)
        order << grid->txtPCent[i] << grid->btnSupprimer[i];
    order << btnEnregistrer << btnAbandonner;
    frame::SetTabChain(order);
}

void WineWindow::setPlaceCaptions()
{
    lblTPays->setText(captionText(core::SharedText(QStringLiteral("MMirl21992tit"))));
    lblTTer->setText(captionText(core::SharedText(QStringLiteral("MMirl20786tit"))));
    lblTApp->setText(captionText(core::SharedText(QStringLiteral("MMirl20060tit"))));
    lblTCou->setText(captionText(core::SharedText(QStringLiteral("MMirl20058tit"))));
}

// In Fmirl2B the code "1958tip" gives the key "Fmirl2B1958tip".
QString WineWindow::text(const QString &code) const
{
    return core::ResString(name_ + code);
}

// These are the codes that setWineTips reads, in the same order, so the two must be kept in step.
// The title of the name box's tip is absent, because it comes in as `nameTitle`.
const QStringList WineWindow::kTipCodes = {
    QStringLiteral("1958tip"), QStringLiteral("2618tip"), QStringLiteral("0598ttt"),
    QStringLiteral("2616tip"), QStringLiteral("3176ttt"), QStringLiteral("3460tip"),
    QStringLiteral("3456ttt"), QStringLiteral("3462tip"), QStringLiteral("3458ttt"),
    QStringLiteral("3464tip"), QStringLiteral("3466tip"), QStringLiteral("0678ttt"),
    QStringLiteral("3468tip"), QStringLiteral("0494ttt")};

void WineWindow::setWineTips(const char *nameTitle)
{
    if (!core::InfoBullesOn) return;
    const QString sparklingTip = text(QStringLiteral("1958tip"));
    imgChkEff->setToolTip(sparklingTip);
    lblChkEff->setToolTip(sparklingTip);
    grid->setTips(frame);
    const struct
    {
        QWidget *control;
        const char *tip, *title;
    } tips[] = {{btnAbandonner, "2618tip", "0598ttt"}, {btnEnregistrer, "2616tip", "3176ttt"},
                {cmbTit, "3460tip", "3456ttt"},        {cmbArt, "3462tip", "3458ttt"},
                {txtCru, "3464tip", nameTitle},        {txtAbr, "3466tip", "0678ttt"},
                {txtCom, "3468tip", "0494ttt"}};
    for (const auto &t : tips)
        frame->setTip(t.control, text(QLatin1String(t.tip)), text(QLatin1String(t.title)));
}

bool WineWindow::sparkling() const
{
    return showsPicture(imgChkEff, imgCheck);
}

// The picture is copied from its holder and not made anew: sparkling() tells pictures apart by
// cache key, which a copied pixmap keeps.
void WineWindow::showSparkling(bool on)
{
    imgChkEff->setPixmap(on ? imgCheck->pixmap() : imgUCheck->pixmap());
}

QString WineWindow::wineCaption(const QString &title, bool withProgramTitle)
{
    return OwnerCaption(title, withProgramTitle);
}

// Left to itself QLabel guesses the format, and a name from the data that looks like markup would
// be shown as rich text.
QLabel *WineWindow::makeLabel(const char *name)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// QDialog's accept() and reject() both end here, so closing work belongs in this method. In a
// window without title and article lists, findChildren returns nothing and the loop is skipped.
void WineWindow::done(int result)
{
    // Leaving a list while the window closes checks nothing.
    for (ArticleTitleLists *lists : findChildren<ArticleTitleLists *>())
        lists->stop();
    core::ErrStep = QStringLiteral("Demande déchargement de la form");
    // The frame's step runs before QDialog::done, while the window has not yet been hidden.
    core::Handle(name_, QStringLiteral("Form_QueryUnload"), [this] { frame->queryUnload(); });
    QDialog::done(result);
}

} // namespace wines
