#pragma once
// The empty interim database of the XML import, made once per test program; tests copy it where the
// build puts it into the program folder.

#include <filesystem>

const std::filesystem::path& interimTemplateFile();
