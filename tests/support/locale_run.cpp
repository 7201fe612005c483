/*
 * Repeats the running test row in a child process under another locale and makes the child's
 * result the row's own. ranUnderLocale gets a locale folder from localePath, which has localedef
 * build one where newlocale finds none, then starts this same program for the same class, function
 * and data tag. The child reaches ranUnderLocale again, knows itself by MIRL_TEST_LOCALE and runs
 * the body. setCurrentTestClass must have been called first: the name goes into the command line
 * and into the PASS line searched for.
 */
#include "support/locale_run.h"

#include "support/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QProcess>
#include <QTest>

#include <clocale>
#include <locale.h>

namespace mirltest {

namespace {
// Only the pointer is kept, so the string given to setCurrentTestClass must outlive its use here.
const char *g_class = "";

bool machineHas(const QByteArray &name)
{
    locale_t loc = newlocale(LC_ALL_MASK, name.constData(), locale_t(nullptr));
    if (!loc) return false;
    freelocale(loc);
    return true;
}

// The LOCPATH under which `locale` can be had: empty where the machine has it, a folder of
// the test process's where localedef made it; a null string where it cannot be had.
QString localePath(const QString &locale, QString *why)
{
    // Only successes are kept: a locale that localedef failed to make is tried again at the next
    // call.
    static QHash<QString, QString> made;
    if (made.contains(locale)) return made.value(locale);
    // Empty but not null: ranUnderLocale takes a null path for a failure, an empty one for a
    // locale that needs no LOCPATH.
    if (machineHas(locale.toLocal8Bit())) return made[locale] = QStringLiteral("");
    const QString folder = processFolder() + QStringLiteral("/locales");
    QDir().mkpath(folder);
    // "fr_FR.UTF-8": the source definition fr_FR with the UTF-8 character map.
    const QString source = locale.section(QLatin1Char('.'), 0, 0);
    const QString charmap = locale.section(QLatin1Char('.'), 1);
    QProcess localedef;
    localedef.setProcessChannelMode(QProcess::MergedChannels);
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-c"), QStringLiteral("-i"), source, QStringLiteral("-f"),
                     charmap.isEmpty() ? QStringLiteral("UTF-8") : charmap,
                     folder + QLatin1Char('/') + locale});
    // The written file decides, not the exit code: localedef can exit non-zero over mere warnings
    // while -c still makes it write the locale.
    if (!localedef.waitForFinished(120000) ||
        !QFileInfo(folder + QLatin1Char('/') + locale + QStringLiteral("/LC_NUMERIC")).exists()) {
        *why = QStringLiteral("localedef could not make %1: %2")
                   .arg(locale, QString::fromLocal8Bit(localedef.readAll()) + localedef.errorString());
        return QString();
    }
    // LOCPATH names the folder that holds the locales, so this is the parent, not the locale's own
    // folder.
    return made[locale] = folder;
}
} // namespace

const char *currentTestClass()
{
    return g_class;
}

void setCurrentTestClass(const char *name)
{
    g_class = name;
}

QString testLocale()
{
    const QString named = qEnvironmentVariable("MIRL_TEST_LOCALE");
    return named.isEmpty() ? QStringLiteral("C.UTF-8") : named;
}

bool ranUnderLocale(const QString &locale)
{
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("C.UTF-8")) return false;
    if (testLocale() == locale) {
        // The child: the locale must really be in force, or the row would prove nothing.
        const QByteArray inForce = std::setlocale(LC_NUMERIC, nullptr);
        if (inForce != locale.toLocal8Bit())
            qFatal("The test runs under %s instead of %s", inForce.constData(), qPrintable(locale));
        return false;
    }
    QString why;
    const QString path = localePath(locale, &why);
    if (path.isNull()) {
        QTest::qFail(qPrintable(why), __FILE__, __LINE__);
        return true;
    }
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag() && *QTest::currentDataTag())
        function += QLatin1Char(':') + QString::fromLocal8Bit(QTest::currentDataTag());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MIRL_TEST_LOCALE"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    if (!path.isEmpty()) env.insert(QStringLiteral("LOCPATH"), path);
    // The child's temporary folder is then made inside this process's and is removed with it, even
    // where the child was killed.
    env.insert(QStringLiteral("TMPDIR"), processFolder());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--class"), QString::fromLatin1(g_class), function});
    if (!child.waitForFinished(600000)) {
        child.kill();
        child.waitForFinished();
        QTest::qFail(qPrintable(QStringLiteral("The run under %1 did not end: %2")
                                    .arg(locale, QString::fromLocal8Bit(child.readAll()))),
                     __FILE__, __LINE__);
        return true;
    }
    const QByteArray output = child.readAll();
    const QByteArray passed = "PASS   : " + QByteArray(g_class) + "::" + function.toLocal8Bit() + "()";
    const QByteArray passedRow = "PASS   : " + QByteArray(g_class) + "::" + QTest::currentTestFunction() +
                                 "(" + QByteArray(QTest::currentDataTag() ? QTest::currentDataTag() : "") +
                                 ")";
    // Exit code 0 is not enough, since a skipped test gives it too: the row's own PASS line must
    // be there. For class Prices, function total and tag euro, that is Prices::total:euro() or
    // Prices::total(euro); without a tag both forms are Prices::total().
    const bool ok = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                    (output.contains(passed) || output.contains(passedRow));
    if (!ok) {
        QTest::qFail(qPrintable(QStringLiteral("Under %1:\n%2").arg(locale, QString::fromLocal8Bit(output))),
                     __FILE__, __LINE__);
    }
    // True after a failure as well: qFail has recorded it, and the body must not run in this
    // process's locale.
    return true;
}

} // namespace mirltest
