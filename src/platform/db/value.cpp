/*
 * Holds one field value as Null, a 64-bit integer, a double or a QString, and converts between
 * that storage and Qt's variant, number, text and date types. Yes/No values are stored as -1/0,
 * and text reads as a number when it is "True"/"Yes"/"On" (-1), "False"/"No"/"Off" (0) or a finite
 * number. Dates are stored as text in two fixed forms. Numbers read as dates are day serials from
 * 1899-12-30, whose fraction is the time of day. Text is read as a date by a quick digit parse of
 * the stored forms first, then by a list of Qt formats.
 */
#include "platform/db/value.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/apperror.h"

namespace db {

namespace {

// Dates, and date-times at midnight, are written with the first form; other date-times use the
// second. storedForm reads both back digit by digit.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Day 0 of the date serial numbers that VB and Jet use.
QDate serialEpoch() { return QDate(1899, 12, 30); }

// Whole-word match ignoring case, so "yes" and "ON" count but "Yes!" does not. Callers trim first.
bool isTrueWord(const QString& t) {
    return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
           t.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0 ||
           t.compare(QLatin1String("On"), Qt::CaseInsensitive) == 0;
}

bool isFalseWord(const QString& t) {
    return t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ||
           t.compare(QLatin1String("No"), Qt::CaseInsensitive) == 0 ||
           t.compare(QLatin1String("Off"), Qt::CaseInsensitive) == 0;
}

// A text as a number the way VB's conversions read it: digits, or True/False.
std::optional<double> textNumber(const QString& text) {
    QString t = text.trimmed();
    // A true word reads as -1, the same number a stored Yes/No true holds; for example " yes "
    // gives -1.
    if (isTrueWord(t)) return -1.0;
    if (isFalseWord(t)) return 0.0;
    bool ok = false;
    double d = t.toDouble(&ok);
    // A text that parses to infinity or NaN is refused like an unreadable one, so callers fall
    // back to 0.
    if (ok && std::isfinite(d)) return d;
    return std::nullopt;
}

// Banker's rounding into the int64 range, as VB's CLng rounds.
std::int64_t roundToInt64(double d) {
    if (std::isnan(d)) return 0;
    // In the default rounding mode ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and
    // -2.5 gives -2.
    double r = std::nearbyint(d);
    // 9.2233720368547758e18 is 2^63 as a double. A rounded value at or past either end cannot be
    // cast, so it is clamped to the int64 limit.
    if (r >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (r <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

QDateTime fromSerial(double serial) {
    // floor, not truncation, so negative serials keep a positive time: -1.25 gives days -2 and a
    // fraction of 0.75, which is 64800 s, that is 1899-12-28 18:00.
    double days = std::floor(serial);
    // Rounded to whole seconds; a fraction within half a second of 1 gives 86400, which addSecs
    // carries into the next day.
    double seconds = std::round((serial - days) * 86400.0);
    QDate date = serialEpoch().addDays(static_cast<qint64>(days));
    return QDateTime(date, QTime(0, 0)).addSecs(static_cast<qint64>(seconds));
}

// The day of a serial number, counted in days: a time that rounds up to midnight is the next day.
QDate serialDate(double serial) {
    const double days = std::floor(serial);
    // Mirrors the rounding in fromSerial so both agree on the day: 2.999999999 rounds to 86400 s,
    // so the date is epoch + 3, not + 2.
    const bool nextDay = std::round((serial - days) * 86400.0) >= 86400.0;
    return serialEpoch().addDays(static_cast<qint64>(days) + (nextDay ? 1 : 0));
}

// The digits of t[at, at + count) as a number, -1 when one is no digit.
int digitsAt(const QString& t, qsizetype at, int count) {
    int n = 0;
    // Reads every position in the range, so the caller must pass a range that lies inside t;
    // storedForm checks the length first.
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = t.at(i).unicode();
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// The forms this layer stores, "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS" (or with a "T"), read digit
// by digit: a grid or a check reads thousands of them, and trying each format of textDateTime in
// turn costs several times as much. Anything else (or an impossible date) is left to the formats.
struct StoredForm {
    QDate date;
    QTime time;
};

std::optional<StoredForm> storedForm(const QString& t) {
    // The length and dash checks come first, so every at() and digitsAt index below lies inside t.
    if ((t.size() != 10 && t.size() != 19) || t.at(4) != u'-' || t.at(7) != u'-') return std::nullopt;
    // The 10-character form leaves the time at midnight.
    StoredForm form{QDate(digitsAt(t, 0, 4), digitsAt(t, 5, 2), digitsAt(t, 8, 2)), QTime(0, 0)};
    if (t.size() == 19) {
        // The date and time may be separated by a blank or by a "T".
        if ((t.at(10) != u' ' && t.at(10) != u'T') || t.at(13) != u':' || t.at(16) != u':') return std::nullopt;
        form.time = QTime(digitsAt(t, 11, 2), digitsAt(t, 14, 2), digitsAt(t, 17, 2));
    }
    // A -1 month, day or time part, or an impossible date such as 2023-02-30, fails here and
    // leaves the text to the formats.
    if (!form.date.isValid() || !form.time.isValid()) return std::nullopt;
    return form;
}

QDateTime textDateTime(const QString& text) {
    QString t = text.trimmed();
    if (const auto form = storedForm(t)) {
        QDateTime stored(form->date, form->time);
        // When the date and time do not make a valid QDateTime, the formats below are tried
        // instead.
        if (stored.isValid()) return stored;
    }
    // The first format that parses wins. In the slash forms the month comes first, so "3/4/2021"
    // reads as March 4.
    static const QString formats[] = {
        QStringLiteral("yyyy-MM-dd HH:mm:ss"),
        QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
        QStringLiteral("yyyy-MM-dd"),
        QStringLiteral("yyyy-MM-dd HH:mm"),
        QStringLiteral("M/d/yyyy"),
        QStringLiteral("M/d/yyyy H:mm:ss"),
        QStringLiteral("M/d/yyyy h:mm:ss AP"),
        QStringLiteral("M/d/yyyy h:mm AP"),
    };
    for (const auto& f : formats) {
        QDateTime dt = QDateTime::fromString(t, f);
        if (dt.isValid()) return dt;
    }
    // An invalid QDateTime: toDate and toDateTime hand it on as "no date".
    return {};
}

}  // namespace

Value::Value(const QDate& v) {
    // An invalid date leaves data_ as monostate, so the value is Null.
    if (v.isValid()) data_ = v.toString(kDateFormat);
}

Value::Value(const QDateTime& v) {
    if (!v.isValid()) return;
    // Midnight is the date alone, as Jet shows it; so one instant has one text and dates stay keys.
    if (v.time() == QTime(0, 0))
        data_ = v.date().toString(kDateFormat);
    else
        data_ = v.toString(kDateTimeFormat);
}

Value Value::fromVariant(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return {};
    switch (v.typeId()) {
        case QMetaType::Bool:
            return Value(v.toBool());
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::UChar:
            // These integer types all fit in int64 and are kept exactly.
            return Value(v.toLongLong());
        // Unsigned 64-bit values may exceed int64, so they become doubles; very large ones lose
        // their low digits.
        case QMetaType::ULong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            return Value(v.toDouble());
        case QMetaType::QDate:
            return Value(v.toDate());
        case QMetaType::QDateTime:
            return Value(v.toDateTime());
        default:
            // Every other type, QString and QTime included, is kept as its text.
            return Value(v.toString());
    }
}

QVariant Value::toVariant() const {
    switch (type()) {
        case Type::Null:
            return {};
        case Type::Integer:
            return QVariant::fromValue<qlonglong>(std::get<std::int64_t>(data_));
        case Type::Real:
            return std::get<double>(data_);
        case Type::Text:
            return std::get<QString>(data_);
    }
    return {};
}

Value::Type Value::type() const {
    // The indexes follow the order of the Storage alternatives (monostate, int64, double,
    // QString); reordering Storage breaks this mapping.
    switch (data_.index()) {
        case 1:
            return Type::Integer;
        case 2:
            return Type::Real;
        case 3:
            return Type::Text;
        default:
            return Type::Null;
    }
}

QString Value::toString() const {
    switch (type()) {
        case Type::Null:
            return {};
        case Type::Integer:
            return QString::number(std::get<std::int64_t>(data_));
        case Type::Real: {
            double d = std::get<double>(data_);
            // 15 significant digits in 'g' form: 0.1 gives "0.1" and 1e20 gives "1e+20". The zero
            // test also prints -0.0 as "0".
            return d == 0.0 ? QStringLiteral("0") : QString::number(d, 'g', 15);
        }
        case Type::Text:
            return std::get<QString>(data_);
    }
    return {};
}

std::int64_t Value::toLongLong() const {
    switch (type()) {
        case Type::Integer:
            return std::get<std::int64_t>(data_);
        case Type::Real:
            return roundToInt64(std::get<double>(data_));
        case Type::Text: {
            bool ok = false;
            // Integer text is read exactly first, so "9007199254740993" keeps digits a double
            // would lose.
            std::int64_t n = std::get<QString>(data_).trimmed().toLongLong(&ok);
            if (ok) return n;
            // Otherwise textNumber rounds: "2.5" gives 2, "True" gives -1, and unreadable text
            // gives 0.
            return roundToInt64(textNumber(std::get<QString>(data_)).value_or(0.0));
        }
        case Type::Null:
            break;
    }
    return 0;
}

int Value::toInt() const {
    std::int64_t n = toLongLong();
    // Clamped rather than wrapped: 3e9 stored gives INT_MAX.
    if (n > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (n < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(n);
}

double Value::toDouble() const {
    switch (type()) {
        case Type::Integer:
            return static_cast<double>(std::get<std::int64_t>(data_));
        case Type::Real:
            return std::get<double>(data_);
        case Type::Text:
            return textNumber(std::get<QString>(data_)).value_or(0.0);
        case Type::Null:
            break;
    }
    return 0.0;
}

bool Value::toBool() const {
    switch (type()) {
        case Type::Integer:
            return std::get<std::int64_t>(data_) != 0;
        case Type::Real:
            return std::get<double>(data_) != 0.0;
        case Type::Text:
            // "No" and unreadable text give false; "-1", "yes" and "2" give true.
            return textNumber(std::get<QString>(data_)).value_or(0.0) != 0.0;
        case Type::Null:
            break;
    }
    return false;
}

// The day alone, without making a local time of it: no time-zone rule can move or void the day.
QDate Value::toDate() const {
    switch (type()) {
        case Type::Integer:
        case Type::Real:
            // Numbers are read as serials: 1.5 gives 1899-12-31, and 45000.99999999 counts as the
            // following day.
            return serialDate(toDouble());
        case Type::Text:
            // Text in a stored form gives its date straight away, without building a QDateTime.
            if (const auto form = storedForm(std::get<QString>(data_).trimmed())) return form->date;
            return toDateTime().date();
        case Type::Null:
            break;
    }
    return {};
}

QDateTime Value::toDateTime() const {
    switch (type()) {
        case Type::Integer:
        case Type::Real:
            // The fraction becomes the time: 1.5 gives 1899-12-31 12:00.
            return fromSerial(toDouble());
        case Type::Text:
            return textDateTime(std::get<QString>(data_));
        case Type::Null:
            break;
    }
    return {};
}

QString Value::strictString() const {
    // Only Null throws; an empty text passes as "".
    if (isNull()) throw AppError(err::InvalidUseOfNull);
    return toString();
}

}  // namespace db
