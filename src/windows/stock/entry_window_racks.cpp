// The rack cells of an entry: the rack chosen, the cells the picker returns written to the
// position work file, and a new rack made through the rack wizard.

#include "windows/stock/entry_window.h"

#include "data/stock/entry_texts.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/large_values.h"
#include "data/db/racks.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_layout.h"
#include "data/stock/entry_checks.h"
#include "data/stock/entry_state.h"
#include "data/stock/position_file.h"
#include "data/stock/rack_layout_model.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/stock/control_events.h"
#include "windows/stock/pick_box.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>

namespace stock {

using namespace entrytext;

// Opens the cell picker for the chosen rack and writes the cells it returns to the position file.
// One entry may be spread over several racks: NbPlaced grows from one choice to the next until it
// equals the quantity.
void Fmirl2::cmbRng_Click()
{
    core::Handle(sForm, QStringLiteral("cmbRng_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Emplacements");
        if (!cmbRng->hasSelection() || !bSoldeLu || !core::PlanOn) return;
        db::Rng.Nom = cmbRng->text();
        RngPos.Nom = db::Rng.Nom;
        // The path is stored before RngFindNom is called, and RackLayoutModel is given the same
        // path after it. Keep this order.
        const QString layoutPath = db::rngTmpPath();
        core::ErrFile = layoutPath;
        db::RngTmpPath = layoutPath;
        db::RngFindNom(db::Rng, true);
        cmbLC->setEnabled(true);
        cmbLC->clear();
        NbRng = qint16(cmbRng->count());
        // Clamped to 16 bits before the cast, so 40000 becomes 32767 and not a negative number.
        NbToPlace = qint16(qBound(-32768, quantityValue(txtQte->text()), 32767));
        // Models 2 to 4 have a picker window of their own; other values go to FmirlZ0.
        const qint16 model = RackLayoutModel(layoutPath);
        if (mainwin::showWindow(model >= 2 && model <= 4 ? QStringLiteral("FmirlZ01")
                                                         : QStringLiteral("FmirlZ0")))
            Form_Activate();
        else
            NbToPlace = 9999;
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Emplacements. Après FMirlZ0");
        cmbLC->clear();
        // 9999 stands for a choice that was given up. Both selections are dropped and nothing is
        // written to the position file.
        if (NbToPlace == 9999) {
            cmbRng->setListIndex(-1);
            cmbLC->setListIndex(-1);
            return;
        }
        // RngPos already carries the rack's name, so just the cell changes from one record to the
        // next.
        for (const QString &cell : std::as_const(RngCells)) {
            RngPos.LigCol = cell;
            EntreesFile().append(RngPos);
            cmbLC->addLabel(cell);
            ++NbPlaced;
        }
        if (cmbLC->count() > 0) cmbLC->setListIndex(0);
        // With a quantity of 12, five cells in a first rack leave the lists open; seven more in a
        // second bring NbPlaced to 12, which locks both lists and marks the placing as complete.
        if (quantityValue(txtQte->text()) == NbPlaced) {
            cmbRng->setEnabled(false);
            cmbLC->setEnabled(false);
            bRngChoisi = true;
        }
    });
}

bool Fmirl2::cmbRng_KeyPress(int key)
{
    if (key == Qt::Key_Backspace) return false;
    bool refused = false;
    core::LogOnError(sForm, QStringLiteral("cmbRng_KeyPress"), [&] {
        core::ErrStep = QStringLiteral("Arrivée d'un caractère dans Emplacement");
        // The length is that of the text before the key is added. At 63 characters the key is let
        // through as the 64th and the focus moves to txtAchat; from 64 on the key is refused with
        // a beep. cmbRng_LostFocus cuts names at the same 64.
        const qsizetype length = cmbRng->text().size();
        if (length == 63) {
            core::ErrStep = QStringLiteral("txtAchat");
            focusTo(txtAchat);
        } else if (length > 63) {
            QApplication::beep();
            refused = true;
        }
    });
    return refused;
}

void Fmirl2::cmbRng_LostFocus()
{
    core::MsgTitle.clear();
    core::ErrStep = QStringLiteral("Le curseur quitte le champ de la liste des Rangements");
    if (cmbRng->text().isEmpty()) return;
    core::Handle(
        sForm, QStringLiteral("cmbRng_LostFocus"),
        [this] {
            const QString name = core::LeftWhole(cmbRng->text().trimmed(), 64);
            cmbRng->setText(name);
            // A name already in the list, or any name when the rack plan is off, needs no new rack
            // and stays as typed.
            if (!core::PlanOn || cmbRng->findLowerCase(name, false) >= 0) return;
            const QString question = res("Fmirl21124mes") + u' ' + name + res("Fmirl20170mes") +
                                     QStringLiteral("\r\n") + res("Fmirl20174mes");
            if (ask(question, core::SharedText(QStringLiteral("MMirl21388tit")), core::AppTitle) !=
                core::msg::IdYes) {
                core::ErrStep = QStringLiteral("cmbRng infirmé");
                core::LogOnError(sForm, QStringLiteral("cmbRng_LostFocus"), [this] {
                    focusTo(cmbRng);
                    cmbRng->setText(QString());
                });
                return;
            }
            // Both the rack record and its table are cleared before the name is set, so the wizard
            // starts without the previous rack's data.
            core::RngClear();
            core::RngTabClear();
            db::Rng.Nom = name;
            racks::RngLayout.Name = name;
            racks::RngLayout.Rows = 9999;
            const std::optional<bool> stored = mainwin::openWindow<bool>(QStringLiteral("FmirlW"));
            // A value of false still means that the wizard was opened, so the window is
            // reactivated in that case too. The rack joins the list only when the value is true.
            if (stored) Form_Activate();
            core::ErrStep =
                QStringLiteral("Le curseur quitte le champ de la liste des Rangements. Après FmirlW");
            if (!stored.value_or(false)) return;
            const QString lower = name.toLower();
            int at = 0;
            // Finds the place that keeps the list in order regardless of case: "Cave B" goes
            // between "cave a" and "cave c". A name equal to an existing one would go after it.
            while (at < cmbRng->count() && cmbRng->itemText(at).trimmed().toLower().compare(lower) <= 0)
                ++at;
            cmbRng->insertAt(at, name);
            cmbRng->setListIndex(at);
            // A failure to delete the work file is ignored, as the new rack is already stored and
            // listed.
            core::IgnoreErrors([] { QFile::remove(db::rngTmpPath()); });
        },
        core::OnError::Log);
}

// The file, its count and the completion flag must be reset together: NbPlaced counts the cells
// written, and a count left over would make cmbRng_Click end the placing too early.
void Fmirl2::clearPositions()
{
    EntreesFile().recreate();
    NbPlaced = 0;
    bRngChoisi = false;
    cmbLC->clear();
}

} // namespace stock
