// The certification window end to end: opening, the list, the commands and closing, with the
// report file read back after each step.
#include <QPushButton>

#include "certification/frmUnitsCAEvent.h"
#include "common/globals.h"
#include "tic_fixture.h"

TEST_F(TicTest, OpensOnTheUnitWithItsCertificationsLatestFirst) {
    addCertification(kUnit, QDate(2023, 6, 1), "MI", 1, true, "Adams, Ann");
    addCertification(kUnit, QDate(2024, 6, 1), "R", 2, true, "Adams, Ann");
    addCertification(kUnit, QDate(2024, 9, 1), "R", 3, false, "Inactive, Row");
    frmUnitsCAEvent& w = open();
    ASSERT_FALSE(w.loadFailed());
    EXPECT_EQ(listRows(), (QStringList{"Recertification 06-01-24 Adams, Ann", "Move In 06-01-23 Adams, Ann"}));
    EXPECT_EQ(gEventNumber, 2);
    EXPECT_TRUE(gIsHUDEvent);
    EXPECT_EQ(w.cmdEditCert[0]->text(), "&New Cert");
}
