/*
 * Makes the report file once, on the first call, in a temporary folder kept until the program
 * exits, and gives every caller that same path.
 */
#include "support/report_template.h"

#include <QTemporaryDir>

#include "common/reportschema.h"
#include "platform/paths.h"
#include "test_config.h"

const std::filesystem::path& templateReportFile() {
    static QTemporaryDir dir;
    static const std::filesystem::path made = [] {
        const std::filesystem::path path = paths::toPath(dir.path()) / "Template.raz";
        createReportFile(path, std::filesystem::path(DOVREKIN_DATA_DIR) / "us-counties-fips.csv");
        return path;
    }();
    return made;
}
