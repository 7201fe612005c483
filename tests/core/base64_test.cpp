// Base64, the stored forms of passwords, and hidden texts.

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/base64.h"
#include "data/core/errors.h"
#include "ui/messages/error_guard.h"

#include <QTest>

using namespace core;

namespace {

// Decodes as a window's handler does: what the decoding throws is shown by the guard.
bool decodedInHandler(const QString &text)
{
    // The decoded value is dropped, as the callers check the outcome alone: false means that the
    // decoding threw and that the guard has filled ErrDesc.
    return Handle(QStringLiteral("Test"), QStringLiteral("decode"), [&] { Base64Decode(text); });
}

} // namespace

// Fatal and reported errors are told apart by endProgramCount(): a test notes the count first, and
// a fatal error raises it by one where a reported one leaves it.
class TestBase64 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and data row, so windows shown by an earlier one
    // don't upset a count.
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
    }

    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        // The byte 0x61 gives six bits (24, Y), then two bits filled up with zeros (16, Q); "=="
        // stands for the two absent bytes.
        QTest::newRow("one byte") << "a"
                                  << "YQ==";
        QTest::newRow("two bytes") << "ab"
                                   << "YWI=";
        QTest::newRow("three bytes") << "abc"
                                     << "YWJj";
        QTest::newRow("é is one byte") << "é"
                                       << "6Q==";
        // With one byte per character the euro sign has none of its own and becomes ?, 0x3F: 15 is
        // P and 48 is w.
        QTest::newRow("above 255 is ?") << QStringLiteral("€") << "Pw==";
    }
    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Base64Encode(text), expected);
        // The euro sign is left out of the way back, since its encoded form decodes to ? and not
        // to the sign.
        if (!text.isEmpty() && text != QStringLiteral("€")) QCOMPARE(Base64DecodeText(expected), text);
    }

    void badLengthIsReportedNotFatal()
    {
        const int ended = mirltest::endProgramCount();
        QVERIFY(!decodedInHandler(QStringLiteral("YWJjZ")));
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(mirltest::shownWindows().at(0).name, QStringLiteral("Fmirl20"));
        QCOMPARE(ErrDesc, QStringLiteral("ILen = 5 Length of encoded input string is not a multiple of 4."));
        QCOMPARE(mirltest::endProgramCount(), ended);
        // Without the guard around it, the same text must let core::Error out to the caller.
        QVERIFY_THROWS_EXCEPTION(core::Error, Base64DecodeText(QStringLiteral("YWJjZ")));
    }

    void characterOutsideTheAlphabetIsFatal()
    {
        const int ended = mirltest::endProgramCount();
        // Four characters meet the length rule, so it is the blank that fails; b0 is the value of
        // the first character, 24 for Y.
        QVERIFY(!decodedInHandler(QStringLiteral("YW J")));
        QVERIFY(ErrDesc.startsWith(QStringLiteral("b0 = 24 ")));
        QCOMPARE(mirltest::endProgramCount(), ended + 1);
        QVERIFY(!decodedInHandler(QStringLiteral("YW\r\n")));
        QCOMPARE(mirltest::endProgramCount(), ended + 2);
    }

    void legacyPasswordForm()
    {
        QCOMPARE(HashPswd(QStringLiteral("abc")), QStringLiteral("B2B2A4B8"));
        // Lengths of the old form: one or three characters give 8, twelve give 32, and an empty
        // password stays empty.
        QCOMPARE(HashPswd(QStringLiteral("x")).size(), 8);
        QCOMPARE(HashPswd(QString()), QString());
        QVERIFY(HashPswd(QStringLiteral("Secret")) != HashPswd(QStringLiteral("secret")));
        QCOMPARE(HashPswd(QStringLiteral("abcdefghijkl")).size(), 32);
    }

    void newPasswordForm()
    {
        const QString stored = HashPassword(QStringLiteral("une phrase de passe bien longue"));
        // The new form keeps within 32 characters, the length that a password of twelve takes in
        // the old form.
        QVERIFY(stored.size() <= 32);
        QVERIFY(!IsLegacyPasswordHash(stored));
        QVERIFY(VerifyPassword(QStringLiteral("une phrase de passe bien longue"), stored));
        QVERIFY(!VerifyPassword(QStringLiteral("une phrase de passe bien longuE"), stored));
        // Salted: the same password never gives the same stored value twice.
        QVERIFY(HashPassword(QStringLiteral("x")) != HashPassword(QStringLiteral("x")));
        // A value stored by an earlier version (standard PBKDF2-HMAC-SHA256) still verifies.
        QVERIFY(VerifyPassword(QStringLiteral("Crème brûlée"),
                               QStringLiteral("$1$TWlybCMxTJPSdDBh9YfrPHDClPYZ")));
        QVERIFY(!VerifyPassword(QStringLiteral("Creme brulee"),
                                QStringLiteral("$1$TWlybCMxTJPSdDBh9YfrPHDClPYZ")));
        // An older stored value is still verified, and known as one to replace.
        QVERIFY(VerifyPassword(QStringLiteral("abc"), QStringLiteral("B2B2A4B8")));
        QVERIFY(!VerifyPassword(QStringLiteral("abd"), QStringLiteral("B2B2A4B8")));
        QVERIFY(IsLegacyPasswordHash(QStringLiteral("B2B2A4B8")));
    }

    void hiddenTexts()
    {
        const QString text = QStringLiteral("https://example.org/mirl/ & l'été");
        const QString constant = Encod_Hex(text);
        QVERIFY(!constant.contains(QStringLiteral("example")));
        QCOMPARE(Decod_Hex(constant), text);
        QCOMPARE(Decod_Hex(QString()), QString());
        const int ended = mirltest::endProgramCount();
        // Letters that are no hex digits end the program, as a character outside the Base64
        // alphabet does.
        QVERIFY(!Handle(QStringLiteral("Test"), QStringLiteral("hidden"),
                        [] { Decod_Hex(QStringLiteral("ZZ")); }));
        QCOMPARE(mirltest::endProgramCount(), ended + 1);
    }
};
MIRL_TEST_CLASS(TestBase64)

#include "base64_test.moc"
