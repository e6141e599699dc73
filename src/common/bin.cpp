#include "common/bin.h"

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"

#include <array>
#include <string_view>

namespace {

// Removed from a BIN before its form is tested, in this order. Only these exact characters:
// the apostrophe, quotes, tabs and other accented letters are kept.
constexpr char16_t kRemovedCharacters[] = u" &><-_.!@#$%^*()+=\\/?~`|{}[],:;\u00F1\u00F3\u00D1\u00D3";

constexpr std::array<const char*, 7> kBINPrefixes = {"CA", "CT", "HI", "MA", "MD", "WV", "VI"};

bool holdsLetterAtoZ(const QString& text) {
    for (QChar c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            return true;
        }
    }
    return false;
}

QString cleanBIN(const QString& text) {
    const StrippedBIN stripped = gStripBIN(text);
    gBINHasLetters = stripped.lettersFound;
    return gUpperCaseEach(text.left(2)) + stripped.text.mid(2);
}

bool isWellFormedBIN(const QString& bin) {
    if (!gIsBINStateCode(gUpperCaseEach(bin.left(2)))) {
        return false;
    }
    const QString cleaned = gCleanString(bin);
    if (gBINHasLetters) {
        return false;
    }
    return cleaned.size() == 9;
}

// The BIN checks are trapped like every procedure of the module, except that error 9999 leaves
// without the empty message box: a silent check never shows anything of its own.
template <class Body>
auto binTrapped(const char* procedure, std::invoke_result_t<Body&> fallback, Body&& body) {
    FS_TRAP("Global", procedure);
    try {
        return body();
    } catch (const AppError& e) {
        if (e.number != err::SilentExit) {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
    return fallback;
}

}  // namespace

QString gRemoveBINCharacters(const QString& text) {
    QString left = text;
    for (char16_t removed : std::u16string_view(kRemovedCharacters)) {
        left.remove(QChar(removed));
    }
    return left;
}

StrippedBIN gStripBIN(const QString& text) {
    StrippedBIN stripped;
    stripped.text = gUpperCaseEach(gRemoveBINCharacters(text).left(22));
    stripped.lettersFound = holdsLetterAtoZ(stripped.text.mid(2));
    return stripped;
}

bool gIsBINStateCode(const QString& prefix) {
    for (const char* accepted : kBINPrefixes) {
        if (prefix == QLatin1String(accepted)) {
            return true;
        }
    }
    return false;
}

// Character by character, so that every character stays one: a whole-text upper-casing turns
// "ß" into "SS" and would change the length the form check counts.
QString gUpperCaseEach(QString text) {
    for (QChar& c : text) {
        c = c.toUpper();
    }
    return text;
}

QString gCleanString(const QString& text) {
    return binTrapped("Function gCleanString", QString(), [&] { return cleanBIN(text); });
}

bool gFormatBIN_Silent(const QString& bin) {
    return binTrapped("Function gFormatBIN_Silent", false, [&] { return isWellFormedBIN(bin); });
}
