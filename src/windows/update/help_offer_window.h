#pragma once
// Fmirl10: the offer of the interface language's help file when it is missing. Yes fetches
// it into the program folder; No turns the offer off; the box asks not to be asked again.
// Closing stores the answer in the setting QHelp.

#include <QDialog>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace frame {
class Frame;
}

namespace update {

class DownloadSession;

class Fmirl10 : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl10(QWidget *parent = nullptr);

    QLabel *lblTitre = nullptr;
    QLabel *lblHlpMes = nullptr;
    QLabel *imgIcoMes = nullptr;
    QCheckBox *imgChkRap = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *lblBytes = nullptr;
    QPushButton *btnOUI = nullptr;
    QPushButton *btnNON = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    DownloadSession *session() const { return session_; }
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void yes();
    void no();
    void finished(bool placed);

    DownloadSession *session_ = nullptr;
};

} // namespace update
