#include "common/announce_hook.h"

#include <utility>

namespace {

std::function<void()>& announceHandler() {
    static std::function<void()> handler;
    return handler;
}

}  // namespace

void gShowAnnounce() {
    // A copy, so a handler that replaces itself while it runs stays alive until it returns.
    auto handler = announceHandler();
    if (handler) {
        handler();
    }
}

void setAnnounceHandler(std::function<void()> handler) { announceHandler() = std::move(handler); }
