#pragma once
// The report file's list of additional set-aside types (cd_SetAsidesTypes): income-based types,
// each a percentage of median income written as digits (class "Income"), and other types, free
// text (class "Other"). A type is known by its class and its text.

#include <QString>
#include <QStringList>

#include "platform/db/database.h"

namespace setasidetypes {

inline const QString kIncome = QStringLiteral("Income");
inline const QString kOther = QStringLiteral("Other");

// The types of one class, ordered by their text.
QStringList typesOf(db::Database& db, const QString& setAsideClass);

// Adds a type, or renames `previous` to `type` when `previous` is given. A type that is empty or
// already listed in the class is refused by the table (an AppError); nothing is written then.
void store(db::Database& db, const QString& setAsideClass, const QString& type, const QString& previous = {});

// Deletes the one type of that class and text.
void remove(db::Database& db, const QString& setAsideClass, const QString& type);

}  // namespace setasidetypes
