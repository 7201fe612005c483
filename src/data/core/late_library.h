#pragma once
// Libraries loaded when a feature first needs them rather than when the program starts.
// Every library named to the linker is loaded, and its symbols resolved, before the first
// window shows; the ones that only exports, downloads, updates and printing use (and those
// they pull in) would make every start pay for features most runs never touch.
//
// A system library is named by the file name the dynamic loader knows it by, and its
// functions are resolved one by one (LATE_CALL). One of the program's own modules is looked
// for beside the program, then in the modules' folder of the installed program, then beside
// the build's library of the program's code (where the build lays its modules).

#include <QString>

namespace core {

class LateLibrary
{
public:
    // A library of the system, by the file name the dynamic loader finds it by.
    explicit LateLibrary(QString fileName);
    // One of the program's own modules ("mirlnet" for libmirlnet.so), beside the program, in
    // the installed program's modules folder or beside the build's library that holds this code.
    // Found nowhere, it is named in the installed program's modules folder.
    static LateLibrary module(const QString &name);

    // The address of a symbol, the library loaded at the first call. A library that cannot be
    // loaded, or lacks the symbol, throws a core::Error that names both.
    void *symbol(const char *name);
    template <typename F> F *function(const char *name) { return reinterpret_cast<F *>(symbol(name)); }
    const QString &fileName() const { return fileName_; }

private:
    QString fileName_;
    void *handle_ = nullptr;
};

} // namespace core

// The function `fn` of a late library, resolved once per place of call. `library` is an
// expression giving a core::LateLibrary&; `fn` is declared by the library's own header.
#define LATE_CALL(library, fn)                                                                               \
    ([]() -> decltype(&fn) {                                                                                 \
        static decltype(&fn) const resolved = (library).function<decltype(fn)>(#fn);                         \
        return resolved;                                                                                     \
    }())
