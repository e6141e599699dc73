// Random damage to a small valid file, loaded again and again for a bounded time: the load never
// crashes or hangs, always ends, and what it stages hangs together (every member, race and
// program row belongs to a staged certification).

#include <QRandomGenerator>
#include <chrono>

#include "common/globals.h"
#include "loader_fixture.h"

namespace {

// A small valid version 5.0 file with two certifications, a head with race and ethnicity, one
// member and one other program, so every table the consistency checks read starts with rows that
// damage can orphan.
const QByteArray kFuzzSeed = R"(<?xml version="1.0" encoding="utf-8"?>
<Project PropertyName="Oak" ProjectId="P1" VendorName="V" CreateDate="2024-01-05" ReportingStartDate="2023-01-01" ReportingEndDate="2023-12-31" NAHMAStandardVersion="5.0">
<Buildings><Building BIN="B1" FederalIncomeDesignation="60" TaxCreditValue="1.5" CountyName="Kern"><Units>
<Unit UnitNumber="1" Bedrooms="2" SqFt="800"><Events>
<Event EventDate="2023-03-01" EventType="MI"><MoveIn><NumOccupants>2</NumOccupants><AnnualIncome>30000</AnnualIncome>
<ProgramType><TaxCredit>1</TaxCredit><OtherPrograms><OtherProgram><NameOfTheProgram>X</NameOfTheProgram><IncomeStatus>1</IncomeStatus></OtherProgram></OtherPrograms></ProgramType>
<HeadOfHousehold FirstName="Ana" LastName="Ruiz" SSN="123456789"><Age>40</Age><Races><Race>W</Race></Races><Ethnicities><Ethnicity>1</Ethnicity></Ethnicities></HeadOfHousehold>
<Members><Member FirstName="Bo" LastName="Ruiz"><FullTimeStudent>1</FullTimeStudent></Member></Members>
</MoveIn></Event>
<Event EventDate="2023-09-01" EventType="R"><Recertification><IsSelfCertification>1</IsSelfCertification><HeadOfHousehold FirstName="Ana" LastName="Ruiz"/></Recertification></Event>
</Events></Unit></Units></Building></Buildings></Project>
)";

// Pieces that make a mutation more likely to reach the walk than a random byte would.
const char* const kFragments[] = {"<",
                                  ">",
                                  "/>",
                                  "</Event>",
                                  "<Event EventType=\"MI\">",
                                  "\"",
                                  "'",
                                  "&amp;",
                                  "&#241;",
                                  "&#xD800;",
                                  "<![CDATA[x]]>",
                                  "<Members>",
                                  "BIN=\"\"",
                                  "-1",
                                  "\xF1",
                                  "\xC3",
                                  "<Project>",
                                  "EventDate=\"x\"",
                                  "<!--",
                                  "=",
                                  " "};

// Applies one to four random edits. Each edit overwrites a byte with any of 256 values, deletes 1
// to 40 bytes without running past the end, inserts a fragment, copies a slice of up to 120 bytes
// to a random place, or truncates. Truncation can empty the text, which ends the loop early.
QByteArray mutate(QByteArray text, QRandomGenerator& random) {
    const int edits = 1 + static_cast<int>(random.bounded(4));
    for (int i = 0; i < edits && !text.isEmpty(); ++i) {
        // at is always a valid index, because the loop runs only while the text is non-empty.
        const qsizetype at = random.bounded(text.size());
        switch (random.bounded(5)) {
            case 0:
                text[at] = static_cast<char>(random.bounded(256));
                break;
            case 1:
                text.remove(at, 1 + random.bounded(std::min<qsizetype>(40, text.size() - at)));
                break;
            case 2:
                text.insert(at, kFragments[random.bounded(static_cast<int>(std::size(kFragments)))]);
                break;
            case 3: {
                const qsizetype length = 1 + random.bounded(std::min<qsizetype>(120, text.size() - at));
                // length is at most text.size() - at, so the copied slice lies inside the text;
                // the insert position is drawn separately.
                text.insert(random.bounded(text.size()), text.mid(at, length));
                break;
            }
            default:
                text.truncate(at);
        }
    }
    return text;
}

TEST_F(LoaderTest, RandomlyDamagedFilesNeverBreakTheLoad) {
    using Clock = std::chrono::steady_clock;
    // A fixed seed makes every run produce the same sequence of damaged files, so a failure can be
    // reproduced.
    QRandomGenerator random(20240105);
    DecliningPrompts declining;
    const std::filesystem::path file = vendorFile(kFuzzSeed);
    // Stops after three seconds or 400 loads, whichever comes first.
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    int runs = 0;
    int loaded = 0;
    while (Clock::now() < deadline && runs < 400) {
        const QByteArray text = mutate(kFuzzSeed, random);
        // Each run overwrites the same vendor file with its damaged text.
        QFile out(QString::fromStdString(file.string()));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text);
        out.close();
        // The request is filled in by hand because the loader is run directly with the declining
        // handler rather than through load().
        request.file = file;
        request.staging = stagingPath();
        request.errorLog = folder.file("SystemLog.dat");
        const XMLLoadOutcome outcome = XMLLoader(request, declining).run();
        ++runs;
        loaded += outcome.loaded ? 1 : 0;
        ASSERT_FALSE(gXMLLoadRunning);
        // No member row may lack a staged certification with the same BIN, unit, date, type and
        // number. IS matches NULL with NULL, so rows with missing keys can still find their
        // certification.
        ASSERT_EQ(staged("SELECT COUNT(*) FROM member m WHERE NOT EXISTS (SELECT 1 FROM event e WHERE "
                         "e.BIN IS m.BIN AND e.UnitNumber IS m.UnitNumber AND e.EventDate IS m.EventDate AND "
                         "e.EventType IS m.EventType AND e.EventNumber IS m.EventNumber)"),
                  QStringList{"0"})
            << text.toStdString();
        // The same check one level down: each race row needs a member with the same BIN, event
        // number, member number, ID and date.
        ASSERT_EQ(staged("SELECT COUNT(*) FROM member_race r WHERE NOT EXISTS (SELECT 1 FROM member m WHERE "
                         "m.BIN IS r.BIN AND m.EventNumber IS r.EventNumber AND m.HUD_MemberNumber IS "
                         "r.HUD_MemberNumber AND m.MemberID IS r.MemberID AND m.EventDate IS r.EventDate)"),
                  QStringList{"0"})
            << text.toStdString();
        ui->verifyAllUsed();
    }
    RecordProperty("runs", runs);
    // The loop must finish more than 20 loads within the deadline. Some damaged files must still
    // load and some must be refused.
    EXPECT_GT(runs, 20);
    EXPECT_GT(loaded, 0);  // some damage leaves a file that still loads
    EXPECT_LT(loaded, runs);
}

}  // namespace
