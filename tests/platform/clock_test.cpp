// The injectable clock that every written timestamp comes from.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

// Fixes the time and checks that now and today follow it. It then restores the real clock with an
// empty function, expects now within five seconds of the real time, and expects milliseconds never
// to go backwards.
TEST(AppClock, FixedTimeUntilTheRealClockIsRestored) {
    const QDateTime fixed(QDate(2024, 12, 31), QTime(23, 59, 58));
    appclock::setNow([fixed] { return fixed; });
    EXPECT_EQ(appclock::now(), fixed);
    EXPECT_EQ(appclock::today(), QDate(2024, 12, 31));
    appclock::setNow({});
    EXPECT_LE(qAbs(appclock::now().secsTo(QDateTime::currentDateTime())), 5);
    const std::int64_t a = appclock::milliseconds();
    EXPECT_GE(appclock::milliseconds(), a);
}
