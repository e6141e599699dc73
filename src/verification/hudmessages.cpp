/*
 * Builds the access-error message that the one-unit re-marking shows for a database error number
 * on a report file. A fixed table gives, for each known number, the text that follows the quoted
 * file name and a flag that picks one of two closing sentences, which differ only by a comma. The
 * lookup finds the entry and joins the opening, the name, that text, a blank line and the closing
 * sentence. It yields nothing for a number not in the table.
 */
#include "verification/hudmessages.h"

namespace hudmessages {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

const QString kPersistsComma = QStringLiteral(
    "If the problem persists, please contact Veltrane support at the numbers found in the Help\\About menu at the top "
    "of the Home Page.");
const QString kPersistsNoComma = QStringLiteral(
    "If the problem persists please contact Veltrane support at the numbers found in the Help\\About menu at the top "
    "of the Home Page.");

const QString kLocked = QStringLiteral(
    "' appears to be locked or otherwise unavailable. Try closing and re-starting "
    "the Veltrane software");
const QString kDiskError = QStringLiteral(
    "' appears unavailable because  of a disk or network error. Try closing and re-starting the Veltrane software.");

struct AccessError {
    int number;
    QString text;  // what follows the file's name
    bool comma;    // which closing sentence
};

// Each text starts with the apostrophe that closes the quoted file name, so the opening has to
// supply only the first apostrophe.
const AccessError kAccessErrors[] = {
    {3001, kLocked + QStringLiteral(" (Error 3001, gHUDLocateMissing_EVENT_Data"), true},
    {3024,
     QStringLiteral("' appears to be in an unavailable location. Try closing and re-starting the Veltrane "
                    "software.(Error 3024, gHUDLocateMissing_EVENT_Data)"),
     true},
    {3043, kDiskError + QStringLiteral("(Error 3043, gHUDLocateMissing_EVENT_Data)"), true},
    {3044,
     QStringLiteral("' appears to be an invalid file or an unavailable location. Try closing and re-starting the "
                    "Veltrane software.(Error 3044, gHUDLocateMissing_EVENT_Data)"),
     true},
    {3050, kLocked + QStringLiteral(".(Error 3050, gHUDLocateMissing_EVENT_Data)"), true},
    {3051, kLocked + QStringLiteral(".(Error 3051, gHUDLocateMissing_EVENT_Data)"), true},
    {3078, kDiskError + QStringLiteral("(Error 3078, gHUDLocateMissing_EVENT_Data, Line 29)"), true},
    {3159, kDiskError + QStringLiteral("(Error 3159, gHUDLocateMissing_EVENT_Data, Line 29)"), false},
    {3260, kLocked + QStringLiteral(".(Error 3260, gHUDLocateMissing_EVENT_Data)"), true},
    {3343,
     QStringLiteral("' appears to be corrupted (Line 10). Close and then re-start the Veltrane software. (Error 3343, "
                    "gHUDLocateMissing_EVENT_Data)"),
     false},
    {3356, kLocked + QStringLiteral(" (Error 3356, gHUDLocateMissing_EVENT_Data"), true},
};

}  // namespace

// Linear search that returns at the first entry with the number, so a later duplicate would never
// be reached.
std::optional<QString> unitRemarkAccessError(int number, const QString& reportFile) {
    for (const AccessError& e : kAccessErrors) {
        if (e.number == number) {
            // Only 3343 names the report file in words. For example, 3050 on a.mdb gives "'a.mdb'
            // appears to be locked…".
            const QString opening = number == 3343 ? QStringLiteral("The Report File '") : QStringLiteral("'");
            // The two CRLFs leave a blank line before the closing sentence.
            return opening + reportFile + e.text + kCRLF + kCRLF + (e.comma ? kPersistsComma : kPersistsNoComma);
        }
    }
    return std::nullopt;
}

}  // namespace hudmessages
