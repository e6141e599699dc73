#pragma once
// The codes of vendor tenant-data XML files and the report-file codes they stand for: rent
// assistance, student status, relationship, disability, race and ethnicity. The report-file codes
// are those of the code lists the entry forms show (Lookups "RELATE", "RACE", "DISABLED", the
// certification form's assistance and student lists).
//
// Vendor codes compare exactly, letter case included: a code a vendor wrote in other letters is
// not one of these codes and keeps its own text (a race or ethnicity code is only upper-cased).
// "Nothing" (std::nullopt) means the report-file column keeps its default.

#include <QString>
#include <optional>

#include "platform/db/value.h"

namespace vendorcodes {

// The standard's version as a number, read from the start of its text as VB's Val does:
// "2.0" -> 2, "4.0" -> 4, "" or a text that does not start with a number -> 0.
double versionNumber(const QString& version);

// SourcesOfFederalRentAssistance: "S8V" -> "5" (tenant-based voucher), "S8P" -> "6" (project-based
// voucher), "RHS" -> "7" (USDA Section 521), "O" -> "8" (other federal), "0" -> the empty text;
// no value, the empty text and "NA" -> nothing; any other text unchanged.
std::optional<db::Value> rentAssistanceSource(const db::Value& vendor);

// AllStudentHousehold (1 yes, 2 no, 3 not applicable): no value -> 3, 0 -> 2, 1 -> 1, any other -> nothing.
std::optional<db::Value> allStudentHousehold(const db::Value& vendor);

// StudentUseCode: "NA" -> the empty text, "TANF" -> "1", "JTPA" -> "2", "SPWM" -> "3", "MFJT" -> "4",
// "FOST" -> "5", "1530" -> "6"; any other text and no value unchanged.
db::Value studentUseCode(const db::Value& vendor);

// Relationship: "D", "GC", "U" -> "C" (child/dependent); "GP", "P", "R", "SB", "SO" -> "K" (co-head);
// "OF" -> "O" (other family member); anything else unchanged.
db::Value relationship(const db::Value& vendor);

// FullTimeStudent (1 yes, 2 no, 3 not applicable): no value -> 3, 0 -> 2, 1 -> 1, any other number -> no value.
db::Value fullTimeStudent(const db::Value& vendor);

// Disabled: "D" and "Y" -> "D", "N" -> "ND", the empty text and "TDR" -> "TDR"; anything else
// (no value and "MISSING" among them) -> "ND" in a version "2.0" file, where only the disabled are
// marked, else the empty text.
db::Value disabled(const db::Value& vendor, const QString& xmlVersion);

// Race: files before version 4 used "NH" (other Pacific Islander, now "PO"), "A" (other Asian, now
// "AO") and "NA" (did not respond, now "TDR"); every code is stored in upper case. No value stays.
db::Value race(const db::Value& vendor, const QString& xmlVersion);

// Ethnicity: the code in upper case; no value stays.
db::Value ethnicity(const db::Value& vendor);

}  // namespace vendorcodes
