// The rules by which the 3.5 upgrades name a head of household and give it its member identifier.

#include <gtest/gtest.h>

#include "reportfile/upgrade3_rules.h"
#include "reportfile/upgradecodes.h"

namespace {

TEST(Upgrade35Rules, HeadNameSplit) {
    struct Case {
        QString name;
        QString first;
        QString last;
    };
    const QString fifty(50, QLatin1Char('x'));
    const std::vector<Case> cases = {
        {"Alpha Beta Gamma", "Alpha Beta", "Gamma"},
        {"Gamma,Alpha", "Gamma", "Alpha"},
        {"Gamma, Alpha", "Gamma", " Alpha"},
        {"Gamma Delta, Alpha Beta", "Gamma Delta", " Alpha Beta"},
        {"Alpha", "NONE", "Alpha"},
        {"", "NONE", ""},
        {"Alpha ", "Alpha", ""},
        {",Alpha", "", "Alpha"},
        // Each part at most 50 characters, a name without separator too.
        {fifty + "yy, " + fifty + "zz", fifty, " " + fifty.left(49)},
        {fifty + "yy", "NONE", fifty},
    };
    for (const Case& c : cases) {
        const upgrade3::NameParts parts = upgrade3::splitHeadName(c.name);
        EXPECT_EQ(parts.first, c.first) << c.name.toStdString();
        EXPECT_EQ(parts.last, c.last) << c.name.toStdString();
    }
}

TEST(Upgrade35Rules, MemberIdentifier) {
    const std::vector<std::pair<db::Value, QString>> cases = {
        {"00011001", "1001"}, {"12349999", "0000"}, {"9999", "0000"}, {"X9999", "0000"},     {"12345", "2345"},
        {"7", "7"},           {"A12", "A12"},       {"", "0000"},     {db::Value(), "0000"},
    };
    for (const auto& [staged, expected] : cases) {
        EXPECT_EQ(upgrade3::memberIdOf(staged), expected) << staged.toString().toStdString();
    }
}

TEST(Upgrade35Rules, RaceCodes) {
    EXPECT_EQ(upgrade::currentRaceCode("NA").toString(), "TDR");
    for (const char* kept : {"na", "NA ", "W", ""}) {
        EXPECT_EQ(upgrade::currentRaceCode(kept).toString(), kept);
    }
    EXPECT_TRUE(upgrade::currentRaceCode(db::Value()).isNull());
}

}  // namespace
