#pragma once
// The clock behind every timestamp the program writes; tests set a fixed time.

#include <QDateTime>
#include <chrono>
#include <cstdint>
#include <functional>

namespace appclock {

QDateTime now();
QDate today();
// Milliseconds since an arbitrary start, for elapsed times (timeGetTime).
std::int64_t milliseconds();

// Tests: a fixed or scripted time; an empty function restores the real clock.
void setNow(std::function<QDateTime()> source);

}  // namespace appclock
