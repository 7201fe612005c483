#include "data/core/program_state.h"

#include <vector>

namespace core {

namespace {

// Built on first use: the folders register while their libraries load, in any order.
std::vector<void (*)()> &resets()
{
    static std::vector<void (*)()> list;
    return list;
}

} // namespace

ProgramStateReset::ProgramStateReset(void (*reset)())
{
    resets().push_back(reset);
}

void resetProgramState()
{
    for (void (*reset)() : resets())
        reset();
}

} // namespace core
