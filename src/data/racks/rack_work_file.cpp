/*
 * Moves rack layouts between memory and work files, leaving the byte format to the codec; a header
 * can be read from a truncated file, while a whole layout goes to the decoder as it stands.
 */
#include "data/racks/rack_work_file.h"

#include "data/db/large_values.h"
#include "data/racks/rack_layout_codec.h"

#include <QFile>
#include <QFileInfo>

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
    // The signature takes 8 bytes ahead of the header when present, so enough is read for both
    // forms; without it only kRngHeaderSize bytes are needed.
    QByteArray start = file.read(8 + kRngHeaderSize);
    // A short file reads as if its missing bytes were zeros.
    const qsizetype need = (IsTaggedRngLayout(start) ? 8 : 0) + kRngHeaderSize;
    if (start.size() < need) start.append(QByteArray(need - start.size(), '\0'));
    // The result is dereferenced unchecked, which relies on the padding above having made the
    // header full length.
    header = *DecodeRngHeader(start);
    return true;
}

void WriteRngLayoutFile(const QString &path, const RngLayoutHeader &header, const QVector<RngLayoutRow> *rows)
{
    db::writeWorkFile(path, EncodeRngLayout(header, rows));
}

void WriteUntaggedRngHeaderFile(const QString &path, const RngLayoutHeader &header)
{
    db::writeWorkFile(path, EncodeUntaggedRngHeader(header));
}

std::optional<RngLayoutData> ReadRngLayoutFile(const QString &path)
{
    // An empty path or an absent file gives nothing before any read is tried.
    if (path.isEmpty() || !QFileInfo::exists(path)) return std::nullopt;
    return DecodeRngLayout(db::readWorkFile(path));
}

} // namespace racks
