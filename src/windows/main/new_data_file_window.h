#pragma once
// FmirlK1: asks whether a new data file is to be empty or pre-loaded with the reference
// lists of the interface language; and the making of a new data file that follows it.

#include <QDialog>

class QLabel;
class QPushButton;

namespace frame {
class Frame;
}

namespace mainwin {

class FmirlK1 : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlK1(QWidget *parent = nullptr);
    ~FmirlK1() override;

    QLabel *lblPreCh = nullptr;
    QPushButton *btnPrechrg = nullptr;
    QPushButton *btnVide = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;
};

// Makes a new data file at `path` (a name ending in ".mdb" where no file exists) as the
// File menu's New command does: asks FmirlK1, builds the file, empty or pre-loaded, and
// opens it. A failure leaves the data file that was open open and says why. Returns true
// when the new file is open; the command then has the owner entered and keeps the path.
bool MakeNewDataFile(const QString &path);

} // namespace mainwin
