#include "windows/labels/current_picture_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/large_values.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace labels {

namespace {

const QString kName = QStringLiteral("FmirlN");

frame::FrameSpec pictureSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 10185;
    spec.DefaultHeight = 7515;
    spec.Aspect = 1.4416135881104033;
    spec.DefaultPicture = QStringLiteral("Images/Vezodeva.jpg");
    spec.ClosingHelpContext = 1013;
    return spec;
}

} // namespace

FmirlN::FmirlN(QWidget *parent) : PictureWindow(kName, parent)
{
    // Opened from the entry window, the window shows the wine chosen there, which may have
    // no stock line yet; any other opener leaves its stock line in the Solde record.
    if (parent && parent->objectName() == QLatin1String("Fmirl2"))
        wine_ = WineIds::current();
    else
        wine_ = {db::Solde.Pay_Id, db::Solde.Ter_Id, db::Solde.Cat_Id,
                 db::Solde.App_Id, db::Solde.Cru_Id, db::Solde.Mil_Id};
    core::IgnoreErrors([] { QFile::remove(db::picTmpPath()); });
    core::FormCode = QStringLiteral("N");
    core::HelpCtx = 1122;
    // The picture in hand is noted before the frame stores the window's place.
    connect(this, &QDialog::finished, this, [this] {
        if (!EtiImgPath.trimmed().isEmpty())
            core::IgnoreErrors([this] { core::SettingSave(QStringLiteral("EtiPath"), EtiImgPath); });
    });
    frame = new frame::Frame(this, pictureSpec());
    placeWineLabels(imgCrit);
    buildWindow();
    const QList<QWidget *> values{lblPays, lblTer, lblCou, lblApp, lblTit, lblArt, lblCru, lblMil};
    loadPictureBlock({lblTCou, lblTApp, lblTCru, lblTMil, lblParc, lblTPays, lblTTit, lblTArt, lblTTer});
    frame->forwardMouseFrom(values);
    frame->load();
    // The picture takes the place of the preview frame once one shows.
    imgEtiq->hide();
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::ErrStep = QStringLiteral("Lecture du vin");
        readWine();
        ShowWinePicture();
    });
    btnEnregistrer->setEnabled(false);
}

FmirlN::~FmirlN() = default;

void FmirlN::readWine()
{
    core::CurPay = wine_.Pay_Id;
    core::CurTer = wine_.Ter_Id;
    core::CurCat = wine_.Cat_Id;
    core::CurApp = wine_.App_Id;
    core::CurCru = wine_.Cru_Id;
    core::CurMil = wine_.Mil_Id;
    found_ = showWineLabels(wine_);
    words_ = shownWineWords();
}

WineIds FmirlN::wineIds() const
{
    return wine_;
}

QStringList FmirlN::searchWords() const
{
    return words_;
}

bool FmirlN::refusesIncompleteWine(bool browse)
{
    if (!browse || found_.complete()) return false;
    core::MsgTitle = text("0530mes");
    core::ShowMsg(text("1040mes"), 0);
    return true;
}

} // namespace labels
