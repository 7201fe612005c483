/*
 * Folds chains of moves into net ones on a copy of the list; a move with an empty LigFrom counts
 * as used up and is dropped at the end.
 */
#include "data/racks/rack_moves.h"

namespace racks {

QVector<RngMove> ReduceMoves(const QVector<RngMove> &moves)
{
    QVector<RngMove> m = moves;
    for (int i = 0; i < m.size(); ++i) {
        if (m[i].LigFrom.isEmpty()) continue;
        // The scan goes on after a match because move i now ends elsewhere: A to B, B to C, C to A
        // shrinks to A to A, which is then blanked.
        for (int k = i + 1; k < m.size(); ++k) {
            const bool movedOn = !m[k].LigFrom.isEmpty() && m[k].Sol_Id == m[i].Sol_Id &&
                                 m[k].RngFrom == m[i].RngTo && m[k].LigFrom == m[i].LigTo &&
                                 m[k].ColFrom == m[i].ColTo;
            if (!movedOn) continue;
            m[i].RngTo = m[k].RngTo;
            m[i].LigTo = m[k].LigTo;
            m[i].ColTo = m[k].ColTo;
            m[k] = RngMove{};
        }
        if (m[i].RngFrom == m[i].RngTo && m[i].LigFrom == m[i].LigTo && m[i].ColFrom == m[i].ColTo)
            m[i] = RngMove{};
    }
    QVector<RngMove> net;
    for (const RngMove &move : std::as_const(m))
        if (!move.LigFrom.isEmpty()) net.append(move);
    return net;
}

QVector<RngMove> RngMoves;

} // namespace racks
