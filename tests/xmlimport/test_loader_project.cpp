// The project header: the property name against the one the user gave, the project ID, the
// reporting period, and the questions each asks.

#include "common/globals.h"
#include "loader_fixture.h"
#include "platform/ui.h"

namespace {

// Fixture for files that hold only a project header and an empty Buildings list, so each load ends
// once the header's questions are settled.
class ProjectHeaderTest : public LoaderTest {
protected:
    // The attributes are pasted in as given, so a caller joining two attribute strings must supply
    // the blank between them, as in "PropertyName=\"Oak Court\" " + kPeriod.
    QByteArray header(const QByteArray& attributes) {
        return "<?xml version=\"1.0\"?><Project " + attributes + "><Buildings/></Project>";
    }
    // A complete reporting period plus a project ID, so tests that vary only the property name
    // meet no date or ID question.
    static constexpr const char* kPeriod =
        "ReportingStartDate=\"2023-01-01\" ReportingEndDate=\"2023-12-31\" ProjectId=\"P\"";
};

// In new-setup mode the file's PropertyName is checked against the typed name. Names equal after
// trimming pass silently. A difference is asked about: Yes takes the file's spelling and writes it
// back to the box, No keeps the typed name, and Cancel stops with focus on the property name. With
// nothing typed, No leads to "Invalid Entry" and stops. An unnamed file asks to verify the typed
// name.
TEST_F(ProjectHeaderTest, NewFilePropertyNameAgainstTheTypedOne) {
    struct Case {
        const char* name;
        QString typed;
        // Empty means the attribute is left out of the file entirely, not written as
        // PropertyName="".
        QByteArray fileName;                           // the PropertyName attribute, "" for none
        // Each pair is queued as an expected message box, matched by title and answered with the
        // given button in this order.
        std::vector<std::pair<int, QString>> answers;  // answer and title of each message, in order
        bool loaded;
        QString propertyName;
        // What the load writes back to the property name box; nullopt when the box is left alone.
        std::optional<QString> box;
        XMLLoadOutcome::Focus focus;
    };
    using F = XMLLoadOutcome::Focus;
    const Case cases[] = {
        {"same but for blanks", " Oak Court ", "Oak Court", {}, true, "Oak Court", std::nullopt, F::None},
        {"case differs, Yes",
         "oak court",
         "Oak Court",
         {{ui::vbYes, "Conflicting Property Names"}},
         true,
         "Oak Court",
         "Oak Court",
         F::None},
        {"No keeps the typed",
         "Elm",
         "Oak Court",
         {{ui::vbNo, "Conflicting Property Names"}},
         true,
         "Elm",
         std::nullopt,
         F::None},
        {"Cancel",
         "Elm",
         "Oak Court",
         {{ui::vbCancel, "Conflicting Property Names"}},
         false,
         "",
         std::nullopt,
         F::PropertyName},
        {"none typed, No",
         "",
         "Oak Court",
         {{ui::vbNo, "Conflicting Property Names"}, {ui::vbOK, "Invalid Entry"}},
         false,
         "",
         std::nullopt,
         F::PropertyName},
        {"unnamed file, OK", "Elm ", "", {{ui::vbOK, "Verify Property Name"}}, true, "Elm", std::nullopt, F::None},
        {"unnamed file, Cancel",
         "Elm",
         "",
         {{ui::vbCancel, "Verify Property Name"}},
         false,
         "",
         std::nullopt,
         F::PropertyName},
    };
    // Set once for every case; each case then overwrites only the typed name, so cases differ only
    // in their own fields.
    request.setupMode = QStringLiteral("XMLNew");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        request.typedPropertyName = c.typed;
        for (const auto& [answer, title] : c.answers) {
            // The empty text matches any message body, so only the title and the order are
            // checked.
            ui->expectMsgBox(answer, {}, title);
        }
        const QByteArray name =
            QByteArray(c.fileName).isEmpty() ? QByteArray() : "PropertyName=\"" + c.fileName + "\" ";
        const XMLLoadOutcome outcome = load(vendorFile(header(name + kPeriod)));
        EXPECT_EQ(outcome.loaded, c.loaded);
        EXPECT_EQ(outcome.propertyNameBox, c.box);
        EXPECT_EQ(outcome.focus, c.focus);
        // A stopped load leaves no project row, so nothing is expected then.
        EXPECT_EQ(staged("SELECT PropertyName FROM project"), c.loaded ? QStringList{c.propertyName} : QStringList{});
    }
    // Messages accumulate across the loop. The first case shows none, and the next three show one
    // each (indexes 0 to 2). Index 3 is therefore the first question of "none typed, No", which
    // shows the empty typed name as this marker.
    EXPECT_TRUE(ui->messageTexts()[3].contains("   >### NONE PROVIDED ###"));
}

// In current-file mode, a name in the file is shown for confirmation, and No stops the load with
// focus on BrowseXML. Without a name in the file, the selected property is confirmed instead.
// Without either, the name is prompted for and trimmed; an empty answer or a Cancel stops the
// load.
TEST_F(ProjectHeaderTest, CurrentFilePropertyName) {
    request.setupMode = QStringLiteral("XMLCurr");
    ui->expectMsgBox(ui::vbNo, "The data in the XML data file is for the Property: \n   >Oak Court",
                     "VerifyXML File to Import");
    XMLLoadOutcome outcome = load(vendorFile(header(QByteArray("PropertyName=\"Oak Court\" ") + kPeriod)));
    EXPECT_FALSE(outcome.loaded);
    EXPECT_EQ(outcome.focus, XMLLoadOutcome::Focus::BrowseXML);

    // The trailing blank shows that the name is trimmed both in the message and in the stored row.
    request.selectedPropertyName = QStringLiteral("Birch Terrace ");
    ui->expectMsgBox(ui::vbYes, "You have selected 'Birch Terrace' as the Property", "Verify Property Name");
    ASSERT_TRUE(load(vendorFile(header(kPeriod))).loaded);
    EXPECT_EQ(staged("SELECT PropertyName FROM project"), QStringList{"Birch Terrace"});

    request.selectedPropertyName.clear();
    ui->expectMsgBox(ui::vbOK, {}, "Missing Property Name");
    // Queued answer for the next input prompt; its surrounding blanks are trimmed away, giving
    // "Cedar".
    prompts.inputs = {QStringLiteral("  Cedar  ")};
    ASSERT_TRUE(load(vendorFile(header(kPeriod))).loaded);
    EXPECT_EQ(staged("SELECT PropertyName FROM project"), QStringList{"Cedar"});

    ui->expectMsgBox(ui::vbOK, {}, "Missing Property Name");
    // An empty entry in the prompt stops the load with a different message than cancelling the
    // question does.
    prompts.inputs = {QString()};
    ui->expectMsgBox(ui::vbOK, "XML data cannot be imported without a Property name.", "XML Processing Stopped");
    EXPECT_FALSE(load(vendorFile(header(kPeriod))).loaded);

    ui->expectMsgBox(ui::vbCancel, {}, "Missing Property Name");
    ui->expectMsgBox(ui::vbOK, "Cannot process the XML without a Property name.", "Can't Process XML");
    EXPECT_FALSE(load(vendorFile(header(kPeriod))).loaded);
    // The load two steps back had staged "Cedar"; after the stopped load the project table holds
    // nothing.
    EXPECT_TRUE(staged("SELECT * FROM project").isEmpty());
}

// Without a ProjectId, answering No stores TempID, with VendorName Unknown and CreateDate
// 1900-01-01, and logs "Missing [Project ID]". Answering Yes but entering nothing also ends at
// TempID.
TEST_F(ProjectHeaderTest, ProjectIDAndDefaults) {
    const QByteArray dates = "ReportingStartDate=\"2023-01-01\" ReportingEndDate=\"2023-12-31\"";
    ui->expectMsgBox(ui::vbNo, "A Project ID was not found in the XML data file:\n\nvendor.xml", "Missing Project ID");
    ASSERT_TRUE(load(vendorFile(header(dates))).loaded);
    EXPECT_EQ(staged("SELECT ProjectID, VendorName, CreateDate FROM project"),
              QStringList{"TempID|Unknown|1900-01-01"});
    EXPECT_EQ(loadErrors(), QStringList{"Missing [Project ID]"});

    ui->expectMsgBox(ui::vbYes, {}, "Missing Project ID");
    prompts.inputs = {QString()};
    ASSERT_TRUE(load(vendorFile(header(dates))).loaded);
    EXPECT_EQ(staged("SELECT ProjectID FROM project"), QStringList{"TempID"});
    EXPECT_EQ(prompts.typedPrompts, QStringList{"Enter Project ID"});
    EXPECT_EQ(loadErrors().size(), 1);

    // A 60-character ID is cut to its first 45 characters, and a CreateDate that is no date falls
    // back to 1900-01-01.
    const QByteArray longID(60, '9');
    ASSERT_TRUE(load(vendorFile(header(dates + " ProjectId=\"" + longID + "\" CreateDate=\"not a date\""))).loaded);
    EXPECT_EQ(staged("SELECT ProjectID, CreateDate FROM project"), QStringList{QString(45, '9') + "|1900-01-01"});
}

// A reporting date that is missing, or present but no date, is asked for.
TEST_F(ProjectHeaderTest, ReportingDates) {
    // "soon" is no date, so the start date is treated as missing: the message is followed by a
    // date prompt, answered from the prompts.dates queue.
    ui->expectMsgBox(ui::vbOK, "A 'Reporting Period START Date' was not found", "Missing Reporting Period START Date");
    prompts.dates = {QDate(2022, 7, 1)};
    ASSERT_TRUE(
        load(vendorFile(header("ProjectId=\"P\" ReportingStartDate=\"soon\" ReportingEndDate=\"2023-06-30\""))).loaded);
    EXPECT_EQ(staged("SELECT ReportingStartDate, ReportingEndDate FROM project"), QStringList{"2022-07-01|2023-06-30"});
    // The chosen start date is also kept in the global gXMLReportingStartDate, not only in the
    // staged row.
    EXPECT_EQ(gXMLReportingStartDate, QDate(2022, 7, 1));
    EXPECT_EQ(prompts.typedPrompts, QStringList{"Enter a Reporting Period START Date"});

    struct Case {
        const char* name;
        int answer;
        bool prompted;
    };
    // Refusing the end date, either at the question or in its prompt, ends the same way: one
    // logged line, a "File Import Error" and no project row.
    for (const Case c :
         {Case{"Cancel on the question", ui::vbCancel, false}, Case{"Cancel in the prompt", ui::vbOK, true}}) {
        SCOPED_TRACE(c.name);
        // Taken before the load so the check counts only the line this load adds.
        const qsizetype logged = loadErrors().size();
        ui->expectMsgBox(c.answer, {}, "Missing Reporting Period End Date");
        if (c.prompted) {
            // A nullopt answer stands for the date prompt being cancelled.
            prompts.dates = {std::nullopt};
        }
        ui->expectMsgBox(ui::vbOK, "until it has a 'Reporting Period END Date'", "File Import Error");
        EXPECT_FALSE(load(vendorFile(header("ProjectId=\"P\" ReportingStartDate=\"2023-01-01\""))).loaded);
        EXPECT_EQ(loadErrors().size(), logged + 1);
        EXPECT_EQ(loadErrors().last(), "Missing [Reporting Period End Date]");
        EXPECT_TRUE(staged("SELECT * FROM project").isEmpty());
    }
}

TEST_F(ProjectHeaderTest, ALargeFileIsAnnounced) {
    // A comment of 1,100,000 blanks pushes the file past the size that triggers the large-file
    // notice, which shows the size as "1.1mb".
    const QByteArray padding = "<!--" + QByteArray(1100000, ' ') + "-->";
    ui->expectMsgBox(ui::vbOK, "The selected XML file is '1.1mb' in size and may take awhile to load.",
                     "Notification:  Large File Size");
    EXPECT_TRUE(load(vendorFile(header(kPeriod) + padding)).loaded);
}

}  // namespace
