/*
 * Lowers the soft file-size limit for the object's lifetime. SIGXFSZ is ignored before the cap is
 * set and restored only after the limit is restored, so an oversized write only fails.
 */
#include "support/file_size_cap.h"

#include <gtest/gtest.h>

FileSizeCap::FileSizeCap(rlim_t bytes) {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit capped = previous_;
    capped.rlim_cur = bytes;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &capped), 0);
}

FileSizeCap::~FileSizeCap() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
}
