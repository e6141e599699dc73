#pragma once
// The error trap: every procedure that touches data or files carries it in one line.
//
//     void frmMain::mFileOpen() {
//         FS_TRAP("frmMain", "Sub mFileOpen");   // pushes now; pops and resets the cursor on every exit
//         try {
//             ... body ...
//         } catch (const AppError& e) {
//             if (e.number == err::DbFileNotFound) { ui::msgBox(...); return; }  // the procedure's own messages
//             fsTrap.error(e);                    // 9999: empty box; otherwise fsERROR; then the procedure leaves
//         } catch (...) {
//             fsTrap.error();                     // any other exception, as an AppError
//         }
//     }
//
// A procedure with no messages of its own wraps its body instead; it returns normally (with a
// default-constructed result) after the error was handled:
//
//     QString gReadIni(...) {
//         return fsTrapped("Global", "Function gReadIni", [&] { ... return value; });
//     }
//
// The trap never throws out of itself: a sink that fails (log file, database, dialog) is skipped.

#include <QString>
#include <exception>
#include <optional>
#include <type_traits>

#include "platform/apperror.h"

// Starts the trap from ErrCfg.ini; runs by itself at the first push or error.
void fsSTART() noexcept;

// Pushes and pops the call trail. A pop whose texts the top entry does not contain resets the
// depth to 0. Neither ever fails towards the caller.
void fsPUSH(const QString& module, const QString& procedure, const QString& arguments = {}) noexcept;
void fsPOP(const QString& module, const QString& procedure, const QString& arguments = {}) noexcept;

// Records a trapped error, shows the error dialog (unless Silent Run), sends the mail and writes
// the logs that ErrCfg.ini asks for. Answers 0 from the dialog and nothing in a silent run; the
// trapped procedure leaves on either.
std::optional<int> fsERROR(const QString& module, const QString& procedure, const AppError& error) noexcept;

// Inside a catch block: the exception being handled as an AppError. Errors that are not an
// AppError get a fitting number (7 out of memory, 9 out of range, 75 file access, 6 overflow,
// 5 otherwise) and line 0, as no statement of ours raised them.
AppError fsCaught() noexcept;

// The guard of a trapped procedure: fsPUSH now, fsPOP and the default mouse pointer on every exit.
class FsTrap {
public:
    FsTrap(const char* module, const char* procedure) noexcept;
    FsTrap(QString module, QString procedure) noexcept;
    ~FsTrap();
    FsTrap(const FsTrap&) = delete;
    FsTrap& operator=(const FsTrap&) = delete;

    // Hands an error the procedure does not handle itself to the trap. Error 9999 shows an empty
    // message box; every other goes to fsERROR. The procedure leaves afterwards.
    void error(const AppError& e) noexcept;
    // The same for the exception being handled; call it inside a catch block.
    void error() noexcept;

    const QString& module() const { return module_; }
    const QString& procedure() const { return procedure_; }

private:
    QString module_;
    QString procedure_;
};

#define FS_TRAP(module, procedure) FsTrap fsTrap((module), (procedure))

// Runs `body` as a trapped procedure with no messages of its own: any error goes to the trap and
// the call returns a default-constructed result.
template <class Body>
auto fsTrapped(const QString& module, const QString& procedure, Body&& body) -> std::invoke_result_t<Body&> {
    using Result = std::invoke_result_t<Body&>;
    FsTrap fsTrap(module, procedure);
    try {
        return body();
    } catch (...) {
        fsTrap.error();
    }
    if constexpr (!std::is_void_v<Result>) {
        return Result{};
    }
}
