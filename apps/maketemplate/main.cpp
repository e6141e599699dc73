// Build tool: writes the report-file template from the layout defined in src/common.
//   maketemplate <template file> <county csv>
// The template is made beside its final place and renamed over it only when complete, so a failed
// run never leaves a half-made template in the program folder.

#include "common/reportschema.h"
#include "platform/apperror.h"

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: maketemplate <template file> <county csv>\n";
        return 2;
    }
    const fs::path target = argv[1];
    const fs::path csv = argv[2];
    fs::path partial = target;
    partial += ".partial";
    try {
        fs::create_directories(target.parent_path());
        fs::remove(partial);
        createReportFile(partial, csv);
        fs::rename(partial, target);
        return 0;
    } catch (const AppError& e) {
        std::cerr << "maketemplate: error " << e.number << ": " << e.description.toStdString() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "maketemplate: " << e.what() << "\n";
    }
    std::error_code ec;
    fs::remove(partial, ec);
    return 1;
}
