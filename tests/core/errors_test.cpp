// Error log, error window and the handler guard.

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/db_error.h"
#include "ui/frame/window_geometry.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/error_window.h"
#include "windows/main/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace core;

// The tests work through the globals of core (ErrNum, ErrDesc, ErrStep, ErrLogPath and others):
// they set some before a call and read back what the call left in them. The end of the program is
// counted by the test support instead of taking place, which lets a test go on after a fatal
// error.
class TestErrors : public QObject
{
    Q_OBJECT

    // Opens the error window for an error and hands it to `inspect` before closing it.
    void report(bool fatal, const std::function<void(Fmirl20 *)> &inspect)
    {
        // The hook is set before the dialog is asked for, because it runs while ShowErrorDialog is
        // still at work. reject() stands outside `inspect`: a check that fails in there returns
        // from `inspect` alone, and the window is still closed.
        mirltest::whenShown(QStringLiteral("Fmirl20"), [inspect](QWidget *w) {
            inspect(static_cast<Fmirl20 *>(w));
            static_cast<Fmirl20 *>(w)->reject();
        });
        // These fixed values, and the places given to ShowErrorDialog below, are the ones that
        // windowShowsTheErrorAndItsDetails looks for in the window and the globals. Change them
        // together.
        ErrorInfo e;
        e.number = 3021;
        e.description = QStringLiteral("No current record.");
        e.source = QStringLiteral("SQLite 1");
        ShowErrorDialog(e, QStringLiteral("Fmirl2"), QStringLiteral("btnValider_Click"),
                        QStringLiteral("/d/x.mdb"), QStringLiteral("Solde"), QStringLiteral("TrtErr"), fatal,
                        QStringLiteral("Enregistrement"));
    }

private Q_SLOTS:
    // Runs before each test function and data row. The shared texts are loaded again each time
    // because the tests compare words taken from them, and one test switches to another language.
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
        LoadSharedTexts();
    }

    void logLineUsesPrintZones()
    {
        // Zones are 14 columns wide, and an item starts at the next free one. The module takes 0
        // to 13 and the date starts at 14; its 19 characters end at 32, beyond the zone starting
        // at 28, so the number goes to 42. The description follows at 56 and the procedure at 70.
        const QString line =
            errorLogLine(QStringLiteral("MdbMirl"), QStringLiteral("16/12/2026 10:11:12"), 3021,
                         QStringLiteral("Desc"), QStringLiteral("Proc"), QStringLiteral("Step"));
        QCOMPARE(line.indexOf(QStringLiteral("16/12")), 14);  // column 15
        // A positive number has a blank in the place of its sign, so the zone starts with that
        // blank and the digits start at 43.
        QCOMPARE(line.indexOf(QStringLiteral(" 3021 ")), 42); // column 43
        QCOMPARE(line.indexOf(QStringLiteral("Desc")), 56);   // column 57
        QCOMPARE(line.indexOf(QStringLiteral("Proc")), 70);
        QVERIFY(line.endsWith(QStringLiteral("Step")));
        // A negative number has its sign, and an item that fills its zone is followed by blanks.
        const QString negative = errorLogLine(QString(14, u'o'), QStringLiteral("d"), -5, {}, {}, {});
        QCOMPARE(negative.indexOf(u'd'), 28);
        QCOMPARE(negative.mid(42, 3), QStringLiteral("-5 "));
    }

    void logErrorAppendsCrLfLines()
    {
        // LogError takes the number, the text and the step from these globals at the time of the
        // call, and only the module and the procedure as arguments. That is why changing ErrDesc
        // alone is enough for the second line further down.
        ErrNum = 3021;
        ErrDesc = QStringLiteral("first");
        ErrStep = QStringLiteral("step");
        LogError(QStringLiteral("Fmirl2"), QStringLiteral("cmbApp_Click"));
        QVERIFY(ErrLogged); // no log path yet: nothing written, but the flag is set
        QVERIFY(!QFile::exists(AppDir + QStringLiteral("LogErr.log")));

        ErrLogPath = AppDir + QStringLiteral("LogErr.log");
        LogError(QStringLiteral("Fmirl2"), QStringLiteral("cmbApp_Click"));
        ErrDesc = QStringLiteral("second");
        LogError(QStringLiteral("Fmirl2"), QStringLiteral("cmbApp_Click"));
        const QByteArray log = mirltest::readFile(ErrLogPath);
        // Two line ends for three calls: the call made without a path wrote nothing and was not
        // kept for later.
        QCOMPARE(log.count("\r\n"), 2);
        // The name's 6 letters and 8 blanks fill the first zone of 14. In the same way
        // cmbApp_Click, 12 letters, has two blanks before the step.
        QVERIFY(log.startsWith("Fmirl2        "));
        QVERIFY(log.contains("first"));
        QVERIFY(log.contains("cmbApp_Click  step\r\n"));

        // An unwritable log loses the line and nothing else happens.
        ErrLogPath = AppDir + QStringLiteral("no/such/dir/LogErr.log");
        // No check follows, as the test is that the call returns: an exception leaving LogError
        // would fail it.
        LogError(QStringLiteral("Fmirl2"), QStringLiteral("x"));
    }

    void mainWindowPrunesALongLog()
    {
        ErrLogPath = AppDir + QStringLiteral("LogErr.log");
        QFile f(ErrLogPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(10000, 'x'));
        // Closed before the purge, so that the bytes are written out and the file has its full
        // size on disk.
        f.close();
        mainwin::PurgeErrorLog();
        QVERIFY(QFile::exists(ErrLogPath)); // exactly 10000 bytes stays
        QVERIFY(f.open(QIODevice::Append));
        // One byte more makes 10001, over the limit, and the whole file goes, not just its oldest
        // lines.
        f.write("y");
        f.close();
        mainwin::PurgeErrorLog();
        QVERIFY(!QFile::exists(ErrLogPath));
    }

    // A path deep in folders, whose last name is wider than the label, keeps the words after it
    // within the label: that name is shortened in its middle; the details tell it whole.
    void aNameTooLongForTheLabelIsShortened()
    {
        // The 300 letters without a blank give the label no place to break the line, so wrapping
        // alone can't make the name fit.
        const QString path = QStringLiteral("/media/cave/") + QString(300, u'x') + QStringLiteral(".mdb");
        bool shown = false;
        mirltest::whenShown(QStringLiteral("Fmirl20"), [&](QWidget *window) {
            auto *w = static_cast<Fmirl20 *>(window);
            const QString told = w->lblErreur->text();
            QVERIFY2(told.startsWith(QStringLiteral("Erreur 75 = The file '/media/cave/x")),
                     qPrintable(told));
            QVERIFY2(told.endsWith(QStringLiteral("x.mdb' could not be read.")), qPrintable(told));
            QVERIFY(told.contains(QChar(0x2026)));
            // The minimum hint is the narrowest width that the label asks for with this text; if
            // it were above the real width, part of the text would be cut off.
            QVERIFY2(w->lblErreur->minimumSizeHint().width() <= w->lblErreur->width(),
                     qPrintable(QStringLiteral("%1 > %2")
                                    .arg(w->lblErreur->minimumSizeHint().width())
                                    .arg(w->lblErreur->width())));
            QVERIFY(w->txtErreur->toPlainText().contains(path));
            // A check that fails in this lambda leaves the lambda alone. The flag, tested after
            // the dialog, shows that the hook ran and got to this point.
            shown = true;
            w->reject();
        });
        ErrorInfo e;
        e.number = 75;
        e.description = QStringLiteral("The file '%1' could not be read.").arg(path);
        ShowErrorDialog(e, QStringLiteral("Fmirl2"), QStringLiteral("mnuOpen_Click"), path, {}, {}, false,
                        {});
        QVERIFY(shown);
    }

    void windowShowsTheErrorAndItsDetails()
    {
        AppTitle = QStringLiteral("Mirl V08.05 ");
        WinVersionText = QStringLiteral("Debian GNU/Linux 12");
        report(false, [](Fmirl20 *w) {
            // The title's own trailing blank and the one before the dash make the two blanks here.
            QCOMPARE(w->windowTitle(), QStringLiteral("Mirl V08.05  - Erreur"));
            QCOMPARE(w->lblErreur->text(), QStringLiteral("Erreur 3021 = No current record."));
            // The two pictures exclude each other: this one for an ordinary error, imgError for a
            // fatal one. isVisibleTo(w) asks about the picture itself, whether or not the window
            // is on screen.
            QVERIFY(w->ImgErrEx->isVisibleTo(w));
            QVERIFY(!w->imgError->isVisibleTo(w));
            QCOMPARE(w->btnOK->text(), QStringLiteral("&Fermer"));
            const QStringList lines = w->txtErreur->toPlainText().split(u'\n');
            QCOMPARE(lines.size(), 16);
            QCOMPARE(lines.at(0), QStringLiteral("Error Details: Mirl V08.05.0303"));
            QCOMPARE(lines.at(2), QStringLiteral("Windows      : Debian GNU/Linux 12"));
            QCOMPARE(lines.at(4), QStringLiteral("Number       : 3021"));
            QCOMPARE(lines.at(10), QStringLiteral("Module       : Fmirl2"));
            QCOMPARE(lines.at(12), QStringLiteral("File         : /d/x.mdb"));
            QCOMPARE(lines.at(14), QStringLiteral("Label Erreur : TrtErr"));
            QCOMPARE(lines.at(15), QStringLiteral("Comment      : Enregistrement"));
            // Opened with its details shown; the details button toggles them.
            QCOMPARE(frame::windowHeight(w), 6765.0);
            QCOMPARE(frame::windowWidth(w), 10410.0);
            QVERIFY(w->btnPrint->isEnabled() && w->btnClipBrd->isEnabled());
            // Copying is tried while the details are open, since folding them disables this button
            // and the print button.
            mirltest::clickButton(w, QStringLiteral("btnClipBrd"));
            QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Error Details: ")));
            mirltest::clickButton(w, QStringLiteral("btnDetails"));
            QCOMPARE(frame::windowHeight(w), 2220.0);
            QVERIFY(!w->btnPrint->isEnabled() && !w->btnClipBrd->isEnabled());
            mirltest::clickButton(w, QStringLiteral("btnDetails"));
            QCOMPARE(frame::windowHeight(w), 6765.0);
        });
        // Compared with zero and not with a count noted at the start, so this relies on no fatal
        // error having been counted before.
        QCOMPARE(mirltest::endProgramCount(), 0);
        // The globals outlive the window: the table and the number given to the dialog can still
        // be read once it is closed.
        QCOMPARE(ErrTable, QStringLiteral("Solde"));
        QCOMPARE(ErrNum, 3021);
    }

    void fatalErrorEndsTheProgramWhateverClosesTheWindow()
    {
        const int ended = mirltest::endProgramCount();
        // report() closes the window with reject() and not with its button, so the end of the
        // program can't depend on the button being clicked.
        report(true, [](Fmirl20 *w) {
            QVERIFY(w->imgError->isVisibleTo(w));
            QVERIFY(w->windowTitle().endsWith(QStringLiteral("- Erreur grave")));
        });
        QCOMPARE(mirltest::endProgramCount(), ended + 1);
    }

    // A failure met at the data file itself (another copy's hold, its disk full) is told in
    // plain words in place of the error window, its number and text kept for the log; a fatal
    // one still shows the error window and ends the program.
    void aDataFileFaultIsToldInPlainWordsUnlessFatal_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("fatal");
        QTest::newRow("in use") << "SQLite 5"
                                << "MdbMirl3142mes" << false;
        QTest::newRow("disk full") << "SQLite 13"
                                   << "MdbMirl3152mes" << false;
        // The fatal rows have no message to expect: their branch looks for the error window and
        // doesn't read `told`.
        QTest::newRow("in use, fatal") << "SQLite 5" << QString() << true;
        QTest::newRow("disk full, fatal") << "SQLite 13" << QString() << true;
    }
    void aDataFileFaultIsToldInPlainWordsUnlessFatal()
    {
        QFETCH(QString, source);
        QFETCH(QString, told);
        QFETCH(bool, fatal);
        const int ended = mirltest::endProgramCount();
        ErrorInfo e;
        // The number and the description are the same in every row, the full disk included, so it
        // must be the source that selects the message.
        e.number = -2147467259;
        e.description = QStringLiteral("database is locked");
        e.source = source;
        ShowErrorDialog(e, QStringLiteral("Fmirl6"), QStringLiteral("rqEtat_Sp"), QStringLiteral("Rst"),
                        QString(), QStringLiteral("Trt_Err_Bd1"), fatal, QStringLiteral("Chargement table"));
        QCOMPARE(ErrNum, e.number);
        QCOMPARE(ErrDesc, e.description);
        // One window in both cases: the plain message takes the place of the error window and is
        // not shown on top of it.
        QCOMPARE(mirltest::shownWindows().size(), 1);
        if (fatal) {
            QCOMPARE(mirltest::shownWindows().first().name, QStringLiteral("Fmirl20"));
            QCOMPARE(mirltest::endProgramCount(), ended + 1);
        } else {
            // The expected words are looked up by their key, so the test doesn't depend on how the
            // message is worded.
            QCOMPARE(mirltest::shownMessages(), QStringList{ResString(told, QString())});
            QCOMPARE(mirltest::endProgramCount(), ended);
        }
    }

    void equalDetailTextsKeepTheDetailsHidden()
    {
        mirltest::useLanguage(QStringLiteral("Nowhere"));
        // Set after useLanguage, so that nothing done there can change the flag. The window then
        // opens folded, at 2220 and not 6765, with printing disabled.
        LangFileMissing = true;
        report(false, [](Fmirl20 *w) {
            QCOMPARE(frame::windowHeight(w), 2220.0);
            QVERIFY(!w->btnPrint->isEnabled());
        });
    }

    void reportIsMailedOnlyWhenAsked()
    {
        MailErrOn = false;
        report(false, [](Fmirl20 *) {});
        QVERIFY(mirltest::openedUrls().isEmpty());
        MailErrOn = true;
        VersionText = QStringLiteral("08.05.0303");
        report(false, [](Fmirl20 *) {});
        // One link after two reports: the first, made with mailing off, opened none.
        QCOMPARE(mirltest::openedUrls().size(), 1);
        // Fully encoded, the link keeps its line breaks as %0D%0A, which the checks below search
        // for as text.
        const QString link = mirltest::openedUrls().at(0).toString(QUrl::FullyEncoded);
        QVERIFY(link.startsWith(QStringLiteral("mailto:")));
        QVERIFY(link.contains(QStringLiteral("08.05.0303")));
        // Line breaks and the characters that end a mail link's parts survive.
        QVERIFY(link.contains(QStringLiteral("%0D%0ANumber")));
        QVERIFY(link.endsWith(QStringLiteral("%0D%0A%0D%0A")));
    }

    void guardReportsOrLogs()
    {
        ErrLogPath = AppDir + QStringLiteral("LogErr.log");
        const int ended = mirltest::endProgramCount();
        ErrFatal = true; // a handler starts with the flag down
        const bool ok = Handle(QStringLiteral("Fmirl9"), QStringLiteral("btnValider_Click"), [] {
            // The step set by the handler before it throws is the one reported, which shows how
            // far the work had got.
            ErrStep = QStringLiteral("Sortie");
            throw db::DbError(db::dberr::Failed, QStringLiteral("constraint failed"));
        });
        QVERIFY(!ok);
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(mirltest::shownWindows().at(0).name, QStringLiteral("Fmirl20"));
        QCOMPARE(ErrObjName, QStringLiteral("Fmirl9"));
        QCOMPARE(ErrStep, QStringLiteral("Sortie"));
        // The count hasn't moved although ErrFatal was up before the call: the guard lowered it,
        // or this error would have been fatal.
        QCOMPARE(mirltest::endProgramCount(), ended);

        // With OnError::Log the failure goes to the file and the window count stays at one. The
        // exception here is a plain standard one, so the guard isn't limited to the program's own
        // types.
        QVERIFY(!Handle(
            QStringLiteral("Fmirl21"), QStringLiteral("cmbApp_Click"),
            [] { throw std::runtime_error("boom"); }, OnError::Log));
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QVERIFY(mirltest::readFile(ErrLogPath).contains("boom"));
        QVERIFY(Handle(QStringLiteral("x"), QStringLiteral("y"), [] {}));
    }

    // What the data layer leaves to the window side: the guard shows it as it was given.
    void guardShowsWhatTheDataLayerLeavesToIt()
    {
        ErrLogPath = AppDir + QStringLiteral("LogErr.log");
        const int ended = mirltest::endProgramCount();
        // Told while the work goes on: shown, in order, once the handler is done.
        QVERIFY(Handle(QStringLiteral("Fmirl9"), QStringLiteral("Form_Load"), [] {
            Tell({QStringLiteral("First"), QStringLiteral("one"), msg::Critical, {}});
            Tell({QStringLiteral("Second"), QStringLiteral("two"), 0, {}});
            QVERIFY(mirltest::shownWindows().isEmpty());
        }));
        QCOMPARE(mirltest::shownMessages(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
        QCOMPARE(mirltest::shownWindows().at(0).heading, QStringLiteral("First"));
        QCOMPARE(mirltest::shownWindows().at(1).heading, QStringLiteral("Second"));

        // An error placed where it arose keeps its place, even under a guard that only logs.
        mirltest::clearShownWindows();
        QVERIFY(!Handle(
            QStringLiteral("Fmirl9"), QStringLiteral("Form_Load"),
            [] {
                ErrorInfo e;
                e.number = 5;
                e.description = QStringLiteral("bad");
                // The place given here wins over the names passed to Handle: the globals end up
                // with mdbmirl and CruDelete, not Fmirl9 and Form_Load. Its `false` makes the
                // error an ordinary one, so the program isn't ended.
                throw PlacedError(e, {QStringLiteral("mdbmirl"), QStringLiteral("CruDelete"),
                                      QStringLiteral("/d/x.mdb"), QStringLiteral("Cru"),
                                      QStringLiteral("ErrCruDel"), false, QStringLiteral("Suppression")});
            },
            OnError::Log));
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(mirltest::shownWindows().at(0).name, QStringLiteral("Fmirl20"));
        QCOMPARE(ErrObjName, QStringLiteral("mdbmirl"));
        QCOMPARE(ErrProcName, QStringLiteral("CruDelete"));
        QCOMPARE(ErrLabel, QStringLiteral("ErrCruDel"));
        QCOMPARE(ErrStep, QStringLiteral("Suppression"));
        QCOMPARE(ErrDesc, QStringLiteral("bad"));
        QCOMPARE(mirltest::endProgramCount(), ended);

        // A fault that leaves nothing to work on: its message, then the end.
        mirltest::clearShownWindows();
        QVERIFY(!Handle(QStringLiteral("Fmirl9"), QStringLiteral("Form_Load"), [] {
            throw EndingFault({QStringLiteral("Stop"), QStringLiteral("nothing to open"), msg::Critical, {}});
        }));
        // The message is shown in place of the error window, and the program is ended once, after
        // a fault that carries its own heading and text.
        QCOMPARE(mirltest::shownMessages(), QStringList{QStringLiteral("nothing to open")});
        QCOMPARE(mirltest::shownWindows().at(0).heading, QStringLiteral("Stop"));
        QCOMPARE(mirltest::endProgramCount(), ended + 1);
    }
};
MIRL_TEST_CLASS(TestErrors)

#include "errors_test.moc"
