#pragma once
// FmirlE: the options of the whole program on four tabs (general, exports, date sorting,
// miscellaneous). Each option is a picture check box or option button with its caption
// and, on the first and last tabs, a line explaining it. The window shows what is stored,
// greys what depends on an option that is off and what the user's rights protect, and
// writes nothing before OK, which stores every option the user may change at once.

#include "ui/controls/state_picture.h"

#include <QDialog>
#include <QMap>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace frame {
class Frame;
}

namespace options {

class FmirlE : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlE(QWidget *parent = nullptr);
    ~FmirlE() override;

    QTabWidget *SSTab1 = nullptr;
    QWidget *frmOnglet[4] = {};
    QGroupBox *frmParGen = nullptr;
    QGroupBox *frmActGen = nullptr;
    QGroupBox *frmExpChoix = nullptr;
    QGroupBox *frmExpCar = nullptr;
    QGroupBox *frmTriDat = nullptr;
    QGroupBox *frmTriOpt = nullptr;
    QGroupBox *frmParDiv = nullptr;
    QGroupBox *frmActDiv = nullptr;
    QLabel *lblTitre = nullptr;
    QLabel *lblExpCar = nullptr;
    QLabel *lblExpCarSepCh = nullptr;
    QLabel *lblExpCarSepDec = nullptr;
    QLineEdit *txtExpCarSepCh = nullptr;
    QLineEdit *txtExpCarSepDec = nullptr;
    QLineEdit *txtAgrNag = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnAnnuler = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    // An option's controls by its three-letter code ("Tip", "CSV"...): its picture, its
    // caption and (check boxes of the first and last tabs) its explanation.
    frame::StatePicture *picture(const QString &code) const { return pictures_.value(code); }
    QLabel *caption(const QString &code) const { return captions_.value(code); }
    QLabel *explanation(const QString &code) const { return explanations_.value(code); }

    void btnValider_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QWidget *buildGeneralTab();
    QWidget *buildExportTab();
    QWidget *buildDateTab();
    QWidget *buildOtherTab();
    void addCheck(const QString &code, QWidget *box, QWidget *explanationBox);
    void addOption(const QString &code, QWidget *box);
    void setTexts();
    void setTabChain();
    void showStoredOptions();
    void greyByRights();
    void setTips();
    void bringOntoAScreen();

    // The click steps of the check boxes and option buttons.
    void clickCheck(const QString &code);
    void chooseOption(const QString &code);
    // Greying and ungreying a check box with its labels.
    void greyCheck(const QString &code);
    void ungreyCheck(const QString &code);
    void setDateSortEnabled(bool enabled);
    void setCheck(const QString &code, bool on);
    bool checked(const QString &code) const;
    bool chosen(const QString &code) const;
    // The code of a picture or caption, empty for any other control.
    QString codeOf(const QObject *control) const;

    QMap<QString, frame::StatePicture *> pictures_;
    QMap<QString, QLabel *> captions_;
    QMap<QString, QLabel *> explanations_;
    QList<QWidget *> groupFrames_;
};

} // namespace options
