// The main window's keyboard: Ctrl and a letter, by language, open a menu, run a quick
// button's command or an entry of the open menu; Ctrl+Shift+S, O and C reset the window.

#include "main_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/main/menu_layout.h"
#include "data/stock/stock_list_state.h"
#include "ui/frame/window_geometry.h"
#include "windows/main/keyboard_commands.h"
#include "windows/main/menu_column.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>

#include <utility>

using namespace maintest;

// Sends keys to the main window and checks which menu is left open and which windows were asked
// for. What a letter does depends on the language, the user's rights and the state of the bar:
// with no menu open it opens a menu or runs a quick button's command, with one open it acts inside
// that menu. The tests therefore set LangName and UserRights first, rebuild the menus where the
// rights matter, and then type. Two tests run through the language folders and compare the
// captions with the key tables and with each other, collecting faults so that one run lists them
// together.
class TestKeyboardCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<mainwin::Fmirl1> w_;

    // A Ctrl key released over a quick button, which hands it on to the window.
    void ctrl(const QString &letters, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        for (const QChar c : letters)
            QTest::keyClick(w_->MCde[7], Qt::Key(c.unicode()), mods);
    }

    // The menus as they stand for a user of those rights, in that language.
    void asUser(const QString &language, const QString &rights)
    {
        core::LangName = language;
        db::UserRights = rights;
        db::UserName = QStringLiteral("claire");
        w_->Aff_Fmirl1_Init(false);
    }

    // Menus are numbered from 1, so 0 can stand for no open menu. With several open, the lowest
    // number is returned.
    int openMenu() const
    {
        for (int n = 1; n <= mainwin::kMenuCount; ++n) {
            if (w_->menus().MenuOpen[n]) return n;
        }
        return 0;
    }

private Q_SLOTS:
    void init()
    {
        w_ = mainWindowOn(Cellar::Stock);
        // With this on, opening one menu closes the other, which lets most tests speak of the one
        // open menu.
        core::FermMenuOn = true;
    }
    void cleanup() { w_.reset(); }

    // One letter is read from the closed bar, a second one in the menu the first has opened.
    // French "EZ" opens menu 3 with E, then Z runs the entry that opens Fmirl5 in mode 6, and menu
    // 3 stays open. "FF" ends with 0, because the second F closes menu 1.
    void keysByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("keys");   // typed one after the other with Ctrl held
        QTest::addColumn<QString>("window"); // the window opened, or empty
        QTest::addColumn<QString>("mode");   // EtatMode when it opened
        QTest::addColumn<int>("menu");       // the menu left open
        QTest::newRow("FR N: Entrées") << "French"
                                       << "N"
                                       << "Fmirl2"
                                       << "0" << 0;
        QTest::newRow("FR O: Sorties") << "French"
                                       << "O"
                                       << "Fmirl9"
                                       << "0" << 0;
        QTest::newRow("FR D: Standard") << "French"
                                        << "D"
                                        << "Fmirl5"
                                        << "0" << 0;
        QTest::newRow("FR U: Spécifiques") << "French"
                                           << "U"
                                           << "Fmirl6"
                                           << "5" << 0;
        QTest::newRow("FR R: A consommer") << "French"
                                           << "R"
                                           << "FmirlA"
                                           << "0" << 0;
        QTest::newRow("FR L: Vins") << "French"
                                    << "L"
                                    << "Fmirl4"
                                    << "0" << 0;
        QTest::newRow("FR G: Sauvegarde") << "French"
                                          << "G"
                                          << "FmirlC"
                                          << "0" << 0;
        QTest::newRow("FR F: Fichier") << "French"
                                       << "F"
                                       << ""
                                       << "0" << 1;
        QTest::newRow("FR F F: closed again") << "French"
                                              << "FF"
                                              << ""
                                              << "0" << 0;
        QTest::newRow("FR E Z: Soldes à zéro") << "French"
                                               << "EZ"
                                               << "Fmirl5"
                                               << "6" << 3;
        QTest::newRow("FR C H: Historique") << "French"
                                            << "CH"
                                            << "Fmirl40"
                                            << "0" << 4;
        // Ten letters that do nothing in French while no menu is open. H and Z are among them,
        // although they run entries in menus 4 and 3 in the rows above.
        QTest::newRow("FR B: nothing") << "French"
                                       << "BHIJKVWXYZ"
                                       << ""
                                       << "0" << 0;
        QTest::newRow("EN N: Entries") << "English"
                                       << "N"
                                       << "Fmirl2"
                                       << "0" << 0;
        QTest::newRow("EN E: Exits") << "English"
                                     << "E"
                                     << "Fmirl9"
                                     << "0" << 0;
        QTest::newRow("EN T: Standard") << "English"
                                        << "T"
                                        << "Fmirl5"
                                        << "0" << 0;
        QTest::newRow("EN K: To drink") << "English"
                                        << "K"
                                        << "FmirlA"
                                        << "0" << 0;
        // The same letter can mean another command in another language: U opens FmirlC here but
        // Fmirl6 in French.
        QTest::newRow("EN U: Backup") << "English"
                                      << "U"
                                      << "FmirlC"
                                      << "0" << 0;
        QTest::newRow("EN W: Downloads") << "English"
                                         << "W"
                                         << ""
                                         << "0" << 8;
        QTest::newRow("EN R Z: Zero balances") << "English"
                                               << "RZ"
                                               << "Fmirl5"
                                               << "6" << 3;
        QTest::newRow("EN F B: Back up") << "English"
                                         << "FB"
                                         << "FmirlC"
                                         << "0" << 1;
        QTest::newRow("NL O M: Maintenance opened and closed") << "Dutch"
                                                               << "OM"
                                                               << ""
                                                               << "0" << 0;
        QTest::newRow("ES: no key opens Downloads") << "Spanish"
                                                    << "T"
                                                    << ""
                                                    << "0" << 0;
        QTest::newRow("a language without keys") << "Swedish"
                                                 << "NF"
                                                 << ""
                                                 << "0" << 0;
    }
    void keysByLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, keys);
        QFETCH(QString, window);
        QFETCH(QString, mode);
        QFETCH(int, menu);
        // The language is changed without rebuilding the menus, so these rows also show that the
        // key table is looked up by LangName when the key arrives.
        core::LangName = language;
        ctrl(keys);
        QCOMPARE(openedNames(), window.isEmpty() ? QStringList() : QStringList{window});
        // constFirst needs a list that is not empty; the comparison above has already ended the
        // test if no window was opened.
        if (!window.isEmpty()) QCOMPARE(openedWindows().constFirst().etatMode, mode);
        QCOMPARE(openMenu(), menu);
    }

    // With FermMenuOn off, menus 1 and 3 stay open together and S is taken by menu 1, where it
    // opens FmirlC. Had S been read from the closed bar, it would have opened menu 2 in French.
    void theFirstOpenMenuTakesTheKeys()
    {
        core::FermMenuOn = false;
        w_->MnuP0->toggleTitle(1);
        w_->MnuP0->toggleTitle(3);
        ctrl(QStringLiteral("S"));
        QCOMPARE(openedNames(), QStringList{QStringLiteral("FmirlC")});
    }

    // A key that is not a letter works like one: after R has opened the menu in Portuguese, the
    // slash runs the entry that opens Fmirl5 in mode 8.
    void keyOfCode191()
    {
        core::LangName = QStringLiteral("Portuguese");
        ctrl(QStringLiteral("R"));
        QTest::keyClick(w_->MCde[7], Qt::Key_Slash, Qt::ControlModifier);
        QCOMPARE(openedNames(), QStringList{QStringLiteral("Fmirl5")});
        QCOMPARE(openedWindows().constFirst().etatMode, QStringLiteral("8"));
    }

    // In English the entry's letter changes with the rights: G opens FMirlT for ADM, A opens
    // FmirlV1 for LEC, and each letter does nothing for the other user. In French, G is the letter
    // for LEC as well.
    void usersKeyFollowsTheRights_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("window");
        QTest::newRow("EN G for ADM") << "English"
                                      << "ADM"
                                      << "G"
                                      << "FMirlT";
        QTest::newRow("EN A for LEC") << "English"
                                      << "LEC"
                                      << "A"
                                      << "FmirlV1";
        QTest::newRow("EN G not for LEC") << "English"
                                          << "LEC"
                                          << "G"
                                          << "";
        QTest::newRow("EN A not for ADM") << "English"
                                          << "ADM"
                                          << "A"
                                          << "";
        QTest::newRow("FR G for every user") << "French"
                                             << "LEC"
                                             << "G"
                                             << "FmirlV1";
    }
    void usersKeyFollowsTheRights()
    {
        QFETCH(QString, language);
        QFETCH(QString, rights);
        QFETCH(QString, key);
        QFETCH(QString, window);
        asUser(language, rights);
        // Menu 5 is opened directly and not by its key, so that a row tests just the entry's
        // letter.
        w_->MnuP0->toggleTitle(5);
        ctrl(key);
        // The users and groups windows themselves open.
        QStringList shown;
        for (const auto &s : mirltest::shownWindows())
            shown << s.name;
        QCOMPARE(shown, window.isEmpty() ? QStringList() : QStringList{window});
    }

    // The size, the zoom and an open menu are all set away from the start state first, so that
    // each value checked afterwards must have been put back by the key.
    void ctrlShiftResetsSizeAndZoom()
    {
        frame::setWindowWidth(w_.get(), 15000);
        frame::setWindowHeight(w_.get(), 8000);
        w_->FormZoom = 3;
        // Menu 1 has an entry of its own on S. With Shift held, the reset has to win over that
        // entry and over the S of the closed bar.
        w_->MnuP0->toggleTitle(1);
        QTest::keyClick(w_->MCde[7], Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w_->FormZoom, qint16(6));
        QCOMPARE(frame::windowWidth(w_.get()), 11955.0);
        QCOMPARE(frame::windowHeight(w_.get()), 6705.0);
        // Sizes count 15 units to a pixel. The expected left edge is half the space left over,
        // (28800 - 11955) / 2 = 8422.5 units or 561.5 pixels, taken through toPx to a whole pixel
        // and multiplied back by 15.
        QCOMPARE(frame::windowLeft(w_.get()), double(frame::toPx((28800 - 11955) / 2.0) * 15));
        // Neither the menu's S entry nor the direct S ran.
        QVERIFY(openedNames().isEmpty());
        // Ctrl+Shift+C centres without changing the size.
        frame::setWindowWidth(w_.get(), 15000);
        w_->move(0, 0);
        QTest::keyClick(w_->MCde[7], Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(frame::windowWidth(w_.get()), 15000.0);
        // The window was moved to the left edge first, so a position above 0 can come only from
        // the centring.
        QVERIFY(w_->x() > 0);
    }

    // N opens Fmirl2 when Ctrl alone is held. Alt, Ctrl with Alt, and no modifier must leave it
    // alone; Ctrl with Alt matters because many keyboards send it for AltGr when typing special
    // characters.
    void otherModifiersDoNothing()
    {
        QTest::keyClick(w_->MCde[7], Qt::Key_N, Qt::AltModifier);
        QTest::keyClick(w_->MCde[7], Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(w_->MCde[7], Qt::Key_N);
        QVERIFY(openedNames().isEmpty());
    }

    // The letter a caption underlines is the Ctrl key of its title or entry, and a caption
    // that holds its key's letter underlines it.
    void captionsUnderlineTheirKeys_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("rights");
        // The rows come from the language folders themselves, so a language added there is tested
        // without a change here.
        const QStringList languages =
            QDir(QStringLiteral(MIRL_SOURCE_DIR "/data/lang")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &language : languages) {
            // Both rights are needed because the letter of an entry can differ between them, as in
            // menu 5 in English.
            for (const char *rights : {"ADM", "LEC"})
                QTest::addRow("%s %s", qPrintable(language), rights)
                    << language << QString::fromLatin1(rights);
        }
    }
    // Goes through each menu's title and entries and holds the caption against the key table.
    // Texts and rights are set before InitMainTexts, which fills in the captions that are read
    // back below.
    void captionsUnderlineTheirKeys()
    {
        QFETCH(QString, language);
        QFETCH(QString, rights);
        mirltest::useLanguage(language);
        core::ClearSharedTexts();
        core::LoadSharedTexts();
        db::UserRights = rights;
        w_->InitMainTexts();
        QStringList faults;
        for (int n = 1; n <= mainwin::kMenuCount; ++n) {
            // The title is treated as entry -1, the same number the key table uses for it, so one
            // loop serves both.
            for (int i = -1; i < mainwin::menuDesign(n).entries.size(); ++i) {
                const QString caption =
                    i < 0 ? w_->MnuP0->titleLabel(n)->text() : w_->MnuP0->entryLabel(n, i)->text();
                const qsizetype amp = caption.indexOf(u'&');
                // 0 means that the title or entry has no key. No letter equals it, so an
                // underlined letter then counts as a fault.
                const int key = mainwin::keyOfEntry(language, n, i, rights);
                const QString plain = QString(caption).remove(u'&');
                const bool holdsKey = key && plain.contains(QChar(key), Qt::CaseInsensitive);
                // The length is checked first, as an ampersand at the very end has no letter after
                // it to read.
                const bool underlinesKey =
                    amp >= 0 && amp + 1 < caption.size() && caption.at(amp + 1).toUpper() == QChar(key);
                // A title's key is the one that opens it from the closed bar.
                int m = 0, e = 0;
                // The table is asked in the other direction too: from the closed bar (menu 0), the
                // title's letter must lead back to this menu and to -1, the title itself. Entries
                // and titles without a key pass.
                const bool opensTitle =
                    i >= 0 || !key ||
                    (mainwin::lookUpKey(language, 0, key, rights, &m, &e) && m == n && e == -1);
                // Three faults: the wrong letter is underlined, the caption holds its letter but
                // underlines none, or the title's letter leads elsewhere. A caption that does not
                // contain its letter may stay without an underline.
                if ((amp >= 0 && !underlinesKey) || (holdsKey && amp < 0) || !opensTitle)
                    faults << QStringLiteral("%1 (%2, %3) for %4")
                                  .arg(caption)
                                  .arg(n)
                                  .arg(i)
                                  .arg(QChar(key ? key : u'-'));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // A quick button's access letter is no letter that a menu title underlines: a user who
    // presses Alt with a title's letter must not run a button (German "Beenden" quits).
    void quickButtonsKeepClearOfTheTitlesLetters_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList languages =
            QDir(QStringLiteral(MIRL_SOURCE_DIR "/data/lang")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    // The comparison is made on Qt's own mnemonics, the Alt shortcuts Qt would take from the
    // captions, so it follows the same reading of the ampersand as the buttons do.
    void quickButtonsKeepClearOfTheTitlesLetters()
    {
        QFETCH(QString, language);
        mirltest::useLanguage(language);
        core::ClearSharedTexts();
        core::LoadSharedTexts();
        db::UserRights = QStringLiteral("ADM");
        w_->InitMainTexts();
        QHash<QKeySequence, QString> titles;
        for (int n = 1; n <= mainwin::kMenuCount; ++n) {
            const QString caption = w_->MnuP0->titleLabel(n)->text();
            const QKeySequence key = QKeySequence::mnemonic(caption);
            // Titles without a mnemonic are left out. Otherwise their empty key would match that
            // of a button without one and be reported as a clash.
            if (!key.isEmpty()) titles.insert(key, caption);
        }
        QStringList faults;
        for (const QPushButton *b : w_->MCde) {
            const QKeySequence key = QKeySequence::mnemonic(b->text());
            if (titles.contains(key)) faults << b->text() + QStringLiteral(" / ") + titles.value(key);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // An open menu by its keys: Down and Up light the next and previous entries, Return runs
    // the entry lit, Escape closes the menu. "Saisie" opens with Ctrl+S in French.
    void anOpenMenuByItsKeys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("window"); // the window opened, or empty
        QTest::addColumn<int>("menu"); // the menu left open (an entry run leaves it open, as a click does)
        QTest::newRow("Down: the first entry") << QList<int>{Qt::Key_Down, Qt::Key_Return} << "Fmirl2" << 2;
        QTest::newRow("Down, Down, Up")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Enter} << "Fmirl2" << 2;
        QTest::newRow("Down twice: the second")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << "Fmirl9" << 2;
        QTest::newRow("Return with none lit") << QList<int>{Qt::Key_Return} << "" << 2;
        QTest::newRow("Escape") << QList<int>{Qt::Key_Down, Qt::Key_Escape} << "" << 0;
    }
    void anOpenMenuByItsKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, window);
        QFETCH(int, menu);
        core::LangName = QStringLiteral("French");
        ctrl(QStringLiteral("S"));
        QCOMPARE(openMenu(), 2);
        // The widget with the focus is asked for again before each key, since a key may move the
        // focus. The quick button serves when nothing has it.
        for (const int key : keys)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w_->MCde[7],
                            Qt::Key(key));
        QCOMPARE(openedNames(), window.isEmpty() ? QStringList() : QStringList{window});
        QCOMPARE(openMenu(), menu);
    }

    // For these rights, N and O must not open the windows they open in the French rows above,
    // Fmirl2 and Fmirl9.
    void aDisabledEntryTakesNoKey()
    {
        db::UserRights = QStringLiteral("LEC");
        w_->Aff_Fmirl1_Init(false);
        ctrl(QStringLiteral("NO"));
        QVERIFY(openedNames().isEmpty());
    }

    // With no menu open, a key opens a menu only where its title is available and runs a
    // quick button's command only where that button is: no key reaches what the menus and
    // the buttons close to the user.
    void directKeysActOnlyWhereTheirTitleOrButtonIsAvailable_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("keys"); // those of the eight titles, then of the eight quick buttons
        QTest::addColumn<QString>("acts"); // '1' where the key's menu opens or its command runs
        QTest::addColumn<QStringList>("windows");
        // The backup window, left without a backup or a cancel: the quit then offers none.
        const QStringList admin = {QStringLiteral("FmirlC")};
        const QStringList reader = QStringList{QStringLiteral("Fmirl5"), QStringLiteral("Fmirl6"),
                                               QStringLiteral("FmirlA"), QStringLiteral("Fmirl4")} +
                                   admin;
        const QStringList writer = QStringList{QStringLiteral("Fmirl2"), QStringLiteral("Fmirl9")} + reader;
        for (const auto &[language, keys] :
             {std::pair{"French", "FSECMPATNODURLGQ"}, std::pair{"English", "FDRBMPHWNETCKOUX"}}) {
            QTest::addRow("%s ADM", language) << language << "ADM" << keys << "1000111100000011" << admin;
            QTest::addRow("%s LEC", language) << language << "LEC" << keys << "1011111100111111" << reader;
            QTest::addRow("%s ECR", language) << language << "ECR" << keys << "1111111111111111" << writer;
            // Rights that match none of the other rows are treated like LEC: entering and taking
            // out stay closed.
            QTest::addRow("%s XXX", language) << language << "XXX" << keys << "1011111100111111" << reader;
        }
    }
    // Types the letters in turn and writes down a 1 or a 0 for each, so that a failure shows the
    // whole pattern and not just the first key that went wrong.
    void directKeysActOnlyWhereTheirTitleOrButtonIsAvailable()
    {
        QFETCH(QString, language);
        QFETCH(QString, rights);
        QFETCH(QString, keys);
        QFETCH(QString, acts);
        QFETCH(QStringList, windows);
        asUser(language, rights);
        QString acted;
        for (int k = 0; k < keys.size(); ++k) {
            const qsizetype before = openedNames().size();
            const QString key = keys.mid(k, 1);
            ctrl(key);
            if (k < mainwin::kMenuCount) {
                // The key at position k has to open menu k + 1, since menus count from 1. Another
                // menu opening instead is noted as 0.
                acted += openMenu() == k + 1 ? u'1' : u'0';
                // Closed again by its key, so that the next key finds no menu open.
                if (openMenu()) ctrl(key);
                // A menu left open would take the next letter for one of its own entries, so the
                // test stops here if the key did not close it.
                QCOMPARE(openMenu(), 0);
            } else if (k == keys.size() - 1) {
                // This key comes last because the window is closed by it, and later keys would
                // have nothing to act on.
                acted += w_->isVisible() ? u'0' : u'1'; // "Quitter" closes the window
            } else {
                // Judged by the count of opened windows, so a window opened by an earlier key is
                // not credited to this one.
                acted += openedNames().size() > before ? u'1' : u'0';
                QCOMPARE(openMenu(), 0);
            }
        }
        QCOMPARE(acted, acts);
        QCOMPARE(openedNames(), windows);
    }
};

MIRL_TEST_CLASS(TestKeyboardCommands)
#include "keyboard_commands_test.moc"
