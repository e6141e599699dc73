#pragma once
// Caps the size of every file this process writes while the object lives, as a disk with only that
// much room would: a write past the cap fails (EFBIG) instead of raising SIGXFSZ.

#include <sys/resource.h>

#include <csignal>

class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes);
    ~FileSizeCap();
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};
