#pragma once
// A FIFO that feeds a text to whoever opens it for reading, for tests of code that must never open
// a FIFO: should the code open it anyway, it gets the text and ends instead of waiting for ever,
// and fed() tells the test that it was opened.

#include <QByteArray>
#include <atomic>
#include <filesystem>
#include <thread>

class FifoFeeder {
public:
    // Creates the FIFO at `path` (which must not exist) and starts feeding it.
    FifoFeeder(const std::filesystem::path& path, QByteArray text);
    ~FifoFeeder();
    FifoFeeder(const FifoFeeder&) = delete;
    FifoFeeder& operator=(const FifoFeeder&) = delete;

    bool created() const { return created_; }
    bool fed() const { return fed_; }

private:
    void run();

    std::filesystem::path path_;
    QByteArray text_;
    bool created_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> fed_{false};
    std::thread thread_;
};
