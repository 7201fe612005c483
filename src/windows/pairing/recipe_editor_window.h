#pragma once
// FAMV07: the recipe of the dish in the program-wide Met record (its type in TypMet), edited
// in the rich-text editor from the recipe work file. Closing writes the editor's text back
// into the work file; Validate also stores it as the dish's recipe, Abandon leaves the
// stored recipe as it was.

#include <QDialog>

class QLabel;
class QPushButton;

namespace frame {
class Frame;
}

namespace pairing {

class msEditor2;

class FAMV07 : public QDialog
{
    Q_OBJECT
public:
    explicit FAMV07(QWidget *parent = nullptr);

    QLabel *lblTitre, *lblTMt, *lblMet, *lblFormName;
    msEditor2 *msEditor21;
    QPushButton *btnValider, *btnAbandon;
    frame::Frame *frame = nullptr;

    void done(int result) override;

private:
    bool closed_ = false;
};

} // namespace pairing
