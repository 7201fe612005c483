#pragma once
// Fmirl5: the stock list window. It shows one report of the cellar (the stock, the entries
// or exits of a period, the exits of one exit type, a report by criteria, the empty stock
// lines, the wines to rack, without price or to take out) as rows of a list with their
// totals in the status bar, in one of twelve orders, and opens the windows around the wine
// of a row from the row's pop-up menu or a click.

#include "data/stock/stock_list_columns.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QAction;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTimer;
class QTreeView;

namespace stock {

class StockListModel;

// Opens the stock list modally in a report mode: for the movement reports ("1", "2",
// "T") the period, as day numbers; for the reports by criteria ("3" to "5", "A" to "C") the
// criteria lines and the report lines they selected (line 0 unused). The windows that
// choose a period or criteria open the list through it.
void openStockList(const QString &mode, double from = 0, double to = 0, const QStringList &criteria = {});

class Fmirl5 : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl5(QWidget *parent = nullptr);
    ~Fmirl5() override;

    QMenuBar *menuBar = nullptr;
    QAction *MFin = nullptr;
    QMenu *MAff = nullptr;
    QAction *MAEmp = nullptr;
    QAction *MAFou = nullptr;
    QAction *MACla = nullptr;
    QAction *MAPUA = nullptr;
    QAction *MAPUV = nullptr;
    QAction *MAVC = nullptr;
    QMenu *MChoix = nullptr;
    std::array<QAction *, 12> MEtat{};
    QMenu *MImpr = nullptr;
    QAction *MImp = nullptr;
    QAction *MICImp = nullptr;
    QAction *MIRImp = nullptr;
    QAction *MExp = nullptr;
    QAction *FSelcol = nullptr;

    // The row pop-up.
    QMenu *PopMnu2 = nullptr;
    QAction *MPEnt = nullptr;
    QAction *MPSor = nullptr;
    QAction *MPFou = nullptr;
    QAction *MPRng = nullptr;
    QAction *MPPrix = nullptr;
    QMenu *MPCh = nullptr;
    QAction *MPChMil = nullptr;
    QAction *MPChCnt = nullptr;
    QAction *MPChCru = nullptr;
    QAction *MPChApp = nullptr;
    QAction *MPChCat = nullptr;
    QAction *MPChFou = nullptr;
    QAction *MPChCla = nullptr;
    QAction *MPChTer = nullptr;
    QAction *MPChPays = nullptr;
    QAction *MPChRng = nullptr;
    QAction *MPChTit = nullptr;
    QAction *MPChPU = nullptr;
    QAction *MPChPUV = nullptr;
    QAction *MPCon = nullptr;
    QAction *MPHis = nullptr;
    QAction *MPDeg = nullptr;
    QAction *MPEti = nullptr;
    QAction *MPLMirl = nullptr;
    QAction *MPNot = nullptr;
    QAction *MPMir = nullptr;
    QAction *MPCep = nullptr;
    QAction *MPCol = nullptr;
    QAction *MPCImp = nullptr;
    QAction *MPFer = nullptr;

    QTreeView *lvwEtat = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QTimer *Timer1 = nullptr; // lays the list out again after a change of width
    QTimer *Timer2 = nullptr; // opens the window a pop-up entry chose

    StockListModel *model() const { return model_; }

    // The window title of the current mode and filter.
    QString EtatTitle() const;
    // Applies order index 0 to 11: runs the report, rebuilds the columns and rows.
    void MEtat_Click(int index);
    // The column set of the current mode, order and ticks.
    ColumnSet ImpLV1Ent() const;
    // Stores the widths on screen, unscaled, under the columns' settings.
    void SaveColumnWidths();
    // The list's rows from the report lines, with the totals, recap and status bar.
    void FillListView();
    // Lays the columns and rows out again (a change of width or of column choice).
    void RefreshLayout();

    // What a click on a row does (the row's 0-based index in the view).
    void rowPressed(int row, Qt::MouseButton button, const QPoint &at);
    void rowReleased(int row, Qt::MouseButton button);
    void ReadRowWine();

    void done(int result) override;

protected:
    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildPopup();
    void setTexts();
    void Form_Load();
    void Form_Activate();
    void Form_QueryUnload();
    void Form_Unload();
    void menuStatesOfMode();
    // A user who may only read finds the pop-up's writing entries disabled.
    void keepReaderFromWriting();
    void firstFilling();
    void fillCriteriaReport();
    void applyLayout(const ColumnSet &set);
    void sizeColumns();
    void toggleColumn(QAction *entry, const char *settingKey);
    void hoverRow(int row);
    // The pop-up of the current row, asked for from the keyboard, under the row's first cell.
    void popupFromKeyboard();
    void popupAction(QAction *entry);
    void openPopupWindow();
    // The plans of the racks that hold the line, one after the other.
    void showRackPlans();
    qint32 rackCells(qint32 stockLine) const;
    QString ownerCaption() const;

    StockListModel *model_ = nullptr;
    bool loaded_ = false;
    bool layoutBusy_ = true;
    bool inRefresh_ = false;
    bool pointerOn_ = true;
    bool unloaded_ = false;
    bool closing_ = false;
    int sortDir_ = 2;
    int layoutWidth_ = 0;
    float columnScale_ = 1.0f;
    QRect saved_;
    // The window and the state that the pop-up timer opens, chosen by the last entry.
    QString popupWindow_;
    QString popupInput_;
    bool popupHasInput_ = false;
    qint32 popupLine_ = 0;
    // The rack cells of the line under the last right click.
    qint32 racked_ = 0;
    std::array<qint32, 7> rowKey_{};
};

} // namespace stock
