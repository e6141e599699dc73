#pragma once
// The end of every Updater run, whatever its outcome.

// Waits, letting window events run (the window repaints; its Close does nothing).
void gPauseWithEvents(int milliseconds);

// Records `Failed` in the edition's settings file, waits `pauseBeforeRestart` milliseconds and
// starts the edition's program again. Never fails towards the caller.
void gFinishUpdaterRun(bool failed, int pauseBeforeRestart) noexcept;
