// The administrator's commands of the state property list window: add, change or delete an entry
// of the list, fetch the list anew from the maker's server, and send it there.
#include <QLineEdit>

#include "common/ftpaccount.h"
#include "common/globals.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "filetransfer/statelistfiles.h"
#include "platform/ftp/ftpclient.h"
#include "platform/ui.h"
#include "propertyeditor/frmPassword.h"
#include "propertyeditor/frmPropertyCAGet.h"
#include "propertyeditor/frmPropertyGetAdmin.h"
#include "propertyeditor/statelistupload.h"

namespace {

statelist::Kind adminListKind() { return gCAMode ? statelist::Kind::CA : statelist::Kind::RAZ; }

// Where the maker keeps the list an administrator fetches.
QString refreshRemotePath() {
    return gCAMode ? QStringLiteral("/Updates/!_PropsUpdate/CAProps.dat")
                   : QStringLiteral("/Updates/!_PropsUpdate/RAZPropsTemp.dat");
}

}  // namespace

// The administrator's form writes the list, so the window lets go of it meanwhile; an entry saved
// is then searched for, as the user would.
void frmPropertyCAGet::showAdminForm(const QString& mode, bool adding) {
    gPropGetAdminMode = mode;
    gPropGetOK = false;
    if (adding) {
        gPropGetNew = true;
    }
    releaseList();
    {
        frmPropertyGetAdmin form(this);
        ui::showModal(form);
    }
    gPropGetNew = false;
    reopenList();
    if (!gPropGetOK) {
        txtCTCACNumber->setText(gSelectedCTCACNumber);
        cmdFindAll_Click(0);
        gPropGetOK = true;
    } else {
        txtCTCACNumber->clear();
        txtPropName->clear();
    }
}

void frmPropertyCAGet::deleteEntry() {
    if (!listHasRows() || ui::msgBox(QStringLiteral("Delete current record?"), ui::vbYesNo | ui::vbQuestion,
                                     QStringLiteral("Verify Delete")) != ui::vbYes) {
        return;
    }
    const QString number = datCAProps.field(QStringLiteral("CTCACNumber")).toString();
    const RecordSource shown = datCAProps.recordSource();
    releaseList();
    try {
        db::Database list = db::Database::open(listPath_);
        list.execute(QStringLiteral("DELETE FROM [") + statelistquery::tableName(gCAMode) +
                         QStringLiteral("] WHERE [CTCACNumber] = ? COLLATE NOCASE"),
                     {number});
    } catch (...) {
        openList(listPath_, shown);
        throw;
    }
    openList(listPath_, shown);
    if (!listHasRows()) {
        txtCTCACNumber->clear();
        txtPropName->clear();
    }
}

void frmPropertyCAGet::reopenList() { openList(listPath_, statelistquery::openingList(gCAMode, gState)); }

void frmPropertyCAGet::cmdGetPropsDB_Click() {
    {
        frmPassword password(this);
        ui::showModal(password);
    }
    if (gAdminPasswordEntry != readSetting(QStringLiteral("AdminView"), QStringLiteral("AdminPassword"))) {
        ui::msgBox(QStringLiteral("Wrong"), ui::vbOKOnly);
        return;
    }
    releaseList();
    mGetCAEOYPropsDB();
    listPath_ = statelist::listFile(adminListKind());
    reopenList();
}

// The list of the edition fetched from the server; what arrives replaces the list in the program
// folder only once it has passed the list check.
void frmPropertyCAGet::mGetCAEOYPropsDB() {
    FS_TRAP("frmPropertyCAGet", "Sub mGetCAEOYPropsDB");
    try {
        readFTPSettings();
        ftp::FtpClient ftpControl;
        ftpControl.settings = gFTPConnection(FtpAccount::Exchange, 1, 20);
        if (!ftpControl.Connect()) {
            ui::msgBox(QStringLiteral("No Conection"), ui::vbOKOnly);
        } else {
            ui::BusyCursor busy;
            ui::doEvents();
            ftpControl.RemotePath = refreshRemotePath();
            ftpControl.LocalPath = statelist::candidateBeside(statelist::listFile(adminListKind()));
            if (!ftpControl.Download()) {
                ui::msgBox(ftpControl.ErrorText(), ui::vbOKOnly);
            } else if (const std::optional<QString> problem =
                           statelist::installList(ftpControl.LocalPath, adminListKind())) {
                ui::msgBox(QStringLiteral("The list received cannot be used (") + *problem +
                               QStringLiteral("). The list on this computer stays as it was."),
                           ui::vbOKOnly | ui::vbExclamation);
            } else {
                ui::msgBox(QStringLiteral("Success"), ui::vbOKOnly);
            }
        }
        if (!ftpControl.Disconnect()) {
            ui::msgBox(ftpControl.ErrorText(), ui::vbOKOnly);
        }
    } catch (...) {
        fsTrap.error();
    }
}

void frmPropertyCAGet::mSendCAEOYPropsDB() {
    FS_TRAP("frmPropertyCAGet", "Sub mSendCAEOYPropsDB");
    try {
        // The window holds the list open read-only; the upload only reads it.
        statelistupload::sendList(gCAMode);
    } catch (...) {
        fsTrap.error();
    }
}
