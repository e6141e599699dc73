// The system-information report.
#include <QRegularExpression>

#include "errortrap/modZizeVedi_sysreport.h"
#include "platform/sysinfo.h"
#include "trap_fixture.h"

namespace {

class SystemReport : public TrapTest {};

// DisplayFacts supplies the display section, so the expected values do not depend on the real
// screen. 24 bits per pixel is reported as 2^24 = 16777216 colours.
TEST_F(SystemReport, HasItsSectionsInOrderWithAlignedValues) {
    modZizeVedi::DisplayFacts display;
    display.driver = QStringLiteral("offscreen");
    display.bitsPerPixel = 24;
    display.width = 1920;
    display.height = 1080;
    display.mousePresent = true;
    const QString report = modZizeVedi::buildSystemReport(display);
    // The report ends with CRLF, so the split leaves an empty last element.
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    // previous starts at -1, so the first heading must be found at index 0 or later. Each later
    // heading must sit after the one before, and indexOf's -1 for a missing heading fails the
    // check.
    qsizetype previous = -1;
    for (const char* heading : {"Operating System", "Memory Information", "Processor", "Drives", "Printer", "Display",
                                "Mouse", "Keyboard", "////////////////////////////////////////////"}) {
        const qsizetype at = lines.indexOf(QString::fromLatin1(heading));
        EXPECT_GT(at, previous) << heading;
        previous = at;
    }
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Application")));
    EXPECT_TRUE(lines.contains(QStringLiteral("   Title...............Dovrekin")));
    EXPECT_TRUE(lines.contains(QStringLiteral("   Project Version.....5.0.0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("   Colors..............16777216")));
    EXPECT_TRUE(lines.contains(QStringLiteral("   Screen size.........1920 X 1080")));
    EXPECT_TRUE(lines.contains(QStringLiteral("   Mouse Present.......Yes")));
    EXPECT_TRUE(lines.contains(QStringLiteral("   Description.........<Unknown>")));  // no printer
    EXPECT_TRUE(lines.contains(QStringLiteral("   Number of CPUs......") + QString::number(sysinfo::cpuCount())));
    EXPECT_TRUE(lines.contains(QStringLiteral("/// Processes Running Concurrently with  ///")));
    EXPECT_TRUE(report.endsWith(QStringLiteral("\r\n")));
    for (const QString& line : lines) {
        // Rows that start with three blanks and contain a dotted leader are the label and value
        // rows whose alignment is checked.
        if (line.startsWith(QStringLiteral("   ")) && line.contains(QStringLiteral(".."))) {
            EXPECT_NE(line.at(22), QLatin1Char(' ')) << line.toStdString();           // labels end in column 23
            EXPECT_FALSE(line.endsWith(QStringLiteral(".K"))) << line.toStdString();  // an amount without its number
        }
    }
}

// The separator is read from the system so the expectations hold in any locale. percentText keeps
// at most two decimals, drops the zero before the separator and keeps a bare trailing separator:
// 50 gives "50.", 0.25 gives ".25", 45.678 gives "45.68" and 12.5 gives "12.5".
TEST_F(SystemReport, NumbersAreWrittenAsTheReportWantsThem) {
    const QString point = sysinfo::decimalSeparator();
    EXPECT_EQ(modZizeVedi::percentText(50.0), QStringLiteral("50") + point);
    EXPECT_EQ(modZizeVedi::percentText(0.25), point + QStringLiteral("25"));
    EXPECT_EQ(modZizeVedi::percentText(45.678), QStringLiteral("45") + point + QStringLiteral("68"));
    EXPECT_EQ(modZizeVedi::percentText(12.5), QStringLiteral("12") + point + QStringLiteral("5"));
    // Zero gives an empty string. For 1234567 only the digits are compared, since the grouping
    // character depends on the locale.
    EXPECT_EQ(modZizeVedi::groupedNumber(0), QString());
    EXPECT_EQ(modZizeVedi::groupedNumber(1234567).remove(QRegularExpression(QStringLiteral("\\D"))),
              QStringLiteral("1234567"));
}

}  // namespace
