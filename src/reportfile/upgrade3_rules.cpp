/*
 * Turns a staged member's identifier into the new file's member identifier, and splits a head of
 * household's whole name into first and last names cut to the new columns' width; neither function
 * keeps any state.
 */
#include "reportfile/upgrade3_rules.h"

namespace upgrade3 {

namespace {

// The width of the new file's FirstName and LastName.
constexpr qsizetype kNameWidth = 50;

}  // namespace

QString memberIdOf(const db::Value& stagedMemberId) {
    const QString id = stagedMemberId.toString();
    // A Null and an empty identifier both give "0000". Otherwise "A12345" gives "2345", "19999"
    // gives "0000", and "12" stays "12".
    if (id.isEmpty()) {
        return QStringLiteral("0000");
    }
    const QString lastFour = id.right(4);
    return lastFour == QLatin1String("9999") ? QStringLiteral("0000") : lastFour;
}

NameParts splitHeadName(const QString& name) {
    // A comma wins over any blank: "Gamma Beta, Alpha" splits at the comma into "Gamma Beta" and "
    // Alpha".
    qsizetype separator = name.lastIndexOf(QLatin1Char(','));
    if (separator < 0) {
        separator = name.lastIndexOf(QLatin1Char(' '));
    }
    if (separator < 0) {
        return {QStringLiteral("NONE"), name.left(kNameWidth)};
    }
    return {name.left(separator).left(kNameWidth), name.mid(separator + 1).left(kNameWidth)};
}

}  // namespace upgrade3
