#pragma once
// Test programs: each test class registers itself; the program runs one class (--class)
// or all of them, each in a fresh program folder, on the offscreen platform.

#include <QObject>

#include <functional>

namespace mirltest {

int registerClass(const char *name, std::function<QObject *()> factory);

} // namespace mirltest

#define MIRL_TEST_CLASS(Cls)                                                                                 \
    static const int mirl_registered_##Cls = ::mirltest::registerClass(#Cls, [] { return new Cls; });
