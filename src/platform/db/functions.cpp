/*
 * Exposes Jet-style scalar functions to SQLite. Each function takes its arguments as a vector of
 * Value. call<F> is the C callback SQLite invokes: it converts argv with valueOf, calls F and
 * writes the returned Value back through setResult. registerJetFunctions registers each callback
 * under a name and an argument count. Nz and Mid are therefore registered twice, and one function
 * serves both counts by checking the vector's size.
 */
#include "platform/db/functions.h"

#include <sqlite3.h>

#include <vector>

#include "platform/db/jetlike.h"
#include "platform/db/statement.h"

namespace db {

namespace {

std::vector<Value> arguments(int argc, sqlite3_value** argv) {
    std::vector<Value> args;
    args.reserve(static_cast<size_t>(argc));
    for (int i = 0; i < argc; ++i) args.push_back(valueOf(argv[i]));
    return args;
}

void setResult(sqlite3_context* ctx, const Value& v) {
    switch (v.type()) {
        case Value::Type::Null:
            sqlite3_result_null(ctx);
            break;
        case Value::Type::Integer:
            sqlite3_result_int64(ctx, v.toLongLong());
            break;
        case Value::Type::Real:
            sqlite3_result_double(ctx, v.toDouble());
            break;
        case Value::Type::Text: {
            QByteArray utf8 = v.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, since utf8 is destroyed when this case
            // ends.
            sqlite3_result_text64(ctx, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()), SQLITE_TRANSIENT,
                                  SQLITE_UTF8);
            break;
        }
    }
}

using Function = Value (*)(const std::vector<Value>&);

// The function is a template argument, so each instance is a distinct plain callback and no
// user-data pointer is needed.
template <Function F>
void call(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    setResult(ctx, F(arguments(argc, argv)));
}

// A Null argument gives Null, as in Jet.
template <typename Fn>
Value unlessNull(const Value& v, Fn fn) {
    return v.isNull() ? Value() : fn(v);
}

Value datePart(const Value& v, int (QDate::*part)() const) {
    return unlessNull(v, [part](const Value& x) {
        QDate d = x.toDate();
        // A value that does not convert to a valid date gives Null rather than an error.
        return d.isValid() ? Value((d.*part)()) : Value();
    });
}

Value year(const std::vector<Value>& a) { return datePart(a[0], &QDate::year); }
Value month(const std::vector<Value>& a) { return datePart(a[0], &QDate::month); }
Value day(const std::vector<Value>& a) { return datePart(a[0], &QDate::day); }

Value nz(const std::vector<Value>& a) {
    if (!a[0].isNull()) return a[0];
    // With one argument a Null becomes an empty string; with two it becomes the second argument,
    // whatever that is.
    return a.size() > 1 ? a[1] : Value(QString());
}

Value ucase(const std::vector<Value>& a) {
    return unlessNull(a[0], [](const Value& v) { return Value(v.toString().toUpper()); });
}
Value lcase(const std::vector<Value>& a) {
    return unlessNull(a[0], [](const Value& v) { return Value(v.toString().toLower()); });
}
Value len(const std::vector<Value>& a) {
    return unlessNull(a[0], [](const Value& v) { return Value(v.toString().size()); });
}

// Negative counts clamp to 0, so Left("abc", -2) gives "".
qsizetype count(const Value& v) { return std::max<qsizetype>(0, v.toLongLong()); }

Value left(const std::vector<Value>& a) {
    return unlessNull(a[0], [&](const Value& v) { return Value(v.toString().left(count(a[1]))); });
}

Value right(const std::vector<Value>& a) {
    return unlessNull(a[0], [&](const Value& v) { return Value(v.toString().right(count(a[1]))); });
}

// Mid(text, start[, length]) with start counted from 1.
Value mid(const std::vector<Value>& a) {
    return unlessNull(a[0], [&](const Value& v) {
        // The start is clamped to 1 and made zero-based: Mid("Hello", 2, 3) reads from index 1 and
        // gives "ell", and a start of 0 or less reads from the beginning.
        qsizetype start = std::max<qsizetype>(1, a[1].toLongLong()) - 1;
        // -1 tells QString::mid to take the rest of the text.
        qsizetype length = a.size() > 2 ? count(a[2]) : -1;
        return Value(v.toString().mid(start, length));
    });
}

// Both branches arrive already evaluated as arguments; only the choice is made here.
Value iif(const std::vector<Value>& a) { return a[0].toBool() ? a[1] : a[2]; }

Value likeOperator(const std::vector<Value>& a) {
    if (a[0].isNull() || a[1].isNull()) return Value();
    // -1 is Jet's True, which is why callers compare the result with 0.
    return Value(jetLike(a[0].toString(), a[1].toString()) ? -1 : 0);
}

void add(sqlite3* handle, const char* name, int argc, void (*fn)(sqlite3_context*, int, sqlite3_value**)) {
    // Flagged deterministic and innocuous, so that SQLite may use these functions in index
    // expressions and schema objects.
    sqlite3_create_function_v2(handle, name, argc, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, fn,
                               nullptr, nullptr, nullptr);
}

}  // namespace

void registerJetFunctions(sqlite3* handle) {
    add(handle, "Year", 1, call<year>);
    add(handle, "Month", 1, call<month>);
    add(handle, "Day", 1, call<day>);
    add(handle, "Nz", 1, call<nz>);
    add(handle, "Nz", 2, call<nz>);
    add(handle, "UCase", 1, call<ucase>);
    add(handle, "LCase", 1, call<lcase>);
    // SQLite's own upper() and lower() know ASCII letters only; UPPER(a) = UPPER(b) must agree with
    // the text collation for every alphabet.
    add(handle, "upper", 1, call<ucase>);
    add(handle, "lower", 1, call<lcase>);
    add(handle, "Len", 1, call<len>);
    add(handle, "Left", 2, call<left>);
    add(handle, "Right", 2, call<right>);
    add(handle, "Mid", 2, call<mid>);
    add(handle, "Mid", 3, call<mid>);
    add(handle, "IIf", 3, call<iif>);
    add(handle, "JetLike", 2, call<likeOperator>);
}

}  // namespace db
