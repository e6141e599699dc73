#include "common/updatecheck_hook.h"

namespace {

std::function<void()>& handler() {
    static std::function<void()> run;
    return run;
}

}  // namespace

void gRunUpdateCheck() {
    // A copy, so a handler that replaces itself while it runs stays alive until it returns.
    auto run = handler();
    if (run) {
        run();
    }
}

void setUpdateCheckHandler(std::function<void()> run) { handler() = std::move(run); }
