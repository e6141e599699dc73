/*
 * The journal keeps one Change per target, in the order of its first backUp. install refuses a
 * target that was never backed up and marks it installed. rollBack walks the changes in reverse,
 * copying backups back or deleting files that had none.
 */
#include "updaterprogram/installjournal.h"

#include "platform/apperror.h"
#include "platform/paths.h"

// Paths are compared exactly as given, so two spellings of one file count as two targets.
InstallJournal::Change* InstallJournal::find(const std::filesystem::path& target) {
    for (Change& change : changes_) {
        if (change.target == target) {
            return &change;
        }
    }
    return nullptr;
}

void InstallJournal::backUp(const std::filesystem::path& target) {
    if (find(target)) {
        return;
    }
    std::error_code ec;
    // symlink_status counts a link as present, even a broken one. A missing target gets no backup,
    // so a roll-back deletes it.
    if (!std::filesystem::exists(std::filesystem::symlink_status(target, ec))) {
        changes_.push_back({target, std::nullopt, false});
        return;
    }
    const std::filesystem::path backup = fileSafe_ / target.filename();
    paths::copyFile(target, backup, true);
    changes_.push_back({target, backup, false});
}

void InstallJournal::install(const std::filesystem::path& source, const std::filesystem::path& target) {
    Change* change = find(target);
    if (!change) {
        throw AppError(err::InvalidProcedureCall, QStringLiteral("Not backed up: ") + paths::fromPath(target));
    }
    // A program folder installed without documents has no Guide folder yet.
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    paths::copyFile(source, target, true);
    change->installed = true;
}

QStringList InstallJournal::rollBack() noexcept {
    QStringList notRestored;
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it) {
        // Targets that were backed up but never installed were not touched, so there is nothing to
        // undo for them.
        if (!it->installed) {
            continue;
        }
        try {
            if (it->backup) {
                paths::copyFile(*it->backup, it->target, true);
            } else {
                std::filesystem::remove(it->target);
            }
        } catch (...) {
            notRestored << paths::fromPath(it->target);
        }
    }
    // The journal is cleared even when some files stayed unrestored.
    changes_.clear();
    return notRestored;
}
