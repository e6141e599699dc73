#pragma once
// What an installation has changed so far, so that all of it can be undone.
//
// Before a file is replaced its current version is copied into FileSafe; the new version is
// written beside its target and renamed over it, so a target is always whole, old or new. A roll-
// back puts every backed-up version back and removes the files that had none.

#include <QStringList>
#include <filesystem>
#include <optional>
#include <vector>

class InstallJournal {
public:
    explicit InstallJournal(std::filesystem::path fileSafe) : fileSafe_(std::move(fileSafe)) {}

    // Copies the file now at `target`, when there is one, into FileSafe under its own name. A
    // target met before keeps its first backup. AppError when the copy fails.
    void backUp(const std::filesystem::path& target);
    // Puts `source` at `target` (backed up before), making its folder when missing. AppError when it
    // fails; `target` is then unchanged.
    void install(const std::filesystem::path& source, const std::filesystem::path& target);

    // Undoes every installed file, the last first. Never fails part way: a file that cannot be
    // put back is named in the answer (its backup stays in FileSafe) and the rest go on. The
    // journal is empty afterwards, so a second roll-back does nothing.
    QStringList rollBack() noexcept;

private:
    struct Change {
        std::filesystem::path target;
        std::optional<std::filesystem::path> backup;
        bool installed = false;
    };
    Change* find(const std::filesystem::path& target);

    std::filesystem::path fileSafe_;
    std::vector<Change> changes_;
};
