#pragma once
// Shared set-up of the report-file set-up dialog tests: a temporary program folder holding the
// template (made by createReportFile, once per run) and the settings, a temporary home folder,
// scripted prompts, a fresh error trap and the program-wide answers back at their start values.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>

#include "platform/db/database.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

class frmSetupReport;

class SetupReportTest : public ::testing::Test {
protected:
    SetupReportTest();
    ~SetupReportTest() override;

    // A folder for report files (beside the program folder, as a user's documents would be).
    std::filesystem::path reports() const { return reportsDir.path().toStdString(); }
    std::filesystem::path home() const { return homeDir.path().toStdString(); }

    // A current report file made from the template, with the properties named (state "CA").
    std::filesystem::path makeReportFile(const std::filesystem::path& file, const QStringList& properties = {});
    qint64 addProperty(const std::filesystem::path& file, const QString& name, const QString& projectId = {},
                       bool newImportProp = false);
    // A building, a unit and a certification below the property.
    void addChildren(const std::filesystem::path& file, qint64 propNumber);
    qint64 count(const std::filesystem::path& file, const QString& table, const QString& where = {},
                 const db::Params& params = {});

    // Files of older or foreign kinds.
    static void makeVersion350(const std::filesystem::path& file);
    static void makeTextFile(const std::filesystem::path& file);

    // [Parameters] DBPath, FileName and State of the settings file (and the backup of the first two).
    void writeSettings(const QString& folder, const QString& name, const QString& state = QStringLiteral("CA"));
    QString setting(const QString& key, const QString& file = QStringLiteral("Quarnelis.ini")) const;
    QByteArray settingsBytes() const;

    // The staging database with one row in each table.
    void makeStagingDatabase();
    // The empty interim database of the processing, as the build puts it into the program folder.
    void installInterimTemplate();
    // A vendor XML file in a folder of the user's.
    std::filesystem::path vendorFile(const QByteArray& body, const QString& name = QStringLiteral("oak.xml"));

    // The dialog in a mode, built as the main window builds it (the load step runs now).
    std::unique_ptr<frmSetupReport> openDialog(const QString& mode);

    // Every file below `folder`, with its size, as text: two equal listings hold the same files.
    static QString listing(const std::filesystem::path& folder);

    static QString text(const std::filesystem::path& path);

    TempProgramFolder folder;
    QTemporaryDir reportsDir;
    QTemporaryDir homeDir;
    ScriptedUiScope ui;

private:
    QByteArray oldHome_;
};

// Answers the next input box with `text` (OK), or cancels it when `text` is null.
void answerInput(ScriptedUi& ui, const QString& title, const QString& text);

// Holds the lock of a report file as another running copy would, for the life of the object.
class ForeignLock {
public:
    explicit ForeignLock(const std::filesystem::path& file);
    ~ForeignLock();
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;

private:
    std::filesystem::path path_;
    int fd_ = -1;
};
