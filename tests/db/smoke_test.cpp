/*
 * One test that passes whenever the test program builds and starts.
 */
#include "support/test_main.h"

#include <QTest>

class TestSmoke : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void builds() { QVERIFY(true); }
};
MIRL_TEST_CLASS(TestSmoke)

#include "smoke_test.moc"
