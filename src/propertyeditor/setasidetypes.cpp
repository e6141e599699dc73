/*
 * Reads and edits the cd_SetAsidesTypes list with one bound-parameter statement per function on
 * the caller's database. typesOf lists one class, store inserts or renames a row, and remove
 * deletes one. A row is found by its pair of class and type text. Any refusal by the table
 * surfaces from the database call itself.
 */
#include "propertyeditor/setasidetypes.h"

#include "platform/db/recordset.h"

namespace setasidetypes {

QStringList typesOf(db::Database& db, const QString& setAsideClass) {
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT [SetAsideType] FROM [cd_SetAsidesTypes] WHERE [SetAsideClass] = ? "
                                        "ORDER BY [SetAsideType]"),
                         {setAsideClass});
    QStringList types;
    // The recordset is walked until eof, so an unknown class gives an empty list.
    for (; !rs.eof(); rs.moveNext()) {
        types << rs.field(QStringLiteral("SetAsideType")).toString();
    }
    return types;
}

void store(db::Database& db, const QString& setAsideClass, const QString& type, const QString& previous) {
    // An empty text is no type: Null, which the table refuses.
    const db::Value value = type.isEmpty() ? db::Value() : db::Value(type);
    // An empty `previous` means a new type, so the class and value are inserted; otherwise the row
    // holding `previous` in that class is renamed.
    if (previous.isEmpty()) {
        db.execute(QStringLiteral("INSERT INTO [cd_SetAsidesTypes] ([SetAsideClass], [SetAsideType]) VALUES (?, ?)"),
                   {setAsideClass, value});
        return;
    }
    // The rename matches the old text in the same class only, so a `previous` not listed in that
    // class matches no row.
    db.execute(QStringLiteral("UPDATE [cd_SetAsidesTypes] SET [SetAsideType] = ? WHERE [SetAsideClass] = ? AND "
                              "[SetAsideType] = ?"),
               {value, setAsideClass, previous});
}

void remove(db::Database& db, const QString& setAsideClass, const QString& type) {
    // A type not listed in the class matches no row.
    db.execute(QStringLiteral("DELETE FROM [cd_SetAsidesTypes] WHERE [SetAsideClass] = ? AND [SetAsideType] = ?"),
               {setAsideClass, type});
}

}  // namespace setasidetypes
