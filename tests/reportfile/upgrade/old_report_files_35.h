#pragma once
// Report files of the 3.5 layouts, as the legacy upgrades meet them: tables without keys, the old
// certification fields (HOME status, subsidy type, the restriction the unit meets, the head's race,
// ethnicity and disability on the certification row) and, from 3.5.1 on, the import staging tables
// XMLMember, XMLMember_Race and XMLOtherProgram. The comments at the builders list each row and
// what the upgrade is to make of it.

#include <filesystem>

#include "legacy_report_builder.h"

// 3.5.1, 3.5.2 or 3.5.3: four properties with their buildings, units, certifications (with a
// history to derive), staged households, races and other programs, affiliates and the import log,
// among them a duplicate building and certification, orphan rows and a duplicate member.
void buildVersion35(const std::filesystem::path& file, Generation generation);

// 3.5.0: two properties walked with their buildings and units, certifications whose head of
// household stands on the certification row, bedroom counts that are no numbers.
void buildVersion350(const std::filesystem::path& file);
