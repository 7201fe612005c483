#pragma once
// FmirlCR: puts a data backup back in place of the open data file, a settings backup in
// place of Syst.Mda, or both, and starts the program anew on them. A backup is refused
// before anything is touched unless it is a sound database of its kind; the file it
// replaces is kept beside it under a dated name.

#include "windows/backup/backup_window_parts.h"

namespace backup {

class FmirlCR : public PathPartsWindow
{
    Q_OBJECT
public:
    explicit FmirlCR(QWidget *parent = nullptr);

    QPushButton *btnRestore = nullptr;

protected:
    void partToggled(bool data) override;

private:
    void setTips();
    void propose(bool data);
    void pathChanged(bool data);
    void browse(bool data);
    // The check of a ticked part before anything changes; false when refused.
    bool partAccepted(bool data);
    void btnRestore_Click();
};

} // namespace backup
