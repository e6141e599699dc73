#pragma once
// The time stamp that names files on the maker's server and in the send package.

#include <QDateTime>
#include <QString>

// "mm-dd-yy, hh-mm-ss AM" (12-hour clock, the locale's AM or PM designator): 3:04:05 in the
// afternoon of 11 December 2026 is "12-11-26, 03-04-05 PM".
QString gUpdateTimeStamp(const QDateTime& at);
