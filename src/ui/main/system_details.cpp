/*
 * Gathers facts about the processor, the network adapter and the installed files, and lays them
 * out as one block of text. cpuDetailsFromCpuInfo and GetMacAddress produce the two parameters of
 * systemInformation, which does not look at the hardware itself. The rest of the block comes from
 * shared settings in core and db, so these must be filled in before the call. A fact that cannot
 * be found comes back as an empty string or a cleared flag, not as an error.
 */
#include "ui/main/system_details.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"
#include "data/core/startup_state.h"
#include "data/core/system_info.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "ui/frame/window_geometry.h"

#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>

#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

namespace mainwin {

namespace {

// The date follows the short format of the system's locale, not the program's language setting. A
// missing file gives an empty string, so its line ends without a date.
QString fileDate(const QString &path)
{
    const QFileInfo fi(path);
    return fi.exists() ? QLocale::system().toString(fi.lastModified(), QLocale::ShortFormat) : QString();
}

// What stands between the help file's name and its date in each language.
QString helpFiller(const QString &language)
{
    // systemInformation puts twelve spaces before this filler, so the whole gap is 14 spaces in
    // English, 12 in Dutch, 17 in Portuguese and 13 in a language not named here.
    if (language == QLatin1String("Spanish") || language == QLatin1String("English") ||
        language == QLatin1String("Catalan") || language == QLatin1String("Italian"))
        return QStringLiteral("  ");
    if (language == QLatin1String("Dutch")) return {};
    if (language == QLatin1String("Portuguese")) return QString(5, u' ');
    return QStringLiteral(" ");
}

} // namespace

CpuDetails cpuDetailsFromCpuInfo(const QString &cpuinfo)
{
    CpuDetails d;
    const auto blocks = core::CpuInfoBlocks(cpuinfo);
    for (const auto &b : blocks) {
        // Blocks without a processor number are passed over. If none has one, the result keeps its
        // defaults: empty texts and no speed.
        if (!b.contains(QStringLiteral("processor"))) continue;
        d.Name = b.value(QStringLiteral("model name")).trimmed();
        d.Vendor = b.value(QStringLiteral("vendor_id")).trimmed();
        if (b.contains(QStringLiteral("cpu family")))
            d.Ident = QStringLiteral("%1 Family %2 Model %3 Stepping %4")
                          .arg(QSysInfo::currentCpuArchitecture(), b.value(QStringLiteral("cpu family")),
                               b.value(QStringLiteral("model")), b.value(QStringLiteral("stepping")));
        bool ok = false;
        d.Mhz = b.value(QStringLiteral("cpu mhz")).toDouble(&ok);
        d.HasSpeed = ok;
        break;
    }
    return d;
}

qint32 GetCpuSpeed(double mhz)
{
    // The 10 added before the division moves the step to the next hundred down from about 50 to
    // about 40: 3445 gives 34.55, so 3500, while 3430 gives 34.4, so 3400.
    const qint32 v = mhz == 0 ? 1000 : frame::roundEven(mhz);
    return frame::roundEven((v + 10) / 100.0) * 100;
}

QString GetMacAddress()
{
    // The link-level entries of the adapters, in the system's order, each address in
    // upper-case hexadecimal bytes joined by colons.
    ifaddrs *adapters = nullptr;
    if (::getifaddrs(&adapters) != 0) return {};
    QString found;
    for (const ifaddrs *a = adapters; a && found.isEmpty(); a = a->ifa_next) {
        // An adapter may have no address, so the pointer is tested before the family is read.
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET || (a->ifa_flags & IFF_LOOPBACK)) continue;
        const auto *link = reinterpret_cast<const sockaddr_ll *>(a->ifa_addr);
        // fromRawData only points into the adapter list, but toHex makes a new array, so the text
        // outlives the list freed below.
        const QString mac = QString::fromLatin1(
            QByteArray::fromRawData(reinterpret_cast<const char *>(link->sll_addr), link->sll_halen)
                .toHex(':')
                .toUpper());
        if (!mac.isEmpty() && mac != QLatin1String("00:00:00:00:00:00")) found = mac;
    }
    ::freeifaddrs(adapters);
    return found;
}

QString languageFileVersion(const QString &number)
{
    return number.left(2) + u'.' + number.mid(2, 2) + u'.' + number.right(4);
}

QString systemInformation(const CpuDetails &cpu, const QString &mac)
{
    QStringList lines;
    lines << core::WinVersionText;
    lines << QStringLiteral("CPU Name   : ") + cpu.Name.trimmed();
    lines << QStringLiteral("CPU Speed  : ") +
                 (cpu.HasSpeed ? QString::number(GetCpuSpeed(cpu.Mhz)) + QStringLiteral(" MHz") : QString());
    lines << QStringLiteral("CPU ID     : ") + core::ProcessorIds;
    lines << QStringLiteral("CPU Vendor : ") + cpu.Vendor.trimmed();
    lines << QStringLiteral("CPU Ident  : ") + cpu.Ident.trimmed();
    // Unlike the CPU lines, which keep their label when the value is empty, this line is left out
    // altogether.
    if (!mac.isEmpty()) lines << QStringLiteral("MAC Address: ") + mac;
    lines << QString();
    QString folder = core::AppDir;
    if (folder.endsWith(u'/')) folder.chop(1);
    lines << core::ResString(QStringLiteral("BteAprop1264lab"), QStringLiteral("Directory")) + u' ' + folder;
    lines << core::ResString(QStringLiteral("BteAprop2464lab"), QStringLiteral("DataBase")) + u' ' +
                 db::DbPath;
    // The name is joined on without a separator, so AppDir has to end with a slash here; only the
    // copy shown above loses it.
    const QString langFile = core::AppDir + core::LangSetting + QStringLiteral(".lang");
    lines << core::ResString(QStringLiteral("BteAprop2122lab")) + u' ' + core::LangSetting +
                 QStringLiteral(".lang ") +
                 languageFileVersion(core::ResString(QStringLiteral("Lang2388num"), QStringLiteral("0"))) +
                 u' ' + fileDate(langFile);
    if (core::HelpCheckOn && !core::HelpFileStamp.startsWith(QLatin1String("0000")) &&
        core::FileExists(core::HelpFile))
        lines << core::ResString(QStringLiteral("BteAprop1126lab")) + u' ' +
                     QFileInfo(core::HelpFile).fileName() + QString(12, u' ') +
                     helpFiller(core::LangSetting) + fileDate(core::HelpFile);
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace mainwin
