#pragma once
// Shared pieces of the database layer tests: a temporary folder, error capture and a small
// parent/child/grandchild schema like the report file's property, building and unit tables.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/apperror.h"
#include "platform/db/database.h"

namespace dbtest {

// The error number that `f` raises, 0 when it raises none.
template <typename F>
int errorOf(F&& f) {
    try {
        f();
    } catch (const AppError& e) {
        return e.number;
    }
    return 0;
}

class DbTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    std::filesystem::path file(const std::string& name) const {
        return std::filesystem::path(dir.path().toStdString()) / name;
    }

    std::vector<std::string> filesInDir() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path().toStdString()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    void writeFile(const std::string& name, const QByteArray& bytes) const {
        QFile f(QString::fromStdString(file(name).string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray readFile(const std::filesystem::path& p) const {
        QFile f(QString::fromStdString(p.string()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Runs its scope as an unprivileged user when the tests run as root, for whom no file is
// read-only: `folder` is opened to everyone for the time.
class AsUnprivilegedUser {
public:
    explicit AsUnprivilegedUser(const QString& folder) : wasRoot_(geteuid() == 0) {
        if (!wasRoot_) return;
        ::chmod(folder.toLocal8Bit().constData(), 0777);
        EXPECT_EQ(::setegid(65534), 0);
        EXPECT_EQ(::seteuid(65534), 0);
    }
    ~AsUnprivilegedUser() {
        if (!wasRoot_) return;
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(0), 0);
    }
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

private:
    bool wasRoot_;
};

using db::FieldDef;
using db::FieldType;
using db::IndexDef;
using db::RelationDef;
using db::TableDef;

// A field definition in one expression.
inline FieldDef field(const QString& name, FieldType type, int size = 255, bool required = false,
                      const db::Value& defaultValue = {}) {
    return FieldDef{name, type, size, required, defaultValue};
}

// Property (AutoNumber key) <- Buildings (PropNumber, BIN) <- Units (PropNumber, BIN, UnitID).
inline std::vector<TableDef> familySchema() {
    TableDef property{
        QStringLiteral("Property"),
        {field(QStringLiteral("PropNumber"), FieldType::AutoNumber),
         field(QStringLiteral("PropertyName"), FieldType::Text, 60), field(QStringLiteral("Active"), FieldType::YesNo),
         field(QStringLiteral("Rent"), FieldType::Currency), field(QStringLiteral("Placed"), FieldType::DateTime),
         field(QStringLiteral("Units"), FieldType::Long, 0, false, db::Value(0)),
         field(QStringLiteral("Notes"), FieldType::Memo)},
        {},
        {},
        {{QStringLiteral("ByName"), {}, {QStringLiteral("PropertyName")}, true}}};
    TableDef buildings{
        QStringLiteral("Buildings"),
        {field(QStringLiteral("PropNumber"), FieldType::Long), field(QStringLiteral("BIN"), FieldType::Text, 20),
         field(QStringLiteral("Address"), FieldType::Text, 100)},
        {QStringLiteral("PropNumber"), QStringLiteral("BIN")},
        {{QStringLiteral("Property"), {QStringLiteral("PropNumber")}, {QStringLiteral("PropNumber")}}},
        {}};
    TableDef units{
        QStringLiteral("Units"),
        {field(QStringLiteral("PropNumber"), FieldType::Long), field(QStringLiteral("BIN"), FieldType::Text, 20),
         field(QStringLiteral("UnitID"), FieldType::Text, 20), field(QStringLiteral("Bedrooms"), FieldType::Byte)},
        {QStringLiteral("PropNumber"), QStringLiteral("BIN"), QStringLiteral("UnitID")},
        {{QStringLiteral("Buildings"),
          {QStringLiteral("PropNumber"), QStringLiteral("BIN")},
          {QStringLiteral("PropNumber"), QStringLiteral("BIN")}}},
        {}};
    return {property, buildings, units};
}

// A new file with the family schema and one property, two buildings and three units.
inline db::Database familyDatabase(const std::filesystem::path& path) {
    db::Database d = db::Database::openOrCreate(path, familySchema());
    d.execute("INSERT INTO [Property] ([PropertyName]) VALUES (?)", {"Elm Court"});
    d.execute("INSERT INTO [Buildings] ([PropNumber], [BIN]) VALUES (1, 'B1'), (1, 'B2')");
    d.execute(
        "INSERT INTO [Units] ([PropNumber], [BIN], [UnitID]) VALUES (1, 'B1', '101'), (1, 'B1', '102'), "
        "(1, 'B2', '201')");
    return d;
}

}  // namespace dbtest
