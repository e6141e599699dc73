/*
 * Builds the path of a help document inside the program's Guide folder, checks that it is a
 * regular file, then asks the desktop to open it. Each failure shows a message box and returns
 * false.
 */
#include "common/guidedocument.h"

#include "platform/paths.h"
#include "platform/ui.h"

namespace {

const QString kParagraph = QStringLiteral("\r\n\r\n");

QString missingText(const QString& document, const QString& folder) {
    return QStringLiteral("The help document '") + document + QStringLiteral("' is not installed.") + kParagraph +
           QStringLiteral("It was looked for in the folder '") + folder + QStringLiteral("'.") + kParagraph +
           QStringLiteral(
               "Installing the latest update of the Veltrane software puts the help documents there. If the "
               "problem persists, please contact Veltrane support at the numbers found in the Help\\About menu "
               "at the top of the Home Page.");
}

QString notOpenedText(const QString& path) {
    return QStringLiteral("The help document '") + path + QStringLiteral("' could not be opened.") + kParagraph +
           QStringLiteral("Please make sure a program that shows PDF documents is installed.");
}

}  // namespace

std::filesystem::path gGuideFolder() { return paths::programFolder() / "Guide"; }

bool gOpenGuideDocument(const QString& document) {
    const std::filesystem::path path = gGuideFolder() / paths::toPath(document);
    std::error_code ec;
    // The error_code overload does not throw, so a path that cannot be examined, a folder or a
    // missing file all count as not installed.
    if (!std::filesystem::is_regular_file(path, ec)) {
        ui::msgBox(missingText(document, paths::fromPath(gGuideFolder())), ui::vbOKOnly | ui::vbExclamation,
                   QStringLiteral("Help Document Not Found"));
        return false;
    }
    // Existence is checked first so that a missing file and a file no viewer could show get
    // different messages.
    if (!ui::shellOpen(paths::fromPath(path))) {
        ui::msgBox(notOpenedText(paths::fromPath(path)), ui::vbOKOnly | ui::vbExclamation,
                   QStringLiteral("Help Document Not Opened"));
        return false;
    }
    return true;
}
