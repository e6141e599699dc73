// The guard every trapped procedure opens with, and the conversion of any caught exception.
#include <filesystem>
#include <new>
#include <stdexcept>

#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"

namespace {

// Not raised by a statement of ours, so there is no statement number to report.
AppError withoutLine(int number) {
    AppError e(number, {}, {});
    e.line = 0;
    return e;
}

int numberFor(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e)) return 7;
    if (dynamic_cast<const std::out_of_range*>(&e)) return err::SubscriptOutOfRange;
    if (dynamic_cast<const std::filesystem::filesystem_error*>(&e)) return err::PathFileAccess;
    if (dynamic_cast<const std::overflow_error*>(&e) || dynamic_cast<const std::underflow_error*>(&e) ||
        dynamic_cast<const std::range_error*>(&e)) {
        return err::Overflow;
    }
    return err::InvalidProcedureCall;
}

}  // namespace

AppError fsCaught() noexcept {
    try {
        if (std::current_exception()) {
            try {
                throw;
            } catch (const AppError& e) {
                return e;
            } catch (const std::exception& e) {
                return withoutLine(numberFor(e));
            } catch (...) {
                return withoutLine(err::InvalidProcedureCall);
            }
        }
        return withoutLine(err::InvalidProcedureCall);
    } catch (...) {
        std::terminate();  // not even an error record fits in memory
    }
}

FsTrap::FsTrap(const char* module, const char* procedure) noexcept
    : FsTrap(QString::fromUtf8(module), QString::fromUtf8(procedure)) {}

FsTrap::FsTrap(QString module, QString procedure) noexcept
    : module_(std::move(module)), procedure_(std::move(procedure)) {
    fsPUSH(module_, procedure_);
}

FsTrap::~FsTrap() {
    fsPOP(module_, procedure_);
    try {
        if (ui::hasBackend()) ui::resetCursor();
    } catch (...) {
        // The exit path never fails.
    }
}

void FsTrap::error(const AppError& e) noexcept {
    if (e.number == err::SilentExit) {
        try {
            if (ui::hasBackend()) ui::msgBox(QString(), ui::vbOKOnly, ui::appTitle());
        } catch (...) {
        }
        return;
    }
    fsERROR(module_, procedure_, e);
}

void FsTrap::error() noexcept { error(fsCaught()); }
