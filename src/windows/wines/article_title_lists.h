#pragma once
// ArticleTitleLists: the title and article lists of the wine creation and modification
// windows. The user picks an entry or types a value; when a list loses the focus a typed
// value is looked up among its entries, and one that is not there can be created in its
// table after a question. The handlers keep the program-wide title and article records
// (db::Titre, db::Art) on the current ones and copy their ids into the wine record
// (db::Cru), from which the windows' saves take them.
//
// The two windows differ in one point: only the modification window reacts to a title
// picked in its list; the creation window takes a picked title when the list loses the
// focus.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;

namespace wines {

class ArticleTitleLists : public QObject
{
    Q_OBJECT
public:
    // The codes of the lists' texts in their window's section.
    static const QStringList kTextCodes;

    // `section`: the window's name, section of the questions' texts and object name of the
    // error reports.
    ArticleTitleLists(const QString &section, QComboBox *cmbTit, QComboBox *cmbArt, bool titleClick,
                      QObject *parent);

    // Every title and article, as the tables sort them.
    void fill();
    // Selects the entries of the current title and article (db::Titre, db::Art), as a
    // selection made by the window runs their handlers.
    void selectCurrent();

    void cmbArt_Click();
    void cmbArt_LostFocus();
    void cmbTit_Click();
    void cmbTit_LostFocus();

    // Runs the check of the list that has the focus, as leaving it would. False when its
    // value is not in the list and the user declined to create it, or it could not be
    // stored: the focus stays there.
    bool settle();
    // From now on leaving a list checks nothing (the window closes).
    void stop() { stopped_ = true; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Asks whether to create the value; false, with the focus back on the list, on No.
    bool confirmCreation(QComboBox *list, const QString &firstKey, const QString &value,
                         const QString &heading);
    // Writes the value the list does not hold yet through the save guard; false, with the
    // focus back on the list, when it was not stored.
    bool storeNew(QComboBox *list, const QString &procName, const std::function<void()> &write);
    void selectTitle(int index);
    void selectArticle(int index);

    QString section_;
    QComboBox *cmbTit_;
    QComboBox *cmbArt_;
    bool titleClick_;
    bool stopped_ = false;
    bool checking_ = false;
    // The last check ended with the user declining, and nothing was typed, picked or
    // settled since.
    bool declined_ = false;
};

} // namespace wines
