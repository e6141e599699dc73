#pragma once
// The transfer folder's tests: a temporary program folder with its settings, a report file made
// from the template, builders for its rows and for state lists, scripted prompts, and the settings
// that point the program at a local FTP server.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <vector>

#include "filetransfer/statelistfiles.h"
#include "platform/db/database.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

class LocalFtpServer;

class TransferTest : public ::testing::Test {
public:
    TransferTest();
    ~TransferTest() override;

    // ---- the report file ("Oak Court.raz" in Reports/, open as gDBFullPath) ------------------------
    int property(const QString& name, const QString& projectID, const QString& state = QStringLiteral("CA"));
    void building(int prop, const QString& bin, bool badFormat = false);
    void unit(int prop, const QString& bin, const QString& unitID);
    // A certification of the unit; `date` "YYYY-MM-DD".
    void certification(int prop, const QString& bin, const QString& unitID, const QString& date, bool inactive = false);
    // A property with a building, a unit and an active certification of the HUD year 2024.
    int completeProperty(const QString& name, const QString& projectID, const QString& state = QStringLiteral("CA"));
    void execute(const QString& sql, const db::Params& params = {});
    db::Value value(const QString& sql, const db::Params& params = {});
    QByteArray reportBytes() const;

    // ---- state lists --------------------------------------------------------------------------------
    void caList(const QStringList& numbers);
    void razList(const QStringList& numbers);

    // ---- settings -----------------------------------------------------------------------------------
    void setting(const QString& section, const QString& key, const QString& value);
    QString readSetting(const QString& section, const QString& key);
    // [FTPConfig] for the server: its address, port, passive mode and its account for every exchange.
    void useServer(const LocalFtpServer& server);
    // A port where nothing listens.
    void useDeadServer();

    TempProgramFolder folder;
    ScriptedUiScope ui;
    std::filesystem::path report;
};

// A state list database with every field the program reads, holding these numbers.
void writeStateList(const std::filesystem::path& file, statelist::Kind kind, const QStringList& numbers);
QByteArray stateListBytes(statelist::Kind kind, const QStringList& numbers);

// Every program-wide variable the transfer folder reads or writes, back to how a start finds it.
void resetTransferState();
