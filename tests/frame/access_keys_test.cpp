// An access key presses its button as a click does, in every window that carries the frame:
// the box left first runs what it runs on being left, and a box that keeps the focus stops
// the button; the access key of a disabled button does nothing and types nothing.

#include "frame_support.h"
#include "support/keyboard_driver.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Keeps the focus in the box it watches when told to, as a check that refuses what was typed.
class LeavingCheck : public QObject
{
public:
    LeavingCheck(QLineEdit *box, bool refuses) : QObject(box), box_(box), refuses_(refuses)
    {
        box->installEventFilter(this);
    }
    int runs = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == box_ && event->type() == QEvent::FocusOut) {
            ++runs;
            if (refuses_) box_->setFocus();
        }
        return false;
    }

private:
    QLineEdit *box_;
    bool refuses_;
};

} // namespace

class TestAccessKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
        core::LoadSharedTexts();
    }

    void aButtonsAccessKeyLeavesTheBoxFirst_data()
    {
        QTest::addColumn<bool>("refuses");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("checks");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("focus");
        QTest::newRow("the box lets the focus go") << false << true << 1 << 1 << "btnSave";
        QTest::newRow("the box keeps the focus") << true << true << 1 << 0 << "txtAbr";
        QTest::newRow("the button disabled") << false << false << 0 << 0 << "txtAbr";
    }
    void aButtonsAccessKeyLeavesTheBoxFirst()
    {
        QFETCH(bool, refuses);
        QFETCH(bool, enabled);
        QFETCH(int, checks);
        QFETCH(int, clicks);
        QFETCH(QString, focus);
        frametest::SampleWindow w(frametest::wideSpec());
        auto *save = new QPushButton(QStringLiteral("&Save"), &w);
        save->setObjectName(QStringLiteral("btnSave"));
        save->setEnabled(enabled);
        int clicked = 0;
        int checksAtClick = -1;
        auto *check = new LeavingCheck(w.txtAbr, refuses);
        connect(save, &QPushButton::clicked, &w, [&] {
            ++clicked;
            checksAtClick = check->runs;
        });
        frametest::showAndWait(&w);
        w.txtAbr->setFocus();
        mirltest::typeKeys(&w, QStringLiteral("Zz"));
        // A letter outside the basic plane, in one key.
        QTest::sendKeyEvent(QTest::Click, w.txtAbr, Qt::Key_unknown, QStringLiteral("🍷"), Qt::NoModifier);
        mirltest::pressKey(&w, Qt::Key_S, Qt::AltModifier);
        QTest::qWait(250);
        QCOMPARE(check->runs, checks);
        QCOMPARE(clicked, clicks);
        // The box was left before the button ran.
        if (clicked) QCOMPARE(checksAtClick, 1);
        QCOMPARE(mirltest::focused(&w)->objectName(), focus);
        QCOMPARE(w.txtAbr->text(), QStringLiteral("Zz🍷"));
        // Pressed again, as the first time.
        if (!refuses || !enabled) return;
        mirltest::pressKey(&w, Qt::Key_S, Qt::AltModifier);
        QTest::qWait(250);
        QCOMPARE(check->runs, 2);
        QCOMPARE(clicked, 0);
    }

    // Every other kind of access key does what it did before buttons took the focus: a check
    // box toggles, a radio button is chosen, a label's key goes to the control it names (and
    // presses it when that is a button), a tab's key opens its page, a checkable group's key
    // ticks it, and a letter that two buttons share only moves the focus between them.
    void otherAccessKeysKeepTheirEffect_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("state");
        QTest::newRow("check box") << "G"
                                   << "chkGras"
                                   << "gras tab0 clicks0";
        QTest::newRow("check box, twice") << "GG"
                                          << "chkGras"
                                          << "tab0 clicks0";
        QTest::newRow("radio button") << "R"
                                      << "optRouge"
                                      << "rouge tab0 clicks0";
        QTest::newRow("label naming a box") << "N"
                                            << "txtNom"
                                            << "tab0 clicks0";
        QTest::newRow("label naming a button") << "V"
                                               << "btnValider"
                                               << "tab0 clicks1";
        QTest::newRow("tool button") << "K"
                                     << "btnKit"
                                     << "tab0 clicks1";
        QTest::newRow("tab page") << "D"
                                  << "txtAbr"
                                  << "tab1 clicks0";
        QTest::newRow("checkable group") << "O"
                                         << "grpOptions"
                                         << "options tab0 clicks0";
        QTest::newRow("a letter two buttons share") << "A"
                                                    << "btnAjouter"
                                                    << "tab0 clicks0";
    }
    void otherAccessKeysKeepTheirEffect()
    {
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(QString, state);
        frametest::SampleWindow w(frametest::wideSpec());
        // The controls stand in a panel of their own over the window.
        auto *panel = new QWidget(&w);
        auto *column = new QVBoxLayout(panel);
        const auto named = [](QWidget *widget, const char *name) {
            widget->setObjectName(QLatin1String(name));
            return widget;
        };
        auto *gras =
            static_cast<QCheckBox *>(named(new QCheckBox(QStringLiteral("&Gras"), panel), "chkGras"));
        auto *rouge =
            static_cast<QRadioButton *>(named(new QRadioButton(QStringLiteral("&Rouge"), panel), "optRouge"));
        named(new QRadioButton(QStringLiteral("&Blanc"), panel), "optBlanc");
        auto *nom = named(new QLineEdit(panel), "txtNom");
        auto *lblNom = new QLabel(QStringLiteral("&Nom"), panel);
        lblNom->setBuddy(nom);
        auto *valider =
            static_cast<QPushButton *>(named(new QPushButton(QStringLiteral("OK"), panel), "btnValider"));
        auto *lblValider = new QLabel(QStringLiteral("&Valider"), panel);
        lblValider->setBuddy(valider);
        auto *kit = static_cast<QToolButton *>(named(new QToolButton(panel), "btnKit"));
        kit->setText(QStringLiteral("&Kit"));
        kit->setFocusPolicy(Qt::StrongFocus);
        auto *tabs = static_cast<QTabWidget *>(named(new QTabWidget(panel), "tabs"));
        tabs->addTab(new QWidget, QStringLiteral("&Un"));
        tabs->addTab(new QWidget, QStringLiteral("&Deux"));
        tabs->tabBar()->setObjectName(QStringLiteral("tabs"));
        auto *options =
            static_cast<QGroupBox *>(named(new QGroupBox(QStringLiteral("&Options"), panel), "grpOptions"));
        options->setCheckable(true);
        options->setChecked(false);
        auto *ajouter = named(new QPushButton(QStringLiteral("&Ajouter"), panel), "btnAjouter");
        auto *annuler = named(new QPushButton(QStringLiteral("&Annuler"), panel), "btnAnnuler");
        int clicks = 0;
        for (QAbstractButton *b :
             {static_cast<QAbstractButton *>(valider), static_cast<QAbstractButton *>(kit),
              static_cast<QAbstractButton *>(ajouter), static_cast<QAbstractButton *>(annuler)})
            connect(b, &QAbstractButton::clicked, &w, [&] { ++clicks; });
        for (QWidget *c : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            column->addWidget(c);
        panel->setGeometry(0, 0, 300, 500);
        w.resize(qMax(w.width(), 320), qMax(w.height(), 520));
        frametest::showAndWait(&w);
        w.txtAbr->setFocus();
        for (const QChar letter : keys) {
            mirltest::pressKey(&w, Qt::Key(letter.unicode()), Qt::AltModifier);
            QTest::qWait(250);
        }
        QStringList shown;
        if (gras->isChecked()) shown << QStringLiteral("gras");
        if (rouge->isChecked()) shown << QStringLiteral("rouge");
        if (options->isChecked()) shown << QStringLiteral("options");
        shown << QStringLiteral("tab%1").arg(tabs->currentIndex()) << QStringLiteral("clicks%1").arg(clicks);
        QCOMPARE(shown.join(u' '), state);
        QVERIFY(mirltest::focused(&w));
        QCOMPARE(mirltest::focused(&w)->objectName(), focus);
        // Nothing of the keys was typed into the box left.
        QCOMPARE(w.txtAbr->text(), QString());
    }

    // Alt with a letter that is no access key of the window types nothing into the box that
    // has the focus, as no other key held with Alt does; the letter alone is typed as ever.
    void anAltLetterThatIsNoAccessKeyTypesNothing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("text box") << "txtAbr";
        QTest::newRow("list that takes typing") << "cmbRng";
        QTest::newRow("number box") << "spnQte";
    }
    void anAltLetterThatIsNoAccessKeyTypesNothing()
    {
        QFETCH(QString, box);
        frametest::SampleWindow w(frametest::wideSpec());
        auto *panel = new QWidget(&w);
        auto *column = new QVBoxLayout(panel);
        auto *racks = new QComboBox(panel);
        racks->setObjectName(QStringLiteral("cmbRng"));
        racks->setEditable(true);
        auto *quantity = new QSpinBox(panel);
        quantity->setObjectName(QStringLiteral("spnQte"));
        quantity->setRange(0, 999);
        column->addWidget(racks);
        column->addWidget(quantity);
        panel->setGeometry(0, 0, 300, 100);
        frametest::showAndWait(&w);
        auto *target = w.findChild<QWidget *>(box);
        target->setFocus();
        const auto text = [&] {
            if (target == racks) return racks->currentText();
            if (target == quantity) return quantity->text();
            return w.txtAbr->text();
        };
        const QString before = text();
        mirltest::pressKey(&w, Qt::Key_3, Qt::AltModifier);
        mirltest::pressKey(&w, Qt::Key_Q, Qt::AltModifier);
        QCOMPARE(text(), before);
        mirltest::pressKey(&w, Qt::Key_3);
        QCOMPARE(text().size(), before.size() + 1);
        QVERIFY(text().contains(u'3'));
    }
};
MIRL_TEST_CLASS(TestAccessKeys)

#include "access_keys_test.moc"
