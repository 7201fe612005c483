/*
 * Supplies the desktop, the window and the mouse actions that the frame tests build on. The
 * desktop is chosen during static initialisation, before any test code runs. A test then takes a
 * FrameSpec, builds a SampleWindow, which ends its construction by loading the frame, shows it
 * with showAndWait() and works its menus through chooseMenuItem().
 */
#include "frame_support.h"

#include "data/core/twips.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// The desktop the frame tests run on, whatever the platform string the test runner set.
const bool g_desktop = [] {
    // Qt reads this variable when the application object is created, so it is set from a static
    // initialiser, which runs before main(). MIRL_SOURCE_DIR must be a string literal for the
    // pieces to join.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MIRL_SOURCE_DIR "/tests/frame/screens.json");
    return true;
}();

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    // The object name lets a test find the label by name with findChild().
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

namespace frametest {

frame::FrameSpec specOf(qint32 width, qint32 height, const QString &picture, qint32 closingHelp)
{
    frame::FrameSpec s;
    s.DefaultWidth = width;
    s.DefaultHeight = height;
    s.DefaultPicture = picture;
    s.ClosingHelpContext = closingHelp;
    return s;
}

frame::FrameSpec wideSpec()
{
    return specOf(11820, 5595, QStringLiteral("Images/Dozuroz.jpg"), 1001);
}

frame::FrameSpec tallSpec()
{
    return specOf(11670, 7920, QStringLiteral("Images/Vezodeva.jpg"), 1005);
}

SampleWindow::SampleWindow(const frame::FrameSpec &spec, const QString &name, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    frame = new frame::Frame(this, spec);
    auto *grid = new QGridLayout(this);
    lblTitre = label(this, "lblTitre", QStringLiteral("Listes de référence"));
    lblLib = label(this, "lblLib", QStringLiteral("Libellé"));
    lblPays = label(this, "lblPays", QStringLiteral("France"));
    lblSolde = label(this, "lblSolde", QStringLiteral("12"));
    txtAbr = new QLineEdit(this);
    txtAbr->setObjectName(QStringLiteral("txtAbr"));
    btnFermer = new QPushButton(QStringLiteral("&Fermer"), this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    lblFormName = label(this, "lblFormName", name);
    grid->addWidget(lblTitre, 0, 0, 1, 3);
    grid->addWidget(lblLib, 1, 0);
    grid->addWidget(txtAbr, 1, 1);
    grid->addWidget(lblPays, 2, 0);
    grid->addWidget(lblSolde, 2, 1);
    grid->addWidget(lblFormName, 3, 0);
    grid->addWidget(btnFermer, 3, 2);
    grid->setRowStretch(4, 1);
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    // The first list takes the title colour, the second turns black when no picture is shown. The
    // text box is on the second list alone.
    frame->setTitleLists({lblTitre, lblLib, lblFormName}, {lblTitre, lblLib, lblFormName, txtAbr});
    // lblPays passes its presses on although it is on neither colour list, so the two features can
    // be checked apart.
    frame->forwardMouseFrom({lblTitre, lblLib, lblPays, lblFormName});
    // Loading comes last, when the controls, their lists and the forwarding are in place.
    frame->load();
}

void showAndWait(QWidget *w)
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Simulated keys and focus changes need an active window; being exposed is not enough.
    QVERIFY(QTest::qWaitForWindowActive(w));
}

bool near(double actual, double expected)
{
    // A pixel is 15 twips, so 6765 and 6750 still count as equal, while 6765 and 6749 do not.
    return qAbs(actual - expected) <= core::kTwipsPerPixel;
}

void chooseMenuItem(QMenu *menu, const QStringList &path)
{
    QMenu *current = menu;
    for (qsizetype i = 0; i < path.size(); ++i) {
        QVERIFY2(current && current->isVisible(), qPrintable(path.at(i)));
        QAction *found = nullptr;
        const QList<QAction *> actions = current->actions();
        for (QAction *a : actions) {
            // An entry that opens a submenu may carry the name on its action or on the submenu
            // itself, so both are compared.
            if (a->objectName() == path.at(i) || (a->menu() && a->menu()->objectName() == path.at(i)))
                found = a;
        }
        QVERIFY2(found, qPrintable(path.at(i)));
        QTest::mouseClick(current, Qt::LeftButton, {}, current->actionGeometry(found).center());
        // Null for a plain item. That ends a finished path, and makes the visibility check above
        // fail if names are left over.
        current = found->menu();
        if (current) QTRY_VERIFY(current->isVisible());
    }
}

} // namespace frametest
