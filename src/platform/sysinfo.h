#pragma once
// System facts for the error log and the system-information report, from Linux sources.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace sysinfo {

QString userName();
QString computerName();
QString osName();     // "Debian GNU/Linux 12 (bookworm)"
QString osVersion();  // kernel release
QString cpuDescription();
int cpuCount();
int memoryLoadPercent();  // 0-100, from /proc/meminfo
std::uint64_t totalPhysicalMemory();
std::uint64_t freePhysicalMemory();
QChar decimalSeparator();          // the locale's
QStringList runningProcesses();    // names from /proc
QStringList mountedFileSystems();  // "mount point (type): free of total"; network ones "(type): Network"
// The same for the lines of a mounts table (/proc/mounts format).
QStringList describeMounts(const QStringList& mountLines);

}  // namespace sysinfo
