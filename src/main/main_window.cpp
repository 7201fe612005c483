/*
 * Builds the main window around a background picture and saves the program's settings when it
 * closes. The constructor sets the error log's path before purging the log, and loads the frame
 * last, once the picture and caption are in place. Closing goes through whenClosing, which saves
 * under an error guard and then unloads the other windows.
 */
#include "main/main_window.h"

#include "core/app_paths.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/settings.h"
#include "core/start.h"
#include "core/texts.h"
#include "db/connection.h"
#include "frame/frame.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace mainwin {

void PurgeErrorLog()
{
    core::IgnoreErrors([] {
        const QFileInfo fi(core::ErrLogPath);
        // A log of exactly 10000 bytes stays; one of 10001 is deleted.
        if (fi.isFile() && fi.size() > 10000)
            QFile::remove(core::ErrLogPath);
    });
}

Fmirl1::Fmirl1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Fmirl1"));
    // The member of the same name does not hide the namespace: a name before :: is looked up only
    // among namespaces and types.
    frame = new frame::Frame(this, frameSpec());
    core::ErrLogPath = core::AppDir + QStringLiteral("LogErr.log");
    PurgeErrorLog();
    core::LoadSharedTexts();

    imgFond = new QLabel(this);
    imgFond->setObjectName(QStringLiteral("imgFond"));
    imgFond->setScaledContents(true);
    // The picture takes the window's size, never the other way round.
    imgFond->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    if (!core::MainBmpPath.isEmpty())
        imgFond->setPixmap(QPixmap(core::MainBmpPath));
    setCentralWidget(imgFond);
    updateCaption();
    frame->load();
}

frame::FrameSpec Fmirl1::frameSpec()
{
    // Its place and size are kept; zoom levels only in the zoom mode.
    frame::FrameSpec spec = frame::FrameSpec::fixedWindow(11955, 6705);
    spec.StoredPlace = true;
    spec.SaveSizeAtClosing = true;
    spec.Zoom = core::AgrMnuOn;
    return spec;
}

void Fmirl1::updateCaption()
{
    QString caption = core::AppTitle.trimmed();
    if (!db::DbName.isEmpty())
        caption += QStringLiteral(" - ") + db::DbName;
    setWindowTitle(caption);
}

void Fmirl1::closeEvent(QCloseEvent *event)
{
    // The event is accepted whatever happened while saving, so a failed save does not keep the
    // window open.
    whenClosing();
    event->accept();
}

void Fmirl1::whenClosing()
{
    core::Handle(objectName(), QStringLiteral("Form_Unload"), [this] {
        core::SettingSave(QStringLiteral("FicPath"), core::toStoredPath(db::DbPath));
        core::SettingSave(QStringLiteral("Language"), core::LangSetting);
        core::SettingSave(QStringLiteral("Version"), core::VersionText);
        // Without an open data file the picture path saved earlier is left as it is.
        if (db::BaseOpen)
            core::SettingSave(QStringLiteral("BmpPath"), core::toStoredPath(core::MainBmpPath));
        frame->queryUnload();
    });
    // Outside the guarded body, so it still runs when saving a setting threw.
    core::UnloadOtherForms();
}

} // namespace mainwin
