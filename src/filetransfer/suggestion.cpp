/*
 * Keeps, uploads and logs the suggestion-box comment. storeComment must come first, since
 * sendComment uploads whatever Comments.dat holds. The comment table and the log table differ only
 * in the date field's name. Each sendComment writes one log row in SystemLog.dat, whichever way it
 * ends.
 */
#include "filetransfer/suggestion.h"

#include "common/timestamp.h"
#include "errortrap/modZizeVedi_logtables.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/paths.h"

namespace suggestion {

namespace {

using db::FieldType;

// The same three fields for both tables, with dateField naming the fourth, the date.
db::TableDef commentsTableNamed(const char* dateField) {
    db::TableDef t;
    t.name = QStringLiteral("Comments");
    t.fields = {{QStringLiteral("PropNumber"), FieldType::Long, 0, false, {}},
                {QStringLiteral("Subject"), FieldType::Text, 255, false, {}},
                {QStringLiteral("Comment"), FieldType::Memo, 0, false, {}},
                {QLatin1String(dateField), FieldType::DateTime, 0, false, {}}};
    return t;
}

void logAttempt(int propNumber, const QString& subject, const QString& comment) {
    // The log row is dated with today, while Comments.dat takes the time as well.
    db::Database log = modZizeVedi::openLogDatabase(modZizeVedi::systemLogPath(), {commentLogTable()});
    log.execute(QStringLiteral("INSERT INTO [Comments] ([PropNumber], [Subject], [Comment], [DateSent]) "
                               "VALUES (?, ?, ?, ?)"),
                {propNumber, subject, comment, appclock::today()});
}

}  // namespace

std::filesystem::path commentsFile() { return paths::join(paths::programFolder(), QStringLiteral("Comments.dat")); }

db::TableDef commentTable() { return commentsTableNamed("Date"); }

db::TableDef commentLogTable() { return commentsTableNamed("DateSent"); }

void storeComment(int propNumber, const QString& subject, const QString& comment) {
    {
        db::Database comments = modZizeVedi::openLogDatabase(commentsFile(), {commentTable()});
        // All rows go, so the inserted comment is the only one.
        comments.execute(QStringLiteral("DELETE FROM [Comments]"));
    }
    db::Database::compact(commentsFile());
    db::Database comments = db::Database::open(commentsFile());
    comments.execute(QStringLiteral("INSERT INTO [Comments] ([PropNumber], [Subject], [Comment], [Date]) "
                                    "VALUES (?, ?, ?, ?)"),
                     {propNumber, subject, comment, appclock::now()});
}

QString remotePath(const QDateTime& at) {
    // The timestamp gives every send its own file on the server.
    return QStringLiteral("/Comments/Comments[") + gUpdateTimeStamp(at) + QStringLiteral("].dat");
}

Sent sendComment(ftp::FtpClient& ftp, int propNumber, const QString& subject, const QString& comment) {
    if (!ftp.Connect()) {
        // Without a connection no upload is tried; the log row takes "Failed Connection" as
        // subject and the error text as comment.
        const Sent failed{Sent::NoConnection, ftp.ErrorText()};
        logAttempt(propNumber, QStringLiteral("Failed Connection"), failed.ftpError);
        return failed;
    }
    ftp.LocalPath = commentsFile();
    ftp.RemotePath = remotePath(appclock::now());
    if (!ftp.Upload()) {
        const Sent failed{Sent::UploadFailed, ftp.ErrorText()};
        logAttempt(propNumber, QStringLiteral("Failed Upload"), failed.ftpError);
        return failed;
    }
    logAttempt(propNumber, subject, comment);
    return {};
}

}  // namespace suggestion
