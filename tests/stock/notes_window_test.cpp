// The notes window: a wine's notes added once then updated, shared by every owner and
// container of the wine, read back exactly as typed, unchangeable for a read-only user,
// and saved for the wine of the current keys when no stock line is given.

#include "exit_driver.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/comments.h"
#include "data/db/connection.h"
#include "data/db/stock_records.h"
#include "windows/stock/notes_window.h"
#include "windows/table/window_table.h"

#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace exittest;

class TestNotesWindow : public QObject
{
    Q_OBJECT

    static QString text(const char *key) { return core::ResString(QLatin1String(key)); }
    static int notesRows(qint32 vintage)
    {
        return count(QStringLiteral("Cmnt"), QStringLiteral("Cru_Id = ? AND Mil_Id = ? AND Cat_Id = ?"),
                     {cellar::kPalmer, vintage, cellar::kRed});
    }
    static QVariant notes(qint32 vintage)
    {
        return cell(QStringLiteral("SELECT ComLib FROM Cmnt WHERE Cru_Id = ? AND Mil_Id = ? AND Cat_Id = ?"),
                    {cellar::kPalmer, vintage, cellar::kRed});
    }
    // Empties the box as a user does, then types the text.
    static void retype(stock::FmirlB &w, const QString &typed)
    {
        click(&w, w.txtNotes);
        QTest::keySequence(w.txtNotes, QKeySequence::SelectAll);
        QTest::keyClick(w.txtNotes, Qt::Key_Delete);
        type(&w, typed);
    }
    // Opens the notes of the stock line as the window named opens them, and acts on them.
    static void openNotes(qint32 line, const std::function<void(stock::FmirlB &)> &act)
    {
        core::CurSol = line;
        mirltest::whenShown(QStringLiteral("FmirlB"), [&](QWidget *shown) {
            auto &w = *qobject_cast<stock::FmirlB *>(shown);
            act(w);
            w.reject();
        });
        mainwin::openWindow(QStringLiteral("FmirlB"), QStringLiteral("Fmirl41"));
    }

private Q_SLOTS:
    void init() { freshCellar(); }

    void notesAreAddedOnceThenUpdated()
    {
        const QString first = QStringLiteral("Ouvert #1 : l'été, très bon");
        openNotes(cellar::kPalmer2015, [&](stock::FmirlB &w) {
            QCOMPARE(core::FormCode, QStringLiteral("B"));
            QVERIFY(w.lblVin->text().startsWith(QStringLiteral("Château Palmer Margaux Rouge  2015")));
            QCOMPARE(w.txtNotes->toPlainText(), QString());
            QCOMPARE(w.btnEnregistrer->text(), text("FmirlB0088btn"));
            QVERIFY(!w.btnEnregistrer->isEnabled());
            retype(w, first);
            QVERIFY(w.btnEnregistrer->isEnabled());
            QCOMPARE(w.btnFermer->text(), text("FmirlB0322btn"));
            click(&w, w.btnEnregistrer);
            QVERIFY(!w.btnEnregistrer->isEnabled());
            QCOMPARE(w.btnFermer->text(), core::SharedText(QStringLiteral("MMirl20090btn")));
            QCOMPARE(notes(cellar::k2015), QVariant(first));
            retype(w, QStringLiteral("Deuxième avis"));
            click(&w, w.btnEnregistrer);
        });
        QCOMPARE(notesRows(cellar::k2015), 1);
        QCOMPARE(notes(cellar::k2015), QVariant(QStringLiteral("Deuxième avis")));
        QCOMPARE(core::CurCru, cellar::kPalmer);
        QCOMPARE(core::CurMil, cellar::k2015);
        // Typing the stored text back is no change; the notes read back as typed.
        openNotes(cellar::kPalmer2015, [&](stock::FmirlB &w) {
            QCOMPARE(w.txtNotes->toPlainText(), QStringLiteral("Deuxième avis"));
            QCOMPARE(w.btnEnregistrer->text(), text("FmirlB0330btn"));
            retype(w, QStringLiteral("x"));
            retype(w, QStringLiteral("Deuxième avis"));
            QVERIFY(!w.btnEnregistrer->isEnabled());
            QCOMPARE(w.btnFermer->text(), core::SharedText(QStringLiteral("MMirl20090btn")));
            retype(w, first);
            click(&w, w.btnEnregistrer);
        });
        openNotes(cellar::kPalmer2015, [&](stock::FmirlB &w) { QCOMPARE(w.txtNotes->toPlainText(), first); });
    }

    // Another owner's line of the same wine, in another container, shows the same notes.
    void twoOwnersShareTheWinesNotes()
    {
        const qint32 dupont =
            addRow(QStringLiteral("Solde"), cellar::palmer2015Line(cellar::kDupont, cellar::kMagnum, 1));
        reopenTables();
        openNotes(cellar::kPalmer2015, [](stock::FmirlB &w) {
            retype(w, QStringLiteral("À garder"));
            click(&w, w.btnEnregistrer);
        });
        // Dupont works on his own stock.
        core::SettingSave(QStringLiteral("Owner"), QString::number(cellar::kDupont));
        reopenTables();
        openNotes(dupont, [](stock::FmirlB &w) {
            QCOMPARE(w.txtNotes->toPlainText(), QStringLiteral("À garder"));
            retype(w, QStringLiteral("À boire"));
            click(&w, w.btnEnregistrer);
        });
        QCOMPARE(notesRows(cellar::k2015), 1);
        QCOMPARE(notes(cellar::k2015), QVariant(QStringLiteral("À boire")));
    }

    void aReadOnlyUserCannotSave()
    {
        db::UserRights = QStringLiteral("LEC");
        openNotes(cellar::kPalmer2015, [](stock::FmirlB &w) {
            retype(w, QStringLiteral("Essai"));
            QCOMPARE(w.btnFermer->text(), text("FmirlB0322btn"));
            QVERIFY(!w.btnEnregistrer->isEnabled());
        });
        db::UserRights = QStringLiteral("ALL");
        QCOMPARE(notesRows(cellar::k2015), 0);
    }

    // Opened without a stock line, after another wine's notes were read: the save writes
    // the notes of the wine of the current keys, and leaves the other wine's row alone.
    void withoutStockLineTheCurrentKeysWineIsSaved()
    {
        openNotes(cellar::kPalmer2015, [](stock::FmirlB &w) {
            retype(w, QStringLiteral("Le 2015"));
            click(&w, w.btnEnregistrer);
        });
        core::CurMil = cellar::k2018;
        openNotes(0, [](stock::FmirlB &w) {
            QCOMPARE(w.txtNotes->toPlainText(), QString());
            retype(w, QStringLiteral("Le 2018"));
            click(&w, w.btnEnregistrer);
        });
        QCOMPARE(notes(cellar::k2015), QVariant(QStringLiteral("Le 2015")));
        QCOMPARE(notes(cellar::k2018), QVariant(QStringLiteral("Le 2018")));
        QCOMPARE(notesRows(cellar::k2018), 1);
    }
};
MIRL_TEST_CLASS(TestNotesWindow)

#include "notes_window_test.moc"
