/*
 * Checks and unpacks zip archives held in memory, and writes archives on disk, all through libzip.
 * forEachEntry opens the bytes and refuses a hidden NUL name. Then, for each entry in order, it
 * checks the directory record, the name's uniqueness and the size limits before readData reads any
 * bytes, and only after that hands the entry on. extractAll supplies a handler that writes each
 * entry as a new file and removes what it wrote when the walk fails. create and addFile build
 * archives that libzip writes only at zip_close, so a throw before that discards the changes
 * through the Archive deleter.
 */
#include "platform/zipfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

#include "platform/apperror.h"
#include "platform/paths.h"
#include "platform/zipdirectory.h"

namespace zipfiles {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// With freep 0 the library never frees the bytes and reads them while the archive is in use, so
// `bytes` must outlive the returned archive.
Archive openArchive(const QByteArray& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    // On failure zip_open_from_source leaves the source to the caller, so it is freed here; on
    // success the archive owns it.
    if (source && !archive) {
        zip_source_free(source);
    }
    zip_error_fini(&error);
    // zip_discard closes without writing anything back, which is all a read-only archive needs.
    return Archive(archive, &zip_discard);
}

bool isPlainFileName(const QString& name) {
    // Any "..", even one inside a name such as "a..b.txt", is refused.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1String("..")) && !name.contains(QChar(0));
}

// The Unix file type and mode the archive records, 0 when it records none (archives made elsewhere).
std::uint32_t unixMode(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 || system != ZIP_OPSYS_UNIX) {
        return 0;
    }
    // For Unix archives the upper 16 bits of the external attributes hold the file's mode, for
    // example 0100644 for a regular 0644 file.
    return attributes >> 16;
}

// The checks on one entry's directory record, before any of its bytes are read.
Result checkRecord(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat, const QString& name) {
    const std::uint32_t type = unixMode(archive, index) & S_IFMT;
    // The type test comes first, so a folder entry "docs/" is reported as NotARegularFile instead
    // of UnsafeName; a record with no Unix mode (type 0) passes as a regular file.
    if (name.endsWith(QLatin1Char('/')) || (type != 0 && type != S_IFREG)) {
        return NotARegularFile;
    }
    if (!isPlainFileName(name)) {
        return UnsafeName;
    }
    // Only a recorded encryption method counts; a stat that does not report the method is let
    // through.
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
        return Unreadable;
    }
    return Extracted;
}

Result readData(zip_t* archive, zip_uint64_t index, zip_uint64_t size, QByteArray& data) {
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), &zip_fclose);
    if (!file) {
        return Unreadable;
    }
    // forEachEntry has already held `size` under maxEntrySize, so the cast and the allocation stay
    // bounded.
    data.resize(static_cast<qsizetype>(size));
    // One byte more than recorded, so that an entry longer than its record is noticed.
    char extra = 0;
    // A short read, a read error (including a checksum mismatch found at the end), or any byte
    // past the recorded size gives Unreadable.
    if (zip_fread(file.get(), data.data(), size) != static_cast<zip_int64_t>(size) ||
        zip_fread(file.get(), &extra, 1) != 0) {
        return Unreadable;
    }
    return Extracted;
}

bool removeName(const std::filesystem::path& file) {
    struct stat st {};
    // lstat looks at the name itself, so a symbolic link is removed as a link and its target is
    // never touched; a missing name counts as success.
    if (::lstat(file.c_str(), &st) != 0) {
        return errno == ENOENT;
    }
    // A directory of the same name is left alone and makes the write fail.
    return !S_ISDIR(st.st_mode) && ::unlink(file.c_str()) == 0;
}

bool writeNewFile(const std::filesystem::path& file, const Entry& entry) {
    if (!removeName(file)) {
        return false;
    }
    // O_EXCL with O_NOFOLLOW fails if anything reappears at the name after removeName, so the file
    // written is always one created here, with mode 0600 until its data is in.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    bool ok = true;
    for (qsizetype done = 0; ok && done < entry.data.size();) {
        const ssize_t put = ::write(fd, entry.data.constData() + done, static_cast<size_t>(entry.data.size() - done));
        // On EINTR the write is tried again; a write of 0 bytes or any other error stops the loop
        // as a failure.
        ok = put > 0 || (put < 0 && errno == EINTR);
        done += put > 0 ? put : 0;
    }
    // fchmod sets the final mode exactly, whatever the umask did to the creation mode.
    ok = ok && ::fchmod(fd, entry.executable ? 0755 : 0644) == 0;
    // close runs even after an earlier failure, and a failing close also counts as a failure.
    ok = ::close(fd) == 0 && ok;
    // A partly written file is removed, so no truncated entry stays behind.
    if (!ok) {
        ::unlink(file.c_str());
    }
    return ok;
}

// Opens an archive file as it lies on disk; null when it is missing or not a readable archive.
Archive openFile(const std::filesystem::path& zipFile, int flags) {
    int error = 0;
    // The libzip error code is dropped; callers only learn whether the archive opened.
    return Archive(zip_open(zipFile.c_str(), flags, &error), &zip_discard);
}

void setUnixMode(zip_t* archive, zip_int64_t index, bool runnable) {
    // Stores the mode the way unixMode reads it back: S_IFREG with 0755 or 0644 in the upper 16
    // bits, tagged as Unix.
    zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                     static_cast<zip_uint32_t>(S_IFREG | (runnable ? 0755 : 0644)) << 16);
}

bool isRunnable(const std::filesystem::path& file) {
    std::error_code ec;
    return (std::filesystem::status(file, ec).permissions() & std::filesystem::perms::owner_exec) !=
           std::filesystem::perms::none;
}

// Compares what `entry` unpacks to with what `in` holds, to the end of both; the zip library checks
// the entry's checksum as its last bytes are read.
bool sameBytes(zip_file_t* entry, std::FILE* in) {
    // Reads the entry in 64 KiB chunks and, for each chunk, exactly as many bytes from the file to
    // compare against it.
    std::vector<char> packed(1 << 16);
    std::vector<char> plain(packed.size());
    for (;;) {
        const zip_int64_t got = zip_fread(entry, packed.data(), packed.size());
        if (got < 0) {
            return false;
        }
        const std::size_t read = std::fread(plain.data(), 1, static_cast<std::size_t>(got), in);
        if (read != static_cast<std::size_t>(got) || !std::equal(packed.begin(), packed.begin() + got, plain.begin())) {
            return false;
        }
        // A read of 0 bytes is the entry's end, reached only after the library's checksum check
        // passed; the file must then be at its end too, so a longer file does not match.
        if (got == 0) {
            return std::fgetc(in) == EOF && !std::ferror(in);
        }
    }
}

}  // namespace

Outcome forEachEntry(const QByteArray& bytes, const std::function<bool(const Entry&)>& use, const Limits& limits) {
    const Archive archive = bytes.isEmpty() ? Archive(nullptr, &zip_discard) : openArchive(bytes);
    if (!archive) {
        return {NotAZip, {}};
    }
    // The check runs on the raw bytes because the library's names show the NUL as a blank, which
    // isPlainFileName would let through.
    if (anyNameHoldsNul(bytes)) {
        return {UnsafeName, {}};
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // A negative count means the library could not list the archive.
    if (count < 0 || count > limits.maxEntries) {
        return {count < 0 ? NotAZip : TooLarge, {}};
    }
    std::set<QString> seen;
    std::uint64_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE)) {
            return {Unreadable, {}};
        }
        Entry entry;
        entry.name = QString::fromUtf8(zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS));
        if (const Result checked = checkRecord(archive.get(), index, stat, entry.name); checked != Extracted) {
            return {checked, entry.name};
        }
        // Names are compared exactly, letter case included, so "a.txt" and "A.txt" both pass.
        if (!seen.insert(entry.name).second) {
            return {DuplicateName, entry.name};
        }
        // The total includes this entry before the test: with the default limits, four entries of
        // 250 MiB each pass, and a fifth brings the total to 1250 MiB and stops the walk before
        // any of its bytes are read.
        total += stat.size;
        if (stat.size > limits.maxEntrySize || total > limits.maxTotalSize) {
            return {TooLarge, entry.name};
        }
        if (const Result read = readData(archive.get(), index, stat.size, entry.data); read != Extracted) {
            return {read, entry.name};
        }
        // Any of the three execute bits makes the entry executable.
        entry.executable = (unixMode(archive.get(), index) & 0111) != 0;
        // Entries handed on before a later failure are not taken back; undoing them is up to
        // `use`.
        if (!use(entry)) {
            return {WriteFailed, entry.name};
        }
    }
    return {Extracted, {}};
}

Outcome extractAll(const QByteArray& archive, const std::filesystem::path& folder, const Limits& limits) {
    std::error_code ec;
    // A failure to create the folder is not reported here; the first write then fails, and the
    // walk ends with WriteFailed.
    std::filesystem::create_directories(folder, ec);
    std::vector<std::filesystem::path> written;
    const Outcome outcome = forEachEntry(
        archive,
        [&](const Entry& entry) {
            const std::filesystem::path file = paths::join(folder, entry.name);
            if (!writeNewFile(file, entry)) {
                return false;
            }
            written.push_back(file);
            return true;
        },
        limits);
    // Any result other than Extracted, including a failed check or limit, unlinks every file this
    // call wrote.
    if (outcome.result != Extracted) {
        for (const std::filesystem::path& file : written) {
            ::unlink(file.c_str());
        }
    }
    return outcome;
}

void create(const std::filesystem::path& zipFile, const std::vector<NewEntry>& entries) {
    for (const NewEntry& entry : entries) {
        // All source files are checked before the archive is opened, so a missing one throws
        // before anything is truncated.
        if (!entry.sourceFile.empty() && !std::filesystem::is_regular_file(entry.sourceFile)) {
            throw AppError(err::FileNotFound, paths::fromPath(entry.sourceFile));
        }
    }
    int error = 0;
    Archive archive(zip_open(zipFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error), &zip_discard);
    if (!archive) {
        throw AppError(err::PathFileAccess, paths::fromPath(zipFile));
    }
    for (const NewEntry& entry : entries) {
        // Neither source is read until zip_close, so entry.data and the source files must stay
        // unchanged until then.
        zip_source_t* source = entry.sourceFile.empty()
                                   ? zip_source_buffer(archive.get(), entry.data.constData(),
                                                       static_cast<zip_uint64_t>(entry.data.size()), 0)
                                   : zip_source_file(archive.get(), entry.sourceFile.c_str(), 0, 0);
        const QByteArray name = entry.name.toUtf8();
        const zip_int64_t index =
            source ? zip_file_add(archive.get(), name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            // A source that zip_file_add did not take is still the caller's to free; the throw
            // then discards the whole archive unwritten.
            zip_source_free(source);
            throw AppError(err::PathFileAccess, paths::fromPath(zipFile));
        }
        const bool runnable = entry.executable || (!entry.sourceFile.empty() && isRunnable(entry.sourceFile));
        setUnixMode(archive.get(), index, runnable);
    }
    if (zip_close(archive.get()) != 0) {
        throw AppError(err::PathFileAccess, paths::fromPath(zipFile));
    }
    // release keeps the deleter from calling zip_discard on the handle that zip_close already
    // freed.
    static_cast<void>(archive.release());  // zip_close freed it
}

void addFile(const std::filesystem::path& zipFile, const QString& name, const std::filesystem::path& sourceFile) {
    if (!std::filesystem::is_regular_file(sourceFile)) {
        throw AppError(err::FileNotFound, paths::fromPath(sourceFile));
    }
    // ZIP_CREATE makes a missing archive; ZIP_CHECKCONS refuses an existing one whose structure is
    // inconsistent.
    Archive archive = openFile(zipFile, ZIP_CREATE | ZIP_CHECKCONS);
    if (!archive) {
        throw AppError(err::PathFileAccess, paths::fromPath(zipFile));
    }
    const QByteArray utf8 = name.toUtf8();
    if (zip_name_locate(archive.get(), utf8.constData(), ZIP_FL_ENC_UTF_8) >= 0) {
        throw AppError(err::FileAlreadyExists, name);
    }
    zip_source_t* source = zip_source_file(archive.get(), sourceFile.c_str(), 0, 0);
    const zip_int64_t index = source ? zip_file_add(archive.get(), utf8.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        throw AppError(err::PathFileAccess, paths::fromPath(zipFile));
    }
    setUnixMode(archive.get(), index, isRunnable(sourceFile));
    // The library writes the whole archive beside the old one and renames it into place.
    if (zip_close(archive.get()) != 0) {
        throw AppError(err::PathFileAccess, paths::fromPath(zipFile));
    }
    static_cast<void>(archive.release());
}

bool entryMatchesFile(const std::filesystem::path& zipFile, const QString& name, const std::filesystem::path& file) {
    const Archive archive = openFile(zipFile, ZIP_RDONLY | ZIP_CHECKCONS);
    if (!archive) {
        return false;
    }
    const zip_int64_t index = zip_name_locate(archive.get(), name.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        return false;
    }
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0), &zip_fclose);
    std::unique_ptr<std::FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    // A missing entry or an unopenable file gives false without any comparison.
    return entry && in && sameBytes(entry.get(), in.get());
}

bool hasEntry(const std::filesystem::path& zipFile, const QString& name) {
    const Archive archive = openFile(zipFile, ZIP_RDONLY);
    return archive && zip_name_locate(archive.get(), name.toUtf8().constData(), ZIP_FL_ENC_UTF_8) >= 0;
}

}  // namespace zipfiles
