/*
 * Builds archive file names and copies vendor files into the archive folder. archiveName replaces
 * refused characters and trims the property name until the whole name fits the byte limit. It then
 * strips leading dots and blanks. PendingArchive copies the source under a hidden temporary name
 * inside the target folder and narrows its permissions. Only place renames the copy to its final
 * name; the destructor removes a copy that was never placed.
 */
#include "xmlimport/xmlarchive.h"

#include <unistd.h>

#include "platform/apperror.h"
#include "platform/paths.h"
#include "xmlimport/stagingschema.h"

namespace xmlarchive {

namespace {

// A limit on the UTF-8 byte length of an archive name, not on its character count.
constexpr qsizetype kMaxNameBytes = 200;

bool refusedInName(QChar c) {
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    return refused.contains(c) || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
}

QString plainName(QString text) {
    for (QChar& c : text) {
        if (refusedInName(c)) {
            c = QLatin1Char('_');
        }
    }
    return text;
}

// Measured in UTF-8 bytes, so one non-ASCII character counts as two to four.
qsizetype bytesOf(const QString& text) { return text.toUtf8().size(); }

// Drops the last character, a surrogate pair whole.
void dropLast(QString& text) { text.chop(text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1); }

QString withoutLeadingDotsAndBlanks(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && (text[start] == QLatin1Char('.') || text[start].isSpace())) {
        ++start;
    }
    return text.mid(start);
}

// The name gets a leading dot, the process ID and a per-process counter, so separate copies get
// separate names. Creating it in the target folder keeps the later rename within one directory.
std::filesystem::path temporaryIn(const std::filesystem::path& folder, const QString& name) {
    static int counter = 0;
    return paths::join(folder, QStringLiteral(".%1.part-%2-%3").arg(name).arg(::getpid()).arg(++counter));
}

// Succeeds whenever the folder exists afterwards, whether it was made now or before.
void makeFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        throw AppError(err::PathFileAccess,
                       QStringLiteral("%1: %2").arg(paths::fromPath(folder), QString::fromStdString(ec.message())));
    }
}

}  // namespace

std::filesystem::path archiveFolder() {
    return paths::join(paths::join(paths::programFolder(), QStringLiteral("Uploaded")), QStringLiteral("XMLFiles"));
}

QString archiveName(const QString& propertyName, const QString& state, const QString& xmlVersion) {
    const QString suffix =
        plainName(QStringLiteral(" [") + state + QStringLiteral("] (XML) [") + xmlVersion + QStringLiteral("].xml"));
    QString name = plainName(propertyName);
    // The property name is trimmed first, one character at a time, so the state and version
    // survive. A 195-byte property name with a 20-byte suffix loses 15 bytes here.
    while (!name.isEmpty() && bytesOf(name + suffix) > kMaxNameBytes) {
        dropLast(name);
    }
    // Stripping happens after joining. An empty property name leaves " [state]...", which loses
    // its blank and starts at "[".
    QString whole = withoutLeadingDotsAndBlanks(name + suffix);
    const QString extension = QStringLiteral(".xml");
    // Each pass removes .xml, drops one character before it and puts .xml back, so the name always
    // keeps its extension.
    while (bytesOf(whole) > kMaxNameBytes) {  // only a state or version of absurd length gets here
        whole.chop(extension.size());
        dropLast(whole);
        whole += extension;
    }
    return whole;
}

PendingArchive::PendingArchive(const std::filesystem::path& source, const std::filesystem::path& folder,
                               const QString& name) {
    // The parent folder and the archive folder are both made before the copy.
    makeFolder(folder.parent_path());
    makeFolder(folder);
    target_ = paths::join(folder, name);
    temporary_ = temporaryIn(folder, name);
    paths::copyFile(source, temporary_, false);
    xmlstaging::restrictToOwner(temporary_);
}

// The temporary copy is removed unless place succeeded; removal errors are ignored.
PendingArchive::~PendingArchive() {
    if (!placed_) {
        std::error_code ec;
        std::filesystem::remove(temporary_, ec);
    }
}

void PendingArchive::place() {
    std::error_code ec;
    // The rename replaces any earlier archive file of the same name; placed_ is set only after it
    // succeeds.
    std::filesystem::rename(temporary_, target_, ec);
    if (ec) {
        throw AppError(err::PathFileAccess,
                       QStringLiteral("%1: %2").arg(paths::fromPath(target_), QString::fromStdString(ec.message())));
    }
    placed_ = true;
}

}  // namespace xmlarchive
