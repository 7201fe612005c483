/*
 * Asks how a new data file is to be filled, then builds and opens it. The buttons of FmirlK1 give
 * their answer through the shared flag db::NewBasePreloaded, which MakeNewDataFile reads once the
 * window has returned. It then either copies the pre-loaded file or creates an empty one, and both
 * ways end in the same opening step. Errors from any of these steps arrive in one handler, which
 * tries the more specific messages before the general dialog.
 */
#include "windows/main/new_data_file_window.h"
#include "data/core/callbacks.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/initial_data.h"
#include "data/db/new_data_file.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_helpers.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/table/window_table.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mainwin {

FmirlK1::FmirlK1(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FmirlK1"));
    // The form-name label and the fonts; no place, size or resizer of its own.
    frame = new frame::Frame(this, frame::FrameSpec::fixedWindow());
    core::FormCode = QStringLiteral("K1");
    // Puts an arrow on top of any override cursor already set, such as a wait cursor. Qt keeps
    // these on a stack, so the destructor has to take exactly this one off again.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    setWindowTitle(core::AppTitle + u' ' + core::ResString(QStringLiteral("FmirlK12354tit")) +
                   QStringLiteral(" '") + db::DbName.trimmed() + u'\'');
    // The size is given in twips: at 15 to the pixel, 6165 by 2700 comes to 411 by 180.
    resize(core::pxSize(6165, 2700));

    lblPreCh = new QLabel(core::ResString(QStringLiteral("FmirlK11962lab")), this);
    lblPreCh->setObjectName(QStringLiteral("lblPreCh"));
    lblPreCh->setTextFormat(Qt::PlainText);
    lblPreCh->setWordWrap(true);
    lblPreCh->setAlignment(Qt::AlignCenter);

    btnPrechrg = new QPushButton(core::ResString(QStringLiteral("FmirlK12350btn")), this);
    btnPrechrg->setObjectName(QStringLiteral("btnPrechrg"));
    btnVide = new QPushButton(core::ResString(QStringLiteral("FmirlK12352btn")), this);
    btnVide->setObjectName(QStringLiteral("btnVide"));
    // The flag is written before accept(), so it is already set when the code that showed the
    // window goes on.
    connect(btnPrechrg, &QPushButton::clicked, this, [this] {
        db::NewBasePreloaded = true;
        accept();
    });
    connect(btnVide, &QPushButton::clicked, this, [this] {
        db::NewBasePreloaded = false;
        accept();
    });

    lblFormName = new QLabel(this);
    lblFormName->setObjectName(QStringLiteral("lblFormName"));
    lblFormName->setTextFormat(Qt::PlainText);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPrechrg);
    buttons->addWidget(btnVide);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblPreCh, 1);
    layout->addLayout(buttons);
    layout->addWidget(lblFormName, 0, Qt::AlignLeft);
    frame->revertFormNameOver(this);
    // Before :: the name frame means the namespace, although the member of the same name hides it
    // elsewhere in this class.
    frame::SetFormFonts(this);
    frame->load();
}

FmirlK1::~FmirlK1()
{
    QGuiApplication::restoreOverrideCursor();
}

bool MakeNewDataFile(const QString &path)
{
    // Only the file name goes to the currency window, without its folder: "/data/Cave.mdb" gives
    // "Cave.mdb".
    const QString name = QFileInfo(path).fileName();
    // Installed before any building starts, so that the data layer can ask for the currency
    // without knowing the window. The guard below removes it on every way out, by return or by
    // exception.
    core::callbacks::askReferenceCurrency = [name] { openWindow(QStringLiteral("FmirlK"), name); };
    auto forgetWindow = qScopeGuard([] { core::callbacks::askReferenceCurrency = nullptr; });
    try {
        // A place where no data file can be made is told before the question.
        db::CheckNewDataFilePlace(path);
        showWindow(QStringLiteral("FmirlK1"));
        if (db::NewBasePreloaded) {
            // aaCopyMirl returns a text only when it could not do the copy; an empty result means
            // success.
            if (const auto missing = db::aaCopyMirl(path)) {
                core::ShowNotice(*missing);
                return false;
            }
        } else {
            // The guard takes the wait cursor off when the block is left, also when CreateBase
            // throws, so the messages in the handler below appear without it.
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
            db::CreateBase(path);
        }
        db::OpenNewDataFile(path);
        return true;
    } catch (const std::exception &e) {
        // The order matters: each of these two calls returns true when it has dealt with the error
        // itself, and the general dialog is reached only when both decline.
        // std::current_exception() has a value here because the handler is still running.
        if (core::ShowPlacedOrEnding(std::current_exception())) return false;
        const core::ErrorInfo info = core::ErrorInfo::from(e);
        // A disk that refused the new file (full, read-only, or a path too long for a data file)
        // is told in plain words; nothing of the file was left.
        if (core::TellFileFault(info, path, core::FileJob::NewFile)) return false;
        core::ShowErrorDialog(
            info, QStringLiteral("Mdb2"),
            db::NewBasePreloaded ? QStringLiteral("aaCopyMirl") : QStringLiteral("CreateBase"), path,
            core::ErrTable, QString(), false, core::ResString(QStringLiteral("Mdb24110mes")));
        return false;
    }
}

} // namespace mainwin
