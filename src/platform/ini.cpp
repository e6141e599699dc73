#include "platform/ini.h"

#include <QFile>
#include <QStringDecoder>
#include <optional>
#include <vector>

#include "platform/apperror.h"
#include "platform/paths.h"

namespace ini {
namespace {

// The file as it was read: every line keeps its own bytes and terminator, so a write changes only
// the line it is about and the rest of the file stays byte for byte.
struct Document {
    std::vector<QByteArray> lines;
    QByteArray eol = "\n";  // for added lines: the file's own convention, LF for a new file
    bool latin1 = false;    // a file written by a Windows editor is often not UTF-8
};

struct Entry {
    enum Kind { Other, Section, Key } kind = Other;
    QString name;
    QString value;
};

const QByteArray utf8Bom("\xEF\xBB\xBF");

QByteArray withoutTerminator(const QByteArray& line) {
    qsizetype end = line.size();
    if (end > 0 && line[end - 1] == '\n') {
        --end;
        if (end > 0 && line[end - 1] == '\r') {
            --end;
        }
    }
    return line.left(end);
}

bool hasTerminator(const QByteArray& line) { return line.endsWith('\n'); }

QString decode(const Document& doc, QByteArray bytes) {
    if (bytes.startsWith(utf8Bom)) {
        bytes.remove(0, utf8Bom.size());
    }
    return doc.latin1 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
}

QByteArray encode(const Document& doc, const QString& text) { return doc.latin1 ? text.toLatin1() : text.toUtf8(); }

Entry parse(const QString& raw) {
    const QString text = raw.trimmed();
    Entry entry;
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.lastIndexOf(QLatin1Char(']'));
        if (close > 0) {
            entry.kind = Entry::Section;
            entry.name = text.mid(1, close - 1).trimmed();
        }
        return entry;
    }
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (text.startsWith(QLatin1Char(';')) || eq <= 0) {
        return entry;
    }
    entry.kind = Entry::Key;
    entry.name = text.left(eq).trimmed();
    entry.value = text.mid(eq + 1).trimmed();
    return entry;
}

Entry parseLine(const Document& doc, std::size_t index) {
    return parse(decode(doc, withoutTerminator(doc.lines[index])));
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString stripQuotes(const QString& value) {
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front()) {
        return value.mid(1, value.size() - 2);
    }
    return value;
}

void splitLines(const QByteArray& bytes, Document& doc) {
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype nl = bytes.indexOf('\n', start);
        const qsizetype end = nl < 0 ? bytes.size() : nl + 1;
        doc.lines.push_back(bytes.mid(start, end - start));
        start = end;
    }
    for (const QByteArray& line : doc.lines) {
        if (hasTerminator(line)) {
            doc.eol = line.endsWith("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
            break;
        }
    }
}

// A missing file is an empty document; a file that exists but cannot be read gives nothing.
std::optional<Document> load(const std::filesystem::path& path) {
    Document doc;
    QFile file(paths::fromPath(path));
    if (!file.exists()) {
        return doc;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8.decode(bytes);  // decoding is what sets hasError()
    doc.latin1 = utf8.hasError();
    splitLines(bytes, doc);
    return doc;
}

bool save(const std::filesystem::path& path, const Document& doc) {
    QByteArray bytes;
    for (const QByteArray& line : doc.lines) {
        bytes += line;
    }
    try {
        paths::writeFileAtomic(path, bytes);
        return true;
    } catch (const AppError&) {
        return false;
    }
}

struct SectionRange {
    std::size_t header;
    std::size_t end;  // the next section's header, or the end of the file
};

std::optional<SectionRange> findSection(const Document& doc, const QString& section) {
    for (std::size_t i = 0; i < doc.lines.size(); ++i) {
        const Entry entry = parseLine(doc, i);
        if (entry.kind == Entry::Section && sameName(entry.name, section)) {
            std::size_t end = i + 1;
            while (end < doc.lines.size() && parseLine(doc, end).kind != Entry::Section) {
                ++end;
            }
            return SectionRange{i, end};
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const Document& doc, const SectionRange& range, const QString& key) {
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const Entry entry = parseLine(doc, i);
        if (entry.kind == Entry::Key && sameName(entry.name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

bool isBlank(const Document& doc, std::size_t index) {
    return decode(doc, withoutTerminator(doc.lines[index])).trimmed().isEmpty();
}

// Names that would read back as something else (or as several lines) are refused.
bool validName(const QString& name, QLatin1Char forbidden) {
    return !name.isEmpty() && !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r')) &&
           !name.contains(forbidden);
}

bool validKey(const QString& key) {
    return validName(key, QLatin1Char('=')) && !key.startsWith(QLatin1Char(';')) && !key.startsWith(QLatin1Char('['));
}

void ensureTerminated(Document& doc, std::size_t index) {
    if (!hasTerminator(doc.lines[index])) {
        doc.lines[index] += doc.eol;
    }
}

void appendSection(Document& doc, const QString& section, const QByteArray& keyLine) {
    if (!doc.lines.empty()) {
        ensureTerminated(doc, doc.lines.size() - 1);
    }
    doc.lines.push_back(encode(doc, QLatin1Char('[') + section + QLatin1Char(']')) + doc.eol);
    doc.lines.push_back(keyLine + doc.eol);
}

// A new key goes after the section's last non-blank line, so the blank lines that separate it
// from the next section stay where they are.
void insertKey(Document& doc, const SectionRange& range, const QByteArray& keyLine) {
    std::size_t at = range.end;
    while (at > range.header + 1 && isBlank(doc, at - 1)) {
        --at;
    }
    ensureTerminated(doc, at - 1);
    doc.lines.insert(doc.lines.begin() + static_cast<std::ptrdiff_t>(at), keyLine + doc.eol);
}

void rewriteKey(Document& doc, std::size_t index, const QString& value) {
    const QByteArray old = doc.lines[index];
    const QByteArray terminator = old.mid(withoutTerminator(old).size());
    const QString name = parseLine(doc, index).name;
    doc.lines[index] = encode(doc, name + QLatin1Char('=') + value) + terminator;
}

}  // namespace

QString read(const QString& section, const QString& key, const QString& defaultValue,
             const std::filesystem::path& file) {
    const std::optional<Document> doc = load(file);
    if (!doc || section.trimmed().isEmpty() || key.trimmed().isEmpty()) {
        return defaultValue;
    }
    const std::optional<SectionRange> range = findSection(*doc, section.trimmed());
    if (!range) {
        return defaultValue;
    }
    const std::optional<std::size_t> line = findKey(*doc, *range, key.trimmed());
    return line ? stripQuotes(parseLine(*doc, *line).value) : defaultValue;
}

bool hasKey(const QString& section, const QString& key, const std::filesystem::path& file) {
    const std::optional<Document> doc = load(file);
    const std::optional<SectionRange> range = doc ? findSection(*doc, section.trimmed()) : std::nullopt;
    return range && findKey(*doc, *range, key.trimmed()).has_value();
}

bool write(const QString& section, const QString& key, const QString& value, const std::filesystem::path& file) {
    const QString sectionName = section.trimmed();
    const QString keyName = key.trimmed();
    if (!validName(sectionName, QLatin1Char(']')) || !validKey(keyName) || value.contains(QLatin1Char('\n')) ||
        value.contains(QLatin1Char('\r'))) {
        return false;
    }
    std::optional<Document> doc = load(file);
    if (!doc) {
        return false;
    }
    const std::optional<SectionRange> range = findSection(*doc, sectionName);
    if (!range) {
        appendSection(*doc, sectionName, encode(*doc, keyName + QLatin1Char('=') + value));
    } else if (const std::optional<std::size_t> line = findKey(*doc, *range, keyName)) {
        rewriteKey(*doc, *line, value);
    } else {
        insertKey(*doc, *range, encode(*doc, keyName + QLatin1Char('=') + value));
    }
    return save(file, *doc);
}

bool removeKey(const QString& section, const QString& key, const std::filesystem::path& file) {
    std::optional<Document> doc = load(file);
    if (!doc) {
        return false;
    }
    const std::optional<SectionRange> range = findSection(*doc, section.trimmed());
    const std::optional<std::size_t> line = range ? findKey(*doc, *range, key.trimmed()) : std::nullopt;
    if (!line) {
        return true;
    }
    doc->lines.erase(doc->lines.begin() + static_cast<std::ptrdiff_t>(*line));
    return save(file, *doc);
}

}  // namespace ini
