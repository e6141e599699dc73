#pragma once
// The About box's "Check for &Update" and "&Review Updates" run the start-up window's update check
// once more, but that window belongs to a folder the About box cannot link. The update client
// registers the way to run it at start-up; until then nothing runs.

#include <functional>

// Runs the update check again on a new start-up window (after the About box has closed itself).
// Does nothing while no handler is registered.
void gRunUpdateCheck();

// Installs the way to run it; an empty function removes it.
void setUpdateCheckHandler(std::function<void()> handler);
