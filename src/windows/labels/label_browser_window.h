#pragma once
// FmirlNC: the label browser. It steps through the stored label pictures, one wine at a
// time, in the order of the wine's country, region, appellation, wine, colour and vintage,
// showing the words of the wine, its picture and a counter; it changes nothing.

#include "data/db/stock_records.h"
#include "ui/labels/label_picture.h"
#include "ui/labels/label_store.h"
#include "windows/labels/picture_window.h"

#include <QDialog>
#include <QVector>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace frame {
class Frame;
}

namespace labels {

class FittedPicture;

class FmirlNC : public QDialog, public WineLabels
{
    Q_OBJECT
public:
    explicit FmirlNC(QWidget *parent = nullptr);
    ~FmirlNC() override;

    QLabel *lblTitre, *lblCrit, *lblFormName, *lblCpt, *imgEtiq;
    QPushButton *btnFirst, *btnPrev, *btnNext, *btnLast, *btnFermer;
    frame::Frame *frame = nullptr;

    // The rows listed at load, the position of the row in hand (1-based) and its picture.
    qint32 EtiCount = 0;
    qint32 EtiPos = 0;
    QString EtiPicPath;
    // Set when no row was listed, a step ran past an end or a row had no picture.
    bool EtiBrowseStatus = false;

    void AffEtiq();
    void ReadEti(db::EtiquetRow &rec);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void load();
    void btnFirst_Click();
    void btnPrev_Click();
    void btnNext_Click();
    void btnLast_Click();
    void imgEtiq_Click();
    // Runs a step's body through the error guard, with its step and procedure.
    void step(const QString &stepText, const QString &procText, const std::function<void()> &body);

    QVector<BrowsedLabel> rows_;
    // The row in hand, an index into rows_.
    int at_ = 0;
    qint32 firstEtiId_ = 0;
    qint32 lastEtiId_ = 0;
    // The picture of the row in hand as read, and as shown, at the size it shows at. A
    // damaged picture or one too large is told once the row's wine is shown.
    ShownPicture read_;
    std::unique_ptr<FittedPicture> picture_;
};

} // namespace labels
