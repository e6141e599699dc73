/*
 * Runs the pdftotext and pdfinfo programs and reads what they print; pdfinfo's lines are searched
 * by regular expressions for the page count and size. A program that fails, times out or cannot
 * start gives empty output, which becomes 0 or an empty string.
 */
#include "support/pdf_text.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// Waits up to 30 seconds; a timeout, a failed start or a nonzero exit code all give an empty
// string.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QString pdfText(const std::filesystem::path& pdf) {
    // Compatibility forms spell out the ligatures that the PDF's fonts use ("fi" for U+FB01).
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")})
        .normalized(QString::NormalizationForm_KC);
}

namespace {

// Multiline mode lets ^ match at the start of each pdfinfo line; the first capture group is the
// answer.
QString infoLine(const std::filesystem::path& pdf, const QString& pattern) {
    const QString info = run(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
    const QRegularExpressionMatch match = QRegularExpression(pattern, QRegularExpression::MultilineOption).match(info);
    return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

int pdfPageCount(const std::filesystem::path& pdf) {
    return infoLine(pdf, QStringLiteral("^Pages:\\s+(\\d+)")).toInt();
}

QString pdfPageSize(const std::filesystem::path& pdf) {
    return infoLine(pdf, QStringLiteral("^Page size:\\s+(\\d+ x \\d+)"));
}

// Each part is escaped so it matches literally, and [^\n]* between parts lets anything but a line
// break stand between them.
QRegularExpression onePrintedLine(const QStringList& parts) {
    QStringList escaped;
    for (const QString& part : parts) {
        escaped << QRegularExpression::escape(part);
    }
    return QRegularExpression(escaped.join(QStringLiteral("[^\\n]*")));
}
