#pragma once
// The help documents of the Guide folder in the program folder, opened by the desktop's viewer.
// A document that is not installed, or that no program could show, is told to the user: which
// document, and where it was looked for.

#include <QString>
#include <filesystem>

// The Guide folder of the program folder.
std::filesystem::path gGuideFolder();

// Opens `document` (a file name of the Guide folder). False when it was missing or could not be
// opened; the user has been told.
bool gOpenGuideDocument(const QString& document);
