/*
 * Asks for one short label and passes it to the caller through AbrText rather than through a
 * return value. A key filter holds the length down while the user types. Closing takes a single
 * path: Escape or the close box calls reject, which presses Save, Save ends the dialog as
 * accepted, and the finished signal then copies the text out.
 */
#include "windows/stock/abbreviation_window.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/stock/entry_state.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/frame/frame_spec.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stock {

namespace {

frame::FrameSpec abbreviationSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 7230;
    spec.DefaultHeight = 3480;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    return spec;
}

} // namespace

FmirlL::FmirlL(QWidget *parent)
    : CreationDialog(QStringLiteral("FmirlL"), abbreviationSpec(), DlgTitle, parent)
{
    core::FormCode = QStringLiteral("L");
    setWindowTitle(core::AppTitle + QStringLiteral(" - ") + core::ResString(QStringLiteral("FmirlL0057tit")) +
                   QStringLiteral(" - ") + u'\'' + db::DbName.toLower() + u'\'');
    txtLAbr = addBox("txtLAbr", core::ResString(QStringLiteral("FmirlL0088btn")));
    txtLAbr->installEventFilter(this);
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    // Whatever closes the window hands the text back.
    connect(this, &QDialog::finished, this, [this] { AbrText = txtLAbr->text(); });
    frame->setTitleLists({lblTitre, lblFormName});
    frame->forwardMouseFrom({lblTitre, lblFormName});
    load(core::ResString(QStringLiteral("FmirlL0914tip")), core::ResString(QStringLiteral("FmirlL3176ttt")));
}

// The result code is Accepted here too, so a caller cannot tell Escape from Save by it. click()
// does nothing on a disabled button, so Save has to stay enabled for the window to close.
void FmirlL::reject()
{
    btnEnregistrer->click();
}

bool FmirlL::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtLAbr && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool character = key->key() == Qt::Key_Backspace || typesPrintable(key);
        // Eight characters at most: the key that would make a ninth is refused.
        if (character && txtLAbr->text().trimmed().size() > 7) {
            QApplication::beep();
            // Returning true ends the event here, so the box never receives the key.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace stock
