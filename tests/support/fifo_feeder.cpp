/*
 * Creates a FIFO and feeds the whole text, from a background thread, to each reader that opens it,
 * retrying every 10 ms until the destructor stops and joins the thread.
 */
#include "support/fifo_feeder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

FifoFeeder::FifoFeeder(const std::filesystem::path& path, QByteArray text) : path_(path), text_(std::move(text)) {
    // mkfifo fails if anything already exists at the path, and in that case no thread is started.
    created_ = ::mkfifo(path_.c_str(), 0600) == 0;
    if (created_) {
        thread_ = std::thread([this] { run(); });
    }
}

FifoFeeder::~FifoFeeder() {
    // The loop sees stop_ within one 10 ms sleep, so the join returns promptly.
    stop_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
}

void FifoFeeder::run() {
    while (!stop_) {
        // Opening for writing without blocking succeeds only while a reader has the FIFO open.
        const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            if (::write(fd, text_.constData(), static_cast<std::size_t>(text_.size())) > 0) {
                // A partial write also counts as fed.
                fed_ = true;
            }
            ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
