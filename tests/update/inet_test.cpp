// Reading files of the update site: the address, the answer as it stands, and every way a
// read fails.

#include "support/local_site.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/error.h"
#include "data/core/globals.h"
#include "data/update/inet.h"

#include <QTest>

using namespace update;

// QtTest runs init() before each test function and before each data row, so a row can change the
// module's globals without the next row inheriting them. The reads go to a LocalSite built inside
// the test, and UpdateSiteBase is pointed at it before InetGetUpdate runs.
class TestInetGetUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        // Puts back the long wait after the "hang" row has cut it to 300 ms.
        InetTimeoutMs = 15000;
    }

    void returnsTheFileAsItStands()
    {
        mirltest::LocalSite site;
        site.serve(QStringLiteral("mirl/update/mirl.ver"), "8.5.12\r\nsecond line\n");
        core::UpdateSiteBase = site.base() + QStringLiteral("mirl/");
        Inet inet;
        // The base ends in "mirl/" and the read is given only "mirl.ver", so the "update/" in the
        // requested path comes from InetGetUpdate. The CR LF and the final newline must both
        // survive: the text is neither trimmed nor converted.
        QCOMPARE(InetGetUpdate(inet, QStringLiteral("mirl.ver")), QStringLiteral("8.5.12\r\nsecond line\n"));
        QCOMPARE(site.requests(), QStringList{QStringLiteral("mirl/update/mirl.ver")});
    }

    void failures_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("error");
        QTest::newRow("no update site") << "none" << ineterr::NoSite;
        // This row has no branch in failures(): nothing is served at the path, and that alone
        // gives the 404.
        QTest::newRow("error page, 404") << "404" << ineterr::BadStatus;
        QTest::newRow("server error, 500") << "500" << ineterr::BadStatus;
        QTest::newRow("redirection") << "302" << ineterr::BadStatus;
        QTest::newRow("site not listening") << "closed" << ineterr::Connect;
        QTest::newRow("no answer in time") << "hang" << ineterr::Timeout;
        QTest::newRow("answer too long") << "long" << ineterr::TooLarge;
        QTest::newRow("plain http elsewhere than loopback") << "http" << ineterr::BadAddress;
    }
    void failures()
    {
        QFETCH(QString, setup);
        QFETCH(int, error);
        mirltest::LocalSite site;
        core::UpdateSiteBase = site.base();
        const QString path = QStringLiteral("update/mirl.ver");
        if (setup == QLatin1String("none")) {
            core::UpdateSiteBase.clear();
        } else if (setup == QLatin1String("500")) {
            site.serve(path, "oops", 500);
        } else if (setup == QLatin1String("302")) {
            site.serve(path, "", 302);
        } else if (setup == QLatin1String("closed")) {
            site.close();
        } else if (setup == QLatin1String("hang")) {
            site.hang(path);
            // With the 15000 ms of init() this row would hold up the run for fifteen seconds.
            InetTimeoutMs = 300;
        } else if (setup == QLatin1String("long")) {
            // One byte over the limit, the shortest answer that must be refused.
            site.serve(path, QByteArray(InetMaxTextBytes + 1, 'x'));
        } else if (setup == QLatin1String("http")) {
            core::UpdateSiteBase = QStringLiteral("http://example.org/");
        }
        Inet inet;
        try {
            InetGetUpdate(inet, QStringLiteral("mirl.ver"));
            // QFAIL records the failure and returns from the test, so a read that succeeds never
            // reaches the request check below.
            QFAIL("the read did not fail");
        } catch (const core::Error &e) {
            QCOMPARE(e.number(), error);
        }
        // These two must be refused before any connection is made, so the local site must have
        // seen no request.
        if (setup == QLatin1String("http") || setup == QLatin1String("none"))
            QVERIFY(site.requests().isEmpty());
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loopbackHook");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://updates.example.org/update/mirl.ver" << false << true;
        QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:8080/update/mirl.ver" << true << true;
        QTest::newRow("http on ::1") << "http://[::1]:8080/update/mirl.ver" << true << true;
        // The same address as two rows above with only the hook turned off: the answer flips from
        // allowed to refused.
        QTest::newRow("http on 127.0.0.1 outside the tests")
            << "http://127.0.0.1:8080/update/mirl.ver" << false << false;
        // From here on the hook is on and the answer is still no: it opens plain http to loopback
        // alone, not to other hosts or schemes.
        QTest::newRow("http elsewhere") << "http://updates.example.org/update/mirl.ver" << true << false;
        QTest::newRow("ftp") << "ftp://updates.example.org/update/mirl.ver" << true << false;
        QTest::newRow("a local file") << "file:///etc/passwd" << true << false;
    }
    void addresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, loopbackHook);
        QFETCH(bool, allowed);
        AllowLoopbackHttp = loopbackHook;
        QCOMPARE(AddressAllowed(QUrl(url)), allowed);
        AllowLoopbackHttp = false;
    }
};
MIRL_TEST_CLASS(TestInetGetUpdate)

#include "inet_test.moc"
