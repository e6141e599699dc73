/*
 * Builds the fixed texts of the missing-information window and its "Access Error" text.
 * accessMessage sorts an error number into three outcomes. A disk or network error gets a message
 * that leaves the window open. One of the errors fileUnavailable picks out gets a
 * locked-or-unavailable message that closes the window. Any other number gets nothing back, so the
 * caller must handle it on its own.
 */
#include "verification/validationtexts.h"

#include "platform/apperror.h"

namespace validationtext {

namespace {

// Starts with two CRLF pairs so the support advice stands as its own paragraph after either access
// message.
const QString kValidationPersists = QStringLiteral(
    "\r\n\r\nIf the problem persists, please contact Veltrane support at the numbers found in the Help\\About menu "
    "at the top of the Home Page.");

// The file is there but held by another program or copy, or is not there at all.
bool fileUnavailable(int number) {
    // Each listed number counts as the file being locked or absent; any other number falls to
    // false.
    switch (number) {
        case 3001:
        case err::DbFileNotFound:
        case err::PathNotValid:
        case err::FileInUse:
        case err::CouldNotLock:
        case err::CannotOpenFile:
        case err::CurrentlyLocked:
        case err::OpenedExclusively:
            return true;
        default:
            return false;
    }
}

}  // namespace

QString alwaysOnTopCaption() {
    return QStringLiteral("Always On Top (to keep this validation window always on top of other windows)");
}

QString correctionHelp() {
    return QStringLiteral(
        "A problem (highlighted in yellow) can be corrected by opening the form where it's located and adding the "
        "appropriate information. Once you save the update by closing the form, return here to review the results.");
}

QString keepPlaceHelp() {
    return QStringLiteral(
        "The validation grid will update automatically after you correct the problem. To prevent the grid from "
        "jumping back to the first row every time it updates, click on an area you'll be completing information "
        "for. The grid will stay at the location whenever it's updated.");
}

QString enlargeHelp() {
    return QStringLiteral(
        "If you need to see more of the grid, you can make the window larger by clicking and dragging any of its "
        "outside borders.");
}

QString headerCaption() { return QStringLiteral("Incomplete information will be highlighted in yellow."); }

std::optional<AccessMessage> accessMessage(int number, const QString& reportFile) {
    // Checked before fileUnavailable, so a disk error always gets this text with closesWindow
    // false.
    if (number == err::DiskError) {
        return AccessMessage{QStringLiteral("'") + reportFile +
                                 QStringLiteral("' appears unavailable because  of a disk or network error. Try "
                                                "closing and re-starting the Veltrane software.(Error 3043, Line 30)") +
                                 kValidationPersists,
                             false};
    }
    if (fileUnavailable(number)) {
        // The error's own number is filled in after "Error", so each of the locked or missing
        // cases still shows which one occurred.
        return AccessMessage{QStringLiteral("'") + reportFile +
                                 QStringLiteral("' appears to be locked or otherwise unavailable. Try closing and "
                                                "re-starting the Veltrane software.(Error %1 (Validate)")
                                     .arg(number) +
                                 kValidationPersists,
                             true};
    }
    // No text for any other error.
    return std::nullopt;
}

}  // namespace validationtext
