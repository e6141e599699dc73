#pragma once
// The report engine: lays a report's content out as a document on US Letter pages, each page with
// the report's title and the day it was printed at the top and its number at the foot, and sends
// it to a preview window, the printer or a PDF file. The preview and print dialogs are modal
// windows shown through platform/ui, so tests drive them like any other.

#include <QString>
#include <filesystem>
#include <memory>

#include "platform/reportengine/reportcontent.h"

class QPagedPaintDevice;
class QPrintPreviewDialog;
class QTextDocument;
class QWidget;

namespace reportengine {

// The body of the report as a document (no page headers or footers), its text in the engine's
// fonts; the caller lays it out on its own pages.
std::unique_ptr<QTextDocument> layoutDocument(const Content& content);

// Paints every page of the report on `device` (a printer or a PDF writer whose page size and
// orientation are set), with a painter of its own. False when the device could not be painted on.
bool paintPages(const Content& content, QPagedPaintDevice& device);

// Writes the report as a PDF file, replacing one that is there. Error 75 when the file cannot be written.
void exportPdf(const Content& content, const std::filesystem::path& file);

// How much of the preview a page fills at the start: the width of the window, or a percentage.
struct Zoom {
    static Zoom fitWidth() { return Zoom{0}; }
    static Zoom percent(int value) { return Zoom{value}; }
    int percentValue = 0;  // 0: the page's width fills the window
};

// The preview window with `windowTitle`, made ready but not shown (so that tests can look at it).
std::unique_ptr<QPrintPreviewDialog> makePreview(const Content& content, const QString& windowTitle, Zoom zoom,
                                                 QWidget* parent);
// Shows the preview window modally until the user closes it (it has its own print command).
void preview(const Content& content, const QString& windowTitle, Zoom zoom, QWidget* parent);

// Asks for the printer with the print dialog and prints the report there. False when the user
// cancelled the dialog; error 482 (printer error) when the printer could not be started.
bool print(const Content& content, QWidget* parent);

}  // namespace reportengine
