#pragma once
// The C library formats and reads numbers (printf's %g, strtod) by the locale's LC_NUMERIC,
// which the program takes from the system when it starts and which a platform file dialog
// may set again later: under a decimal-comma locale 1234.5 becomes "1234,5". The libraries
// that write files through those functions (the workbook writer) are called under CNumbers.

#include <locale.h>

namespace core {

// While it lives, the C library's numbers on the calling thread take a point and no
// thousands grouping, every other category of the locale as it was; the thread's locale is
// given back when it ends, also when an exception leaves its scope.
class CNumbers
{
public:
    CNumbers();
    ~CNumbers();
    CNumbers(const CNumbers &) = delete;
    CNumbers &operator=(const CNumbers &) = delete;

private:
    locale_t numbers_ = locale_t(nullptr);
    locale_t previous_ = locale_t(nullptr);
};

} // namespace core
