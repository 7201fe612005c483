// Making a new data file from the New command's window: empty with its initial rows, or
// pre-loaded from the language template; a failure keeps the open file open.

#include "support/data_file_fixture.h"
#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/base64.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/db/connection.h"
#include "data/db/data_file_check.h"
#include "data/db/initial_data.h"
#include "data/db/new_data_file.h"
#include "data/db/open_data_file.h"
#include "data/db/reference_records.h"
#include "ui/messages/message_box.h"
#include "windows/main/new_data_file_window.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>

class TestNewDataFile : public QObject
{
    Q_OBJECT

    QString folder_;

    static QString demo() { return mirltest::programFolder() + QStringLiteral("mirltest.mdb"); }

    // Answers the next window of that name with a click on the button, or closes it
    // with its close box when no button is named.
    static void answer(const QString &window, const QString &button)
    {
        mirltest::whenShown(window, [button](QWidget *w) {
            if (button.isEmpty()) {
                w->close();
                return;
            }
            auto *b = w->findChild<QPushButton *>(button);
            QVERIFY(b);
            QTest::mouseClick(b, Qt::LeftButton);
        });
    }

    // The rows of one column of the open data file, in id order, trailing blanks kept.
    static QStringList column(const QString &table, const QString &col)
    {
        QStringList out;
        const db::QueryRows rows =
            db::select(QStringLiteral("SELECT \"%1\" FROM %2 ORDER BY rowid").arg(col, table));
        for (int r = 0; r < rows.count(); ++r)
            out.append(rows.rows.at(r).at(0).toString());
        return out;
    }

    // The files the folder holds, apart from the one named.
    QStringList filesBut(const QString &name) const
    {
        QStringList files = QDir(folder_).entryList(QDir::Files | QDir::Hidden);
        files.removeAll(name);
        return files;
    }

    static void previousFileStaysOpen()
    {
        QVERIFY(db::BaseOpen);
        QCOMPARE(db::DataFilePath, demo());
        QCOMPARE(db::DbName, QStringLiteral("mirltest.mdb"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Nom FROM Client")).toString(), QStringLiteral("Martin"));
        QVERIFY(core::SettingGetDirect(QStringLiteral("LangOrig"), QString()).isEmpty());
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
        folder_ = mirltest::programFolder() + QStringLiteral("cellars/");
        QDir().mkpath(folder_);
        db::Devise = db::DeviseRow{};
        db::DataDirty = QStringLiteral("1");
        core::CurCli = 1;
    }

    void emptyFileHoldsTheInitialRows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("currencies");
        QTest::newRow("euro")
            << QStringLiteral("btnEuro")
            << QStringLiteral("EUR BEF LUF DEM NLG ESP FRF FIM IEP CYP ITL ATS CHF PTE USD GBP").split(u' ');
        QTest::newRow("other") << QStringLiteral("btnAutre") << QStringList{QStringLiteral("USD")};
        // Closed without an answer: the code the record held stays.
        QTest::newRow("no answer") << QString() << QStringList{QStringLiteral("CHF")};
    }

    void emptyFileHoldsTheInitialRows()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, currencies);
        db::Devise.DevCod = QStringLiteral("CHF");
        const QString path = folder_ + QStringLiteral("cave.mdb");
        answer(QStringLiteral("FmirlK1"), QStringLiteral("btnVide"));
        answer(QStringLiteral("FmirlK"), button);

        QVERIFY(mainwin::MakeNewDataFile(path));
        QCOMPARE(mirltest::shownMessages(), QStringList());
        QVERIFY(db::BaseOpen);
        QCOMPARE(db::DataFilePath, path);
        QCOMPARE(db::DbName, QStringLiteral("cave.mdb"));
        QCOMPARE(core::CurCli, 0);
        QCOMPARE(db::DataDirty, QStringLiteral("0"));
        QVERIFY(!db::NewBasePreloaded);
        QCOMPARE(core::SettingGetDirect(QStringLiteral("LangOrig"), QString()), QStringLiteral("French"));
        QCOMPARE(filesBut(QStringLiteral("cave.mdb")), QStringList());

        QCOMPARE(column(QStringLiteral("Devise"), QStringLiteral("DevCod")), currencies);
        QCOMPARE(column(QStringLiteral("Devise"), QStringLiteral("DevLib")).at(0),
                 currencies.at(0) == QLatin1String("USD") ? QStringLiteral("US Dollar")
                                                          : QStringLiteral("Euro"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Taux FROM Devise WHERE Dev_Id = 1")).toDouble(), 1.0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT DatEff FROM Devise WHERE Dev_Id = 1")).toString(),
                 QStringLiteral("00000000"));
        if (currencies.size() > 1) {
            QCOMPARE(db::scalar(QStringLiteral("SELECT Taux FROM Devise WHERE DevCod = 'DEM'")).toDouble(),
                     1.95583);
            QCOMPARE(db::scalar(QStringLiteral("SELECT Taux FROM Devise WHERE DevCod = 'ITL'")).toDouble(),
                     1936.27);
            QCOMPARE(db::scalar(QStringLiteral("SELECT Decim FROM Devise WHERE DevCod = 'ITL'")).toBool(),
                     false);
            QCOMPARE(db::scalar(QStringLiteral("SELECT Decim FROM Devise WHERE DevCod = 'GBP'")).toBool(),
                     true);
        }

        QCOMPARE(column(QStringLiteral("Titre"), QStringLiteral("TitLib")),
                 (QStringList{QStringLiteral("Château"), QStringLiteral("Domaine"), QStringLiteral("Clos"),
                              QStringLiteral(".")}));
        QCOMPARE(column(QStringLiteral("Art"), QStringLiteral("ArtLib")),
                 (QStringList{QString(16, u' '), QStringLiteral("la")}));
        QCOMPARE(column(QStringLiteral("Categ"), QStringLiteral("CatLib")),
                 (QStringList{QStringLiteral("Rouge"), QStringLiteral("Blanc"), QStringLiteral("Rosé")}));
        QCOMPARE(column(QStringLiteral("Categ"), QStringLiteral("CatLAbF")),
                 (QStringList{QStringLiteral("Rouge"), QStringLiteral("Blanc"), QStringLiteral("Rosé")}));
        QCOMPARE(column(QStringLiteral("Categ"), QStringLiteral("CatLibE")),
                 QStringList(3, QString(32, u' ')));
        QCOMPARE(column(QStringLiteral("Cont"), QStringLiteral("CntLib")),
                 (QStringList{QStringLiteral("Bouteille"), QStringLiteral("Magnum"),
                              QStringLiteral("Demi-bouteille")}));
        QCOMPARE(column(QStringLiteral("Cont"), QStringLiteral("CntLAbF")),
                 (QStringList{QStringLiteral("Btl"), QStringLiteral("Magnum"), QStringLiteral("1/2 Btl")}));
        QCOMPARE(column(QStringLiteral("Cont"), QStringLiteral("CntVol")),
                 (QStringList{QStringLiteral("0.75"), QStringLiteral("1.5"), QStringLiteral("0.375")}));
        QCOMPARE(column(QStringLiteral("Mill"), QStringLiteral("MilLib")), QStringList{QStringLiteral(".")});
        QCOMPARE(column(QStringLiteral("Classement"), QStringLiteral("ClaLib")),
                 QStringList{QStringLiteral(".")});
        QCOMPARE(column(QStringLiteral("TypFou"), QStringLiteral("TFoLib")),
                 (QStringList{QStringLiteral("Caviste"), QStringLiteral("Vigneron"),
                              QStringLiteral("Grande surface")}));
        const QStringList exitTypes = QStringLiteral("Bu Offert Vendu Cassé Perdu").split(u' ');
        QCOMPARE(column(QStringLiteral("TypSor"), QStringLiteral("TSrLib")), exitTypes);
        QCOMPARE(column(QStringLiteral("TypSor"), QStringLiteral("TSrLibF")), exitTypes);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM TypSor WHERE TSrLibE IS NULL")).toInt(), 5);

        // Three groups, one account each, a member of its own group only.
        const db::QueryRows members = db::select(QStringLiteral(
            "SELECT g.GrpLib, g.Perm, u.UsrLib, u.UsrPswd FROM SysGrpUsr m "
            "JOIN SysGrp g ON g.Grp_Id = m.Grp_Id JOIN SysUsr u ON u.Usr_Id = m.Usr_Id ORDER BY m.Rel_Id"));
        QCOMPARE(members.count(), 3);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM SysUsr")).toInt(), 3);
        const QStringList expected[] = {
            {QStringLiteral("admins"), QStringLiteral("ADM"), QStringLiteral("Admin")},
            {QStringLiteral("users"), QStringLiteral("ALL"), QStringLiteral("Tarlen")},
            {QStringLiteral("user1"), QStringLiteral("LEC"), QStringLiteral("Tarlen2")}};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                QCOMPARE(members.rows.at(r).at(c).toString(), expected[r].at(c));
        }
        // The installation's initial passwords, stored hashed.
        QCOMPARE(members.rows.at(0).at(3).toString(), QStringLiteral(""));
        QVERIFY(core::VerifyPassword(QString(), members.rows.at(0).at(3).toString()));
        const QString tarlen = members.rows.at(1).at(3).toString();
        QVERIFY(!tarlen.contains(QStringLiteral("pomtal")));
        QVERIFY(!core::IsLegacyPasswordHash(tarlen));
        QVERIFY(core::VerifyPassword(QStringLiteral("pomtal"), tarlen));
        QVERIFY(!core::VerifyPassword(QString(), tarlen));
        QVERIFY(core::VerifyPassword(QString(), members.rows.at(2).at(3).toString()));

        // The relations of a new file: the exit comments stay without one.
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM pragma_foreign_key_list('CmtSor', 'data')"))
                     .toInt(),
                 0);
    }

    void installationSettingGivesTheInitialPassword()
    {
        core::SettingSave(QStringLiteral("PswdTarlen"), QStringLiteral("autre mot de passe"));
        answer(QStringLiteral("FmirlK1"), QStringLiteral("btnVide"));
        answer(QStringLiteral("FmirlK"), QStringLiteral("btnEuro"));
        QVERIFY(mainwin::MakeNewDataFile(folder_ + QStringLiteral("cave.mdb")));
        const QString stored =
            db::scalar(QStringLiteral("SELECT UsrPswd FROM SysUsr WHERE UsrLib = 'Tarlen'")).toString();
        QVERIFY(core::VerifyPassword(QStringLiteral("autre mot de passe"), stored));
        QVERIFY(!core::VerifyPassword(QStringLiteral("pomtal"), stored));
    }

    void preloadedFileIsACopyOfTheTemplate()
    {
        const QString path = folder_ + QStringLiteral("Cave.MDB");
        answer(QStringLiteral("FmirlK1"), QStringLiteral("btnPrechrg"));
        QVERIFY(mainwin::MakeNewDataFile(path));
        QVERIFY(db::NewBasePreloaded);
        QVERIFY(db::BaseOpen);
        QCOMPARE(db::DataFilePath, path);
        QCOMPARE(core::SettingGetDirect(QStringLiteral("LangOrig"), QString()), QStringLiteral("French"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT PayLib FROM Pays WHERE Pay_Id = 1")).toString(),
                 QStringLiteral("France"));
        QVERIFY(db::scalar(QStringLiteral("SELECT count(*) FROM App")).toInt() > 300);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Client")).toInt(), 0);
        // The accounts come from the installation, as for an empty file.
        QCOMPARE(column(QStringLiteral("SysUsr"), QStringLiteral("UsrLib")),
                 (QStringList{QStringLiteral("Admin"), QStringLiteral("Tarlen"), QStringLiteral("Tarlen2")}));
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(filesBut(QStringLiteral("Cave.MDB")), QStringList());
    }

    // File > New killed in the middle of its build leaves its work file and the file's journal
    // beside the name chosen: the next File > New for that name removes them, and them alone:
    // not the files of the one that another copy of the program makes for that name meanwhile,
    // which goes on, nor files that only look alike.
    void aNewFileRemovesWhatAKilledOneLeft()
    {
        const QString path = folder_ + QStringLiteral("Cave.MDB");
        const QString temp = mirltest::processFolder() + QStringLiteral("/copies");
        QVERIFY(QDir().mkpath(temp));
        using At = mirltest::NewFileCopy::AtFirstWrite;
        // Each one killed finds what the one before it left, and leaves its own work file and
        // the file's journal.
        static const QRegularExpression work(
            QStringLiteral("^\\.Cave\\.MDB\\.[0-9a-f]{8}\\.part(-journal)?$"));
        for (int kill = 0; kill < 3; ++kill) {
            mirltest::NewFileCopy killed(QStringLiteral(MIRL_SAVING_COPY), temp, path, At::Killed);
            QVERIFY2(killed.killed(), qPrintable(killed.errors()));
            QCOMPARE(filesBut({}).filter(work).size(), 2);
        }
        const QStringList left = filesBut({});
        const QStringList alike{
            QStringLiteral(".Cave.MDB.part"), QStringLiteral(".Cave.MDB.0badcafe.part.old"),
            QStringLiteral(".Cave.MDB.0BADCAFE.part"), QStringLiteral("Cave.MDB.0badcafe.part")};
        // What a build of another name, killed, left: the user chose another name after it.
        const QStringList otherName{QStringLiteral(".Autre.MDB.0badcafe.part"),
                                    QStringLiteral(".Autre.MDB.0badcafe.part-journal"),
                                    QStringLiteral(".cave.MDB.0badcafe.part")};
        for (const QString &name : alike + otherName) {
            QFile f(folder_ + name);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("mine") == 4);
        }
        mirltest::NewFileCopy meanwhile(QStringLiteral(MIRL_SAVING_COPY), temp, path, At::Waits);
        QStringList building = filesBut({});
        for (const QString &name : left + alike + otherName)
            building.removeAll(name);
        QVERIFY2(!building.isEmpty(), qPrintable(meanwhile.errors()));

        answer(QStringLiteral("FmirlK1"), QStringLiteral("btnPrechrg"));
        QVERIFY(mainwin::MakeNewDataFile(path));
        QStringList expected = alike + building + QStringList{QStringLiteral("Cave.MDB")};
        expected.sort();
        QStringList files = filesBut({});
        files.sort();
        QCOMPARE(files, expected);

        // Once the name is free again, the other copy puts its file there.
        db::CloseBase();
        QVERIFY(QFile::remove(path));
        QVERIFY2(meanwhile.finish(), qPrintable(meanwhile.errors()));
        expected = alike + QStringList{QStringLiteral("Cave.MDB")};
        expected.sort();
        files = filesBut({});
        files.sort();
        QCOMPARE(files, expected);
        QCOMPARE(db::checkDataFile(path), db::DataFileKind::DataFile);
    }

    // What has the name of a work file beside the name chosen and is no file (a pipe, a link to
    // a file elsewhere), File > New leaves as it is, and makes its file.
    void aNewFilePassesOverWhatIsNoWorkFile()
    {
        const QString path = folder_ + QStringLiteral("Cave.MDB");
        const QString pipe = folder_ + QStringLiteral(".Cave.MDB.0badcafe.part");
        const QString link = folder_ + QStringLiteral(".Cave.MDB.0badc0de.part");
        const QString elsewhere = mirltest::processFolder() + QStringLiteral("/elsewhere");
        {
            QFile f(elsewhere);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("mine") == 4);
        }
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QFile::link(elsewhere, link));
        answer(QStringLiteral("FmirlK1"), QStringLiteral("btnPrechrg"));
        QVERIFY(mainwin::MakeNewDataFile(path));
        QCOMPARE(db::checkDataFile(path), db::DataFileKind::DataFile);
        struct stat st = {};
        QVERIFY(::lstat(QFile::encodeName(pipe).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(mirltest::readFile(elsewhere), QByteArray("mine"));
    }

    void closeBoxKeepsTheLastChoice()
    {
        db::NewBasePreloaded = true;
        answer(QStringLiteral("FmirlK1"), QString());
        QVERIFY(mainwin::MakeNewDataFile(folder_ + QStringLiteral("cave.mdb")));
        QVERIFY(db::NewBasePreloaded);
        QVERIFY(db::scalar(QStringLiteral("SELECT count(*) FROM Pays")).toInt() > 20);
    }

    void windowNamesItselfUnderTheMouse()
    {
        core::VersionText = QStringLiteral("08.05.0303");
        mainwin::FmirlK1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.lblFormName->text(), QStringLiteral("08.05.0303"));
        QTest::mouseMove(window.lblFormName, QPoint(3, 3));
        QTRY_COMPARE(window.lblFormName->text(), QStringLiteral("FmirlK1"));
    }

    void failureKeepsTheOpenFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("template missing")
            << QStringLiteral("no template") << QStringLiteral("btnPrechrg") << QStringLiteral("FMsg");
        QTest::newRow("template not a data file")
            << QStringLiteral("bad template") << QStringLiteral("btnPrechrg") << QStringLiteral("Fmirl20");
        QTest::newRow("language file gives two titles alike")
            << QStringLiteral("titles alike") << QStringLiteral("btnVide") << QStringLiteral("Fmirl20");
        QTest::newRow("file already there")
            << QStringLiteral("file there") << QStringLiteral("btnVide") << QStringLiteral("Fmirl20");
    }

    void failureKeepsTheOpenFile()
    {
        QFETCH(QString, fault);
        QFETCH(QString, button);
        QFETCH(QString, window);
        const QString path = folder_ + QStringLiteral("cave.mdb");
        const QString templ = mirltest::programFolder() + QStringLiteral("BaseFR.Mdb");
        if (fault == QLatin1String("no template")) {
            QVERIFY(QFile::remove(templ));
        } else if (fault == QLatin1String("bad template")) {
            QFile::remove(templ);
            QFile f(templ);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Standard Jet DB");
        } else if (fault == QLatin1String("titles alike")) {
            const QString lang = mirltest::programFolder() + QStringLiteral("French.lang");
            QByteArray text = mirltest::readFile(lang);
            text.replace("0596lab=Domaine", "0596lab=CHÂTEAU");
            QFile f(lang);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(text);
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("mine");
        }
        answer(QStringLiteral("FmirlK1"), button);
        answer(QStringLiteral("FmirlK"), QStringLiteral("btnEuro"));

        QVERIFY(!mainwin::MakeNewDataFile(path));
        const QList<mirltest::ShownWindow> shown = mirltest::shownWindows();
        QCOMPARE(shown.last().name, window);
        previousFileStaysOpen();
        if (fault == QLatin1String("file there"))
            QCOMPARE(mirltest::readFile(path), QByteArray("mine"));
        else
            QCOMPARE(QDir(folder_).entryList(QDir::Files | QDir::Hidden), QStringList());
        if (fault == QLatin1String("no template")) {
            QCOMPARE(shown.last().heading, QStringLiteral("Fichier modèle absent"));
            QVERIFY(shown.last().text.contains(templ));
        }
    }

    void labelsGoToTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("firstExitType");
        QTest::newRow("French") << QStringLiteral("French") << QStringLiteral("French") << QStringLiteral("F")
                                << QStringLiteral("Bu");
        QTest::newRow("English") << QStringLiteral("English") << QStringLiteral("English")
                                 << QStringLiteral("E") << QStringLiteral("Drunk");
        // A language without a file of its own reads the French texts.
        QTest::newRow("German") << QStringLiteral("German") << QStringLiteral("French") << QStringLiteral("G")
                                << QStringLiteral("Bu");
    }

    void labelsGoToTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(QString, suffix);
        QFETCH(QString, firstExitType);
        mirltest::useLanguage(file);
        core::LangName = language;
        answer(QStringLiteral("FmirlK1"), QStringLiteral("btnVide"));
        answer(QStringLiteral("FmirlK"), QStringLiteral("btnAutre"));
        QVERIFY(mainwin::MakeNewDataFile(folder_ + QStringLiteral("cave.mdb")));
        QCOMPARE(column(QStringLiteral("TypSor"), QStringLiteral("TSrLib")).at(0), firstExitType);
        QCOMPARE(column(QStringLiteral("TypSor"), QStringLiteral("TSrLib") + suffix),
                 column(QStringLiteral("TypSor"), QStringLiteral("TSrLib")));
        // The other seven languages have no exit type label.
        QStringList others;
        for (const QChar l : QStringLiteral("FSEGDPIC")) {
            if (l != suffix.at(0)) others.append(QStringLiteral("TSrLib%1 IS NULL").arg(l));
        }
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM TypSor WHERE ") +
                            others.join(QStringLiteral(" AND ")))
                     .toInt(),
                 5);
        QCOMPARE(column(QStringLiteral("Categ"), QStringLiteral("CatLib") + suffix),
                 column(QStringLiteral("Categ"), QStringLiteral("CatLib")));
        QCOMPARE(core::SettingGetDirect(QStringLiteral("LangOrig"), QString()), language);
    }

    void numbersOfTheLanguageFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<double>("number");
        QTest::newRow("rate with a point")
            << QStringLiteral("1.95583") << QStringLiteral("0.00000") << 1.95583;
        QTest::newRow("rate with a comma") << QStringLiteral("1,95583") << QStringLiteral("0.00000") << 1.0;
        QTest::newRow("rounded to the pattern")
            << QStringLiteral("40.33996") << QStringLiteral("00.0000") << 40.34;
        QTest::newRow("two decimals") << QStringLiteral("1936.274") << QStringLiteral("0000.00") << 1936.27;
        QTest::newRow("blanks and a word after")
            << QStringLiteral(" 6.559 57 FRF") << QStringLiteral("0.00000") << 6.55957;
        QTest::newRow("no number") << QStringLiteral("abc") << QStringLiteral("0.0000") << 0.0;
        QTest::newRow("empty") << QString() << QStringLiteral("0") << 0.0;
        QTest::newRow("decimals flag -1") << QStringLiteral("-1") << QStringLiteral("0") << -1.0;
        QTest::newRow("decimals flag 2") << QStringLiteral("2") << QStringLiteral("0") << 2.0;
    }

    void numbersOfTheLanguageFile()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(double, number);
        QCOMPARE(db::rateFromText(text, pattern), number);
    }

    void linkTablesTellsOfAMissingTable()
    {
        QVERIFY(!db::LinkTables({QStringLiteral("Cepage"), QStringLiteral("CmtSor")}));
        const auto told = db::LinkTables({QStringLiteral("Nothing"), QStringLiteral("Cepage")});
        QVERIFY(told);
        core::ShowNotice(*told);
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(mirltest::shownWindows().at(0).heading, QStringLiteral("Table absente"));
        QVERIFY(mirltest::shownWindows().at(0).text.contains(QStringLiteral("Nothing")));
    }
};

MIRL_TEST_CLASS(TestNewDataFile)
#include "new_data_file_test.moc"
