#include "windows/main/window_openers.h"

#include "data/db/reference_records.h"
#include "data/stock/notes_save.h"
#include "data/tasting/tasting_sheet.h"
#include "data/wines/wine_state.h"
#include "ui/tasting/sheet_print.h"
#include "windows/backup/backup_manager.h"
#include "windows/backup/backup_prompt.h"
#include "windows/backup/backup_window.h"
#include "windows/backup/import_window.h"
#include "windows/backup/restore_window.h"
#include "windows/labels/current_picture_window.h"
#include "windows/labels/label_browser_window.h"
#include "windows/labels/label_print_choice_window.h"
#include "windows/labels/neck_label_window.h"
#include "windows/labels/picture_manager_window.h"
#include "windows/main/about_box.h"
#include "windows/main/language_window.h"
#include "windows/main/login_window.h"
#include "windows/main/new_data_file_window.h"
#include "windows/main/new_entry_window.h"
#include "windows/main/own_password_window.h"
#include "windows/main/splash_window.h"
#include "windows/main/support_box.h"
#include "windows/main/translation_notice.h"
#include "windows/main/users_groups_window.h"
#include "windows/options/calibration_window.h"
#include "windows/options/options_window.h"
#include "windows/pairing/dish_types_window.h"
#include "windows/pairing/dishes_window.h"
#include "windows/pairing/pairing_window.h"
#include "windows/pairing/recipe_editor_window.h"
#include "windows/pairing/recipe_viewer.h"
#include "windows/racks/entry_positions_window.h"
#include "windows/racks/exit_positions_window.h"
#include "windows/racks/free_cells_window.h"
#include "windows/racks/rack_choice_window.h"
#include "windows/racks/rack_move_window.h"
#include "windows/racks/rack_plan_window.h"
#include "windows/racks/rack_wizard.h"
#include "windows/racks/store_bottles_window.h"
#include "windows/reports/criteria_window.h"
#include "windows/reports/date_range_window.h"
#include "windows/reports/drink_window.h"
#include "windows/reports/inventory_window.h"
#include "windows/reports/query_builder_window.h"
#include "windows/reports/recap_window.h"
#include "windows/stock/abbreviation_window.h"
#include "windows/stock/cellar_book_window.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/entry_windows.h"
#include "windows/stock/exit_edit_window.h"
#include "windows/stock/exit_type_picker_window.h"
#include "windows/stock/exit_window.h"
#include "windows/stock/fixed_wine_card.h"
#include "windows/stock/history_delete_window.h"
#include "windows/stock/history_scope_window.h"
#include "windows/stock/history_window.h"
#include "windows/stock/movement_edit_window.h"
#include "windows/stock/notes_window.h"
#include "windows/stock/print_options_window.h"
#include "windows/stock/rekey_window.h"
#include "windows/stock/stock_list_window.h"
#include "windows/stock/storage_text_window.h"
#include "windows/stock/unit_prices_window.h"
#include "windows/stock/volume_window.h"
#include "windows/stock/wine_card.h"
#include "windows/table/window_table.h"
#include "windows/tasting/notes_editor_window.h"
#include "windows/tasting/sheet_view_window.h"
#include "windows/tasting/tasting_consultation_window.h"
#include "windows/tasting/wine_tasting_window.h"
#include "windows/update/download_choosers.h"
#include "windows/update/download_window.h"
#include "windows/update/help_offer_window.h"
#include "windows/update/program_versions_window.h"
#include "windows/update/update_check_window.h"
#include "windows/update/update_window.h"
#include "windows/wines/currency_table_window.h"
#include "windows/wines/grape_mix_window.h"
#include "windows/wines/owner_window.h"
#include "windows/wines/purchase_detail_window.h"
#include "windows/wines/reference_currency_window.h"
#include "windows/wines/reference_editor_window.h"
#include "windows/wines/reference_purge_window.h"
#include "windows/wines/supplier_creation_window.h"
#include "windows/wines/supplier_modification_window.h"
#include "windows/wines/supplier_purchases_window.h"
#include "windows/wines/wine_creation_window.h"
#include "windows/wines/wine_modification_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>

namespace mainwin {

namespace {

// The window that a window opens from: the modal window in front, which waits for it, or
// else the active one. The modal window first, since the desktop may not have given the
// focus back to it yet when a message it showed has just closed. Between two windows (a
// file dialog just closed, none active yet) it is the main window: a window of none would
// be left to the desktop as one of its own, neither kept above the main window nor given
// the dialog's border.
QWidget *openingWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget()) return modal;
    if (QWidget *active = QApplication::activeWindow()) return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w->objectName() == QLatin1String("Fmirl1") && w->isVisible()) return w;
    }
    return nullptr;
}

// Opens a window of that class modally and returns once it has closed. The caller has
// already set the program-wide values the window reads. The window belongs to the window
// it was opened from, so the desktop keeps it above that window and gives the focus back
// there when it closes.
template <class Window> auto modal()
{
    return [] {
        Window window(openingWindow());
        window.exec();
    };
}

// Opens a window of that class modally on its own, belonging to no other window: the
// windows of the start, and the login that may come before any other window.
template <class Window> auto standalone()
{
    return [] {
        Window window;
        window.exec();
    };
}

// Opens a rack cell window on the rack in hand; one that could not load its rack has told
// the user and closes as a cancel.
template <class Window> auto rackCells()
{
    return [] {
        Window window(openingWindow());
        if (window.loaded())
            window.exec();
        else
            window.reject();
    };
}

} // namespace

void installWindowOpeners()
{
    // One entry per window, by its name.

    // The bottle entry; a caller that preselects a stock line sets core::PickSol first.
    installWindow(QStringLiteral("Fmirl2"), modal<stock::Fmirl2>());
    // The exit of bottles; a caller that preselects a stock line sets core::PickSol first.
    installWindow(QStringLiteral("Fmirl9"), modal<stock::Fmirl9>());
    // The correction of a past entry or exit.
    installWindow(QStringLiteral("Fmirl30"), modal<stock::Fmirl30>());
    // The deletion of past entries and exits.
    installWindow(QStringLiteral("Fmirl31"), modal<stock::Fmirl31>());
    // The movement history of a wine, on the stock line core::PickSol (0: the user chooses
    // the wine), and the choice of what its print covers (stock::PrintScope).
    installWindow(QStringLiteral("Fmirl40"), modal<stock::Fmirl40>());
    installWindow(QStringLiteral("FmirlR"), modal<stock::FmirlR>());
    // The cellar-book sheet of the stock line core::CurSol.
    installWindow(QStringLiteral("FmirlM"), modal<stock::FmirlM>());
    // The exit-type picker of the exit-type report.
    installWindow(QStringLiteral("FSelTSr"), modal<stock::FSelTSr>());
    // The entry's questions for a new reference value: its short label (under the title line
    // DlgTitle, the text typed left in AbrText) and a new container's volume (under VolTitle,
    // the text typed left in VolText).
    installWindow(QStringLiteral("FmirlL"), modal<stock::FmirlL>());
    installWindow(QStringLiteral("FmirlL1"), modal<stock::FmirlL1>());
    // The edit of the stored exit given; true when the window wrote a row.
    installWindow<qint32, bool>(QStringLiteral("Fmirl81"), [](qint32 exitId) {
        stock::ReadExitForEdit(exitId);
        stock::Fmirl81 window(openingWindow());
        return window.exec() == QDialog::Accepted;
    });

    // The creation of the wine that the program-wide records describe (data/wines/wine_state.h):
    // the new wine, or nothing when the user abandoned it.
    installWindow<None, db::CruRow>(QStringLiteral("Fmirl2A"), []() -> std::optional<db::CruRow> {
        wines::CruAbandoned = false;
        modal<wines::Fmirl2A>()();
        if (wines::CruAbandoned) return std::nullopt;
        return db::Cru;
    });
    // The change of the wine in db::Cru, and the grape mix of the stock line core::PickSol.
    installWindow(QStringLiteral("Fmirl2B"), modal<wines::Fmirl2B>());
    installWindow(QStringLiteral("Fmirl2C"), modal<wines::Fmirl2C>());
    // The owner accounts; it closes with every table open again for the current owner.
    installWindow(QStringLiteral("FmirlG"), modal<wines::FmirlG>());
    // The currency table; its openers read table Devise again themselves.
    installWindow(QStringLiteral("FmirlJ"), modal<wines::FmirlJ>());
    // The supplier consultation, on the supplier core::PickSol (0: the user chooses one), and
    // the detail of the purchase in the program-wide Entree record.
    installWindow(QStringLiteral("FmirlO"), modal<wines::FmirlO>());
    installWindow(QStringLiteral("FmirlO1"), modal<wines::FmirlO1>());
    // The reference lists editor, in the mode wines::RefEditMode.
    installWindow(QStringLiteral("Fmirl3"), modal<wines::Fmirl3>());
    // The deletion of reference entries that nothing uses.
    installWindow(QStringLiteral("Fmirl32"), modal<wines::Fmirl32>());

    // The supplier window, started on the name given in its name box; it gives back its
    // name box's content however it closes, and whether it saved a supplier (the
    // program-wide Fournisseur record then holds it).
    installWindow<QString, stock::SupplierWindowResult>(QStringLiteral("Fmirl7"), [](const QString &name) {
        db::Fournisseur.FouNom = name;
        wines::Fmirl7 window(openingWindow());
        window.exec();
        return stock::SupplierWindowResult{window.txtNom->text(), window.saved()};
    });
    // The change of the supplier of the id given.
    installWindow<qint32>(QStringLiteral("Fmirl71"), [](qint32 supplierId) {
        wines::Fmirl71 window(supplierId, openingWindow());
        window.exec();
    });
    // The rack wizard, started on the name in racks::RngLayout; true when it stored the rack.
    installWindow<None, bool>(QStringLiteral("FmirlW"),
                              [] { return racks::RunRackWizard(racks::WizardStep::Name); });
    // The wizard taken up at its cell editor or its preview, on the work file (the fixed
    // models' windows when racks::RngLayout's model is one).
    for (const char *name : {"FmirlX", "FmirlX1"})
        installWindow(QLatin1String(name), [] { racks::RunRackWizard(racks::WizardStep::Cells); });
    for (const char *name : {"FmirlY", "FmirlY1"})
        installWindow(QLatin1String(name), [] { racks::RunRackWizard(racks::WizardStep::Preview); });
    // The rack choices: the plan of an owner's rack, and the placing or freeing of the
    // stock line core::CurSol's bottles in a rack.
    installWindow(QStringLiteral("FmirlW1"), modal<racks::FmirlW1>());
    installWindow(QStringLiteral("FmirlW2"), [] {
        racks::FmirlW2 window(openingWindow());
        if (!window.closedAtOnce()) window.exec();
    });
    // The cell pickers of the bottle entry (a plain grid; the three fixed rack models) for
    // the rack named in the program-wide Rng record, whose layout is in the rack layout work
    // file. They place NbToPlace - NbPlaced bottles at most and leave the cells chosen in
    // RngCells, or NbToPlace at 9999 when cancelled.
    installWindow(QStringLiteral("FmirlZ0"), rackCells<racks::FmirlZ0>());
    installWindow(QStringLiteral("FmirlZ01"), rackCells<racks::FmirlZ01>());
    // The store-bottles windows (a plain grid; the fixed models) of the rack choice: cells of
    // the rack in the program-wide Rng record for the bottles of the stock line in Solde that
    // have none (racks::NbToStore), written at Validate.
    installWindow(QStringLiteral("FmirlZ3"), rackCells<racks::FmirlZ3>());
    installWindow(QStringLiteral("FmirlZ31"), rackCells<racks::FmirlZ31>());
    // The free-cells windows (a plain grid; the fixed models) of the rack choice: cells of
    // the stock line in Solde freed in the rack in the program-wide Rng record, every one of
    // them or those in excess (racks::NbToStore below 0), at Validate.
    installWindow(QStringLiteral("FmirlZ5"), rackCells<racks::FmirlZ5>());
    installWindow(QStringLiteral("FmirlZ51"), rackCells<racks::FmirlZ51>());
    // The take-out pickers of the exit (a plain grid; the fixed models) for the rack named in
    // the program-wide Rng record: they offer the cells in RngCells, let the user take
    // NbToTake - NbTaken of them at most (fewer while RackCount is above 1), count them in
    // NbTaken and leave them in RngCells; cancelled, they leave NbToTake at 9999.
    installWindow(QStringLiteral("FmirlZ4"), rackCells<racks::FmirlZ4>());
    installWindow(QStringLiteral("FmirlZ41"), rackCells<racks::FmirlZ41>());
    // The plan of the rack in the program-wide Rng record (a plain grid; the fixed models),
    // opened from the rack choice, the wine cards and the cellar-book sheet.
    installWindow(QStringLiteral("FmirlZ1"), rackCells<racks::FmirlZ1>());
    installWindow(QStringLiteral("FmirlZ11"), rackCells<racks::FmirlZ11>());
    // The move windows of the re-keying window (two plain grids; a fixed model and a plain
    // grid) on the racks named in stock::RngNomG and RngNomD.
    installWindow(QStringLiteral("FmirlZ2"), rackCells<racks::FmirlZ2>());
    installWindow(QStringLiteral("FmirlZ21"), rackCells<racks::FmirlZ21>());
    // The tasting sheet view, read-only, of the sheet its opener leaves in the program-wide
    // Deg record.
    installWindow(QStringLiteral("Fmirl42"), modal<tasting::Fmirl42>());
    // The print window of the stock list, on what the list gives its print.
    installWindow<stock::StockListPrint>(QStringLiteral("BteAvert"), [](const stock::StockListPrint &print) {
        stock::BteAvert window(print, openingWindow());
        window.exec();
    });
    // The wine card, on which the user chooses a stocked wine of the current owner.
    installWindow(QStringLiteral("Fmirl4"), modal<stock::Fmirl4>());
    // The consultation card of the stock line in the program-wide Solde record (PickSol).
    installWindow(QStringLiteral("Fmirl41"), modal<stock::Fmirl41>());
    // The unit prices of the stock line core::CurSol.
    installWindow(QStringLiteral("FmirlB1"), modal<stock::FmirlB1>());
    // The re-keying window, from the maintenance menu or on a stock line of the stock list.
    installWindow(QStringLiteral("FmirlF"), modal<stock::FmirlF>());
    // The storage place text of the stock line in the program-wide Solde record.
    installWindow(QStringLiteral("FmirlW3"), modal<stock::FmirlW3>());
    // The label picture of the wine of the program-wide Solde record (from the entry window,
    // of the wine chosen there), and the label pictures of any wine chosen in lists.
    installWindow(QStringLiteral("FmirlN"), modal<labels::FmirlN>());
    installWindow(QStringLiteral("FmirlH"), modal<labels::FmirlH>());
    // The label browser: the stored label pictures, one wine at a time.
    installWindow(QStringLiteral("FmirlNC"), modal<labels::FmirlNC>());
    // The neck-label window, on the selection of labels/neck_label_state.h: it adds the line
    // core::PickSol (the entry db::Entree in the movement lists) unless CollarNoAdd is set.
    installWindow(QStringLiteral("Fmirl52"), modal<labels::Fmirl52>());
    // The print choice of the neck-label window, left in labels::PrintChoice.
    installWindow(QStringLiteral("Fmirl51"), modal<labels::Fmirl51>());
    // The notes of the stock line core::CurSol, opened from the window named.
    installWindow<QString>(QStringLiteral("FmirlB"), [](const QString &caller) {
        stock::NotesCaller = caller;
        stock::FmirlB window(openingWindow());
        window.exec();
    });
    // The tasting sheet of the wine of the exit's stock line (the program-wide Solde record)
    // for the current owner.
    installWindow(QStringLiteral("Fmirl22"), modal<tasting::Fmirl22>());
    // The tasting notes editor.
    installWindow(QStringLiteral("Fmirl21"), modal<tasting::Fmirl21>());
    // The print of the tasting sheet a tasting window shows.
    installWindow<tasting::SheetModel>(QStringLiteral("PrintDegSheet"), [](const tasting::SheetModel &sheet) {
        tasting::PrintSheetNow(sheet);
    });
    // The tasting consultation: the current owner's stored sheet of a wine, read-only.
    installWindow(QStringLiteral("Fmirl43"), modal<tasting::Fmirl43>());
    // The stock list, in the report mode stock::EtatMode (windows/stock/stock_list_window.h).
    installWindow(QStringLiteral("Fmirl5"), modal<stock::Fmirl5>());
    // The report period of a movement report in the mode stock::EtatMode: it opens the stock
    // list ("1", "2", "T") or the criteria of a report by criteria.
    installWindow(QStringLiteral("Fmirl8"), modal<reports::Fmirl8>());
    // The criteria of a report by criteria in the mode stock::EtatMode ("3", "4", "5").
    installWindow(QStringLiteral("Fmirl6"), modal<reports::Fmirl6>());
    // The wines to drink: the stock list's drinking-window filter and prices.
    installWindow(QStringLiteral("FmirlA"), modal<reports::FmirlA>());
    // The recap of the stock list, from its recap tables (data/stock/stock_list_state.h).
    installWindow(QStringLiteral("Fmirl50"), modal<reports::Fmirl50>());
    // The query builder: the labels of one kind of record that meet conditions on another.
    installWindow(QStringLiteral("Fmirl5A"), modal<reports::Fmirl5A>());

    // The windows that the start and the data files ask through the data layer's questions:
    // the login, the choice between a preloaded and an empty new data file, the reference
    // currency of the new data file named, the splash window with its steps, the new
    // version's notice, the notice of an unfinished translation and the download window.
    installWindow(QStringLiteral("FmirlU"), standalone<FmirlU>());
    installWindow(QStringLiteral("FmirlK1"), modal<FmirlK1>());
    installWindow<QString>(QStringLiteral("FmirlK"), [](const QString &dataFileName) {
        wines::FmirlK window(dataFileName, openingWindow());
        window.exec();
    });
    installWindow(QStringLiteral("Fintro"), standalone<core::Fintro>());
    installWindow(QStringLiteral("FDwld01"), modal<update::FDwld01>());
    installWindow(QStringLiteral("Fmirl11"), modal<core::Fmirl11>());
    installWindow(QStringLiteral("FDwld02"), modal<update::FDwld02>());
    // The update check of the main menu, and the earlier program versions.
    installWindow(QStringLiteral("FDwldA1"), modal<update::FDwldA1>());
    installWindow(QStringLiteral("FmirlS"), modal<update::FmirlS>());
    // The choosers of the main menu's downloads, their manual download window, and the offer
    // of the missing help file.
    installWindow(QStringLiteral("FDwldA2"), modal<update::FDwldA2>());
    installWindow(QStringLiteral("FDwldA3"), modal<update::FDwldA3>());
    installWindow(QStringLiteral("FDwldA4"), modal<update::FDwldA4>());
    installWindow(QStringLiteral("FDwld04"), modal<update::FDwld04>());
    installWindow(QStringLiteral("Fmirl10"), modal<update::Fmirl10>());

    // The users and groups: the window itself, its entry of a new user or group (the kind
    // in db::NewEntryKind, the name and password left in db::NewEntryName and NewEntryPswd),
    // and the own-password window of the users who read or write.
    installWindow(QStringLiteral("FMirlT"), modal<FMirlT>());
    installWindow(QStringLiteral("FmirlV"), modal<FmirlV>());
    installWindow(QStringLiteral("FmirlV1"), modal<FmirlV1>());
    // The language choice, the support and the about boxes.
    installWindow(QStringLiteral("FmirlP"), modal<core::FmirlP>());
    installWindow(QStringLiteral("BteHotLin"), modal<BteHotLin>());
    installWindow(QStringLiteral("BteAprop"), modal<BteAprop>());

    // The inventory: its layouts, columns and filters, printed or exported.
    installWindow(QStringLiteral("FInvt01"), modal<reports::FInvt01>());

    // The options of the whole program, and the printer calibration.
    installWindow(QStringLiteral("FmirlE"), modal<options::FmirlE>());
    installWindow(QStringLiteral("FmirlD"), modal<options::FmirlD>());

    // The backup window and the backup prompt; they answer in db::DataDirty.
    installWindow(QStringLiteral("FmirlC"), modal<backup::FmirlC>());
    installWindow(QStringLiteral("FmirlCQ"), modal<backup::FmirlCQ>());
    // The restore; after a restore the program starts anew on the restored files.
    installWindow(QStringLiteral("FmirlCR"), modal<backup::FmirlCR>());
    // The backup manager of the two backup folders.
    installWindow(QStringLiteral("FmirlCG"), modal<backup::FmirlCG>());
    // The CSV import of the developer's menu.
    installWindow(QStringLiteral("Import"), modal<backup::Import>());

    // The dish types and the dishes; the dishes window opens the recipe editor.
    installWindow(QStringLiteral("FAMV01"), modal<pairing::FAMV01>());
    installWindow(QStringLiteral("FAMV02"), modal<pairing::FAMV02>());
    // The pairing editor and the pairing consultation.
    installWindow(QStringLiteral("FAMV04"), modal<pairing::FAMV04>());
    installWindow(QStringLiteral("FAMV06"), modal<pairing::FAMV06>());
    // The recipe of the dish in db::Met, written into the recipe work file by the opener:
    // shown (core::FormCode "32": with the deletion of the recipe) and edited.
    installWindow(QStringLiteral("FAMV05"), modal<pairing::FAMV05>());
    installWindow(QStringLiteral("FAMV07"), modal<pairing::FAMV07>());
}

} // namespace mainwin
