/*
 * Serves the program's time from a source that tests can replace. An empty source means the system
 * clock, and elapsed milliseconds always come from the steady clock.
 */
#include "platform/clock.h"

#include <mutex>

namespace appclock {
namespace {

std::mutex sourceMutex;
std::function<QDateTime()>& source() {
    static std::function<QDateTime()> current;
    return current;
}

}  // namespace

QDateTime now() {
    // Copied under the lock and called after it is released, so a slow source never holds up
    // setNow.
    std::function<QDateTime()> current;
    {
        std::lock_guard lock(sourceMutex);
        current = source();
    }
    return current ? current() : QDateTime::currentDateTime();
}

QDate today() { return now().date(); }

std::int64_t milliseconds() {
    using namespace std::chrono;
    return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void setNow(std::function<QDateTime()> newSource) {
    std::lock_guard lock(sourceMutex);
    source() = std::move(newSource);
}

}  // namespace appclock
