#pragma once
// The rows of the Aide and Downloads menus: the help file, the online manual, the web
// page, the about and support boxes, the four download windows, and the main window's
// test of the Internet.

#include <QString>
#include <QUrl>

namespace mainwin {

class Fmirl1;

// An address of the update site: its base address followed by the path, each segment
// percent-encoded. Empty when no base is set, the base is not one the program reaches,
// or the path leaves the base ("..", empty segments).
QUrl siteAddress(const QString &path);

// Asks the root of the update site for any answer; InternetOn tells whether one came.
void CheckSiteReachable(Fmirl1 &w);
// How long the test waits for its answer, in milliseconds.
inline int SiteTestTimeoutMs = 60000;

void MAHlp_Click(Fmirl1 &w);
void MAMan_Click(Fmirl1 &w);
void MAhl_Click(Fmirl1 &w);
void MPageWeb_Click(Fmirl1 &w);
void MAApr_Click(Fmirl1 &w);
void MDFicAid_Click(Fmirl1 &w);
void MDManuel_Click(Fmirl1 &w);
void MDMaj_Click(Fmirl1 &w);
void MDLang_Click(Fmirl1 &w);

} // namespace mainwin
