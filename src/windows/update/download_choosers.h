#pragma once
// The choosers of the files the update site offers: FDwldA3 the help file of a language
// (only the languages whose help version file answers), FDwldA2 a language file, FDwldA4 a
// manual by language, page format and file type. Each hands its choice to its download
// window and stays open for another.

#include <QDialog>
#include <QList>
#include <QStringList>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace frame {
class Frame;
}

namespace update {

class HttpAccess;

class FDwldA3 : public QDialog
{
    Q_OBJECT
public:
    explicit FDwldA3(QWidget *parent = nullptr);
    ~FDwldA3() override;

    QLabel *lblTitre = nullptr;
    // In the order of the language table: fr, sp, en, du, ge, pt, it, ca.
    QList<QLabel *> languages;
    // The frame drawn around the list.
    QFrame *imgCadre = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void download(int row);

    HttpAccess *manager_ = nullptr;
};

class FDwldA2 : public QDialog
{
    Q_OBJECT
public:
    explicit FDwldA2(QWidget *parent = nullptr);

    QLabel *lblTitre = nullptr;
    QLabel *lblLang = nullptr;
    QComboBox *cmbLangue = nullptr;
    QStringList lstPays; // the file stem of each language, by position
    QPushButton *btnValider = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    void done(int result) override;
};

class FDwldA4 : public QDialog
{
    Q_OBJECT
public:
    explicit FDwldA4(QWidget *parent = nullptr);

    QLabel *lblTitre = nullptr;
    QLabel *lblTLang = nullptr;
    QComboBox *cmbLangue = nullptr;
    QLabel *lblTLangMan = nullptr;
    QLabel *lblLangMan = nullptr;
    QLabel *lblFormat = nullptr;
    QComboBox *cmbFormat = nullptr;
    QLabel *lblType = nullptr;
    QComboBox *cmbType = nullptr;
    QLabel *lblTNomFic = nullptr;
    QLabel *lblNomFic = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;
    QStringList lstLang; // the code of each language, by position
    QStringList lstPays; // "name code" of each language

    void done(int result) override;

private:
    void languageChosen();
    void formatChosen();
    void typeChosen();
    void confirm();
    void updateConfirm();
    QString fileTail() const;

    QString code_;
    QString name_;
};

} // namespace update
