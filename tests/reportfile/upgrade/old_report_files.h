#pragma once
// Report files of the 4.0.0 and 4.1.1 layouts, as the upgrades meet them: tables without keys or
// relations, holding three properties with buildings, units, certifications, households, races,
// other programs, an import log and affiliates, among them rows the current layout refuses (a
// duplicate key, rows whose parent is missing) and the identifiers the member clean-up rewrites.
// The comments at the builders list each row and what the upgrade is to make of it.

#include <filesystem>

#include "legacy_report_builder.h"

LegacyLayout layout400();
LegacyLayout layout411();

void buildVersion400(const std::filesystem::path& file);
void buildVersion411(const std::filesystem::path& file);
