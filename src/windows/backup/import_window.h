#pragma once
// Import: loads wines with their entries, exits, stock lines and comments from a CSV file
// whose columns the user maps onto the eighteen import targets. The run asks for the owner
// (ChoixCli, with more than one) and the currency (ChoixDev), asks for blank mandatory
// values (LibErr) and, at the first line with the wrong number of fields, whether to go on,
// then writes every line in one transaction; the lines not taken go to the report file as
// read, with the amounts and quantities not read whole, under a heading that says how the
// file's text was read. Close, Escape or the close box during a run give it up: nothing is
// written, and the run can start again.

#include "data/backup/csv_import.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QFile;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace frame {
class Frame;
}

namespace backup {

class Import : public QDialog
{
    Q_OBJECT
public:
    explicit Import(QWidget *parent = nullptr);
    ~Import() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblChoix = nullptr;
    QLabel *imgOptCSV = nullptr;
    QLabel *lblOptCSV = nullptr;
    QLabel *imgOptXML = nullptr;
    QLabel *lblOptXML = nullptr;
    QLabel *FOpt = nullptr;
    QLabel *TOpt = nullptr;
    QLabel *FOptD = nullptr;
    QLabel *lblCSVXML = nullptr;
    QLineEdit *txtCSV = nullptr;
    QPushButton *btnCSVXML = nullptr;
    QLabel *lblMDB = nullptr;
    QLineEdit *txtMDB = nullptr;
    QLabel *lblCSV = nullptr;
    QLabel *lblBDD = nullptr;
    QListWidget *lstNom = nullptr;
    QListWidget *lstData = nullptr;
    QListWidget *lstRes = nullptr;
    QPushButton *btnIn = nullptr;
    QPushButton *btnOut = nullptr;
    QLabel *lblLus = nullptr;
    QLabel *lblNbL = nullptr;
    QLabel *lblTrt = nullptr;
    QLabel *lblNbT = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ReadCsvHeader();
    void FillTargetList();
    void btnIn_Click();
    void btnOut_Click();
    void btnValider_Click();
    void showCounts(qint32 read, qint32 done);

    frame::Frame *frame_ = nullptr;
    // The file chosen, open from the reading of its header on.
    std::unique_ptr<QFile> file_;
    ImportSetup setup_;
    bool running_ = false;
    bool cancelled_ = false;
};

// LibErr: asks for the value of a blank mandatory field of the line being imported.
class LibErr : public QDialog
{
    Q_OBJECT
public:
    LibErr(const QString &caption, const QString &line, QWidget *parent = nullptr);

    QLabel *lblTit = nullptr;
    QLabel *lblenCrs = nullptr;
    QLabel *lblEnr = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtLib = nullptr;
    QPushButton *btnEnr = nullptr;
    QPushButton *btnAbd = nullptr;

    // The value typed; nothing when the line was abandoned.
    std::optional<QString> answer;
};

// ChoixCli and ChoixDev: the owner of the imported bottles, the currency of the file's
// amounts. The chosen row is read again at Validate; closing without one leaves no choice.
class ImportChoice : public QDialog
{
    Q_OBJECT
public:
    enum Kind { Owner, Currency };
    explicit ImportChoice(Kind kind, QWidget *parent = nullptr);

    QLabel *lblTit = nullptr;
    QLabel *lblCaption = nullptr;
    QComboBox *combo = nullptr;
    QPushButton *btnVal = nullptr;
    QLabel *FormName = nullptr;

    // The id of the row chosen and read again; 0 when none was.
    qint32 chosen = 0;

protected:
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void btnVal_Click();

    Kind kind_;
    QList<qint32> ids_;
};

} // namespace backup
