#pragma once
// The current selection through which windows hand the wine in hand to each other, the
// record clearers, and the saving of the current wine's comment.

#include <QString>

namespace core {

// Identities of the current selection, 0 meaning none.
inline qint32 CurCli = 0;
inline qint32 CurPay = 0;
inline qint32 CurTer = 0;
inline qint32 CurCla = 0;
inline qint32 CurCat = 0;
inline qint32 CurApp = 0;
inline qint32 CurCru = 0;
inline qint32 CurMil = 0;
inline qint32 CurMvt = 0;
inline qint32 CurSol = 0;
inline qint32 CurTit = 0;
inline qint32 CurCnt = 0;
inline qint32 CurArt = 0;
inline qint32 CurFou = 0;
// The stock line that the next window opened works on or preselects (a Sol_Id), 0 for
// none; the window that reads it puts 0 back.
inline qint32 PickSol = 0;

// Empties the selection but the owner, and the re-keying targets (the supplier target
// included).
void ClearCurrIds();

// Record clearers: ids and numbers 0, flags false, texts blank, stamps "0000000000000000".
void AppClear();
void ArtClear();
void CategClear();
void ClassementClear();
void ContClear();
void CruClear();
void SysGrpClear();
void MillClear();
void EntreeClear();
void SortieClear();
void TypSorClear();
void RngTabClear();
void PaysClear();
void RngClear();
void SoldeClear();
void TerroirClear();
void TypFouClear();
void TitreClear();
void SysUsrClear();

// The comment of the current wine, filled by the notes windows before CmntSave.
extern QString CmntText;
// Stores CmntText as the comment of the current wine (after a CmntFindKey of it).
void CmntSave();

} // namespace core
