#include "propertyeditor/propertynamecheck.h"

namespace propertyname {

namespace {

struct Refused {
    char16_t character;
    const char* word;
};

// In the order the user is told about them: a name with several draws the first one's message.
constexpr Refused kRefused[] = {
    {u'\\', "BACKSLASH"},
    {u'/', "FORWARD SLASH"},
    {u'?', "QUESTION MARK"},
    {u'>', "GREATER THAN"},
    {u'<', "LESS THAN"},
    {u'^', "CAROT"},
    {u'!', "EXCLAMATION POINT"},
    {u'~', "TILDE"},
    {u'`', "ACCENT"},
    {u'{', "LEFT CURLY BRACKET"},
    {u'}', "RIGHT CURLY BRACKET"},
    {u':', "COLAN"},
    {u';', "SEMI COLAN"},
    {u'=', "EQUALS SIGN"},
    {u'+', "PLUS SIGN"},
    {u'*', "ASTERIC"},
    {u'&', "AMPERSAND"},
    {u'@', "AT SIGN"},
    {u'%', "PERCENT"},
    {u'#', "POUND/NUMBER"},
    {u'$', "DOLLAR"},
    {u'"', "QUOTE"},
    {u'\'', "APOSTROPHE"},
    {u'|', "PIPE"},
};

QString messageFor(const Refused& refused) {
    // The pipe's message has always had one blank more after the character.
    const QString after = refused.character == u'|' ? QStringLiteral("    ") : QStringLiteral("   ");
    return QStringLiteral("The ") + QLatin1String(refused.word) + QStringLiteral(" character   ") +
           QChar(refused.character) + after + QStringLiteral("cannot be part of the file name.");
}

}  // namespace

std::optional<QString> refusal(const QString& name) {
    for (const Refused& refused : kRefused) {
        if (name.contains(QChar(refused.character))) {
            return messageFor(refused);
        }
    }
    return std::nullopt;
}

}  // namespace propertyname
