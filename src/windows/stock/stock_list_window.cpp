/*
 * Runs the stock list window, which shows stock, movements or reports by criteria according to the
 * one-character code in EtatMode. openStockList sets the mode, period and criteria, and Form_Load
 * then restores the settings and makes the first filling. MEtat_Click runs the report of one order
 * into db::EtatLines; applyLayout sets the columns and FillListView the rows, in that order.
 * Reports by criteria run no query here but merge the lines already held. RefreshLayout repeats
 * the work when the width or the chosen columns change, and closing saves the geometry and the
 * column widths.
 */
#include "windows/stock/stock_list_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/initial_data.h"
#include "data/db/language_labels.h"
#include "data/db/report_lines.h"
#include "data/db/stock_records.h"
#include "data/db/typed_query.h"
#include "data/labels/neck_label_state.h"
#include "data/reports/drink_filter.h"
#include "data/reports/report_period.h"
#include "data/stock/entry_state.h"
#include "data/stock/stock_list_export.h"
#include "data/stock/stock_list_merge.h"
#include "data/stock/stock_list_movements.h"
#include "data/stock/stock_list_recap.h"
#include "data/stock/stock_list_state.h"
#include "ui/frame/window_geometry.h"
#include "ui/frame/window_helpers.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/printing/printer_setup.h"
#include "ui/reports/stock_report_query.h"
#include "ui/stock/stock_list_model.h"
#include "ui/stock/stock_list_print.h"
#include "windows/stock/stock_list_export_command.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace stock {

namespace {

const QString kName = QStringLiteral("Fmirl5");
constexpr int kMinHeight = 3000, kMinWidth = 15000; // twips

QString res(const char *key)
{
    return core::ResString(QLatin1String(key));
}

QString shared(const char *key)
{
    return core::SharedText(QLatin1String(key));
}

// Each character of the argument is a mode of its own: "2TB" accepts mode 2, T or B. A mode that
// is empty or longer than one character matches nothing.
bool modeIn(const char *modes)
{
    return EtatMode.size() == 1 && QLatin1String(modes).contains(EtatMode.at(0));
}

// The captions of the twelve orders' keys, coarsest first.
QStringList orderKeys(int index)
{
    // The values index kCaptions below, so both must keep the same sequence.
    enum K { Cnt, Mil, Cat, App, Cru, Pay, Ter };
    // The rows follow the indexes of the MEtat menu entries. Each odd row is the even row before
    // it with Pay and Ter put in front of Cat: row 0 is Cnt, Mil, Cat, App, Cru and row 1 is Cnt,
    // Mil, Pay, Ter, Cat, App, Cru.
    static const std::vector<std::vector<K>> kOrders = {
        {Cnt, Mil, Cat, App, Cru}, {Cnt, Mil, Pay, Ter, Cat, App, Cru},
        {Cnt, Cat, App, Cru, Mil}, {Cnt, Pay, Ter, Cat, App, Cru, Mil},
        {Cnt, Cat, App, Mil, Cru}, {Cnt, Pay, Ter, Cat, App, Mil, Cru},
        {Cat, App, Mil, Cru, Cnt}, {Pay, Ter, Cat, App, Mil, Cru, Cnt},
        {Cat, App, Cru, Mil, Cnt}, {Pay, Ter, Cat, App, Cru, Mil, Cnt},
        {Mil, Cat, App, Cru, Cnt}, {Mil, Pay, Ter, Cat, App, Cru, Cnt},
    };
    static const char *const kCaptions[] = {"MMirl20068tit", "MMirl20070tit", "MMirl20058tit",
                                            "MMirl20060tit", "MMirl20064tit", "MMirl21992tit",
                                            "MMirl20786tit"};
    QStringList out;
    // An index outside the table gives no keys instead of a read past its end.
    if (index < 0 || index > 11) return out;
    for (const K k : kOrders[size_t(index)])
        out << shared(kCaptions[k]);
    return out;
}

// The setting keeping the order of the current mode; empty for the reports by criteria.
QString orderSetting()
{
    // Modes 1 and A share one setting, as do 2, T and B, while 6 to 9 have one each: mode 7 uses
    // "Fmirl5Tri7".
    if (modeIn("0")) return QStringLiteral("Fmirl5Tri0");
    if (modeIn("1A")) return QStringLiteral("Fmirl5Tri1");
    if (modeIn("2TB")) return QStringLiteral("Fmirl5Tri2");
    if (modeIn("6789")) return QStringLiteral("Fmirl5Tri") + EtatMode;
    return {};
}

// A month held as yyyymm written mm/yyyy.
QString monthYear(qint32 value)
{
    // 202403 gives "03/2024"; zero gives the slash alone.
    const QString t = value == 0 ? QString() : QString::number(value);
    return t.right(2) + u'/' + t.left(4);
}

// The entries and exits of the period, or the exits of one exit type (grouped when asked),
// into the report lines.
void rqEnt_Std5(qint16 index)
{
    MovementReportCriteria c;
    c.owner = db::Client.Cli_Id;
    // Mode 1 asks for entries and the other modes that come here for exits; only mode T passes an
    // exit type.
    c.exits = !modeIn("1");
    c.exitType = modeIn("T") ? EtatTSrId : 0;
    c.from = reports::PeriodFrom;
    c.to = reports::PeriodTo;
    c.dateSortMode = DateSortMode;
    c.sortIndex = index;
    c.language = core::LangName;
    // Emptied before the query, so that a failure leaves an empty report and not the lines of the
    // one before. Element 0 of EtatLines is a placeholder and the real lines start at index 1:
    // three lines give a vector of four and an EtatCount of 3.
    db::EtatCount = 0;
    db::EtatLines = QVector<db::EtatLine>(1);
    core::ErrStep.clear();
    try {
        QVector<db::EtatLine> lines = movementReport(c);
        if (modeIn("T") && EtatAgreg && !lines.isEmpty()) {
            // The exits are grouped by date, then the order's keys, then the exit type.
            QStringList criteria{shared("MMirl20774tit")};
            criteria << orderKeys(index);
            criteria << shared("MMirl20752tit");
            lines = MergeEtatLines(lines, criteria);
        }
        db::EtatLines.append(lines);
        db::EtatCount = qint32(lines.size());
    } catch (const std::exception &e) {
        // The error stops here: MEtat_Click goes on with an EtatCount of 0 and treats the report
        // as empty.
        core::ShowErrorDialog(core::ErrorInfo::from(e), kName, QStringLiteral("rqEnt_Std5"),
                              QStringLiteral("Rst"), QString(), QStringLiteral("Trt_Err_Bd2"), false,
                              QStringLiteral("Chargement table"));
    }
}

} // namespace

void openStockList(const QString &mode, double from, double to, const QStringList &criteria)
{
    // The shared state must be set before the window is shown, since Form_Load reads the mode and
    // the criteria while the window is being built. The period is kept twice because Form_Activate
    // puts the saved copy back before it reruns a movement report.
    EtatMode = mode;
    reports::PeriodFrom = from;
    reports::PeriodTo = to;
    SavedDateFrom = from;
    SavedDateTo = to;
    // Slots without a criterion are emptied, so none is left from an earlier opening; criteria
    // beyond the size of the array are ignored.
    for (size_t i = 0; i < EtatCrit.size(); ++i)
        EtatCrit[i] = qsizetype(i) < criteria.size() ? criteria.at(qsizetype(i)) : QString();
    mainwin::showWindow(kName);
}

Fmirl5::Fmirl5(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    // The controls and the popup menu must exist before Form_Load, which sets the texts and states
    // of their entries.
    buildControls();
    buildPopup();
    core::Handle(kName, QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

Fmirl5::~Fmirl5()
{
    Form_Unload();
}

void Fmirl5::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    layout->setMenuBar(menuBar);
    // Without a menu the entry goes straight onto the bar. Texts stay empty here because setTexts
    // fills them.
    const auto entry = [this](QMenu *menu, const char *name) {
        QAction *a = menu ? menu->addAction(QString()) : menuBar->addAction(QString());
        a->setObjectName(QLatin1String(name));
        return a;
    };
    const auto submenu = [this](const char *name) {
        QMenu *m = menuBar->addMenu(QString());
        m->setObjectName(QLatin1String(name));
        return m;
    };
    MFin = entry(nullptr, "MFin");
    MAff = submenu("MAff");
    MAEmp = entry(MAff, "MAEmp");
    MAFou = entry(MAff, "MAFou");
    MACla = entry(MAff, "MACla");
    MAPUA = entry(MAff, "MAPUA");
    MAPUV = entry(MAff, "MAPUV");
    for (QAction *a : {MAEmp, MAFou, MACla, MAPUA, MAPUV})
        a->setCheckable(true);
    MAff->addSeparator();
    MAVC = entry(MAff, "MAVC");
    MChoix = submenu("MChoix");
    for (int i = 0; i < 12; ++i) {
        MEtat[size_t(i)] = MChoix->addAction(QString());
        MEtat[size_t(i)]->setObjectName(QStringLiteral("MEtat%1").arg(i));
        connect(MEtat[size_t(i)], &QAction::triggered, this, [this, i] {
            core::Handle(kName, QStringLiteral("MEtat_Click"), [this, i] { MEtat_Click(i); });
        });
    }
    MImpr = submenu("MImpr");
    MImp = entry(MImpr, "MImp");
    MICImp = entry(MImpr, "MICImp");
    MIRImp = entry(MImpr, "MIRImp");
    MExp = entry(MImpr, "MExp");
    FSelcol = entry(nullptr, "FSelcol");
    FSelcol->setVisible(false);

    lvwEtat = new QTreeView(this);
    lvwEtat->setObjectName(QStringLiteral("lvwEtat"));
    lvwEtat->setRootIsDecorated(false);
    lvwEtat->setUniformRowHeights(true);
    lvwEtat->setAllColumnsShowFocus(true);
    lvwEtat->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwEtat->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwEtat->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwEtat->setMouseTracking(true);
    // sizeColumns shares out the whole width itself, so the last column must not stretch by its
    // own rule.
    lvwEtat->header()->setStretchLastSection(false);
    lvwEtat->header()->setSectionsClickable(true);
    model_ = new StockListModel(this);
    lvwEtat->setModel(model_);
    // At its default size as at any other, the list's bottom edge cuts no row in two.
    frame::ShowWholeRows(lvwEtat);
    // Mouse events arrive at the viewport and key events at the list itself, so the filter is
    // needed on both.
    lvwEtat->viewport()->installEventFilter(this);
    lvwEtat->installEventFilter(this);
    layout->addWidget(lvwEtat);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    layout->addWidget(StatusBar1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer2 = new QTimer(this);
    // Delays openPopupWindow by 200 ms; Form_Activate stops it if the window becomes active first.
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setSingleShot(true);
    Timer2->setInterval(200);

    connect(MFin, &QAction::triggered, this, [this] {
        core::PickSol = 0;
        close();
    });
    connect(MAEmp, &QAction::triggered, this, [this] { toggleColumn(MAEmp, "Fmir5Emp"); });
    connect(MAFou, &QAction::triggered, this, [this] { toggleColumn(MAFou, "Fmir5Fou"); });
    connect(MACla, &QAction::triggered, this, [this] { toggleColumn(MACla, "Fmir5Cla"); });
    connect(MAPUA, &QAction::triggered, this, [this] { toggleColumn(MAPUA, "Fmir5PUA"); });
    connect(MAPUV, &QAction::triggered, this, [this] { toggleColumn(MAPUV, "Fmir5PUV"); });
    // FormCode goes back to this window's code after the call that shows the other window; the
    // handlers below do the same.
    connect(MAVC, &QAction::triggered, this, [] {
        mainwin::showWindow(QStringLiteral("Fmirl50"));
        core::FormCode = QStringLiteral("5");
    });
    connect(MImp, &QAction::triggered, this, [] {
        core::Handle(kName, QStringLiteral("MImp_Click"), [] {
            // Reports by criteria have no numbered order, so they print with the fixed value 11
            // that fillCriteriaReport also sets. Elsewhere PrintOrder is the menu index plus one.
            if (modeIn("345ABC")) PrintOrder = 11;
            StockListPrint print;
            for (const QString &key : SortKeys)
                print.colTitles << key;
            print.sortNo = PrintOrder;
            print.criteria = modeIn("345ABC");
            mainwin::openWindow<mainwin::None>(QStringLiteral("BteAvert"), print);
            core::FormCode = QStringLiteral("5");
        });
    });
    connect(MExp, &QAction::triggered, this, [this] {
        core::Handle(kName, QStringLiteral("MExp_Click"), [this] {
            ColumnSet set;
            // Taken from the model and not rebuilt from the menu ticks, so that column c of the
            // table matches section c of the header, whose width is read below.
            set.columns = model_->columns();
            // The workbook shows the list as it stands; the files write its report lines.
            OutputTable table = core::FmtExpCode == u"4" ? model_->shownTable(windowTitle())
                                                         : outputTable(set, model_->context(), windowTitle());
            // A column the user narrowed to nothing stays out of the workbook's cells.
            for (int c = 0; c < table.columns.size(); ++c)
                table.columns[c].hidden = lvwEtat->header()->sectionSize(c) == 0;
            ExportStockList(this, table);
            core::FormCode = QStringLiteral("5");
        });
    });
    connect(MICImp, &QAction::triggered, this, [this] { frame::ShowPrinterDialog(this); });
    connect(MIRImp, &QAction::triggered, this, [] {
        mainwin::showWindow(QStringLiteral("FmirlD"));
        core::FormCode = QStringLiteral("5");
    });
    connect(FSelcol, &QAction::triggered, this, [this] {
        // The selection shows without a line added.
        labels::CollarNoAdd = true;
        mainwin::showWindow(QStringLiteral("Fmirl52"));
        core::FormCode = QStringLiteral("5");
        FSelcol->setVisible(labels::CollarSelOn);
    });
    connect(lvwEtat->header(), &QHeaderView::sectionClicked, this, [this](int section) {
        core::Handle(kName, QStringLiteral("lvwEtat_ColumnClick"),
                     [this, section] { model_->sortColumn(section); });
    });
    connect(Timer1, &QTimer::timeout, this,
            [this] { core::Handle(kName, QStringLiteral("Timer1_Timer"), [this] { RefreshLayout(); }); });
    // The popup's window is opened from the timer and not from the event that asked for it.
    connect(Timer2, &QTimer::timeout, this, [this] { openPopupWindow(); });
}

void Fmirl5::setTexts()
{
    MFin->setText(shared("MMirl20090btn"));
    MAff->setTitle(res("Fmirl50258mnu"));
    MAEmp->setText(shared("MMirl21388tit"));
    MAFou->setText(res("Fmirl50738mnu"));
    MACla->setText(shared("MMirl20788tit"));
    MAPUA->setText(res("Fmirl50104mnu"));
    // The caption depends on PuvPuaMode, and the popup entry MPChPUV copies it further down, so
    // this line has to run first.
    MAPUV->setText(core::PuvPuaMode == 1 ? res("Fmirl53030mnu") : res("Fmirl53028mnu"));
    MAVC->setText(res("Fmirl51588mnu"));
    MChoix->setTitle(res("Fmirl50198mnu"));
    static const char *const kOrderKeys[12] = {
        "Fmirl50200mnu", "Fmirl50201mnu", "Fmirl50202mnu", "Fmirl50203mnu", "Fmirl50204mnu", "Fmirl50205mnu",
        "Fmirl50206mnu", "Fmirl50207mnu", "Fmirl50208mnu", "Fmirl50209mnu", "Fmirl50210mnu", "Fmirl50211mnu"};
    for (size_t i = 0; i < 12; ++i)
        MEtat[i]->setText(res(kOrderKeys[i]));
    MImpr->setTitle(res("Fmirl50212mnu"));
    MImp->setText(res("Fmirl50544mnu"));
    MICImp->setText(res("Fmirl50012mnu"));
    MIRImp->setText(res("Fmirl50452mnu"));
    MExp->setText(res("Fmirl50426mnu"));
    FSelcol->setText(res("Fmirl51616mnu"));

    // These entries belong to the popup menu, so buildPopup must have run before this method.
    MPEnt->setText(res("Fmirl50038mnu"));
    MPSor->setText(res("Fmirl50040mnu"));
    MPFou->setText(res("Fmirl50738mnu"));
    MPRng->setText(res("Fmirl51226mnu"));
    MPPrix->setText(res("Fmirl51228mnu"));
    MPCh->setTitle(res("Fmirl51230mnu"));
    MPChMil->setText(shared("MMirl20070tit"));
    MPChCnt->setText(shared("MMirl20068tit"));
    MPChCru->setText(shared("MMirl20064tit"));
    MPChApp->setText(shared("MMirl20060tit"));
    MPChCat->setText(shared("MMirl20058tit"));
    MPChFou->setText(shared("MMirl20772tit"));
    MPChCla->setText(shared("MMirl20788tit"));
    MPChTer->setText(shared("MMirl20786tit"));
    MPChPays->setText(shared("MMirl21992tit"));
    MPChRng->setText(shared("MMirl21388tit"));
    MPChTit->setText(shared("MMirl20062tit"));
    MPChPU->setText(res("Fmirl51260mnu"));
    MPChPUV->setText(MAPUV->text());
    MPCon->setText(res("Fmirl50024mnu"));
    MPHis->setText(res("Fmirl50854mnu"));
    MPDeg->setText(core::ResString(QStringLiteral("Fmirl51772mnu"), QStringLiteral("Notes de dégustation")));
    MPEti->setText(res("Fmirl50306mnu"));
    MPLMirl->setText(res("Fmirl50086mnu"));
    MPNot->setText(res("Fmirl50418mnu"));
    MPMir->setText(res("Fmirl50966mnu"));
    MPCep->setText(res("Fmirl52598mnu"));
    MPCol->setText(res("Fmirl51614mnu"));
    MPCImp->setText(res("Fmirl50013mnu"));
    MPFer->setText(res("Fmirl50456mnu"));
}

// Gives three spaces, the first name and the name, three more spaces and the currency code; it is
// added to the end of each window title.
QString Fmirl5::ownerCaption() const
{
    return QStringLiteral("   ") + db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed() +
           QStringLiteral("   ") + db::CliDevise.DevCod.str();
}

void Fmirl5::Form_Load()
{
    core::FormCode = QStringLiteral("5");
    core::ErrStep = QStringLiteral("Chargement de la Form");
    core::HelpCtx = 1013;
    popupWindow_.clear();
    core::ErrFatal = false;
    // While this is false, event and resizeEvent do nothing of their own, so the resizing and any
    // activation during loading start no second filling.
    loaded_ = false;
    core::PickSol = 0;
    // A neck-label selection never outlives the list that started it.
    labels::ResetCollarSelection();
    labels::CollarSelOn = false;
    pointerOn_ = true;
    StatusBar1->clearMessage();
    setTexts();
    // Everything is allowed first, since menuStatesOfMode mostly takes away what the mode refuses.
    // The rack test and the user's rights come after it and may change the same entries, so the
    // sequence matters.
    MPSor->setEnabled(true);
    MPPrix->setEnabled(true);
    MPMir->setEnabled(true);
    MPCol->setVisible(false);
    menuStatesOfMode();

    const QVector<qint32> racks = db::queryRows<qint32>(
        QStringLiteral("SELECT COUNT(*) FROM Rng WHERE Cli_Id = ?"), {db::Client.Cli_Id},
        [](const QSqlQuery &q, qint32 &n) { n = q.value(0).toInt(); });
    // Without a rack, or with PlanOn off, both rack entries are disabled. With racks, MPRng is
    // enabled except in modes T, 6 and 2, while MPMir keeps the state its mode gave it.
    if (!racks.isEmpty() && racks.first() > 0 && core::PlanOn) {
        if (!modeIn("T62")) MPRng->setEnabled(true);
    } else {
        MPMir->setEnabled(false);
        MPRng->setEnabled(false);
    }
    // Mode 7 has the entry even when the owner has no rack.
    if (modeIn("7")) MPRng->setEnabled(true);
    // Must follow the lines above, which can enable MPRng again for a user who may not write.
    keepReaderFromWriting();
    // Printing and export wait for a filling: MEtat_Click and fillCriteriaReport enable them.
    MImp->setEnabled(false);
    MExp->setEnabled(false);
    setWindowTitle(EtatTitle() + ownerCaption());

    // Place and size, in twips: never below the design size, never off the top left.
    core::SettingGet(QStringLiteral("Fmirl5H"), QStringLiteral("3000"));
    resize(core::px(kMinWidth), core::px(kMinHeight));
    // SettingAdded refers to the read of Fmirl5H just above. When that setting was new, the window
    // is centred, and the centred place then serves as the default for the position read below.
    if (core::SettingAdded) frame::CentreForm(this);
    const auto stored = [](const char *key, int current) {
        return qRound(core::LeadingNumber(core::SettingGet(QLatin1String(key), QString::number(current))));
    };
    // The settings hold twips and are converted to pixels only in setGeometry. A stored width of
    // 12000 opens at 15000, and a stored top of -300 at 0.
    const int top = std::max(0, stored("Fmirl5Top", core::twips(y())));
    const int left = std::max(0, stored("Fmirl5Left", core::twips(x())));
    const int w = std::max(kMinWidth, stored("Fmirl5W", core::twips(width())));
    const int h = std::max(kMinHeight, stored("Fmirl5H", core::twips(height())));
    setWindowState(Qt::WindowNoState);
    setGeometry(core::px(left), core::px(top), core::px(w), core::px(h));
    saved_ = geometry();

    const auto ticked = [](const char *key, const char *byDefault) {
        return core::SettingGet(QLatin1String(key), QLatin1String(byDefault)) == u"1";
    };
    // setChecked does not emit triggered, so restoring the ticks does not run toggleColumn.
    MACla->setChecked(ticked("Fmir5Cla", "1"));
    MAFou->setChecked(ticked("Fmir5Fou", "0"));
    MAEmp->setChecked(ticked("Fmir5Emp", "1"));
    MAPUA->setChecked(ticked("Fmir5PUA", "1"));
    MAPUV->setChecked(ticked("Fmir5PUV", "1"));
    // Gives 0 without the date sort, 1 with it, and 2 when TriMois is set as well; TriMois alone
    // has no effect. sortDir_ can be 1 only while DateSortMode is 1, so the value 2 goes with a
    // sortDir_ of 2.
    DateSortMode = ticked("intTriDate", "0") ? 1 : 0;
    if (ticked("TriMois", "0") && DateSortMode == 1) DateSortMode = 2;
    sortDir_ = ticked("OrdTri", "1") && DateSortMode == 1 ? 1 : 2;

    // Keeps MEtat_Click from calling RefreshLayout during the first filling, which would run the
    // report twice.
    inRefresh_ = true;
    firstFilling();
    layoutBusy_ = true;
    // Recorded so that a later resize event with the same width does not start a new layout.
    layoutWidth_ = width();
    loaded_ = true;
    // The topic of the list's mode is the window's own, which F1 opens.
    setProperty("HelpContextID", core::HelpCtx);
}

void Fmirl5::keepReaderFromWriting()
{
    // Any rights value other than these two, an empty one included, loses the entries that write.
    if (db::UserRights == u"ALL" || db::UserRights == u"ECR") return;
    for (QAction *a : {MPEnt, MPSor, MPRng, MPNot, MPEti, MPPrix})
        a->setEnabled(false);
    MPCh->setEnabled(false);
}

void Fmirl5::menuStatesOfMode()
{
    const auto off = [](std::initializer_list<QAction *> entries) {
        for (QAction *a : entries)
            a->setEnabled(false);
    };
    const auto on = [](std::initializer_list<QAction *> entries) {
        for (QAction *a : entries)
            a->setEnabled(true);
    };
    // One branch at most runs, and an unknown mode leaves the entries as they were. The branches
    // for 3, 4, 5, A, B and C set no help topic of their own; the last line of the method does it
    // for them.
    if (modeIn("0")) {
        off({MPFou});
        MPCol->setVisible(true);
        core::HelpCtx = 1013;
    } else if (modeIn("1")) {
        MAff->setEnabled(false);
        on({MPFou});
        off({MPMir});
        MPCol->setVisible(true);
        core::HelpCtx = 1074;
    } else if (modeIn("2T")) {
        MAff->setEnabled(false);
        off({MPFou, MPMir, MPRng});
        // Hidden as well as disabled: Form_Load leaves these two modes out when it enables the
        // entry for owners with racks.
        MPRng->setVisible(false);
        core::HelpCtx = modeIn("2") ? 1028 : 1800;
    } else if (modeIn("3")) {
        off({MPMir});
        MAff->setEnabled(true);
    } else if (modeIn("45BC")) {
        off({MPFou, MPMir});
        MAff->setEnabled(true);
    } else if (modeIn("6")) {
        off({MPFou, MPMir, MPRng, MAEmp, MAFou, MPSor, MPPrix});
        MAff->setEnabled(true);
        core::HelpCtx = 1053;
    } else if (modeIn("7")) {
        off({MAFou, MAEmp, MPFou, MPMir});
        on({MPRng});
        MAff->setEnabled(true);
        core::HelpCtx = 1054;
    } else if (modeIn("8")) {
        off({MAFou, MPFou, MPMir, MAPUA, MAPUV});
        on({MAEmp});
        MAff->setEnabled(true);
        core::HelpCtx = 1055;
    } else if (modeIn("9")) {
        off({MAFou, MPFou, MPMir});
        on({MAEmp});
        MAff->setEnabled(true);
        core::HelpCtx = 1057;
    } else if (modeIn("A")) {
        off({MPMir});
        MAff->setEnabled(false);
        MPCol->setVisible(true);
    }
    if (modeIn("345ABC")) core::HelpCtx = 1123;
}

void Fmirl5::firstFilling()
{
    setProperty("Tag", kName);
    // These modes have no saved order and no query here; their lines are already in db::EtatLines.
    if (modeIn("345ABC")) {
        fillCriteriaReport();
        return;
    }
    const QString key = orderSetting();
    if (key.isEmpty()) return;
    if (modeIn("0")) MAFou->setVisible(false);
    // The setting holds the zero-based index that MEtat_Click saved. The default of 9 is the tenth
    // order: Pay, Ter, Cat, App, Cru, Mil, Cnt.
    const QString saved = core::SettingGet(key, QStringLiteral("9"));
    // An empty setting leaves the list unfilled, with printing and export still disabled.
    if (saved.isEmpty()) return;
    MEtat_Click(qRound(core::LeadingNumber(saved)));
    // Has to come after MEtat_Click, which rebuilds the rows and sorts them by its own rule.
    if (modeIn("12T") && EtatOrder != 0 && sortDir_ == 2) model_->sortColumn(0);
}

void Fmirl5::fillCriteriaReport()
{
    setProperty("Tag", QStringLiteral("Fmirl7"));
    MAff->menuAction()->setVisible(false);
    MChoix->menuAction()->setVisible(false);
    QStringList criteria;
    // SortKeys keeps at most 14 characters of each criterion, while the merge gets the full text.
    // EtatCrit is read with the indexes of SortKeys, so it must be at least as long.
    for (size_t i = 0; i < SortKeys.size(); ++i) {
        SortKeys[i] = EtatCrit[i].left(14).trimmed();
        criteria << EtatCrit[i];
    }
    core::HelpCtx = 1123;
    MImp->setEnabled(true);
    MExp->setEnabled(true);
    PrintOrder = 11;
    // Without lines there is nothing to merge, and the list stays empty.
    if (db::EtatCount <= 0) return;
    // One line per group of the criteria.
    QVector<db::EtatLine> lines = db::EtatLines.mid(1, db::EtatCount);
    lines = MergeEtatLines(lines, criteria);
    // The merged lines replace the shared ones, with the placeholder put back at index 0 and the
    // count brought into line. RefreshLayout shows them again without a second merge.
    db::EtatLines = QVector<db::EtatLine>(1);
    db::EtatLines.append(lines);
    db::EtatCount = qint32(lines.size());
    ListBuilt = true;
    applyLayout(ImpLV1Ent());
    FillListView();
    model_->sortFirstColumn();
    // In modes A and B the second sort of the first column depends on sortDir_; in 3, 4, 5 and C
    // it is made every time.
    if (modeIn("AB")) {
        if (sortDir_ == 2) model_->sortColumn(0);
    } else {
        model_->sortColumn(0);
    }
}

QString Fmirl5::EtatTitle() const
{
    QString filter;
    // An option of "9" takes precedence over the drink filter, and its caption then names the exit
    // type.
    const QString code = EtatOption == u"9" ? EtatOption : reports::EtatDrink;
    if (code == u"1")
        filter = u' ' + res("Fmirl50214tit");
    else if (code == u"2")
        filter = u' ' + res("Fmirl50216tit") + u' ' + monthYear(reports::EtatFrom) + u'\'';
    else if (code == u"4")
        filter = u' ' + res("Fmirl50220tit") + u' ' + monthYear(reports::EtatFrom) + u' ' +
                 res("Fmirl50222tit") + u' ' + monthYear(reports::EtatTo) + u'\'';
    else if (code == u"5")
        filter = u' ' + res("Fmirl50224tit");
    else if (code == u"6")
        filter = u' ' + res("Fmirl50332tit");
    else if (code == u"7")
        filter = u' ' + res("Fmirl50334tit");
    else if (code == u"8")
        filter = u' ' + res("Fmirl50222tit");
    else if (code == u"9")
        filter = u' ' + shared("MMirl20752tit") + u' ' + db::TypSorLabel;
    QString title = core::RptPeriodCaption().trimmed() + filter + QStringLiteral("    ");
    static const std::pair<const char *, const char *> kTitles[] = {
        {"0", "Fmirl50506tit"},  {"1", "Fmirl50508tit"},  {"2T", "Fmirl50510tit"}, {"3A", "Fmirl50512tit"},
        {"4B", "Fmirl50514tit"}, {"5C", "Fmirl50516tit"}, {"6", "Fmirl50518tit"},  {"7", "Fmirl51324tit"},
        {"8", "Fmirl50640tit"},  {"9", "Fmirl51972tit"},
    };
    // The title reads period, filter, report name. The modes of a pair share one name, and a mode
    // found in no pair leaves the title without it.
    for (const auto &[modes, key] : kTitles) {
        if (modeIn(modes)) return title + res(key);
    }
    return title;
}

// Runs the report of one order and shows it: caption, query, sort keys, columns, rows, then the
// first sort. Menu clicks, the first filling, RefreshLayout and Form_Activate all come through
// here, so it must bear being called again for the same order.
void Fmirl5::MEtat_Click(int index)
{
    core::MsgTitle.clear();
    ListBuilt = true;
    QString caption = EtatTitle();
    // Held one higher than the index so that 0 can mean that no order has run. Order index 9 is
    // held as 10, and RefreshLayout and Form_Activate subtract the one again.
    EtatOrder = index + 1;
    const QString code = EtatOption == u"9" ? EtatOption : reports::EtatDrink;
    static const std::pair<const char *, const char *> kFilters[] = {
        {"1", "Fmirl50214tit"}, {"2", "Fmirl50216tit"}, {"3", "Fmirl50224tit"}, {"4", "Fmirl50220tit"},
        {"5", "Fmirl52194tit"}, {"6", "Fmirl50332tit"}, {"7", "Fmirl50334tit"}, {"8", "Fmirl50222tit"},
    };
    // A matching code replaces the whole caption begun by EtatTitle; without a match that caption
    // stays.
    for (const auto &[filter, key] : kFilters) {
        if (code != QLatin1String(filter)) continue;
        QString g = u' ' + res(key);
        if (code == u"2") g += u' ' + monthYear(reports::EtatFrom) + u'\'';
        if (code == u"4" || code == u"5" || code == u"8") g += u' ';
        caption = core::RptPeriodCaption() + g;
    }
    if (code == u"9")
        caption = core::RptPeriodCaption() + u' ' + shared("MMirl20752tit") + u' ' + db::TypSorLabel;
    caption +=
        QStringLiteral("  ") + res("Fmirl50226tit") + u' ' + QString::number(index + 1) + ownerCaption();
    setWindowTitle(caption);
    PrintOrder = index + 1;

    core::ClearCurrIds();
    // Both calls are followed by the same reading of db::EtatCount and db::EtatLines. Stock modes
    // use the common report, movement modes the function above.
    if (modeIn("06789")) {
        reports::rqEtat_Std(qint16(index));
    } else {
        rqEnt_Std5(qint16(index));
    }
    // An empty report is announced but not abandoned: the columns are still built, over no rows.
    // Setting inRefresh_ avoids a second run, which would show the message again.
    if (db::EtatCount == 0) {
        core::MsgTitle = res("Fmirl50562mes");
        core::ShowMsg(res("Fmirl50228mes"), core::msg::Information);
        inRefresh_ = true;
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Cleared first, because the orders have five or seven keys and a shorter one would leave old
    // keys behind it.
    SortKeys = {};
    if (index >= 0 && index <= 11) {
        int slot = 0;
        // The date takes slot 0 and moves the order's keys up by one. An order of seven keys then
        // fills eight slots, which SortKeys must be able to hold.
        if (modeIn("BAT21") && DateSortMode > 0) SortKeys[size_t(slot++)] = shared("MMirl20774tit");
        for (const QString &key : orderKeys(index))
            SortKeys[size_t(slot++)] = key;
    }
    const QString setting = orderSetting();
    // The index is saved even when the report was empty, so the next opening starts with the same
    // order.
    if (!setting.isEmpty()) core::SettingSave(setting, QString::number(index));
    core::SettingRequery();
    setProperty("Tag", kName);
    // The columns are built from SortKeys, so this must follow the lines that fill them.
    // FillListView then takes its columns from the model that applyLayout has just set.
    applyLayout(ImpLV1Ent());
    FillListView();
    model_->sortFirstColumn();
    QApplication::restoreOverrideCursor();
    MImp->setEnabled(true);
    MExp->setEnabled(true);
    layoutBusy_ = false;
    // In the movement modes a user's choice runs RefreshLayout, which calls this method once more.
    // The flag set beforehand makes the inner call skip this block; without it the two methods
    // would call each other without end.
    if (!inRefresh_) {
        inRefresh_ = true;
        if (modeIn("BAT21")) RefreshLayout();
    }
    inRefresh_ = false;
}

ColumnSet Fmirl5::ImpLV1Ent() const
{
    // The ticks are read at each call, so a column switched in the menu appears or goes at the
    // next layout.
    ColumnChoice choice;
    choice.mode = EtatMode;
    choice.sortKeys = SortKeys;
    choice.dateSortMode = DateSortMode;
    choice.priceAsValue = EtatTotals;
    choice.puvPuaOn = core::PuvPuaMode == 1;
    choice.classification = MACla->isChecked();
    choice.storagePlace = MAEmp->isChecked();
    choice.purchasePrice = MAPUA->isChecked();
    choice.salePrice = MAPUV->isChecked();
    return stockListColumns(choice);
}

void Fmirl5::applyLayout(const ColumnSet &built)
{
    // Works on a copy because the widths are changed to fit the window. The scale that comes back
    // is kept for sizeColumns and for SaveColumnWidths, which divides it out again.
    ColumnSet set = built;
    columnScale_ = fitColumnWidths(set, core::twips(width()));
    CellContext context;
    context.mode = EtatMode;
    context.dateSortMode = DateSortMode;
    context.dateOrder = core::DateOrder;
    context.priceAsValue = EtatTotals;
    context.agreg = EtatAgreg;
    context.decimals = db::CliDevise.Decim;
    // Sets the columns and the context without rows; FillListView reads both back and adds the
    // lines.
    model_->reset(nullptr, 0, set.columns, context);
    QFont font = lvwEtat->font();
    font.setBold(false);
    lvwEtat->setFont(font);
    sizeColumns();
}

void Fmirl5::sizeColumns()
{
    // Each column at least as wide as its caption and the texts of its first rows, so that
    // none is cut; the room left is shared out as the columns' widths share the list.
    QHeaderView *header = lvwEtat->header();
    const QFontMetrics metrics(lvwEtat->font());
    const int margin = 2 * lvwEtat->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lvwEtat) + 6;
    // At most 500 rows are measured, which bounds the time on a long list; a longer text further
    // down may be cut.
    const int rows = std::min(model_->rowCount(), 500);
    const QVector<StockListColumn> &columns = model_->columns();
    QVector<int> needed(columns.size()), share(columns.size());
    int neededSum = 0, shareSum = 0;
    for (int i = 0; i < columns.size(); ++i) {
        int width = header->sectionSizeHint(i);
        for (int r = 0; r < rows; ++r)
            width =
                std::max(width, metrics.horizontalAdvance(model_->index(r, i).data().toString()) + margin);
        needed[i] = width;
        share[i] = core::px(scaledColumnWidth(columnScale_, columns.at(i).width));
        neededSum += width;
        shareSum += share[i];
    }
    // Before the window is first shown its list is not laid out yet: the window's width
    // less a scroll bar stands for the list's.
    const int list = lvwEtat->isVisible() ? lvwEtat->viewport()->width()
                                          : width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4;
    // With needed widths of 100 and 200, shares of 1 to 2 and a list of 360, the room of 60 is
    // split into 20 and 40, giving 120 and 240. When the columns need more than the list offers,
    // the room is 0 and each keeps its needed width. The product is taken in 64 bits so that it
    // cannot overflow.
    const int room = std::max(0, list - neededSum);
    for (int i = 0; i < columns.size(); ++i)
        header->resizeSection(i, needed[i] + (shareSum > 0 ? int(qint64(room) * share[i] / shareSum) : 0));
}

void Fmirl5::FillListView()
{
    // Copies, since reset replaces the columns and the context that the model holds.
    const QVector<StockListColumn> columns = model_->columns();
    const CellContext context = model_->context();
    // Starts at index 1 to pass over the placeholder.
    model_->reset(&db::EtatLines, 1, columns, context);
    FillRecapCou();
    FillRecapMil();
    FillRecapApp();
    FillRecap(db::EtatLines, 1, context);
    if (modeIn("6") && db::EtatCount > 0) MAVC->setEnabled(false);
    // The count is tested first, as the last element would otherwise be the placeholder.
    if (modeIn("2T") && db::EtatCount > 0) TSrLibLang = db::EtatLines.last().LibTSr.str();
    // Measured again now that the rows are there; the call in applyLayout could see only the
    // captions.
    sizeColumns();
    // Mode 6 shows no totals, and the bar is cleared of any earlier text.
    if (modeIn("6")) {
        StatusBar1->showMessage(QString());
        return;
    }
    const QLocale locale;
    // Zero and one bottle take the singular caption.
    const QString bottles = EtatTotQte <= 1 ? shared("MMirl20068tit") : res("Fmirl50069tit");
    const QString code = db::CliDevise.DevCod.trimmed();
    QString currency = u' ' + code;
    // A code other than these three is shown as it is, so CHF gives " CHF".
    if (code == u"EUR")
        currency = QStringLiteral(" €uro");
    else if (code == u"USD")
        currency = QStringLiteral(" $");
    else if (code == u"GBP")
        currency = QStringLiteral(" £");
    // Halves away from zero, as the amounts of the list round.
    const QString amount = locale.toString(EtatTotAchat, 'f', db::CliDevise.Decim ? 2 : 0);
    StatusBar1->showMessage(res("Fmirl50482tit") + QStringLiteral(" : ") + bottles + QStringLiteral(": ") +
                            locale.toString(EtatTotQte) + QStringLiteral(", ") + shared("MMirl20290tit") +
                            QStringLiteral(": ") + amount + currency);
}

void Fmirl5::SaveColumnWidths()
{
    // No layout has been made yet, so there are no widths to save and no scale to divide by.
    if (columnScale_ <= 0) return;
    const QVector<StockListColumn> &columns = model_->columns();
    for (int i = 0; i < columns.size(); ++i) {
        // Widths are saved without the window's scale so that they suit any window width: a column
        // of 1800 twips at a scale of 1.5 is saved as 1200.
        const double onScreen = core::twips(lvwEtat->header()->sectionSize(i));
        saveColumnWidthSetting(columns.at(i).kind, onScreen / double(columnScale_));
    }
}

void Fmirl5::RefreshLayout()
{
    layoutBusy_ = true;
    // Reports by criteria only lay out the lines they hold, and the widths on screen are saved
    // before applyLayout replaces them. The other modes run their whole report again, and do
    // nothing while no order has been chosen.
    if (modeIn("345ABC")) {
        SaveColumnWidths();
        applyLayout(ImpLV1Ent());
        FillListView();
        model_->sortFirstColumn();
    } else if (EtatOrder > 0) {
        MEtat_Click(EtatOrder - 1);
        if (modeIn("BAT21")) model_->sortColumn(0);
    }
    // The width just laid out for; resizeEvent compares with it to tell whether a new layout is
    // due.
    layoutWidth_ = width();
    layoutBusy_ = false;
}

void Fmirl5::toggleColumn(QAction *entry, const char *settingKey)
{
    core::Handle(kName, QStringLiteral("MAff_Click"), [&] {
        // The entry has already changed its tick when triggered arrives, so isChecked gives the
        // new state. RefreshLayout then builds the columns from that tick.
        core::SettingSave(QLatin1String(settingKey), core::boolSetting(entry->isChecked()));
        core::SettingRequery();
        RefreshLayout();
    });
}

bool Fmirl5::event(QEvent *e)
{
    // Activation can come before loading has finished, so it is passed over until loaded_ is set.
    if (e->type() == QEvent::WindowActivate && loaded_)
        core::Handle(kName, QStringLiteral("Form_Activate"), [this] { Form_Activate(); });
    return QDialog::event(e);
}

void Fmirl5::Form_Activate()
{
    frame::SetFormFonts(this);
    core::ErrStep = QStringLiteral("La form prend le focus");
    core::ErrFatal = false;
    // EtatRefresh asks for the report to be run again on return to this window; with no order run
    // yet there is nothing to repeat.
    if (EtatRefresh && EtatOrder != 0) {
        // Cleared before the report runs: the message of an empty report activates the
        // window again when it closes, which must not run the report once more.
        EtatRefresh = false;
        // The movement reports read the shared period, which is put back to the one this list was
        // opened with.
        if (modeIn("BAT21")) {
            reports::PeriodFrom = SavedDateFrom;
            reports::PeriodTo = SavedDateTo;
        }
        MEtat_Click(EtatOrder - 1);
    }
    layoutBusy_ = false;
    // No stock line stays picked once the user is back in the list.
    core::PickSol = 0;
    FSelcol->setVisible(labels::CollarSelOn);
    Timer2->stop();
}

void Fmirl5::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    // A minimised window must not replace the geometry kept for closing.
    if (!loaded_ || isMinimized()) return;
    saved_ = geometry();
    // The column widths depend on the width alone, so a change of height needs no layout. Each
    // further resize restarts the timer, and the report is laid out once, 300 ms after the last
    // one.
    if (width() != layoutWidth_) {
        layoutBusy_ = false;
        Timer1->start(300);
    }
}

void Fmirl5::keyReleaseEvent(QKeyEvent *e)
{
    const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
    // With Ctrl and Shift held, S and O bring back the minimum size and centre the window, while C
    // centres it at its present size. The key is passed on to the centring function.
    if ((e->modifiers() & both) == both) {
        if (e->key() == Qt::Key_S || e->key() == Qt::Key_O) {
            setWindowState(Qt::WindowNoState);
            resize(core::px(kMinWidth), core::px(kMinHeight));
        }
        if (e->key() == Qt::Key_S || e->key() == Qt::Key_O || e->key() == Qt::Key_C) {
            setWindowState(Qt::WindowNoState);
            frame::CentreFormOnMonitor(this, qint16(e->key()));
        }
    }
    QDialog::keyReleaseEvent(e);
}

void Fmirl5::done(int result)
{
    // The flag has the settings saved once, even if done is called again. This happens before
    // QDialog::done, while the window and its columns are still as the user left them.
    if (!closing_) {
        closing_ = true;
        core::Handle(kName, QStringLiteral("Form_QueryUnload"), [this] { Form_QueryUnload(); });
    }
    QDialog::done(result);
}

void Fmirl5::Form_QueryUnload()
{
    // Any other window state keeps the geometry last stored by resizeEvent or Form_Load.
    if (windowState() == Qt::WindowNoState) saved_ = geometry();
    core::SettingSave(QStringLiteral("Fmirl5Top"), QString::number(core::twips(saved_.y())));
    core::SettingSave(QStringLiteral("Fmirl5W"), QString::number(core::twips(saved_.width())));
    core::SettingSave(QStringLiteral("Fmirl5H"), QString::number(core::twips(saved_.height())));
    core::SettingSave(QStringLiteral("Fmirl5Left"), QString::number(core::twips(saved_.x())));
    core::SettingRequery();
    // Uses the scale of the last layout, so it must run while the model still holds those columns.
    SaveColumnWidths();
    core::HelpCtx = 1001;
}

void Fmirl5::Form_Unload()
{
    // The shared state is reset once only, so that a late second call cannot disturb a list opened
    // since.
    if (unloaded_) return;
    unloaded_ = true;
    // Modes A, B and C go back to 3, 4 and 5, the modes they share their titles with in EtatTitle.
    if (EtatMode == u"A")
        EtatMode = QStringLiteral("3");
    else if (EtatMode == u"B")
        EtatMode = QStringLiteral("4");
    else if (EtatMode == u"C")
        EtatMode = QStringLiteral("5");
    EtatCrit = {};
    // With no order and no refresh pending, the next list opened starts from its own saved order.
    EtatOrder = 0;
    EtatRefresh = false;
    core::PickSol = 0;
}

} // namespace stock
