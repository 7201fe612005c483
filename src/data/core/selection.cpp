/*
 * Blanks the program-wide current rows and selection ids in place, and stores the comment text in
 * CmntText. A cleared row takes its type's defaults, then mostly a zero stamp. CmntSave files a
 * new comment under the selected ids, so running ClearCurrIds first would file it under zeros.
 */
#include "data/core/selection.h"

#include "data/db/comments.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/user_records.h"
#include "data/racks/rack_layout.h"
#include "data/stock/rekey_state.h"

namespace core {

namespace {
// Set after a row is replaced, since the replacement overwrites the stamp too.
const QString kZeroStamp = QStringLiteral("0000000000000000");

void clearMovement(db::MvtRow &m, bool withExitType)
{
    // Read before the row is replaced, which would lose it: an entry holding 3 still holds 3
    // afterwards, an exit gets the default.
    const qint32 exitType = m.TSr_Id;
    m = db::MvtRow{};
    if (!withExitType) m.TSr_Id = exitType; // entries carry no exit type: leave it as it is
    m.MvtMaj = kZeroStamp;
}
} // namespace

void ClearCurrIds()
{
    // CurCli is not among these: it keeps its value here, and resetCore zeroes it separately.
    CurPay = CurTer = CurCla = CurCat = CurApp = CurCru = CurMil = CurMvt = CurSol = CurTit = CurCnt =
        CurArt = CurFou = 0;
    stock::NewPay = stock::NewCat = stock::NewApp = stock::NewCru = stock::NewMil = stock::NewCnt =
        stock::NewCla = stock::NewTer = stock::NewTit = 0;
    // A supplier target left from an earlier re-keying would be taken as chosen.
    stock::NewFou = 0;
}

void AppClear()
{
    db::App = db::AppRow{};
    db::App.AppMaj = kZeroStamp;
}

void ArtClear()
{
    db::Art = db::ArtRow{};
    db::Art.ArtMaj = kZeroStamp;
}

void CategClear()
{
    db::Categ = db::CategRow{};
    db::Categ.CatMaj = kZeroStamp;
}

void ClassementClear()
{
    db::Classement = db::ClassementRow{};
    db::Classement.ClaMaj = kZeroStamp;
}

void ContClear()
{
    db::Cont = db::ContRow{};
    db::Cont.CntMaj = kZeroStamp;
}

void CruClear()
{
    db::Cru = db::CruRow{};
    db::Cru.CruMaj = kZeroStamp;
}

void SysGrpClear()
{
    db::SysGrp = db::SysGrpRow{};
    db::SysGrp.GrpMaj = kZeroStamp;
}

void MillClear()
{
    db::Mill = db::MillRow{};
    db::Mill.MilMaj = kZeroStamp;
}

void EntreeClear()
{
    clearMovement(db::Entree, false);
}

void SortieClear()
{
    clearMovement(db::Sortie, true);
}

void TypSorClear()
{
    db::TypSor = db::TypSorRow{};
    db::TypSor.TSrMaj = kZeroStamp;
}

void RngTabClear()
{
    racks::RngLayout = racks::RngLayoutHeader{};
}

void PaysClear()
{
    db::Pays = db::PaysRow{};
    db::Pays.PayMaj = kZeroStamp;
}

void RngClear()
{
    // The owner outlives the clear, so the blank row keeps the same Cli_Id.
    const qint32 owner = db::Rng.Cli_Id;
    db::Rng = db::RngRow{};
    db::Rng.Cli_Id = owner;
    db::Rng.RngMaj = kZeroStamp;
}

void SoldeClear()
{
    db::Solde = db::SoldeRow{};
    db::Solde.SolMaj = kZeroStamp;
}

void TerroirClear()
{
    db::Terroir = db::TerroirRow{};
    db::Terroir.TerMaj = kZeroStamp;
}

void TypFouClear()
{
    db::TypFou = db::TypFouRow{};
    db::TypFou.TFoMaj = kZeroStamp;
}

void TitreClear()
{
    db::Titre = db::TitreRow{};
    db::Titre.TitMaj = kZeroStamp;
}

void SysUsrClear()
{
    db::SysUsr = db::SysUsrRow{};
    db::SysUsr.UsrMaj = kZeroStamp;
}

void CmntSave()
{
    QString text = CmntText.trimmed();
    // Blank input is stored as one space, never as an empty text.
    if (text.isEmpty()) text = QStringLiteral(" ");
    // Nonzero adds a comment under the current selection. Zero rewrites the one in db::Cmnt, its
    // ids left alone, then runs the query behind Rs again.
    if (db::CmntState.Status != 0) {
        db::Cmnt.Pay_Id = CurPay;
        db::Cmnt.Ter_Id = CurTer;
        db::Cmnt.Cat_Id = CurCat;
        db::Cmnt.App_Id = CurApp;
        db::Cmnt.Cru_Id = CurCru;
        db::Cmnt.Mil_Id = CurMil;
        db::CmntAdd(db::Cmnt, text);
    } else {
        db::CmntUpdate(db::Cmnt, text);
        db::CmntState.Rs.requery();
    }
    CmntText.clear();
}

QString CmntText;

} // namespace core
