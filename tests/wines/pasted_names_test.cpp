// Names pasted or dropped into the windows that write them: the control characters of the
// text (a NUL, Ctrl+A, a tab, line breaks) are dropped as typed ones are, and the name
// saved is the rest, whichever window writes it.

#include "wine_fixture.h"

#include "support/entry_driver.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/db/connection.h"
#include "data/db/open_all_tables.h"
#include "data/wines/reference_lists_state.h"
#include "windows/pairing/dishes_window.h"
#include "windows/table/window_table.h"
#include "windows/wines/owner_window.h"
#include "windows/wines/reference_editor_window.h"
#include "windows/wines/supplier_modification_window.h"
#include "windows/wines/wine_modification_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

using namespace winetest;

namespace {

// "Clos Neuf" with a Ctrl+A, a NUL, a tab and a line break in it.
QString pastedName()
{
    // Five control characters are spread over the name: U+0001, the NUL, the tab, the carriage
    // return and the line feed. Dropping them leaves "Clos Neuf", its space included. Code that
    // took the NUL for the end of the text would keep only "Clos Ne".
    return QStringLiteral("Clos\u0001 Ne") + QChar(0) + QStringLiteral("uf\t\r\n");
}

// Empties the box with the keyboard, then brings the text in as the user does: pasted with
// Ctrl+V, or dropped from another program. The box shows "Clos Neuf".
void bringIn(QLineEdit *box, const QString &text, const QString &how)
{
    // Select all and Delete clear whatever name the window had loaded, so the box ends up holding
    // only the text brought in.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    if (how == QLatin1String("paste")) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        // The drag comes in over the box, which takes it, and drops there.
        QMimeData data;
        data.setText(text);
        // A point just inside the left edge at half height, so that the drop falls within the box.
        const QPoint at(4, box->height() / 2);
        // The event keeps only a pointer to the data, which must therefore live until the drop has
        // been handled.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        // Events sent by hand reach the box even if it refused the drag, so its acceptance has to
        // be checked here; a real drag would stop at a refusal.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
    }
    // The text is already cleaned in the box, before anything is saved: the user sees what will be
    // written.
    QCOMPARE(box->text(), QStringLiteral("Clos Neuf"));
}

// The first value the query gives, as text without outer spaces; a NULL reads as an empty text.
QString stored(const QString &sql, const QVariantList &params = {})
{
    return cell(sql, params).toString().trimmed();
}

} // namespace

// Puts one name through five windows in two ways, ten rows in all. The windows differ in how they
// are opened and which table they write, but share the same final checks.
class TestPastedNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlCharactersAreDropped_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("how");
        // Each window is paired with each way of bringing the text in, under names such as "wine,
        // paste".
        for (const char *window : {"wine", "supplier", "owner", "dish", "country"})
            for (const char *how : {"paste", "drop"})
                QTest::addRow("%s, %s", window, how)
                    << QString::fromLatin1(window) << QString::fromLatin1(how);
    }

    // Each branch opens its window, brings the name in, saves, and reads the row back from the
    // table into `written`. A new window needs a branch here and a name in the data; a name
    // without a branch would fall into the last one, the countries.
    void controlCharactersAreDropped()
    {
        QFETCH(QString, window);
        QFETCH(QString, how);
        const Place place = prepareCellar();
        entrytest::openCellar();
        const QString name = pastedName();
        QString written;
        if (window == u"wine") {
            const qint32 wine = addWine(QStringLiteral("Les Tourelles"), place);
            prepareWine(wine);
            // The action is registered before the window is opened, because showWindow returns
            // only when the window has closed; the query after it then reads what was saved.
            mirltest::whenShown(QStringLiteral("Fmirl2B"), [&](QWidget *w) {
                auto &box = *qobject_cast<wines::Fmirl2B *>(w);
                bringIn(box.txtCru, name, how);
                QTest::mouseClick(box.btnEnregistrer, Qt::LeftButton);
            });
            mainwin::showWindow(QStringLiteral("Fmirl2B"));
            written = stored(QStringLiteral("SELECT CruLib FROM Cru WHERE Cru_Id = ?"), {wine});
        } else if (window == u"supplier") {
            mirltest::whenShown(QStringLiteral("Fmirl71"), [&](QWidget *w) {
                // The keys sent by bringIn depend on the focus, so the window has to be active
                // first.
                QVERIFY(QTest::qWaitForWindowActive(w));
                auto &box = *qobject_cast<wines::Fmirl71 *>(w);
                bringIn(box.txtNom, name, how);
                QTest::mouseClick(box.btnValider, Qt::LeftButton);
            });
            // The same supplier id opens the window and selects the row read back.
            mainwin::openWindow<mainwin::None>(QStringLiteral("Fmirl71"), cellar::kCaveDupont);
            written = stored(QStringLiteral("SELECT FouNom FROM Fournisseur WHERE Fou_Id = ?"),
                             {cellar::kCaveDupont});
        } else if (window == u"owner") {
            // The owner window works from a current owner, so the setting is saved and the tables
            // are opened before it is built.
            core::SettingSave(QStringLiteral("Owner"), QStringLiteral("00000001"));
            cellar::reopenTables();
            db::OpenAllTables();
            wines::FmirlG w;
            showActive(&w);
            bringIn(w.txtNom, name, how);
            // From no choice, one Down takes the first currency; with a name and a currency given,
            // Create becomes available.
            w.cmbNDev->setFocus();
            QTest::keyClick(w.cmbNDev, Qt::Key_Down);
            QVERIFY(w.btnCreCli->isEnabled());
            QTest::mouseClick(w.btnCreCli, Qt::LeftButton);
            // The new row has an id unknown to the test, so the highest one is read.
            written = stored(QStringLiteral("SELECT Nom FROM Client ORDER BY Cli_Id DESC LIMIT 1"));
        } else if (window == u"dish") {
            // An empty action takes the place of FAMV07, so its opening could not leave the test
            // waiting for someone to close it.
            mainwin::replaceWindow(QStringLiteral("FAMV07"), [] {});
            pairing::FAMV02 w;
            showActive(&w);
            // The first dish type, chosen from the open list.
            QTest::mouseClick(w.cmbTypM, Qt::LeftButton, {}, QPoint(4, w.cmbTypM->height() / 2));
            // The list opens and closes over several turns of the event loop, hence the checks
            // that retry; choosing before it is visible could be lost.
            QTRY_VERIFY(w.cmbTypM->view()->isVisible());
            w.cmbTypM->view()->setCurrentIndex(w.cmbTypM->model()->index(0, 0));
            QTest::keyClick(w.cmbTypM->view(), Qt::Key_Return);
            QTRY_VERIFY(!w.cmbTypM->view()->isVisible());
            bringIn(w.txtNMet, name, how);
            QVERIFY(w.btnValider->isEnabled());
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
            written = stored(QStringLiteral("SELECT MetLib FROM Met ORDER BY Met_Id DESC LIMIT 1"));
        } else {
            // Both globals are set before the window is built. The kind is then chosen before the
            // entry, since the list of labels depends on it.
            db::DbName = QStringLiteral("Cave.MDB");
            wines::RefEditMode = QStringLiteral("M");
            wines::Fmirl3 w;
            showActive(&w);
            QVERIFY(clickRow(w.lstTypEnr, int(db::RefKind::Country)));
            QVERIFY(clickRow(w.lstLib, place.pay));
            bringIn(w.txtLib, name, how);
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
            written = stored(QStringLiteral("SELECT PayLib FROM Pays WHERE Pay_Id = ?"), {place.pay});
        }
        // Common to the five windows: the name is accepted without a message, so the control
        // characters are dropped silently, not refused.
        QCOMPARE(mirltest::shownMessages(), QStringList());
        QCOMPARE(written, QStringLiteral("Clos Neuf"));
    }
};
MIRL_TEST_CLASS(TestPastedNames)

#include "pasted_names_test.moc"
