#pragma once
// Fmirl22: the tasting sheet of the wine of the exit in hand. The sheet is the one of the
// exit's stock line (db::Solde) for the current owner: the window shows the wine, words the
// grid for it and paints the stored marks; the user marks the grid and saves, deletes,
// clears, shows the stored sheet again or prints it.

#include "windows/tasting/tasting_window_parts.h"

class QPushButton;

namespace tasting {

class Fmirl22 : public BoxedTastingWindow
{
    Q_OBJECT
public:
    explicit Fmirl22(QWidget *parent = nullptr);
    ~Fmirl22() override;

    QPushButton *btnSupprimer = nullptr;
    QPushButton *btnInitialiser = nullptr;
    QPushButton *btnEffacer = nullptr;
    QPushButton *btnEnregistrer = nullptr;

    // Shows the wine, words the grid for it and paints its stored sheet.
    void RelabelForWine();
    void btnEnregistrer_Click();
    void btnSupprimer_Click();
    void btnEffacer_Click();

    // The sheet's owner and wine: the exit's stock line's, the current owner's.
    const SheetKey &key() const { return key_; }

private:
    void buildControls();
    void setTexts();
    void setTips();
    SheetButtons buttons() const;
    void Form_Load();

    SheetKey key_;
    // The stored sheet on show; id 0 when the wine has none; after a delete, the deleted
    // sheet with a blank stamp.
    db::DegRow sheet_;
};

} // namespace tasting
