#pragma once
// The load-error table [XMLError] of SystemLog.dat: one row per problem found while loading a
// vendor file, written at once. Rows accumulate over every load; nothing deletes them.

#include <QString>
#include <filesystem>
#include <memory>

#include "platform/db/database.h"

namespace xmlstaging {
class StagingWriter;
}

class XMLErrorLog {
public:
    // Opens (creating when missing) the log database and its [XMLError] table. `folder` and
    // `fileName` name the vendor file every row is about.
    XMLErrorLog(const std::filesystem::path& logDatabase, const QString& folder, const QString& fileName);
    ~XMLErrorLog();
    XMLErrorLog(const XMLErrorLog&) = delete;
    XMLErrorLog& operator=(const XMLErrorLog&) = delete;

    // A row with the message cut to 254 characters, dated today.
    void add(const QString& message);

    // SystemLog.dat of the program folder.
    static std::filesystem::path defaultPath();

private:
    db::Database db_;
    std::unique_ptr<xmlstaging::StagingWriter> writer_;
    QString folder_;
    QString fileName_;
};
