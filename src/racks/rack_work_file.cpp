#include "racks/rack_work_file.h"

#include <QFile>
#include <QtEndian>

namespace racks {

namespace {

// The signature in the file's single-byte text: "#&éç".
const QByteArray kSignature = QByteArray("#&\xE9\xE7", 4);

qint16 numberAt(const QByteArray &data, int offset)
{
    if (offset + 2 > data.size()) return 0;
    return qFromLittleEndian<qint16>(data.constData() + offset);
}

} // namespace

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
    const QByteArray start = file.read(8 + kRngHeaderSize);
    const bool signed_ = start.startsWith(kSignature);
    const QByteArray data = signed_ ? start.mid(8) : start.left(kRngHeaderSize);
    RngLayoutHeader h;
    h.Name = QString::fromLatin1(data.left(32));
    qint16 *numbers[] = {&h.Phase,        &h.LowerCaseRows, &h.Staggered, &h.Model,          &h.RowNumbering,
                         &h.ColNumbering, &h.Rows,          &h.Cols,      &h.FirstRowShifted};
    for (int k = 0; k < 9; ++k)
        *numbers[k] = numberAt(data, 32 + 2 * k);
    h.HeadToTail = QString::fromLatin1(data.mid(50, 1));
    h.RowsDescending = QString::fromLatin1(data.mid(51, 1));
    if (!signed_) {
        h.FirstRowShifted = 0;
        h.HeadToTail = QStringLiteral("0");
        h.RowsDescending = QStringLiteral("0");
    }
    header = h;
    return true;
}

} // namespace racks
