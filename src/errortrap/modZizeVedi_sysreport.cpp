/*
 * Builds the system report as a chain of section functions, each returning CR LF-ended text, which
 * buildSystemReport runs through step in a fixed order so that a section that throws only drops
 * itself. Lines are aligned by item and fileItem; amounts go through kilobytes, groupedNumber and
 * percentText, which the header also offers to other callers. Memory, swap, drives and processes
 * come from sysinfo and /proc/meminfo, the screen and devices from the caller's DisplayFacts.
 */
#include "errortrap/modZizeVedi_sysreport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cmath>

#include "errortrap/modZizeVedi_state.h"
#include "platform/paths.h"
#include "platform/sysinfo.h"
#include "platform/ui.h"

namespace modZizeVedi {
namespace {

const QString CrLf = QStringLiteral("\r\n");

// "   Label..........value": the label padded with dots so the value starts in column 24.
QString item(const QString& label, const QString& value) {
    // leftJustified pads but does not cut, so a label longer than 20 characters pushes its value
    // past column 24.
    return (QStringLiteral("   ") + label).leftJustified(23, QLatin1Char('.')) + value + CrLf;
}

// The program-file lines stand one column further left.
QString fileItem(const QString& label, const QString& value) {
    return (QStringLiteral("  ") + label).leftJustified(22, QLatin1Char('.')) + value + CrLf;
}

// An amount under 1 KB (no swap at all, for one) is "<none>": the grouped number of 0 is empty,
// which would leave a bare "K".
QString kilobytes(std::uint64_t bytes) {
    // Whole kilobytes, rounded down: 1536 bytes gives "1K".
    return bytes < 1024 ? QStringLiteral("<none>") : groupedNumber(bytes / 1024) + QLatin1Char('K');
}

// Swap sizes in bytes from /proc/meminfo; 0 when unknown.
std::uint64_t meminfoBytes(const QByteArray& key) {
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The colon keeps a key from matching a longer one that starts with it; the kB figure, as
        // in "SwapTotal:  2097148 kB", is multiplied back to bytes, and a figure that does not
        // parse gives 0.
        if (line.startsWith(key + ':')) {
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toULongLong() * 1024;
        }
    }
    return 0;
}

QString programSection() {
    const QString computer = sysinfo::computerName();
    // The heading names the computer only when sysinfo returns a name.
    QString text = computer.isEmpty() ? QStringLiteral("Application")
                                      : QStringLiteral("Application running on computer ") + computer;
    text += CrLf + item(QStringLiteral("Title"), ui::appTitle()) +
            item(QStringLiteral("Path"), paths::fromPath(paths::programFolder())) +
            item(QStringLiteral("Project Version"), program().version) + item(QStringLiteral("OLE Server"), "NO") +
            item(QStringLiteral("Previous Instance"), QStringLiteral("False"));
    // With no application object the path is empty, exists() is false and the three EXE lines are
    // left out.
    const QFileInfo exe(QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString());
    if (exe.exists()) {
        const QLocale locale = QLocale::system();
        text += fileItem(QStringLiteral("EXE Name"), program().exeName) +
                fileItem(QStringLiteral("EXE Time Stamp"), locale.toString(exe.lastModified(), QLocale::ShortFormat)) +
                fileItem(QStringLiteral("EXE Size"),
                         groupedNumber(static_cast<std::uint64_t>(exe.size())) + QStringLiteral(" bytes"));
    }
    return text + CrLf;
}

QString operatingSystemSection() {
    return QStringLiteral("Operating System") + CrLf + item(QStringLiteral("System"), sysinfo::osName()) +
           item(QStringLiteral("Kernel"), sysinfo::osVersion()) +
           item(QStringLiteral("Language"), QLocale::system().name()) +
           item(QStringLiteral("Current Path"), QDir::currentPath()) + CrLf;
}

QString memorySection() {
    const std::uint64_t total = sysinfo::totalPhysicalMemory();
    const std::uint64_t available = sysinfo::freePhysicalMemory();
    QString text =
        QStringLiteral("Memory Information") + CrLf + item(QStringLiteral("Total Physical"), kilobytes(total));
    text += item(QStringLiteral("Available Physical"), kilobytes(available));
    text += item(QStringLiteral("Swap Space"), kilobytes(meminfoBytes("SwapTotal")));
    text += item(QStringLiteral("Available Swap"), kilobytes(meminfoBytes("SwapFree")));
    // Skipped when the total is unknown, which avoids dividing by zero.
    if (total > 0) {
        text +=
            item(QStringLiteral("Pct Physical Free"),
                 percentText(static_cast<double>(available) * 100.0 / static_cast<double>(total)) + QLatin1Char('%'));
    }
    return text + CrLf;
}

QString processorSection() {
    return QStringLiteral("Processor") + CrLf + item(QStringLiteral("CPU"), sysinfo::cpuDescription()) +
           item(QStringLiteral("Number of CPUs"), QString::number(sysinfo::cpuCount()));
}

QString drivesSection() {
    const QStringList mounted = sysinfo::mountedFileSystems();
    // Disks counts the mounted file systems, each then listed on its own Drive line.
    QString text = QStringLiteral("Drives") + CrLf + item(QStringLiteral("Disks"), QString::number(mounted.size()));
    for (const QString& fs : mounted) text += item(QStringLiteral("Drive"), fs);
    return text;
}

QString orUnknown(const QString& value) { return value.isEmpty() ? QStringLiteral("<Unknown>") : value; }

QString deviceSections(const DisplayFacts& d) {
    QString text = QStringLiteral("Printer") + CrLf + item(QStringLiteral("Description"), orUnknown(d.printer));
    text += QStringLiteral("Display") + CrLf + item(QStringLiteral("Driver"), orUnknown(d.driver));
    // Bounded so the shift stays inside 64 bits: 24 bits gives 16777216 colors.
    if (d.bitsPerPixel > 0 && d.bitsPerPixel < 63) {
        text += item(QStringLiteral("Colors"), QString::number(std::uint64_t{1} << d.bitsPerPixel));
    }
    if (d.width > 0 && d.height > 0) {
        text += item(QStringLiteral("Screen size"), QStringLiteral("%1 X %2").arg(d.width).arg(d.height));
    }
    text += QStringLiteral("Mouse") + CrLf +
            item(QStringLiteral("Mouse Present"), d.mousePresent ? QStringLiteral("Yes") : QStringLiteral("No"));
    text += QStringLiteral("Keyboard") + CrLf + item(QStringLiteral("Layout"), orUnknown(d.keyboardLayout)) + CrLf;
    return text;
}

QString processSection() {
    const QString rule = QStringLiteral("////////////////////////////////////////////");
    QString text = rule + CrLf + QStringLiteral("/// Processes Running Concurrently with  ///") + CrLf +
                   QStringLiteral("/// ") + ui::appTitle() + QStringLiteral(" at Time of Error            ///") + CrLf +
                   rule + CrLf + CrLf;
    // One line per running process, in the order sysinfo gives them.
    for (const QString& name : sysinfo::runningProcesses()) text += item(QStringLiteral("Module Name"), name);
    return text;
}

// Each section is one step: a section whose source fails is left out and the report goes on.
template <class Section>
QString step(Section&& section) {
    // catch (...) also covers exceptions not derived from std::exception; the empty text joins the
    // report as nothing.
    try {
        return section();
    } catch (...) {
        return QString();
    }
}

}  // namespace

QString groupedNumber(std::uint64_t value) {
    // Grouping follows the system locale, so 1234567 gives "1,234,567" under an English locale.
    return value == 0 ? QString() : QLocale::system().toString(static_cast<qulonglong>(value));
}

QString percentText(double value) {
    // Rounds to hundredths first, then splits: 12.5 gives 1250, whole 12, decimals "50" trimmed to
    // "5", so "12.5" with a '.' separator; 0.456 gives 46 and no whole part, so ".46".
    const long long hundredths = std::llround(value * 100.0);
    const long long whole = hundredths / 100;
    QString decimals = QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    while (decimals.endsWith(QLatin1Char('0'))) decimals.chop(1);
    return (whole == 0 ? QString() : QString::number(whole)) + sysinfo::decimalSeparator() + decimals;
}

QString buildSystemReport(const DisplayFacts& display) {
    // The lambda binds display, as step calls each section without arguments; the final CR LF
    // closes the report.
    return step(programSection) + step(operatingSystemSection) + step(memorySection) + step(processorSection) +
           step(drivesSection) + step([&display] { return deviceSections(display); }) + step(processSection) + CrLf;
}

}  // namespace modZizeVedi
