#pragma once
// The offers to download a newer language or help file from the update site, which the
// splash window and the language window make after their checks (data/core/update_checks.h),
// the warning about a text missing from the language file, with its offer, and the word on
// language files kept beside the program's own.

#include <QString>

#include <functional>

namespace core {

// How a window makes the language-file check.
struct LangCheckRules
{
    QString section;              // text section of the window's messages
    bool countStampOffers;        // a stamp offer counts in LangDownloadCount
    bool numberCaptionIsAppTitle; // the number offer's caption is AppTitle, rebuilt first
};

// Reads "lang" + LangCode + ".ver" through `fetch` and offers the newer language file
// (the splash window's and the language window's rules, see LangCheckRules).
void CheckLanguageFile(const std::function<QString(const QString &)> &fetch, const LangCheckRules &rules);

// The help-file offer: heading and first words from `section`, Yes and No.
bool AskHelpUpdate(const QString &section);
// Opens the download window for the help file of the language file in use.
void DownloadHelpFile();

// The warning about the entry missing from the section of the language file, then the offer
// to download the language file (the window once a run); an empty section is a malformed
// key. After a No, or a download that did not complete, no more warnings that run.
void MissingTextWarning(const QString &section, const QString &entry);
// Installs MissingTextWarning as the text lookup's question (core::callbacks).
void installMissingTextWarning();

// Tells, in the interface language, of the language files that the layout of the program
// folder replaced by the program's own and kept beside them (core::UntoldKeptLanguageFiles),
// once, at this start or at the first after it that gets this far: nothing when it kept none.
void TellKeptLanguageFiles();

} // namespace core
