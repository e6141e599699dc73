#pragma once
// One running copy per user: the first copy listens on a local socket; a later copy hands over to
// it (the first brings its main window to the front) and ends. No window titles are searched.

#include <QString>
#include <functional>

// The socket this user's running copy listens on (in the user's private runtime folder).
QString gInstanceName();

// Looks for a running copy listening under `instanceName` (this process's own listener included,
// which lets a test play both copies). When one is there it is told to come to the front and the
// answer is true: the caller ends this copy at once, before any further start-up step and without
// its unload steps. Otherwise this copy listens for later copies from now on; the answer is false.
bool gActivatePrevInstance(const QString& instanceName = gInstanceName());

// Only the first half of gActivatePrevInstance: when a running copy listens under `instanceName` it
// is told to come to the front and the answer is true. This copy does not start listening, so its
// main window's load can still do so later.
bool gHandOverToPrevInstance(const QString& instanceName = gInstanceName());

// What the listening copy does when a later copy hands over. Unset: restore, raise and activate
// its main window.
void gSetActivateHandler(std::function<void()> handler);

// Stops listening under the name (the program's end; tests).
void gStopInstanceListening(const QString& instanceName);
