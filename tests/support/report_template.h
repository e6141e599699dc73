#pragma once
// A report file made from the template once per test program; tests copy it and add their rows.

#include <filesystem>

const std::filesystem::path& templateReportFile();
