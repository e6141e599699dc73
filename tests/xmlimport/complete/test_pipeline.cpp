// Whole imports: a vendor file loaded, processed (derived and converted) and completed into the
// report file; and a derivation that fails, which fails the processing run.

#include <QFile>

#include "common/globals.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "process_fixture.h"
#include "xmlimport/stagingschema.h"
#include "xmlimport/xmlcomplete.h"
#include "xmlimport/xmlload.h"

namespace {

class PipelineTest : public ProcessTest {
protected:
    ~PipelineTest() override {
        gXMLSourceFile.clear();
        gXMLCountyName.clear();
        gXMLImportDone = false;
        gMinSetAsideElection = 0;
    }

    std::filesystem::path writeVendorFile(const QByteArray& xml) {
        const std::filesystem::path file = paths::toPath(vendorDir_.path()) / "oak.xml";
        QFile out(paths::fromPath(file));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(xml);
        return file;
    }

    // A multiple-BIN series into a new report file, before its first file.
    void startSeriesIntoNewFile() {
        gMultiBINImport = "True";
        session.setupMode = "XMLNew";
        request.processMode = "New";
        gPropNumber = 0;
    }

    // The next file of the series, loaded: the project and one building.
    void stageNextFile(const QString& bin) {
        xmlstaging::recreateStagingFile(stagingFile());
        stageProject();
        stageBuilding(bin);
    }

private:
    QTemporaryDir vendorDir_;
};

// A household that moved in before the reporting year and recertified in it, with a member who
// left: the recertification comes in with its qualification taken from the move-in (the file
// gives no qualification date, which the load keeps as 1 January 1900), and the report file's
// earlier household of the same certification is replaced by the imported one.
TEST_F(PipelineTest, AVendorFileLoadedProcessedAndCompleted) {
    const QByteArray xml = R"(<?xml version="1.0" encoding="utf-8"?>
<Project PropertyName="Oak Manor" ProjectId="CA-2020-001" VendorName="Acme" CreateDate="2024-01-05"
         ReportingStartDate="2023-01-01" ReportingEndDate="2023-12-31" NAHMAStandardVersion="5.0">
 <Buildings><Building BIN="CA-01" StreetAddress="1 Import Way"><Units><Unit UnitNumber="101"><Events>
  <Event EventDate="2021-03-01" EventType="MI"><MoveIn>
   <AnnualIncome>20000</AnnualIncome><NumOccupants>2</NumOccupants>
   <HeadOfHousehold FirstName="Al" LastName="Ng" SSN="123456789"><Relationship>H</Relationship></HeadOfHousehold>
  </MoveIn></Event>
  <Event EventDate="2023-03-01" EventType="R"><Recertification>
   <AnnualIncome>50000</AnnualIncome><FederalMaxEligibleIncome>30000</FederalMaxEligibleIncome>
   <HeadOfHousehold FirstName="Al" LastName="NG" SSN="123456789"><Relationship>H</Relationship>
    <Races><Race>W</Race></Races></HeadOfHousehold>
  </Recertification></Event>
 </Events></Unit></Units></Building></Buildings>
</Project>
)";
    addReportBuilding("CA-01");
    addReportUnit("CA-01", "101");
    {
        db::Database db = db::Database::open(reportFile());
        db.execute("UPDATE [Buildings] SET [BldgStreetAddress] = '9 Own Street'");
        const db::Params key{propNumber, "CA-01", "101", "2023-03-01", "R", 2};  // the unit's second event
        db.execute(
            "INSERT INTO [UnitEvents] ([PropNumber], [BldgNumber], [UnitID], [EventDate], [EventType], "
            "[EventNumber]) VALUES (?, ?, ?, ?, ?, ?)",
            key);
        for (const char* member : {"6789", "LEFT"}) {
            db::Params m = key;
            m.push_back(member);
            db.execute(
                "INSERT INTO [Member] ([PropNumber], [BIN], [UnitNumber], [EventDate], [EventType], "
                "[EventNumber], [MemberID], [HUD_MemberNumber]) VALUES (?, ?, ?, ?, ?, ?, ?, 1)",
                m);
        }
    }
    const std::filesystem::path file = writeVendorFile(xml);
    gXMLSourceFile = paths::fromPath(file);
    XMLLoadRequest load = defaultLoadRequest(file);
    load.setupMode = "XMLCurr";
    load.selectedPropertyName = "Oak Manor";
    ui->expectMsgBox(ui::vbYes, {}, "VerifyXML File to Import");
    ASSERT_TRUE(XMLtoAccess(load, prompts, {}).loaded);
    ASSERT_TRUE(process());
    ASSERT_TRUE(session.XMLProcessed);

    m6_CompleteImport(session);
    ASSERT_TRUE(session.ImportCompleted);
    EXPECT_EQ(reportRows("SELECT EventType, UnitExceeds140Percent, LihtcQualificationDate, "
                         "HouseholdIncomeAtMostRecentQualificationDate, EffectiveDateofMostRecentIncomeCertification, "
                         "OriginalSetAside FROM [UnitEvents] ORDER BY EventDate"),
              (QStringList{"R|1|2021-03-01|20000|2023-03-01|40/60"}));
    EXPECT_EQ(reportRows("SELECT MemberID, FirstName FROM [Member]"), QStringList{"6789|Al"});
    EXPECT_EQ(reportRows("SELECT Race FROM [Race]"), QStringList{"W"});
    EXPECT_EQ(reportRows("SELECT BldgStreetAddress FROM [Buildings]"), QStringList{"9 Own Street"});
    EXPECT_EQ(reportRows("SELECT XMLFileName FROM [XMLVerify]"), QStringList{"oak.xml"});
    EXPECT_EQ(reportRows("SELECT XMLFileName FROM [Property]"), QStringList{"Oak Manor [CA] (XML) [5.0].xml"});
    EXPECT_EQ(gMinSetAsideElection, 60);
}

// A derivation that fails leaves nothing processed: the run fails and the interim database holds
// none of its rows.
TEST_F(PipelineTest, AFailedDerivationFailsTheRun) {
    {
        db::Database broken = db::Database::open(folder.file("XMLInterim.dat"));
        broken.execute("ALTER TABLE [XMLUnitEvents] DROP COLUMN [UnitExceeds140Percent]");
    }
    stageOneCertification({{"EventType", "R"}, {"AnnualIncome", 100.0}});
    ui->expectMsgBox(ui::vbOK, "An unexpected", "Program Error Intercepted");
    EXPECT_FALSE(process());
    EXPECT_FALSE(session.XMLProcessed);
    EXPECT_TRUE(session.ImportFailed);
    EXPECT_EQ(interimRows("SELECT COUNT(*) FROM [XMLUnitEvents]"), QStringList{"0"});
    EXPECT_EQ(interimRows("SELECT COUNT(*) FROM [Property]"), QStringList{"0"});
}

// Two files of a multiple-BIN series into a new report file make one property with the buildings
// of both, never a second property of the same name; it gets a number of its own in the file.
TEST_F(PipelineTest, AMultipleBINSeriesIntoANewFileIsOneProperty) {
    startSeriesIntoNewFile();
    for (const char* bin : {"CA-01", "CA-02"}) {
        SCOPED_TRACE(bin);
        stageNextFile(bin);
        stageUnit(bin, "101");
        stageEvent({{"BIN", bin}});
        ASSERT_TRUE(process());
    }
    EXPECT_EQ(interimRows("SELECT PropNumber, PropName FROM [Property]"), QStringList{"1|Oak Manor"});
    EXPECT_EQ(interimRows("SELECT PropNumber, BldgNumber FROM [Buildings] ORDER BY BldgNumber"),
              (QStringList{"1|CA-01", "1|CA-02"}));
    ui->expectMsgBox(ui::vbOK, {}, "Missing Income Designation");  // the new property has no election yet
    m6_CompleteImport(session);
    ASSERT_TRUE(session.ImportCompleted);
    EXPECT_EQ(reportRows("SELECT COUNT(*) FROM [Property]"),
              QStringList{"2"});  // "Oak Manor" of the file, and the new one
    EXPECT_EQ(reportRows("SELECT b.BldgNumber FROM [Buildings] b JOIN [Property] p ON p.PropNumber = b.PropNumber "
                         "WHERE p.PropNumber <> " +
                         QString::number(propNumber) + " ORDER BY 1"),
              (QStringList{"CA-01", "CA-02"}));
    EXPECT_EQ(interimRows("SELECT COUNT(*) FROM [Property]"), QStringList{"0"});  // the next file starts afresh
}

// A later file of the series that the user sends into a property of another name makes that
// property; it does not join the one the first file made.
TEST_F(PipelineTest, ALaterFileOfTheSeriesIntoAnotherNewPropertyMakesIt) {
    startSeriesIntoNewFile();
    for (const char* name : {"Oak Manor", "Elm Place"}) {
        SCOPED_TRACE(name);
        session.PropName = name;
        stageNextFile(name == QLatin1String("Oak Manor") ? "CA-01" : "CA-02");
        ASSERT_TRUE(process());
    }
    EXPECT_EQ(interimRows("SELECT PropNumber, PropName FROM [Property] ORDER BY 1"),
              (QStringList{"1|Oak Manor", "2|Elm Place"}));
    EXPECT_EQ(interimRows("SELECT PropNumber, BldgNumber FROM [Buildings] ORDER BY 1"),
              (QStringList{"1|CA-01", "2|CA-02"}));
}

}  // namespace
