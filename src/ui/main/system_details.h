#pragma once
// The details of the computer and the installation that the about box shows.

#include <QString>

namespace mainwin {

// The processor, from the text of /proc/cpuinfo (its first processor).
struct CpuDetails
{
    QString Name;   // "Intel(R) Core(TM) i7 ..."
    QString Vendor; // "GenuineIntel"
    QString Ident;  // "x86_64 Family 6 Model 158 Stepping 10"
    bool HasSpeed = false;
    double Mhz = 0; // the speed the system gives
};
CpuDetails cpuDetailsFromCpuInfo(const QString &cpuinfo);

// A speed rounded to whole hundreds of MHz; 0 counts as 1000.
qint32 GetCpuSpeed(double mhz);
// The hardware address of the first network adapter that has one; empty when none has.
QString GetMacAddress();

// The version of a language file: "08050303" shows as "08.05.0303".
QString languageFileVersion(const QString &number);

// The whole information block of the about box, lines joined with CR LF.
QString systemInformation(const CpuDetails &cpu, const QString &mac);

} // namespace mainwin
