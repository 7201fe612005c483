#pragma once
// SupplierWindow: what the supplier creation and modification windows (Fmirl7, Fmirl71)
// share: their frame, controls and layout, their texts (each window's own section), the
// supplier-type list with the creation of a type typed by hand, and the checks of Validate
// before the window's own write. The program-wide records db::Fournisseur and db::TypFou
// hold the supplier and the type last looked up while the window is open.

#include "data/db/reference_records.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class Frame;
}

namespace wines {

// Default size of the two windows, in twips.
inline constexpr qint32 kSupplierWindowWidth = 9585;
inline constexpr qint32 kSupplierWindowHeight = 5280;

class SupplierWindow : public QDialog
{
    Q_OBJECT
public:
    // The codes of the texts both windows look up in their own section.
    static const QStringList kTextCodes;

    frame::Frame *frame = nullptr;
    QLabel *lblTitre = nullptr;
    QLabel *lblTypFou = nullptr;
    QComboBox *cmbTypFou = nullptr;
    QLabel *lblNom = nullptr;
    QLineEdit *txtNom = nullptr;
    QLabel *lblAdr = nullptr;
    QLineEdit *txtAdr = nullptr;
    QLabel *lblCPVille = nullptr;
    QLineEdit *txtCPo = nullptr;
    QLineEdit *txtVille = nullptr;
    QLabel *lblTelFax = nullptr;
    QLineEdit *txtTel = nullptr;
    QLineEdit *txtFax = nullptr;
    QLabel *lblObs = nullptr;
    QLineEdit *txtObs = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnAnnuler = nullptr;
    QLabel *lblFormName = nullptr;

    void btnValider_Click();
    void btnAnnuler_Click();
    // A pick in the type list: the type record becomes the type picked.
    void cmbTypFou_Click();
    // Leaving the type list: a type typed that is not in the list is created after a
    // question.
    void cmbTypFou_LostFocus();

protected:
    // `name`: the window's name (its text section and settings prefix); `formCode`: the
    // program-wide FormCode it sets; `helpContext`: while it is open; `closingHelp`: once it
    // has closed.
    SupplierWindow(const QString &name, const QString &formCode, qint32 helpContext, qint32 closingHelp,
                   QWidget *parent);

    // The set-up once the window's own parts are known: texts and caption, the type list,
    // the frame, the tips. `titleText`: the heading.
    void setUp(const QString &titleText);
    // The boxes into a supplier record, each cut or padded to its field, with the type last
    // looked up and `supplierId`.
    db::FournisseurRow draft(qint32 supplierId) const;
    // Selects the entry as the program does, which runs the pick.
    void selectType(int index);

    // The window's write once Validate's checks passed; false when it failed (reported).
    virtual bool save(db::FournisseurRow &supplier) = 0;
    // The Fou_Id of the supplier being edited (0 for a new one).
    virtual qint32 supplierId() const = 0;
    // True when a type created from the list becomes the list's selected entry.
    virtual bool selectsNewType() const = 0;

    // A text of the window's section.
    QString text(const QString &code) const;
    const QString &name() const { return name_; }

    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs the check of the type list when it has the focus, as leaving it would.
    void settle();
    bool holdsTypeFocus() const;

    QString name_;
    bool stopped_ = false;
    bool checking_ = false;
};

} // namespace wines
