/*
 * Builds the texts the XML processing shows the user: prompts, confirmations, status lines and
 * error messages for the Process XML command, and the questions asked while a processing run adds
 * buildings, units and property details. Each function only formats its arguments into a new
 * QString and keeps no state, so the functions can be called in any order. Longer texts go to
 * xmlmsg::lines as a list of lines, where each {} entry is an empty line between paragraphs.
 * quotedName wraps names in single quotes, and a tab separates a label from its value.
 */
#include "xmlimport/processmessages.h"

#include "platform/apperror.h"
#include "xmlimport/xmlloadmessages.h"

namespace processmsg {

namespace {

// Closing advice without a comma after "persists". commandAccessErrorText picks it only for
// err::UnrecognizedFormat, and the run's access and corruption texts always use it.
const QString kPersistsLine = QStringLiteral(
    "If the problem persists please contact Veltrane support at the numbers found in the Help\\About menu at the "
    "top of the Home Page.");
// The same advice with a comma, used by the template, interim-database and other command access
// texts.
const QString kPersistsCommaLine = QStringLiteral(
    "If the problem persists, please contact Veltrane support at the numbers found in the Help\\About menu at the "
    "top of the Home Page.");
// Placed between a label and its value on the fact lines, e.g. "Property Name:" + tab + name.
const QString kTab = QStringLiteral("\t");

// Wraps a name in single quotes, so "a.xml" becomes "'a.xml'".
QString quotedName(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

}  // namespace

// ---- the command ------------------------------------------------------------------------------

QString statePrompt() { return QStringLiteral("Please enter the State the Property is located in."); }

// Confirmation shown once an XML file is loaded. The file name sits on its own indented line,
// followed by an empty line and then the question.
QString verifyProcessFileText(const QString& xmlFileName) {
    return xmlmsg::lines({QStringLiteral("You have loaded the XML file: "),
                          QStringLiteral("  > ") + xmlFileName,
                          {},
                          QStringLiteral("Do you want to process the XML tenant data into the Report file?")});
}

// One-line question; for example, state "Texas" gives "Is 'Texas' the correct state for this
// property?".
QString verifyStateText(const QString& state) {
    return QStringLiteral("Is ") + quotedName(state) + QStringLiteral(" the correct state for this property?");
}

QString fileNotLoadedText() { return QStringLiteral("Please load an RAZ Report file."); }

// Asked when the XML file's property differs from the selected one. Each name is printed twice:
// once in the comparison and once beside the answer that uses it. YES goes with the XML file's
// property, NO with the selected one, and CANCEL goes back to choosing a property.
QString differentPropertyText(const QString& xmlPropName, const QString& selectedName) {
    return xmlmsg::lines({
        QStringLiteral("The tenant data in the XML file is for the Property:"),
        QStringLiteral("       > ") + xmlPropName,
        {},
        QStringLiteral("It is DIFFERENT than the Property you selected to import into:"),
        QStringLiteral("       > ") + selectedName,
        {},
        QStringLiteral("Importing the XML data in the selected existing Property may have unexpected consequences "
                       "such as adding new 'Buildings 'and 'Units' to the Property."),
        {},
        QStringLiteral("Do you want to import the XML data into the Property listed in the XML file."),
        {},
        QStringLiteral("   YES - Process the XML data into the Property from the XML file:"),
        QStringLiteral("       > ") + xmlPropName,
        {},
        QStringLiteral("   NO - Process the XML data into the existing Property:"),
        QStringLiteral("       > ") + selectedName,
        {},
        QStringLiteral("   CANCEL - Select a different Property or to add a NEW Property"),
    });
}

// Further confirmation that describes the selected property by its name, its first building number
// and its count of active certifications before data is imported into it.
QString verifyImportText(const QString& selectedName, const QString& firstBIN, long activeCertifications) {
    // An empty firstBIN shows "(none)"; any other value gets a trailing "...", so "101" becomes
    // "101...".
    const QString building = firstBIN.isEmpty() ? QStringLiteral("(none)") : firstBIN + QStringLiteral("...");
    return xmlmsg::lines({
        QStringLiteral("The different Property file selected to import data into includes:"),
        {},
        QStringLiteral("  Property Name:") + kTab + selectedName,
        QStringLiteral("  Building(s):") + kTab + building,
        QStringLiteral("  Certifications:") + kTab + QString::number(activeCertifications),
        {},
        QStringLiteral("Importing XML data in the existing Property may have unexpected results such as changing "
                       "the Project ID (CTCAC#) or adding Buildings, Units and Certification events that are not "
                       "associated with the Property."),
        {},
        QStringLiteral("Are you sure you want to import the XML data into the different Property?"),
        {},
        QStringLiteral("   YES - Import the XML data into the DIFFERENT Property."),
        QStringLiteral("   NO - Do not import the XML data."),
    });
}

// Asked when the XML file names a property that is not in the report file. YES creates the
// property and imports into it; NO stops the import.
QString propertyNotInFileText(const QString& xmlPropName) {
    return xmlmsg::lines({
        QStringLiteral("The Property:"),
        QStringLiteral("       > ") + xmlPropName,
        {},
        QStringLiteral("Is not in the current Veltrane report file."),
        {},
        QStringLiteral("Do you want the Veltrane software to create a new property now and import the XML data "
                       "into it?"),
        {},
        QStringLiteral("   YES - Create a new property now and import the XML data into it."),
        QStringLiteral("   NO - Stop the import process now so I can select a different property"),
    });
}

// Shows the two project IDs, each after a tab. The NO answer repeats rowProjectID as the ID used
// when the import continues.
QString projectIDConflictText(const QString& xmlProjectID, const QString& rowProjectID) {
    return xmlmsg::lines({
        QStringLiteral("The Project ID (CTCAC#) in the XML file does not match the Project ID (CTCAC#) for the "
                       "currently selected property."),
        {},
        QStringLiteral("Project ID (CTCAC#) in XML import file: ") + kTab + xmlProjectID,
        QStringLiteral("Project ID (CTCAC#) in selected Property: ") + kTab + rowProjectID,
        {},
        QStringLiteral("If the Project ID (CTCAC#) in the XML File is not the correct number or is not correctly "
                       "formated according to CTCAC and HUD guidelines (e.g.CA-1995-140) it should be changed in "
                       "your management software system before importing it into the Veltrane software."),
        {},
        QStringLiteral("Do you want to stop the import process to change the Project ID (CTCAC#)?"),
        {},
        QStringLiteral("   YES - Stop the import process"),
        QStringLiteral("   NO - Continue and use Project ID (CTCAC#): ") + rowProjectID,
    });
}

// Short status lines for the outcome of processing; neither takes arguments.
QString processedStatus() { return QStringLiteral("XML File Processed Successfully."); }

QString processErrorStatus() { return QStringLiteral("Error Processing XML file."); }

// One-line completion text; for example, "t.xml" gives "'t.xml' was ... imported and processed.".
QString importCompletedText(const QString& xmlFileName) {
    return quotedName(xmlFileName) + QStringLiteral(" was successfuly imported and processed.");
}

// Completion text for multiple-BIN imports. It goes on to ask whether to import another XML file
// for a different BIN, where YES means another file.
QString importCompletedMultiBINText(const QString& xmlFileName) {
    return xmlmsg::lines({
        quotedName(xmlFileName) +
            QStringLiteral(" was successfuly imported and processed. You have elected to import mutiple XML files "
                           "(multiple BINs) into a single property."),
        {},
        QStringLiteral("Would you like to continue and import another XML data file for a different BIN?"),
        {},
        QStringLiteral("   YES - Import another XML file"),
        QStringLiteral("   NO - Do not Import another XML file"),
    });
}

// Like importCompletedText but without the words about processing.
QString importedNewFileText(const QString& xmlFileName) {
    return quotedName(xmlFileName) + QStringLiteral(" was successfuly imported.");
}

// Prompt shown when the report file name is missing; takes no arguments.
QString missingNewFileNameText() { return QStringLiteral("Please enter 'Status Report File Name'."); }

// Built by plain concatenation rather than xmlmsg::lines, and ends with two line breaks of its
// own.
QString invalidRequestText(const QString& fileName) {
    return quotedName(fileName) + QStringLiteral(" is currently open and can't be overwritten.\n\n");
}

// Warns that all existing data in the file will be lost. Unlike the other questions, there is no
// empty line between the question and its YES/NO answers.
QString verifyReplaceFileText(const QString& fileName) {
    return xmlmsg::lines({
        QStringLiteral("The following report file already exists:"),
        {},
        QStringLiteral("  > ") + fileName,
        {},
        QStringLiteral("If you import data into the selected file all existing data in the file will be lost."),
        {},
        QStringLiteral("Do you want to OVERWRITE the exisiting report file?"),
        QStringLiteral("   YES - Import the XML data and overwrite the existing file"),
        QStringLiteral("   NO - Do not import the XML data"),
    });
}

// Reports a failed copy from the report-file template. The reason is shown indented on its own
// line, and the text states that nothing was imported or changed.
QString templateNotCopiedText(const QString& target, const QString& reason) {
    return xmlmsg::lines({QStringLiteral("The new report file ") + quotedName(target) +
                              QStringLiteral(" could not be made from the report-file template:"),
                          QStringLiteral("  > ") + reason,
                          {},
                          QStringLiteral("No data was imported and no existing file was changed."),
                          {},
                          kPersistsCommaLine});
}

// Returns an empty QString for any number other than the three checked, so a caller can test
// isEmpty to know whether this text applies.
QString commandAccessErrorText(int number, const QString& targetFilePath) {
    if (number != err::PermissionDenied && number != err::DbFileNotFound && number != err::UnrecognizedFormat) {
        return {};
    }
    // The number fills %1 at the end of the first line. The comma-less advice is chosen only for
    // err::UnrecognizedFormat; err::PermissionDenied, for example, gets kPersistsCommaLine.
    return xmlmsg::lines(
        {quotedName(targetFilePath) + QStringLiteral(" appears to be an invalid file or an unavailable location. Try "
                                                     "closing and re-starting the Veltrane software.(Error %1)")
                                          .arg(number),
         {},
         number == err::UnrecognizedFormat ? kPersistsLine : kPersistsCommaLine});
}

// ---- the processing run -----------------------------------------------------------------------

QString noPropertyToProcessText(const QString& xmlFileName) {
    // Tells the user the XML file holds no property and must be made again in the management
    // system.
    return xmlmsg::lines({
        QStringLiteral("The XML file ") + quotedName(xmlFileName) + QStringLiteral(" does not contain a property."),
        {},
        QStringLiteral("You'll need to re-create the XML file in your management system and try the import process "
                       "again."),
        {},
        QStringLiteral("If the problem continues contact your management system software provider."),
    });
}

QString noInformationToImportText() {
    return QStringLiteral("There are is not any Property data to import. (toCurr Line 275)");
}

// Reports that the interim import database could not be prepared. The reason appears indented on
// its own line, followed by advice to restart and try again.
QString interimNotResetText(const QString& interim, const QString& reason) {
    return xmlmsg::lines({QStringLiteral("The interim import database ") + quotedName(interim) +
                              QStringLiteral(" could not be made ready for the import:"),
                          QStringLiteral("  > ") + reason,
                          {},
                          QStringLiteral("No data was imported. Close and then re-start the Veltrane software and "
                                         "try the import process again."),
                          {},
                          kPersistsCommaLine});
}

// Builds the re-import question from the facts of the earlier import. The list grows step by step
// because the multiple-BIN form adds lines in two places.
QString reimportText(const ReimportFacts& facts) {
    QStringList parts{QStringLiteral(" #### TENANT  CERTIFICATIONS  IMPORT  STATUS ####")};
    // Multiple-BIN banner, indented by a tab, directly under the title line.
    if (facts.multiBIN) {
        parts << kTab + QStringLiteral("==== MULTI BIN IMPORT MODE ====");
    }
    // Fact block: each label is separated from its value by a tab, the period reads "start to
    // end", and an empty line closes the block.
    parts << QStringLiteral("Property Name: ") + kTab + facts.propertyName
          << QStringLiteral("Report Period: ") + kTab + facts.periodStart + QStringLiteral(" to ") + facts.periodEnd
          << QStringLiteral("Report file: ") + kTab + facts.reportFile
          << QStringLiteral("Last Import Date: ") + kTab + facts.lastImport << QString();
    // Multiple-BIN form only: the BIN line and another empty line go between the facts and the
    // warnings.
    if (facts.multiBIN) {
        parts << QStringLiteral("BIN: ") + kTab + facts.multiBINText << QString();
    }
    // The warnings name facts.lastImport twice, and the text ends with the YES/NO answers for
    // re-importing.
    parts << QStringLiteral(
                 "Importing the XML file again will replace all of the information previously imported on ") +
                 facts.lastImport + QLatin1Char('.')
          << QString()
          << QStringLiteral("Any certifications imported on ") + facts.lastImport +
                 QStringLiteral(
                     " as well as changes made here in the Veltrane software to those previously imported "
                     "certifications will be replaced with the data being imported.")
          << QString()
          << QStringLiteral("Any changes that were made to Building and Unit information will also be replaced.")
          << QString() << QStringLiteral("Do you want to re-import the tenant information?") << QString()
          << QStringLiteral("   YES - RE-IMPORT the tenant information.")
          << QStringLiteral("   NO - STOP the import process.");
    return xmlmsg::lines(parts);
}

QString continuingBuildingsText(int newBuildings) {
    return xmlmsg::lines({QStringLiteral("======= UNKNOWN BUILDING ======="),
                          {},
                          QStringLiteral("You have imported data for %1 new buildings into the Veltrane report file. "
                                         "Do you wish to continue importing all new buldings without being notified "
                                         "of each one?")
                              .arg(newBuildings)});
}

// First notice for a building number that is not in the report file, explaining two ways to
// reconcile it. OK imports it as a new building; CANCEL stops.
QString newBuildingText(const QString& bin) {
    return xmlmsg::lines({
        QStringLiteral("You are attempting to import data for Bin# ") + bin +
            QStringLiteral(" which is not in the Veltrane report file."),
        {},
        QStringLiteral("If this is NOT A NEW BUILDING then this Bin# (and possibly others) is now different from "
                       "what is in your management system software and will have to be reconciled before importing "
                       "the XML data."),
        {},
        QStringLiteral("This can be done by either changing the Bin# here in the Veltrane software to match the BIN# "
                       "in your managment software and then importing the data."),
        QStringLiteral("-OR-"),
        QStringLiteral("By changing the BIN# in your management software to match the BIN# here in the Veltrane "
                       "software."),
        {},
        QStringLiteral("   - OK to import the NEW BUILDING."),
        QStringLiteral("   - CANCEL to stop this process and reconcile the differences."),
    });
}

// Second, shorter confirmation for the same building number before it is imported as new.
QString newBuildingAgainText(const QString& bin) {
    return xmlmsg::lines(
        {QStringLiteral("Are you sure you want to import data for Bin# ") + bin + QStringLiteral(" as a NEW BUILDING?"),
         {},
         QStringLiteral("Select OK to import a NEW BUILDING."),
         {},
         QStringLiteral("Select CANCEL to stop this process and reconcile the differences.")});
}

// The same question as continuingBuildingsText, but for units. It is a single paragraph with no
// heading, so it is not built with xmlmsg::lines.
QString continuingUnitsText(int newUnits) {
    return QStringLiteral(
               "You have imported data for %1 new units into the Veltrane report file. Do you wish to continue "
               "importing all new units without being notified of each one?")
        .arg(newUnits);
}

// First notice for a unit number that is not in the report file; it names both the unit and the
// building it would go into.
QString newUnitText(const QString& unitNumber, const QString& bin) {
    return xmlmsg::lines({
        QStringLiteral("You are attempting to import data for Unit# ") + unitNumber +
            QStringLiteral(" which is not in the Veltrane report file into Bin# ") + bin,
        {},
        QStringLiteral("If this is NOT A NEW UNIT then the Unit# (and possibly others) is now different from what is "
                       "in your management system software and will have to be reconciled before importing it."),
        {},
        QStringLiteral("This can be done by either changing the Unit# here in the Veltrane software to match the "
                       "Unit# in your management software."),
        QStringLiteral("-OR-"),
        QStringLiteral("By changing the Unit# in your management software to match the BIN# here in the Veltrane "
                       "software."),
        {},
        QStringLiteral("   - OK to import the NEW UNIT."),
        QStringLiteral("   - CANCEL to stop this process and reconcile the differences."),
    });
}

// Second confirmation for the same unit and building before the unit is imported as new.
QString newUnitAgainText(const QString& unitNumber, const QString& bin) {
    return xmlmsg::lines({QStringLiteral("Are you sure you want to import data for Unit# ") + unitNumber +
                              QStringLiteral(" into Bin# ") + bin + QStringLiteral(" as a NEW UNIT?"),
                          {},
                          QStringLiteral("Select OK to import the NEW UNIT."),
                          {},
                          QStringLiteral("Select CANCEL to stop this process and reconcile the differences.")});
}

QString importCanceledText() { return QStringLiteral("No data will be imported."); }

// Compares a newly entered project ID with the XML file's, each shown in parentheses. YES keeps
// the XML file's ID; NO keeps the entered one.
QString projectIDDifferenceText(const QString& newProjectID, const QString& xmlProjectID) {
    return xmlmsg::lines({
        QStringLiteral(" ######### DIFFERENCES IN PROJECT ID #########"),
        QStringLiteral("There is a difference between the NEW PROJECT ID you entered here and the one contained in "
                       "the XML file you're importing."),
        {},
        QStringLiteral("New ProjectID: ") + kTab + newProjectID,
        QStringLiteral("XML ProjectID: ") + kTab + xmlProjectID,
        {},
        QStringLiteral("Do you want to use the Project ID (") + xmlProjectID +
            QStringLiteral(") that's in the XML File? "),
        {},
        QStringLiteral("   YES - Use (") + xmlProjectID + QStringLiteral(") that is in the XML file."),
        QStringLiteral("   NO - Use (") + newProjectID + QStringLiteral(") that I just added."),
    });
}

// The same layout as projectIDDifferenceText, applied to the property name.
QString propertyNameDifferenceText(const QString& newName, const QString& xmlName) {
    return xmlmsg::lines({
        QStringLiteral(" ######### DIFFERENCES IN PROJECT NAME #########"),
        QStringLiteral("There is a difference between the NEW PROJECT NAME you entered here and the one contained in "
                       "the XML file you're importing."),
        {},
        QStringLiteral("New Project Name: ") + kTab + newName,
        QStringLiteral("XML Project Name: ") + kTab + xmlName,
        {},
        QStringLiteral("Do you want to use the Property NAME (") + xmlName +
            QStringLiteral(") that's in the XML File? "),
        {},
        QStringLiteral("   YES - Use (") + xmlName + QStringLiteral(") that is in the XML file."),
        QStringLiteral("   NO - Use (") + newName + QStringLiteral(") that I just added."),
    });
}

// description is inserted unchanged, followed by a fixed suffix carrying an error number. The
// final {} adds an empty line at the end.
QString fileInUseText(const QString& file, const QString& description) {
    return xmlmsg::lines(
        {QStringLiteral("RAZ Report File Name: ") + file, {}, description + QStringLiteral("' (Error 3356)"), {}});
}

// Access error of the processing run. number fills %1 in the first line, and the closing advice is
// always the comma-less form.
QString runAccessErrorText(int number, const QString& file) {
    return xmlmsg::lines({QStringLiteral("The import process for the Report File ") + quotedName(file) +
                              QStringLiteral(" has encountered an error. Close and then re-start the Veltrane "
                                             "software and try the import process again.(Error %1 at m1_Line 322).")
                                  .arg(number),
                          {},
                          kPersistsLine});
}

// Fixed error text that names only the file and takes no error number.
QString corruptedText(const QString& file) {
    return xmlmsg::lines({QStringLiteral("The Report File ") + quotedName(file) +
                              QStringLiteral(" appears to be corrupted. Close and then re-start the Veltrane software "
                                             "(Error 3343 at m1_Line 30/34)."),
                          {},
                          kPersistsLine});
}

}  // namespace processmsg
