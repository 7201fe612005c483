#pragma once
// FmirlB: the free notes of the wine of the stock line core::CurSol, shared by every owner
// and container of that wine. Save writes them at once (for users who may write) and the
// window stays open; Close drops what was not saved. Opened without a stock line it shows
// the wine the current records hold and saves the notes of the wine of the current keys.

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace frame {
class Frame;
}

namespace stock {

class FmirlB : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlB(QWidget *parent = nullptr);
    ~FmirlB() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblVin = nullptr;
    QPlainTextEdit *txtNotes = nullptr;
    QPushButton *btnEnregistrer = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    // Loads the wine of core::CurSol and its notes into the box.
    void NotesHeading();

    // The heading of the wine the records hold: title, article, wine, appellation, colour
    // and vintage.
    static QString WineHeading();

protected:
    bool event(QEvent *event) override;

private:
    void buildControls();
    void setTips();

    class NotesEditor *notes_ = nullptr;
};

} // namespace stock
