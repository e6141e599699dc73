// Sending a report to its destinations: the preview window, the printer and a PDF file.
#include "platform/reportengine/reportengine_qt.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

#include "platform/apperror.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace reportengine {

namespace {

// US Letter with 36-point (half-inch) margins on every side, turned to landscape only when the
// content asks for it. The printer and the PDF share this layout, so both break their pages alike.
QPageLayout pageLayoutFor(const Content& content) {
    const auto orientation =
        content.orientation() == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(QPageSize(QPageSize::Letter), orientation, QMarginsF(36, 36, 36, 36), QPageLayout::Point);
}

std::unique_ptr<QPrinter> printerFor(const Content& content) {
    // HighResolution gives the printer its device resolution, which paintPages reads to turn
    // points into pixels.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(pageLayoutFor(content));
    printer->setDocName(content.title());
    return printer;
}

// The preview needs its printer before it is made, and the printer must outlive it.
struct PreviewPrinter {
    std::unique_ptr<QPrinter> previewPrinter;
};

// PreviewPrinter comes first among the bases, so its printer is built before the dialog takes the
// pointer and is destroyed after the dialog.
class ReportPreview : private PreviewPrinter, public QPrintPreviewDialog {
public:
    ReportPreview(Content content, QWidget* parent)
        : PreviewPrinter{printerFor(content)},
          QPrintPreviewDialog(previewPrinter.get(), parent),
          content_(std::move(content)) {
        // The dialog asks for pages whenever it redraws or prints from its own command. Because it
        // holds its own copy of the content, this keeps working after the caller's content is
        // gone.
        connect(this, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter* target) { paintPages(content_, *target); });
    }

private:
    Content content_;
};

// Most of the screen: wide reports need the room.
QSize previewSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available = screen != nullptr ? screen->availableSize() : QSize(1024, 768);
    // 80% of the width and 90% of the height: a 1920x1040 screen gives a 1536x936 window.
    return QSize(available.width() * 4 / 5, available.height() * 9 / 10);
}

}  // namespace

void exportPdf(const Content& content, const std::filesystem::path& file) {
    // The pages are painted into memory first, so only a complete paint reaches the file, and a
    // file already there is left as it was when painting fails.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(pageLayoutFor(content));
        writer.setResolution(300);
        writer.setTitle(content.title());
        if (!paintPages(content, writer)) {
            throw AppError(err::PathFileAccess, paths::fromPath(file));
        }
    }
    paths::writeFileAtomic(file, buffer.data());
}

std::unique_ptr<QPrintPreviewDialog> makePreview(const Content& content, const QString& windowTitle, Zoom zoom,
                                                 QWidget* parent) {
    auto dialog = std::make_unique<ReportPreview>(content, parent);
    dialog->setObjectName(QStringLiteral("ReportPreview"));
    dialog->setWindowTitle(windowTitle);
    dialog->resize(previewSize());
    // A value of 150 sets the factor to 1.5; zero or less fits the page's width to the window.
    if (auto* pages = dialog->findChild<QPrintPreviewWidget*>()) {
        if (zoom.percentValue > 0) {
            pages->setZoomFactor(zoom.percentValue / 100.0);
        } else {
            pages->fitToWidth();
        }
    }
    return dialog;
}

void preview(const Content& content, const QString& windowTitle, Zoom zoom, QWidget* parent) {
    std::unique_ptr<QPrintPreviewDialog> dialog = makePreview(content, windowTitle, zoom, parent);
    ui::showModal(*dialog);
}

bool print(const Content& content, QWidget* parent) {
    std::unique_ptr<QPrinter> printer = printerFor(content);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setObjectName(QStringLiteral("ReportPrint"));
    // A cancelled dialog returns false before anything is painted.
    if (ui::showModal(dialog) != QDialog::Accepted) {
        return false;
    }
    if (!paintPages(content, *printer)) {
        throw AppError(482, QStringLiteral("Printer error: ") + printer->printerName());
    }
    return true;
}

}  // namespace reportengine
