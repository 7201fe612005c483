#pragma once
// FmirlN: the label picture of one wine, the wine of the stock line its opener left in the
// program-wide Solde record (from the entry window, the wine chosen there), beside the words
// that name it; Browse, Save, Delete and the web image search of the picture windows.

#include "windows/labels/picture_window.h"

namespace labels {

class FmirlN : public PictureWindow, public WineLabels
{
    Q_OBJECT
public:
    explicit FmirlN(QWidget *parent = nullptr);
    ~FmirlN() override;

protected:
    WineIds wineIds() const override;
    QStringList searchWords() const override;
    bool refusesIncompleteWine(bool browse) override;

private:
    void readWine();

    WineIds wine_;
    // The ids the look-ups found, 0 for a reference that is missing.
    WineIds found_;
    QStringList words_;
};

} // namespace labels
