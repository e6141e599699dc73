#pragma once
// A settings file held as its lines. Every line keeps its own bytes, line break and encoding, so an
// edit changes only the line it is about and the rest of the file stays byte for byte.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "platform/ini_encoding.h"

namespace ini {

class Document {
public:
    // Lines end at CR, LF or CRLF alike.
    static Document parse(const QByteArray& bytes);
    QByteArray bytes() const;

    // The key's value as the file holds it: trimmed, quotes not yet stripped.
    std::optional<QString> value(const QString& section, const QString& key) const;
    // Rewrites the key's line, or adds the key (and its section) where it belongs.
    void setValue(const QString& section, const QString& key, const QString& value);
    // False when the file holds no such key.
    bool removeKey(const QString& section, const QString& key);

private:
    enum class Kind { Other, Blank, Section, Key };
    struct Line {
        QByteArray text;  // without its line break
        QByteArray eol;   // "\r\n", "\n", "\r", or "" for an unterminated last line
        LineEncoding encoding = LineEncoding::Utf8;
        Kind kind = Kind::Other;
        QString name;
        QString value;
    };
    struct SectionRange {
        std::size_t header;
        std::size_t end;  // the next section's header, or the end of the file
    };

    static Line makeLine(QByteArray text, QByteArray eol, bool first);
    std::optional<SectionRange> findSection(const QString& section) const;
    std::optional<std::size_t> findKey(const SectionRange& range, const QString& key) const;
    QByteArray encodeNew(const QString& text) const;
    void terminate(std::size_t index);
    void insertLine(std::size_t at, const QString& text);

    std::vector<Line> lines_;
    QByteArray eol_ = "\n";                       // for added lines: the file's own convention, LF for a new file
    LineEncoding encoding_ = LineEncoding::Utf8;  // for added lines: Windows-1252 in a file written so
};

}  // namespace ini
