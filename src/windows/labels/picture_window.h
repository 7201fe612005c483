#pragma once
// What the two label picture windows share (FmirlH, the picture of any wine chosen in
// lists; FmirlN, the picture of the current wine): the picture block and its buttons, the
// probe for a connection, the look-up and display of the wine's picture, Browse, Save,
// Delete, the web image search and the click on the picture. Each window says which wine
// is in hand and whether it is complete.

#include "ui/labels/label_store.h"

#include <QDialog>
#include <QUrl>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace frame {
class Frame;
}
namespace update {
class HttpAccess;
}

namespace labels {

class FittedPicture;
struct ShownPicture;

// Tells the user, with the window's texts, that the picture file at the path stored for
// the wine is gone.
void TellMissingFile(const QString &window, const QString &path);
// Tells the user, with the window's texts, that the picture in hand cannot be read: `name`
// is its file, or the wine's label for a picture that the data file holds.
void TellUnreadablePicture(const QString &window, const QString &name);
// Tells the user, with the window's texts, that the picture in hand is too large to show
// (`name` as above).
void TellTooLargePicture(const QString &window, const QString &name);

// The wine block of the windows that show one wine: the caption and the value of the
// country, region, colour, appellation, title, article, wine and vintage, each pair on a
// line of a grid.
class WineLabels
{
public:
    QLabel *lblTPays = nullptr, *lblPays = nullptr, *lblTTer = nullptr, *lblTer = nullptr;
    QLabel *lblTCou = nullptr, *lblCou = nullptr, *lblTApp = nullptr, *lblApp = nullptr;
    QLabel *lblTTit = nullptr, *lblTit = nullptr, *lblTArt = nullptr, *lblArt = nullptr;
    QLabel *lblTCru = nullptr, *lblCru = nullptr, *lblTMil = nullptr, *lblMil = nullptr;

protected:
    // The labels in a grid of the block, the captions written.
    void placeWineLabels(QWidget *block);
    // Reads the wine's reference rows into the program-wide records (the region that of
    // the appellation) and shows their labels. Gives the ids found, 0 for a reference
    // that is missing.
    WineIds showWineLabels(const WineIds &wine);
    // The words that name the wine last shown: its vintage, title, wine and appellation.
    static QStringList shownWineWords();
};

class PictureWindow : public QDialog
{
    Q_OBJECT
public:
    ~PictureWindow() override;

    QLabel *lblTitre, *lblCrit, *lblRech, *lblParc, *lblAff, *lblFormName;
    // The blocks of the wine and of the picture search.
    QFrame *imgCrit, *imgRech;
    // The preview frame, shown until a picture is, and the picture.
    QLabel *imgEti, *imgEtiq;
    QPushButton *btnParc, *btnEnregistrer, *btnWeb, *btnSupprimer, *btnFermer;
    frame::Frame *frame = nullptr;

    // The picture in hand: a chosen file, the work file or the file a stored path names.
    QString EtiImgPath;
    QUrl WebSearchUrl;
    // False once the probe found no connection (or no probe address is set).
    bool InternetOk = false;

protected:
    PictureWindow(const QString &name, QWidget *parent);

    // The window's text of that number and kind ("0658tit").
    QString text(const char *key) const;
    // The picture block (lblRech, lblParc, btnParc inside imgRech), the preview, the
    // buttons; the window puts its wine block in imgCrit first.
    void buildWindow();
    // The texts, tips and the frame's load; then the probe.
    void loadPictureBlock(const QList<QWidget *> &titleLabels);

    // The look-up of the wine's picture and the search address.
    void ShowWinePicture();
    // Shows the picture the file at `path` gives; false when it shows none.
    bool ShowLabelPicture(const QString &path);
    // Shows the picture read, in the place of the preview frame.
    void showPicture(const ShownPicture &shown);
    void clearPicture();

    // The wine in hand.
    virtual WineIds wineIds() const = 0;
    // Whether the stored picture is shown now (FmirlH: once a vintage is chosen).
    virtual bool showsStoredPicture() const { return true; }
    // The words of the search, and whether the search is offered for the wine.
    virtual QStringList searchWords() const = 0;
    virtual bool offersSearch() const { return true; }
    // Browse and Delete on an incomplete wine: the window's refusal, true when refused.
    virtual bool refusesIncompleteWine(bool browse) = 0;
    // After a Save or a Delete changed the table.
    virtual void tableChanged(bool saved) { Q_UNUSED(saved) }

    void btnParc_Click();
    void btnEnregistrer_Click();
    void btnSupprimer_Click();
    void btnWeb_Click();
    void imgEtiq_Click();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    QString name_;
    // FmirlH: a chosen file takes Delete away until it is saved.
    bool browseDisablesDelete_ = false;

private:
    void ProbeInternet();
    void colourWebButton();

    qint32 etiId_ = 0;
    // The picture shown, held at the size it shows at.
    std::unique_ptr<FittedPicture> picture_;
    update::HttpAccess *network_ = nullptr;
};

} // namespace labels
