#pragma once
// The help of the program: local help pages opened in the user's browser, each at the
// section of the topic in hand, and the F1 key that opens them from every window.

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace core {

// Opens an address (mail link, web page, local file) with the user's own program.
// Tests replace the opening with their own to see what would be opened.
bool OpenUrl(const QUrl &url);
inline std::function<bool(const QUrl &)> OpenUrlHook;

// Opens the help file of the interface language (HelpFile) at the section of the topic
// (its anchor "t" and the number); a topic the page has no section for, or 0, opens the
// page at its top. Returns false when there is no help page or no program of the desktop
// opens it, after a message that says so with the page's path.
bool OpenHelp(int context);
// The same at a section named by its anchor; an empty anchor opens the page at its top.
// A section is reached through the small page "help-open.html" written in the program
// folder, which sends the browser on to the help page at the anchor: the desktop's opener
// drops the anchor of a local file's address.
bool OpenHelpAt(const QString &anchor);

// The section OpenHelpAt leads to: the help page with the anchor when the page has that
// section. Empty when there is no help file.
QUrl HelpAddress(const QString &anchor);

} // namespace core

namespace frame {

// The section that F1 opens in a window: the anchor the window names in its property
// "helpAnchor" (a window whose own topic is a section without a number), else its own help
// context (its property "HelpContextID", which the frame takes from HelpCtx once the
// window's load is done) when it has one, else the topic in hand, HelpCtx.
QString HelpAnchorOf(const QWidget *window);

// A window's help topic changed while it is open: HelpCtx and the window's own context.
void SetHelpContext(QWidget *window, qint32 context);

// Makes F1 open the help of the active window, in every window of the program; once.
void InstallHelpKey();

} // namespace frame
