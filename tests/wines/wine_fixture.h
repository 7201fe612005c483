#pragma once
// Rows for the tests of the wine windows, on the test cellar (its titles, articles,
// colours, containers and owner), and helpers that drive the windows.

#include "support/test_cellar.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace wines {
class GrapeGrid;
}

namespace winetest {

// The cellar's ids used by the tests.
using cellar::kChateau;
using cellar::kNoArticle;
using cellar::kNoTitle;
using cellar::kRed;
using cellar::kRose;
using cellar::kWhite;
// Titles the wine tests add to the cellar's.
inline constexpr qint32 kDomaine = 3, kClos = 4;

struct Place
{
    qint32 pay = 0, ter = 0, app = 0;
};

// A fresh program folder on the test cellar, no window shown yet: no grape variety, the
// titles Domaine and Clos, and a country, region and appellation of its own (Ruritanie,
// Strelsau, Zenda).
Place prepareCellar();
qint32 addGrape(const QString &name);
qint32 addWine(const QString &name, const Place &p, qint32 tit = kChateau, qint32 art = kNoArticle);
// A stock line of the first owner of the wine in the colour (2015, bottles, none left).
qint32 addStockLine(qint32 cruId, qint32 colour, const Place &p);
qint32 addMix(qint32 cruId, qint32 cepId, qint32 colour, double share);

// The records as the entry window prepares them for a new wine.
void prepareNewWine(const QString &name, const Place &p, qint32 colour, qint32 tit = kChateau,
                    qint32 art = kNoArticle);
// The records as the reference-list editor prepares them for a wine.
void prepareWine(qint32 cruId);

QVariant cell(const QString &sql, const QVariantList &params = {});
int count(const QString &sql, const QVariantList &params = {});
// "label share" of the grape rows of a wine in a colour, by row id.
QStringList mix(qint32 cruId, qint32 colour);

// Shows the window and waits until it is active.
void showActive(QWidget *window);
// True when the control (or its edit field) has the focus in its window, or will have it
// when the window is active again.
bool holdsFocus(const QWidget *window, const QWidget *control);
// Replaces the text of a box as the user types it.
void typeInto(QLineEdit *box, const QString &text);
void typeInto(QComboBox *list, const QString &text);
// Types a grape's name in the pick list and presses the add button.
void addGrapeRow(wines::GrapeGrid *grid, const QString &name);
// The names and shares shown by the used rows, "name share".
QStringList shownRows(const wines::GrapeGrid *grid);
QStringList listEntries(const QComboBox *list);
// Clicks the row whose data is `value` (a kind's code, an entry's id), as the user does;
// false when the list has none.
bool clickRow(QListWidget *list, const QVariant &value);

// Twips compared to within the pixel the windowing system rounds them to.
bool near(double actual, double expected);
// A stored setting, "(none)" when there is none.
QString setting(const QString &key);

} // namespace winetest
