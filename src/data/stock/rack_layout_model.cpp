/*
 * Picks the model number out of a layout work file's bytes.
 */
#include "data/stock/rack_layout_model.h"

#include "data/core/errors.h"
#include "data/db/large_values.h"

#include <QByteArray>
#include <QtEndian>

namespace stock {

qint16 RackLayoutModel(const QString &path)
{
    const QByteArray bytes = db::readWorkFile(path);
    const QByteArray tag = QByteArray("#&") + char(0xE9) + char(0xE7);
    const qsizetype header = bytes.startsWith(tag) ? 8 : 0;
    // The model follows 32 bytes and three 16-bit values: byte 38, or 46 after a tagged header.
    const qsizetype at = header + 32 + 3 * 2;
    if (bytes.size() < header + 52) throw core::Error(62, QStringLiteral("Input past end of file"));
    return qFromLittleEndian<qint16>(bytes.constData() + at);
}

} // namespace stock
