#pragma once
// A state property list as the maker's server delivers it (CAProps.dat with table CAProps, or
// RAZProps.dat with table RAZProps), with every field the program reads, holding the entries
// given: each entry names the fields it fills ("CTCACNumber", "ProjectName", ...); the others
// stay without a value. Only the tests of folders that link the transfer folder use it.

#include <QString>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/db/value.h"

using StateListEntry = std::map<QString, db::Value>;

// Replaces `file` with a list holding `entries`.
void writeStateListFile(const std::filesystem::path& file, bool caList, const std::vector<StateListEntry>& entries);
