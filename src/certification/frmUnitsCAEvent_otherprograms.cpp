// "e. Other Programs" of Part VIII: adding, changing and deleting a certification's other programs
// through the three buttons under the list. Each change reaches the report file at once, with the
// certification's flags that follow the list (otherprograms.h).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "certification/entrymessages.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/otherprograms.h"
#include "certification/ticlist.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/datagrid_qt.h"
#include "platform/ui.h"

namespace {

// The limit itself is tic::kMaxOtherPrograms, and the number in the text is not tied to it.
const QString kLimitText =
    QStringLiteral("You have reached the maximum number(6) of OTHER PROGRAMS that can be added.");

void tellLimitReached() { ui::msgBox(kLimitText, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Limit Reached")); }

// Focus goes to the empty box so the user can fill it in straight away.
void tellMissing(const QString& text, QLineEdit* box) {
    ui::msgBox(text, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Missing Information"));
    box->setFocus();
}

}  // namespace

// The button's caption works as the entry's state. Button 0 reads Add or Save, button 1 reads Edit
// or Cancel, and button 2 deletes. Any other index or caption pairing does nothing. Only Add and
// Edit fall through to open the entry below.
void frmUnitsCAEvent::cmdAddOtherPrgm_Click(int index) {
    FS_TRAP("frmUnitsCAEvent", "Sub cmdAddOtherPrgm_Click");
    try {
        const QString caption = cmdAddOtherPrgm[static_cast<std::size_t>(index)]->text();
        if (index == 0 && caption == QLatin1String("Add")) {
            // With the list already at tic::kMaxOtherPrograms rows, no entry opens.
            if (datOtherPrograms.rowCount() >= tic::kMaxOtherPrograms) {
                tellLimitReached();
                return;
            }
            // Only in HI, a yes prefills the name and picks RHRF in cboBOND_RHTF. If the combo
            // lacks RHRF, findText gives -1 and its selection is cleared.
            if (gState == QLatin1String("HI") &&
                ui::msgBox(QStringLiteral("To you want to add a 'RHRF' Other Programs type?"),
                           ui::vbYesNo | ui::vbQuestion, QStringLiteral("Verify Add RHRF Program Type")) == ui::vbYes) {
                txtOtherProgramName->setText(QStringLiteral("RHRF"));
                cboBOND_RHTF->setCurrentIndex(cboBOND_RHTF->findText(QStringLiteral("RHRF")));
            }
            // saveOtherProgram reads this mode to decide between changing and adding.
            m_OtherProgramMode = QStringLiteral("Add");
            txtOtherProgramStatus->clear();
        } else if (index == 0 && caption == QLatin1String("Save")) {
            saveOtherProgram();
            return;
        } else if (index == 1 && caption == QLatin1String("Edit")) {
            if (datOtherPrograms.currentRow() < 0) {
                return;
            }
            m_OtherProgramMode = QStringLiteral("Edit");
            txtOtherProgramName->setText(datOtherPrograms.field(QStringLiteral("NameOfTheProgram")).toString());
            txtOtherProgramStatus->setText(datOtherPrograms.field(QStringLiteral("IncomeStatus")).toString());
        } else if (index == 1 && caption == QLatin1String("Cancel")) {
            // The list is reloaded and the row matching the typed name's stored form is selected
            // again if it is found. Nothing is written.
            datOtherPrograms.refresh();
            if (datOtherPrograms.findFirst(QStringLiteral("NameOfTheProgram"),
                                           tic::storedProgramName(txtOtherProgramName->text())) >= 0) {
                grdOtherPrograms->addSelectedRow(grdOtherPrograms->bookmark());
            }
            endOtherProgramEntry();
            // Other programs change only while the certification is open for entry: the bars follow what
            // the window shows, not the row as last saved.
            recolourHudBars();
            return;
        } else if (index == 2) {
            deleteOtherProgram();
            return;
        } else {
            return;
        }
        // An entry opens: for a new program, or for the list's current one.
        cmdAddOtherPrgm[0]->setText(QStringLiteral("Save"));
        cmdAddOtherPrgm[1]->setText(QStringLiteral("Cancel"));
        cmdAddOtherPrgm[1]->setEnabled(true);
        // Delete stays off while an entry is open.
        cmdAddOtherPrgm[2]->setEnabled(false);
        fraOtherPrograms->setVisible(true);
        txtOtherProgramName->setFocus();
        recolourHudBars();
    } catch (...) {
        fsTrap.error();
    }
}

// The entry written: a listed name is refused up front and never written over another program.
void frmUnitsCAEvent::saveOtherProgram() {
    // The name is checked first, so an empty name and an empty status produce only the name
    // message.
    if (txtOtherProgramName->text().isEmpty()) {
        tellMissing(QStringLiteral("Please enter the NAME of the OTHER PROGRAM"), txtOtherProgramName);
        return;
    }
    if (txtOtherProgramStatus->text().isEmpty()) {
        tellMissing(QStringLiteral("Please enter the INCOME STATUS of the Other Program"), txtOtherProgramStatus);
        return;
    }
    const tic::OtherProgramEntry entry{txtOtherProgramName->text(), txtOtherProgramStatus->text()};
    tic::ProgramFlags flags;
    tic::ProgramWrite written = tic::ProgramWrite::Gone;
    try {
        // Only Edit mode with a current row tries a change, keyed by the row's stored name. A Gone
        // result, and also Add mode, which starts at Gone, goes on to add the entry as a new
        // program.
        if (m_OtherProgramMode == QLatin1String("Edit") && datOtherPrograms.currentRow() >= 0) {
            written = tic::changeOtherProgram(dbReport, currentKey(),
                                              datOtherPrograms.field(QStringLiteral("NameOfTheProgram")).toString(),
                                              entry, flags);
        }
        if (written == tic::ProgramWrite::Gone) {
            written = tic::addOtherProgram(dbReport, currentKey(), entry, flags);
        }
    } catch (const AppError& e) {
        // Only RelatedRecordRequired is handled here. Any other error is rethrown to the caller's
        // trap.
        if (e.number != err::RelatedRecordRequired) {
            throw;
        }
        ui::msgBox(unitentry::withSupportAdvice(QStringLiteral("There was a problem saving the current record. Please "
                                                               "close the current form and then re-open it and try "
                                                               "again.(Error 3201)")),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Process Error"));
        return;
    }
    // On a duplicate the entry stays open with its buttons unchanged, so the user can correct the
    // name.
    if (written == tic::ProgramWrite::Duplicate) {
        ui::msgBox(QStringLiteral("The program '") + entry.name + QStringLiteral("' has already been listed."),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Duplicate Other Program"));
        txtOtherProgramName->setFocus();
        return;
    }
    gDataChanged = true;
    // The flags come back filled by the write and set the HI RHTF box without firing its handlers.
    showRhrfFlag(flags.rhrfListed);
    datOtherPrograms.refresh();
    // Reaching the limit with this save is reported at once, but the save itself stands.
    if (datOtherPrograms.rowCount() >= tic::kMaxOtherPrograms) {
        tellLimitReached();
    }
    // The saved program is found by its stored name and becomes the only selected row.
    datOtherPrograms.findFirst(QStringLiteral("NameOfTheProgram"), tic::storedProgramName(entry.name));
    grdOtherPrograms->clearSelectedRows();
    grdOtherPrograms->addSelectedRow(grdOtherPrograms->bookmark());
    ui::doEvents();
    endOtherProgramEntry();
    recolourHudBars();
}

// Without a current program nothing is deleted, and the bars are not recoloured either.
void frmUnitsCAEvent::deleteOtherProgram() {
    if (datOtherPrograms.currentRow() < 0) {
        return;
    }
    const QString name = datOtherPrograms.field(QStringLiteral("NameOfTheProgram")).toString();
    if (ui::msgBox(QStringLiteral("Do you want to DELETE the OTHER PROGRAM '") + name + QStringLiteral("'?"),
                   ui::vbYesNo | ui::vbQuestion, QStringLiteral("Verify Action")) == ui::vbYes) {
        tic::ProgramFlags flags;
        // The RHTF box and gDataChanged change only when the delete reports success. The list
        // reloads either way.
        if (tic::deleteOtherProgram(dbReport, currentKey(), name, flags)) {
            gDataChanged = true;
            showRhrfFlag(flags.rhrfListed);
        }
        datOtherPrograms.refresh();
        grdOtherPrograms->clearSelectedRows();
        if (!datOtherPrograms.isEmpty()) {
            grdOtherPrograms->addSelectedRow(grdOtherPrograms->bookmark());
        }
        ui::doEvents();
        // Add comes back once the list is under the limit. Edit and X follow whether any program
        // remains.
        if (datOtherPrograms.rowCount() < tic::kMaxOtherPrograms) {
            cmdAddOtherPrgm[0]->setEnabled(true);
        }
        const bool listed = !datOtherPrograms.isEmpty();
        cmdAddOtherPrgm[1]->setEnabled(listed);
        cmdAddOtherPrgm[2]->setEnabled(listed);
    }
    // This also runs when the user declines, so the bars always match the list as shown.
    recolourHudBars();
}

// "HI RHTF" as the file holds it now; the certification's save writes the box again.
void frmUnitsCAEvent::showRhrfFlag(bool rhrfListed) {
    // The blocker keeps the box's signals from firing while it is set, and the check state then
    // matches what the file holds.
    const QSignalBlocker quiet(chkHI_BondRHTF[1]);
    chkHI_BondRHTF[1]->setChecked(rhrfListed);
}

// No entry open: the list's commands under their own captions, Edit and X only for a listed program.
void frmUnitsCAEvent::endOtherProgramEntry() {
    // Edit and X act on the current row, so both are disabled when the list has no current
    // program.
    const bool current = datOtherPrograms.currentRow() >= 0;
    cmdAddOtherPrgm[0]->setText(QStringLiteral("Add"));
    cmdAddOtherPrgm[0]->setEnabled(true);
    cmdAddOtherPrgm[1]->setText(QStringLiteral("Edit"));
    cmdAddOtherPrgm[1]->setEnabled(current);
    cmdAddOtherPrgm[2]->setEnabled(current);
    fraOtherPrograms->setVisible(false);
    txtOtherProgramName->clear();
    txtOtherProgramStatus->clear();
}
