// The completion of an import into the report file: what it replaces and what it keeps, the
// question before anything is written, failures that leave the file as it was, rows the file
// refuses, the set-aside election and the archive of the vendor file.

#include <QFile>

#include "common/globals.h"
#include "complete_fixture.h"
#include "platform/paths.h"
#include "support/file_size_cap.h"
#include "xmlimport/interimschema.h"

namespace {

QByteArray bytesOf(const std::filesystem::path& file) {
    QFile f(paths::fromPath(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kArchiveName = QStringLiteral("Oak Manor [CA] (XML) [5.0].xml");

Columns plus(Columns first, const Columns& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// An import into a file that already holds the property's building, unit and certification: the
// certification with its household and programs is replaced, the building keeps its address, the
// property its own values, and the import is logged and archived.
TEST_F(CompleteTest, ReplacesTheCertificationAndKeepsWhatTheImportDoesNotBring) {
    reportExecute("UPDATE [Property] SET [HI_BOND_RHTF] = ?, [PropMngmntName] = ? WHERE [PropNumber] = ?",
                  {true, "Own Management", propNumber});
    reportBuildingAndUnit({{"BldgCity", "Old City"}}, {{"isVacant", true}});
    const Columns mi{{"PropNumber", propNumber},  {"BldgNumber", "CA-01"}, {"UnitID", "101"},
                     {"EventDate", "2023-05-01"}, {"EventType", "MI"},     {"EventNumber", 1}};
    reportRow("UnitEvents", plus(mi, {{"AnnualIncome", 111.0}, {"IncAvgNotActive", true}}));
    reportRow("UnitEvents", {{"PropNumber", propNumber},
                             {"BldgNumber", "CA-01"},
                             {"UnitID", "101"},
                             {"EventDate", "2022-05-01"},
                             {"EventType", "R"},
                             {"EventNumber", 1}});
    const Columns household{{"PropNumber", propNumber},  {"BIN", "CA-01"},    {"UnitNumber", "101"},
                            {"EventDate", "2023-05-01"}, {"EventType", "MI"}, {"EventNumber", 1}};
    reportRow("Member", plus(household, {{"MemberID", "NONE"}, {"HUD_MemberNumber", 1}}));
    reportRow("Member", plus(household, {{"MemberID", "BOB"}, {"HUD_MemberNumber", 2}}));
    reportRow("Race", plus(household, {{"MemberID", "NONE"}, {"HUD_MemberNumber", 1}, {"Race", "AS"}}));
    reportRow("OtherProgram", plus(household, {{"NameOfTheProgram", "OLDPROG"}}));
    reportRow("XMLVerify", {{"XMLFileName", "earlier.xml"}});

    interimProperty({{"PropName", "Oak Manor"}, {"MinSetAsideElection", "40/60"}});
    interimBuilding("CA-01", {{"BldgStreetAddress", "1 Import Way"}, {"FederalIncomeDesignation", 60}});
    interimUnit("CA-01", "101");
    interimCertification({{"AnnualIncome", 30000.0}, {"MostRestrictiveIncomeDesignation", 60.0}});
    interimMember();
    interimCode("Race", "W");
    interimCode("Ethnicities", "NH");
    interimProgram("HOME");
    interimProgram("RHRF");
    interimRow("XMLVerify", {{"XMLFileName", "oak.xml"}, {"RAZPropNumber", propNumber}});

    complete();
    EXPECT_TRUE(session.ImportCompleted);
    EXPECT_TRUE(ui->prompts().empty());
    EXPECT_EQ(reportRows("SELECT PropName, PropCountyName, NewImportProp, HI_BOND_RHTF, PropMngmntName, "
                         "HUDVerifyRan, XMLVendor, XMLFileName FROM [Property]"),
              QStringList{"Oak Manor|Alameda|0|-1|Own Management|0|Acme|" + kArchiveName});
    EXPECT_EQ(reportRows("SELECT BldgStreetAddress, BldgCity, FederalIncomeDesignation FROM [Buildings]"),
              QStringList{"9 Own Street|Oakland|60"});
    EXPECT_EQ(reportRows("SELECT isVacant, NumOfBedrooms FROM [Units]"), QStringList{"0|2"});  // the import's move-in
    EXPECT_EQ(reportRows("SELECT EventDate, EventType, AnnualIncome, HI_RHTF, OriginalSetAside, "
                         "FederalIncomeDesignation, FederalRentDesignation, MostRestrictiveIncomeDesignation, "
                         "IncAvgNotActive FROM [UnitEvents] ORDER BY EventDate"),
              (QStringList{"2022-05-01|R|~|0|~|~|~|~|0", "2023-05-01|MI|30000|-1|40/60|60|60|~|0"}));
    EXPECT_EQ(reportRows("SELECT MemberID, FirstName FROM [Member]"), QStringList{"NONE|Ann"});
    EXPECT_EQ(reportRows("SELECT Race FROM [Race]"), QStringList{"W"});
    EXPECT_EQ(reportRows("SELECT Ethnicity FROM [Ethnicities]"), QStringList{"NH"});
    EXPECT_EQ(reportRows("SELECT NameOfTheProgram FROM [OtherProgram] ORDER BY 1"), (QStringList{"HOME", "RHRF"}));
    EXPECT_EQ(reportRows("SELECT XMLFileName, RAZPropNumber FROM [XMLVerify] ORDER BY rowid"),
              (QStringList{"earlier.xml|~", "oak.xml|" + QString::number(propNumber)}));
    EXPECT_EQ(bytesOf(archiveFile(kArchiveName)), bytesOf(vendorFile));
    EXPECT_EQ(gMinSetAsideElection, 60);
    EXPECT_EQ(gPropNumber, propNumber);
    EXPECT_FALSE(gXMLImportDone);
    // Outside a multiple-BIN series the interim database keeps what it holds.
    EXPECT_EQ(interimRows("SELECT COUNT(*) FROM [UnitEvents]"), QStringList{"1"});
}

// Key values are values: quotes in a unit or member ID reach no other row.
TEST_F(CompleteTest, AHostileUnitIDDeletesNothingElse) {
    reportBuildingAndUnit();
    for (const char* unit : {"102", "101\" OR \"1\"=\"1", "x'; DELETE FROM [UnitEvents]; --"}) {
        reportRow("Units", {{"PropNumber", propNumber}, {"BldgNumber", "CA-01"}, {"UnitID", unit}});
    }
    for (const char* unit : {"101", "102"}) {
        reportRow("UnitEvents", {{"PropNumber", propNumber},
                                 {"BldgNumber", "CA-01"},
                                 {"UnitID", unit},
                                 {"EventDate", "2023-05-01"},
                                 {"EventType", "MI"},
                                 {"EventNumber", 1},
                                 {"AnnualIncome", 1.0}});
    }
    interimProperty();
    interimBuilding("CA-01");
    for (const char* unit : {"101\" OR \"1\"=\"1", "x'; DELETE FROM [UnitEvents]; --"}) {
        interimUnit("CA-01", unit);
        interimCertification({{"UnitID", unit}, {"AnnualIncome", 2.0}});
        interimMember({{"UnitNumber", unit}, {"MemberID", "\" OR \"\"=\""}});
    }
    complete();
    EXPECT_TRUE(session.ImportCompleted);
    EXPECT_EQ(reportRows("SELECT UnitID, AnnualIncome FROM [UnitEvents] ORDER BY UnitID"),
              (QStringList{"101|1", "101\" OR \"1\"=\"1|2", "102|1", "x'; DELETE FROM [UnitEvents]; --|2"}));
    EXPECT_EQ(reportRows("SELECT COUNT(*) FROM [Member] WHERE [MemberID] = '\" OR \"\"=\"'"), QStringList{"2"});
}

// A property elected "Average Income" and a file of 50 buildings without income averaging: the
// user is asked before anything is written. No writes nothing; Yes imports.
TEST_F(CompleteTest, TheQuestionComesBeforeAnythingIsWritten) {
    reportExecute("UPDATE [Property] SET [MinSetAsideElection] = ? WHERE [PropNumber] = ?",
                  {"Average Income", propNumber});
    interimProperty({{"MinSetAsideElection", db::Value()}});
    interimBuilding("CA-01", {{"FederalIncomeDesignation", 50}});
    interimUnit("CA-01", "101");
    interimCertification();
    interimCertification({{"EventDate", "2023-09-01"}, {"EventType", "R"}});
    const QByteArray before = bytesOf(reportFile());

    ui->expectMsgBox(ui::vbNo,
                     "indicates a '20/50' election and there is also not any 'Average Income' data in the XML file\n\n"
                     "Importing this data will safely bring in all of the '20/50' election data as it is presented "
                     "in the XML file which means you'll have (2) certifications all with a '50%' set-aside election.",
                     "Verify XML Import");
    complete();
    EXPECT_EQ(ui->prompts().back().style, ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2);
    EXPECT_TRUE(session.ImportDeclined);
    EXPECT_FALSE(session.ImportCompleted);
    EXPECT_EQ(bytesOf(reportFile()), before);
    EXPECT_FALSE(std::filesystem::exists(archiveFile(kArchiveName)));

    ui->expectMsgBox(ui::vbYes, {}, "Verify XML Import");
    complete();
    EXPECT_FALSE(session.ImportDeclined);
    EXPECT_TRUE(session.ImportCompleted);
    EXPECT_EQ(reportRows("SELECT COUNT(*) FROM [UnitEvents]"), QStringList{"2"});
    EXPECT_EQ(reportRows("SELECT DISTINCT OriginalSetAside FROM [UnitEvents]"), QStringList{"20/50"});
    EXPECT_EQ(gMinSetAsideElection, 99);  // the property's own election
}

// A failure part way leaves the report file as it was and is told; the import is not completed.
TEST_F(CompleteTest, AFailureLeavesTheReportFileAsItWas) {
    oneCertification();
    reportExecute("CREATE TRIGGER [broken] AFTER INSERT ON [Member] BEGIN SELECT * FROM [NoSuchTable]; END");
    const QStringList before = reportRows("SELECT * FROM [Property]");
    ui->expectMsgBox(ui::vbOK, "An unexpected", "Program Error Intercepted");
    complete();
    EXPECT_FALSE(session.ImportCompleted);
    EXPECT_EQ(reportRows("SELECT * FROM [Property]"), before);
    EXPECT_EQ(reportRows("SELECT COUNT(*) FROM [Buildings]"), QStringList{"0"});
    EXPECT_EQ(reportRows("SELECT COUNT(*) FROM [UnitEvents]"), QStringList{"0"});
    EXPECT_FALSE(std::filesystem::exists(archiveFile(kArchiveName)));
    EXPECT_EQ(gMinSetAsideElection, 0);

    // A damaged interim database is named in the message.
    {
        QFile damaged(paths::fromPath(interimFile()));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(QByteArray(4096, 'x'));
    }
    ui->expectMsgBox(ui::vbOK, "XMLTempImport.dat' appears to be corrupted", "Access Error");
    complete();
    EXPECT_FALSE(session.ImportCompleted);
}

// A disk too full for the report file to grow: told as such, not through the error trap, and the
// report file stays byte for byte as it was.
TEST_F(CompleteTest, AFullDiskIsToldAndTheReportFileStays) {
    oneCertification();
    const QString note(3000, QLatin1Char('n'));  // enough text that the report file must grow
    for (int member = 2; member <= 60; ++member) {
        interimMember({{"MemberID", QString::number(member)}, {"HUD_MemberNumber", member}, {"FirstName", note}});
    }
    const QByteArray before = bytesOf(reportFile());
    ui->expectMsgBox(ui::vbOK, "could not take the imported data: the disk it is on is full", "Access Error");
    {
        FileSizeCap cap(static_cast<rlim_t>(before.size()));
        complete();
    }
    EXPECT_FALSE(session.ImportCompleted);
    EXPECT_TRUE(ui->messageTexts().last().contains("the report file is as it was"));
    EXPECT_EQ(bytesOf(reportFile()), before);
}

// Rows the report file refuses are left out, counted and told; the rest is imported.
TEST_F(CompleteTest, RowsTheReportFileRefusesAreLeftOutAndTold) {
    oneCertification();
    interimUnit("CA-09", "901");  // a building the file lists nowhere
    interimCertification({{"BldgNumber", "CA-09"}, {"UnitID", "901"}});
    interimMember({{"BIN", "CA-09"}, {"UnitNumber", "901"}});
    ui->expectMsgBox(ui::vbOK,
                     "has been completed, but 3 of its rows could not be written into the report file and were "
                     "left out:\n\n"
                     "  Units: 1 (the record they belong to is not in the report file)\n"
                     "  Certifications: 1 (the record they belong to is not in the report file)\n"
                     "  Household members: 1 (the record they belong to is not in the report file)",
                     "Rows Not Imported");
    complete();
    EXPECT_TRUE(session.ImportCompleted);
    EXPECT_EQ(reportRows("SELECT BldgNumber, UnitID FROM [UnitEvents]"), QStringList{"CA-01|101"});
}

// ---- the property the data go into ----------------------------------------------------------------

// A property made for this import whose interim number belongs to another property of the file
// gets a number of its own; the other property is not touched.
TEST_F(CompleteTest, ANewPropertyNeverTakesAnotherPropertysRow) {
    session.ImportPropertyInFile = false;
    const QStringList oak = reportRows("SELECT * FROM [Property]");
    interimProperty({{"PropName", "Birch Row"}, {"ProjectID", "CA-2020-002"}, {"MinSetAsideElection", db::Value()}});
    interimBuilding("CA-01", {{"FederalIncomeDesignation", 50}});
    interimUnit("CA-01", "101");
    interimCertification({{"MostRestrictiveIncomeDesignation", db::Value()}});
    interimRow("XMLVerify", {{"RAZPropNumber", propNumber}});
    gPropertyName = "Birch Row";
    complete();
    ASSERT_TRUE(session.ImportCompleted);
    EXPECT_EQ(reportRows("SELECT * FROM [Property] WHERE [PropNumber] = " + QString::number(propNumber)), oak);
    const QString birch = reportRows("SELECT PropNumber FROM [Property] WHERE [PropName] = 'Birch Row'").value(0);
    EXPECT_NE(birch, QString::number(propNumber));
    EXPECT_EQ(gPropNumber, birch.toInt());
    EXPECT_EQ(reportRows("SELECT DISTINCT PropNumber FROM [Buildings] UNION SELECT DISTINCT PropNumber FROM [Units] "
                         "UNION SELECT DISTINCT PropNumber FROM [UnitEvents] UNION SELECT RAZPropNumber FROM "
                         "[XMLVerify]"),
              QStringList{birch});
    // Its election comes from its buildings' designation, which a new property takes over.
    EXPECT_EQ(reportRows("SELECT MinSetAsideElection, NewImportProp, XMLFileName FROM [Property] WHERE [PropName] = "
                         "'Birch Row'"),
              QStringList{"20/50|0|Birch Row [CA] (XML) [5.0].xml"});
    EXPECT_EQ(gMinSetAsideElection, 50);
}

// An existing property without an election keeps having none when neither its buildings nor its
// certifications agree on a designation: the user is told, and the property editor will open.
TEST_F(CompleteTest, WithoutAnyDesignationTheUserIsTold) {
    reportExecute("UPDATE [Property] SET [MinSetAsideElection] = NULL");
    interimProperty({{"MinSetAsideElection", db::Value()}});
    interimBuilding("CA-01", {{"FederalIncomeDesignation", db::Value()}});
    interimUnit("CA-01", "101");
    interimCertification({{"MostRestrictiveIncomeDesignation", 50.0}});
    interimCertification({{"EventType", "R"}, {"MostRestrictiveIncomeDesignation", 60.0}});
    ui->expectMsgBox(ui::vbOK, "The Federal Income Designation must be set before you can access certifications.",
                     "Missing Income Designation");
    complete();
    EXPECT_TRUE(session.ImportCompleted);
    EXPECT_TRUE(gXMLImportDone);
    EXPECT_EQ(reportRows("SELECT MinSetAsideElection FROM [Property]"), QStringList{"~"});
    EXPECT_EQ(reportRows("SELECT DISTINCT OriginalSetAside FROM [UnitEvents]"), QStringList{"~"});
}

// A file with income averaging into a property elected 20/50: the property becomes "Average
// Income" and each certification takes its averaging designation.
TEST_F(CompleteTest, IncomeAveragingConvertsTheProperty) {
    gXMLIncomeAveraging = true;
    reportExecute("UPDATE [Property] SET [MinSetAsideElection] = '20/50'");
    interimProperty({{"MinSetAsideElection", "20/50"}});
    interimBuilding("CA-01", {{"FederalIncomeDesignation", db::Value()}});
    interimUnit("CA-01", "101");
    interimCertification({{"FederalIncomeAveragingDesignation", 40.0}, {"MostRestrictiveIncomeDesignation", 30.0}});
    interimCertification({{"EventType", "R"}, {"FederalIncomeAveragingDesignation", db::Value()}});
    complete();
    EXPECT_TRUE(session.ImportCompleted);
    EXPECT_EQ(reportRows("SELECT MinSetAsideElection FROM [Property]"), QStringList{"Average Income"});
    EXPECT_EQ(reportRows("SELECT EventType, FederalIncomeDesignation, FederalRentDesignation, "
                         "MostRestrictiveIncomeDesignation, OriginalSetAside FROM [UnitEvents] ORDER BY EventType"),
              (QStringList{"MI|40|40|30|Average Income", "R|~|~|60|Average Income"}));
    EXPECT_EQ(gMinSetAsideElection, 99);
}

// ---- the archive ------------------------------------------------------------------------------------

TEST_F(CompleteTest, TheArchiveCopyIsReplacedAndAFailedCopyIsTold) {
    oneCertification();
    complete();
    ASSERT_TRUE(std::filesystem::exists(archiveFile(kArchiveName)));

    // The same property imported again: one copy, the later one.
    QFile vendor(paths::fromPath(vendorFile));
    ASSERT_TRUE(vendor.open(QIODevice::WriteOnly | QIODevice::Truncate));
    vendor.write("<Projects>again</Projects>");
    vendor.close();
    complete();
    EXPECT_EQ(bytesOf(archiveFile(kArchiveName)), QByteArray("<Projects>again</Projects>"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(archiveFile("").parent_path()),
                            std::filesystem::directory_iterator()),
              1);

    // A name that would leave the folder stays inside it; a copy that fails is told and the
    // property keeps naming the earlier copy.
    gPropertyName = "../../Oak";
    std::filesystem::remove(vendorFile);
    ui->expectMsgBox(ui::vbOK, "could not be kept in the folder", "XML File Not Archived");
    complete();
    EXPECT_TRUE(session.ImportCompleted);
    EXPECT_EQ(reportRows("SELECT XMLFileName FROM [Property]"), QStringList{kArchiveName});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(archiveFile("").parent_path()),
                            std::filesystem::directory_iterator()),
              1);
}

// ---- a multiple-BIN series ------------------------------------------------------------------------

TEST_F(CompleteTest, AMultipleBINSeriesStartsAgainFromAnEmptyInterimDatabase) {
    gMultiBINImport = "True";
    oneCertification();
    complete();
    EXPECT_TRUE(session.ImportCompleted);
    EXPECT_EQ(reportRows("SELECT COUNT(*) FROM [UnitEvents]"), QStringList{"1"});  // the set-aside step saw them
    EXPECT_EQ(reportRows("SELECT OriginalSetAside FROM [UnitEvents]"), QStringList{"40/60"});
    EXPECT_EQ(interimRows("SELECT COUNT(*) FROM [UnitEvents]"), QStringList{"0"});
    EXPECT_EQ(interimRows("SELECT COUNT(*) FROM [Property]"), QStringList{"0"});
}

}  // namespace
