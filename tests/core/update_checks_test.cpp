// What the start-up checks read from the update site's answers and the local files:
// version texts, numbers, stamps, language codes; and the computer's description.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/error.h"
#include "data/core/globals.h"
#include "data/core/system_info.h"
#include "data/core/update_checks.h"

#include <QDateTime>
#include <QFile>
#include <QSysInfo>
#include <QTest>

using namespace core;

// Each _data slot fills the table for the slot of its name, and QFETCH reads one row's columns
// back by name and type, so a renamed column breaks the pair. The parsing functions are called on
// fixed texts; nothing here asks the update site. ProgramVersionNumber takes no argument and reads
// VersionText, so its test sets that global before each call.
class TestUpdateChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { mirltest::freshProgramFolder(); }

    void remoteVersion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("version"); // empty: the answer cannot be read
        QTest::newRow("8.5.12") << "8.5.12"
                                << "08.05.0012";
        QTest::newRow("with a line break") << "8.6.1\r\n"
                                           << "08.06.0001";
        // Only the first two points divide the text: the third part is 12.7, which is rounded to
        // 13 and padded to 0013.
        QTest::newRow("the rest after the second point, rounded") << "8.5.12.7"
                                                                  << "08.05.0013";
        QTest::newRow("leading numbers of each part") << "8a.5b.303c"
                                                      << "08.05.0303";
        QTest::newRow("no point") << "85"
                                  << "";
        QTest::newRow("one point") << "8.5"
                                   << "";
        // 99999 is above 32767, the largest qint16; the answer is refused rather than cut down to
        // a wrong version.
        QTest::newRow("too large for 16 bits") << "8.5.99999"
                                               << "";
    }
    void remoteVersion()
    {
        QFETCH(QString, answer);
        QFETCH(QString, version);
        try {
            // An unreadable answer passes either way, by an Error or by an empty text. For a row
            // with a version, an Error fails the check in the catch block, because version is not
            // empty.
            QCOMPARE(ParseRemoteVersion(answer), version);
        } catch (const Error &) {
            QVERIFY(version.isEmpty());
        }
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "80503" << 80503.0;
        QTest::newRow("leading blanks and a tail") << "  12abc" << 12.0;
        QTest::newRow("line break before") << "\r\n7" << 7.0;
        QTest::newRow("a blank inside ends it") << "8 05" << 8.0;
        QTest::newRow("decimal") << "2.5" << 2.5;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("sign") << "-7" << -7.0;
        // Text without a leading number gives 0 and no Error, so the result alone does not tell it
        // from a written 0.
        QTest::newRow("no number") << "<html>" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(ValOf(text), value);
    }

    void rounding()
    {
        QCOMPARE(ToInt32(2.5), 2); // halves go to the even neighbour
        // 2.5 to 2 alone would also fit cutting off the fraction, and 3.5 to 4 alone would also
        // fit rounding halves up; the two together pin the rule.
        QCOMPARE(ToInt32(3.5), 4);
        QCOMPARE(ToInt16(32767.0), qint16(32767));
        // One above the largest qint16: it must throw, not wrap round to -32768.
        QVERIFY_THROWS_EXCEPTION(Error, ToInt16(32768.0));
        QVERIFY_THROWS_EXCEPTION(Error, ToInt32(1e12));
    }

    // The number equals the text read without its points: 08.05.0303 gives 8 * 1000000 + 5 * 10000
    // + 303 = 8050303. The fixed widths make a later version a larger number.
    void programVersionNumber()
    {
        VersionText = QStringLiteral("08.05.0303");
        QCOMPARE(ProgramVersionNumber(), 8050303);
        VersionText = QStringLiteral("08.01.0012");
        QCOMPARE(ProgramVersionNumber(), 8010012);
    }

    void languageCodes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("French") << "French"
                                << "fr";
        QTest::newRow("Catalan") << "Catalan"
                                 << "ca";
        QTest::newRow("unknown keeps the code found before") << "Klingon"
                                                             << "xx";
        QTest::newRow("letter case counts") << "french"
                                            << "xx";
    }
    void languageCodes()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(LangCodeFromLines(LanguageCodeTable(), name, QStringLiteral("xx")), code);
    }

    void truthValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // -1: not a truth value
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("1") << "1" << 1;
        // The text -1 counts as true, hence 1. The -1 in the value column of the last row is
        // something else: no truth value at all.
        QTest::newRow("-1") << "-1" << 1;
        QTest::newRow("True") << "True" << 1;
        QTest::newRow("false") << "false" << 0;
        QTest::newRow("oui") << "oui" << -1;
    }
    void truthValues()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        const std::optional<bool> v = TruthValue(text);
        QCOMPARE(v.has_value() ? int(*v) : -1, value);
    }

    void stampOfAFile()
    {
        const QString path = AppDir + QStringLiteral("mirlfr.html");
        QFile::remove(path); // the installed help page
        QCOMPARE(FileStamp(path), QStringLiteral("00000000 00:00"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
        // Written out before the time is set: data still in the buffer would go to the file at
        // close and renew its modification time.
        f.flush();
        QVERIFY(
            f.setFileTime(QDateTime(QDate(2024, 3, 9), QTime(15, 7, 42)), QFileDevice::FileModificationTime));
        f.close();
        // The seconds are cut off, not rounded: 15:07:42 stays 15:07.
        QCOMPARE(FileStamp(path), QStringLiteral("20240309 15:07"));
    }

    void helpStamps_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("local");
        QTest::addColumn<bool>("orEqual");
        QTest::addColumn<bool>("offered");
        QTest::newRow("newer") << "20240310 08:00"
                               << "20240309 15:07" << false << true;
        QTest::newRow("older") << "20240301 08:00"
                               << "20240309 15:07" << false << false;
        QTest::newRow("equal, strictly newer asked") << "20240309 15:07"
                                                     << "20240309 15:07" << false << false;
        QTest::newRow("equal counts at start-up") << "20240309 15:07"
                                                  << "20240309 15:07" << true << true;
        // A missing file has the all-zero stamp that stampOfAFile checks; even an answer that is
        // no stamp gets the help page offered against it.
        QTest::newRow("unreadable against a missing file") << "<html>"
                                                           << "00000000 00:00" << true << true;
        QTest::newRow("unreadable against a file") << ""
                                                   << "20240309 15:07" << true << false;
        // The break must not count: compared as plain text, the longer answer would rank above the
        // equal local stamp and be offered.
        QTest::newRow("line break after the stamp") << "20240310 08:00\n"
                                                    << "20240310 08:00" << false << false;
    }
    void helpStamps()
    {
        QFETCH(QString, remote);
        QFETCH(QString, local);
        QFETCH(bool, orEqual);
        QFETCH(bool, offered);
        QCOMPARE(HelpStampNewer(remote, local, orEqual), offered);
    }

    void cpuIds_data()
    {
        QTest::addColumn<QString>("cpuinfo");
        QTest::addColumn<QString>("ids");
        // The expected id is two hexadecimal words as CPUID gives them. The second comes from
        // family 6, model 158 (hex 9E) and stepping 10 (hex A): 000906EA. The first has one bit
        // per flag name, from fpu for bit 0 to pbe for bit 31; syscall and nx have no bit in that
        // word and must not change it.
        const QString core0 = QStringLiteral(
            "processor\t: %1\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 158\nstepping\t: 10\n"
            "physical id\t: %2\nflags\t\t: fpu vme de pse tsc msr pae mce cx8 apic sep mtrr pge mca cmov pat "
            "pse36 "
            "clflush dts acpi mmx fxsr sse sse2 ss ht tm pbe syscall nx\n\n");
        QTest::newRow("two cores of one package")
            << core0.arg(0).arg(0) + core0.arg(1).arg(0) << "BFEBFBFF000906EA";
        // Packages are told apart by physical id, not by the resulting text: two packages of the
        // same model give the id twice, while the two cores above give it once.
        QTest::newRow("two packages")
            << core0.arg(0).arg(0) + core0.arg(1).arg(1) << "BFEBFBFF000906EA, BFEBFBFF000906EA";
        QTest::newRow("a processor with a serial") << "processor\t: 0\nSerial\t\t: 00000000abcdef01\n"
                                                   << "00000000abcdef01";
        QTest::newRow("a processor without an id") << "processor\t: 0\nBogoMIPS\t: 100\n"
                                                   << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void cpuIds()
    {
        QFETCH(QString, cpuinfo);
        QFETCH(QString, ids);
        QCOMPARE(CpuIdsFromCpuInfo(cpuinfo), ids);
    }

    void systemVersion()
    {
        const QString v = GetWinVersion();
        // The text depends on the machine, so only its two ends are compared with what Qt reports;
        // anything between them goes unchecked.
        QVERIFY(v.startsWith(QSysInfo::prettyProductName()));
        QVERIFY(v.endsWith(QStringLiteral(" V") + QSysInfo::kernelVersion()));
    }
};
MIRL_TEST_CLASS(TestUpdateChecks)

#include "update_checks_test.moc"
