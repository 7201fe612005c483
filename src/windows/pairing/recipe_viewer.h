#pragma once
// FAMV05: the recipe of the dish in the program-wide Met record, read-only, from the recipe
// work file. Opened from the purge of the reference lists (core::FormCode "32") it also
// offers Validate, which deletes the recipe.

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace frame {
class Frame;
}

namespace pairing {

class FAMV05 : public QDialog
{
    Q_OBJECT
public:
    explicit FAMV05(QWidget *parent = nullptr);

    QLabel *lblTitre, *lblTMt, *lblMet, *lblFormName;
    QTextEdit *rtbRec;
    QPushButton *btnValider, *btnFermer;
    frame::Frame *frame = nullptr;

private:
    void btnValider_Click();
};

} // namespace pairing
