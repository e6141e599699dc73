#pragma once
// A vendor XML file read into memory and parsed. The user's file is only ever read.
//
// The text is brought to UTF-8 before anything looks at it: a file with a byte-order mark is read
// in its Unicode form; one declared as windows-1252 or ISO-8859-1, or one that is not valid UTF-8
// and declares no other encoding (vendor programs on Windows write their code page), is read as
// windows-1252. The parser decodes entities and character references; it never fetches a DTD or
// an external entity.

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <pugixml.hpp>

namespace xmldocument {

struct FileText {
    qint64 bytes = 0;  // the file's size as stored
    QByteArray utf8;   // its text in UTF-8
};

// Reads the whole file. A missing file is AppError 53, one that cannot be read 75.
FileText readFile(const std::filesystem::path& file);

// The raw bytes of a file as UTF-8, by the rules above.
QByteArray toUtf8(const QByteArray& raw);

// What the parser reports about a text that is not well-formed XML.
struct ParseFailure {
    int code = 0;
    QString reason;
    qint64 line = 0;     // from 1
    qint64 linePos = 0;  // from 1
    qint64 filePos = 0;  // offset in the UTF-8 text
    QString sourceText;  // the line where parsing stopped, at most 200 characters
    QString url;         // the file's path
};

class VendorDocument {
public:
    // Parses the UTF-8 text; false when it is not a well-formed document with a root element.
    bool parse(const QByteArray& utf8, const QString& url);
    const ParseFailure& failure() const { return failure_; }
    const pugi::xml_document& document() const { return doc_; }

private:
    pugi::xml_document doc_;
    ParseFailure failure_;
};

// The text of a node as a QString ("" for an empty node).
inline QString qtext(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace xmldocument
