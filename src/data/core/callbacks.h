#pragma once
// The questions the data layer asks in the middle of its work, which only a window can
// answer. The program installs them at start (app/main.cpp); tests set the ones they
// answer. An empty question is skipped. Everything else the data layer has to say it
// returns or throws, and the window side shows it (ui/messages/error_guard.h, ui/messages/message_box.h).

#include <QString>

#include <functional>

namespace core::callbacks {

// The login window, shown by db::NetLogin while no user name is known.
inline std::function<void()> askLogin;
// The reference-currency window of a new data file; leaves the chosen code in Devise.DevCod.
inline std::function<void()> askReferenceCurrency;
// The warning about a text that the language file lacks, with the offer to download the
// language file (an empty section: the key itself is malformed). ResString asks it: every
// text lookup of the program, in the data layer too, goes on with the empty text once the
// user has answered, so the lookup cannot hand the warning back to its caller first.
inline std::function<void(const QString &section, const QString &entry)> askAboutMissingText;
// The question of an extraction (update::UNZip) before it replaces a file that exists:
// the answer is msg::IdYes (replace it), msg::IdNo (keep it) or msg::IdCancel (keep it and
// every other file that exists).
inline std::function<qint16(const QString &path)> askReplaceFile;
// The password of an archive's encrypted entries, typed masked; empty when the user gave none.
inline std::function<QString()> askArchivePassword;

} // namespace core::callbacks
