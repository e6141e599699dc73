#pragma once
// The text encoding of settings-file lines. A settings file may hold lines written by a Windows
// editor in its ANSI code page beside lines written as UTF-8, so each line is decoded on its own:
// as UTF-8 where its bytes are valid UTF-8, else as Windows-1252.

#include <QByteArray>
#include <QString>

namespace ini {

enum class LineEncoding { Utf8, Windows1252 };

struct DecodedLine {
    QString text;
    LineEncoding encoding = LineEncoding::Utf8;
};

DecodedLine decodeLine(const QByteArray& bytes);

// The bytes of `text` in `preferred`. Text that Windows-1252 cannot hold, or whose Windows-1252
// bytes would read back as UTF-8, is written as UTF-8, so every line reads back as it was written.
QByteArray encodeLine(const QString& text, LineEncoding preferred);

bool isAscii(const QByteArray& bytes);

}  // namespace ini
