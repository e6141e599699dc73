/*
 * Keeps one process-wide HomePageHooks in a function-local static. setHomePageHooks replaces the
 * whole set, and homePageHooks returns a reference to it.
 */
#include "filetransfer/homepagehooks.h"

namespace transfer {

namespace {

HomePageHooks& registeredHooks() {
    static HomePageHooks hooks;
    return hooks;
}

}  // namespace

void setHomePageHooks(HomePageHooks hooks) { registeredHooks() = std::move(hooks); }

const HomePageHooks& homePageHooks() { return registeredHooks(); }

}  // namespace transfer
