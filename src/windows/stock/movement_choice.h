#pragma once
// MovementChoice: the part that the movement edit and the movement deletion windows share.
// Eight cascading lists (country, region, appellation, wine, colour, container, vintage,
// movement) narrow the choice down to one entry or exit of the current owner; choosing in
// one list empties and refills the lists below it, and a list left with one item chooses
// it, so a chain of single items fills itself downwards.

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace stock {

class MovementChoice : public QDialog
{
    Q_OBJECT
public:
    ~MovementChoice() override;

    QComboBox *cmbPays = nullptr;
    QComboBox *cmbTer = nullptr;
    QComboBox *cmbApp = nullptr;
    QComboBox *cmbCru = nullptr;
    QComboBox *cmbCou = nullptr;
    QComboBox *cmbCnt = nullptr;
    QComboBox *cmbMil = nullptr;
    QComboBox *cmbMvt = nullptr;
    // In step with cmbCru and cmbMvt: the wine ids ("00000017") and the movement ids.
    QListWidget *lstSCru = nullptr;
    QListWidget *lstSMvt = nullptr;
    QLabel *lblPays = nullptr;
    QLabel *lblTer = nullptr;
    QLabel *lblApp = nullptr;
    QLabel *lblCru = nullptr;
    QLabel *lblCou = nullptr;
    QLabel *lblCnt = nullptr;
    QLabel *lblMil = nullptr;
    QLabel *lblMvt = nullptr;

    // Empties every list and the current ids, and lists the countries again.
    void ResetMvtForm();
    void FillMvtList();

protected:
    // `section` is the window's name: the section of its movement words and list label.
    MovementChoice(const QString &section, QWidget *parent);

    // The list captions (shared texts, and the window's own movement caption).
    void setChoiceTexts();
    // Lays the window out: the title, the lists with their captions and the window's own
    // rows below them, then the form-name label and the buttons.
    void layOutChoice(QLabel *title, const QList<std::pair<QLabel *, QWidget *>> &ownRows, QLabel *formName,
                      const QList<QPushButton *> &buttons);
    // Runs the handler of the list with the item at `index` chosen, as a user's choice does.
    void choose(QComboBox *list, int index);
    void clearLists(std::initializer_list<QComboBox *> lists);
    // True when every list holds a choice and a movement is current.
    bool choiceComplete() const;

    // A list above the movements was chosen: what a movement choice allowed goes.
    virtual void choiceChanged() = 0;
    // The window's own lists and fields emptied with the choice.
    virtual void resetOwnFields() {}
    virtual void cmbMvt_Click() = 0;

    QString section_;

private:
    void cmbPays_Click();
    void cmbTer_Click();
    void cmbApp_Click();
    void cmbCru_Click();
    void cmbCou_Click();
    void cmbCnt_Click();
    void cmbMil_Click();
    // The list just filled takes the focus, and its only item is chosen.
    void moveOn(QComboBox *list);

    QHash<QComboBox *, void (MovementChoice::*)()> handlers_;
};

} // namespace stock
