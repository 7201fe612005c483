#pragma once
// FmirlP: the language choice window. A click on a language shows the window in that
// language (a preview); the validation makes it the program's language, and looks on the
// update site for a newer language file and help file of that language.

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace update {
class Inet;
}

namespace frame {
class Frame;
}

namespace core {

class FmirlP : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlP(QWidget *parent = nullptr);

    frame::Frame *frame = nullptr;
    QListWidget *lstLang = nullptr;  // language names in the language in use
    QListWidget *lstPays = nullptr;  // hidden: the language files' names, line for line
    QListWidget *lstPLang = nullptr; // hidden: the code table
    QPushButton *btnValider = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblTitre = nullptr;
    QLabel *lblTLang = nullptr;
    QLabel *lblFormName = nullptr;
    QLabel *Im1 = nullptr;
    update::Inet *Inet1 = nullptr;

    // The line last clicked; -1 until the first click.
    qint16 chosenIndex() const { return chosen_; }
    // The language file that becomes the program's when the window closes.
    QString keptPath() const { return keptPath_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitLangTexts();
    void fillNames();
    void lstLang_Click(int row);
    void btnValider_Click();
    void btnFermer_Click();
    void validate();
    void showNotice();
    void helpCheck();
    void missingFileMessage();

    qint16 chosen_ = -1;
    QString keptPath_;
    QString langNameAtOpening_;
    QString langSettingAtOpening_;
    bool validated_ = false;
    bool filling_ = false;
};

} // namespace core
