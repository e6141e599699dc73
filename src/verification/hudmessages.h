#pragma once
// The messages of the one-unit re-marking for the database errors it knows.

#include <QString>
#include <optional>

namespace hudmessages {

// The "Access Error" text for database error `number` on the report file `reportFile`; nothing
// for an error the re-marking does not explain itself.
std::optional<QString> unitRemarkAccessError(int number, const QString& reportFile);

inline const QString kAccessErrorTitle = QStringLiteral("Access Error");

}  // namespace hudmessages
