#pragma once
// The interim database XMLTempImport.dat, into which the processing turns the staged rows of one
// import (or of every file of a multiple-BIN series) before the completion moves them into the
// report file, and its empty template XMLInterim.dat, which the build generates into the program
// folder beside the report-file template.
//
// Tables: the report file's Property, Buildings and Units; the processing's own XMLUnitEvents,
// XMLOtherProgram, XMLMember, XMLMember_Race and XMLMember_Ethnicities (the layouts of the report
// file's UnitEvents, OtherProgram, Member, Race and Ethnicities, whose keys refuse a repeated row);
// those five report tables, which the conversion fills from them; and XMLVerify, the import record.
// The tables keep the report file's keys but not its relations: the stages write rows whose parent
// comes later or never (a unit whose building the file does not list).

#include <filesystem>
#include <vector>

#include "platform/db/schema.h"

namespace xmlinterim {

// Every interim table, in creation order.
const std::vector<db::TableDef>& interimTables();
// One interim table by its exact name; AppError 3265 for an unknown name.
const db::TableDef& interimTable(const QString& name);

// The template and the interim database of the program folder.
std::filesystem::path defaultTemplateFile();
std::filesystem::path defaultInterimFile();

// Creates an empty interim database with every table (the build's template). The file must not
// exist (58); on any failure no file is left behind.
void createInterimFile(const std::filesystem::path& file);

// Makes `interim` a fresh copy of `templateFile`: copied beside it under a temporary name, checked
// to open with every interim table, then renamed over it. On any failure the interim database is
// as it was and the error is raised: 53 the template is missing, 3343 it is not an interim
// database, 3356 the interim database is open in this program, 3045 in another running copy,
// 61 and 75 from the copy and the rename.
void resetInterimFile(const std::filesystem::path& templateFile, const std::filesystem::path& interim);

}  // namespace xmlinterim
