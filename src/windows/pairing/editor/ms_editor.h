#pragma once
// msEditor2: the rich-text editor of the recipes. A text box under a toolbar of document,
// insertion, clipboard, replace, undo and redo, character-format, colour, alignment and
// indent buttons (each a QAction named after its fixed key: "New", "Gras", "Fondo" ...), above
// a status bar with the caret's line and column and the number of lines. It starts on the
// recipe work file and writes its text back there when its window closes (saveWorkFile).
// Every change of the text is one step of the document's undo history.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <QWidget>

class QAction;
class QLabel;
class QStatusBar;
class QTextEdit;
class QTimer;
class QToolBar;

namespace pairing {

class msEditor2 : public QWidget
{
    Q_OBJECT
public:
    // Reads the recipe work file into the text box.
    explicit msEditor2(QWidget *parent = nullptr);

    QToolBar *tlbar = nullptr;
    QTextEdit *msEdit = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QTimer *Timer1 = nullptr;
    // Panels 1 to 9 of the status bar (index 0 unused).
    QLabel *Panels[10] = {};

    // The toolbar button of the key ("Bold", "Souligne" ...).
    QAction *button(const QString &key) const { return buttons_.value(key); }

    // The remembered format of the selection.
    bool mBold = false, mItalic = false, mUnderline = false, mStrikeThru = false;
    bool mSaved = false;
    static constexpr int mIndentStep = 500;

    // Writes the whole text into the recipe work file.
    void saveWorkFile();

    void SaveNow();
    void SetButtons();
    void Undo();
    void Redo();
    void msOpen();
    void msPrint();
    // The picture or file of that name, or one chosen in a dialog when the name is empty
    // (the name chosen is written back).
    void InsertPicture(QString &sPictureName);
    void InsertFile(QString &sFileName);
    void FindReplace(const QString &strFindString, const QString &strReplaceString);
    void FindReplaceDialog();
    // What the find-and-replace dialog hands back.
    void MyCallBack(const QString &fText, const QString &rText, bool bCancel);

    QString TextRTF() const;
    void setTextRTF(const QString &rtf);
    // The text box's background (a colour as red | green << 8 | blue << 16).
    qint32 BackColor() const;
    void setBackColor(qint32 ref);
    // The text box's border: 0 none, 1 a single fixed border.
    qint32 BorderStyle() const;
    void setBorderStyle(qint32 style);
    // Whether the text box takes input; the toolbar keeps its state either way.
    bool boxEnabled() const;
    void setBoxEnabled(bool on);

    void msBold();
    void msItalic();
    void msUnderline();
    void msStrikeThru();
    void msAlignLeft();
    void msAlignCenter();
    void msAlignRight();
    void msIndentMore();
    void msIndentLess();
    void msTextColor();
    void msBackground();
    void msFontDialog();
    void msCopy();
    void msCut();
    void msPaste();
    void msNew();
    void msUndo();
    void msRedo();
    void msShowPosition();
    // The keyboard panels: inserting or overwriting, Caps Lock and Num Lock.
    void msShowKeys();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolbar();
    void buildStatusBar();
    void dispatch(const QString &key);
    void enable(std::initializer_list<const char *> keys, bool on);
    void press(const QString &key, bool down);
    void onChange();
    void msSetPrintTarget();
    void indentBy(int twips);
    void reportFailure(const QString &description);
    // The keys of the bold, italic, underline and background groups that show in the
    // interface language.
    QString boldKey_, italicKey_, underlineKey_, backKey_;
    QHash<QString, QAction *> buttons_;
    // What the font dialog held at its last use, shown again for what the selection does
    // not settle.
    QFont fontDialogFont_{QStringLiteral("Tahoma"), 10};
    QColor fontDialogColour_{Qt::black};
};

} // namespace pairing
