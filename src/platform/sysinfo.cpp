/*
 * Gathers facts about the running Linux system by reading text files under /proc and /etc, and by
 * calling uname, sysconf, gethostname, getpwuid and statvfs. Two helpers do most of the file
 * reading: fileLines splits a file into its non-empty lines, and fieldValue picks a named value
 * out of them. Each public function is then one lookup with a fallback. When a source cannot be
 * read, a function gives an empty string, zero or an empty list rather than failing.
 * mountedFileSystems passes the lines of /proc/mounts to describeMounts, which can also be called
 * with lines from anywhere else.
 */
#include "platform/sysinfo.h"

#include <pwd.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QTextStream>
#include <climits>

namespace sysinfo {
namespace {

// A missing or unreadable file yields an empty list, which fieldValue and its callers turn into an
// empty value.
QStringList fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    // /proc files report a size of 0: read to the end rather than by size.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// "Name: value" or "NAME=value" lines: the value of the first line whose name matches.
QString fieldValue(const QStringList& lines, const QString& name, QChar separator) {
    // A line is skipped when its separator is absent (-1) or is its first character (0). Names are
    // compared after trimming, so "model name\t: X" matches "model name". Only the first match
    // counts: /proc/cpuinfo repeats its fields for each processor, and the first processor's value
    // is the one returned.
    for (const QString& line : lines) {
        const qsizetype at = line.indexOf(separator);
        if (at > 0 && line.left(at).trimmed() == name) {
            return line.mid(at + 1).trimmed();
        }
    }
    return {};
}

std::uint64_t meminfoBytes(const QString& name) {
    const QString value = fieldValue(fileLines(QStringLiteral("/proc/meminfo")), name, QLatin1Char(':'));
    // The first blank-separated word is the number of kibibytes: "16318480 kB" gives 16318480 *
    // 1024 = 16710123520 bytes. A missing field or a word that is not a number converts to 0.
    return value.section(QLatin1Char(' '), 0, 0).toULongLong() * 1024;  // "16318480 kB"
}

// `pick` chooses one field of the uname result; a failed uname call gives an empty string instead.
QString unameField(QString (*pick)(const struct utsname&)) {
    struct utsname info {};
    return ::uname(&info) == 0 ? pick(info) : QString();
}

// /proc/mounts writes blanks and the like in mount points as octal escapes ("\040").
QString unescapeMount(const QString& text) {
    QByteArray out;
    const QByteArray in = text.toUtf8();
    for (qsizetype i = 0; i < in.size(); ++i) {
        // An escape needs three more bytes after the backslash: in "My\040Disk" the "\040" becomes
        // the byte 32, a blank. Working on UTF-8 bytes lets the escaped bytes of a multi-byte
        // character join up again before the final decode.
        if (in[i] == '\\' && i + 3 < in.size()) {
            bool ok = false;
            const int code = in.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += static_cast<char>(code);
                i += 3;
                continue;
            }
        }
        // A backslash that is not followed by three octal digits is kept as it stands.
        out += in[i];
    }
    return QString::fromUtf8(out);
}

// Kernel and virtual file systems that hold no user files.
bool isVirtualFileSystem(const QString& type) {
    // describeMounts leaves out every mount of these types; a type must match exactly, case
    // included.
    static const QSet<QString> virtualTypes = {
        QStringLiteral("proc"),
        QStringLiteral("sysfs"),
        QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"),
        QStringLiteral("tmpfs"),
        QStringLiteral("cgroup"),
        QStringLiteral("cgroup2"),
        QStringLiteral("mqueue"),
        QStringLiteral("debugfs"),
        QStringLiteral("tracefs"),
        QStringLiteral("securityfs"),
        QStringLiteral("pstore"),
        QStringLiteral("bpf"),
        QStringLiteral("autofs"),
        QStringLiteral("hugetlbfs"),
        QStringLiteral("configfs"),
        QStringLiteral("fusectl"),
        QStringLiteral("binfmt_misc"),
        QStringLiteral("efivarfs"),
        QStringLiteral("nsfs"),
        QStringLiteral("ramfs"),
        QStringLiteral("rpc_pipefs"),
        QStringLiteral("selinuxfs"),
        QStringLiteral("squashfs"),
        QStringLiteral("fuse.gvfsd-fuse"),
        QStringLiteral("fuse.portal"),
    };
    return virtualTypes.contains(type);
}

// File systems served over the network: asking one for its free space can hang for as long as its
// server does not answer, and the report is built while the user waits.
bool isNetworkFileSystem(const QString& type) {
    // Mounts of these types are listed as Network without any statvfs call.
    static const QSet<QString> networkTypes = {
        QStringLiteral("nfs"),       QStringLiteral("nfs4"),       QStringLiteral("cifs"),
        QStringLiteral("smb3"),      QStringLiteral("smbfs"),      QStringLiteral("ncpfs"),
        QStringLiteral("afs"),       QStringLiteral("9p"),         QStringLiteral("ceph"),
        QStringLiteral("glusterfs"), QStringLiteral("fuse.sshfs"), QStringLiteral("fuse.glusterfs"),
        QStringLiteral("fuse.s3fs"), QStringLiteral("davfs"),      QStringLiteral("fuse.rclone"),
    };
    return networkTypes.contains(type);
}

QString sizeText(std::uint64_t bytes) {
    // The value is shown with one decimal. The traditional format counts in powers of 1024 with
    // units such as KB and MB, so 1536 bytes gives "1.5 KB".
    return QLocale().formattedDataSize(static_cast<qint64>(bytes), 1, QLocale::DataSizeTraditionalFormat);
}

}  // namespace

QString userName() {
    // The name comes from the passwd entry of the effective user id. When that id has no entry,
    // the USER variable is used, and it may be empty.
    if (const struct passwd* pw = ::getpwuid(::geteuid())) {
        return QString::fromLocal8Bit(pw->pw_name);
    }
    return qEnvironmentVariable("USER");
}

QString computerName() {
    // The buffer starts zero-filled and one byte is held back from gethostname, so the name stays
    // terminated even when the host name is cut short.
    char name[HOST_NAME_MAX + 1] = {};
    return ::gethostname(name, sizeof name - 1) == 0 ? QString::fromLocal8Bit(name) : QString();
}

QString osName() {
    QString pretty =
        fieldValue(fileLines(QStringLiteral("/etc/os-release")), QStringLiteral("PRETTY_NAME"), QLatin1Char('='));
    // A PRETTY_NAME value wrapped in a matching pair of double or single quotes loses them, so
    // "\"Debian GNU/Linux 12\"" becomes Debian GNU/Linux 12. When os-release or the field is
    // missing, uname's system name is used instead.
    if (pretty.size() >= 2 && pretty.front() == pretty.back() &&
        (pretty.front() == QLatin1Char('"') || pretty.front() == QLatin1Char('\''))) {
        pretty = pretty.mid(1, pretty.size() - 2);
    }
    return pretty.isEmpty() ? unameField([](const struct utsname& u) { return QString::fromLocal8Bit(u.sysname); })
                            : pretty;
}

QString osVersion() {
    return unameField([](const struct utsname& u) { return QString::fromLocal8Bit(u.release); });
}

QString cpuDescription() {
    const QString model =
        fieldValue(fileLines(QStringLiteral("/proc/cpuinfo")), QStringLiteral("model name"), QLatin1Char(':'));
    // When /proc/cpuinfo has no model name line, the machine hardware name from uname is used
    // instead.
    return model.isEmpty() ? unameField([](const struct utsname& u) { return QString::fromLocal8Bit(u.machine); })
                           : model;
}

int cpuCount() {
    const long count = ::sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf gives -1 on failure; any count below 1 is reported as 1.
    return count > 0 ? static_cast<int>(count) : 1;
}

int memoryLoadPercent() {
    const std::uint64_t total = totalPhysicalMemory();
    if (total == 0) {
        return 0;
    }
    // Clamping available memory to the total keeps the unsigned subtraction from wrapping. With
    // MemTotal 16000000 kB and MemAvailable 4000000 kB, the load is (16000000 - 4000000) * 100 /
    // 16000000 = 75, truncated toward zero. An unreadable meminfo gives a total of 0 and so a load
    // of 0.
    const std::uint64_t available = std::min(freePhysicalMemory(), total);
    return static_cast<int>((total - available) * 100 / total);
}

std::uint64_t totalPhysicalMemory() { return meminfoBytes(QStringLiteral("MemTotal")); }

// MemAvailable is used rather than MemFree: it is the kernel's estimate of memory usable without
// swapping, and it counts reclaimable cache.
std::uint64_t freePhysicalMemory() { return meminfoBytes(QStringLiteral("MemAvailable")); }

QChar decimalSeparator() {
    const QString point = QLocale().decimalPoint();
    // A locale whose decimal point string is empty falls back to '.'; otherwise only the first
    // character of that string is kept.
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

QStringList runningProcesses() {
    QStringList names;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Only directories named by a number are processes; entries such as "self" are skipped.
        bool isPid = false;
        (void)entry.toLongLong(&isPid);
        if (!isPid) {
            continue;
        }
        const QStringList comm = fileLines(proc.filePath(entry + QStringLiteral("/comm")));
        // A process that ends between the listing and the read leaves no comm file and is passed
        // over.
        if (!comm.isEmpty()) {
            names << comm.front().trimmed();
        }
    }
    return names;
}

QStringList mountedFileSystems() { return describeMounts(fileLines(QStringLiteral("/proc/mounts"))); }

QStringList describeMounts(const QStringList& mountLines) {
    QStringList result;
    QSet<QString> seen;
    // Each line is "device mountpoint type options ...", split on single blanks. Blanks inside a
    // mount point are written as escapes, so the fields keep their places.
    for (const QString& line : mountLines) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() < 3 || isVirtualFileSystem(fields[2])) {
            continue;
        }
        const QString mountPoint = unescapeMount(fields[1]);
        // The first usable line for a mount point wins; later lines for the same point, such as a
        // mount stacked over it, are skipped.
        if (seen.contains(mountPoint)) {
            continue;
        }
        if (isNetworkFileSystem(fields[2])) {
            seen.insert(mountPoint);
            result << QStringLiteral("%1 (%2): Network").arg(mountPoint, fields[2]);
            continue;
        }
        struct statvfs fs {};
        // A mount that statvfs cannot read, or one that reports no blocks, is dropped without
        // being marked seen, so a later line for the same point can still be described.
        if (::statvfs(QFile::encodeName(mountPoint).constData(), &fs) != 0 || fs.f_blocks == 0) {
            continue;
        }
        seen.insert(mountPoint);
        // Sizes are block counts times the fragment size, and free space uses f_bavail, the blocks
        // open to unprivileged users. For example, f_blocks 1000000 and f_frsize 4096 give
        // 4096000000 bytes.
        const std::uint64_t total = static_cast<std::uint64_t>(fs.f_blocks) * fs.f_frsize;
        const std::uint64_t free = static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
        result << QStringLiteral("%1 (%2): %3 free of %4").arg(mountPoint, fields[2], sizeText(free), sizeText(total));
    }
    return result;
}

}  // namespace sysinfo
