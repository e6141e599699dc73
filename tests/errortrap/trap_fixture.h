#pragma once
// A fresh error trap for each test: a temporary program folder, the scripted message boxes and
// modal windows, a fixed clock, and the main program's identity.

#include <gtest/gtest.h>

#include <QDateTime>

#include "errortrap/modZizeVedi.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

class TrapTest : public ::testing::Test {
protected:
    static QDateTime fixedNow() { return QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9)); }

    void SetUp() override {
        modZizeVedi::resetTrap();
        modZizeVedi::setProgram({QStringLiteral("Dovrekin"), QStringLiteral("5.0.0"), modZizeVedi::Flavour::Main});
        modZizeVedi::setErrorDialog(nullptr);
        modZizeVedi::setXmlVendorSource(nullptr);
        ui::setAppTitle(QStringLiteral("Dovrekin"));
        appclock::setNow(fixedNow);
    }

    void TearDown() override {
        appclock::setNow({});
        modZizeVedi::resetTrap();
        modZizeVedi::setErrorDialog(nullptr);
        modZizeVedi::setXmlVendorSource(nullptr);
    }

    // Writes ErrCfg.ini; the trap reads it at its first push or error.
    void config(const QByteArray& text) { folder.writeFile(QStringLiteral("ErrCfg.ini"), text); }

    // An error as a statement on `line` raises it.
    static AppError raised(int number, int line, const QString& source = {}) {
        AppError e(number, {}, source);
        e.line = line;
        return e;
    }

    static modZizeVedi::State& st() { return modZizeVedi::state(); }
    static const modZizeVedi::ErrorLevel& level(int i) { return st().fsErr[static_cast<std::size_t>(i)]; }

    TempProgramFolder folder;
    ScriptedUiScope ui;
};
