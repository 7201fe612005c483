#pragma once
// What the choosers hand to the download windows, beside core's download request.

#include <QString>

namespace update {

// Second line of the help file download window's title: the phrase naming the language.
extern QString DownloadHelpText;
// The manual to fetch ("manuelfr_A4.pdf") and the title naming it.
extern QString ManualFile;
extern QString ManualTitle;
// True once a help file download reached its end, whatever became of the file.
inline bool HelpOfferDone = false;

} // namespace update
