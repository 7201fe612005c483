// A text cut at its field's width or at a length limit keeps whole characters: a wine glass
// (two UTF-16 units) typed where only one unit is left, as an input method delivers it (one
// key event holding both halves), goes entirely, and the stored text reads back as UTF-8.

#include "exit_driver.h"
#include "support/entry_driver.h"
#include "support/keyboard_driver.h"
#include "support/locale_run.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/stock/entry_state.h"
#include "ui/controls/window_parts.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/exit_edit_window.h"
#include "windows/stock/exit_window.h"
#include "windows/stock/pick_box.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kGlass = QString::fromUtf8("\xF0\x9F\x8D\xB7");

// `n` letters of a wine's name, accented ones among them.
QString letters(int n)
{
    return QStringLiteral("Corbières").repeated(n / 9 + 1).left(n);
}

// The character typed into the field that has the focus, as one key event with its whole
// text.
void typeWhole(const QString &character)
{
    mirltest::keysInto(QApplication::focusWidget(), character);
}

// The text typed into a list of the entry window as a new value, confirmed by Yes.
void newEntryValue(stock::Fmirl2 &w, stock::PickBox *list, const QString &typed)
{
    entrytest::clickInto(w, list);
    entrytest::type(w, typed);
    typeWhole(kGlass);
    mirltest::answerMessage(QStringLiteral("btnYes"));
    entrytest::press(w, Qt::Key_Tab);
}

} // namespace

class TestWholeCharacters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { core::PickSol = 0; }

    void aCharacterThatDoesNotFitGoesWhole_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("locale");
        // Each field takes `room` units: the letters fill all of them but one.
        QTest::newRow("entry, country")
            << "Fmirl2 cmbPays" << 32 << "SELECT hex(PayLib) FROM Pays ORDER BY Pay_Id DESC"
            << "";
        QTest::newRow("entry, region")
            << "Fmirl2 cmbTer" << 32 << "SELECT hex(TerLib) FROM Terroir ORDER BY Ter_Id DESC"
            << "fr_FR.UTF-8";
        QTest::newRow("entry, wine's comment")
            << "Fmirl2 txtCom" << 64 << "SELECT hex(CruCom) FROM Cru WHERE CruLib = 'Palmer'"
            << "";
        QTest::newRow("exit edit, comment")
            << "Fmirl81 txtCom" << 255 << "SELECT hex(CSrtxt) FROM CmtSor ORDER BY CSr_Id DESC"
            << "de_DE.UTF-8";
        QTest::newRow("exit, comment")
            << "Fmirl9 txtCom" << 255 << "SELECT hex(CSrtxt) FROM CmtSor ORDER BY CSr_Id DESC"
            << "";
    }
    void aCharacterThatDoesNotFitGoesWhole()
    {
        QFETCH(QString, field);
        QFETCH(int, room);
        QFETCH(QString, stored);
        QFETCH(QString, locale);
        if (mirltest::ranUnderLocale(locale)) return;
        const QString typed = letters(room - 1);

        if (field.startsWith(QLatin1String("Fmirl2 "))) {
            entrytest::freshEntry();
            core::PlanOn = false;
            stock::Fmirl2 w;
            entrytest::showWindow(w);
            if (field == QLatin1String("Fmirl2 cmbPays")) {
                newEntryValue(w, w.cmbPays, typed);
                QCOMPARE(w.cmbPays->text(), typed);
            } else if (field == QLatin1String("Fmirl2 cmbTer")) {
                entrytest::fill(w, w.cmbPays, QStringLiteral("France"));
                newEntryValue(w, w.cmbTer, typed);
                QCOMPARE(w.cmbTer->text(), typed);
            } else {
                entrytest::choosePalmer2015(w);
                entrytest::type(w, QStringLiteral("2"));
                entrytest::press(w, Qt::Key_Tab);
                entrytest::clickInto(w, w.txtCom);
                w.txtCom->selectAll();
                entrytest::type(w, typed);
                typeWhole(kGlass);
                QCOMPARE(w.txtCom->text(), typed);
                entrytest::click(w, w.btnEnregistrer);
                QCOMPARE(entrytest::count(QStringLiteral("Entree")), cellar::kEntries + 1);
            }
        } else if (field == QLatin1String("Fmirl81 txtCom")) {
            exittest::freshCellar();
            const qint32 exit = exittest::addPalmerExit(2, QStringLiteral("20240315"), 1, 50.0, 80.0);
            stock::ReadExitForEdit(exit);
            stock::Fmirl81 w;
            exittest::showWindow(&w);
            exittest::click(&w, w.txtCom);
            exittest::type(&w, typed);
            mirltest::clearShownWindows();
            typeWhole(kGlass);
            exittest::backTo(&w);
            // The limit's message, and the glass gone whole.
            QCOMPARE(mirltest::shownMessages().size(), 1);
            QCOMPARE(w.txtCom->toPlainText(), typed);
            exittest::click(&w, w.btnValider);
        } else {
            exittest::freshCellar();
            stock::Fmirl9 w;
            exittest::showWindow(&w);
            exittest::pick(&w, w.cmbPays, QStringLiteral("France"));
            exittest::pick(&w, w.cmbApp, QStringLiteral("Margaux"));
            exittest::pick(&w, w.cmbMil, QStringLiteral("2015"));
            exittest::pick(&w, w.cmbTSo, QStringLiteral("Bu"));
            exittest::typeInto(&w, w.txtQte, QStringLiteral("2"));
            exittest::typeInto(&w, w.txtCom, typed);
            typeWhole(kGlass);
            // No cell was picked: the question of taking bottles without cells is answered No.
            mirltest::answerMessage(QStringLiteral("btnNo"));
            exittest::click(&w, w.btnEnregistrer);
            exittest::backTo(&w);
            QCOMPARE(exittest::count(QStringLiteral("Sortie")), cellar::kExits + 1);
        }

        // What the data file holds, read as bytes: the letters alone, valid UTF-8.
        const QByteArray bytes = QByteArray::fromHex(exittest::cell(stored).toString().toLatin1()).trimmed();
        QCOMPARE(QString::fromUtf8(bytes).toUtf8(), bytes);
        QCOMPARE(QString::fromUtf8(bytes), typed);
    }

    // A text box with a length limit of 8: the glass typed where one unit is left, at the
    // end or before the last letter, pasted, or set by the program leaves the box whole; with
    // room for it, it is typed in.
    void aLimitedBoxKeepsWholeCharacters_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("shown");
        QTest::newRow("typed at the end") << "typed"
                                          << "Bordeau" << 7 << "Bordeau";
        QTest::newRow("typed before the last letter") << "typed"
                                                      << "Bordeau" << 6 << "Bordeau";
        QTest::newRow("pasted") << "pasted"
                                << "Bordeau" << 7 << "Bordeau";
        QTest::newRow("set") << "set"
                             << "Bordeau" << 7 << "Bordeau";
        QTest::newRow("room for it") << "typed"
                                     << "Bordeu" << 5 << "Borde" + kGlass + "u";
    }
    void aLimitedBoxKeepsWholeCharacters()
    {
        QFETCH(QString, how);
        QFETCH(QString, before);
        QFETCH(int, at);
        QFETCH(QString, shown);
        QWidget window;
        QLineEdit *box = stock::textBox(&window, "txtAbr", 8);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        box->setText(before);
        box->setCursorPosition(at);
        // Every change the box tells is whole too.
        QStringList told;
        connect(box, &QLineEdit::textChanged, box, [&told](const QString &text) { told << text; });
        if (how == QLatin1String("typed")) {
            typeWhole(kGlass);
        } else if (how == QLatin1String("pasted")) {
            QApplication::clipboard()->setText(kGlass);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            box->setText(before + kGlass);
        }
        QCOMPARE(box->text(), shown);
        for (const QString &text : std::as_const(told))
            QCOMPARE(QString::fromUtf8(text.toUtf8()), text);
    }
};

MIRL_TEST_CLASS(TestWholeCharacters)
#include "whole_characters_test.moc"
