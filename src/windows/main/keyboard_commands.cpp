#include "windows/main/keyboard_commands.h"

#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/main/menu_layout.h"
#include "ui/frame/window_geometry.h"
#include "windows/main/main_window.h"
#include "windows/main/menu_column.h"

#include <QPushButton>
#include <QString>
#include <QVector>

namespace mainwin {

namespace {

// The languages of the tables, in the order of their columns.
const char *const kLanguages[8] = {"French", "Spanish",    "English", "German",
                                   "Dutch",  "Portuguese", "Italian", "Catalan"};

// Who a key acts for.
enum class Rights {
    Any,
    AdmButFrench, // "ADM" only, but any user in French
    LecEcr,       // "LEC" or "ECR" only
};

struct KeyRow
{
    int menu;
    int entry;        // -1: the menu's title toggle
    const char *keys; // one letter per language; '-' none, '?' the key of code 191
    Rights rights = Rights::Any;
};

// Direct keys (no menu open), then the keys of menus 1 to 8.
const QVector<QVector<KeyRow>> &tables()
{
    static const QVector<QVector<KeyRow>> t = {
        {
            {1, -1, "FAFFBFFF"},
            {2, -1, "SDDIIEIE"},
            {3, -1, "EIRBRRRI"},
            {4, -1, "CVBSVCVV"},
            {5, -1, "MMMWOMMM"},
            {6, -1, "PPPEKPPP"},
            {7, -1, "AYHHHAAA"},
            {8, -1, "T-WDDDDD"},
            {2, 0, "NENGENGN"},
            {2, 1, "OSE-GIUO"},
            {3, 0, "DNTTTTTT"},
            {3, 1, "UFCUPOOR"},
            {3, 2, "RCKZSUCC"},
            {4, 0, "LZORULZZ"},
            {1, 4, "GBUPNV-G"},
            {1, 5, "QRXNASES"},
        },
        {
            {1, -1, "FAFFBFFF"},
            {1, 0, "CDWKCCCC"},
            {1, 1, "NNNNNNNN"},
            {1, 2, "OBOOOAAO"},
            {1, 3, "DIPDDDDD"},
            {1, 4, "SGBSSLSG"},
            {1, 5, "QSXBASES"},
            {1, 6, "RRRWHTRR"},
        },
        {
            {2, -1, "SDDIIEIE"},
            {2, 0, "EEWENNGN"},
            {2, 1, "OSUGUIUO"},
            {2, 2, "----D---"},
            {2, 3, "PPTLSUMP"},
            {2, 4, "TCCATTTT"},
            {2, 5, "MTSRVOCR"},
            {2, 6, "AAABWXAA"},
            {2, 7, "FHETPDFF"},
            {2, 8, "QQLKEQEQ"},
            {2, 9, "NMNSRVRZ"},
        },
        {
            {3, -1, "EIRBRRRI"},
            {3, 0, "TDTTAOTT"},
            {3, 1, "PPPPKIPP"},
            {3, 2, "AAKZTUAA"},
            {3, 3, "ZCZNZLLZ"},
            {3, 4, "VVWWWZVV"},
            {3, 5, "XOHOP?ZU"},
            {3, 6, "RROAUHER"},
            {3, 7, "DENDDNDD"},
            {3, 8, "NNEENTNN"},
            {3, 9, "SSUSSSSS"},
            {3, 10, "OLSUGDUO"},
            {3, 12, "ITIMIVIE"},
        },
        {
            {4, -1, "CVBSVCVV"},
            {4, 0, "VNWWWVNN"},
            {4, 1, "EBCKKETE"},
            {4, 2, "FPSPLFFP"},
            {4, 3, "HHHGPHSH"},
            {4, 4, "AAABOXAA"},
            {4, 5, "DCTTSDDT"},
            {4, 6, "QQLEEQEQ"},
            {4, 7, "ROQQQOQC"},
        },
        {
            {5, -1, "MMMWMMMM"},
            {5, 0, "GGGGGGGG", Rights::AdmButFrench},
            {5, 0, "-BAPATDY", Rights::LecEcr},
            {5, 1, "URCAHUUU"},
            {5, 2, "HAHHKAAV"},
            {5, 3, "OOOKWOOO"},
            {5, 4, "SSDLRSES"},
            {5, 5, "PPEBVVTN"},
            {5, 6, "DDURTDLD"},
            {5, 7, "CCPCCCCC"},
            {5, 8, "VVVVOZPA"},
            {5, 9, "----B---"},
        },
        {
            {6, -1, "PPPEKPPP"},
            {6, 0, "LILSTILI"},
            {6, 1, "CCSPCCSC"},
            {6, 2, "RAADRDIA"},
            {6, 3, "OOOOOOOO"},
        },
        {
            {7, -1, "AYHHHAAA"},
            {7, 0, "IIIIIIII"},
            {7, 2, "HHOOLOOO"},
            {7, 3, "PPPWWWWW"},
            {7, 4, "OAAUOSZS"},
        },
        {
            {8, -1, "TDWDDDDD"},
            {8, 0, "FBOOWBSB"},
            {8, 1, "MMACHMMM"},
            {8, 2, "JAUUUZRA"},
            {8, 3, "LXLPTALX"},
        },
    };
    return t;
}

int languageColumn(const QString &language)
{
    for (int c = 0; c < 8; ++c) {
        if (language == QLatin1String(kLanguages[c])) return c;
    }
    return -1;
}

// The key code of a letter of the tables.
int keyOf(char letter)
{
    if (letter == '?') return Qt::Key_Slash; // the key of virtual-key code 191
    return letter >= 'A' && letter <= 'Z' ? int(letter) : -1;
}

bool rightsMatch(Rights r, int column, const QString &rights)
{
    switch (r) {
    case Rights::AdmButFrench:
        return column == 0 || rights == QLatin1String("ADM");
    case Rights::LecEcr:
        return rights == QLatin1String("LEC") || rights == QLatin1String("ECR");
    default:
        return true;
    }
}

} // namespace

bool lookUpKey(const QString &language, int openMenu, int key, const QString &rights, int *menu, int *entry)
{
    const int column = languageColumn(language);
    if (column < 0 || openMenu < 0 || openMenu > kMenuCount) return false;
    for (const KeyRow &row : tables().at(openMenu)) {
        if (keyOf(row.keys[column]) != key) continue;
        if (!rightsMatch(row.rights, column, rights)) return false;
        *menu = row.menu;
        *entry = row.entry;
        return true;
    }
    return false;
}

int keyOfEntry(const QString &language, int menu, int entry, const QString &rights)
{
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
        int m = 0;
        int e = 0;
        // A title is named by the key that opens it, with no menu open; an entry by its key
        // in its open menu.
        const int open = entry < 0 ? 0 : menu;
        if (lookUpKey(language, open, key, rights, &m, &e) && m == menu && e == entry) return key;
    }
    return 0;
}

namespace {

// The first open menu in the order of the bar, or 0.
int firstOpenMenu(Fmirl1 &w)
{
    for (int n = 1; n <= kMenuCount; ++n) {
        if (w.menus().MenuOpen[std::size_t(n)]) return n;
    }
    return 0;
}

// A direct key runs the command of a quick button without opening a menu: it acts only
// while that button is available, so that no key reaches what the buttons and the menus
// close to the user (an entry such as "Standard" keeps its own label enabled for all).
bool quickButtonAvailable(const Fmirl1 &w, int menu, int entry)
{
    const auto &buttons = quickButtonDesigns();
    for (std::size_t b = 0; b < buttons.size(); ++b) {
        if (buttons.at(b).menu == menu && buttons.at(b).entry == entry) return w.MCde.at(b)->isEnabled();
    }
    return false;
}

} // namespace

bool menuKeyPress(Fmirl1 &w, int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
    const int n = firstOpenMenu(w);
    if (n == 0) return false;
    const QVector<EntryState> &entries = w.menus().menu(n).entries;
    int lit = -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).lit) lit = i;
    }
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int step = key == Qt::Key_Down ? 1 : -1;
        const int count = int(entries.size());
        int i = lit < 0 ? (step > 0 ? count - 1 : 0) : lit;
        for (int tried = 0; tried < count; ++tried) {
            i = (i + step + count) % count;
            if (entries.at(i).visible && entries.at(i).enabled) {
                w.MnuP0->highlightEntry(n, i);
                break;
            }
        }
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (lit >= 0) w.runEntry(n, lit);
        return true;
    case Qt::Key_Escape:
        w.MnuP0->toggleTitle(n);
        return true;
    default:
        return false;
    }
}

void keyUp(Fmirl1 &w, int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (key == Qt::Key_S || key == Qt::Key_O || key == Qt::Key_C) {
            if (key != Qt::Key_C) {
                w.FormZoom = 6;
                frame::setWindowHeight(&w, 6705);
                frame::setWindowWidth(&w, 11955);
            }
            frame::setNormalState(&w);
            frame::CentreFormOnMonitor(&w, qint16(key));
        }
        return;
    }
    if (held != Qt::ControlModifier) return;
    const int openMenu = firstOpenMenu(w);
    int menu = 0;
    int entry = 0;
    if (!lookUpKey(core::LangName, openMenu, key, db::UserRights, &menu, &entry)) return;
    // A title's toggle refuses a disabled title itself.
    if (entry < 0)
        w.MnuP0->toggleTitle(menu);
    else if (openMenu != 0 || quickButtonAvailable(w, menu, entry))
        w.runEntry(menu, entry);
}

} // namespace mainwin
