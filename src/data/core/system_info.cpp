/*
 * Builds a short identification of the machine from Qt's system information and the text of
 * /proc/cpuinfo. GetCpuId reads that text, CpuInfoBlocks cuts it into field tables, and idOf turns
 * the first block of each physical package into one identification. Parsing is kept apart from
 * reading, so CpuIdsFromCpuInfo works on any text passed to it.
 */
#include "data/core/system_info.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QSysInfo>

namespace core {

namespace {

// Names of the feature flags of the processor's first signature register (edx of leaf 1),
// by bit; empty where the bit has no flag.
const char *const kEdxFlags[32] = {"fpu",  "vme",   "de",   "pse",     "tsc",  "msr", "pae",  "mce",
                                   "cx8",  "apic",  "",     "sep",     "mtrr", "pge", "mca",  "cmov",
                                   "pat",  "pse36", "pn",   "clflush", "",     "dts", "acpi", "mmx",
                                   "fxsr", "sse",   "sse2", "ss",      "ht",   "tm",  "ia64", "pbe"};

using Block = QHash<QString, QString>;

} // namespace

QList<QHash<QString, QString>> CpuInfoBlocks(const QString &cpuinfo)
{
    QList<Block> blocks;
    Block current;
    const QStringList lines = cpuinfo.split(u'\n');
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty()) {
            if (!current.isEmpty()) blocks.append(current);
            current.clear();
            continue;
        }
        const qsizetype colon = line.indexOf(u':');
        // Only the first colon separates, so a value may contain others. Lines without a name
        // before a colon are ignored, and a repeated name keeps its last value.
        if (colon > 0) current.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    // The last block may end with the text instead of a blank line.
    if (!current.isEmpty()) blocks.append(current);
    return blocks;
}

namespace {

QString idOf(const Block &b)
{
    if (b.contains(QStringLiteral("cpu family"))) {
        const int family = b.value(QStringLiteral("cpu family")).toInt();
        const int model = b.value(QStringLiteral("model")).toInt();
        const int stepping = b.value(QStringLiteral("stepping")).toInt();
        // Packs the fields as the x86 CPUID signature does, with the high half of the model at bit
        // 16: family 6, model 158, stepping 10 give 000906EA.
        quint32 signature = quint32(stepping & 0xF) | quint32(model & 0xF) << 4 |
                            quint32(qMin(family, 15)) << 8 | quint32((model >> 4) & 0xF) << 16;
        // The family field holds at most 15 and the excess goes to bit 20: family 25 is stored as
        // 15 and 10.
        if (family > 15) signature |= quint32((family - 15) & 0xFF) << 20;
        quint32 features = 0;
        const QStringList flags = b.value(QStringLiteral("flags")).split(u' ', Qt::SkipEmptyParts);
        for (int bit = 0; bit < 32; ++bit) {
            // Whole words are compared, so "sse2" does not set the bit of "sse"; unnamed bits stay
            // 0.
            if (*kEdxFlags[bit] && flags.contains(QLatin1String(kEdxFlags[bit]))) features |= 1u << bit;
        }
        return QStringLiteral("%1%2")
            .arg(features, 8, 16, QLatin1Char('0'))
            .arg(signature, 8, 16, QLatin1Char('0'))
            .toUpper();
    }
    return b.value(QStringLiteral("serial"));
}

} // namespace

QString GetWinVersion()
{
    return QSysInfo::prettyProductName().trimmed() + QStringLiteral(" V") + QSysInfo::kernelVersion();
}

QString CpuIdsFromCpuInfo(const QString &cpuinfo)
{
    QStringList ids;
    QStringList packagesSeen;
    const QList<Block> blocks = CpuInfoBlocks(cpuinfo);
    for (const Block &b : blocks) {
        // Blocks without a processor number do not describe a processor.
        if (!b.contains(QStringLiteral("processor"))) continue;
        // One identification per package: the cores of a package repeat it.
        const QString package = b.value(QStringLiteral("physical id"), b.value(QStringLiteral("processor")));
        // Where "physical id" is absent, the processor number stands in, so each processor then
        // counts as its own package.
        if (packagesSeen.contains(package)) continue;
        packagesSeen.append(package);
        ids.append(idOf(b));
    }
    return ids.join(QStringLiteral(", "));
}

QString ReadCpuInfo()
{
    QFile f(QStringLiteral("/proc/cpuinfo"));
    // An unreadable file gives an empty text, from which GetCpuId makes an empty identification.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(f.readAll());
}

QString GetCpuId()
{
    return CpuIdsFromCpuInfo(ReadCpuInfo());
}

} // namespace core
