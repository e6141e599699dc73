#pragma once
// The missing-information list of a whole report file: every property in the order of the names,
// each with everything below it. Only reads the file.

#include <vector>

#include "verification/validationrows.h"

namespace db {
class Database;
}

namespace validation {

struct ValidationResult {
    std::vector<Row> rows;
    bool problemFound = false;  // some row names a missing item
};

ValidationResult validateReportFile(db::Database& db);

}  // namespace validation
