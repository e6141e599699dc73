/*
 * Builds application errors that carry a number, a message, a source and the line where they were
 * raised. When no description is given, the message is looked up by number in a table of standard
 * texts, with a generic fallback for numbers the table lacks.
 */
#include "platform/apperror.h"

#include <map>

// An empty desc takes the standard text for n, so raising an error with only its number still
// carries a message. Of where, only the line is kept, narrowed to int.
AppError::AppError(int n, QString desc, QString src, std::source_location where)
    : number(n),
      description(desc.isEmpty() ? standardMessage(n) : std::move(desc)),
      source(std::move(src)),
      line(static_cast<int>(where.line())) {
    // Formatted once at construction from the final description. For example, number 53 with no
    // description gives "53: File not found".
    whatText = QStringLiteral("%1: %2").arg(number).arg(description).toStdString();
}

QString standardMessage(int number) {
    // As a function-local static, the map is built once on the first call, and the language makes
    // that first initialisation thread-safe. Lookups afterwards only read it.
    static const std::map<int, const char*> messages = {
        {3, "Return without GoSub"},
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {28, "Out of stack space"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {54, "Bad file mode"},
        {55, "File already open"},
        {57, "Device I/O error"},
        {58, "File already exists"},
        {61, "Disk full"},
        {62, "Input past end of file"},
        {67, "Too many files"},
        {68, "Device unavailable"},
        {70, "Permission denied"},
        {71, "Disk not ready"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {91, "Object variable or With block variable not set"},
        {94, "Invalid use of Null"},
        {380, "Invalid property value"},
        {3000, "Reserved error; there is no message for this error."},
        {3010, "Table already exists."},
        {3020, "Update or CancelUpdate without AddNew or Edit."},
        {3021, "No current record."},
        {3022,
         "The changes you requested to the table were not successful because they would create duplicate "
         "values in the index, primary key, or relationship."},
        {3024, "Could not find file."},
        {3027, "Cannot update. Database or object is read-only."},
        {3043, "Disk or network error."},
        {3044, "Not a valid path."},
        {3045, "Could not use file; file already in use."},
        {3049,
         "Cannot open database. It may not be a database that your application recognizes, or the file may "
         "be corrupt."},
        {3050, "Could not lock file."},
        {3051,
         "The database engine cannot open the file. It is already opened exclusively by another user, or you "
         "need permission to view its data."},
        {3059, "Operation canceled by user."},
        {3061, "Too few parameters."},
        {3065, "Cannot execute a select query."},
        {3075, "Syntax error in query expression."},
        {3078, "The database engine cannot find the input table or query."},
        {3079,
         "The specified field could refer to more than one table listed in the FROM clause of your SQL "
         "statement."},
        {3085, "Undefined function in expression."},
        {3142, "Characters found after end of SQL statement."},
        {3159, "Not a valid bookmark."},
        {3164, "Field cannot be updated."},
        {3167, "Record is deleted."},
        {3191, "Cannot define field more than once."},
        {3201, "You cannot add or change a record because a related record is required."},
        {3219, "Invalid operation."},
        {3260, "Could not update; currently locked."},
        {3265, "Item not found in this collection."},
        {3284, "Index already exists."},
        {3303, "Cannot delete this table. It is part of one or more relationships."},
        {3314, "The field cannot contain a Null value because the Required property for this field is set to True."},
        {3317, "One or more values are prohibited by the validation rule set for the table."},
        {3343, "Unrecognized database format."},
        {3356,
         "You attempted to open a database that is already opened exclusively by another user. Try again when "
         "the database is available."},
        {3421, "Data type conversion error."},
    };
    // A number missing from the map, such as 4, 0 or a negative value, gets the generic
    // application-defined text. A listed one, such as 58, returns "File already exists", converted
    // from UTF-8.
    auto it = messages.find(number);
    return it == messages.end() ? QStringLiteral("Application-defined or object-defined error")
                                : QString::fromUtf8(it->second);
}
