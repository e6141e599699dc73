#pragma once
// The XML load without windows: what the command-line tool `xmlload FILE STAGING.dat` and the
// load benchmark run. Every question is answered No or Cancel; messages are written to the error
// stream instead of being shown.

#include <QString>
#include <filesystem>

struct XMLLoadToolResult {
    bool loaded = false;
    QString version;  // the file's standard version as the load found it
    long buildings = 0;
    long units = 0;
    long events = 0;
};

// Installs the declining message boxes (once) and loads `file` into `staging`; the load-error
// rows go to SystemLog.dat beside the staging database.
XMLLoadToolResult runXMLLoadTool(const std::filesystem::path& file, const std::filesystem::path& staging);
