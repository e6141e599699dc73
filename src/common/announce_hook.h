#pragma once
// The version detection must show the report-file maintenance dialog, but that dialog is a window
// of the report-file folder, which this library cannot link. The report-file forms register the
// way to show it at start-up; until then (or in a program without those forms) nothing is shown.

#include <functional>

// Shows the maintenance dialog modally for the task in gAnnounceMode and returns when it has
// closed. Does nothing while no handler is registered.
void gShowAnnounce();

// Installs the way to show the maintenance dialog; an empty function removes it.
void setAnnounceHandler(std::function<void()> handler);
