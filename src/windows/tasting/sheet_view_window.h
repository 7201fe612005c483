#pragma once
// Fmirl42: the tasting sheet view. It shows, read-only, the stored tasting sheet that its
// opener leaves in the program-wide Deg record: the wine's names, the grid worded for the
// wine, the marked items plain and enabled and every other one greyed; and prints it.
// Nothing here writes a tasting sheet.

#include "windows/tasting/tasting_window_parts.h"

namespace tasting {

class Fmirl42 : public BoxedTastingWindow
{
    Q_OBJECT
public:
    explicit Fmirl42(QWidget *parent = nullptr);
    ~Fmirl42() override;

private:
    void buildControls();
    void setTips();
    void Form_Load();
};

} // namespace tasting
