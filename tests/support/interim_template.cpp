/*
 * Builds the interim database once into a temporary folder. Both statics live until the program
 * exits, and dir is declared first so it exists before the file is made.
 */
#include "support/interim_template.h"

#include <QTemporaryDir>

#include "platform/paths.h"
#include "xmlimport/interimschema.h"

const std::filesystem::path& interimTemplateFile() {
    static QTemporaryDir dir;
    static const std::filesystem::path made = [] {
        const std::filesystem::path path = paths::toPath(dir.path()) / "XMLInterim.dat";
        xmlinterim::createInterimFile(path);
        return path;
    }();
    return made;
}
