#pragma once
// The texts of the XML processing's messages: the "Process XML" command of the set-up dialog and
// the processing run with its questions. A line break is "\n"; an empty line separates paragraphs.

#include <QString>

namespace processmsg {

// ---- the command ------------------------------------------------------------------------------
QString statePrompt();
QString verifyProcessFileText(const QString& xmlFileName);
QString verifyStateText(const QString& state);
QString fileNotLoadedText();
QString differentPropertyText(const QString& xmlPropName, const QString& selectedName);
// `firstBIN` empty: the property has no building, shown as "(none)".
QString verifyImportText(const QString& selectedName, const QString& firstBIN, long activeCertifications);
QString propertyNotInFileText(const QString& xmlPropName);
QString projectIDConflictText(const QString& xmlProjectID, const QString& rowProjectID);
QString processedStatus();
QString processErrorStatus();
QString importCompletedText(const QString& xmlFileName);
QString importCompletedMultiBINText(const QString& xmlFileName);
QString importedNewFileText(const QString& xmlFileName);
QString missingNewFileNameText();
QString invalidRequestText(const QString& fileName);
QString verifyReplaceFileText(const QString& fileName);
QString templateNotCopiedText(const QString& target, const QString& reason);
// The "Access Error" of the command for errors 70, 3024 and 3343; empty for any other number.
QString commandAccessErrorText(int number, const QString& targetFilePath);

// ---- the processing run -----------------------------------------------------------------------
QString noPropertyToProcessText(const QString& xmlFileName);
QString noInformationToImportText();
QString interimNotResetText(const QString& interim, const QString& reason);
struct ReimportFacts {
    bool multiBIN = false;
    QString propertyName;
    QString periodStart;  // dates as the messages show them
    QString periodEnd;
    QString reportFile;
    QString lastImport;
    QString multiBINText;  // after "BIN: " in the multiple-BIN form
};
QString reimportText(const ReimportFacts& facts);
QString continuingBuildingsText(int newBuildings);
QString newBuildingText(const QString& bin);
QString newBuildingAgainText(const QString& bin);
QString continuingUnitsText(int newUnits);
QString newUnitText(const QString& unitNumber, const QString& bin);
QString newUnitAgainText(const QString& unitNumber, const QString& bin);
QString importCanceledText();
QString projectIDDifferenceText(const QString& newProjectID, const QString& xmlProjectID);
QString propertyNameDifferenceText(const QString& newName, const QString& xmlName);
QString fileInUseText(const QString& file, const QString& description);
// The "Access Error" of the run for errors 580 and 3159, and the damaged-file text for 3343.
QString runAccessErrorText(int number, const QString& file);
QString corruptedText(const QString& file);

}  // namespace processmsg
