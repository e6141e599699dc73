/*
 * Builds the warning boxes the certification window shows when the report file is missing or a
 * database error stops one of its procedures. Each procedure's function sorts an error number into
 * one of three groups: disk or unavailable, locked, or invalid path. It then hands the matching
 * tail to accessMessage, which quotes the path and adds the support advice. A number outside every
 * group returns nothing, so the caller's error trap handles it. isLockError and isDiskError define
 * the groups for every procedure, so editing either one changes the answers of all of them.
 */
#include "certification/ticmessages.h"

#include "common/settings.h"
#include "platform/apperror.h"
#include "platform/ui.h"

namespace tic {

namespace {

using unitentry::kCRLF;
using unitentry::withSupportAdvice;

// Every box in this file has only an OK button and the exclamation icon.
constexpr int kWarning = ui::vbOKOnly | ui::vbExclamation;

// Reads the support address from the "Support" settings section, under a key chosen by edition. An
// empty or absent setting falls back to the built-in default, so caMode true with no HUDHelpMail
// set gives kDefaultHUDHelpMail.
QString supportMail(bool caMode) {
    const QString key = caMode ? QStringLiteral("HUDHelpMail") : QStringLiteral("RAZHelpMail");
    const QString mail = readSetting(QStringLiteral("Support"), key);
    if (!mail.isEmpty()) {
        return mail;
    }
    return caMode ? kDefaultHUDHelpMail : kDefaultRAZHelpMail;
}

// These numbers mean a locked or busy file; every procedure below answers them with lockedTail.
bool isLockError(int number) {
    return number == err::BadFileNameOrNumber || number == 3001 || number == err::FileInUse ||
           number == err::CouldNotLock || number == err::CannotOpenFile || number == err::CurrentlyLocked;
}

// These numbers mean a disk or location failure; every procedure below answers them with
// unavailableTail, and delete answers only DiskError.
bool isDiskError(int number) {
    return number == err::DiskError || number == err::DbFileNotFound || number == err::TableNotFound;
}

}  // namespace

// Each tail opens with the apostrophe that closes the quote accessMessage opens before the path,
// so the box reads 'path' followed by the sentence.
QString unavailableTail(int number) {
    return QStringLiteral(
               "' appears unavailable because of a disk or network error which will cause the application to be "
               "unstable. Try closing and re-starting the Veltrane software.(Error %1)")
        .arg(number);
}

QString lockedTail(int number) {
    return QStringLiteral(
               "' appears to be locked or otherwise unavailable. Try closing and re-starting the Veltrane "
               "software.(Error %1)")
        .arg(number);
}

QString invalidPathTail(int number) {
    return QStringLiteral(
               "' appears to be an invalid file or an unavailable location. Try closing and re-starting the Veltrane "
               "software.(Error %1)")
        .arg(number);
}

Message accessMessage(const QString& path, const QString& tail) {
    return {QStringLiteral("Access Error"), withSupportAdvice(QStringLiteral("'") + path + tail), kWarning};
}

Message missingReportFileMessage(const QString& path) {
    return {QStringLiteral("Invlid File Name or Location"),
            QStringLiteral("'") + path +
                QStringLiteral("' is either not a valid report file name or a valid location. You can either close "
                               "and then restart the Veltrana software or use the File\\Open... or File\\New... menu "
                               "to locate or create a valid report file."),
            kWarning};
}

// chopped(1) drops the tail's closing ")" so the procedure's name can go inside the parenthesis:
// "(Error N)" becomes "(Error N, frmUnitsCAEvent\Form_Load)". The invalid-path tail keeps its
// plain ending, and the opening also counts UnrecognizedFormat and DatabaseDamaged as unavailable.
std::optional<Message> loadErrorMessage(int number, const QString& path, bool caMode) {
    if (number == err::UnrecognizedFormat || number == err::DatabaseDamaged || isDiskError(number)) {
        return accessMessage(path,
                             unavailableTail(number).chopped(1) + QStringLiteral(", frmUnitsCAEvent\\Form_Load)"));
    }
    if (isLockError(number)) {
        return accessMessage(path, lockedTail(number).chopped(1) + QStringLiteral(", frmUnitsCAEvent\\Form_Load)"));
    }
    if (number == err::PathNotValid) {
        return accessMessage(path, invalidPathTail(number));
    }
    (void)caMode;
    return std::nullopt;
}

// closeWindow is cleared first, so it is true only on the invalid-path answer. The groups are
// tested in the order invalid path, disk, locked.
std::optional<Message> commandErrorMessage(int number, const QString& path, bool caMode, bool& closeWindow) {
    closeWindow = false;
    (void)caMode;
    if (number == err::PathNotValid) {
        closeWindow = true;
        return accessMessage(path, invalidPathTail(number));
    }
    if (isDiskError(number)) {
        return accessMessage(path, unavailableTail(number));
    }
    if (isLockError(number)) {
        return accessMessage(path, lockedTail(number));
    }
    return std::nullopt;
}

// Same groups and order as the commands, without the window flag.
std::optional<Message> closeErrorMessage(int number, const QString& path) {
    if (number == err::PathNotValid) {
        return accessMessage(path, invalidPathTail(number));
    }
    if (isDiskError(number)) {
        return accessMessage(path, unavailableTail(number));
    }
    if (isLockError(number)) {
        return accessMessage(path, lockedTail(number));
    }
    return std::nullopt;
}

std::optional<Message> saveErrorMessage(int number, const QString& path, bool caMode) {
    (void)caMode;
    // The save also counts UpdateWithoutEdit and InvalidBookmark as unavailable.
    if (number == err::UpdateWithoutEdit || number == err::InvalidBookmark || isDiskError(number)) {
        return accessMessage(path, unavailableTail(number));
    }
    if (isLockError(number)) {
        return accessMessage(path, lockedTail(number));
    }
    return std::nullopt;
}

// Names no file. DiskError gets a fixed text, a lock error shows its own number, and the other
// disk-group numbers return nothing.
std::optional<Message> deleteErrorMessage(int number) {
    QString what;
    if (number == err::DiskError) {
        what = QStringLiteral("Error 3043 (Disk or network error.)");
    } else if (isLockError(number)) {
        what = QStringLiteral("Error %1 (The database is locked or otherwise unavailable.)").arg(number);
    } else {
        return std::nullopt;
    }
    return Message{QStringLiteral("Access Error"),
                   withSupportAdvice(QStringLiteral("There appears to be a problem accessing the database (") + what +
                                     QStringLiteral(")")),
                   kWarning};
}

Message carryDuplicateMessage(const QString& path, bool caMode) {
    // In CA mode the text asks the user to check the carried member and program data; otherwise it
    // is the unavailable tail built with the DuplicateKey number.
    const QString text = caMode ? QStringLiteral(
                                      "There was a problem saving 'Household Member' or 'Program Type' information for "
                                      "this new TIC (Error 3022). Please verify the information is correct before "
                                      "saving it.")
                                : QStringLiteral("'") + path + unavailableTail(err::DuplicateKey);
    return {QStringLiteral("Process Error"), withSupportAdvice(text), kWarning};
}

Message unresolvedMessage(bool caMode, const QString& firstParagraph) {
    // Paragraphs are separated by two CRLFs, which makes one blank line between them. The closing
    // address comes from supportMail for the same edition.
    const QString blank = kCRLF + kCRLF;
    return {QStringLiteral("Unresolved Error Condition"),
            firstParagraph + blank +
                QStringLiteral("The problem will persist so we recommend you don't continue adding new TICs at this "
                               "point.") +
                blank +
                QStringLiteral("We apologize for this inconvenience but there is an easy workaround for the problem "
                               "at this time.") +
                blank + QStringLiteral("Please contact Veltrane support at your conveneince at ") +
                supportMail(caMode) + QStringLiteral(" for help with this issue."),
            kWarning};
}

}  // namespace tic
