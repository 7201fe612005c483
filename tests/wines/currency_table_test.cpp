// The currency table: choosing a row, adding and changing rows, the checks of the save.

#include "wine_fixture.h"

#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "windows/table/window_table.h"
#include "windows/wines/currency_table_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using namespace winetest;

// Saves currencies through the window's own widgets, then reads the Devise table to see what was
// written. A test passes a lambda to open(), which registers it before the window is shown. Inside
// the lambda, fill() or choose() sets the boxes and btnEnregistrer saves; once open() has
// returned, currencies() and cell() query the result. Messages, focus and core::ErrStep tell why a
// save was refused. The tests share the date order and the default locale, which init() and
// cleanup() put back around each run.
class TestCurrencyTable : public QObject
{
    Q_OBJECT

    static int currencies(const QString &where = QStringLiteral("1"), const QVariantList &params = {})
    {
        // The condition is pasted into the SQL, while its values travel in `params`. The default
        // "1" is true for each row and so counts the whole table.
        return count(QStringLiteral("SELECT count(*) FROM Devise WHERE ") + where, params);
    }

    // Opens the window through the window table, lets `drive` act on it, then closes it.
    static void open(const std::function<void(wines::FmirlJ &)> &drive)
    {
        // The lambda is registered before showWindow() because the queries that follow open()
        // count on the window having been driven and closed by then.
        mirltest::whenShown(QStringLiteral("FmirlJ"), [drive](QWidget *w) {
            auto &window = *qobject_cast<wines::FmirlJ *>(w);
            showActive(&window);
            drive(window);
            // A failed QCOMPARE in `drive` returns from that lambda only, so this click still
            // closes the window.
            window.btnFermer->click();
        });
        mainwin::showWindow(QStringLiteral("FmirlJ"));
    }

    // Chooses the list item at `at` as the user does: the list opened, the item, Return.
    static void choose(wines::FmirlJ &w, int at)
    {
        // The row is set on the popup's view and Return commits it, so the window reacts as it
        // does to a user. Both waits matter: the key needs a visible list, and the caller reads
        // the boxes once the list is gone. Items go by position because a code can be listed
        // twice.
        w.cmbCodDev->showPopup();
        QAbstractItemView *view = w.cmbCodDev->view();
        QTRY_VERIFY(view->isVisible());
        view->setCurrentIndex(view->model()->index(at, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
    }

    // Leaves the decimals box alone; a test that needs it clicks imgChkDec itself.
    static void fill(wines::FmirlJ &w, const QString &code, const QString &label, const QString &rate,
                     const QString &date)
    {
        typeInto(w.cmbCodDev, code);
        typeInto(w.txtLibDev, label);
        typeInto(w.txtTaux, rate);
        typeInto(w.txtDtEff, date);
    }

    // Expected messages are looked up by key, so the comparisons follow the program's own texts.
    static QString message(const char *key) { return core::ResString(QLatin1String(key)); }

private Q_SLOTS:
    void init()
    {
        prepareCellar();
        // Day first: "01/02/2024" is 1 February and is stored as 20240201. One test switches this
        // global to "U", so it is set again before each run.
        core::DateOrder = QStringLiteral("E");
    }
    // Runs after failed rows too, so the locale set by readsTheRateAsTyped() does not reach the
    // tests that format with the system one.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void addsATypedCode()
    {
        open([](wines::FmirlJ &w) {
            QCOMPARE(w.cmbCodDev->currentText(), QString());
            QCOMPARE(w.lblExpTaux->text(), QString());
            fill(w, QStringLiteral("NOK"), QStringLiteral("Couronne norvégienne"), QStringLiteral("11,25"),
                 QStringLiteral("01/02/2024"));
            // One click turns the decimals on for a new code; the save stores them as 1 in Decim.
            QTest::mouseClick(w.imgChkDec, Qt::LeftButton);
            QVERIFY(w.decimals());
            // The window stays open with its boxes filled after a good save, which is what lets
            // the next click try the same code and date again.
            w.btnEnregistrer->click();
            QCOMPARE(mirltest::shownMessages(), QStringList());
            // The same code and date again: refused with a message, nothing written.
            w.btnEnregistrer->click();
            QCOMPARE(mirltest::shownMessages(), QStringList{message("FmirlJ0686mes")});
            QVERIFY(holdsFocus(&w, w.txtDtEff));
        });
        QCOMPARE(currencies(QStringLiteral("DevCod = 'NOK'")), 1);
        // Joining the four columns checks them in one comparison: "11,25" was stored as 11.25 and
        // the date as year, month, day.
        QCOMPARE(
            cell(QStringLiteral("SELECT DevLib || '|' || Taux || '|' || Decim || '|' || DatEff FROM Devise "
                                "WHERE DevCod = 'NOK'"))
                .toString(),
            QStringLiteral("Couronne norvégienne|11.25|1|20240201"));
    }

    void refusesWhatIsNotARateOrADate_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        // The text expected in core::ErrStep. The two rate rows share a message and differ only
        // here: "0,00" was read as zero, while an empty box is reported as empty.
        QTest::addColumn<QString>("step");
        QTest::newRow("rate 0,00") << "0,00"
                                   << "01/02/2024"
                                   << "FmirlJ0416mes"
                                   << "txtTaux = 0";
        QTest::newRow("no rate") << ""
                                 << "01/02/2024"
                                 << "FmirlJ0416mes"
                                 << "txtTaux = ''";
        // From here on the rate is a valid 2, so the date alone can cause the refusal.
        QTest::newRow("no date") << "2"
                                 << ""
                                 << "FmirlJ0684mes"
                                 << "txtDtEff";
        QTest::newRow("no such day") << "2"
                                     << "31/02/2024"
                                     << "FmirlJ0684mes"
                                     << "txtDtEff";
        // With the day first, 13 stands in the month's place; it is refused, not swapped into 13
        // January.
        QTest::newRow("no such month") << "2"
                                       << "01/13/2024"
                                       << "FmirlJ0684mes"
                                       << "txtDtEff";
        QTest::newRow("not a date") << "2"
                                    << "hier"
                                    << "FmirlJ0684mes"
                                    << "txtDtEff";
    }
    void refusesWhatIsNotARateOrADate()
    {
        QFETCH(QString, rate);
        QFETCH(QString, date);
        QFETCH(QString, message);
        QFETCH(QString, step);
        const int before = currencies();
        open([&](wines::FmirlJ &w) {
            fill(w, QStringLiteral("NOK"), QStringLiteral("Couronne"), rate, date);
            w.btnEnregistrer->click();
            // The fetched `message` hides the helper message() in this function, hence the direct
            // call to core::ResString().
            QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(message)});
            QCOMPARE(core::ErrStep, step);
            // Focus lands on the box to correct, which the message key tells: the rate for
            // FmirlJ0416mes, the date otherwise.
            QVERIFY(holdsFocus(&w, message == QLatin1String("FmirlJ0416mes") ? w.txtTaux : w.txtDtEff));
        });
        QCOMPARE(currencies(), before);
    }

    // The rate is a number above 0, its comma read as a decimal point whatever the number
    // settings and its blanks ignored; anything else is refused. It shows back in the user's
    // number settings.
    void readsTheRateAsTyped_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QVariant>("stored"); // nothing when the rate is refused
        QTest::addColumn<QString>("shown");
        const QLocale french(QLocale::French, QLocale::France);
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("fr, comma") << french << "11,25" << QVariant(11.25) << "11,25";
        QTest::newRow("fr, point") << french << "11.25" << QVariant(11.25) << "11,25";
        QTest::newRow("fr, six decimals") << french << "6,55957" << QVariant(6.55957) << "6,55957";
        // The blanks go, leaving 1000,5. It shows back with at least two decimals and no thousands
        // separator, while 6,55957 above keeps its further digits.
        QTest::newRow("fr, blanks") << french << " 1 000,5 " << QVariant(1000.5) << "1000,50";
        QTest::newRow("fr, 0") << french << "0" << QVariant() << "";
        QTest::newRow("fr, -1") << french << "-1" << QVariant() << "";
        QTest::newRow("fr, abc") << french << "abc" << QVariant() << "";
        // English number settings use the comma to group thousands, so this row would catch 11,25
        // being read as 1125.
        QTest::newRow("en, comma") << english << "11,25" << QVariant(11.25) << "11.25";
        QTest::newRow("en, point") << english << "11.25" << QVariant(11.25) << "11.25";
        QTest::newRow("en, 0") << english << "0" << QVariant() << "";
        QTest::newRow("en, -1") << english << "-1" << QVariant() << "";
        QTest::newRow("en, abc") << english << "abc" << QVariant() << "";
        // Text after the number refuses the whole rate; it is not cut down to 12.
        QTest::newRow("en, letters after the number") << english << "12abc" << QVariant() << "";
    }
    void readsTheRateAsTyped()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, rate);
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        // Set before the window opens, so that both the reading and the later display run under
        // this locale.
        QLocale::setDefault(locale);
        const int before = currencies();
        open([&](wines::FmirlJ &w) {
            fill(w, QStringLiteral("NOK"), QStringLiteral("Couronne"), rate, QStringLiteral("01/02/2024"));
            w.btnEnregistrer->click();
            if (stored.isValid()) {
                QCOMPARE(mirltest::shownMessages(), QStringList());
            } else {
                QCOMPARE(mirltest::shownMessages(), QStringList{message("FmirlJ0416mes")});
                // Zero, negative numbers and plain letters end in the same step, as if the box had
                // held 0.
                QCOMPARE(core::ErrStep, QStringLiteral("txtTaux = 0"));
                QVERIFY(holdsFocus(&w, w.txtTaux));
            }
        });
        if (!stored.isValid()) {
            QCOMPARE(currencies(), before);
            return;
        }
        QCOMPARE(cell(QStringLiteral("SELECT Taux FROM Devise WHERE DevCod = 'NOK'")).toDouble(),
                 stored.toDouble());
        // Opened afresh, so the text compared comes from the stored row and not from what was
        // typed.
        open([&](wines::FmirlJ &w) {
            choose(w, w.cmbCodDev->findText(QStringLiteral("NOK")));
            QCOMPARE(w.txtTaux->text(), shown);
            QCOMPARE(w.lblExpTaux->text(), QStringLiteral("1 Euro = ") + shown + QStringLiteral(" NOK"));
        });
    }

    void readsTheDateInTheDateOrder()
    {
        core::DateOrder = QStringLiteral("U");
        open([](wines::FmirlJ &w) {
            QCOMPARE(w.lblFmtDt->text(), message("FmirlJ0358lab"));
            // Under "U" the month comes first: 2/1/2024 is 1 February, and its single digits are
            // padded to give 20240201.
            fill(w, QStringLiteral("NOK"), QStringLiteral("Couronne"), QStringLiteral("11.25"),
                 QStringLiteral("2/1/2024"));
            w.btnEnregistrer->click();
        });
        QCOMPARE(cell(QStringLiteral("SELECT DatEff FROM Devise WHERE DevCod = 'NOK'")).toString(),
                 QStringLiteral("20240201"));
    }

    // The save goes to the chosen row, not to the code as a whole: the later dollar row takes 1.25
    // while the first keeps 1.1. Code and date together must stay unique.
    void changesEveryRowOfACode()
    {
        // A second dollar row, with a later date of effect.
        const qint32 later = cellar::addRow(QStringLiteral("Devise"),
                                            {{QStringLiteral("DevLib"), QStringLiteral("US Dollar")},
                                             {QStringLiteral("DevCod"), QStringLiteral("USD")},
                                             {QStringLiteral("Taux"), 1.2},
                                             {QStringLiteral("Decim"), -1},
                                             {QStringLiteral("DatEff"), QStringLiteral("20240101")}});
        open([](wines::FmirlJ &w) {
            // The two USD entries read alike, so they are chosen by index; findText() would stop
            // at the first.
            QCOMPARE(listEntries(w.cmbCodDev), (QStringList{"EUR", "JPY", "USD", "USD"}));
            choose(w, 3);
            QCOMPARE(w.txtLibDev->text(), QStringLiteral("US Dollar"));
            QCOMPARE(w.txtTaux->text(), QLocale::system().toString(1.2, 'f', 2));
            QCOMPARE(w.txtDtEff->text(), QStringLiteral("01/01/2024"));
            QVERIFY(w.decimals());
            // The rate reads against the reference currency, the euro of this cellar.
            QCOMPARE(w.lblExpTaux->text(),
                     QStringLiteral("1 Euro = ") + w.txtTaux->text() + QStringLiteral(" USD"));
            typeInto(w.txtTaux, QStringLiteral("1,25"));
            w.btnEnregistrer->click();
            QCOMPARE(mirltest::shownMessages(), QStringList());
            // The first row of the code is its own item.
            choose(w, 2);
            // The first dollar row holds 00000000 as its date, which shows as zeros in the date
            // pattern.
            QCOMPARE(w.txtDtEff->text(), QStringLiteral("00/00/0000"));
            // Saved back on the date of the other row: refused.
            typeInto(w.txtDtEff, QStringLiteral("01/01/2024"));
            w.btnEnregistrer->click();
            QCOMPARE(mirltest::shownMessages(), QStringList{message("FmirlJ0686mes")});
        });
        QCOMPARE(cell(QStringLiteral("SELECT Taux FROM Devise WHERE Dev_Id = ?"), {later}).toDouble(), 1.25);
        // Id, old rate and old date in one condition: a count of 1 proves that neither the first
        // save nor the refused one touched this row.
        QCOMPARE(currencies(QStringLiteral("Dev_Id = ? AND Taux = 1.1 AND DatEff = '00000000'"),
                            {cellar::kDollar}),
                 1);
    }
};
MIRL_TEST_CLASS(TestCurrencyTable)

#include "currency_table_test.moc"
