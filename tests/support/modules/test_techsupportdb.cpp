// The support database, the ticket file's name and contents, and the request lists.
#include <gtest/gtest.h>

#include "platform/db/database.h"
#include "support/requestlists.h"
#include "support/techsupportdb.h"
#include "support/temp_program_folder.h"

namespace {

using requestlists::List;

// Texts for a Historical row; the fifth, the zip code, is what the ticket later holds as
// Project_Zip.
QStringList historicalTexts(const QString& ctcac, const QString& name) {
    return {ctcac, name, "1 Main St", "Fresno", "93721"};
}

// Five empty texts, then the CTCAC# at index 5, the name, the address at 7, a city, the zip, the
// county at 10 and the set-aside at 11; firstEmpty's messages below name indexes 7 and 10, and the
// ticket reads index 11 back as FederalSetAside.
QStringList caPropsTexts(const QString& ctcac, const QString& name) {
    QStringList texts(5);
    texts << ctcac << name << "2 Oak Ave"
          << "Fresno"
          << "93722"
          << "Fresno"
          << "40\\60";
    return texts;
}

TEST(TechSupportDb, TheMasterIsMadeWhenMissingAndEmptiedWhole) {
    const TempProgramFolder folder;
    db::Database master = techsupport::openMaster();
    EXPECT_TRUE(std::filesystem::exists(folder.file("TechSupport.dat")));
    requestlists::add(master, List::Historical, historicalTexts("CA-2010-140", "Oak Court"));
    requestlists::add(master, List::CAProps, caPropsTexts("CA-2011-001", "Elm Court"));
    master.execute("INSERT INTO [TechSupportTicket] ([FirstLastName]) VALUES ('x')");
    // emptyMaster clears the two list tables and the ticket table alike, leaving each with no
    // rows.
    techsupport::emptyMaster(master);
    for (const char* table : {"Historical", "CAPropsDB", "TechSupportTicket"}) {
        EXPECT_EQ(master.scalar(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(table)).toInt(), 0) << table;
    }
}

TEST(TechSupportDb, AForeignFileInTheMastersPlaceIsRefused) {
    const TempProgramFolder folder;
    // Plain text in a file of the master's name is refused with an AppError instead of being used.
    folder.writeFile("TechSupport.dat", "not a database at all, but long enough to look like a file header....");
    EXPECT_THROW(techsupport::openMaster(), AppError);
    // A real database holding only a Historical table then takes the master's place; it is refused
    // as well, with its own error number.
    db::Database::create(folder.file("Other.dat")).execute("CREATE TABLE [Historical] ([x] TEXT)");
    std::filesystem::rename(folder.file("Other.dat"), folder.file("TechSupport.dat"));
    try {
        techsupport::openMaster();
        ADD_FAILURE() << "a master without its tables was opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, 3078);
    }
}

TEST(TechSupportDb, TheTicketNameIsTheUserAndTheMoment) {
    const QDateTime afternoon(QDate(2025, 8, 26), QTime(14, 5, 9));
    const struct {
        const char* fullName;
        const char* fileName;
    } cases[] = {
        {"Ann Lee", "Ann Lee [08-26-25, 02-05-09 PM].dat"},
        {"  Ann  ", "  Ann   [08-26-25, 02-05-09 PM].dat"},
        {"A/B\\C:D*E?F\"G<H>I|J", "A_B_C_D_E_F_G_H_I_J [08-26-25, 02-05-09 PM].dat"},
        {"..", ".. [08-26-25, 02-05-09 PM].dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fullName);
        EXPECT_EQ(techsupport::ticketFileName(QString::fromUtf8(c.fullName), afternoon), QString::fromUtf8(c.fileName));
    }
    EXPECT_EQ(techsupport::ticketFileName("Ann", QDateTime(QDate(2025, 1, 2), QTime(0, 7, 8))),
              "Ann [01-02-25, 12-07-08 AM].dat");
    // 300 'é' take 600 bytes in UTF-8, so the name is shortened until the whole file name fits in
    // 255 bytes with the time part whole.
    const QString long_ = techsupport::ticketFileName(QString(300, QChar(0x00E9)), afternoon);
    EXPECT_LE(long_.toUtf8().size(), 255);
    EXPECT_TRUE(long_.endsWith(" [08-26-25, 02-05-09 PM].dat"));
}

TEST(TechSupportDb, ATicketHoldsTheRequestAndTheListsOnce) {
    const TempProgramFolder folder;
    db::Database master = techsupport::openMaster();
    const QString name = techsupport::ticketFileName("Ann Lee", QDateTime(QDate(2025, 8, 26), QTime(14, 5, 9)));
    // The master is copied before the list rows are added, yet the ticket holds them afterwards,
    // so writeTicket brings the lists over from the master when it writes.
    ASSERT_TRUE(techsupport::copyMasterTo(name));
    requestlists::add(master, List::Historical, historicalTexts("CA-2010-140", "Oak Court"));
    requestlists::add(master, List::CAProps, caPropsTexts("CA-2011-001", "Elm Court"));
    requestlists::add(master, List::CAProps, caPropsTexts("CA-2011-002", "Ash Court"));

    techsupport::Ticket ticket;
    ticket.firstLastName = "Ann Lee";
    ticket.userPhone = " ";
    ticket.userEmail = "ann@example.org";
    ticket.problems = QString(400, QLatin1Char('p'));
    ticket.howToSendProperties = "By mail";
    ticket.historical = true;
    techsupport::writeTicket(name, ticket, master);
    ticket.ftpConnectError = "Connection refused (7)";
    // Writing a second time leaves one ticket row holding the later error text, and the lists
    // still counted once.
    techsupport::writeTicket(name, ticket, master);  // sent again after a failed try

    db::Database file = db::Database::open(techsupport::ticketPath(name));
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM [TechSupportTicket]").toInt(), 1);
    db::Recordset row = file.openRecordset("SELECT * FROM [TechSupportTicket]");
    EXPECT_EQ(row["UserPhone"].toString(), " ") << "texts go in as typed";
    EXPECT_EQ(row["Problems"].toString().size(), 400);
    EXPECT_EQ(row["HowToSendProperties"].toString(), "By mail");
    EXPECT_TRUE(row["Historical"].toBool());
    EXPECT_FALSE(row["Software"].toBool());
    EXPECT_EQ(row["FTPConnectError"].toString(), "Connection refused (7)");
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM [CAPropsDB]").toInt(), 2);
    // The backslash in a set-aside reaches the ticket as it was typed.
    EXPECT_EQ(file.scalar("SELECT [FederalSetAside] FROM [CAPropsDB] WHERE [CTCAC#] = 'CA-2011-002'").toString(),
              "40\\60");
    EXPECT_EQ(file.scalar("SELECT [Project_Zip] FROM [Historical]").toString(), "93721");
}

TEST(RequestLists, RowsAreAddedFoundEditedAndDeletedOneByOne) {
    const TempProgramFolder folder;
    db::Database master = techsupport::openMaster();
    requestlists::add(master, List::CAProps, caPropsTexts("CA-2011-001", "Elm Court"));
    requestlists::add(master, List::CAProps, caPropsTexts("CA-2011-002", "Ash Court"));
    // contains finds a CTCAC# whatever its letter case.
    EXPECT_TRUE(requestlists::contains(master, List::CAProps, "ca-2011-001"));
    EXPECT_FALSE(requestlists::contains(master, List::Historical, "CA-2011-001")) << "each list on its own";
    // Rows come back in the order they were added.
    std::vector<requestlists::Row> rows = requestlists::rows(master, List::CAProps);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells[requestlists::kCTCACColumn], "CA-2011-001");
    EXPECT_EQ(rows[0].cells[requestlists::kSetAsideColumn], "40\\60");
    EXPECT_EQ(rows[0].cells[8], rows[0].cells[9]) << "the zip code stands in a hidden and a shown column";

    rows[1].cells[7] = "Clovis";
    rows[1].cells[9] = "93611";
    // update finds the row by its id and writes the edited cells; the hidden zip column reads the
    // new zip afterwards.
    requestlists::update(master, List::CAProps, rows[1]);
    requestlists::remove(master, List::CAProps, rows[0].id);
    rows = requestlists::rows(master, List::CAProps);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cells[5], "Ash Court");
    EXPECT_EQ(rows[0].cells[7], "Clovis");
    EXPECT_EQ(rows[0].cells[8], "93611");
    EXPECT_EQ(requestlists::count(master, List::CAProps), 1);
    EXPECT_EQ(requestlists::rowCountText(3), "(3) Rows");
}

TEST(RequestLists, TheFirstEmptyFieldIsTheOneToFill) {
    QStringList texts = caPropsTexts("CA-2011-001", "Elm Court");
    // Null when every field the list needs holds text.
    EXPECT_EQ(requestlists::firstEmpty(List::CAProps, texts), nullptr);
    texts[7] = "";
    texts[10] = "";
    ASSERT_NE(requestlists::firstEmpty(List::CAProps, texts), nullptr);
    EXPECT_EQ(requestlists::firstEmpty(List::CAProps, texts)->emptyMessage, "Address must be entered.");
    // A single space counts as filled: the address now passes and the county is the first empty
    // field.
    texts[7] = " ";
    EXPECT_EQ(requestlists::firstEmpty(List::CAProps, texts)->emptyMessage, "County must be entered.");
    // For the Historical list the CTCAC# comes first, and index 0 of these texts is empty.
    EXPECT_EQ(requestlists::firstEmpty(List::Historical, texts)->emptyMessage, "CTCAC# must be entered.");
    // Only these two exact texts pass: a forward slash, a space on either side, an empty text or
    // the reversed pair all fail.
    for (const char* value : {"20\\50", "40\\60"}) {
        EXPECT_TRUE(requestlists::isSetAside(value));
    }
    for (const char* value : {"20/50", " 40\\60", "40\\60 ", "", "50\\20"}) {
        EXPECT_FALSE(requestlists::isSetAside(value)) << value;
    }
}

}  // namespace
