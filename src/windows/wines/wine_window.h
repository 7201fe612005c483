#pragma once
// WineWindow: what the three wine windows (Fmirl2A, Fmirl2B, Fmirl2C) share: their frame
// with its own values (default size and picture, zoom proportions, double click on the
// window, help contexts), the controls they all carry (heading, full name, country,
// region, appellation and colour, the sparkling check, the grape grid, the save and
// cancel buttons), their layout, the closing that stores the frame's settings under the
// error guard, and their caption.

#include "windows/wines/grape_grid.h"

#include <QDialog>

#include <QString>
#include <array>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace frame {
class Frame;
}

namespace wines {

// Default size of the three windows, in twips.
inline constexpr qint32 kWineWindowWidth = 15195;
inline constexpr qint32 kWineWindowHeight = 6945;

// A control that keeps its place in the window's layout while hidden, so that the frame
// finds it where the design puts it.
void keepPlace(QWidget *control);

// The full name of a wine: the title followed by a blank (nothing for the title "."), the
// article followed by a blank (nothing for a blank article), then the name; each part
// trimmed.
QString FullWineName(const QString &title, const QString &article, const QString &name);

// A caption label's text: the text followed by " :".
inline QString captionText(const QString &text)
{
    return text + QStringLiteral(" :");
}

class WineWindow : public QDialog
{
    Q_OBJECT
public:
    // The codes of the tool tips' texts in the sections of the windows that edit a wine.
    static const QStringList kTipCodes;

    frame::Frame *frame = nullptr;
    QLabel *lblTitre = nullptr;
    QLabel *lblVin = nullptr;
    QLabel *lblTPays = nullptr;
    QLabel *lblPays = nullptr;
    QLabel *lblTTer = nullptr;
    QLabel *lblTer = nullptr;
    QLabel *lblTApp = nullptr;
    QLabel *lblApp = nullptr;
    QLabel *lblTCou = nullptr;
    QLabel *lblCou = nullptr;
    QLabel *imgChkEff = nullptr;
    QLabel *lblChkEff = nullptr;
    QLabel *imgCheck = nullptr;
    QLabel *imgUCheck = nullptr;
    GrapeGrid *grid = nullptr;
    QPushButton *btnEnregistrer = nullptr;
    QPushButton *btnAbandonner = nullptr;
    QLabel *lblFormName = nullptr;
    // The wine's own fields, in the windows that edit a wine (none in the grape-mix window).
    QComboBox *cmbTit = nullptr;
    QComboBox *cmbArt = nullptr;
    QLineEdit *txtCru = nullptr;
    QLineEdit *txtAbr = nullptr;
    QLineEdit *txtCom = nullptr;

    // The window's caption: the program's title and " - " (when asked), the title text,
    // " - ", the data file's name in lower case between apostrophes, three blanks and the
    // current owner's first name and name.
    static QString wineCaption(const QString &title, bool withProgramTitle);

    // True while the sparkling check shows its ticked picture.
    bool sparkling() const;
    // The sparkling check: the ticked picture, or the empty one.
    void showSparkling(bool on);

protected:
    // `name`: the window's name (its text section and settings suffix); `closingHelp`: the
    // help context once it has closed; `gridCaption`: the name of the grid's caption label.
    WineWindow(const QString &name, qint32 closingHelp, GrapeWindow kind, const char *gridCaption,
               QWidget *parent);

    // The first step of a load: the window's code, the step, its help context.
    static void startLoad(const QString &formCode, qint32 helpContext);

    // Makes the wine's own fields, in the windows that edit them: the title and article
    // lists, the name, abbreviation (8 characters at most) and comment boxes, and their
    // caption labels, each named and stored as given (title, article, name, abbreviation,
    // comment).
    struct Caption
    {
        QLabel **label;
        const char *name;
    };
    void makeWineFields(const std::array<Caption, 5> &captions);

    // The caption label of the grape grid.
    QLabel *gridCaption = nullptr;
    // The caption and value rows beside the grid: country, region, appellation and colour
    // in rows 0 to 3; each window adds its own below.
    QGridLayout *fields = nullptr;
    int nextFieldRow = 4;
    void addField(QWidget *caption, QWidget *value, int span = 3);

    // Lays the window out once its fields are in place: the sparkling check below the
    // fields, the grid beside them, the buttons below. Tab goes through `leading` first,
    // then the wine's fields, the sparkling check, the grid and the buttons.
    void finishLayout(const QList<QWidget *> &leading = {});
    // The shared captions of the place rows.
    void setPlaceCaptions();
    // The tool tips of the sparkling check, the grid, the buttons and the wine's own fields,
    // with the texts of the window's section; `nameTitle` is the code of the title of
    // the name box's tip. Nothing while tool tips are off.
    void setWineTips(const char *nameTitle);
    // A text of the window's section.
    QString text(const QString &code) const;
    // A plain-text label of the window.
    QLabel *makeLabel(const char *name);

    // The closing: the frame stores its settings; an error there is reported and the
    // window closes all the same.
    void done(int result) override;

private:
    QString name_;
};

} // namespace wines
