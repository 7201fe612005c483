#pragma once
// Test programs: each test class registers itself; the program runs one class (--class)
// or all of them on the offscreen platform, each test function in a fresh program folder
// with every program-wide value reset (core::resetProgramState).

#include <QObject>

#include <functional>

namespace mirltest {

int registerClass(const char *name, std::function<QObject *()> factory);

} // namespace mirltest

#define MIRL_TEST_CLASS(Cls)                                                                                 \
    static const int mirl_registered_##Cls = ::mirltest::registerClass(#Cls, [] { return new Cls; });
