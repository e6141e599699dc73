#pragma once
// A small real database for the grid tests: [Items] with a key, a name, a Yes/No flag and a note.

#include <gtest/gtest.h>

#include <QString>

#include "platform/db/database.h"
#include "support/temp_program_folder.h"

// The columns of [Items] as the grids show them; the model tests add an unbound one last.
enum ItemColumn { colID, colName, colFlag, colNote, colComputed };

class GridFixture : public ::testing::Test {
protected:
    void SetUp() override {
        file = folder.file("grid.dat");
        db = db::Database::create(file);
        db.execute(
            "CREATE TABLE [Items] ([ID] INTEGER PRIMARY KEY, [Name] TEXT COLLATE NOCASE, "
            "[Flag] INTEGER NOT NULL DEFAULT 0, [Note] TEXT COLLATE NOCASE)");
        db::Transaction t(db);
        for (int i = 1; i <= kRows; ++i) {
            db.execute("INSERT INTO [Items] ([ID], [Name], [Flag], [Note]) VALUES (?, ?, ?, ?)",
                       {i, QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')), i % 3 == 0,
                        i % 5 == 0 ? db::Value() : db::Value(QStringLiteral("note %1").arg(i))});
        }
        t.commit();
    }

    QString path() const { return QString::fromStdString(file.string()); }

    static constexpr int kRows = 40;
    TempProgramFolder folder;
    std::filesystem::path file;
    db::Database db;
};
