#include "data/core/c_numbers.h"

namespace core {

CNumbers::CNumbers()
{
    // The thread's locale as it stands (the process's, unless the thread has one of its
    // own), with the numbers of "C". Only a want of memory makes either call fail.
    const locale_t current = duplocale(uselocale(locale_t(nullptr)));
    if (current == locale_t(nullptr)) return;
    numbers_ = newlocale(LC_NUMERIC_MASK, "C", current);
    if (numbers_ == locale_t(nullptr)) {
        freelocale(current);
        return;
    }
    previous_ = uselocale(numbers_);
}

CNumbers::~CNumbers()
{
    if (numbers_ == locale_t(nullptr)) return;
    uselocale(previous_);
    freelocale(numbers_);
}

} // namespace core
