#pragma once
// What the reference editor and the deletion of reference entries share: the title across
// the window, the list of kinds and the list of the chosen kind's entries with their
// captions, the captions and values of an entry's country, region and appellation,
// Validate and Close, the form name and the texts of all of them.

#include "ui/frame/frame_spec.h"

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;

namespace frame {
class Frame;
}

namespace wines {

// Where a reference window puts its lists, in twips: the kinds at the left, the entries
// beside them, their captions above them.
struct ReferenceListsPlace
{
    int width = 0; // the window's design size
    int height = 0;
    int kindsWidth = 0;
    Qt::Alignment kindsCaption = Qt::AlignLeft | Qt::AlignVCenter;
    int entriesLeft = 0;
    int entriesWidth = 0;
    int listsHeight = 0;
};

// The two columns of an entry's details, in twips: the captions aligned right, their values
// beside them.
struct DetailColumns
{
    int captionLeft = 0;
    int captionWidth = 0;
    int valueLeft = 0;
    int valueWidth = 0;
};

// The keys of the texts of the window's own section that the shared controls show.
struct ReferenceTextKeys
{
    const char *title = nullptr;   // lblTitre
    const char *kinds = nullptr;   // lblTypEnr
    const char *entries = nullptr; // lblLib
};

class ReferenceListsWindow : public QDialog
{
    Q_OBJECT
public:
    ~ReferenceListsWindow() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblTypEnr = nullptr;
    // The kinds; each row holds its kind's code as data.
    QListWidget *lstTypEnr = nullptr;
    QLabel *lblLib = nullptr;
    // The entries of the kind; each row holds its entry's id as data.
    QListWidget *lstLib = nullptr;
    QLabel *lblTPays = nullptr, *lblPays = nullptr;
    QLabel *lblTTer = nullptr, *lblTer = nullptr;
    QLabel *lblTApp = nullptr, *lblApp = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

protected:
    // The window of that name with its frame, at its design size, its title and its two lists.
    ReferenceListsWindow(const QString &name, const frame::FrameSpec &spec, const ReferenceListsPlace &place,
                         QWidget *parent);

    // A caption and its value on one row of the details, `top` twips down.
    void placeDetail(const DetailColumns &columns, const char *caption, const char *value, int top,
                     QLabel *&captionLabel, QLabel *&valueLabel);
    // The country, the region and the appellation, from `top` down, `step` twips apart;
    // gives the top of the row under them.
    int placeEntryPlace(const DetailColumns &columns, int top, int step);
    // Validate (the default button) and Close on one row `top` twips down, 1740 twips wide
    // each; the form name at the foot of the window.
    void placeValidateAndClose(int validateLeft, int closeLeft, int top);

    // The window's caption, the title and the lists' captions from the window's own keys,
    // the place's captions and the buttons' shared texts.
    void setSharedTexts(const ReferenceTextKeys &keys);

private:
    int height_ = 0;
};

} // namespace wines
