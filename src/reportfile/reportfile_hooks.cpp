/*
 * Keeps one MainWindowHooks in a function-local static, made on first use. Setting replaces it
 * whole, and reading returns that same object.
 */
#include "reportfile/reportfile_hooks.h"

namespace setupreport {

namespace {

MainWindowHooks& registered() {
    static MainWindowHooks hooks;
    return hooks;
}

}  // namespace

void setMainWindowHooks(MainWindowHooks hooks) { registered() = std::move(hooks); }

const MainWindowHooks& mainWindowHooks() { return registered(); }

}  // namespace setupreport
