/*
 * Builds a legacy Excel workbook in memory. bytes() first collects every text cell into one
 * shared-string table. It then writes the workbook-globals records (fonts, cell formats, one
 * BOUNDSHEET per sheet, the table) and one worksheet substream per sheet. Last, it wraps that
 * record stream as the Workbook stream of a compound file. Sheet offsets are only known after the
 * globals are written, so their places are remembered and patched afterwards. All numbers are
 * written little-endian, whatever the host's byte order.
 */
#include "support/xls_builder.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

// ---- little-endian byte writing ----------------------------------------------------------------

void putU8(QByteArray& out, std::uint8_t value) { out.append(static_cast<char>(value)); }

void putU16(QByteArray& out, std::uint16_t value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void putU32(QByteArray& out, std::uint32_t value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The double's bits are copied unchanged and only their byte order is fixed, so a value such as
// 101.0 is stored exactly.
void putDouble(QByteArray& out, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    out.append(bytes, 8);
}

// Writes UTF-16 code units with no length and no terminator; each caller writes the length itself.
void putUtf16(QByteArray& out, const QString& text) {
    for (QChar c : text) {
        putU16(out, c.unicode());
    }
}

void setU32(QByteArray& out, qsizetype at, std::uint32_t value) { qToLittleEndian(value, out.data() + at); }

// ---- BIFF8 records -----------------------------------------------------------------------------

constexpr std::uint16_t kBOF = 0x0809;
constexpr std::uint16_t kEOF = 0x000A;
constexpr std::uint16_t kCodePage = 0x0042;
constexpr std::uint16_t kDateMode = 0x0022;
constexpr std::uint16_t kFont = 0x0031;
constexpr std::uint16_t kXF = 0x00E0;
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kSST = 0x00FC;
constexpr std::uint16_t kDimensions = 0x0200;
constexpr std::uint16_t kLabelSST = 0x00FD;
constexpr std::uint16_t kNumber = 0x0203;
constexpr std::uint16_t kCellXF = 15;  // the first cell format after the 15 style formats

// Every record is a 2-byte type, a 2-byte length and the data, so the data starts 4 bytes after
// the record. No continuation records are written, so data past 8224 bytes, such as a large
// shared-string table, throws instead.
void record(QByteArray& out, std::uint16_t type, const QByteArray& data) {
    if (data.size() > 8224) {
        throw std::length_error("an XLS record longer than BIFF8 allows");
    }
    putU16(out, type);
    putU16(out, static_cast<std::uint16_t>(data.size()));
    out.append(data);
}

QByteArray bof(std::uint16_t kind) {
    QByteArray data;
    putU16(data, 0x0600);  // BIFF8
    putU16(data, kind);    // 0x0005 workbook globals, 0x0010 worksheet
    putU16(data, 0x0DBB);
    putU16(data, 0x07CC);
    putU32(data, 0);
    putU32(data, 0x06);
    return data;
}

QByteArray u16Record(std::uint16_t value) {
    QByteArray data;
    putU16(data, value);
    return data;
}

QByteArray font() {
    QByteArray data;
    putU16(data, 200);  // height in twentieths of a point
    putU16(data, 0);
    putU16(data, 0x7FFF);
    putU16(data, 400);
    putU16(data, 0);
    putU8(data, 0);
    putU8(data, 0);
    putU8(data, 0);
    putU8(data, 0);
    const QString name = QStringLiteral("Arial");
    putU8(data, static_cast<std::uint8_t>(name.size()));
    putU8(data, 1);  // UTF-16
    putUtf16(data, name);
    return data;
}

// bytes() writes 15 of these with style set and one without; that last one is format index 15, the
// kCellXF every cell refers to.
QByteArray xf(bool style) {
    QByteArray data;
    putU16(data, 0);                        // font
    putU16(data, 0);                        // number format: General
    putU16(data, style ? 0xFFF5 : 0x0001);  // a style format, or a locked cell format of style 0
    data.append(14, '\0');
    return data;
}

QByteArray boundSheet(const QString& name) {
    QByteArray data;
    putU32(data, 0);  // the sheet's BOF offset, set once known
    putU8(data, 0);   // visible
    putU8(data, 0);   // worksheet
    putU8(data, static_cast<std::uint8_t>(name.size()));
    putU8(data, 1);
    putUtf16(data, name);
    return data;
}

// uses counts every text cell, while the list holds each text once; cells refer to a text by its
// index here.
QByteArray sst(const QStringList& strings, std::uint32_t uses) {
    QByteArray data;
    putU32(data, uses);
    putU32(data, static_cast<std::uint32_t>(strings.size()));
    for (const QString& s : strings) {
        putU16(data, static_cast<std::uint16_t>(s.size()));
        putU8(data, 1);
        putUtf16(data, s);
    }
    return data;
}

// columns is the length of the longest row, so rows of different lengths are allowed.
QByteArray dimensions(std::uint32_t rows, std::uint16_t columns) {
    QByteArray data;
    putU32(data, 0);
    putU32(data, rows);
    putU16(data, 0);
    putU16(data, columns);
    putU16(data, 0);
    return data;
}

QByteArray cellHead(int row, int column) {
    QByteArray data;
    putU16(data, static_cast<std::uint16_t>(row));
    putU16(data, static_cast<std::uint16_t>(column));
    putU16(data, kCellXF);
    return data;
}

// ---- the compound file around the "Workbook" stream --------------------------------------------

constexpr int kSector = 512;
constexpr std::uint32_t kFree = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
// Streams shorter than this live in the mini stream; the workbook is padded past it instead.
constexpr int kMiniStreamCutoff = 4096;

// Each entry is 128 bytes: a 64-byte name field, then the name's byte length counting a
// terminating character (Workbook gives 18), type, colour, two sibling links set to none, the
// child, 36 zero bytes, the first sector and the size. Four entries fill one 512-byte sector.
QByteArray directoryEntry(const QString& name, std::uint8_t type, std::uint32_t child, std::uint32_t start,
                          std::uint32_t size) {
    QByteArray entry;
    putUtf16(entry, name);
    entry.append(64 - entry.size(), '\0');
    putU16(entry, name.isEmpty() ? 0 : static_cast<std::uint16_t>((name.size() + 1) * 2));
    putU8(entry, type);
    putU8(entry, 1);  // black
    putU32(entry, kFree);
    putU32(entry, kFree);
    putU32(entry, child);
    entry.append(16 + 4 + 16, '\0');  // class id, state bits, times
    putU32(entry, start);
    putU32(entry, size);
    putU32(entry, 0);
    return entry;
}

// Lays the file out as the header, then sector 0 for the FAT, sector 1 for the directory and the
// stream from sector 2 on. One FAT sector holds 128 four-byte entries and two are taken, so at
// most 126 stream sectors fit; a 1000-byte stream is padded to 4096 bytes, i.e. 8 sectors.
QByteArray compoundFile(QByteArray stream) {
    const auto streamSize = static_cast<std::uint32_t>(stream.size());
    if (stream.size() < kMiniStreamCutoff) {
        stream.append(kMiniStreamCutoff - stream.size(), '\0');
    }
    const int streamSectors = static_cast<int>((stream.size() + kSector - 1) / kSector);
    if (2 + streamSectors > kSector / 4) {
        throw std::length_error("an XLS fixture larger than one FAT sector maps");
    }
    stream.append(streamSectors * kSector - stream.size(), '\0');

    QByteArray header;
    header.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(16, '\0');
    putU16(header, 0x003E);
    putU16(header, 0x0003);
    putU16(header, 0xFFFE);
    putU16(header, 9);  // 512-byte sectors
    putU16(header, 6);  // 64-byte mini sectors
    header.append(6, '\0');
    putU32(header, 0);  // directory sectors (version 3: 0)
    putU32(header, 1);  // FAT sectors
    putU32(header, 1);  // first directory sector
    putU32(header, 0);
    putU32(header, kMiniStreamCutoff);
    putU32(header, kEndOfChain);  // no mini FAT
    putU32(header, 0);
    putU32(header, kEndOfChain);  // no DIFAT sectors
    putU32(header, 0);
    putU32(header, 0);  // the FAT is sector 0
    // The fields so far take 76 bytes; the first FAT-location slot, just written, names sector 0,
    // and the remaining slots up to 512 bytes are marked free.
    while (header.size() < kSector) {
        putU32(header, kFree);
    }

    QByteArray fat;
    putU32(fat, kFatSector);
    putU32(fat, kEndOfChain);  // the directory
    // Chains the stream sectors in order: with 8 stream sectors, FAT entry 2 points to 3, entry 3
    // to 4 and so on up to entry 9, which ends the chain.
    for (int i = 0; i < streamSectors; ++i) {
        putU32(fat, i + 1 < streamSectors ? static_cast<std::uint32_t>(i + 3) : kEndOfChain);
    }
    while (fat.size() < kSector) {
        putU32(fat, kFree);
    }

    QByteArray directory;
    // The root's child is entry 1, the Workbook stream; the two empty entries only fill out the
    // directory sector.
    directory.append(directoryEntry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0));
    directory.append(directoryEntry(QStringLiteral("Workbook"), 2, kFree, 2, streamSize));
    directory.append(directoryEntry(QString(), 0, kFree, 0, 0));
    directory.append(directoryEntry(QString(), 0, kFree, 0, 0));

    return header + fat + directory + stream;
}

}  // namespace

XlsWorkbook& XlsWorkbook::addSheet(const QString& name, std::vector<Row> rows) {
    sheets_.push_back({name, std::move(rows)});
    return *this;
}

QByteArray XlsWorkbook::bytes() const {
    QStringList strings;
    std::uint32_t uses = 0;
    for (const Sheet& sheet : sheets_) {
        for (const Row& row : sheet.rows) {
            for (const Cell& cell : row) {
                // Example: cells "A", "B", "A" give uses 3 and strings A, B, and the third cell
                // later refers to index 0.
                if (const auto* text = std::get_if<QString>(&cell)) {
                    ++uses;
                    if (!strings.contains(*text)) {
                        strings.append(*text);
                    }
                }
            }
        }
    }

    QByteArray stream;
    record(stream, kBOF, bof(0x0005));
    record(stream, kCodePage, u16Record(0x04B0));
    record(stream, kDateMode, u16Record(0));
    for (int i = 0; i < 5; ++i) {
        record(stream, kFont, font());
    }
    for (int i = 0; i < 16; ++i) {
        record(stream, kXF, xf(i < 15));
    }
    // Remembers where each BOUNDSHEET's offset field lands, just past the record's 4-byte header.
    std::vector<qsizetype> offsetAt;
    for (const Sheet& sheet : sheets_) {
        offsetAt.push_back(stream.size() + 4);
        record(stream, kBoundSheet, boundSheet(sheet.name));
    }
    record(stream, kSST, sst(strings, uses));
    record(stream, kEOF, {});

    for (std::size_t s = 0; s < sheets_.size(); ++s) {
        // The sheet's BOF starts at the current end of the stream, and that position is written
        // into its BOUNDSHEET record.
        setU32(stream, offsetAt[s], static_cast<std::uint32_t>(stream.size()));
        const Sheet& sheet = sheets_[s];
        std::size_t columns = 0;
        for (const Row& row : sheet.rows) {
            columns = std::max(columns, row.size());
        }
        record(stream, kBOF, bof(0x0010));
        record(stream, kDimensions,
               dimensions(static_cast<std::uint32_t>(sheet.rows.size()), static_cast<std::uint16_t>(columns)));
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
                const Cell& cell = sheet.rows[r][c];
                QByteArray data = cellHead(static_cast<int>(r), static_cast<int>(c));
                // Empty cells write no record but still count towards the row's width.
                if (const auto* text = std::get_if<QString>(&cell)) {
                    putU32(data, static_cast<std::uint32_t>(strings.indexOf(*text)));
                    record(stream, kLabelSST, data);
                } else if (const auto* number = std::get_if<double>(&cell)) {
                    putDouble(data, *number);
                    record(stream, kNumber, data);
                }
            }
        }
        record(stream, kEOF, {});
    }
    return compoundFile(stream);
}

void XlsWorkbook::write(const std::filesystem::path& file) const {
    QFile out(QString::fromStdString(file.string()));
    // Throws when the file cannot be opened or written, so the test stops at once.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes()) < 0) {
        throw std::runtime_error("cannot write the XLS fixture " + file.string());
    }
}
