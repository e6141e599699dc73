/*
 * Finds a zip archive's central directory in the raw bytes and walks its entry records to look for
 * a NUL inside a stored file name. endRecord scans back from the tail for the end record.
 * centralDirectory reads the directory's offset and entry count from that record, following the
 * Zip64 locator when a plain field holds its all-ones marker. anyNameHoldsNul then steps record by
 * record from that offset, and every read goes through leNumber, so a cut-off field gives nothing
 * instead of a read past the buffer.
 */
#include "platform/zipdirectory.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace zipfiles {
namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kEnd64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kEnd64Signature = 0x06064b50;
constexpr std::uint32_t kEntrySignature = 0x02014b50;
constexpr qsizetype kEndSize = 22;
constexpr qsizetype kEntrySize = 46;

// Little-endian number of `width` bytes at `at`, or nothing past the end.
std::optional<std::uint64_t> leNumber(const QByteArray& bytes, std::uint64_t at, int width) {
    const auto size = static_cast<std::uint64_t>(bytes.size());
    // Tests the room left instead of at + width, so a huge offset taken from the archive cannot
    // wrap around.
    if (at > size || size - at < static_cast<std::uint64_t>(width)) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    // Builds the value from the last byte down: bytes 0x34 0x12 at width 2 give 0x1234.
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<qsizetype>(at) + i]);
    }
    return value;
}

std::optional<std::uint64_t> endRecord(const QByteArray& bytes) {
    // The end record is 22 bytes and may be followed by a comment of up to 0xFFFF bytes, so its
    // signature can only start in that window; the scan returns the one nearest the tail, which
    // for a 100-byte archive with no comment is at 78.
    for (qsizetype at = bytes.size() - kEndSize; at >= 0 && at >= bytes.size() - kEndSize - 0xFFFF; --at) {
        if (leNumber(bytes, static_cast<std::uint64_t>(at), 4) == kEndSignature) {
            return static_cast<std::uint64_t>(at);
        }
    }
    return std::nullopt;
}

struct CentralDirectory {
    std::uint64_t offset = 0;
    std::uint64_t entries = 0;
};

std::optional<CentralDirectory> centralDirectory(const QByteArray& bytes) {
    const auto end = endRecord(bytes);
    if (!end) {
        return std::nullopt;
    }
    // The offset is at +16 (4 bytes) and the entry count at +10 (2 bytes); a cut-off field reads
    // as 0, which leaves nothing to walk.
    CentralDirectory dir{leNumber(bytes, *end + 16, 4).value_or(0), leNumber(bytes, *end + 10, 2).value_or(0)};
    if (dir.offset != 0xFFFFFFFF && dir.entries != 0xFFFF) {
        return dir;
    }
    // A Zip64 archive keeps the real values in its own end record, found through a locator.
    if (*end < 20 || leNumber(bytes, *end - 20, 4) != kEnd64LocatorSignature) {
        return std::nullopt;
    }
    const auto end64 = leNumber(bytes, *end - 20 + 8, 8);
    if (!end64 || leNumber(bytes, *end64, 4) != kEnd64Signature) {
        return std::nullopt;
    }
    return CentralDirectory{leNumber(bytes, *end64 + 48, 8).value_or(0), leNumber(bytes, *end64 + 32, 8).value_or(0)};
}

}  // namespace

bool anyNameHoldsNul(const QByteArray& bytes) {
    const auto dir = centralDirectory(bytes);
    if (!dir) {
        return false;
    }
    std::uint64_t at = dir->offset;
    // Each record is 46 fixed bytes followed by the name, extra field and comment, whose lengths
    // are stored at +28, +30 and +32.
    for (std::uint64_t entry = 0; entry < dir->entries && at < static_cast<std::uint64_t>(bytes.size()); ++entry) {
        const auto nameLength = leNumber(bytes, at + 28, 2);
        const auto extraLength = leNumber(bytes, at + 30, 2);
        const auto commentLength = leNumber(bytes, at + 32, 2);
        if (leNumber(bytes, at, 4) != kEntrySignature || !nameLength || !extraLength || !commentLength ||
            at + kEntrySize + *nameLength > static_cast<std::uint64_t>(bytes.size())) {
            return false;
        }
        if (std::memchr(bytes.constData() + at + kEntrySize, 0, *nameLength) != nullptr) {
            return true;
        }
        at += kEntrySize + *nameLength + *extraLength + *commentLength;
    }
    return false;
}

}  // namespace zipfiles
