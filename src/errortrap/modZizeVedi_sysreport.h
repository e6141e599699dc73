#pragma once
// The system-information report of the error dialog: a plain-text description of the program and
// the computer on which the error happened, built from Linux sources. Shown and printed only.

#include <QString>
#include <cstdint>

namespace modZizeVedi {

// What the window system tells about the screen and the input devices; the dialog fills it.
struct DisplayFacts {
    QString driver;  // the window-system platform ("xcb", "wayland")
    int bitsPerPixel = 0;
    int width = 0;
    int height = 0;
    bool mousePresent = false;
    QString keyboardLayout;
    QString printer;  // the default printer, empty when none
};

// The whole report, lines ending in CR LF. A line whose value cannot be had is left out.
QString buildSystemReport(const DisplayFacts& display);

// Numbers as the report writes them: thousands grouped with the locale's separator, zero as the
// empty text; a percentage with at most two decimals and no digit before the separator below 1.
QString groupedNumber(std::uint64_t value);
QString percentText(double value);

}  // namespace modZizeVedi
