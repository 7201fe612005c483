#pragma once
// FmirlC: backs up, on demand, the open data file and the settings database, each to a dated
// file in a folder of the user's choice, and sets the backup reminder of the quit. Its
// answer to its opener is db::DataDirty: "0" after the backups, "a" when cancelled.

#include "windows/backup/backup_window_parts.h"

namespace backup {

class FmirlC : public PathPartsWindow
{
    Q_OBJECT
public:
    explicit FmirlC(QWidget *parent = nullptr);

    QLabel *imgChkRap = nullptr;
    QLabel *lblChkRap = nullptr;
    QPushButton *btnSave = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void partToggled(bool data) override;

private:
    void setTexts();
    void setTips();
    void chooseFolder(bool data);
    // One part of the save; false when it stopped.
    bool savePart(bool data);
    void btnSave_Click();
    void UpdateReminderFlag();

    TickBox *chkRap_ = nullptr;
};

} // namespace backup
