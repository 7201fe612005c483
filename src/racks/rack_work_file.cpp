/*
 * Supplies a blank rack layout header and reads the one at the start of a work file.
 */
#include "racks/rack_work_file.h"

#include "racks/rack_layout_codec.h"

#include <QFile>

namespace racks {

RngLayoutHeader EmptyRngLayoutHeader()
{
    RngLayoutHeader h;
    h.HeadToTail = QStringLiteral("0");
    h.RowsDescending = QStringLiteral("0");
    return h;
}

bool ReadRngLayoutHeader(const QString &path, RngLayoutHeader &header)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // The header may stand behind 8 tag bytes, so enough is read for both cases; the tag test then
    // decides how many bytes must be there.
    QByteArray start = file.read(8 + kRngHeaderSize);
    // A short file reads as if its missing bytes were zeros.
    const qsizetype need = (IsTaggedRngLayout(start) ? 8 : 0) + kRngHeaderSize;
    if (start.size() < need) start.append(QByteArray(need - start.size(), '\0'));
    header = *DecodeRngHeader(start);
    return true;
}

} // namespace racks
