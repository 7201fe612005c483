// The exit types: the labels of the standard exit types filled from the language file,
// finding by the label of the interface language, and the columns Add and Update write.

#include "reference_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/exit_types.h"
#include "ui/messages/error_guard.h"

#include <QTest>

namespace {

// An exit type with its base label and, when given, its English label.
void insertExitType(int id, const QString &base, const QString &english = {})
{
    // An empty English label is bound as NULL, not as empty text, because the tests tell a label
    // never filled from an empty one with isNull. The change stamp is a fixed text, so rows differ
    // only in id and labels.
    db::exec(QStringLiteral("INSERT INTO TypSor (TSr_Id, TSrLib, TSrLibE, TSrMaj) VALUES (?, ?, ?, "
                            "'2001010112:00:00')"),
             {id, base, english.isEmpty() ? QVariant() : QVariant(english)});
}

// A column name can't be bound as a value, so it is put into the SQL text in quotes, while the id
// is bound. The raw QVariant is returned so that callers can still tell NULL from an empty label.
QVariant stored(int id, const QString &column)
{
    return reftest::cell(QStringLiteral("SELECT \"%1\" FROM TypSor WHERE TSr_Id = ?").arg(column), {id});
}

} // namespace

class TestExitTypes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The folder comes first, then the data file, then the log path built from AppDir. AppDir
        // is joined to the file name with nothing between, so it has to end with a separator.
        mirltest::freshProgramFolder();
        reftest::useDataFile();
        mirltest::useLanguage(QStringLiteral("English"));
        mirltest::clearShownWindows();
        core::ErrLogPath = core::AppDir + QStringLiteral("LogErr.log");
    }

    void standardExitTypesGetTheirLabel_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("label"); // empty: the exit type is reported
        // Type 3 has a standard English label and type 6 has none. The empty label in the second
        // row sends the test down its reporting branch.
        QTest::newRow("3") << 3 << "Sold";
        QTest::newRow("6") << 6 << "";
    }
    void standardExitTypesGetTheirLabel()
    {
        QFETCH(int, id);
        QFETCH(QString, label);
        // Only the base label is given, so TSrLibE starts as NULL. That gap is what makes the read
        // look for a standard label.
        insertExitType(id, QStringLiteral("Vendu"));
        // Starts from "0" so that a "1" afterwards can only come from the read having written the
        // label.
        db::DataDirty = QStringLiteral("0");
        db::TypSorRow r;
        r.TSr_Id = id;
        // Read as a window's handler reads: what the reads tell is shown when it ends.
        QVERIFY(core::Handle(QStringLiteral("Test"), QStringLiteral("read"), [&r] {
            // Two reads show what the first one leaves behind. Type 3 gets its label stored and no
            // message appears; type 6 keeps its NULL, so the second read reports it again.
            db::TypSorFindId(r);
            db::TypSorFindId(r);
        }));
        if (!label.isEmpty()) {
            QCOMPARE(db::TypSorLabel.trimmed(), label);
            QCOMPARE(stored(id, QStringLiteral("TSrLibE")).toString().trimmed(), label);
            QCOMPARE(db::DataDirty, QStringLiteral("1"));
            QVERIFY(mirltest::shownMessages().isEmpty());
            return;
        }
        // With no English label the base label stands in, padded to the column's eight characters:
        // five letters of "Vendu" and three blanks.
        QCOMPARE(db::TypSorLabel, QStringLiteral("Vendu   "));
        QVERIFY(stored(id, QStringLiteral("TSrLibE")).isNull());
        QCOMPARE(db::DataDirty, QStringLiteral("0"));
        const QStringList shown = mirltest::shownMessages();
        QCOMPARE(shown.size(), 2); // at every read
        QVERIFY2(shown.first().endsWith(QStringLiteral(" X.LibE 6")), qPrintable(shown.first()));
        // The report must reach the log file as well as the messages, so the file is read back
        // from the path set in init.
        QVERIFY(QString::fromUtf8(mirltest::readFile(core::ErrLogPath)).contains(QStringLiteral("3124")));
    }

    void findByTheLabelOfTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("recordLabel");
        QTest::addColumn<int>("found");
        QTest::addColumn<QString>("labelAfter");
        // The search ignores case, and a hit puts the stored label into TypSorLabel: "drunk" finds
        // type 7 and becomes "Drunk". "Bu" finds the same type by its base label and also ends as
        // "Drunk", the label of the interface language.
        QTest::newRow("English") << "drunk"
                                 << "" << 7 << "Drunk";
        QTest::newRow("the base label") << "Bu"
                                        << "" << 7 << "Drunk";
        QTest::newRow("apostrophe") << "Don'né"
                                    << "" << 8 << "Don'né";
        QTest::newRow("nothing") << "Zut"
                                 << "Xyz" << 0 << "Zut";
        // With a blank TypSorLabel the record's own label is searched instead and copied there, so
        // "Xyz" remains. In the row above, "Zut" is not blank, so "Xyz" plays no part.
        QTest::newRow("nothing, blank: the record's label") << ""
                                                            << "Xyz" << 0 << "Xyz";
    }
    void findByTheLabelOfTheInterfaceLanguage()
    {
        QFETCH(QString, label);
        QFETCH(QString, recordLabel);
        QFETCH(int, found);
        QFETCH(QString, labelAfter);
        insertExitType(7, QStringLiteral("Bu"), QStringLiteral("Drunk"));
        // Labels are stored with '#' in place of the apostrophe. This row is written in that
        // stored form, so the search for "Don'né" has to convert before it compares, and convert
        // back for TypSorLabel.
        insertExitType(8, QStringLiteral("Don#né"), QStringLiteral("Don#né"));
        db::TypSorLabel = label;
        db::TypSorRow r;
        r.TSrLib = recordLabel;
        db::TypSorFindLib(r);
        QCOMPARE(r.TSr_Id, found);
        QCOMPARE(db::TypSorLabel.trimmed(), labelAfter);
        // A failed search clears the record's label too, even when that label was the one searched
        // for.
        if (!found) QVERIFY(r.TSrLib.isBlank());
    }

    void addWritesTheBaseAndTheLanguageLabel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("column");
        QTest::newRow("English") << "English"
                                 << "TSrLibE";
        QTest::newRow("outside the eight: the base label only") << "Klingon"
                                                                << "";
    }
    void addWritesTheBaseAndTheLanguageLabel()
    {
        QFETCH(QString, language);
        QFETCH(QString, column);
        mirltest::useLanguage(language);
        db::TypSorRow r;
        // The leading blank and the apostrophe are both changed on the way in: " Perdu'" is stored
        // as "Perdu#".
        r.TSrLib = QStringLiteral(" Perdu'");
        // Lang follows the letters FSEGDPIC, so index 2 is E and index 0 is F. The French label is
        // filled as well, to show that Add leaves it out when the interface is not French.
        r.Lang[2] = QStringLiteral("Lost'");
        r.Lang[0] = QStringLiteral("Perdu");
        db::TypSorAdd(r);
        const QVariant id = reftest::cell(QStringLiteral("SELECT TSr_Id FROM TypSor"));
        QCOMPARE(stored(id.toInt(), QStringLiteral("TSrLib")).toString(), QStringLiteral("Perdu#"));
        for (const QChar l : QStringLiteral("FSEGDPIC")) {
            const QString c = QStringLiteral("TSrLib") + l;
            QCOMPARE(stored(id.toInt(), c).toString(), c == column ? QStringLiteral("Lost#") : QString());
            // A NULL column also reads as an empty string, so the comparison above can't tell the
            // two apart. This one requires the unused language columns to be NULL.
            QCOMPARE(stored(id.toInt(), c).isNull(), c != column);
        }
        QCOMPARE(db::TypSorState.RowCount, 1);
    }

    void updateStoresTheWholeLabel()
    {
        insertExitType(1, QStringLiteral("Bu"), QStringLiteral("Drunk"));
        db::TypSorRow r;
        r.TSr_Id = 1;
        db::TypSorFindId(r);
        r.Lang[2] = QStringLiteral("Tasted");
        db::TypSorUpdate(r);
        // Compared without trimming, since Update writes the full width: "Tasted" and two blanks
        // make eight. The search below must then match "tasted" despite the blanks and the
        // capital.
        QCOMPARE(stored(1, QStringLiteral("TSrLibE")).toString(), QStringLiteral("Tasted  "));
        db::TypSorLabel = QStringLiteral("tasted");
        db::TypSorFindLib(r);
        QCOMPARE(r.TSr_Id, 1);
    }
};
MIRL_TEST_CLASS(TestExitTypes)

#include "exit_types_test.moc"
