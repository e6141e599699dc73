#pragma once
// A lock that a running program holds on a file for as long as it runs, so that another program
// can tell whether it has ended. The kernel drops the lock when the process ends however it ends,
// so no stale lock is ever left behind; the file itself stays.

#include <filesystem>

namespace runlock {

class Holder {
public:
    // Takes the lock on `file` (created when missing). When the file cannot be made or another
    // process holds the lock, this holder holds nothing; the program runs on all the same.
    explicit Holder(const std::filesystem::path& file);
    ~Holder();
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Whether some process (this one through another Holder included) holds the lock on `file`.
// A missing file is not held.
bool isHeld(const std::filesystem::path& file);

}  // namespace runlock
