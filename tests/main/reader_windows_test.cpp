// What a read-only user meets in every window that writes to the data file and that the
// menus, and the windows opened from them, let that user reach: a write refused by the
// rights is told in plain words (or the window keeps its controls from writing, where it
// does so for that user), never in the error window, and nothing is written.

#include "main_fixture.h"
#include "support/keyboard_driver.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "windows/table/window_table.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Everything the data file holds, as one value: equal before and after when nothing was
// written.
QByteArray dataFileContents()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const db::QueryRows tables =
        db::select(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' ORDER BY name")
                       .arg(QLatin1String(db::kDataSchema)));
    for (const auto &table : tables.rows) {
        const QString name = table.at(0).toString();
        hash.addData(name.toUtf8());
        const db::QueryRows rows = db::select(
            QStringLiteral("SELECT * FROM %1.\"%2\" ORDER BY 1").arg(QLatin1String(db::kDataSchema), name));
        for (const auto &row : rows.rows) {
            for (const QVariant &value : row)
                hash.addData(value.toString().toUtf8() + '\x1f');
            hash.addData("\x1e");
        }
    }
    return hash.result();
}

template <class T> T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found) qWarning("no %s in %s", name, qPrintable(window->objectName()));
    return found;
}

void click(QWidget *window, const char *button)
{
    if (auto *b = child<QPushButton>(window, button)) QTest::mouseClick(b, Qt::LeftButton);
}

void typeInto(QWidget *box, const QString &text)
{
    if (!box) return;
    box->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(box)) line->selectAll();
    if (auto *list = qobject_cast<QComboBox *>(box); list && list->lineEdit()) list->lineEdit()->selectAll();
    mirltest::keysInto(box, text);
}

// A picture file in the test's folder.
QString pictureFile()
{
    const QString path = QDir(mirltest::programFolder()).filePath(QStringLiteral("etiquette.png"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    if (!picture.save(path)) qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The stock line in the Solde record, as the stock list and the wine cards leave it before
// they open a window on it.
void holdStockLine(qint32 line)
{
    core::PickSol = line;
    core::CurSol = line;
    db::Solde.Sol_Id = line;
    db::SoldeFindId(db::Solde);
}

// One control that writes, in a window a reader reaches: the rows it needs (written with
// every right), the opening of the window as its opener does it (`window`: the one it shows),
// and what the user does in it. `told`: how many times the refusal is told in plain words (0 where the window
// keeps the control from writing for a reader).
struct WritingControl
{
    const char *row;
    const char *window;
    std::function<void()> prepare;
    std::function<void()> open;
    std::function<void(QWidget *)> press;
    int told;
};

void showWindow(const char *name)
{
    mainwin::showWindow(QLatin1String(name));
}

const QList<WritingControl> &writingControls()
{
    static const QList<WritingControl> controls = {
        // The label window, from a double click on the wine card's label picture.
        {"label window, Delete", "FmirlN",
         [] {
             cellar::addRow(QStringLiteral("Etiquet"), {{QStringLiteral("Cru_Id"), cellar::kPalmer},
                                                        {QStringLiteral("Mil_Id"), cellar::k2015},
                                                        {QStringLiteral("EtiImg"), pictureFile().toUtf8()}});
             holdStockLine(cellar::kPalmer2015);
         },
         [] { showWindow("FmirlN"); },
         [](QWidget *w) {
             click(w, "btnSupprimer");
             click(w, "btnSupprimer");
         },
         2},
        {"label window, Save", "FmirlN", [] { holdStockLine(cellar::kPalmer2015); },
         [] { showWindow("FmirlN"); },
         [](QWidget *w) {
             mirltest::chooseFile(pictureFile());
             click(w, "btnParc");
             click(w, "btnEnregistrer");
             click(w, "btnEnregistrer");
         },
         2},
        // The grape editor, from a click in the wine card's grape list or the stock list's
        // row menu.
        {"grape editor, Save", "Fmirl2C",
         [] {
             cellar::addRow(QStringLiteral("Cepage"), {{QStringLiteral("CepLib"), QStringLiteral("Merlot")}});
             holdStockLine(cellar::kPalmer2015);
         },
         [] { showWindow("Fmirl2C"); },
         [](QWidget *w) {
             typeInto(child<QComboBox>(w, "cmbCepage"), QStringLiteral("Merlot"));
             click(w, "btnValider");
             typeInto(child<QLineEdit>(w, "txtPCent(0)"), QStringLiteral("60"));
             click(w, "btnEnregistrer");
             click(w, "btnEnregistrer");
         },
         2},
        {"grape editor, a new grape variety", "Fmirl2C", [] { holdStockLine(cellar::kPalmer2015); },
         [] { showWindow("Fmirl2C"); },
         [](QWidget *w) {
             typeInto(child<QComboBox>(w, "cmbCepage"), QStringLiteral("Carménère"));
             mirltest::answerMessage(QStringLiteral("btnYes"));
             click(w, "btnValider");
         },
         1},
        // The owner window, from File > Account.
        {"owner window, Create", "FmirlG", [] {}, [] { showWindow("FmirlG"); },
         [](QWidget *w) {
             typeInto(child<QLineEdit>(w, "txtNom"), QStringLiteral("Durand"));
             typeInto(child<QLineEdit>(w, "txtPrenom"), QStringLiteral("Paul"));
             child<QComboBox>(w, "cmbNDev")->setCurrentIndex(0);
             click(w, "btnCreCli");
             click(w, "btnCreCli");
         },
         2},
        {"owner window, Modify", "FmirlG", [] {}, [] { showWindow("FmirlG"); },
         [](QWidget *w) {
             auto *owners = child<QComboBox>(w, "cmbCli");
             owners->setFocus();
             QTest::keyClick(owners, Qt::Key_Home);
             typeInto(child<QLineEdit>(w, "txtAdresse"), QStringLiteral("3 quai des Chartrons"));
             click(w, "btnCreCli");
         },
         1},
        // The currency table, from the owner window's currency button.
        {"currency table from the owner window, Save", "FmirlG", [] {}, [] { showWindow("FmirlG"); },
         [](QWidget *owner) {
             mirltest::whenShown(QStringLiteral("FmirlJ"), [](QWidget *w) {
                 typeInto(child<QComboBox>(w, "cmbCodDev"), QStringLiteral("NOK"));
                 typeInto(child<QLineEdit>(w, "txtLibDev"), QStringLiteral("Couronne norvégienne"));
                 typeInto(child<QLineEdit>(w, "txtTaux"), QStringLiteral("11,25"));
                 typeInto(child<QLineEdit>(w, "txtDtEff"), QStringLiteral("01/03/2024"));
                 click(w, "btnEnregistrer");
                 click(w, "btnFermer");
             });
             // The button follows the name typed.
             typeInto(child<QLineEdit>(owner, "txtNom"), QStringLiteral("Durand"));
             click(owner, "btnRajDev");
         },
         1},
        // The edit of an exit, from a row of the list of the exits.
        {"exit edit, Validate", "Fmirl81",
         [] {
             cellar::addExit({cellar::kPalmer2015, 1, QStringLiteral("20240301"), 50.0});
         },
         [] {
             const qint32 exit = cellar::cell(QStringLiteral("SELECT max(MvS_Id) FROM Sortie")).toInt();
             mainwin::openWindow<bool>(QStringLiteral("Fmirl81"), exit);
         },
         [](QWidget *w) {
             auto *types = child<QComboBox>(w, "cmbTSo");
             types->setFocus();
             QTest::keyClick(types, Qt::Key_Down);
             typeInto(child<QLineEdit>(w, "txtPUV"), QStringLiteral("99"));
             click(w, "btnValider");
         },
         1},
        // Windows whose controls do not write for a reader: the drinking window of the wine
        // card, the notes of a wine and those of its cellar-book sheet.
        {"wine card, drinking window", "Fmirl41", [] { holdStockLine(cellar::kPalmer2015); },
         [] { showWindow("Fmirl41"); },
         [](QWidget *w) {
             typeInto(child<QLineEdit>(w, "txtApr"), QStringLiteral("062031"));
             mirltest::pressTab(w);
         },
         0},
        {"notes, Save", "FmirlB", [] { holdStockLine(cellar::kPalmer2015); },
         [] { mainwin::openWindow(QStringLiteral("FmirlB"), QStringLiteral("Fmirl41")); },
         [](QWidget *w) {
             typeInto(child<QPlainTextEdit>(w, "txtNotes"), QStringLiteral("À garder"));
             click(w, "btnEnregistrer");
         },
         0},
        {"cellar-book sheet, notes", "FmirlM", [] { holdStockLine(cellar::kPalmer2015); },
         [] { showWindow("FmirlM"); },
         [](QWidget *w) {
             typeInto(child<QPlainTextEdit>(w, "txtNotes"), QStringLiteral("À garder"));
             click(w, "btnEnregistrer");
         },
         0},
    };
    return controls;
}

} // namespace

class TestReaderWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aReaderIsToldAndNothingIsWritten_data()
    {
        QTest::addColumn<int>("control");
        for (int i = 0; i < writingControls().size(); ++i)
            QTest::newRow(writingControls().at(i).row) << i;
    }
    void aReaderIsToldAndNothingIsWritten()
    {
        QFETCH(int, control);
        const WritingControl &c = writingControls().at(control);
        maintest::freshFolder();
        cellar::use();
        c.prepare();
        cellar::reopenTables();
        const QByteArray before = dataFileContents();
        mirltest::clearShownWindows();
        bool shown = false;
        mirltest::whenShown(QLatin1String(c.window), [&](QWidget *w) {
            shown = true;
            mirltest::waitActive(w);
            c.press(w);
            if (w->isVisible()) static_cast<QDialog *>(w)->reject();
        });
        db::UserRights = QStringLiteral("LEC");
        c.open();
        db::UserRights = QStringLiteral("ALL");
        QVERIFY(shown);
        QStringList names;
        for (const mirltest::ShownWindow &s : mirltest::shownWindows())
            names << s.name;
        QVERIFY2(!names.contains(QStringLiteral("Fmirl20")), qPrintable(names.join(u' ')));
        const QStringList messages = mirltest::shownMessages();
        QVERIFY2(messages.count(core::ResString(QStringLiteral("Fmirl21102mes"))) == c.told,
                 qPrintable(messages.join(u'|')));
        QVERIFY(dataFileContents() == before);
    }
};
MIRL_TEST_CLASS(TestReaderWindows)

#include "reader_windows_test.moc"
