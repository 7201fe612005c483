#include "support/test_main.h"

#include "support/program_folder.h"
#include "support/ui_driver.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <memory>
#include <vector>

namespace mirltest {

namespace {
struct Entry
{
    const char *name;
    std::function<QObject *()> factory;
};
std::vector<Entry> &entries()
{
    static std::vector<Entry> list;
    return list;
}
} // namespace

int registerClass(const char *name, std::function<QObject *()> factory)
{
    entries().push_back({name, std::move(factory)});
    return int(entries().size());
}

} // namespace mirltest

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStringList args;
    const char *only = nullptr;
    std::vector<char *> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--class") == 0 && i + 1 < argc)
            only = argv[++i];
        else
            rest.push_back(argv[i]);
    }
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    mirltest::installModalWatcher();
    int failures = 0;
    bool ran = false;
    for (const auto &e : mirltest::entries()) {
        if (only && qstrcmp(only, e.name) != 0) continue;
        ran = true;
        mirltest::freshProgramFolder();
        std::unique_ptr<QObject> test(e.factory());
        failures += QTest::qExec(test.get(), int(rest.size()), rest.data());
    }
    if (!ran) {
        std::fprintf(stderr, "no test class %s\n", only ? only : "");
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
