// The colours, labelled once per interface language: finding by the label of the
// interface language, the pairs that Add and Update write, the default labels of the
// standard colours, and the language columns given to older tables.

#include "reference_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/db/colours.h"
#include "data/db/connection.h"
#include "ui/messages/error_guard.h"

#include <QFile>
#include <QMap>
#include <QTest>

namespace {

// One letter per interface language, ending the names of its two columns, as in CatLibE and
// CatLAbE. E is at index 2 here, as it is in the Lang entries of a CategRow, which the update test
// relies on.
const QString kLetters = QStringLiteral("FSEGDPIC");

// A colour with its base label and the labels of some languages (by letter).
void insertColour(int id, const QString &base, const QMap<QChar, QString> &labels = {})
{
    reftest::addLabelledRow(QStringLiteral("Categ"), QStringLiteral("Cat"), base, labels,
                            {{QStringLiteral("Cat_Id"), id}});
}

QString storedLabel(int id, const QString &column)
{
    // Reads past the colours code, so the result shows padding and # as the table holds them. A
    // column name cannot be a bound value, hence arg for it and a ? for the id.
    return reftest::cell(QStringLiteral("SELECT \"%1\" FROM Categ WHERE Cat_Id = ?").arg(column), {id})
        .toString();
}

} // namespace

// The tests set the interface language before they call the colours code, then compare its record
// and globals with the stored columns. CatLibLang works both ways: it carries the label to find or
// add into a call, and the label in the interface language out of it. Stored texts have # where
// the program shows an apostrophe. CategState.Status is 0 after a read that found a colour and -1
// after a search that did not.
class TestColours : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        reftest::useDataFile();
        core::ErrLogPath = core::AppDir + QStringLiteral("LogErr.log");
        // Tests below count the windows shown, so the count has to start from none.
        mirltest::clearShownWindows();
    }

    void findByTheLabelOfTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("found");
        QTest::addColumn<QString>("shown");
        QTest::newRow("French") << "French"
                                << "rouge" << 1 << "Rouge";
        QTest::newRow("English") << "English"
                                 << "RED" << 1 << "Red";
        QTest::newRow("with an apostrophe") << "English"
                                            << "Summer's rosé" << 4 << "Summer's rosé";
        QTest::newRow("French, apostrophe") << "French"
                                            << "Rosé d'été" << 4 << "Rosé d'été";
        // A base label is found too, but what comes back is the label of the interface language:
        // Rouge finds colour 1 and shows Red.
        QTest::newRow("the base label, in any language") << "English"
                                                         << "Rouge" << 1 << "Red";
        QTest::newRow("a language outside the eight: the base label") << "Klingon"
                                                                      << "Rosé d'été" << 4 << "Rosé d'été";
        QTest::newRow("nothing") << "English"
                                 << "Vert" << 0 << "";
    }
    void findByTheLabelOfTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, label);
        QFETCH(int, found);
        QFETCH(QString, shown);
        mirltest::useLanguage(language);
        insertColour(1, QStringLiteral("Rouge"),
                     {{u'F', QStringLiteral("Rouge")}, {u'E', QStringLiteral("Red")}});
        insertColour(4, QStringLiteral("Rosé d#été"),
                     {{u'F', QStringLiteral("Rosé d#été")}, {u'E', QStringLiteral("Summer#s rosé")}});
        db::CatLibLang = label;
        db::CategRow r;
        // An id that no row has, so that 0 after a failed search was written by the search and is
        // not left over.
        r.Cat_Id = 9;
        db::CategFindLib(r);
        QCOMPARE(r.Cat_Id, found);
        QCOMPARE(db::CategState.Status, found ? 0 : -1);
        QCOMPARE(db::CatLibLang.trimmed(), shown);
        // A label found is padded with blanks to 32 characters; after a failed search the global
        // is empty rather than still holding the text looked for.
        QCOMPARE(db::CatLibLang.size(), found ? 32 : 0);
    }

    void addWritesEveryLanguagePair_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("letter"); // of the pair that receives the label
        QTest::newRow("French") << "French"
                                << "F";
        QTest::newRow("Catalan") << "Catalan"
                                 << "C";
        QTest::newRow("outside the eight: the base pair only") << "Klingon"
                                                               << "";
    }
    void addWritesEveryLanguagePair()
    {
        QFETCH(QString, language);
        QFETCH(QString, letter);
        mirltest::useLanguage(language);
        db::CatLibLang = QStringLiteral("Vin d'orange");
        db::CatLabLang = QStringLiteral("Or'");
        db::DataDirty = QStringLiteral("0");
        db::CategRow r;
        db::CategAdd(r);
        QVERIFY(r.Cat_Id > 0);
        // The caller's label keeps its apostrophe after the Add; only the stored text has the #.
        QCOMPARE(db::CatLibLang.trimmed(), QStringLiteral("Vin d'orange"));
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QCOMPARE(storedLabel(r.Cat_Id, QStringLiteral("CatLib")), QStringLiteral("Vin d#orange"));
        QCOMPARE(storedLabel(r.Cat_Id, QStringLiteral("CatLab")), QStringLiteral("Or#"));
        for (const QChar l : kLetters) {
            // With no letter for the language this is false for all eight, so every pair must be
            // blank and only the base has the label.
            const bool mine = letter == l;
            // The label is stored without padding, while the pairs of the other languages are
            // filled with blanks: 32 for the label, 8 for the short one.
            QCOMPARE(storedLabel(r.Cat_Id, QStringLiteral("CatLib") + l),
                     mine ? QStringLiteral("Vin d#orange") : QString(32, u' '));
            QCOMPARE(storedLabel(r.Cat_Id, QStringLiteral("CatLAb") + l),
                     mine ? QStringLiteral("Or#") : QString(8, u' '));
        }
    }

    void updateWritesTheLanguagePairAndTheBase()
    {
        mirltest::useLanguage(QStringLiteral("English"));
        insertColour(1, QStringLiteral("Rouge"),
                     {{u'F', QStringLiteral("Rouge")}, {u'E', QStringLiteral("Red")}});
        db::CategRow r;
        r.Cat_Id = 1;
        db::CategFindId(r);
        r.Lang[2].Lib = QStringLiteral("Dark red");
        r.CatLib = QStringLiteral("Rouge d'Alsace");
        db::CategUpdate(r);
        QCOMPARE(storedLabel(1, QStringLiteral("CatLibE")), db::Fixed<32>(QStringLiteral("Dark red")).str());
        QCOMPARE(storedLabel(1, QStringLiteral("CatLib")).trimmed(), QStringLiteral("Rouge d#Alsace"));
        // The French label is just as it was inserted, without padding: the update wrote the
        // English pair and the base, not the other languages.
        QCOMPARE(storedLabel(1, QStringLiteral("CatLibF")), QStringLiteral("Rouge"));
        QCOMPARE(r.CatLib.trimmed(), QStringLiteral("Rouge d#Alsace")); // the stored form until the next read
    }

    void standardColoursGetTheirDefaultLabel_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("label"); // empty: the colour is reported
        QTest::newRow("1") << 1 << "Red";
        QTest::newRow("2") << 2 << "White";
        QTest::newRow("3") << 3 << "Rosé";
        QTest::newRow("any other") << 4 << "";
    }
    void standardColoursGetTheirDefaultLabel()
    {
        QFETCH(int, id);
        QFETCH(QString, label);
        mirltest::useLanguage(QStringLiteral("English"));
        // Only the French label is filled, so the read in English meets a blank one.
        insertColour(id, QStringLiteral("Couleur"), {{u'F', QStringLiteral("Couleur")}});
        QFile::remove(core::ErrLogPath);
        db::DataDirty = QStringLiteral("0");
        db::CategRow r;
        r.Cat_Id = id;
        // Read as a window's handler reads: what the read tells is shown when it ends.
        QVERIFY(core::Handle(QStringLiteral("Test"), QStringLiteral("read"), [&r] { db::CategFindId(r); }));
        QCOMPARE(r.Cat_Id, id);
        if (!label.isEmpty()) {
            QCOMPARE(db::CatLibLang.trimmed(), label);
            // The read changes the file: the default goes into the table, not just into the
            // global, and the data is marked as changed.
            QCOMPARE(storedLabel(id, QStringLiteral("CatLibE")).trimmed(), label);
            QCOMPARE(db::DataDirty, QStringLiteral("1"));
            QVERIFY(mirltest::shownMessages().isEmpty());
            return;
        }
        // A colour without a default falls back on its base label; the read still succeeds, writes
        // nothing to the table and is reported once in a window, and in the log.
        QCOMPARE(db::CatLibLang.trimmed(), QStringLiteral("Couleur"));
        QCOMPARE(storedLabel(id, QStringLiteral("CatLibE")), QString(32, u' '));
        QCOMPARE(db::DataDirty, QStringLiteral("0"));
        const QStringList shown = mirltest::shownMessages();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().endsWith(QStringLiteral(" X.LibE 4")), qPrintable(shown.first()));
        const QString log = QString::fromUtf8(mirltest::readFile(core::ErrLogPath));
        QVERIFY(log.contains(QStringLiteral("3130")));
        QVERIFY(log.contains(QStringLiteral("zzCouRead")));
    }

    void aWalkReadsEachColourOnce()
    {
        mirltest::useLanguage(QStringLiteral("English"));
        for (int id = 1; id <= 3; ++id)
            insertColour(id, QStringLiteral("C%1").arg(id));
        // Needs its English label, since colour 4 has no default and would be reported.
        insertColour(4, QStringLiteral("C4"), {{u'E', QStringLiteral("Orange")}});
        QList<qint32> walked;
        db::CategRow r;
        // Colours 1 to 3 have no English label, so reading each one writes its default in the
        // middle of the walk. That write must not make CategNext repeat or skip a row.
        for (db::CategFirst(r); db::CategState.Status == 0; db::CategNext(r))
            walked.append(r.Cat_Id);
        QCOMPARE(walked, (QList<qint32>{1, 2, 3, 4}));
        QCOMPARE(storedLabel(3, QStringLiteral("CatLibE")).trimmed(), QStringLiteral("Rosé"));
    }

    void olderTablesGetTheLanguageColumns_data()
    {
        QTest::addColumn<bool>("withRows");
        QTest::newRow("colours") << true;
        QTest::newRow("no colour") << false;
    }
    void olderTablesGetTheLanguageColumns()
    {
        QFETCH(bool, withRows);
        mirltest::useLanguage(QStringLiteral("English"));
        reftest::useOlderDataFile();
        if (withRows)
            db::exec(QStringLiteral(
                "INSERT INTO Categ (CatLib, CatLAb, CatMaj) VALUES ('Rouge', 'R', '2001010112:00:00')"));
        // Opening the table adds the missing language columns, so it comes before the checks that
        // look for them.
        db::CategOpen();
        for (const QChar l : kLetters) {
            QVERIFY(reftest::hasColumn(QStringLiteral("Categ"), QStringLiteral("CatLib") + l));
            QVERIFY(reftest::hasColumn(QStringLiteral("Categ"), QStringLiteral("CatLAb") + l));
        }
        db::CategRow r;
        r.Cat_Id = 1;
        db::CategFindId(r);
        // Colour 1 gets its default through the new column. With no rows the find yields an empty
        // label, and the Add after it must work all the same.
        QCOMPARE(db::CatLibLang.trimmed(), withRows ? QStringLiteral("Red") : QString());
        db::CatLibLang = QStringLiteral("Orange");
        db::CategAdd(r);
        QCOMPARE(storedLabel(r.Cat_Id, QStringLiteral("CatLibE")), QStringLiteral("Orange"));
    }

    void anOpenOnDemandKeepsTheCallersLabel()
    {
        mirltest::useLanguage(QStringLiteral("English"));
        insertColour(1, QStringLiteral("Rouge"), {{u'E', QStringLiteral("Red")}});
        insertColour(2, QStringLiteral("Blanc"), {{u'E', QStringLiteral("White")}});
        db::CategOpen();
        db::OpenMda(); // a reconnection closes every table
        // Opening may use the same global: SetLangColumns puts a column name in it. The find has
        // to open the table again and still look for White, which is colour 2 and not the first
        // row.
        db::CatLibLang = QStringLiteral("White");
        db::CategRow r;
        db::CategFindLib(r);
        QCOMPARE(r.Cat_Id, 2);
    }

    void languageColumnNames_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("French") << "French" << QStringList{"Categ.CatlibF", "Cont.CntLibF", "TypSor.TSrLibF"};
        QTest::newRow("Catalan") << "Catalan"
                                 << QStringList{"Categ.CatlibC", "Cont.CntLibC", "TypSor.TSrLibC"};
        QTest::newRow("outside the eight: the base columns")
            << "Klingon" << QStringList{"Categ.Catlib", "Cont.CntLib", "TypSor.TSrLib"};
    }
    void languageColumnNames()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, columns);
        mirltest::useLanguage(language);
        // Whatever the global held is replaced as a whole; none of it goes into the column name.
        db::CatLibLang = QStringLiteral("x'; DROP TABLE Categ; --");
        db::SetLangColumns();
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{db::CatLibLang, db::CntLibLang, db::TSrLibLang}), columns);
    }
};
MIRL_TEST_CLASS(TestColours)

#include "colours_test.moc"
