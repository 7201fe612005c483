#pragma once
// The notes box that the notes window and the cellar-book sheet share: the stored notes
// against what the box holds, Save enabled while they differ (for users who may write),
// the close button reading Cancel meanwhile, and Save storing the box's text for the wine
// of the current keys.

#include <QObject>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace frame {
class Frame;
}

namespace stock {

class NotesEditor : public QObject
{
    Q_OBJECT
public:
    // `section` is the window's name; `changedTip` the key of the close button's tip while
    // the notes differ.
    NotesEditor(frame::Frame *frame, QPlainTextEdit *box, QPushButton *save, QPushButton *close,
                const QString &section, const char *changedTip);

    // The box shows the stored notes; Save takes its caption (Update or Save).
    void load(const QString &stored);
    void txtNotes_Change();
    void btnEnregistrer_Click();

private:
    frame::Frame *frame_;
    QPlainTextEdit *box_;
    QPushButton *save_;
    QPushButton *close_;
    QString section_;
    QString changedTip_;
    QString stored_;
};

} // namespace stock
