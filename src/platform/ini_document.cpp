/*
 * Holds settings bytes as Line records that keep each line's raw bytes, line break and encoding
 * next to its parsed kind, name and value; bytes() concatenates text and break, so an untouched
 * document gives back its input byte for byte. Lookups go through findSection, which gives the
 * header's index and the next header's, then findKey inside that range; names compare without case
 * and the first match wins. Edits replace or insert whole Line records built by makeLine, with new
 * text encoded in the document's prevailing encoding and ended with the file's first line break.
 */
#include "platform/ini_document.h"

namespace ini {
namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The length of the line break that starts at `at` (0 when there is none).
qsizetype breakLength(const QByteArray& bytes, qsizetype at) {
    // The caller keeps at inside the array.
    if (bytes[at] == '\n') {
        return 1;
    }
    if (bytes[at] == '\r') {
        // CR followed by LF is one break of two bytes; a lone CR is a break of one.
        return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
    }
    return 0;
}

}  // namespace

Document::Line Document::makeLine(QByteArray text, QByteArray eol, bool first) {
    Line line;
    line.eol = std::move(eol);
    // A byte order mark counts only on the first line; it stays in text, so bytes() writes it
    // back, but is left out of decoding and parsing.
    const bool bom = first && text.startsWith(kUtf8Bom);
    const DecodedLine decoded = decodeLine(bom ? text.mid(kUtf8Bom.size()) : text);
    line.text = std::move(text);
    line.encoding = decoded.encoding;
    const QString trimmed = decoded.text.trimmed();
    if (trimmed.isEmpty()) {
        line.kind = Kind::Blank;
    } else if (trimmed.startsWith(QLatin1Char('['))) {
        // The name ends at the first "]", so a comment after the header may hold brackets.
        const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
        // "[abc" with no "]" stays an Other line; "[]" becomes a section with an empty name.
        if (close > 0) {
            line.kind = Kind::Section;
            line.name = trimmed.mid(1, close - 1).trimmed();
        }
    } else if (const qsizetype eq = trimmed.indexOf(QLatin1Char('=')); eq > 0 && !trimmed.startsWith(';')) {
        line.kind = Kind::Key;
        line.name = trimmed.left(eq).trimmed();
        line.value = trimmed.mid(eq + 1).trimmed();
    }
    return line;
}

Document Document::parse(const QByteArray& bytes) {
    Document doc;
    bool eolKnown = false;
    bool utf8Text = false;
    bool windowsText = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const qsizetype length = breakLength(bytes, i);
        if (length == 0) {
            continue;
        }
        QByteArray eol = bytes.mid(i, length);
        if (!eolKnown) {
            doc.eol_ = eol;
            eolKnown = true;
        }
        doc.lines_.push_back(makeLine(bytes.mid(start, i - start), std::move(eol), doc.lines_.empty()));
        // Moves past the LF of a CRLF so it is not read as a second break.
        i += length - 1;
        start = i + 1;
    }
    // Text after the last break becomes a line with an empty break.
    if (start < bytes.size()) {
        doc.lines_.push_back(makeLine(bytes.mid(start), {}, doc.lines_.empty()));
    }
    for (const Line& line : doc.lines_) {
        // ASCII lines decode as Utf8, so they count toward neither encoding.
        windowsText = windowsText || line.encoding == LineEncoding::Windows1252;
        utf8Text = utf8Text || (line.encoding == LineEncoding::Utf8 && !isAscii(line.text));
    }
    // New lines use Windows-1252 only when some line needed it and no line held non-ASCII UTF-8;
    // an all-ASCII file stays Utf8.
    doc.encoding_ = windowsText && !utf8Text ? LineEncoding::Windows1252 : LineEncoding::Utf8;
    return doc;
}

QByteArray Document::bytes() const {
    QByteArray bytes;
    for (const Line& line : lines_) {
        bytes += line.text;
        bytes += line.eol;
    }
    return bytes;
}

std::optional<Document::SectionRange> Document::findSection(const QString& section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section && sameName(lines_[i].name, section)) {
            std::size_t end = i + 1;
            // A section runs to the next header; key lines above the first header belong to no
            // section and are never found.
            while (end < lines_.size() && lines_[end].kind != Kind::Section) {
                ++end;
            }
            return SectionRange{i, end};
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> Document::findKey(const SectionRange& range, const QString& key) const {
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        if (lines_[i].kind == Kind::Key && sameName(lines_[i].name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<QString> Document::value(const QString& section, const QString& key) const {
    const std::optional<SectionRange> range = findSection(section);
    const std::optional<std::size_t> line = range ? findKey(*range, key) : std::nullopt;
    return line ? std::optional<QString>(lines_[*line].value) : std::nullopt;
}

QByteArray Document::encodeNew(const QString& text) const { return encodeLine(text, encoding_); }

void Document::terminate(std::size_t index) {
    // An unterminated last line gets the file's break before a line is added after it.
    if (lines_[index].eol.isEmpty()) {
        lines_[index].eol = eol_;
    }
}

void Document::insertLine(std::size_t at, const QString& text) {
    if (at > 0) {
        terminate(at - 1);
    }
    Line line = makeLine(encodeNew(text), eol_, at == 0);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

void Document::setValue(const QString& section, const QString& key, const QString& value) {
    const QString keyLine = key + QLatin1Char('=') + value;
    const std::optional<SectionRange> range = findSection(section);
    if (!range) {
        // A missing section is appended at the end of the file together with its key.
        insertLine(lines_.size(), QLatin1Char('[') + section + QLatin1Char(']'));
        insertLine(lines_.size(), keyLine);
        return;
    }
    if (const std::optional<std::size_t> index = findKey(*range, key)) {
        // The line keeps its own encoding and line break; only the name's spelling is the file's.
        Line& old = lines_[*index];
        // The key keeps its old spelling: writing KEY=1 over a line "Key=0" gives "Key=1".
        old = makeLine(encodeLine(old.name + QLatin1Char('=') + value, old.encoding), old.eol, *index == 0);
        return;
    }
    // A new key goes after the section's last non-blank line, so the blank lines that separate it
    // from the next section stay where they are.
    std::size_t at = range->end;
    // Header at 2, keys at 3 and 4, blanks at 5 and 6, next header at 7: at steps back from 7 to
    // 5, and the key is inserted at 5.
    while (at > range->header + 1 && lines_[at - 1].kind == Kind::Blank) {
        --at;
    }
    insertLine(at, keyLine);
}

bool Document::removeKey(const QString& section, const QString& key) {
    const std::optional<SectionRange> range = findSection(section);
    const std::optional<std::size_t> index = range ? findKey(*range, key) : std::nullopt;
    if (!index) {
        return false;
    }
    // Only the first matching line goes; a later duplicate in the same section then becomes the
    // key's value.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*index));
    return true;
}

}  // namespace ini
