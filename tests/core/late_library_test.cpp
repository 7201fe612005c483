// Libraries loaded at their first use: found, resolved, and refused with a message that
// names the library when it cannot be loaded.

#include "support/test_main.h"

#include "data/core/error.h"
#include "data/core/late_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <zlib.h>

using namespace core;

namespace {

LateLibrary &zlib()
{
    static LateLibrary library(QStringLiteral("libz.so.1"));
    return library;
}

} // namespace

class TestLateLibrary : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void resolvesFunctionsOfASystemLibrary()
    {
        // Resolved once per place of call: every place gets the same function.
        const char *version = LATE_CALL(zlib(), zlibVersion)();
        QVERIFY(version && QByteArray(version).startsWith(QByteArray(ZLIB_VERSION).left(2)));
        QCOMPARE(reinterpret_cast<void *>(LATE_CALL(zlib(), zlibVersion)), zlib().symbol("zlibVersion"));
    }

    void refusalsNameTheLibrary_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("symbol");
        QTest::addColumn<QString>("named");
        QTest::newRow("missing library")
            << "libmirl-nowhere.so.9" << QByteArray("zlibVersion") << "libmirl-nowhere.so.9";
        QTest::newRow("missing symbol")
            << "libz.so.1" << QByteArray("mirlNoSuchFunction") << "mirlNoSuchFunction";
    }
    void refusalsNameTheLibrary()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, symbol);
        QFETCH(QString, named);
        LateLibrary library(file);
        try {
            library.symbol(symbol.constData());
            QFAIL("no error");
        } catch (const Error &e) {
            QCOMPARE(e.number(), errnum::FileNotFound);
            QVERIFY2(e.description().contains(named), qPrintable(e.description()));
            QVERIFY2(e.description().contains(file), qPrintable(e.description()));
        }
    }

    void modulesOfTheBuildAreFoundBesideItsLibraries()
    {
        // The test program lies apart from the build's libraries, which its code comes from.
        const LateLibrary module = LateLibrary::module(QStringLiteral("mirlnet"));
        const QFileInfo file(module.fileName());
        QVERIFY2(file.isFile(), qPrintable(module.fileName()));
        QVERIFY(QFileInfo::exists(file.absolutePath() + QStringLiteral("/libmirldata.so")));
        QVERIFY(file.absolutePath() != QCoreApplication::applicationDirPath());
    }

    void aModuleFoundNowhereIsNamedInTheInstalledModulesFolder()
    {
        // Never a folder of the build: an installed program names no place outside its prefix.
        LateLibrary module = LateLibrary::module(QStringLiteral("mirlnowhere"));
        const QString prefix =
            QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
        QVERIFY2(module.fileName().startsWith(prefix + QStringLiteral("/lib/")),
                 qPrintable(module.fileName()));
        QVERIFY2(module.fileName().endsWith(QLatin1String("/mirl/libmirlnowhere.so")),
                 qPrintable(module.fileName()));
        try {
            module.symbol("mirlNoSuchFunction");
            QFAIL("no error");
        } catch (const Error &e) {
            QVERIFY2(e.description().contains(module.fileName()), qPrintable(e.description()));
        }
    }
};
MIRL_TEST_CLASS(TestLateLibrary)

#include "late_library_test.moc"
