#pragma once
// A program folder as the update check leaves it for the Updater: a signed package, its signed
// description, the package unpacked into Updates/DownLoadedFiles, and stand-in programs that
// note when they are started.

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "support/fixed_clock.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"
#include "support/test_signing_key.h"
#include "support/zip_builder.h"
#include "updaterprogram/updateinstall.h"

struct UpdatesRowRead {
    QString number, version, updateDate, subject, text, dateUpdated;
};

class UpdaterTest : public ::testing::Test {
protected:
    UpdaterTest();
    ~UpdaterTest() override;

    // Stages the package: Download.zip and UpdateTEMP.ini, both signed, and the unpacked files.
    void stagePackage(const std::vector<ZipItem>& files, const QByteArray& description = defaultDescription());
    static QByteArray defaultDescription();
    // Quarnelis.ini with CA_MODE; without a call the folder is a monitoring installation.
    void settingsFile(const char* caMode = "True");

    QByteArray read(const QString& name) const { return folder.readFile(name); }
    bool exists(const QString& name) const;
    QStringList filesIn(const QString& subfolder) const;
    std::vector<UpdatesRowRead> updatesRows() const;
    QString setting(const QString& file, const char* key) const;

    // Runs the installation as the fourth tick does, without pauses.
    void install();
    // The stand-in program that the run started ("" when none within a few seconds).
    QString startedProgram() const;

    TempProgramFolder folder;
    TestSigningKey key;
    ScriptedUiScope ui;
    FixedClock clock{QDateTime(QDate(2026, 2, 3), QTime(10, 20, 30))};
    QStringList lines;
};
