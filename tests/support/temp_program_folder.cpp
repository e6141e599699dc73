/*
 * Gives each test run a folder of its own: a unique folder made under the system temporary folder
 * becomes the program folder while the object lives. The destructor puts the previous program
 * folder back and deletes the folder with everything in it. The file helpers resolve names through
 * file() and write, read or copy there. They report trouble with ADD_FAILURE instead of throwing,
 * so a test goes on and shows every failure.
 */
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstdlib>

#include "platform/paths.h"

TempProgramFolder::TempProgramFolder() : previous_(paths::programFolder()) {
    std::string pattern = (paths::toPath(QDir::tempPath()) / "dovrekin-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in pattern itself; on failure path_ stays empty and the program
    // folder is left unchanged.
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "Cannot create a temporary program folder under " << QDir::tempPath().toStdString();
        return;
    }
    path_ = pattern;
    paths::setProgramFolder(path_);
}

TempProgramFolder::~TempProgramFolder() {
    // The previous folder is restored even when creating this one failed.
    paths::setProgramFolder(previous_);
    if (!path_.empty()) {
        std::error_code ec;
        // Tests make files read-only or folders unwritable; give the rights back so all of it goes.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        }
        // Errors are ignored, so leftover files never fail a test.
        std::filesystem::remove_all(path_, ec);
    }
}

std::filesystem::path TempProgramFolder::file(const QString& name) const { return paths::join(path_, name); }

std::filesystem::path TempProgramFolder::writeFile(const QString& name, const QByteArray& contents) const {
    const std::filesystem::path target = file(name);
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    QFile out(paths::fromPath(target));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(contents) != contents.size()) {
        ADD_FAILURE() << "Cannot write " << target;
    }
    return target;
}

QByteArray TempProgramFolder::readFile(const QString& name) const {
    QFile in(paths::fromPath(file(name)));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

std::filesystem::path TempProgramFolder::copyIn(const std::filesystem::path& source, const QString& name) const {
    const std::filesystem::path target = file(name);
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        ADD_FAILURE() << "Cannot copy " << source << " to " << target << ": " << ec.message();
    }
    return target;
}
