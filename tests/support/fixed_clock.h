#pragma once
// Holds the program's clock at one moment for the life of the object.

#include <QDateTime>

#include "platform/clock.h"

struct FixedClock {
    explicit FixedClock(const QDateTime& at) {
        appclock::setNow([at] { return at; });
    }
    ~FixedClock() { appclock::setNow({}); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};
