#pragma once
// A fresh program folder for a test: the installed files laid out, the program-wide
// values reset, the main connection open on its settings database.

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

namespace mirltest {

// Sets the variables every test process needs (home, configuration) before Qt starts.
void prepareProcessEnvironment();

// Makes a new program folder and opens the main connection on it; with `attachData`
// the demonstration data file is attached too.
void freshProgramFolder(bool attachData = true);
QString programFolder();
// The temporary folder of the whole test process, which holds the program folders.
QString processFolder();

// Interface language for the lookups: "French" or "English".
void useLanguage(const QString &name);

// What the program would have done outside the process.
int endProgramCount();
int lastExitCode();
QList<QUrl> openedUrls();
// Where an opened address leads: for the help's leading page "help-open.html", the help
// page and section it sends the browser on to (a local file address with the anchor);
// any other address as it is.
QUrl helpSection(const QUrl &opened);

// Reads a whole file.
QByteArray readFile(const QString &path);
// Makes the language file at `path` one that an earlier build laid out: every other text
// outside its section Lang left out, its number "2388num" set to `number` (none when empty),
// and its time before the program's.
void writeEarlierLanguageFile(const QString &path, const QByteArray &number);

// While it lives, addresses go to the desktop's own opener, as in the program, with no
// opener to find: the PATH is an empty folder of the process's and no browser is named.
class NoDesktopOpener
{
public:
    NoDesktopOpener();
    ~NoDesktopOpener();
    NoDesktopOpener(const NoDesktopOpener &) = delete;
    NoDesktopOpener &operator=(const NoDesktopOpener &) = delete;

private:
    QByteArray path_;
    QByteArray browser_;
    QByteArray defaultBrowser_;
    std::function<bool(const QUrl &)> hook_;
};

} // namespace mirltest
