#pragma once
// Fmirl3: the reference lists editor. The user picks a kind of entry and one of its entries,
// then types its new label (with its abbreviation, or a container's volume, where the kind
// has one) and validates; the label is written on the entry's row, in the interface
// language for the kinds labelled once per language. Wines, suppliers, recipes and racks
// open their own windows.

#include "data/db/reference_usage.h"
#include "windows/wines/reference_window_parts.h"

class QLineEdit;

namespace wines {

class Fmirl3 : public ReferenceListsWindow
{
    Q_OBJECT
public:
    explicit Fmirl3(QWidget *parent = nullptr);
    ~Fmirl3() override;

    QLabel *lblMod = nullptr;
    QLineEdit *txtLib = nullptr;
    QLabel *lblAbr = nullptr;
    QLineEdit *txtAbr = nullptr;
    QLabel *lblVol = nullptr;
    QLineEdit *txtVol = nullptr;

    void lstTypEnr_Click();
    void lstLib_Click();
    void txtLib_GotFocus();
    void btnValider_Click();
    // Back to no kind chosen: lists and boxes emptied.
    void Init_Form();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void setTexts();
    void setTips();
    void openWine(qint32 cruId);
    void openRecipe(qint32 dishId);
    void openRack(const QString &name);
    void tellTaken(db::RefKind kind);
    QString chosenLabel() const;

    bool keepTyped_ = false; // the next focus of the label box keeps its text
};

} // namespace wines
