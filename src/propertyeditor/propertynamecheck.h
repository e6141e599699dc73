#pragma once
// Characters a property name may not hold, because the name becomes part of the names of files
// the program writes (the copies and packages of a report sent to the state agency). The
// property window refuses such a name at OK; whatever builds a file name from a property name
// checks it again there, since names also arrive from the state list and from imports.

#include <QString>
#include <optional>

namespace propertyname {

// The message for the first refused character the name holds, in the order the characters are
// tested (backslash, "/", "?", ">", "<", "^", "!", "~", "`", "{", "}", ":", ";", "=", "+", "*",
// "&", "@", "%", "#", "$", double quote, apostrophe, "|"); nothing for a name without any.
std::optional<QString> refusal(const QString& name);

inline const QString kRefusalTitle = QStringLiteral("Invalid Character");

}  // namespace propertyname
