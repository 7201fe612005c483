#pragma once
// What the backup and the restore windows are both built of: under the bold heading, the data
// file's part and the settings' part, each a tick box with its caption, the path box and its
// browse button; under them the copy's progress bar, the window's own action button beside
// Cancel, the maker's logo and the form name; their frame, caption, texts and tips.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace frame {
class Frame;
}

namespace backup {

class TickBox;

// The keys, in the window's own section, of what its parts show.
struct PartTexts
{
    const char *title = nullptr;    // lblTitre
    const char *data = nullptr;     // lblChkBdd
    const char *settings = nullptr; // lblChkSys
    const char *action = nullptr;   // the action button
};

// The keys of the tips the parts carry that differ between the windows.
struct PartTips
{
    const char *tick = nullptr; // both tick boxes and their captions
    const char *action = nullptr;
    const char *actionTitle = nullptr;
    const char *browseSettings = nullptr;
    const char *browseData = nullptr;
    const char *pathSettings = nullptr;
    const char *pathData = nullptr;
};

class PathPartsWindow : public QDialog
{
    Q_OBJECT
public:
    ~PathPartsWindow() override;

    QLabel *lblTitre = nullptr;
    QLabel *imgChkBdd = nullptr;
    QLabel *lblChkBdd = nullptr;
    QLineEdit *txtBdd = nullptr;
    QPushButton *btnParcBdd = nullptr;
    QLabel *imgChkSys = nullptr;
    QLabel *lblChkSys = nullptr;
    QLineEdit *txtSys = nullptr;
    QPushButton *btnParcSys = nullptr;
    QProgressBar *pgbCopy = nullptr;
    QPushButton *btnAnnuler = nullptr;
    QLabel *imgCheck = nullptr;
    QLabel *imgUCheck = nullptr;
    QLabel *imgKDV = nullptr;
    QLabel *lblFormName = nullptr;

protected:
    // The window of that name with its form code and help context, its frame and caption,
    // 13140 twips wide and `height` high; the heading and the two parts.
    PathPartsWindow(const QString &name, const QString &formCode, qint32 helpContext, qint32 height,
                    double aspect, QWidget *parent);

    // The progress bar `barTop` twips down; the action button of that name (the default one)
    // and Cancel on the row `buttonsTop` twips down, the logo at its left; the form name at the
    // foot; the tick boxes of the two parts, which call partToggled. Gives the action button.
    QPushButton *placeFoot(const char *action, int barTop, int buttonsTop);
    // After the user ticked or cleared the box of the data part (`dataPart`) or the settings part.
    virtual void partToggled(bool dataPart) = 0;

    void setPartTexts(const PartTexts &keys);
    void setPartTips(const PartTips &keys);
    // The text of a key of the window's own section.
    QString partText(const char *key) const;

    TickBox *tickBox(bool dataPart) const;
    QLineEdit *pathBox(bool dataPart) const;
    QPushButton *browseButton(bool dataPart) const;
    // The part's path box and browse button take input, or not.
    void enablePart(bool dataPart, bool on);
    // The part is cleared and out of reach: its tick box too.
    void closePart(bool dataPart);

    frame::Frame *frame_ = nullptr;
    TickBox *chkBdd_ = nullptr;
    TickBox *chkSys_ = nullptr;

private:
    qint32 height_ = 0;
    QPushButton *action_ = nullptr;
};

} // namespace backup
