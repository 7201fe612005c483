/*
 * Copies one field of the current report line into the shared stock::EtatPrev, choosing the field
 * by the column's caption. The line index and the caption are read from shared state, so the
 * caller sets both before the call.
 */
#include "ui/printing/report_column.h"

#include "data/core/error.h"
#include "data/core/texts.h"
#include "data/stock/previous_line.h"

namespace frame {

void PickRowColumnValue()
{
    using db::EtatLine;
    // Checked first because at() does not report a bad index as an error that can be caught.
    if (stock::LineIdx < 0 || stock::LineIdx >= db::EtatLines.size())
        throw core::Error(core::errnum::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    const EtatLine &line = db::EtatLines.at(stock::LineIdx);
    EtatLine &prev = stock::EtatPrev;
    struct Column
    {
        const char *key;
        void (*copy)(const EtatLine &, EtatLine &);
    };
    // The table holds keys, not captions, so each call compares with the shared text as it is
    // then.
    static const Column kColumns[] = {
        {"MMirl21992tit", [](const EtatLine &l, EtatLine &p) { p.PayLib = l.PayLib; }},
        {"MMirl20786tit", [](const EtatLine &l, EtatLine &p) { p.TerLib = l.TerLib; }},
        {"MMirl20788tit", [](const EtatLine &l, EtatLine &p) { p.ClaLib = l.ClaLib; }},
        {"MMirl20058tit", [](const EtatLine &l, EtatLine &p) { p.LibCat = l.LibCat; }},
        {"MMirl20060tit", [](const EtatLine &l, EtatLine &p) { p.AppLib = l.AppLib; }},
        {"MMirl20064tit", [](const EtatLine &l, EtatLine &p) { p.CruLib = l.CruLib; }},
        {"MMirl20070tit", [](const EtatLine &l, EtatLine &p) { p.MilLib = l.MilLib; }},
        {"MMirl20068tit", [](const EtatLine &l, EtatLine &p) { p.LibCnt = l.LibCnt; }},
        {"MMirl20772tit", [](const EtatLine &l, EtatLine &p) { p.FouNom = l.FouNom; }},
        {"MMirl20774tit", [](const EtatLine &l, EtatLine &p) { p.Date = l.Date; }},
    };
    for (const Column &c : kColumns) {
        // The first match ends the search; a caption that matches none leaves EtatPrev as it was.
        if (stock::ColCaption == core::SharedText(QLatin1String(c.key))) {
            c.copy(line, prev);
            return;
        }
    }
}

} // namespace frame
