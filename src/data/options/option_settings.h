#pragma once
// The user options of the whole program as the options window reads and saves them: the
// stored settings with their defaults, the options a user's rights protect, the start-up
// zoom entry's check, and the save that writes every chosen option in one transaction
// before it sets the program-wide flags that follow them.

#include <QList>
#include <QString>

#include <optional>

namespace options {

// The options as stored, read in the window's order with their defaults (a missing key is
// stored with its default). The export order is read only while the workbook format is
// chosen: TriExp is then set.
struct StoredOptions
{
    QString InfoBulles, TTBalloon, Login, Abrege, Plan, BtnCns, FermMenu, Rappels, MesCnf, PuvPua;
    QString intTriDate, TriMois, FmtExp;
    std::optional<QString> TriExp;
    QString OrdTri, Coupon, QHelp, MLang, CarSepar, DecSepar, MajAuto, MailErr, TitRec, MnuPop, AgrMnu,
        AgrNag;
};

// The caption of the options and printer calibration windows: the program's title, the data
// file's name and the owner.
QString WindowCaption();

// Reads the options and brings the ten flags that follow them at once in line with what is
// stored (tool tips, balloons, login, short labels, racks, consultation button, menu
// closing, rack reminder, second price, help-file offer).
StoredOptions ReadStoredOptions();

// The check boxes a user's rights keep from changing: with "ALL" and "ADM" none, with "ECR"
// the login; with any other rights (read only, a failed lookup) the login and the options
// that change what is written or offered to be written.
enum class Guarded {
    Log,
    Abr,
    Mir,
    Rng,
    Cnf,
    CpE,
    Aid,
    MAJ,
    ERR,
    Rec,
};
QList<Guarded> GuardedByRights(const QString &rights);

// The start-up zoom entry is taken when, blanks around it left aside, it is a whole number
// from 1 to 4, written in digits alone: the zoom levels the start-up window knows.
bool StartZoomAccepted(const QString &text);

// What the window's OK hands to the save. An empty optional is an option whose control
// could not be changed (greyed): its key keeps its stored value.
struct OptionsDraft
{
    bool Tip = false;
    std::optional<bool> Bal, Log, Abr, Mir, CES, Men, Rng, Cnf, SRz;
    bool Pop = false;
    QString AgrNag; // the start-up zoom entry as typed
    std::optional<bool> PUV;
    bool TDt = false;
    std::optional<bool> Mes; // by month (true) or by day
    QString FmtExp;          // "1" CSV, "2" HTML, "3" XML, "4" workbook, "0" none
    bool Tri = true;         // the inventory order with the rack place first
    std::optional<bool> Cro; // ascending (true) or descending
    std::optional<bool> CpE;
    std::optional<QString> CarSepar, DecSepar; // the separator boxes as typed
    std::optional<bool> Aid, Tra, MAJ, ERR, Rec;
};

// Writes the options in one transaction (none when one write fails) and only then sets the
// flags that follow them, re-reads the settings and asks the main window to rebuild its
// menus and texts. Whatever the draft holds, the keys the current rights protect are left
// as stored, and the export order is written only with the workbook format.
void SaveOptions(const OptionsDraft &draft);

} // namespace options
