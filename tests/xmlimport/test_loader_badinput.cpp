// Files that are damaged, incomplete or of another kind: a clear message or a load-error row,
// nothing staged that should not be, and no crash.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "common/globals.h"
#include "loader_fixture.h"
#include "platform/ui.h"
#include "support/file_size_cap.h"

namespace {

// Clears the setup mode for every test in this file, so these files need no property name that
// matches.
class BadInputTest : public LoaderTest {
protected:
    BadInputTest() { request.setupMode = QString(); }  // no property-name check
};

// Builds a Unit element whose Events wrapper holds the given event markup; the number is pasted
// into the attribute unescaped, so callers pass plain text.
QByteArray unit(const QByteArray& number, const QByteArray& events) {
    return "<Unit UnitNumber=\"" + number + "\"><Events>" + events + "</Events></Unit>";
}

// Builds one move-in Event with the given attributes and a minimal head of household (first name
// X). That is enough for the event to be numbered and staged when its date and type are good.
QByteArray moveIn(const QByteArray& attributes) {
    return "<Event " + attributes + "><MoveIn><HeadOfHousehold FirstName=\"X\"/></MoveIn></Event>";
}

// Each case must be refused before anything reaches the project table. It must raise the listed
// message boxes, in order, and leave the given text as the newest load-error row.
TEST_F(BadInputTest, FilesThatDoNotParseAreRefused) {
    struct Case {
        const char* name;
        QByteArray text;
        QStringList messages;  // titles, in order
        QString logRow;
    };
    // Keeping only the first 240 bytes of the project file leaves elements unclosed, so the text
    // is not well-formed XML. The expected boxes are the invalid-format pair, not the small-file
    // notice.
    const QByteArray truncated = projectFile("<Building BIN=\"B1\"><Units><Unit UnitNumber=\"1\">").left(240);
    // "<Project" is 8 bytes and the empty text is 0, which the log rows report. The last case is
    // 4104 bytes of non-XML (4096 bell bytes, then a PDF header), so it gets the same two boxes as
    // the truncated file rather than the small-file row.
    const Case cases[] = {
        {"truncated",
         truncated,
         {"Invalid XML File Format", ""},
         "vendor.xml is not in a valid format and cannot be imported."},
        {"tiny", "<Project", {"Invalid XML File Format"}, "Small file size of: 8"},
        {"empty", "", {"Invalid XML File Format"}, "Small file size of: 0"},
        {"another kind",
         QByteArray(4096, '\x07') + "%PDF-1.4",
         {"Invalid XML File Format", ""},
         "vendor.xml is not in a valid format and cannot be imported."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& title : c.messages) {
            ui->expectMsgBox(ui::vbOK, {}, title);
        }
        // Prompt count before this case's load, so the check after it counts only the boxes this
        // case raised.
        const std::size_t shown = ui->prompts().size();
        EXPECT_FALSE(load(vendorFile(c.text)).loaded);
        EXPECT_EQ(loadErrors().last(), c.logRow);
        // A refused file must leave the project table with no rows.
        EXPECT_TRUE(staged("SELECT * FROM project").isEmpty());
        EXPECT_EQ(ui->prompts().size() - shown, static_cast<std::size_t>(c.messages.size()));
    }
    // messageTexts gathers the boxes of every case in order. texts[0] and texts[1] are the
    // truncated file's format notice and then the parser's error with its number and document URL.
    // texts[2] is the tiny file's notice, which reports its 8 bytes as '1 KB'.
    const QStringList texts = ui->messageTexts();
    EXPECT_TRUE(
        texts[0].startsWith("The XML file selected is not in a valid format and cannot be imported:\n\n> vendor.xml"));
    EXPECT_TRUE(texts[1].startsWith("Your XML Document failed to loaddue the following error.\nError #: "));
    EXPECT_TRUE(texts[1].contains("Document URL: ")) << texts[1].toStdString();
    EXPECT_TRUE(texts[2].startsWith("The XML file selected is only '1 KB' in size and does not contain any data:"));
}

// The second Building lacks BIN, so the load stops there and reports failure. B1 and its one event
// stay staged, and B3 is never staged.
TEST_F(BadInputTest, ABuildingWithoutBINStopsTheLoadAfterTheBuildingsBeforeIt) {
    // The second argument supplies the project's attributes, which is how the message can name the
    // vendor Acme.
    const QByteArray file =
        projectFile("<Building BIN=\"B1\"><Units>" + unit("1", moveIn("EventDate=\"2023-02-01\" EventType=\"MI\"")) +
                        "</Units></Building><Building City=\"Nowhere\"/><Building BIN=\"B3\"/>",
                    "VendorName=\"Acme\" ProjectId=\"P\"");
    ui->expectMsgBox(ui::vbOK, "no 'BIN Number' was found for it.", "BIN Number not Found");
    const XMLLoadOutcome outcome = load(vendorFile(file));
    EXPECT_FALSE(outcome.loaded);
    EXPECT_TRUE(ui->messageTexts().last().contains("contact the vendor 'Acme'"));
    EXPECT_EQ(loadErrors(), QStringList{"Missing [BIN]"});
    EXPECT_EQ(staged("SELECT BIN FROM building"), QStringList{"B1"});
    EXPECT_EQ(staged("SELECT COUNT(*) FROM event"), QStringList{"1"});
    EXPECT_TRUE(outcome.propertyName.isEmpty());  // the summary stays empty
}

// A unit without number is left out; unknown, missing and never-imported event types, and their
// event numbers.
TEST_F(BadInputTest, BadUnitsAndEventTypes) {
    // Seven events for unit 5, numbered as the comment below the checks traces: every event but
    // the IR one takes the next event number, even when it is then refused.
    const QByteArray events = moveIn("EventDate=\"2023-01-05\" EventType=\"MI\"") +
                              "<Event EventDate=\"2023-02-01\" EventType=\"IR\"><MoveIn/></Event>" +
                              moveIn("EventDate=\"2023-03-01\" EventType=\"r\"") + moveIn("EventType=\"MI\"") +
                              moveIn("EventDate=\"2023-04-01\"") +
                              "<Event EventDate=\"2023-05-01\" EventType=\"MI\"><Recertification/></Event>" +
                              "<Event EventDate=\"2023-06-01\" EventType=\"R\"><Recertification/></Event>";
    // The first Unit has Bedrooms but no UnitNumber, so it is reported and left out while unit 5
    // still loads.
    const QByteArray file =
        projectFile("<Building BIN=\"B1\"><Units><Unit Bedrooms=\"2\"/>" + unit("5", events) + "</Units></Building>");
    // Boxes are expected in the order the walk meets the faults: the numberless unit first, then
    // the events in file order.
    ui->expectMsgBox(ui::vbOK, "for BIN 'B1' but no 'Unit Number' was found", "Unit Number not Found");
    ui->expectMsgBox(ui::vbOK,
                     "An unknown 'Event Type' of \"r\" for an event for BIN 'B1', UnitNumber '5' dated "
                     "'2023-03-01'",
                     "Unit Event Type not Found");
    ui->expectMsgBox(ui::vbOK, "No 'Event Date' was located for the event for BIN 'B1', Unit ID '5', Event Type 'MI'",
                     "Unit Event Date not Found");
    ui->expectMsgBox(ui::vbOK,
                     "No 'Event Type' was located for the event for BIN 'B1', UnitNumber '5' dated "
                     "'2023-04-01'",
                     "Unit Event Type not Found");
    // Keeps the last count the loader passes to eventsLoaded.
    int counted = 0;
    XMLLoadProgress progress;
    progress.eventsLoaded = [&](int n) { counted = n; };
    ASSERT_TRUE(load(vendorFile(file), progress).loaded);
    EXPECT_EQ(loadErrors(),
              (QStringList{"Missing [Unit ID] for a unit in BIN [B1]",
                           "Unknown [Event Type] of [r] for UnitNumber [5] in BIN [B1]  dated [2023-03-01]",
                           "Missing [Event Date] for UnitNumber [5] in BIN [B1] Event Type [MI]",
                           "Missing [Event Type] for UnitNumber [5] in BIN [B1] dated [2023-04-01]"}));
    EXPECT_EQ(staged("SELECT UnitNumber FROM unit"), QStringList{"5"});
    // MI 1, IR none, r 2, no date 3, no type 4, MI without its element 5, R 6.
    EXPECT_EQ(staged("SELECT EventType, EventNumber FROM event ORDER BY EventNumber"), (QStringList{"MI|1", "R|6"}));
    // Six, not two: the count follows the event numbers handed out, including the numbers of
    // events that were refused.
    EXPECT_EQ(counted, 6);
}

// An event dated a day that does not exist is told and left out like one without a date; the
// processing would otherwise stop on a certification without its date.
TEST_F(BadInputTest, AnEventDatedADayThatDoesNotExistIsLeftOut) {
    // The first event is dated 30 February, a day that does not exist. It is refused but still
    // uses up event number 1, so the good event is staged as number 2.
    const QByteArray events =
        moveIn("EventDate=\"2023-02-30\" EventType=\"MI\"") + moveIn("EventDate=\"2023-03-01\" EventType=\"MI\"");
    const QByteArray file = projectFile("<Building BIN=\"B1\"><Units>" + unit("5", events) + "</Units></Building>");
    ui->expectMsgBox(ui::vbOK,
                     "The 'Event Date' of '2023-02-30' for the event for BIN 'B1', Unit ID '5', Event Type 'MI' is "
                     "not a valid date. This event will be not be imported.",
                     "Unit Event Date not Valid");
    ASSERT_TRUE(load(vendorFile(file)).loaded);
    EXPECT_EQ(loadErrors(),
              QStringList{"Invalid [Event Date] of [2023-02-30] for UnitNumber [5] in BIN [B1] Event Type [MI]"});
    EXPECT_EQ(staged("SELECT EventDate, EventNumber FROM event"), QStringList{"2023-03-01|2"});
}

// Values that cannot be stored as given. Non-numeric text and numbers too large (99999999
// occupants, 1e999 rent, which overflows a double) become NULL, shown as ~. Bedrooms of -2 is kept
// as written, the 10000-character first name is cut to 50, an age of 70000 becomes 0 and an
// unreadable birth date becomes NULL.
TEST_F(BadInputTest, AbsurdValuesAreLeftOutOrCut) {
    const QByteArray longName(10000, 'N');
    const QByteArray file = projectFile(
        "<Building BIN=\"B1\" TaxCreditValue=\"lots\"><Units><Unit UnitNumber=\"1\" Bedrooms=\"-2\" "
        "SqFt=\"big\"><Events>"
        "<Event EventDate=\"2023-05-01\" EventType=\"MI\"><MoveIn><AnnualIncome>12abc</AnnualIncome>"
        "<NumOccupants>99999999</NumOccupants><TenantRent>1e999</TenantRent>"
        "<HeadOfHousehold FirstName=\"" +
        longName +
        "\" LastName=\"Z\"><Age>70000</Age><DateOfBirth>someday</DateOfBirth>"
        "</HeadOfHousehold></MoveIn></Event></Events></Unit></Units></Building>");
    ASSERT_TRUE(load(vendorFile(file)).loaded);
    EXPECT_EQ(staged("SELECT TaxCreditValue FROM building"), QStringList{"~"});
    EXPECT_EQ(staged("SELECT Bedrooms, SqFt FROM unit"), QStringList{"-2|~"});
    EXPECT_EQ(staged("SELECT AnnualIncome, NumOccupants, TenantRent FROM event"), QStringList{"~|~|~"});
    EXPECT_EQ(staged("SELECT length(FirstName), Age, DateOfBirth FROM member"), QStringList{"50|0|~"});
}

// A disk too full for the staging database: told as such, once, and not through the error trap.
TEST_F(BadInputTest, AFullDiskIsTold) {
    const auto file = vendorFile(projectFile("<Building BIN=\"B1\"><Units>" +
                                             unit("5", moveIn("EventDate=\"2023-03-01\" "
                                                              "EventType=\"MI\"")) +
                                             "</Units></Building>"));
    ui->expectMsgBox(ui::vbOK, "could not be written, because the disk it is on is full", "Access Error");
    // Starts as true, so the check below can only pass if the load itself returned false.
    bool loaded = true;
    {
        // The cap lives only inside this block, so it no longer applies once load returns.
        FileSizeCap cap(4096);
        loaded = load(file).loaded;
    }
    EXPECT_FALSE(loaded);
    ui->verifyAllUsed();
    // The disk-full text names the staging file XMLImport.dat rather than the vendor file.
    EXPECT_TRUE(ui->messageTexts().last().contains("XMLImport.dat")) << ui->messageTexts().last().toStdString();
}

TEST_F(BadInputTest, AMissingFileIsTold) {
    ui->expectMsgBox(ui::vbOK, "could not be read", "Access Error");
    // gone.xml is never written, so the read fails before any parsing.
    EXPECT_FALSE(load(vendorFolder.path().toStdString() + "/gone.xml").loaded);
}

// The staging database is scratch data that every load makes afresh: a damaged one is replaced.
// One that another running copy of the program has open is left alone and told.
TEST_F(BadInputTest, TheStagingFileIsReplacedUnlessInUse) {
    // A 2048-byte file of 'x' is not a usable database; the load must replace it and stage the
    // project as usual.
    folder.writeFile("XMLImport.dat", QByteArray(2048, 'x'));
    EXPECT_TRUE(load(vendorFile(projectFile(""))).loaded);
    EXPECT_EQ(staged("SELECT ProjectID FROM project"), QStringList{"CA-2020-001"});

    const QByteArray before = folder.readFile("XMLImport.dat");
    // The .ldb file next to the staging file is the lock a running copy would hold.
    const std::string lock = folder.file("XMLImport.dat.ldb").string();
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    // LOCK_NB makes flock fail at once instead of waiting; a result of 0 means this process now
    // holds the exclusive lock for the load that follows.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    // The File In Use box is matched on the text 'RAZ Report File Name: ' together with that
    // title.
    ui->expectMsgBox(ui::vbOK, "RAZ Report File Name: ", "File In Use");
    EXPECT_FALSE(load(vendorFile(projectFile(""))).loaded);
    ::close(fd);
    // Byte-for-byte equality shows the locked staging file was neither replaced nor written.
    EXPECT_EQ(folder.readFile("XMLImport.dat"), before);
}

}  // namespace
