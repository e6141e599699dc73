#pragma once
// The text of a PDF file as pdftotext reads it, in its layout (one printed line per line), for tests
// that check what a report shows.

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <filesystem>

// Empty when pdftotext fails; the test then fails on what it expected to find.
QString pdfText(const std::filesystem::path& pdf);
// The number of pages, 0 when the file is no PDF.
int pdfPageCount(const std::filesystem::path& pdf);
// The size of the first page in points, "612 x 792" for US Letter upright; empty when the file is no PDF.
QString pdfPageSize(const std::filesystem::path& pdf);
// Matches `parts` standing on one printed line, in this order, with anything between them.
QRegularExpression onePrintedLine(const QStringList& parts);
