#pragma once
// Readable GoogleTest output for Qt values: EXPECT_EQ on QString, QByteArray, QDate and QDateTime
// prints the text instead of raw bytes. Included by the other support headers.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& value, std::ostream* out) { *out << '"' << value.toStdString() << '"'; }
inline void PrintTo(const QByteArray& value, std::ostream* out) { *out << '"' << value.toStdString() << '"'; }
inline void PrintTo(const QDate& value, std::ostream* out) { *out << value.toString(Qt::ISODate).toStdString(); }
inline void PrintTo(const QDateTime& value, std::ostream* out) {
    *out << value.toString(Qt::ISODateWithMs).toStdString();
}
