/*
 * Holds the fixed design of the main window's menus and quick buttons as tables, with the lookups
 * that read them. Menus are numbered from 1 for callers and stored from 0, while the entries of a
 * menu are numbered from 0 in both places. findEntry turns a control name into such a pair of
 * numbers, and each quick button carries one. The position of an entry in its list is therefore
 * part of its identity: inserting or moving one changes what the stored pairs and the names from
 * entryLabelName refer to.
 */
#include "data/main/menu_layout.h"

namespace mainwin {

namespace {

// Short names that keep the entry rows readable. In the tables below, the number that ends a row
// is other than 0 exactly when the row has kTopic; rows with kNone or kCtx end with 0. Keep the
// two in step when changing a row.
constexpr MoveHelp kNone = MoveHelp::None;
constexpr MoveHelp kTopic = MoveHelp::Topic;
constexpr MoveHelp kCtx = MoveHelp::CtxOnly;

// Fills the table once, for menuDesigns. The values are given by position, so their order must
// follow the declaration of MenuDesign and of its entry and line types: a field added in the
// middle there shifts the values after it here.
std::array<MenuDesign, kMenuCount> makeDesigns()
{
    std::array<MenuDesign, kMenuCount> m;
    // The list order is not the order of the first number in the rows: MFQuit stands at index 5
    // with 2430, MFRest at index 6 with 2100, and MFImpExp comes last with 1080. Don't sort the
    // rows, because the quick buttons refer to indexes 4 (MFSauv) and 5 (MFQuit). Each line's
    // number is 30 less than that of the entry it precedes: Line1 has 330 and MFNou 360, Line3 has
    // 1740 and MFSauv 1770.
    m[0] = {
        "MnuP10",
        "MnuI1",
        "MnuL10",
        "MnuI10",
        "MnuP11",
        "Fmirl10000mnu",
        "&Fichier",
        "Fmirl10010tip",
        180,
        435,
        2835,
        1002,
        {
            {"MFCpte", 0, 375, "Fmirl10382mnu", "&Compte", "Fmirl10672tip", "IconMFCpte", false, kTopic,
             1002},
            {"MFNou", 360, 375, "Fmirl10002mnu", "&Nouveau", "Fmirl10848tip", "IconMFNou", false, kTopic,
             1210},
            {"MFOuv", 720, 375, "Fmirl10004mnu", "&Ouvrir", "Fmirl10566tip", "IconMFOuv", false, kCtx, 0},
            {"MFDec", 1440, 375, "Fmirl10006mnu", "&Décor", "Fmirl12396tip", "Image6", false, kTopic, 1230},
            {"MFSauv", 1770, 345, "Fmirl10008mnu", "&Sauvegarder", "Fmirl10338tip", "Image9", false, kNone,
             0},
            {"MFQuit", 2430, 345, "Fmirl10014mnu", "&Quitter", "Fmirl10564tip", "Image53", false, kTopic,
             1002},
            {"MFRest", 2100, 345, "Fmirl11392mnu", "Res&taurer", "Fmirl12402tip", "Image10", false, kNone, 0},
            {"MFImpExp", 1080, 345, "Fmirl12112mnu", "&Importer/Exporter", "", "Image58", false, kTopic,
             1002},
        },
        {{"Line1", 330}, {"Line2", 1050}, {"Line2a", 1410}, {"Line3", 1740}}};
    // The quick buttons use indexes 0 (MSEnt) and 1 (MSSor) of this menu. The lines keep the
    // distance of 30 here too: Line4 has 720 and MSMod 750. MFEtiq and MFNRg end with 1002, the
    // number of the first menu, and not with this menu's own 1005, so a row's last number can't be
    // derived from its menu.
    m[1] = {
        "MnuP20",
        "MnuI2",
        "MnuL20",
        "MnuI20",
        "MnuP21",
        "Fmirl10036mnu",
        "&Saisie",
        "Fmirl10026tip",
        750,
        435,
        3720,
        1005,
        {
            {"MSEnt", 0, 375, "Fmirl10038mnu", "&Entrées", "Fmirl10572tip", "IconMSEnt", true, kNone, 0},
            {"MSSor", 360, 375, "Fmirl10040mnu", "S&orties", "Fmirl10574tip", "IconMSSor", true, kNone, 0},
            {"MSMod", 750, 375, "Fmirl12890mnu", "Modifications", "Fmirl12892tip", "IconMSMod", true, kNone,
             0},
            {"MSSup", 1110, 375, "Fmirl10246mnu", "Su&ppressions", "Fmirl12404tip", "IconMSSup", true, kNone,
             0},
            {"MTypMet", 1500, 375, "Fmirl11290mnu", "&Types de Mets", "Fmirl12406tip", "IconMTypMet", true,
             kNone, 0},
            {"MMets", 1860, 375, "Fmirl11292mnu", "&Mets", "Fmirl12408tip", "IconMMets", false, kTopic, 1005},
            {"MAccVM", 2220, 375, "Fmirl11590mnu", "&Accord Mets - Vins", "Fmirl12410tip", "IconMAccVM",
             false, kTopic, 1005},
            {"MFDeg", 2580, 375, "Fmirl11932mnu", "&Fiche de Dégustation", "Fmirl12412tip", "IconMFDeg",
             false, kTopic, 1005},
            {"MFEtiq", 2970, 375, "Fmirl10498mnu", "&Etiquettes", "Fmirl12398tip", "IconMFEtiq", false,
             kTopic, 1002},
            {"MFNRg", 3330, 345, "Fmirl11216mnu", "Nouveau &Rangement", "Fmirl12400tip", "IconMFNRg", false,
             kTopic, 1002},
        },
        {{"Line4", 720}, {"Line4a", 1470}, {"Line4b", 2940}}};
    // The first three entries are the targets of quick buttons, so new ones belong after them.
    // Line5, at 2355, precedes LMESt at 2385, and Line5a, at 4170, precedes LInv at 4200; moving
    // either entry means moving its line as well.
    m[2] = {"MnuP30",
            "MnuI3",
            "MnuL30",
            "MnuI30",
            "MnuP31",
            "Fmirl10016mnu",
            "&Etats",
            "Fmirl10536tip",
            1320,
            435,
            4590,
            1003,
            {
                {"MEStd", 0, 345, "Fmirl10018mnu", "S&tandard", "Fmirl10578tip", "IconMEStd", false, kTopic,
                 1003},
                {"MESp", 330, 345, "Fmirl10020mnu", "S&pécifiques", "Fmirl10576tip", "IconMESp", false,
                 kTopic, 1003},
                {"MEaCo", 660, 345, "Fmirl10248mnu", "&A consommer", "Fmirl10570tip", "IconMEaCo", false,
                 kTopic, 1003},
                {"MEsz", 990, 345, "Fmirl10025mnu", "&Soldes à zéro", "Fmirl12414tip", "IconMEsz", false,
                 kTopic, 1003},
                {"MEvar", 1320, 345, "Fmirl11322mnu", "&Vins à ranger", "Fmirl12416tip", "IconMEvar", false,
                 kTopic, 1003},
                {"MEPU0", 1680, 345, "Fmirl10638mnu", "&Vins sans Prix", "Fmirl12418tip", "IconMEPU0", false,
                 kTopic, 1003},
                {"MEVaS", 2055, 345, "Fmirl11970mnu", "&Vins à sortir", "Fmirl12420tip", "IconMEVaS", false,
                 kTopic, 1003},
                {"LMESt", 2385, 345, "Fmirl10028mnu", "E&ntrées Standard", "Fmirl12422tip", "IconLMESt",
                 false, kTopic, 1003},
                {"LMESp", 2715, 345, "Fmirl10030mnu", "Entrées Spécifiques", "Fmirl12424tip", "IconLMESp",
                 false, kTopic, 1003},
                {"LMSSt", 3010, 345, "Fmirl10032mnu", "So&rties Standard", "Fmirl12426tip", "IconLMSSt",
                 false, kTopic, 1003},
                {"LMSSp", 3420, 345, "Fmirl10034mnu", "So&rties Spécifiques", "Fmirl12428tip", "IconLMSSp",
                 false, kTopic, 1003},
                {"LTSr", 3795, 345, "Fmirl10752mnu", "T&ypes de Sortie", "Fmirl13110tip", "IconLTSr", false,
                 kTopic, 1003},
                {"LInv", 4200, 345, "Fmirl11528mnu", "&Inventaire", "Fmirl12430tip", "Image35", false, kTopic,
                 1003},
            },
            {{"Line5", 2355}, {"Line5a", 4170}}};
    // Index 0 (MECo) is the target of a quick button. Two text keys also occur in the second menu:
    // Fmirl11590mnu for MAccVM and MCAMV, and Fmirl10498mnu for MFEtiq and MCEti. A change to
    // either text in the resources reaches both menus, although the French texts written beside
    // the keys differ. This menu has no lines.
    m[3] = {
        "MnuP40",
        "MnuI4",
        "MnuL40",
        "MnuI40",
        "MnuP41",
        "Fmirl10024mnu",
        "&Consultation",
        "Fmirl10654tip",
        1890,
        435,
        2925,
        1008,
        {
            {"MECo", 0, 375, "Fmirl10770mnu", "&Vins", "Fmirl10568tip", "IconMECo", false, kTopic, 1008},
            {"MECCa", 360, 375, "Fmirl11214mnu", "&Mirl", "Fmirl12432tip", "IconMECCa", false, kTopic, 1008},
            {"MECFo", 720, 375, "Fmirl10754mnu", "&Fournisseurs", "Fmirl12434tip", "IconMECFo", false, kTopic,
             1008},
            {"MECHi", 1080, 375, "Fmirl10854mnu", "&Historique", "Fmirl12436tip", "IconMECHi", false, kTopic,
             1008},
            {"MCAMV", 1440, 375, "Fmirl11590mnu", "&Accord Mets Vins", "Fmirl12438tip", "IconMCAMV", false,
             kTopic, 1008},
            {"MCDeg", 1800, 375, "Fmirl11950mnu", "Fiche de &Dégustation", "Fmirl12440tip", "IconMCDeg",
             false, kTopic, 1008},
            {"MCEti", 2160, 435, "Fmirl10498mnu", "Étiquettes", "Fmirl12802tip", "IconMCEti", false, kTopic,
             1008},
            {"MCReq", 2595, 375, "Fmirl12634mnu", "Re&quêtes", "Fmirl12804tip", "IconMCReq", false, kNone, 0},
        },
        {}};
    // Line7 has the same number as MMCompDB, 2520, unlike the other lines, which stand 30 before
    // their entry; Line6, at 1050, keeps that distance from MMLib at 1080. MMSauv ends with 1002,
    // the first menu's number, where the other kTopic rows here end with 1006.
    m[4] = {"MnuP50",
            "MnuI5",
            "MnuL50",
            "MnuI50",
            "Mnup51",
            "Fmirl10042mnu",
            "&Maintenance",
            "Fmirl10664tip",
            2460,
            435,
            3630,
            1006,
            {
                {"MMUID", 0, 375, "Fmirl11104mnu", "&Groupes et utilisateurs", "Fmirl12442tip", "Image27",
                 false, kTopic, 1006},
                {"MMUser", 360, 375, "Fmirl11108mnu", "&Utilisateur en cours", "Fmirl12444tip", "Image28",
                 false, kTopic, 1006},
                {"MMChUser", 720, 375, "Fmirl11106mnu", "C&hanger d'utilisateur", "Fmirl12446tip", "Image29",
                 false, kNone, 0},
                {"MMLib", 1080, 375, "Fmirl10044mnu", "&Modifications", "Fmirl12448tip", "Image30", false,
                 kTopic, 1006},
                {"MMSElm", 1440, 375, "Fmirl10046mnu", "&Suppressions", "Fmirl12450tip", "Image31", false,
                 kTopic, 1006},
                {"MMDep", 1800, 375, "Fmirl10534mnu", "Dé&placements", "Fmirl12452tip", "Image32", false,
                 kTopic, 1006},
                {"MFDev", 2160, 375, "Fmirl10500mnu", "&Devises", "Fmirl12454tip", "Image33", false, kTopic,
                 1006},
                {"MMCompDB", 2520, 375, "Fmirl10682mnu", "&Compactage DataBase", "Fmirl12456tip", "Image34",
                 false, kTopic, 1006},
                {"MMVers", 2880, 375, "Fmirl12328mnu", "&Version Antérieure", "Fmirl12460tip", "Image59",
                 false, kTopic, 1006},
                {"MMSauv", 3240, 375, "Fmirl12864mnu", "&Sauvegardes", "Fmirl12884tip", "Image62", false,
                 kTopic, 1002},
            },
            {{"Line6", 1050}, {"Line7", 2520}}};
    // No quick button points into this menu or the two after it, so only findEntry and the label
    // names depend on the order of their entries.
    m[5] = {"MnuP60",
            "MnuI6",
            "MnuL60",
            "MnuI60",
            "MnuP61",
            "Fmirl10430mnu",
            "&Préférences",
            "Fmirl10670tip",
            3060,
            375,
            1530,
            1012,
            {
                {"MFPLng", 0, 375, "Fmirl11626mnu", "&Langue", "Fmirl12462tip", "IconMFPLng", false, kCtx, 0},
                {"MFCIm", 360, 375, "Fmirl10012mnu", "&Config Impression", "Fmirl11060tip", "IconMFCIm",
                 false, kTopic, 1012},
                {"MFRIm", 720, 375, "Fmirl10452mnu", "&Réglage Impression", "Fmirl12466tip", "IconMFRIm",
                 false, kNone, 0},
                {"MFPOpt", 1080, 375, "Fmirl10824mnu", "&Options", "Fmirl12468tip", "IconMFPOpt", false,
                 kNone, 0},
            },
            {}};
    m[6] = {
        "MnuP70",
        "MnuI7",
        "MnuL70",
        "MnuI70",
        "MnuP71",
        "Fmirl10050mnu",
        "&Aide",
        "Fmirl10690tip",
        3630,
        375,
        1860,
        1007,
        {
            {"MAHlp", 0, 375, "Fmirl10052mnu", "&Index", "Fmirl12470tip", "IconMAHlp", false, kTopic, 1007},
            {"MAMan", 360, 375, "Fmirl13004mnu", "&Manuel", "Fmirl13006tip", "IconMAMan", false, kTopic,
             1007},
            {"MAhl", 720, 375, "Fmirl10060mnu", "&Hot Line", "Fmirl12472tip", "IconMAhl", false, kTopic,
             1007},
            {"MPageWeb", 1080, 375, "Fmirl10712mnu", "&Page Web", "Fmirl12476tip", "IconMPageWeb", true,
             kNone, 0},
            {"MAApr", 1440, 375, "Fmirl10048mnu", "&A propos...", "Fmirl12478tip", "IconMAApr", false, kTopic,
             1007},
        },
        {}};
    m[7] = {"MnuP80",
            "MnuI8",
            "MnuL80",
            "MnuI80",
            "MnuP81",
            "Fmirl12740mnu",
            "&Downloads",
            "Fmirl12762tip",
            4200,
            465,
            1485,
            1620,
            {
                {"MDFicAid", 0, 375, "Fmirl11218mnu", "&Fichiers d'Aide", "Fmirl12474tip", "IconMDFicAid",
                 false, kNone, 0},
                {"MDManuel", 360, 375, "Fmirl12738mnu", "&Manuels", "Fmirl12764tip", "IconMDManuel", false,
                 kNone, 0},
                {"MDMaj", 720, 375, "Fmirl11184mnu", "Mise à &Jour", "Fmirl12458tip", "IconMDMaj", false,
                 kNone, 0},
                {"MDLang", 1080, 375, "Fmirl12742mnu", "&Langues", "Fmirl12766tip", "IconMDLang", false,
                 kNone, 0},
            },
            {}};
    return m;
}

} // namespace

// Built on the first call and kept until the program ends, so references to a menu or its entries
// stay valid for callers that hold them.
const std::array<MenuDesign, kMenuCount> &menuDesigns()
{
    static const std::array<MenuDesign, kMenuCount> designs = makeDesigns();
    return designs;
}

// Takes the number from 1: menuDesign(1) is m[0]. A number out of range, 0 included, makes at()
// throw std::out_of_range, since 0 - 1 becomes a very large index.
const MenuDesign &menuDesign(int n)
{
    return menuDesigns().at(std::size_t(n - 1));
}

// The menu counts from 1 and the entry from 0, so the first entry of the second menu gives
// "MnuLIt2(0)".
QString entryLabelName(int n, int i)
{
    return QStringLiteral("MnuLIt%1(%2)").arg(n).arg(i);
}

// Compares whole names, letter case included, and looks only at entries, not at the controls of
// the menu itself. "MFQuit" gives n = 1 and i = 5, a pair that menuDesign and entryLabelName take
// as it is. When nothing matches, n and i keep their former values, so test the result before
// using them. A name must occur only once, because the first match ends the search.
bool findEntry(const QString &control, int *n, int *i)
{
    for (int m = 1; m <= kMenuCount; ++m) {
        const QVector<EntryDesign> &entries = menuDesign(m).entries;
        for (int e = 0; e < entries.size(); ++e) {
            if (control == QLatin1String(entries.at(e).control)) {
                *n = m;
                *i = e;
                return true;
            }
        }
    }
    return false;
}

const std::array<QuickButtonDesign, 8> &quickButtonDesigns()
{
    // The last two numbers of a row are the menu, from 1, and the entry in it, from 0: 2, 1 is
    // MSSor and 1, 5 is MFQuit. Each row also repeats the tip key of that entry, such as
    // Fmirl10564tip for MFQuit, which helps to check a pair after the menus change. Nothing here
    // verifies the pairs.
    static const std::array<QuickButtonDesign, 8> buttons = {{
        {"Fmirl10376btn", "Ent&rées", "Fmirl10572tip", "Fmirl13484ttt", 2, 0},
        {"Fmirl10476btn", "Sort&ies", "Fmirl10574tip", "Fmirl13486ttt", 2, 1},
        {"Fmirl10242btn", "E&tats Standard", "Fmirl10578tip", "Fmirl13488ttt", 3, 0},
        {"Fmirl10244btn", "Etats Spéci&fiques", "Fmirl10576tip", "Fmirl13490ttt", 3, 1},
        {"Fmirl10022btn", "A c&onsommer", "Fmirl10570tip", "Fmirl13492ttt", 3, 2},
        {"Fmirl10336btn", "Co&nsultation", "Fmirl10568tip", "Fmirl13494ttt", 4, 0},
        {"Fmirl10008btn", "&Sauvegarde", "Fmirl10338tip", "Fmirl13496ttt", 1, 4},
        {"Fmirl10014btn", "&Quitter", "Fmirl10564tip", "Fmirl13498ttt", 1, 5},
    }};
    return buttons;
}

} // namespace mainwin
