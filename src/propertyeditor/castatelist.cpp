/*
 * Answers whether a CTCAC# is on the state list file in the program folder. A missing file or a
 * read error becomes an Unavailable answer whose problem text names the file and ends with the
 * note from cannotVerify.
 */
#include "propertyeditor/castatelist.h"

#include "platform/apperror.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/paths.h"

namespace castatelist {

namespace {

QString cannotVerify() {
    // Starts with two line breaks so the note stands as its own paragraph after the problem
    // sentence.
    return QStringLiteral(
        "\r\n\r\nThe CTCAC# cannot be verified against the CTCAC database until the list is "
        "downloaded again (File menu).");
}

}  // namespace

std::filesystem::path listFile() { return paths::join(paths::programFolder(), kFileName); }

Lookup lookUp(const QString& ctcacNumber) {
    const std::filesystem::path file = listFile();
    std::error_code ec;
    // The error_code overload reports a failed check as false instead of throwing, so a path that
    // cannot be examined also lands here.
    if (!std::filesystem::is_regular_file(file, ec)) {
        return {Answer::Unavailable,
                {},
                QStringLiteral("The CTCAC property list '") + paths::fromPath(file) +
                    QStringLiteral("' was not found.") + cannotVerify()};
    }
    try {
        db::Database list = db::Database::open(file, true);
        db::Recordset rs = list.openRecordset(
            QStringLiteral("SELECT [ProjectName] FROM [CAProps] WHERE [CTCACNumber] = ? COLLATE NOCASE"),
            {ctcacNumber});
        if (rs.eof()) {
            return {Answer::NotListed, {}, {}};
        }
        return {Answer::Listed, rs.field(QStringLiteral("ProjectName")).toString(), {}};
    } catch (const AppError& e) {
        return {Answer::Unavailable,
                {},
                QStringLiteral("The CTCAC property list '") + paths::fromPath(file) +
                    QStringLiteral("' cannot be read (") + e.description + QStringLiteral(").") + cannotVerify()};
    }
}

}  // namespace castatelist
