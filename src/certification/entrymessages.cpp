/*
 * Maps error numbers from saving and loading to the message boxes the unit form shows, each ending
 * with the same support advice. saveErrorMessage and loadErrorMessage return nothing for numbers
 * they do not handle, which leaves those to the caller, while the other builders always return a
 * message.
 */
#include "certification/entrymessages.h"

#include "platform/apperror.h"
#include "platform/ui.h"

namespace unitentry {

namespace {

// The two first lines of a save error: one asks for a restart of the program, the other only for
// the form to be reopened.
const QString kRestart = QStringLiteral(
    "There was a problem saving the current record. Please close and then restart the Veltrane software and try "
    "again.");
const QString kReopen = QStringLiteral(
    "There was a problem saving the current record. Please close the current form and then re-open it and try "
    "again.");

// Jet's "object not found" and "search key not found".
constexpr int kObjectNotFound = 3011;
constexpr int kSearchKeyNotFound = 3709;

EntryMessage processError(const QString& firstLine, int number, const QString& procedure) {
    return {QStringLiteral("Process Error"),
            withSupportAdvice(firstLine + QStringLiteral("(Error %1, %2)").arg(number).arg(procedure)),
            ui::vbOKOnly | ui::vbExclamation};
}

}  // namespace

// Two line breaks separate the text from the advice.
QString withSupportAdvice(const QString& text) {
    return text + kCRLF + kCRLF +
           QStringLiteral(
               "If the problem persists, please contact Veltrane support at the numbers found in the "
               "Help\\About menu at the top of the Home Page.");
}

// Only mSaveUnit counts as the unit's save: the key-not-found error gets a message only there, and
// a related-record error asks for a restart there and for a reopen anywhere else.
std::optional<EntryMessage> saveErrorMessage(int number, const QString& procedure) {
    const bool unit = procedure == QLatin1String("mSaveUnit");
    switch (number) {
        case kSearchKeyNotFound:
            if (!unit) {
                return std::nullopt;
            }
            return EntryMessage{QStringLiteral("Access Error"),
                                withSupportAdvice(QStringLiteral("There was an error saving changes to the Unit. Try "
                                                                 "closing and then re-opening the form and try "
                                                                 "again.(Error 3709, mSaveUnit)")),
                                ui::vbOKOnly | ui::vbExclamation};
        case kObjectNotFound:
        case err::DiskError:
            return processError(kRestart, number, procedure);
        case err::RelatedRecordRequired:
            return processError(unit ? kRestart : kReopen, number, procedure);
        case err::InvalidProcedureCall:
        case err::NoCurrentRecord:
        case err::DuplicateKey:
            return processError(kReopen, number, procedure);
        default:
            return std::nullopt;
    }
}

// Only err::DiskError and 3046 produce a message, which quotes the report file's name at its start
// and the number at its end.
std::optional<EntryMessage> loadErrorMessage(int number, const QString& reportFile) {
    if (number != err::DiskError && number != 3046) {
        return std::nullopt;
    }
    return EntryMessage{QStringLiteral("Access Error"),
                        withSupportAdvice(QStringLiteral("'") + reportFile +
                                          QStringLiteral("' appears unavailable because of a disk or network error "
                                                         "which will cause the application to be unstable. Try closing "
                                                         "and re-starting the Veltrane software.(Error %1)")
                                              .arg(number)),
                        ui::vbOKOnly | ui::vbExclamation};
}

// Always the same text, naming no procedure.
EntryMessage deletedMemberMessage() {
    return {QStringLiteral("Access Error"),
            withSupportAdvice(QStringLiteral("The selected household member record has been deleted. Try closing and "
                                             "then re-opening the TIC form and try again.(Error 3167)")),
            ui::vbOKOnly | ui::vbExclamation};
}

// The paragraphs are joined by blank lines, and supportPhone is inserted as given. The critical
// icon sets this message apart from the others here, which all use the exclamation icon.
EntryMessage overflowMessage(const QString& supportPhone) {
    const QStringList paragraphs{
        QStringLiteral("There is a conflict with another program that is causing a severe 'Overflow' problem. "
                       "(Error 6)"),
        QStringLiteral("The program 'Team Viewer' has been identified as one source of this conflict. If Team Viewer "
                       "is installed on your computer the conflict can be avoided by closing Team Viewer before "
                       "starting the Veltrane software."),
        QStringLiteral("This form will be closed and any data entered will not be saved."),
        QStringLiteral("If the problem persists, please contact Veltrane support immediately at ") + supportPhone +
            QStringLiteral(" or at the numbers found in the Help\\About menu at the top of the Home Page."),
    };
    return {QStringLiteral("Program Conflict Error"), paragraphs.join(kCRLF + kCRLF), ui::vbOKOnly | ui::vbCritical};
}

}  // namespace unitentry
