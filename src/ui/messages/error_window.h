#pragma once
// Fmirl20: the error window, shown modally by ShowErrorDialog with the error and its
// context; closing it after a fatal error ends the program.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace frame {
class Frame;
}

namespace core {

class Fmirl20 : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl20(QWidget *parent = nullptr);

    QLabel *imgError = nullptr;
    QLabel *ImgErrEx = nullptr;
    QLabel *lblErreur = nullptr;
    QLabel *lblFormName = nullptr;
    QPlainTextEdit *txtErreur = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnPrint = nullptr;
    QPushButton *btnClipBrd = nullptr;
    QPushButton *btnDetails = nullptr;
    frame::Frame *frame = nullptr;

    // The details text of the current error, lines joined by CR LF.
    static QString detailsText();
    // The mail link that sends the report of the current error.
    static QString reportMailLink(const QString &details);

    void reject() override;

private:
    void toggleDetails();
    void copyDetails();
    void printDetails();
    void whenClosing();
    bool closed_ = false;
};

} // namespace core
