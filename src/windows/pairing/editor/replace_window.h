#pragma once
// frmReplace: the find-and-replace dialog of the rich-text editor. It edits nothing itself:
// either button hands the two texts back (MyCallBack) and the dialog closes.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pairing {

class frmReplace : public QDialog
{
    Q_OBJECT
public:
    explicit frmReplace(QWidget *parent = nullptr);

    QLabel *lbl01, *lbl02, *lblFormName;
    QLineEdit *txtFind, *txtReplace;
    QPushButton *btnReplace, *btnCancel;

Q_SIGNALS:
    void MyCallBack(const QString &fText, const QString &rText, bool bCancel);

private:
    void answer(bool cancel);
};

} // namespace pairing
