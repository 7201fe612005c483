#pragma once
// The help of the program: local help pages opened in the user's browser.

#include <QUrl>

#include <functional>

namespace core {

// Opens an address (mail link, web page, local file) with the user's own program.
// Tests replace the opening with their own to see what would be opened.
bool OpenUrl(const QUrl &url);
inline std::function<bool(const QUrl &)> OpenUrlHook;

// Opens the help file of the interface language (HelpFile) at the given context.
// Returns false when there is no help to open.
bool OpenHelp(int context);

} // namespace core
