#pragma once
// Rows for the tests of the wine windows, on the demonstration data file (its titles,
// articles, colours, containers and owner), and helpers that drive the windows.

#include <QString>
#include <QVariant>
#include <QVariantList>

class QComboBox;
class QLineEdit;
class QWidget;

namespace wines {
class GrapeGrid;
}

namespace winetest {

// The demonstration file's ids used by the tests.
inline constexpr qint32 kNoTitle = 1;   // "."
inline constexpr qint32 kChateau = 2;   // "Château"
inline constexpr qint32 kNoArticle = 1; // the blank article
inline constexpr qint32 kRed = 1;
inline constexpr qint32 kWhite = 2;
inline constexpr qint32 kRose = 3;

struct Place
{
    qint32 pay = 0, ter = 0, app = 0;
};

// A fresh program folder and data file for a test, no window shown yet: no grape variety,
// and a country, region and appellation of its own (Ruritanie, Strelsau, Zenda).
Place prepareCellar();
qint32 addGrape(const QString &name);
qint32 addWine(const QString &name, const Place &p, qint32 tit = kChateau, qint32 art = kNoArticle);
// A stock line of the wine in the colour (no bottles).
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

} // namespace winetest
