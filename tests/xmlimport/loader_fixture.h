#pragma once
// Shared set-up of the XML load tests: a temporary program folder for the staging and log
// databases, scripted message boxes, a fresh error trap, the import's program-wide state back at
// its start values, and prompts whose message boxes go to the scripted double and whose typed
// answers (input box, date prompt) come from queues.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <filesystem>
#include <optional>

#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"
#include "xmlimport/xmlloader.h"

class QueuedPrompts : public XMLLoadPrompts {
public:
    int msgBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title) override;
    std::optional<QDate> reportDate(const QString& caption, const QString& frameCaption,
                                    const QString& labelCaption) override;

    std::deque<QString> inputs;              // answers of the input box, in turn
    std::deque<std::optional<QDate>> dates;  // answers of the date prompt (nothing: Cancel)
    QStringList typedPrompts;                // titles of the input boxes and frames of the date prompts shown
};

class LoaderTest : public ::testing::Test {
protected:
    LoaderTest();
    ~LoaderTest() override;

    // Writes a vendor file into a folder of its own and returns its path.
    std::filesystem::path vendorFile(const QByteArray& text, const QString& name = QStringLiteral("vendor.xml"));
    // Loads the file with `request` (its file and databases filled in here).
    XMLLoadOutcome load(const std::filesystem::path& file, const XMLLoadProgress& progress = {});

    // The rows of a query on the staging database, each as its values joined by "|", a Null as "~".
    QStringList staged(const QString& sql);
    // The ErrMsg of every [XMLError] row, in the order written.
    QStringList loadErrors();

    std::filesystem::path stagingPath() const { return folder.file(QStringLiteral("XMLImport.dat")); }

    TempProgramFolder folder;
    QTemporaryDir vendorFolder;  // where the vendor files lie (not the program folder)
    ScriptedUiScope ui;
    QueuedPrompts prompts;
    XMLLoadRequest request;  // the mode and names the dialog would give
};

// A file of one project holding `buildings` (the text inside <Buildings>), with the reporting
// period of 2023 and the given project attributes after PropertyName.
QByteArray projectFile(const QByteArray& buildings, const QByteArray& projectAttributes = "ProjectId=\"CA-2020-001\"");
