// The access keys of the bottle entry and exit windows, in every shipped language, with the
// buttons that show once a wine is chosen (the consultation among them): each is its own.

#include "exit_driver.h"

#include "support/entry_driver.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/exit_window.h"

#include <QAbstractButton>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Who answers each access key of the window: its shown buttons, and its shown labels that
// name a control.
QMap<QString, QStringList> accessKeys(QWidget *window)
{
    QMap<QString, QStringList> keys;
    for (const QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (b->isVisibleTo(window) && !b->shortcut().isEmpty())
            keys[b->shortcut().toString()] << b->objectName() + QStringLiteral(" \"") + b->text() + u'"';
    }
    for (const QLabel *l : window->findChildren<QLabel *>()) {
        const QKeySequence key = QKeySequence::mnemonic(l->text());
        if (l->isVisibleTo(window) && l->buddy() && !key.isEmpty())
            keys[key.toString()] << l->objectName() + QStringLiteral(" \"") + l->text() + u'"';
    }
    return keys;
}

} // namespace

class TestBottleWindowAccessKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachKeyIsItsOwn_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("language");
        const QStringList languages =
            QDir(QStringLiteral(MIRL_SOURCE_DIR "/data/lang")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(languages.size() == 8);
        for (const char *window : {"Fmirl2", "Fmirl9"}) {
            for (const QString &language : languages)
                QTest::addRow("%s %s", window, qPrintable(language))
                    << QString::fromLatin1(window) << language;
        }
    }
    // The window opens on stock line 1, as from the stock list: its wine and supplier are
    // chosen, and the consultation button shows.
    void eachKeyIsItsOwn()
    {
        QFETCH(QString, window);
        QFETCH(QString, language);
        entrytest::freshEntry();
        cellar::addEntry({cellar::kPalmer2015, 6, QStringLiteral("20240301"), 0, 0, 0, cellar::kCaveDupont});
        entrytest::openCellar();
        core::PlanOn = false;
        mirltest::useLanguage(language);
        core::ClearSharedTexts();
        core::LoadSharedTexts();
        core::BtnCnsOn = true;
        core::PickSol = cellar::kPalmer2015;
        std::unique_ptr<QWidget> w;
        if (window == QLatin1String("Fmirl2"))
            w = std::make_unique<stock::Fmirl2>();
        else
            w = std::make_unique<stock::Fmirl9>();
        exittest::showWindow(w.get());
        auto *consultation = w->findChild<QPushButton *>(QStringLiteral("btnCons"));
        QTRY_VERIFY(consultation->isVisible());
        QVERIFY2(!consultation->shortcut().isEmpty(), qPrintable(consultation->text()));
        QStringList shared;
        const QMap<QString, QStringList> keys = accessKeys(w.get());
        for (auto it = keys.begin(); it != keys.end(); ++it) {
            if (it.value().size() > 1)
                shared << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
        }
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("; "))));
        core::PickSol = 0;
    }
};
MIRL_TEST_CLASS(TestBottleWindowAccessKeys)

#include "bottle_window_keys_test.moc"
