// The set-aside election's names: each code an election has reads back as the same code.
#include <gtest/gtest.h>

#include "common/setasideelection.h"

namespace {

TEST(SetAsideElection, NamesOfTheCodes) {
    const struct {
        short code;
        const char* name;  // nullptr: none
    } cases[] = {{50, "20/50"}, {60, "40/60"}, {99, "Average Income"}, {0, nullptr}, {40, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::optional<QString> name = setAsideElectionName(c.code);
        ASSERT_EQ(name.has_value(), c.name != nullptr);
        if (name) {
            EXPECT_EQ(*name, QLatin1String(c.name));
            EXPECT_EQ(setAsideElectionCode(db::Value(*name)), c.code);
        }
    }
}

}  // namespace
