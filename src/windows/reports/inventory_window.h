#pragma once
// FInvt01: the inventory. The user lays the stock out by country, by colour or by rack,
// one line per wine or per bottle, ticks the optional columns and the page breaks, narrows
// it in the selection area, then prints it or exports it to a workbook. Every option is a
// picture (frame::StatePicture) beside its caption; the window keeps them in the settings
// from one opening to the next.

#include "data/db/pick_list.h"
#include "data/reports/inventory_lines.h"
#include "data/reports/inventory_table.h"
#include "ui/controls/state_picture.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;

namespace frame {
class Frame;
}

namespace reports {

class InvTableModel;

class FInvt01 : public QDialog
{
    Q_OBJECT
public:
    explicit FInvt01(QWidget *parent = nullptr);
    ~FInvt01() override;

    using Pic = frame::StatePicture;

    QLabel *lblTitre = nullptr;
    // Layout.
    QLabel *imgCla = nullptr, *lblClass = nullptr;
    Pic *imgOptPay = nullptr, *imgOptCou = nullptr, *imgOptRng = nullptr;
    QLabel *lblOptPay = nullptr, *lblOptCou = nullptr, *lblOptRng = nullptr;
    // Page breaks.
    QLabel *imgPres = nullptr, *lblPres = nullptr;
    Pic *imgChkSPa = nullptr, *imgChkSTe = nullptr, *imgChkSAp = nullptr, *imgChkSCr = nullptr,
        *imgChkSCo = nullptr, *imgChkSRa = nullptr;
    QLabel *lblChkSPa = nullptr, *lblChkSTe = nullptr, *lblChkSAp = nullptr, *lblChkSCr = nullptr,
           *lblChkSCo = nullptr, *lblChkSRa = nullptr;
    // Fixed columns, always ticked.
    QLabel *imgFix = nullptr, *lblColFix = nullptr;
    Pic *imgChkPay = nullptr, *imgChkTer = nullptr, *imgChkApp = nullptr, *imgChkCru = nullptr,
        *imgChkCou = nullptr, *imgChkMil = nullptr, *imgChkCnt = nullptr;
    QLabel *lblChkPay = nullptr, *lblChkTer = nullptr, *lblChkApp = nullptr, *lblChkCru = nullptr,
           *lblChkCou = nullptr, *lblChkMil = nullptr, *lblChkCnt = nullptr;
    // Optional columns.
    QLabel *imgFac = nullptr, *lblColFac = nullptr;
    Pic *imgChkRng = nullptr, *imgChkPUA = nullptr, *imgChkPUV = nullptr, *imgChkQte = nullptr,
        *imgChkObs = nullptr;
    QLabel *lblChkRng = nullptr, *lblChkPUA = nullptr, *lblChkPUV = nullptr, *lblChkQte = nullptr,
           *lblChkObs = nullptr;
    // Lines, and the export order of the layout by rack.
    QLabel *imgDiv = nullptr, *lblImpDiv = nullptr;
    Pic *imgOptDvD = nullptr, *imgOptDvG = nullptr;
    QLabel *lblOptDvD = nullptr, *lblOptDvG = nullptr;
    QLabel *imgTri = nullptr, *lblTriExp = nullptr;
    Pic *imgOptEx1 = nullptr, *imgOptEx2 = nullptr;
    QLabel *lblOptEx1 = nullptr, *lblOptEx2 = nullptr;
    // Selection area.
    QLabel *imgSel = nullptr;
    QLabel *lblPays = nullptr, *lblTer = nullptr, *lblApp = nullptr, *lblCru = nullptr, *lblCou = nullptr;
    QComboBox *cmbPays = nullptr, *cmbTer = nullptr, *cmbApp = nullptr, *cmbCru = nullptr, *cmbCou = nullptr;
    QPushButton *btnSelect = nullptr;
    QPushButton *btnAnnuler = nullptr;
    QPushButton *btnExport = nullptr;
    QPushButton *btnImprimer = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    // The inventory as last loaded, for the export.
    QTreeView *lvwMan = nullptr;
    frame::Frame *frame = nullptr;

    // "1" the cell first, "2" the wine first (setting TriExp).
    QString ExpOrder = QStringLiteral("1");

    void btnSelect_Click();
    void btnImprimer_Click();
    void btnExport_Click();
    void SaveInvOptions();

    // The criteria the options and filters give, and the lines they load into the list.
    InvCriteria criteria() const;
    InvShape shape() const;
    InvColumns columns() const;
    InvLoad Trt_Data();

    // Whether a print is running, and asks it to stop (the cancel button).
    bool printing() const { return printing_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

private:
    void buildControls();
    void setTexts();
    void setTips();
    void restoreOptions();
    void closing();

    // The option and box handlers, as a click on their picture or caption runs them.
    void optionClicked(Pic *option);
    void boxClicked(Pic *box);
    void layoutByCountry();
    void layoutByColour();
    void layoutByRack();
    void lineMode(bool detail);
    void pageBreakChain(Pic *clicked);
    void offerCountryChain();
    void quantityFromLineMode();
    // By country and by colour: the line options shown, the export order hidden.
    void linesWithoutExportOrder();

    // The filter lists.
    void cmbPays_Click();
    void cmbTer_Click();
    void cmbApp_Click();
    void cmbCru_Click();
    void cmbCou_Click();
    void clearLists(const QList<QComboBox *> &lists);
    void fillList(QComboBox *list, const QVector<db::PickItem> &items);
    InvFilters filters() const;

    bool selectionOpen() const { return selectionOpen_; }
    void showBox(Pic *box, bool shown);
    QLabel *captionOf(Pic *picture) const;

    QHash<Pic *, QLabel *> captions_;
    QHash<QObject *, Pic *> pictureOf_;
    InvTableModel *model_ = nullptr;
    bool selectionOpen_ = false;
    bool printing_ = false;
    bool cancelled_ = false;
    bool closed_ = false;
    // The wine chosen by its id in the layout by country.
    qint32 wineId_ = 0;
    qint32 colourId_ = 0;
    qint32 countryId_ = 0;
    qint32 regionId_ = 0;
    qint32 appellationId_ = 0;

    friend class InventoryPrint;
};

} // namespace reports
