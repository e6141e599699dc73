#pragma once
// The certification window's tests: the unit form's report file and keys (entry_fixture.h), the
// window opened on the test's unit, and the file's rows read back.

#include <memory>

#include "entry_fixture.h"

class frmUnitsCAEvent;

class TicTest : public EntryTest {
public:
    TicTest();
    ~TicTest() override;
    void SetUp() override;
    void TearDown() override;

    // Opens the window on the current unit (its load runs) and shows it offscreen, not modally.
    frmUnitsCAEvent& open();
    frmUnitsCAEvent& window() { return *window_; }
    void closeWindow();

    // The list's rows as "type date head" texts, in the list's order.
    QStringList listRows();
    // Fields of a certification row.
    db::Value field(const unitentry::CertificationKey& key, const QString& name);
    long long members(const unitentry::CertificationKey& key);

private:
    std::unique_ptr<frmUnitsCAEvent> window_;
};
