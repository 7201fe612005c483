#pragma once
// What the two small dialogs of the entry window share: a title line, one centred box that
// has the focus, a Save button that Enter and Escape press, and the form-name label, at
// their design places on a client area of 7110 x 3015 twips.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class Frame;
struct FrameSpec;
} // namespace frame

namespace stock {

class CreationDialog : public QDialog
{
    Q_OBJECT
public:
    QLabel *lblTitre = nullptr;
    QPushButton *btnEnregistrer = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

protected:
    CreationDialog(const QString &name, const frame::FrameSpec &spec, const QString &titleLine,
                   QWidget *parent);
    // The box, named `name`, and the Save button captioned `saveText`.
    QLineEdit *addBox(const char *name, const QString &saveText);
    // The frame's load, then the Save button's tip.
    void load(const QString &tipText, const QString &tipTitle);
};

} // namespace stock
