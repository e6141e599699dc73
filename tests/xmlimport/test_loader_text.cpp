// The file's text: its encoding, its entities, the substitutions, and what the staging database
// file is left as.

#include <sys/stat.h>

#include "loader_fixture.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "xmlimport/xmldocument.h"
#include "xmlimport/xmlload.h"

namespace {

// Adds nothing to LoaderTest; used only to group the text tests.
class TextTest : public LoaderTest {};

// A one-household file with `name` pasted as raw bytes into the head's LastName. This lets each
// case control the exact bytes and the declaration, which may be empty.
QByteArray certificationFile(const QByteArray& declaration, const QByteArray& name) {
    return declaration +
           "<Project ProjectId=\"P\" ReportingStartDate=\"2023-01-01\" ReportingEndDate=\"2023-12-31\">"
           "<Buildings><Building BIN=\"B\"><Units><Unit UnitNumber=\"1\"><Events>"
           "<Event EventDate=\"2023-01-01\" EventType=\"MI\"><MoveIn><HeadOfHousehold LastName=\"" +
           name + "\"/></MoveIn></Event></Events></Unit></Units></Building></Buildings></Project>";
}

// Every case expects plain letters. Accented letters lose their marks and apostrophes, typed or as
// entities, are dropped. The other entities are decoded first, so "&amp;" stays "&" and
// "&lt;x&gt;" gives "<x>". Single-byte text without a declaration is read as windows-1252.
TEST_F(TextTest, EncodingsAndEntities) {
    struct Case {
        const char* name;
        QByteArray file;
        QString lastName;
    };
    const Case cases[] = {
        {"UTF-8",
         certificationFile("<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                           "Pe\xC3\xB1"
                           "a"),
         "Pena"},
        {"windows-1252, undeclared",
         certificationFile("",
                           "Pe\xF1"
                           "a O\x92"
                           "Dell"),
         "Pena ODell"},
        {"windows-1252, declared",
         certificationFile("<?xml version=\"1.0\" encoding=\"windows-1252\"?>",
                           "\xD3"
                           "scar"),
         "Oscar"},
        {"ISO-8859-1 declared", certificationFile("<?xml version='1.0' encoding='ISO-8859-1'?>", "G\xF3mez"), "Gomez"},
        {"entities", certificationFile("", "Smith &amp; Sons &#241;&#x2019;s &lt;x&gt;"), "Smith & Sons ns <x>"},
        {"apostrophe entity", certificationFile("", "O&apos;Hara"), "OHara"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load(vendorFile(c.file)).loaded);
        EXPECT_EQ(staged("SELECT LastName FROM member"), QStringList{c.lastName});
    }
}

TEST_F(TextTest, UTF16WithByteOrderMark) {
    const QString text =
        QString::fromUtf8(certificationFile("<?xml version=\"1.0\" encoding=\"UTF-16\"?>", "Mu\xC3\xB1oz"));
    // FF FE marks little-endian UTF-16; the QString's code units follow, two bytes each.
    QByteArray utf16("\xFF\xFE", 2);
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    ASSERT_TRUE(load(vendorFile(utf16)).loaded);
    EXPECT_EQ(staged("SELECT LastName FROM member"), QStringList{"Munoz"});
}

// The DOCTYPE declares an external entity naming a system file. The load must still succeed, and
// the stored name must hold none of that file's text, which the word "root" would reveal.
TEST_F(TextTest, NoExternalEntityIsFetched) {
    const QByteArray file = "<?xml version=\"1.0\"?><!DOCTYPE Project [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" +
                            certificationFile("", "&x;").mid(0);
    ASSERT_TRUE(load(vendorFile(file)).loaded);
    EXPECT_FALSE(staged("SELECT LastName FROM member").join("").contains("root"));
}

// The staging file is made afresh with the staging tables, readable by its owner only; a staging
// file of an older layout is put right.
TEST_F(TextTest, StagingFileIsMadeAfresh) {
    ASSERT_TRUE(load(vendorFile(certificationFile("", "A"))).loaded);
    struct stat st {};
    ASSERT_EQ(::stat(stagingPath().c_str(), &st), 0);
    // Only the owner's read and write bits may be set on the staging file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    {
        // Replaces the member table with a one-column layout; the next load must rebuild it so the
        // name can be stored again.
        db::Database db = db::Database::open(stagingPath());
        db.execute("DROP TABLE member");
        db.execute("CREATE TABLE member ([id] INTEGER)");
    }
    ASSERT_TRUE(load(vendorFile(certificationFile("", "B"))).loaded);
    EXPECT_EQ(staged("SELECT LastName FROM member"), QStringList{"B"});
}

// The compaction the set-up dialog runs when it empties the staging tables: the file is never
// missing, keeps its rights, and an earlier version's scratch folder goes.
TEST_F(TextTest, CompactingTheStagingFile) {
    ASSERT_TRUE(load(vendorFile(certificationFile("", "A"))).loaded);
    {
        db::Database db = db::Database::open(stagingPath());
        db.execute("DELETE FROM member");
    }
    // A scratch folder like the one an earlier layout left behind; compaction must remove it.
    folder.writeFile("XMLHold/XMLHold.dat", "left over");
    mCompactDB();
    EXPECT_FALSE(std::filesystem::exists(folder.file("XMLHold")));
    struct stat st {};
    ASSERT_EQ(::stat(stagingPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(staged("SELECT COUNT(*) FROM member"), QStringList{"0"});

    // While this handle stays open, compaction reports "File In Use" naming XMLImport.dat instead
    // of replacing the file.
    db::Database open = db::Database::open(stagingPath());
    ui->expectMsgBox(ui::vbOK, "XMLImport.dat", "File In Use");
    mCompactDB();
}

// The failure records the line (2), a column past the first one, that line's text without its
// leading blanks, the path as given, and a non-empty reason.
TEST(DocumentTest, ParseFailureTellsWhere) {
    xmldocument::VendorDocument doc;
    EXPECT_FALSE(doc.parse("<a>\n  <b></c>\n</a>", "/x/vendor.xml"));
    EXPECT_EQ(doc.failure().line, 2);
    EXPECT_GT(doc.failure().linePos, 1);
    EXPECT_EQ(doc.failure().sourceText, "<b></c>");
    EXPECT_EQ(doc.failure().url, "/x/vendor.xml");
    EXPECT_FALSE(doc.failure().reason.isEmpty());
}

}  // namespace
