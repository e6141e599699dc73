/*
 * Reads a vendor file's bytes, converts them to UTF-8 and parses them with pugixml, recording
 * where a failed parse stopped. readFile passes the raw bytes to toUtf8, which chooses the source
 * encoding in a fixed order: first a non-UTF-8 byte-order mark, then a declared Windows code page,
 * then a UTF-8 validity check when no other encoding is declared. Anything else passes through
 * unchanged. VendorDocument::parse loads that UTF-8 text into its own pugi document and, on
 * failure, turns pugixml's byte offset into a line, a column and the text of the source line.
 */
#include "xmlimport/xmldocument.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <array>

#include "platform/apperror.h"
#include "platform/paths.h"

namespace xmldocument {

namespace {

// windows-1252 at 0x80-0x9F; the five unassigned bytes keep their Latin-1 meaning.
constexpr std::array<char16_t, 32> kCp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Each byte becomes exactly one UTF-16 unit, which is why one unit per byte is reserved. Bytes
// 0x80-0x9F are looked up in the table at b - 0x80 (byte 0x85 reads entry 5); every other byte
// keeps its own value as the code point. The result is then re-encoded, so one input byte yields
// one to three UTF-8 bytes.
QByteArray fromCp1252(const QByteArray& raw) {
    QString text;
    text.reserve(raw.size());
    for (const char byte : raw) {
        const auto b = static_cast<unsigned char>(byte);
        text += QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t{b});
    }
    return text.toUtf8();
}

// The length of the UTF-8 sequence a lead byte starts, with the bits it contributes and the
// smallest code point a sequence of that length may hold; length 0 for a byte no sequence starts with.
struct Utf8Lead {
    int length = 0;
    // The payload bits of the lead byte, which become the high bits of the code point before the
    // continuation bytes are shifted in.
    unsigned int bits = 0;
    // A decoded value below this is an overlong encoding of a shorter sequence.
    unsigned int least = 0;
};

// The masks test the lead byte's high bits against 110xxxxx, 1110xxxx and 11110xxx; for example,
// 0xC3 gives {2, 0x03, 0x80}. Continuation bytes (10xxxxxx) and bytes 0xF8-0xFF fall through to
// length 0.
Utf8Lead utf8Lead(unsigned char b) {
    if ((b & 0xE0) == 0xC0) {
        return {2, b & 0x1Fu, 0x80};
    }
    if ((b & 0xF0) == 0xE0) {
        return {3, b & 0x0Fu, 0x800};
    }
    if ((b & 0xF8) == 0xF0) {
        return {4, b & 0x07u, 0x10000};
    }
    return {};
}

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing
// above U+10FFFF, no sequence cut short.
bool isValidUtf8(const QByteArray& raw) {
    const auto* p = reinterpret_cast<const unsigned char*>(raw.constData());
    const auto* end = p + raw.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const Utf8Lead lead = utf8Lead(*p);
        // end - p counts the bytes left, the lead included, so a three-byte lead with only two
        // bytes remaining fails here.
        if (lead.length == 0 || end - p < lead.length) {
            return false;
        }
        unsigned int code = lead.bits;
        for (int i = 1; i < lead.length; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                return false;
            }
            // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, which
            // is not below 0x80 and so passes.
            code = (code << 6) | (p[i] & 0x3Fu);
        }
        // C0 80 decodes to 0, below least 0x80, and is rejected as overlong. F4 90 80 80 decodes
        // to 0x110000 and is rejected as past the Unicode range.
        if (code < lead.least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        p += lead.length;
    }
    return true;
}

// The encoding named by the XML declaration, in lower case; "" when there is none.
QString declaredEncoding(const QByteArray& raw) {
    // Only the first 200 bytes are searched, read as Latin-1 so that every byte maps to a
    // character. The declaration must open the text after optional whitespace.
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*<\?xml[^>]*?encoding\s*=\s*["']([A-Za-z0-9._-]+)["'])"));
    const auto match = declaration.match(QString::fromLatin1(raw.left(200)));
    // Lower-casing here lets the comparisons in isWindowsCodePage and toUtf8 ignore case.
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// Every name listed here is decoded as windows-1252. For pure ASCII text that changes nothing, and
// ISO-8859-1 differs from it only at 0x80-0x9F.
bool isWindowsCodePage(const QString& encoding) {
    return encoding == QLatin1String("windows-1252") || encoding == QLatin1String("cp1252") ||
           encoding == QLatin1String("iso-8859-1") || encoding == QLatin1String("latin1") ||
           encoding == QLatin1String("iso8859-1") || encoding == QLatin1String("us-ascii");
}

// At most 800 bytes of the line are decoded, enough for 200 characters of up to four bytes each,
// so a file written on one long line is not decoded whole.
QString sourceLine(const QByteArray& utf8, qsizetype lineStart) {
    qsizetype end = utf8.indexOf('\n', lineStart);
    if (end < 0) {
        end = utf8.size();
    }
    return QString::fromUtf8(utf8.mid(lineStart, std::min<qsizetype>(end - lineStart, 800))).left(200).trimmed();
}

}  // namespace

// Existence is tested before opening so that a missing file and an unreadable one raise different
// errors. bytes is the raw size, taken before conversion, because the UTF-8 text can be longer.
FileText readFile(const std::filesystem::path& file) {
    QFile in(paths::fromPath(file));
    if (!in.exists()) {
        throw AppError(err::FileNotFound, paths::fromPath(file));
    }
    if (!in.open(QIODevice::ReadOnly)) {
        throw AppError(err::PathFileAccess, paths::fromPath(file));
    }
    const QByteArray raw = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        throw AppError(err::PathFileAccess, paths::fromPath(file));
    }
    return FileText{raw.size(), toUtf8(raw)};
}

QByteArray toUtf8(const QByteArray& raw) {
    // A byte-order mark for any Unicode form other than UTF-8 decides the encoding ahead of any
    // declaration. A UTF-8 mark falls through to the checks below.
    if (auto bom = QStringConverter::encodingForData(raw); bom && *bom != QStringConverter::Utf8) {
        QStringDecoder decoder(*bom);
        return QString(decoder(raw)).toUtf8();
    }
    const QString declared = declaredEncoding(raw);
    if (isWindowsCodePage(declared)) {
        return fromCp1252(raw);
    }
    // A declared name that is neither UTF-8 nor a Windows code page leaves the bytes unchanged.
    // Only undeclared or UTF-8-declared text is validated.
    const bool foreignDeclared =
        !declared.isEmpty() && declared != QLatin1String("utf-8") && declared != QLatin1String("utf8");
    // For example, a file declaring utf-8 but holding a lone 0xE9 byte fails validation and is
    // read as windows-1252.
    if (!foreignDeclared && !isValidUtf8(raw)) {
        return fromCp1252(raw);
    }
    return raw;
}

bool VendorDocument::parse(const QByteArray& utf8, const QString& url) {
    // Resetting failure_ keeps a later successful parse from reporting an earlier failure.
    failure_ = ParseFailure{};
    const pugi::xml_parse_result result =
        doc_.load_buffer(utf8.constData(), static_cast<size_t>(utf8.size()), pugi::parse_default, pugi::encoding_utf8);
    if (result) {
        return true;
    }
    const qsizetype offset = std::clamp<qsizetype>(result.offset, 0, utf8.size());
    // Example: for "ab\ncd" at offset 4, the last newline before it is at 2, so lineStart is 3,
    // line is 2 (one newline in "ab\nc", plus 1) and linePos is 4 - 3 + 1 = 2.
    const qsizetype lineStart = offset == 0 ? 0 : utf8.lastIndexOf('\n', offset - 1) + 1;
    failure_.code = static_cast<int>(result.status);
    failure_.reason = QString::fromUtf8(result.description()) + QLatin1Char('\n');
    failure_.line = utf8.left(offset).count('\n') + 1;
    failure_.linePos = offset - lineStart + 1;
    failure_.filePos = offset;
    failure_.sourceText = sourceLine(utf8, lineStart);
    failure_.url = url;
    return false;
}

}  // namespace xmldocument
