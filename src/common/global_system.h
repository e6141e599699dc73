#pragma once
// Facts about the machine, and the one window facility that has nothing to act on here.

#include <QString>

// The operating system's name and version ("Debian GNU/Linux 12 (bookworm), kernel 6.1.0-18-amd64"),
// kept in gOperatingSystem and sent with the machine configuration.
QString gGetWindowsVersion();

// The program's version as major, minor and revision number joined by "." ("5.0.0").
QString gProgramVersion();

// Closing another program's window by a part of its title (gCloseWindowTitle) needs a window
// system that lets one program close another's windows; the Linux desktop gives no such
// facility, so there is nothing to close and gWindowClosed is left as it is. Callers that write
// a file a viewer may hold open need not wait for it: Linux lets a file be replaced while open.
void gCloseWindowByTitle();
