// Adding and changing units: the entry checks, the duplicate rule, renames that carry a unit's
// certifications along, and the form in its two unit modes.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "certification/frmUnitsCAAdd.h"
#include "certification/unitsave.h"
#include "common/globals.h"
#include "entry_fixture.h"

using namespace unitentry;

namespace {

// Fixture for the unit tests. building() keys the fixture's TX-P1 project and kBin building and is
// passed with the add flag true. unit() copies that key with a given unit ID and is passed with
// the flag false, to name an existing unit being edited.
class Units : public EntryTest {
public:
    UnitKey building() { return UnitKey{QStringLiteral("TX-P1"), prop, kBin, QStringLiteral("TX"), {}}; }
    UnitKey unit(const QString& unitID) {
        UnitKey key = building();
        key.unitID = unitID;
        return key;
    }
};

// Each case feeds checkUnitEntry the unit ID, bedrooms, square footage and vacancy, and expects
// only the first failing field. A blank ID is refused first. The all-space ID "  " gets past that
// check and is refused on its empty bedrooms. "2b" bedrooms fail even with a good footage. "-5"
// footage fails. "0" and "0" pass, so zero counts as an entry.
TEST_F(Units, EntriesAreRefusedInOrderWithTheFieldToCorrect) {
    struct Case {
        UnitEntry entry;
        std::optional<UnitField> field;
        QString text;
    };
    const std::vector<Case> cases{
        {{"", "", "", false}, UnitField::UnitID, "Please enter a 'Unit ID'."},
        {{"  ", "", "", false}, UnitField::Bedrooms, "Please enter the 'Number of Bedrooms'."},
        {{"1A", "2", "", false}, UnitField::SquareFootage, "Please enter the 'Square Footage' of the unit."},
        {{"1A", "2b", "800", false}, UnitField::Bedrooms, "Please enter the 'Number of Bedrooms'."},
        {{"1A", "2", "-5", false}, UnitField::SquareFootage, "Please enter the 'Square Footage' of the unit."},
        {{"1A", "0", "0", false}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        const std::optional<UnitRefusal> refusal = checkUnitEntry(c.entry);
        // This is an ASSERT rather than an EXPECT so a mismatch stops before *c.field is read on
        // an empty optional. The message names the case by its unit ID and bedrooms.
        ASSERT_EQ(refusal.has_value(), c.field.has_value())
            << c.entry.unitID.toStdString() << "/" << c.entry.bedrooms.toStdString();
        if (refusal) {
            EXPECT_EQ(refusal->field, *c.field);
            EXPECT_EQ(refusal->text, c.text);
        }
    }
}

// Adding "102" is expected to store bedrooms and footage as integers. State and project come from
// the key, and the record is marked "Original" with today's date. On the Property row,
// HUDVerifyRan is cleared and FileSavedDate is set to today at 10:30.
TEST_F(Units, ANewUnitIsStoredAsTypedAndMarksThePropertyForVerification) {
    ASSERT_EQ(saveUnit(db(), building(), {"102", "3", "950", false}, true), UnitSaveResult::Saved);
    db::Recordset row = db().openRecordset("SELECT * FROM [Units] WHERE [UnitID] = '102'");
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row["NumOfBedrooms"].toInt(), 3);
    EXPECT_EQ(row["SquareFootage"].toInt(), 950);
    EXPECT_FALSE(row["isVacant"].toBool());
    EXPECT_EQ(row["BldgState"].toString(), "TX");
    EXPECT_EQ(row["ProjectID"].toString(), "TX-P1");
    EXPECT_EQ(row["RecordSource"].toString(), "Original");
    EXPECT_EQ(row["RecordDate"].toDate(), kToday);
    EXPECT_FALSE(value("SELECT [HUDVerifyRan] FROM [Property]").toBool());
    EXPECT_EQ(value("SELECT [FileSavedDate] FROM [Property]").toDateTime(), QDateTime(kToday, QTime(10, 30)));
}

// A second building on the same property holds no units. The existing "1a" then blocks "1A" in its
// own building, both when added and when kUnit is renamed to it. The same number is still accepted
// in the other building.
TEST_F(Units, AUnitNumberIsTakenInItsOwnBuildingWhateverItsLetterCase) {
    db().execute("INSERT INTO [Buildings] ([PropNumber], [BldgNumber]) VALUES (?, 'TX-24-00002')", {prop});
    addUnit("1a");
    const QString before = dump();
    EXPECT_EQ(saveUnit(db(), building(), {"1A", "1", "500", false}, true), UnitSaveResult::Duplicate);
    EXPECT_EQ(saveUnit(db(), unit(kUnit), {"1A", "1", "500", false}, false), UnitSaveResult::Duplicate);
    // dump() snapshots the data, so equality shows that neither refused save wrote anything.
    EXPECT_EQ(dump(), before) << "a refused unit writes nothing";
    UnitKey other = building();
    other.bin = "TX-24-00002";
    EXPECT_EQ(saveUnit(db(), other, {"1A", "1", "500", false}, true), UnitSaveResult::Saved);
}

// The certification has a head member with Race and Ethnicities codes, plus an OtherProgram row,
// all filed under kUnit. The unit is renamed twice, to "101B" and then "101b". After each rename,
// every one of the five child tables must show the new number.
TEST_F(Units, ARenamedUnitTakesItsCertificationsMembersAndCodesAlong) {
    const CertificationKey cert = addCertification(kUnit, QDate(2024, 5, 1), "MI", 1);
    const MemberKey head = addMember(cert, "1234", 1, true, "Ames", "Ann");
    addCode("Race", head, "W");
    addCode("Ethnicities", head, "N");
    db().execute(
        "INSERT INTO [OtherProgram] ([PropNumber], [BIN], [UnitNumber], [EventDate], [EventType], "
        "[EventNumber], [NameOfTheProgram]) VALUES (?, ?, ?, ?, 'MI', 1, 'HOME')",
        {prop, kBin, kUnit, db::Value(QDate(2024, 5, 1))});
    for (const QString& newNumber : {QStringLiteral("101B"), QStringLiteral("101b")}) {
        // Reading the current ID on each pass means the second pass keys the unit by "101B", so a
        // change of letter case alone is tested against the unit's own row.
        const QString oldNumber = value("SELECT [UnitID] FROM [Units]").toString();
        ASSERT_EQ(saveUnit(db(), unit(oldNumber), {newNumber, "2", "800", true}, false), UnitSaveResult::Saved)
            << "a change of letter case only is no duplicate of the unit itself";
        for (const auto& [table, field] : std::vector<std::pair<QString, QString>>{{"UnitEvents", "UnitID"},
                                                                                   {"Member", "UnitNumber"},
                                                                                   {"Race", "UnitNumber"},
                                                                                   {"Ethnicities", "UnitNumber"},
                                                                                   {"OtherProgram", "UnitNumber"}}) {
            EXPECT_EQ(value(QStringLiteral("SELECT [%1] FROM [%2]").arg(field, table)).toString(), newNumber)
                << table.toStdString();
        }
    }
    // The vacancy flag true from the entry is saved along with the rename.
    EXPECT_TRUE(value("SELECT [isVacant] FROM [Units]").toBool());
}

// Unit "999" does not exist in edit mode. The save must throw AppError with NoCurrentRecord and
// leave the dump unchanged.
TEST_F(Units, AnEditedUnitThatIsGoneIsAFailureWithNothingWritten) {
    const QString before = dump();
    try {
        saveUnit(db(), unit("999"), {"999", "1", "1", false}, false);
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, err::NoCurrentRecord);
    }
    EXPECT_EQ(dump(), before);
}

// ---- the form ----------------------------------------------------------------------------------------

TEST_F(Units, AddingAUnitFromTheFormRefusesWhatIsMissingAndSavesWhenComplete) {
    // With the caller set to "Main", UnitNew mode shows only the unit frame, the project label and
    // the building address, and hides the vacancy box. Pressing OK on empty fields raises the
    // missing-ID box and keeps the form open. Then "101" is refused as a duplicate. Changing the
    // ID to "102" lets the form accept.
    gUnitEditCaller = "Main";
    const int result = showForm("UnitNew", [this](frmUnitsCAAdd& form) {
        EXPECT_EQ(form.windowTitle(), "Add a New Unit");
        EXPECT_TRUE(form.fraUnit->isVisible());
        EXPECT_FALSE(form.fraEvent->isVisible());
        EXPECT_FALSE(form.fraMember->isVisible());
        EXPECT_EQ(form.lblProjectID->text(), "Project ID:");
        EXPECT_EQ(form.lblPIN->text(), "TX-P1");
        EXPECT_EQ(form.lblBldgAddress->text(), "1 Main St");
        EXPECT_FALSE(form.chkVacantUnit->isVisible());
        // The expected message box is registered before the click that raises it.
        ui->expectMsgBox(ui::vbOK, "Please enter a 'Unit ID'.", "Missing Information");
        form.cmdOKCancel[0]->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(gUnitsCAAddOK);
        // type() sends key presses, so the digit filter acts. "2x" keeps 2, and "9.50" keeps 950.
        type(form.txtUnitID, "101");
        type(form.txtNumBedrooms, "2x");
        type(form.txtSqFt, "9.50");
        EXPECT_EQ(form.txtNumBedrooms->text(), "2") << "the digit filter drops other keys";
        EXPECT_EQ(form.txtSqFt->text(), "950");
        ui->expectMsgBox(ui::vbOK, "Unit: '101' already exists in Building: 'TX-24-00001'.", "Duplicate Unit Exists");
        form.cmdOKCancel[0]->click();
        EXPECT_TRUE(form.isVisible()) << "a duplicate keeps the form open";
        form.txtUnitID->setText("102");
        form.cmdOKCancel[0]->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(gUnitID, "102");
    EXPECT_TRUE(gDataChanged);
    // After a save, gUnitsCAAddOK reads false. The cancel and Esc tests below expect true.
    EXPECT_FALSE(gUnitsCAAddOK);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Units] WHERE [UnitID] = '102' AND [SquareFootage] = 950"), 1);
}

// The unit starts vacant with a NULL square footage and one certification. Edit mode shows the
// NULL as empty text and ticks the vacancy box. Renaming to "101-A" keeps the vacancy and moves
// the certification to the new ID.
TEST_F(Units, EditingAUnitShowsItsValuesKeepsItsVacancyAndRenamesIt) {
    db().execute("UPDATE [Units] SET [isVacant] = ?, [SquareFootage] = NULL", {true});
    addCertification(kUnit, QDate(2024, 5, 1), "MI", 1);
    gUnitEditCaller = "Main";
    showForm("UnitEdit", [](frmUnitsCAAdd& form) {
        EXPECT_EQ(form.windowTitle(), "Unit Information");
        EXPECT_EQ(form.txtUnitID->text(), "101");
        EXPECT_EQ(form.txtNumBedrooms->text(), "2");
        EXPECT_EQ(form.txtSqFt->text(), "");
        EXPECT_TRUE(form.chkVacantUnit->isChecked());
        form.txtUnitID->setText("101-A");
        form.txtSqFt->setText("700");
        form.cmdOKCancel[0]->click();
    });
    EXPECT_EQ(gUnitID, "101-A");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Units] WHERE [UnitID] = '101-A' AND [isVacant] <> 0"), 1);
    EXPECT_EQ(value("SELECT [UnitID] FROM [UnitEvents]").toString(), "101-A");
}

TEST_F(Units, CancelSavesNothingAndAnswersCancelled) {
    const QString before = dump();
    // Both globals are preset to true, so the test shows that opening the form resets them.
    gDataChanged = true;  // an earlier showing's answer
    gRaceEthnicityChanged = true;
    const int result = showForm("UnitNew", [](frmUnitsCAAdd& form) {
        EXPECT_FALSE(gDataChanged) << "the answer reads cancelled while the form is open";
        form.txtUnitID->setText("105");
        // cmdOKCancel[1] is Cancel. "105" is typed but must not be saved.
        form.cmdOKCancel[1]->click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(gUnitsCAAddOK);
    EXPECT_FALSE(gDataChanged);
    EXPECT_FALSE(gRaceEthnicityChanged);
    EXPECT_EQ(dump(), before);
}

// Escape sent to the open form must close it at once and leave gUnitsCAAddOK true, just as Cancel
// does.
TEST_F(Units, EscIsCancel) {
    showForm("UnitEdit", [](frmUnitsCAAdd& form) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&form, &escape);
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_TRUE(gUnitsCAAddOK);
}

}  // namespace
