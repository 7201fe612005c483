#include "support/test_main.h"

#include "support/locale_run.h"
#include "support/program_folder.h"
#include "support/ui_driver.h"

#include "windows/main/window_openers.h"

#include <QApplication>
#include <QMetaMethod>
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
// The test functions of a class as Qt Test finds them: private slots without arguments,
// neither data functions nor the ones Qt Test runs around them.
QList<QByteArray> testFunctions(const QObject &test)
{
    static const QList<QByteArray> hooks = {"initTestCase", "cleanupTestCase", "init", "cleanup"};
    QList<QByteArray> names;
    const QMetaObject *meta = test.metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() != QMetaMethod::Slot || m.access() != QMetaMethod::Private ||
            m.parameterCount() != 0 || m.returnType() != QMetaType::Void)
            continue;
        const QByteArray name = m.name();
        if (!name.endsWith("_data") && !hooks.contains(name)) names.append(name);
    }
    return names;
}

// Qt Test options followed by a value.
bool takesValue(const char *option)
{
    static const QList<QByteArray> withValue = {
        "-o",      "-maxwarnings",  "-eventdelay",   "-keydelay",    "-mousedelay", "-iterations",
        "-median", "-minimumvalue", "-minimumtotal", "-perfcounter", "-seed"};
    return withValue.contains(QByteArray(option));
}

// Runs the class's test functions (those named in `args`, or all of them) one at a time, each
// in a fresh program folder with every program-wide value reset: Qt Test has no step before
// a test function that the class's own init() would not hide.
int runClass(QObject &test, const std::vector<char *> &args)
{
    std::vector<char *> options;
    QList<QByteArray> chosen;
    bool listing = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const char *a = args[i];
        if (i == 0 || a[0] == '-') {
            options.push_back(args[i]);
            if (i > 0 && takesValue(a) && i + 1 < args.size()) options.push_back(args[++i]);
            if (qstrcmp(a, "-functions") == 0 || qstrcmp(a, "-datatags") == 0 || qstrcmp(a, "-help") == 0)
                listing = true;
        } else {
            chosen.append(QByteArray(a));
        }
    }
    if (listing) return QTest::qExec(&test, int(args.size()), const_cast<char **>(args.data()));
    if (chosen.isEmpty()) chosen = testFunctions(test);
    int failures = 0;
    for (QByteArray &function : chosen) {
        freshProgramFolder();
        std::vector<char *> one = options;
        one.push_back(function.data());
        failures += QTest::qExec(&test, int(one.size()), one.data());
    }
    return failures;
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
    // The program's window table, as the program installs it at start; the reset before each
    // test function puts it back after a test replaced an opener.
    mainwin::installWindowOpeners();
    int failures = 0;
    bool ran = false;
    for (const auto &e : mirltest::entries()) {
        if (only && qstrcmp(only, e.name) != 0) continue;
        ran = true;
        mirltest::setCurrentTestClass(e.name);
        std::unique_ptr<QObject> test(e.factory());
        failures += mirltest::runClass(*test, rest);
    }
    if (!ran) {
        std::fprintf(stderr, "no test class %s\n", only ? only : "");
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
