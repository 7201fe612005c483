#pragma once
// FmirlM: the cellar-book sheet of the stock line core::CurSol: the wine's full name, its
// appellation and colour, region, country and classification, the bottles held today, the
// wine's comment, its storage place, its drinking window, its grape varieties, its entries
// and exits with totals and the balance after each, its label picture and its notes. From
// it the notes are saved, the plans of the racks that hold it open, the printer is chosen
// and the sheet prints.

#include "data/stock/cellar_book_contents.h"

#include <QDialog>
#include <QImage>
#include <QVector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace frame {
class Frame;
}

namespace stock {

class NotesEditor;

class FmirlM : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlM(QWidget *parent = nullptr);
    ~FmirlM() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblCru = nullptr;
    QLabel *lblAppCou = nullptr;
    QLabel *lblTTer = nullptr;
    QLabel *lblTer = nullptr;
    QLabel *lblTPays = nullptr;
    QLabel *lblPays = nullptr;
    QLabel *lblTCla = nullptr;
    QLabel *lblCla = nullptr;
    QLabel *lblSolde = nullptr;
    QLabel *lblCom = nullptr;
    QLabel *lblRng = nullptr;
    QLabel *lblAco = nullptr;
    QLabel *lblCep = nullptr;
    QListWidget *lstCep = nullptr;
    QTreeWidget *lvwMvt = nullptr;
    QLabel *imgEtiq = nullptr;
    QLabel *lblNotes = nullptr;
    QPlainTextEdit *txtNotes = nullptr;
    QPushButton *btnEnregistrer = nullptr;
    QPushButton *btnFermer = nullptr;
    QPushButton *btnImprimante = nullptr;
    QPushButton *btnImprimer = nullptr;
    QPushButton *btnPlMir = nullptr;
    // The racks that hold the stock line, by name.
    QListWidget *lstRng = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    // The movements of the stock line, as the sheet lists them.
    const QVector<BookMovement> &movements() const { return movements_; }
    // Whether a label picture shows.
    bool labelShown() const { return labelShown_; }

    // The ten columns of the movement list, and its rows.
    void ImpLV1Ent();
    void BookFillMvtView();
    void BookLoadLabel();
    void btnImprimer_Click();
    void btnPlMir_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void setTexts();
    void setTips();
    void Form_Load();
    // Shows the label picture fitted to its frame as the frame is now.
    void fitLabelPicture();

    NotesEditor *notes_ = nullptr;
    QVector<BookMovement> movements_;
    bool labelShown_ = false;
    // The picture the window shows, with the pixels of its place on the printed sheet.
    QImage printedLabel_;
    // The label picture as read, with the pixels of the larger of its frame and its place on
    // the sheet.
    QImage labelPicture_;
    bool loaded_ = false;
};

} // namespace stock
