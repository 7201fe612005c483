/*
 * Works out which menu titles, entries and quick buttons of the main window can be used, then sets
 * its caption. Aff_Fmirl1_Init copies the present state into an Availability, currentFacts takes a
 * snapshot of the globals, applyAvailabilityRules edits the copy, and a local guard writes it back
 * and renders. The rules share one state and a later rule overrides an earlier one, so their order
 * is part of the result.
 */
#include "windows/main/menu_availability.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/start.h"
#include "data/db/connection.h"
#include "data/db/open_data_file.h"
#include "data/db/owners.h"
#include "data/stock/stock_list_state.h"
#include "data/update/program_versions.h"
#include "windows/main/main_window.h"
#include "windows/main/menu_column.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>

namespace mainwin {

namespace {

// Menus by their place in the bar.
enum Menu { Fichier = 1, Saisie, Etats, Consultation, Maintenance, Preferences, Aide, Downloads };

// The user account that a connection takes when no user is given.
const QString kDefaultUser = QStringLiteral("admin");

// The match is exact and keeps letter case; empty rights match none of the codes.
bool isOneOf(const QString &rights, std::initializer_list<const char *> codes)
{
    for (const char *c : codes) {
        if (rights == QLatin1String(c)) return true;
    }
    return false;
}

} // namespace

// Title and arrow change together, and an enabled title gets the closed arrow whatever it had
// before. Titles count from 1, so slot 0 stays unused.
void Availability::enableTitle(int n)
{
    title.at(std::size_t(n)) = true;
    arrow.at(std::size_t(n)) = Arrow::Closed;
}

void Availability::disableTitle(int n)
{
    title.at(std::size_t(n)) = false;
    arrow.at(std::size_t(n)) = Arrow::None;
}

// Changes existing entries and does not grow the list: the caller must first have filled the
// menu's vector up to the highest index named.
void Availability::set(int n, std::initializer_list<int> entries, bool enabled)
{
    for (int i : entries)
        entry.at(std::size_t(n))[i] = enabled;
}

void Availability::setQuick(std::initializer_list<int> buttons, bool enabled)
{
    for (int b : buttons)
        quick.at(std::size_t(b)) = enabled;
}

bool hasOldProgramFiles()
{
    // The versions that updates installed, as the earlier versions window lists them.
    if (!update::InstalledVersions().isEmpty()) return true;
    static const QStringList languages = {QStringLiteral("Spanish"), QStringLiteral("French"),
                                          QStringLiteral("English"), QStringLiteral("German"),
                                          QStringLiteral("Dutch"),   QStringLiteral("Portuguese"),
                                          QStringLiteral("Italian"), QStringLiteral("Catalan")};
    const QLatin1String suffix(".backup");
    // Names compared as a name filter would, without letter case (no pattern to compile).
    for (const QString &f : QDir(core::AppDir).entryList(QDir::Files)) {
        // "French.backup" leaves "French", which is in the list, so it is passed over;
        // "Setup.exe.backup" leaves "Setup.exe" and counts.
        if (f.endsWith(suffix, Qt::CaseInsensitive) && !languages.contains(f.left(f.size() - suffix.size())))
            return true;
    }
    return false;
}

AvailabilityFacts currentFacts()
{
    AvailabilityFacts f;
    f.DbPath = db::DbPath;
    f.DataFileName = db::DbName;
    f.UserRights = db::UserRights;
    f.UserName = db::UserName;
    f.CurCli = core::CurCli;
    f.LoginOn = db::LoginOn;
    f.PlanOn = core::PlanOn;
    f.NetworkFile = db::isNetworkPath(db::DbPath);
    f.HasOldFiles = hasOldProgramFiles();
    f.rows = readRowPresence();
    return f;
}

// Reads only f and changes only a. The sequence is: switch off, grant by owner and stock, correct
// by file type and plan, then restrict or grant by rights.
void applyAvailabilityRules(Availability &a, const AvailabilityFacts &f)
{
    const RowPresence &c = f.rows;
    const bool hasOwner = f.CurCli > 0 && c.Client;
    const bool hasStock = c.StockLine;
    // Only the last three letters count, in either case: "cave.mdb" gives "MDB", while an empty
    // name gives false.
    const bool mdbFile = f.DataFileName.right(3).toUpper() == QLatin1String("MDB");
    const QString &rights = f.UserRights;
    // Blank rights count as unrestricted; "LEC" and "ADM" are both restricted.
    const bool restricted =
        !rights.trimmed().isEmpty() && rights != QLatin1String("ALL") && rights != QLatin1String("ECR");
    const bool hasRefData = c.Categ || c.App || c.Cru || c.Titre || c.Art || c.Cont || c.Cond || c.Mill ||
                            c.Fournisseur || c.TypFou || c.Terroir || c.Classement;
    const bool netAdmUser = f.NetworkFile && f.UserName.toLower() == kDefaultUser;

    // The titles of Maintenance and Preferences are not reset here, so they keep their last state
    // unless a rule below names them.
    a.disableTitle(Etats);
    a.set(Etats, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, false);
    if (!f.DbPath.isEmpty())
        a.set(Fichier, {0, 7}, true);
    else
        a.set(Fichier, {0}, false);
    a.disableTitle(Saisie);
    a.disableTitle(Consultation);
    a.set(Saisie, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false);
    a.set(Consultation, {0, 1, 2, 3, 4, 5, 6, 7}, false);
    a.set(Maintenance, {0, 3, 4, 5, 6}, false);
    a.set(Maintenance, {8}, f.HasOldFiles);
    a.set(Maintenance, {9}, true);
    if (netAdmUser) a.set(Maintenance, {0}, true);
    a.setQuick({0}, true);

    // Without an owner even quick button 0, switched on just above, goes off again.
    if (!hasOwner) {
        a.setQuick({0, 1, 2, 3, 4, 5}, false);
    } else {
        a.setQuick({5}, true);
        a.enableTitle(Saisie);
        a.set(Saisie, {0}, true);
        if (c.TypMet) a.set(Saisie, {4, 5}, true);
        a.set(Maintenance, {6}, true);
        // An owner without stock keeps quick button 0 alone; button 5, granted a few lines up, is
        // withdrawn.
        if (!hasStock) {
            a.setQuick({1, 2, 3, 4, 5}, false);
            if (hasRefData) a.set(Maintenance, {3, 4}, true);
        } else {
            a.set(Saisie, {1}, true);
            a.enableTitle(Etats);
            a.set(Saisie, {2, 3, 4}, true);
            if (c.Met) a.set(Saisie, {6}, true);
            a.set(Saisie, {7, 8}, true);
            a.set(Etats, {3, 4, 5, 6, 7, 8}, true);
            if (c.Sortie) a.set(Etats, {9, 10, 11}, true);
            if (f.PlanOn) a.set(Etats, {12}, true);
            a.set(Consultation, {0}, true);
            if (c.Rng) a.set(Consultation, {1}, true);
            if (c.Fournisseur) a.set(Consultation, {2}, true);
            a.set(Consultation, {3}, true);
            if (c.CruMet) a.set(Consultation, {4}, true);
            if (c.Deg) a.set(Consultation, {5}, true);
            if (c.Etiquet) a.set(Consultation, {6}, true);
            a.set(Consultation, {7}, true);
            a.set(Maintenance, {3, 4, 5}, true);
            a.setQuick({0, 1, 2, 3, 4, 5}, true);
        }
    }
    if (c.Pays) {
        a.enableTitle(Maintenance);
        if (c.Terroir && c.App) a.set(Maintenance, {5}, true);
    }
    if (!mdbFile) {
        a.disableTitle(Maintenance);
        a.disableTitle(Saisie);
        a.set(Fichier, {4, 6}, false);
        a.setQuick({0, 1}, false);
    } else if (hasStock) {
        a.set(Fichier, {4, 6}, true);
        a.enableTitle(Maintenance);
        // Stock rows without a current owner leave these entries off, so Saisie and Consultation
        // stay disabled although Maintenance is enabled.
        const QVector<bool> &s = a.entry.at(Saisie);
        if (s.at(0) || s.at(1) || s.at(2) || s.at(3)) a.enableTitle(Saisie);
        const QVector<bool> &k = a.entry.at(Consultation);
        if (k.at(0) || k.at(1) || k.at(2) || k.at(3) || k.at(4) || k.at(5) || k.at(6))
            a.enableTitle(Consultation);
    }
    // Needs an owner but no stock, so with the plan on, entry 9 can be available while the stock
    // entries are off.
    if (f.PlanOn && hasOwner) {
        a.set(Saisie, {9}, true);
        if (c.Rng) a.set(Consultation, {1}, true);
    }
    a.set(Preferences, {0, 1, 2}, true);
    // Must follow the grants above, because it takes them back. Saisie 2 and 3 keep their value
    // here, but the disabled title closes the way to them.
    if (restricted) {
        a.set(Fichier, {1}, false);
        a.set(Saisie, {0, 1, 4, 5, 6, 7, 8, 9}, false);
        a.set(Fichier, {7}, false);
        if (rights == QLatin1String("ADM")) a.set(Preferences, {1, 2}, false);
        a.disableTitle(Saisie);
        a.enableTitle(Maintenance);
        a.set(Maintenance, {0, 3, 4, 5, 6, 7}, false);
        a.setQuick({0, 1}, false);
    }
    a.set(Fichier, {3}, true);
    if (isOneOf(rights, {"ECR", "ALL"})) {
        a.set(Fichier, {1, 2}, true);
        a.enableTitle(Consultation);
        a.enableTitle(Preferences);
    }
    // Entry 7 and entries 1 and 2 exclude each other here: "ALL" gets 7, other rights get 1 and 2.
    // "ADM" regains 7 further down and keeps both others.
    a.set(Maintenance, {7}, false);
    a.set(Maintenance, {2, 1}, true);
    if (rights == QLatin1String("ALL")) {
        a.set(Maintenance, {7}, true);
        a.set(Maintenance, {2, 1}, false);
    }
    if (isOneOf(rights, {"LEC", "ECR", "ALL"})) a.set(Maintenance, {0}, true);
    // Comes last so that no general rule grants anything back. For "ADM", Maintenance ends with 0,
    // 1, 2, 7 and 9 on, plus 8 when old program files exist.
    if (rights == QLatin1String("ADM")) {
        a.set(Fichier, {0, 2, 3, 6, 7}, false);
        a.disableTitle(Etats);
        a.disableTitle(Consultation);
        a.set(Consultation, {1}, false);
        a.setQuick({5, 4, 3, 2}, false);
        a.enableTitle(Maintenance);
        a.set(Maintenance, {0, 7}, true);
        a.set(Maintenance, {3, 4}, false);
        a.set(Saisie, {2, 3}, false);
        a.set(Maintenance, {5, 6}, false);
    }
    // No rule changes these three titles, so their arrows are derived from the title state here;
    // an open arrow becomes closed.
    for (int n : {int(Fichier), int(Aide), int(Downloads)})
        a.arrow.at(std::size_t(n)) = a.title.at(std::size_t(n)) ? Arrow::Closed : Arrow::None;
    for (int n = Saisie; n <= Preferences; ++n) {
        if (!a.title.at(std::size_t(n))) a.arrow.at(std::size_t(n)) = Arrow::None;
    }
}

void Fmirl1::Aff_Fmirl1_Init(bool blnExcept)
{
    stock::EtatOption = QStringLiteral("0");
    core::MainReinit = false;
    core::MakeVersionCaption();
    MenuStack &stack = menus();
    // Comes before the copy below is taken, since writing that copy back would undo title or arrow
    // changes made in between.
    stack.closeOtherMenus(99);
    MnuP0->render();

    Availability a;
    for (int n = 1; n <= kMenuCount; ++n) {
        const MenuState &m = stack.menu(n);
        a.title.at(std::size_t(n)) = m.titleEnabled;
        a.arrow.at(std::size_t(n)) = m.arrow;
        // Gives each vector as many elements as the menu has entries, which the rules and the
        // write-back both index.
        for (const EntryState &e : m.entries)
            a.entry.at(std::size_t(n)).append(e.enabled);
    }
    for (int b = 0; b < 8; ++b)
        a.quick.at(std::size_t(b)) = MCde.at(std::size_t(b))->isEnabled();

    // The rules; an error stops them where it comes, what they set so far stays set.
    struct Apply
    {
        Fmirl1 *w;
        Availability *a;
        // Runs at the end of the inner block and also when an exception unwinds it, so the window
        // receives whatever the rules had set by then.
        ~Apply()
        {
            MenuStack &s = w->menus();
            for (int n = 1; n <= kMenuCount; ++n) {
                s.menu(n).titleEnabled = a->title.at(std::size_t(n));
                s.menu(n).arrow = a->arrow.at(std::size_t(n));
                for (int i = 0; i < s.menu(n).entries.size(); ++i)
                    s.entry(n, i).enabled = a->entry.at(std::size_t(n)).at(i);
            }
            for (int b = 0; b < 8; ++b)
                w->MCde.at(std::size_t(b))->setEnabled(a->quick.at(std::size_t(b)));
            w->MnuP0->render();
        }
    };
    {
        // Declared before the facts are read: if reading them throws, the unchanged copy is
        // written back.
        Apply apply{this, &a};
        const AvailabilityFacts facts = currentFacts();
        db::CaptionFileName = facts.DataFileName;
        applyAvailabilityRules(a, facts);
    }
    // Has to wait until the guard has written its copy, which would otherwise overwrite titles and
    // entries set by the layout.
    if (!blnExcept) {
        stack.applyMaintenanceLayout(db::LoginOn);
        MnuP0->render();
    }
    mnuSR->menuAction()->setVisible(true);
    bgdFer->setVisible(true);

    // The id is set even when it is 0. The lookup is then skipped, and updateCaption tests the id,
    // so a name left from an earlier owner is not shown.
    db::Client.Cli_Id = core::CurCli;
    if (core::CurCli != 0) db::ClientFindId(db::Client);
    updateCaption();
}

void Fmirl1::updateCaption()
{
    // The caption names the open data file, and its owner when there is one.
    QString caption = core::AppTitle + QStringLiteral(" '") + db::CaptionFileName.toLower() + u'\'';
    // One filled name is enough to add the owner; if both are blank the caption ends after the
    // file name.
    if (db::Client.Cli_Id != 0 && !(db::Client.Nom.isBlank() && db::Client.Prénom.isBlank()))
        caption += QStringLiteral("   ") + db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed();
    setWindowTitle(caption);
}

} // namespace mainwin
