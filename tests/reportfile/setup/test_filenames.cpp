// Report-file names: the check of a new file's name, the name taken from the save dialog, and the
// name an existing file is taken up under.

#include <QLineEdit>

#include "reportfile/frmSetupReport.h"
#include "reportfile/setupfilename.h"
#include "setup_fixture.h"

namespace {

struct NameCase {
    QString name;
    QString message;  // "" when the name passes
    QString title;
};

// Builds the fixed cases, then adds one case per entry of setupname's refused-character table, so
// each entry there is tested without a change here. For an entry named DOLLAR with '$', the added
// name would be "Oak$Court" and the expected text "The DOLLAR character   $".
std::vector<NameCase> nameCases() {
    std::vector<NameCase> cases = {
        {"Magnolia Apartments", {}, {}},
        {"Oak, Court (Phase II) [A]-1_b.", {}, {}},
        {"Oak.Court", {}, {}},
        {"..Oak", {}, {}},
        {"", {}, {}},
        // The first character of the table wins, not the first of the name.
        {"Oak & Elm\\Court", "The BACKSLASH character   \\   cannot be part of the file name.", "Invalid Character"},
        {"Oak $ Court", "The DOLLAR character   $   cannot be part of the file name.", "Invalid Character"},
        {"Oak | Court", "The PIPE character   |    cannot be part of the file name.", "Invalid Character"},
        {"Oak\tCourt", "control character", "Invalid Character"},
        {"Oak\nCourt", "control character", "Invalid Character"},
        {QStringLiteral("Oak") + QChar(0x7F), "control character", "Invalid Character"},
        {".", "dots only", "Invalid File Name"},
        {"...", "dots only", "Invalid File Name"},
        {" . . ", "dots only", "Invalid File Name"},
    };
    // refusedCharacters reports the entry count through this pointer; starting at 0 means no cases
    // are added if nothing is written.
    int count = 0;
    const setupname::RefusedCharacter* refused = setupname::refusedCharacters(&count);
    for (int i = 0; i < count; ++i) {
        cases.push_back(
            {QStringLiteral("Oak") + refused[i].character + QStringLiteral("Court"),
             QStringLiteral("The %1 character   ").arg(QLatin1String(refused[i].name)) + refused[i].character,
             "Invalid Character"});
    }
    return cases;
}

TEST_F(SetupReportTest, NameCheckRefusesTheTableCharactersControlCharactersAndDots) {
    auto dialog = openDialog("New");
    for (const NameCase& c : nameCases()) {
        SCOPED_TRACE(c.name.toStdString());
        // The box is filled first because a refused name must also be cleared from it, and the
        // check below looks for that.
        dialog->txtNewDatabase->setText(c.name);
        if (!c.message.isEmpty()) {
            // The box is queued before the check runs and only for refused names, so a passing
            // name gets no queued box.
            ui->expectMsgBox(ui::vbOK, c.message, c.title);
        }
        dialog->mCheckFileName(c.name);
        // FileNameOK must match "no message": "..Oak" and "" pass, while "..." and " . . " are
        // refused as dots only.
        EXPECT_EQ(dialog->FileNameOK, c.message.isEmpty());
        // A refused name is cleared so that a new one must be chosen.
        EXPECT_EQ(dialog->txtNewDatabase->text(), c.message.isEmpty() ? c.name : QString());
        // ASSERT stops the loop if a queued box was not used, so a later case cannot take the
        // leftover answer.
        ASSERT_EQ(ui->pending(), 0u);
    }
}

// The folder is dropped, then one ".raz" or ".mdb" extension is cut off in any case, then spaces
// are trimmed. "Oak.raz.raz" loses only one extension, "Oak.dat" keeps its own, and "/x/.raz"
// gives an empty name.
TEST(NewFileName, IsTheChosenNameLessAReportExtensionAndTrimmed) {
    const std::pair<const char*, const char*> cases[] = {
        {"/x/Magnolia Apartments.raz", "Magnolia Apartments"},
        {"/x/Magnolia Apartments", "Magnolia Apartments"},  // no extension: nothing cut off
        {"/x/abcd", "abcd"},
        {"/x/Oak.RAZ", "Oak"},
        {"/x/Oak.Mdb", "Oak"},
        {"/x/Oak.dat", "Oak.dat"},
        {"/x/  Oak Court  .raz", "Oak Court"},
        {"/x/Oak.raz.raz", "Oak.raz"},
        {"/x/.raz", ""},
    };
    for (const auto& [chosen, name] : cases) {
        EXPECT_EQ(setupname::newFileName(chosen), QString(name)) << chosen;
    }
}

TEST(ExistingFileName, TakesTheInstallationsExtensionAndLosesSubmissionMarks) {
    // monitor gives the ".mdb" extension, otherwise ".raz". With monitor or fromAnalysis set, no
    // submission mark is cut; for example, "and others" stays.
    struct Case {
        const char* chosen;
        bool monitor;
        bool fromAnalysis;
        const char* stem;
        const char* fileName;
        int shortenings;
    };
    // A mark is cut together with the one character before it. "Oak {[2024-12]}" loses the space,
    // but "Oak{[2024-12]}" loses the 'k'. Two marks count as two shortenings, and a name that
    // would become empty is left whole.
    const Case cases[] = {
        {"Oak.raz", false, false, "Oak", "Oak.raz", 0},
        {"Oak.mdb", false, false, "Oak", "Oak.raz", 0},
        {"Oak.RAZ", false, false, "Oak", "Oak.raz", 0},
        {"Oak.MDB", false, false, "Oak", "Oak.raz", 0},
        {"Oak.raz", true, false, "Oak", "Oak.mdb", 0},
        {"Oak.mdb", true, false, "Oak", "Oak.mdb", 0},
        {"Magnolia Apartments and others.raz", false, false, "Magnolia Apartments", "Magnolia Apartments.raz", 1},
        {"Oak {[2024-12]}.raz", false, false, "Oak", "Oak.raz", 1},
        {"Oak{[2024-12]}.raz", false, false, "Oa", "Oa.raz", 1},  // the character before the mark goes
        {"Oak {Sent-2025-01-03}.raz", false, false, "Oak", "Oak.raz", 1},
        {"Oak {Sent-1} and others.mdb", false, false, "Oak", "Oak.raz", 2},  // shortened twice, one extension
        {"Oak and others.mdb", true, false, "Oak and others", "Oak and others.mdb", 0},
        {"Oak and others.raz", false, true, "Oak and others", "Oak and others.raz", 0},
        {"{[2024]}.raz", false, false, "{[2024]}", "{[2024]}.raz", 0},  // a name is never emptied
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        const setupname::ExistingName name = setupname::existingFileName(c.chosen, c.monitor, c.fromAnalysis);
        EXPECT_EQ(name.stem, QString(c.stem));
        EXPECT_EQ(name.fileName, QString(c.fileName));
        EXPECT_EQ(int(name.shortenings.size()), c.shortenings);
        // renames is set whenever the final name differs from the one chosen, even if only the
        // extension changed ("Oak.mdb" to "Oak.raz").
        EXPECT_EQ(name.renames, name.fileName != QString(c.chosen));
    }
}

}  // namespace
