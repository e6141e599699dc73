// A new report file from the layout and the seeds, made in one go.

#include "common/reportschema.h"
#include "common/reportseeds.h"
#include "common/rowsindex.h"
#include "platform/apperror.h"
#include "platform/db/database.h"

namespace {

void buildReportFile(db::Database& db, const std::filesystem::path& countiesCsv) {
    db::Transaction transaction(db);
    for (const auto& table : reportFileTables()) db.createTable(table);
    seedCodeLists(db, countiesCsv);
    // The indexes each start looks for its few rows through; files made before them get them when
    // they are next taken up.
    rowsindex::ensureStartIndexes(db);
    transaction.commit();
}

}  // namespace

void createReportFile(const std::filesystem::path& file, const std::filesystem::path& countiesCsv) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec))
        throw AppError(err::FileAlreadyExists,
                       standardMessage(err::FileAlreadyExists) + " (" + QString::fromStdString(file.string()) + ")",
                       "Dovrekin");
    bool created = false;
    try {
        db::Database db = db::Database::create(file);
        created = true;
        buildReportFile(db, countiesCsv);
        db.close();
    } catch (...) {
        // The handle is released by now; a half-made file must not pass for a report file.
        if (created) std::filesystem::remove(file, ec);
        throw;
    }
}
