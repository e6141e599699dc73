/*
 * Looks up a project ID in the state property list in the program folder, answering yes or no, or
 * nothing when the list is absent or cannot be read.
 */
#include "propertyeditor/hudprojectlist.h"

#include "platform/apperror.h"
#include "platform/db/database.h"
#include "platform/paths.h"

std::optional<bool> isDesignatedHUDProject(const QString& projectID) {
    const auto list = paths::programFolder() / "RAZProps.dat";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(list, ec)) {
        return std::nullopt;
    }
    try {
        db::Database props = db::Database::open(list, true);
        return props.scalar(QStringLiteral("SELECT COUNT(*) FROM [RAZProps] WHERE [CTCACNumber] = ?"), {projectID})
                   .toLongLong() > 0;
    } catch (const AppError&) {
        return std::nullopt;
    }
}
