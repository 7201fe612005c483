#pragma once
// Runs a test row again in a child process under a system locale (fr_FR.UTF-8, de_DE.UTF-8…):
// the C library and Qt read the locale once, when the process starts, so a test of what the
// program writes or reads under a decimal-comma locale needs a process of its own. Where the
// machine lacks the locale, it is compiled with localedef into the test process's folder.

#include <QString>

namespace mirltest {

// In the test process: runs the current test function and data row in a child started under
// `locale` and returns true, the row passing only if the child's did (the caller then returns
// at once). In that child, whose locale is `locale`, returns false: the test body runs there.
// An empty `locale` or "C" runs the body here, under the test programs' own C.UTF-8.
bool ranUnderLocale(const QString &locale);

// The locale that this process runs under ("C.UTF-8" for the test programs' own).
QString testLocale();

// The name of the test class that runs (as --class names it).
const char *currentTestClass();
void setCurrentTestClass(const char *name);

} // namespace mirltest
