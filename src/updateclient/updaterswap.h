#pragma once
// A new Updater arrives in a package as UpdaterNEW, because the running Updater installs it; the
// main program puts it in place at its next start.

// When UpdaterNEW is in the program folder: writes it over Updater (beside it first, then renamed
// into place, keeping its run bit) and deletes it. False when there was none or it could not be
// put in place; it is then tried again at the next start.
bool gInstallNewUpdater() noexcept;
