/*
 * Decides how each settings line is read and written: decodeLine takes ASCII or valid UTF-8 as
 * UTF-8 and anything else as Windows-1252, mapping bytes through a table for 0x80 to 0x9F.
 * encodeLine writes Windows-1252 only when asked to and only when those bytes would decode as
 * Windows-1252 again, so a line read back keeps the encoding it was written in.
 */
#include "platform/ini_encoding.h"

#include <QStringDecoder>
#include <array>
#include <optional>

namespace ini {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes it leaves undefined map to
// the control characters of the same value, as Windows itself maps them, so every byte reads as
// some character and writes back as the same byte.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Bytes below 0x80 and from 0xA0 map to the character of the same value, as in Latin-1.
        text[i] = byte >= 0x80 && byte < 0xA0 ? QChar(kHighControls[byte - 0x80]) : QChar(byte);
    }
    return text;
}

std::optional<char> windows1252Byte(QChar c) {
    const char16_t code = c.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        return static_cast<char>(code);
    }
    // Any other character is looked up among the 32 table entries and written as its position
    // after 0x80.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == code) {
            return static_cast<char>(0x80 + i);
        }
    }
    // A character Windows-1252 cannot hold makes encodeLine fall back to UTF-8.
    return std::nullopt;
}

std::optional<QByteArray> toWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const std::optional<char> byte = windows1252Byte(c);
        if (!byte) {
            return std::nullopt;
        }
        bytes += *byte;
    }
    return bytes;
}

std::optional<QString> fromStrictUtf8(const QByteArray& bytes) {
    // Stateless makes each call decode on its own, and hasError reports any invalid sequence.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

bool isAscii(const QByteArray& bytes) {
    for (const char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 0x80) {
            return false;
        }
    }
    return true;
}

DecodedLine decodeLine(const QByteArray& bytes) {
    if (isAscii(bytes)) {
        // ASCII reads the same in both encodings and is recorded as Utf8.
        return {QString::fromLatin1(bytes), LineEncoding::Utf8};
    }
    if (std::optional<QString> text = fromStrictUtf8(bytes)) {
        return {*text, LineEncoding::Utf8};
    }
    return {fromWindows1252(bytes), LineEncoding::Windows1252};
}

QByteArray encodeLine(const QString& text, LineEncoding preferred) {
    if (preferred == LineEncoding::Windows1252) {
        const std::optional<QByteArray> bytes = toWindows1252(text);
        // Windows-1252 bytes that happen to form valid UTF-8 would read back as UTF-8 text, so
        // UTF-8 is written instead.
        if (bytes && (isAscii(*bytes) || !fromStrictUtf8(*bytes))) {
            return *bytes;
        }
    }
    return text.toUtf8();
}

}  // namespace ini
