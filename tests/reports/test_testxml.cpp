// The test tenant-data document: its fixed lines, the property's values, and a failed run that
// leaves an earlier document as it was.

#include <pugixml.hpp>

#include "report_fixture.h"
#include "reports/testxml.h"

namespace {

// Checks the test tenant-data document written from a report file. It has a fixed line layout with
// CRLF endings, and the first property's escaped name is its tenant number. A rerun writes the
// same bytes, and a failed run leaves any earlier file untouched. lines() splits on LF only, so
// each element but the last keeps its trailing CR.
class TestXml : public ReportFileTest {
protected:
    std::filesystem::path target() const { return folder.file("TEST XML.xml"); }
    QList<QByteArray> lines() const { return folder.readFile("TEST XML.xml").split('\n'); }
};

TEST_F(TestXml, OneTenantRecordOf119LinesFromTheFirstProperty) {
    addProperty("Oak & Elm <Court>", "TX-P1", {{"PropCountyName", "Travis"}, {"PropSiteZip", "78701"}});
    addProperty("Pine Row", "TX-P2");
    testxml::write(reportFile(), target());
    const QByteArray bytes = folder.readFile("TEST XML.xml");
    // Equal counts of CRLF and LF show that every line break is CRLF and none is a bare LF.
    EXPECT_EQ(bytes.count("\r\n"), 119);
    EXPECT_EQ(bytes.count('\n'), 119);
    EXPECT_TRUE(bytes.endsWith("</TenantDataCollectionForm>\r\n"));
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TenantDataCollectionForm xmlns:xsi="));
    const QList<QByteArray> all = lines();
    EXPECT_EQ(all[2], "<Tenant>\r");
    // The name's &, < and > must be written as entities, and the parse below must turn them back
    // into the name.
    EXPECT_EQ(all[3], "\t<TenantNumber>Oak &amp; Elm &lt;Court&gt;</TenantNumber>\r");
    EXPECT_EQ(all[4], "\t\t<InitialCertification></InitialCertification>\r");
    EXPECT_EQ(all[12], "\t\t\t<County>Travis</County>\r");
    EXPECT_EQ(all[18], "\t\t\t\t<PostalCode>78701</PostalCode>\r");
    EXPECT_EQ(all[109], "\t\t\t\t<AHDPPercentageLessThanEqualToAMGI></AHDPPercentageLessThanEqualToAMGI>\r");
    EXPECT_EQ(all[117], "</Tenant>\r");

    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size())));
    EXPECT_STREQ(parsed.select_node("/TenantDataCollectionForm/Tenant/TenantNumber").node().child_value(),
                 "Oak & Elm <Court>");

    // Writing again over the existing file must give the same bytes.
    testxml::write(reportFile(), target());
    EXPECT_EQ(folder.readFile("TEST XML.xml"), bytes) << "a second run writes the same document";
}

TEST_F(TestXml, APropertyWithoutNameLeavesTheTenantNumberEmpty) {
    // Inserted directly so the property has a project ID but no name.
    insert("Property", {{"ProjectID", "TX-P1"}});
    testxml::write(reportFile(), target());
    EXPECT_EQ(lines()[3], "\t<TenantNumber></TenantNumber>\r");
}

TEST_F(TestXml, NoPropertyOrNoReportFileLeavesTheEarlierDocument) {
    folder.writeFile("TEST XML.xml", "earlier");
    try {
        // The fixture's report file has no property yet, so this write is expected to fail with
        // NoCurrentRecord.
        testxml::write(reportFile(), target());
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, err::NoCurrentRecord);
    }
    try {
        testxml::write(folder.file("Gone.raz"), target());
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, err::DbFileNotFound);
    }
    // Neither failed write may replace or truncate the earlier file.
    EXPECT_EQ(folder.readFile("TEST XML.xml"), "earlier");
}

}  // namespace
