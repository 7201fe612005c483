#pragma once
// One reset of every program-wide value: each folder registers the reset of its own values
// (a ProgramStateReset constant in its program_state_reset.cpp), and resetProgramState()
// runs them all, giving every value what it holds when the program starts. The tests run it
// before each test function.

namespace core {

// Registers a folder's reset when its library loads.
class ProgramStateReset
{
public:
    explicit ProgramStateReset(void (*reset)());
};

void resetProgramState();

} // namespace core
