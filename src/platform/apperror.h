#pragma once
// A run-time error: the number the procedures' handlers test (VB and Jet numbering), the standard
// message of that number, the component that raised it and the source line where it was raised.

#include <QString>
#include <exception>
#include <source_location>
#include <string>

struct AppError : std::exception {
    int number = 0;
    QString description;  // the standard message of the number, with the file or name filled in
    QString source;       // the component that raised it ("DAO.Database", "Dovrekin", ...)
    int line = 0;         // source line where it was raised; the trap's "statement number"

    AppError(int number, QString description = {}, QString source = {},
             std::source_location where = std::source_location::current());

    const char* what() const noexcept override { return whatText.c_str(); }

private:
    std::string whatText;
};

// The standard message for an error number ("File not found" for 53), as the run time gives it.
// Unknown numbers give "Application-defined or object-defined error".
QString standardMessage(int number);

// Well-known numbers that handlers test.
namespace err {
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int DiskFull = 61;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int ObjectNotSet = 91;
inline constexpr int InvalidUseOfNull = 94;
inline constexpr int DbReservedError = 3000;
inline constexpr int TableExists = 3010;
inline constexpr int UpdateWithoutEdit = 3020;
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int DuplicateKey = 3022;
inline constexpr int DbFileNotFound = 3024;
inline constexpr int ReadOnlyObject = 3027;
inline constexpr int DiskError = 3043;
inline constexpr int PathNotValid = 3044;
inline constexpr int FileInUse = 3045;
inline constexpr int DatabaseDamaged = 3049;
inline constexpr int CouldNotLock = 3050;
inline constexpr int CannotOpenFile = 3051;
inline constexpr int OperationCanceled = 3059;
inline constexpr int SqlUnknownField = 3061;
inline constexpr int CannotExecuteSelect = 3065;
inline constexpr int SqlSyntaxError = 3075;
inline constexpr int TableNotFound = 3078;
inline constexpr int AmbiguousField = 3079;
inline constexpr int UndefinedFunction = 3085;
inline constexpr int TextAfterStatement = 3142;
inline constexpr int InvalidBookmark = 3159;
inline constexpr int FieldNotUpdatable = 3164;
inline constexpr int RecordDeleted = 3167;
inline constexpr int FieldDefinedTwice = 3191;
inline constexpr int RelatedRecordRequired = 3201;
inline constexpr int InvalidOperation = 3219;
inline constexpr int CurrentlyLocked = 3260;
inline constexpr int ItemNotInCollection = 3265;
inline constexpr int IndexExists = 3284;
inline constexpr int TableInRelationship = 3303;
inline constexpr int FieldRequired = 3314;
inline constexpr int ValidationRule = 3317;
inline constexpr int UnrecognizedFormat = 3343;
inline constexpr int OpenedExclusively = 3356;
inline constexpr int DataTypeConversion = 3421;
inline constexpr int SilentExit = 9999;
}  // namespace err
