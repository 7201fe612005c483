/*
 * Carries the program's options between the settings store and the running program's flags, and
 * builds the main window's caption. ReadStoredOptions fills a record of raw setting texts and sets
 * many of the global flags on the way. SaveOptions goes the other way: it first empties the fields
 * that GuardedByRights names for the current user's rights, then writes the rest in one
 * transaction, and only after the commit updates the flags and has the settings read again.
 */
#include "data/options/option_settings.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/text_helpers.h"
#include "data/db/connection.h"
#include "data/db/stock_records.h"
#include "data/db/transaction.h"
#include "data/stock/entry_state.h"

namespace options {

namespace {

// Exactly "1" counts as on; an empty text, "0" or " 1" is off.
bool on(const QString &value)
{
    return value == QLatin1String("1");
}

// Keys go through UTF-8 because some hold accents ("Abrégé"); read as Latin-1, each accented
// letter would become two characters and the key would not match.
QString get(const char *key, const char *defaultText)
{
    return core::SettingGet(QString::fromUtf8(key), QString::fromUtf8(defaultText));
}

// A separator box: its first character once the blanks at the ends are gone.
QString separator(const QString &typed)
{
    // Trimming comes first so that a leading blank is never taken for the separator: "  ;x" gives
    // ";".
    return core::LeftWhole(typed.trimmed(), 1);
}

} // namespace

QString WindowCaption()
{
    // Both names are trimmed and joined by one blank, which stays at the end when both are empty.
    return core::AppTitle + QStringLiteral(" '") + db::DbName.toLower() + QStringLiteral("'   ") +
           db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed();
}

// Not a plain read: the global flags set here change as soon as it is called.
StoredOptions ReadStoredOptions()
{
    StoredOptions s;
    // With an empty default, an option never stored reads as off; those with "1" as default read
    // as on.
    s.InfoBulles = get("InfoBulles", "");
    core::InfoBullesOn = on(s.InfoBulles);
    s.TTBalloon = get("TTBalloon", "");
    core::TTBalloonOn = on(s.TTBalloon);
    s.Login = get("Login", "");
    db::LoginOn = on(s.Login);
    s.Abrege = get("Abrégé", "");
    core::AbregeOn = on(s.Abrege);
    s.Plan = get("Plan", "");
    core::PlanOn = on(s.Plan);
    s.BtnCns = get("BtnCns", "");
    core::BtnCnsOn = on(s.BtnCns);
    // An empty value counts as on.
    s.FermMenu = get("FermMenu", "");
    // Covers a missing key and a key stored empty alike, and must come before the flag is derived
    // from the text.
    if (s.FermMenu.isEmpty()) s.FermMenu = QStringLiteral("1");
    core::FermMenuOn = on(s.FermMenu);
    s.Rappels = get("Rappels", "");
    core::RappelsOn = on(s.Rappels);
    s.MesCnf = get("MesCnf", "1");
    s.PuvPua = get("PuvPua", "1");
    // Any text but "1" gives mode 0.
    core::PuvPuaMode = on(s.PuvPua) ? 1 : 0;
    s.intTriDate = get("intTriDate", "0");
    s.TriMois = get("TriMois", "1");
    s.FmtExp = get("FmtExp", "");
    // For any other export format TriExp keeps the initial value of the record.
    if (s.FmtExp == QLatin1String("4")) s.TriExp = get("TriExp", "1");
    s.OrdTri = get("OrdTri", "1");
    s.Coupon = get("Coupon", "0");
    // Stored "1" when the help-file offer is switched off.
    s.QHelp = get("QHelp", "0");
    core::HelpCheckOn = !on(s.QHelp);
    s.MLang = get("MLang", "0");
    s.CarSepar = get("CarSepar", ",");
    s.DecSepar = get("DecSepar", ".");
    s.MajAuto = get("MajAuto", "1");
    s.MailErr = get("MailErr", "1");
    s.TitRec = get("TitRec", "1");
    s.MnuPop = get("MnuPop", "0");
    s.AgrMnu = get("AgrMnu", "0");
    s.AgrNag = get("AgrNag", "0");
    return s;
}

// Rights that match none of the three known codes, empty text included, get the longest list, so
// an unknown code restricts rather than opens.
QList<Guarded> GuardedByRights(const QString &rights)
{
    if (rights == QLatin1String("ALL") || rights == QLatin1String("ADM")) return {};
    if (rights == QLatin1String("ECR")) return {Guarded::Log};
    return {Guarded::Log, Guarded::Abr, Guarded::Mir, Guarded::Rng, Guarded::Cnf,
            Guarded::CpE, Guarded::Aid, Guarded::MAJ, Guarded::ERR, Guarded::Rec};
}

// Accepts 1 to 4, blanks around it ignored: " 3 " and "03" pass, "5" and "+2" do not.
bool StartZoomAccepted(const QString &text)
{
    const QString level = text.trimmed();
    if (level.isEmpty()) return false;
    for (const QChar c : level) {
        if (c < u'0' || c > u'9') return false;
    }
    // A run of digits too long for an int converts to 0, which the range test then refuses.
    const int value = level.toInt();
    return value >= 1 && value <= 4;
}

// An empty optional means "leave as is": neither its setting nor its flag is touched by the
// guarded writes below.
void SaveOptions(const OptionsDraft &given)
{
    OptionsDraft d = given;
    // What the rights protect stays as stored, whatever the window showed.
    for (Guarded g : GuardedByRights(db::UserRights)) {
        // Each value GuardedByRights can return needs a case here, since the pointer is
        // dereferenced after the switch.
        std::optional<bool> *field = nullptr;
        switch (g) {
        case Guarded::Log:
            field = &d.Log;
            break;
        case Guarded::Abr:
            field = &d.Abr;
            break;
        case Guarded::Mir:
            field = &d.Mir;
            break;
        case Guarded::Rng:
            field = &d.Rng;
            break;
        case Guarded::Cnf:
            field = &d.Cnf;
            break;
        case Guarded::CpE:
            field = &d.CpE;
            break;
        case Guarded::Aid:
            field = &d.Aid;
            break;
        case Guarded::MAJ:
            field = &d.MAJ;
            break;
        case Guarded::ERR:
            field = &d.ERR;
            break;
        case Guarded::Rec:
            field = &d.Rec;
            break;
        }
        field->reset();
    }

    const auto save = [](const char *key, const QString &value) {
        core::SettingSave(QString::fromUtf8(key), value);
    };
    const auto saveFlag = [&save](const char *key, const std::optional<bool> &value) {
        if (value) save(key, core::boolSetting(*value));
    };
    {
        db::Transaction transaction(db::Writes::OwnSettings);
        save("InfoBulles", core::boolSetting(d.Tip));
        saveFlag("TTBalloon", d.Bal);
        saveFlag("Login", d.Log);
        saveFlag("Abrégé", d.Abr);
        saveFlag("Plan", d.Mir);
        saveFlag("BtnCns", d.CES);
        saveFlag("FermMenu", d.Men);
        saveFlag("Rappels", d.Rng);
        saveFlag("MesCnf", d.Cnf);
        saveFlag("AgrMnu", d.SRz);
        save("MnuPop", core::boolSetting(d.Pop));
        // Without Pop the typed text is ignored and "6" is stored.
        save("AgrNag", d.Pop ? d.AgrNag.trimmed() : QStringLiteral("6"));
        saveFlag("PuvPua", d.PUV);
        save("intTriDate", core::boolSetting(d.TDt));
        saveFlag("TriMois", d.Mes);
        save("FmtExp", d.FmtExp);
        // The inventory's order is a choice of the workbook export alone.
        if (d.FmtExp == QLatin1String("4")) save("TriExp", d.Tri ? QStringLiteral("1") : QStringLiteral("2"));
        // This choice is stored as "1" or "2", so saveFlag does not fit it.
        if (d.Cro) save("OrdTri", *d.Cro ? QStringLiteral("1") : QStringLiteral("2"));
        saveFlag("Coupon", d.CpE);
        if (d.CarSepar) save("CarSepar", separator(*d.CarSepar));
        if (d.DecSepar) save("DecSepar", separator(*d.DecSepar));
        // Stored inverted, as ReadStoredOptions expects: Aid on is saved as false.
        if (d.Aid) save("QHelp", core::boolSetting(!*d.Aid));
        saveFlag("MLang", d.Tra);
        saveFlag("MajAuto", d.MAJ);
        saveFlag("MailErr", d.ERR);
        saveFlag("TitRec", d.Rec);
        transaction.commit();
    }

    // The flags follow what is now stored.
    core::InfoBullesOn = d.Tip;
    core::TTBalloonOn = d.Tip && d.Bal.value_or(false);
    if (d.Log) db::LoginOn = *d.Log;
    if (d.Abr) core::AbregeOn = *d.Abr;
    if (d.Mir) core::PlanOn = *d.Mir;
    if (d.CES) core::BtnCnsOn = *d.CES;
    if (d.Men) core::FermMenuOn = *d.Men;
    if (d.Rng) core::RappelsOn = *d.Rng;
    if (d.Cnf) core::MesCnfOn = *d.Cnf;
    if (d.SRz) core::AgrMnuOn = *d.SRz;
    if (d.PUV) core::PuvPuaMode = *d.PUV ? 1 : 0;
    core::FmtExpCode = d.FmtExp;
    if (d.CpE) core::CouponOn = *d.CpE;
    if (d.Aid) {
        // Must run before the next line, which overwrites the previous state kept here; switching
        // Aid off leaves HelpFileWasOn alone.
        if (*d.Aid) core::HelpFileWasOn = core::HelpCheckOn;
        core::HelpCheckOn = *d.Aid;
    }
    if (d.MAJ) core::MajAutoOn = *d.MAJ;
    if (d.ERR) core::MailErrOn = *d.ERR;
    if (d.Rec) core::TitRecOn = *d.Rec;
    core::SettingRequery();
    stock::MainRefresh = QStringLiteral("1");
}

} // namespace options
