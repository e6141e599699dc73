/*
 * Implements the NOCASE collation each connection is given in place of SQLite's own. compareText
 * drops the longest common beginning that agrees as ASCII without case, then compares the rest
 * byte by byte when both are ASCII, as SQLite's NOCASE does. Otherwise both are decoded to Unicode
 * and compared first by their bare case-folded letters, then by their case-folded code points. The
 * QString overloads and the SQLite callback all end in that one comparison.
 */
#include "platform/db/textcollation.h"

#include <sqlite3.h>

#include <QChar>
#include <string>

namespace db {

namespace {

bool isAsciiByte(char c) { return static_cast<unsigned char>(c) < 0x80; }

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool allAscii(std::string_view s) {
    for (char c : s) {
        if (!isAsciiByte(c)) return false;
    }
    return true;
}

int orderSign(long long n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

// SQLite's own NOCASE on texts without a byte above 0x7f.
int compareAscii(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Only A-Z fold; other bytes compare as they are. Example: "ab" against "AC" compares 'b'
        // with 'c' and gives -1; "ab" against "AB" reaches the lengths and gives 0.
        int diff = static_cast<unsigned char>(asciiLower(a[i])) - static_cast<unsigned char>(asciiLower(b[i]));
        if (diff != 0) return orderSign(diff);
    }
    // On a common beginning the shorter text sorts first.
    return orderSign(static_cast<long long>(a.size()) - static_cast<long long>(b.size()));
}

std::u32string foldedCodePoints(const QString& text) {
    std::u32string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (char32_t c : text.toUcs4()) out.push_back(QChar::toCaseFolded(c));
    return out;
}

// The letters alone: decomposed, without their accents and other combining marks, case-folded.
std::u32string baseLetters(const QString& text) {
    QString bare;
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    bare.reserve(decomposed.size());
    for (QChar c : decomposed) {
        // Dropping nonspacing marks after decomposition turns "Á" (A plus a combining acute) into
        // "A".
        if (c.category() != QChar::Mark_NonSpacing) bare.append(c);
    }
    return foldedCodePoints(bare);
}

int compareUnicode(std::string_view a, std::string_view b) {
    const QString ta = QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()));
    const QString tb = QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
    // Example: "Álvarez" and "Alvarez" have the same letters, so the folded code points decide:
    // U+00E1 comes after "a", so "Álvarez" sorts after.
    if (int c = baseLetters(ta).compare(baseLetters(tb)); c != 0) return orderSign(c);
    return orderSign(foldedCodePoints(ta).compare(foldedCodePoints(tb)));
}

// SQLite passes byte counts and text that need not end in a zero byte, hence the views by length.
int collate(void*, int lengthA, const void* a, int lengthB, const void* b) {
    return compareText(std::string_view(static_cast<const char*>(a), static_cast<size_t>(lengthA)),
                       std::string_view(static_cast<const char*>(b), static_cast<size_t>(lengthB)));
}

}  // namespace

int compareText(std::string_view a, std::string_view b) {
    // Both keys map a text character by character, and an ASCII character never combines with
    // what follows it, so a common ASCII beginning can be set aside and only the rest compared.
    size_t i = 0;
    while (i < a.size() && i < b.size() && isAsciiByte(a[i]) && isAsciiByte(b[i]) &&
           asciiLower(a[i]) == asciiLower(b[i]))
        ++i;
    a.remove_prefix(i);
    b.remove_prefix(i);
    if (allAscii(a) && allAscii(b)) return compareAscii(a, b);
    return compareUnicode(a, b);
}

int compareText(const QString& a, const QString& b) {
    // Going through UTF-8 gives QString callers exactly the order SQLite applies to stored text.
    const QByteArray ua = a.toUtf8();
    const QByteArray ub = b.toUtf8();
    return compareText(std::string_view(ua.constData(), static_cast<size_t>(ua.size())),
                       std::string_view(ub.constData(), static_cast<size_t>(ub.size())));
}

bool sameText(const QString& a, const QString& b) { return compareText(a, b) == 0; }

void registerTextCollation(sqlite3* handle) {
    sqlite3_create_collation_v2(handle, kTextCollation, SQLITE_UTF8, nullptr, collate, nullptr);
}

}  // namespace db
