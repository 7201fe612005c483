#pragma once
// The controls both wine cards build alike and under the same names, with their texts, tips
// and layout: the title; the classification, sparkling mark and comment; the quantity, unit
// prices and values with their currency signs; the label picture, grapes, racks and place;
// the suppliers; the drinking window; the buttons and the program's name. Each card builds
// the lines of the wine's identity itself (lists on the one, values on the other) and names
// their captions.

#include <QString>

#include <initializer_list>
#include <utility>

class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace frame {
class Frame;
}

namespace stock {

// The lines of a card's identity, one under the other: a caption in the first column, its
// value in the second and a currency sign in the third, or the value across both.
class IdentityLines
{
public:
    IdentityLines();

    // Laid out with the card, which takes it.
    QGridLayout *grid() const { return grid_; }
    void add(QLabel *caption, QWidget *value, QWidget *sign = nullptr);
    // Captions and values without a sign.
    void add(std::initializer_list<std::pair<QLabel *, QWidget *>> lines);
    // Without a caption the first column stays empty.
    void addWide(QLabel *caption, QWidget *value);

private:
    QGridLayout *grid_;
    int row_ = 0;
};

class WineCardParts
{
public:
    QLabel *lblTitre = nullptr, *lblAppli = nullptr, *lblCopyright = nullptr, *lblFormName = nullptr;
    QLabel *lblTCla = nullptr, *lblCla = nullptr, *lblChkEff = nullptr, *lblTCom = nullptr, *lblCom = nullptr;
    QLabel *lblTQte = nullptr, *lblQte = nullptr, *lblTPUA = nullptr, *lblPUA = nullptr, *lblDevPUA = nullptr;
    QLabel *lblTPUV = nullptr, *lblPUV = nullptr, *lblDevPUV = nullptr, *lblTMtA = nullptr, *lblMtA = nullptr;
    QLabel *lblTMtV = nullptr, *lblMtV = nullptr, *lblDevMtV = nullptr;
    QLabel *ImgEti1 = nullptr, *lblEti = nullptr, *lblCep = nullptr, *lblRng = nullptr, *lblEmpl = nullptr;
    QListWidget *lstCep = nullptr;
    QComboBox *cmbFou = nullptr, *cmbRng = nullptr, *cmbLC = nullptr;
    QLabel *lblAco = nullptr, *lblApr = nullptr, *lblAvt = nullptr, *lblApo = nullptr, *lblGarde = nullptr;
    QLineEdit *txtApr = nullptr, *txtAvt = nullptr, *txtApoD = nullptr, *txtApoF = nullptr,
              *txtGarde = nullptr;
    QPushButton *btnAffRng = nullptr, *btnDegustation = nullptr, *btnHistorique = nullptr;
    QPushButton *btnLivredeMirl = nullptr, *btnNotes = nullptr, *btnFermer = nullptr;

protected:
    // The labels each card names in its own way and the shared texts and layout fill: the
    // captions of the identity lines and of the supplier, and the purchase value's sign.
    struct Own
    {
        QLabel *pays, *ter, *app, *cru, *tit, *cou, *mil, *cnt, *fou, *devMtA;
    };
    // Where the grape list stands in the tab order: before the supplier and rack lists, or
    // after them.
    enum class GrapesTab { BeforeLists, AfterLists };

    // Builds the shared controls on `card`, once the card has built its own (its lists come
    // first in the tab order), and writes their texts and the card's captions, each card's
    // from its own section of the language file. Close accepts the card; once closed, the
    // card forgets the current ids.
    void buildParts(QDialog *card, const QString &section, GrapesTab grapes, const Own &own);
    // The quantity, unit price and value lines.
    void addFigureLines(IdentityLines &lines) const;
    // The card's layout: the identity on the left; the picture, grapes, place and drinking
    // window on the right; the buttons, then the program's name below.
    void layOutCard(QWidget *card, QLayout *identity);
    // The tips, once the frame has loaded (it holds the tip object).
    void setCardTips(const QString &section, frame::Frame *frame);
    // The rack lists and the rack plan's button while the racks are in use, else the place
    // text.
    void showPlaceControls();

private:
    void setCardTexts(const QString &section);

    Own own_{};
};

// True for a user who may not write, or whose rights could not be read: the cards show the
// drinking window without letting it be changed.
bool drinkingReadOnly();

// The wine's name line of a card: two labels side by side, each keeping room for its text
// whatever it held when the card was laid out (stretch factors `firstShare` and
// `secondShare`).
QWidget *wineNameLine(QWidget *card, QLabel *first, int firstShare, QLabel *second, int secondShare);

} // namespace stock
