// Build tool: writes the empty interim import database from the layout defined in src/xmlimport.
//   makeinterim <interim template file>
// As for the report-file template, the file is made beside its final place and renamed over it only
// when complete.

#include <filesystem>
#include <iostream>

#include "platform/apperror.h"
#include "xmlimport/interimschema.h"

namespace fs = std::filesystem;

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: makeinterim <interim template file>\n";
        return 2;
    }
    const fs::path target = argv[1];
    fs::path partial = target;
    partial += ".partial";
    try {
        fs::create_directories(target.parent_path());
        fs::remove(partial);
        xmlinterim::createInterimFile(partial);
        fs::rename(partial, target);
        return 0;
    } catch (const AppError& e) {
        std::cerr << "makeinterim: error " << e.number << ": " << e.description.toStdString() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "makeinterim: " << e.what() << "\n";
    }
    std::error_code ec;
    fs::remove(partial, ec);
    return 1;
}
