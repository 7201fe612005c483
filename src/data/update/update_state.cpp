/*
 * Gives three shared update texts their storage, empty at startup.
 */
#include "data/update/update_state.h"

namespace update {

QString DownloadHelpText;
QString ManualFile;
QString ManualTitle;

} // namespace update
