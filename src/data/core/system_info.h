#pragma once
// A readable description of the computer for the about box and error reports: the
// operating system's version and the identification of the processors.

#include <QHash>
#include <QList>
#include <QString>

namespace core {

// The operating system's name, " V" and the kernel's version ("Debian GNU/Linux 12
// (bookworm) V6.1.0-18-amd64").
QString GetWinVersion();
// The identification of each processor package, joined by ", "; empty when unknown.
QString GetCpuId();
// The same, from the text of /proc/cpuinfo: for each physical package, in order, its
// feature and signature words in hexadecimal (16 digits), or the serial the system gives.
QString CpuIdsFromCpuInfo(const QString &cpuinfo);
// The text of /proc/cpuinfo; empty when it cannot be read.
QString ReadCpuInfo();
// Its blocks, one per processor (and the system's own): each field's name in small
// letters with its value.
QList<QHash<QString, QString>> CpuInfoBlocks(const QString &cpuinfo);

} // namespace core
