// The support links: web pages, mail, folders, address copies, the contact document and the
// system-information report.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/globals.h"
#include "common/guidedocument.h"
#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"
#include "support/clickevents_qt.h"
#include "support/frmAbout.h"
#include "support/frmSysInfo.h"
#include "support/supportlinks.h"

using supportlinks::AgencyPage;

// Every indexed control gets its own lambda that holds its index by value, so one handler serves a
// whole array or map. Labels and text boxes have no clicked signal of their own, so they are wired
// through onClick and onDoubleClick.
void frmAbout::connectLinks() {
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
    for (int i : {0, 1}) {
        connect(cmdVIZOForms[i], &QPushButton::clicked, this, [this, i] { cmdVIZOForms_Click(i); });
    }
    for (auto& [index, button] : cmdMailTo) {
        // The key is copied into a plain int first, because a structured binding cannot be
        // captured by a lambda before C++20.
        const int i = index;
        connect(button, &QPushButton::clicked, this, [this, i] { cmdMailTo_Click(i); });
    }
    connect(cmdImportBedRommData, &QPushButton::clicked, this, [this] { cmdImportBedRommData_Click(); });
    onClick(lblVeltraneURL, [this] { lblVeltraneURL_Click(); });
    onClick(lblLogMeIn, [this] { lblLogMeIn_Click(); });
    onClick(lblMailTo, [this] { lblMailTo_Click(); });
    onClick(lblVIZO_Home, [this] { lblVIZO_Home_Click(); });
    onClick(lblVIZO_Compliance, [this] { lblVIZO_Compliance_Click(); });
    onClick(lblVIZO_TIC, [this] { lblVIZO_TIC_Click(); });
    onClick(lblVIZO_THIF, [this] { lblVIZO_THIF_Click(); });
    for (auto& [index, label] : lblVIZO_MailTo) {
        const int i = index;
        onClick(label, [this, i] { lblVIZO_MailTo_Click(i); });
    }
    for (auto& [index, label] : Label3) {
        const int i = index;
        onDoubleClick(label, [this, i] { Label3_DblClick(i); });
    }
    onDoubleClick(Label4, [this] { Label4_DblClick(); });
    onClick(lblPercent, [this] { lblPercent_Click(); });
    onDoubleClick(lblVersion, [this] { lblVersion_DblClick(); });
    onDoubleClick(txtAppPath, [this] { txtAppPath_DblClick(); });
    onDoubleClick(txtFileNameUsed, [this] { txtFileNameUsed_DblClick(); });
}

void frmAbout::copyToClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

// Only index 1 opens a document; any other index does nothing.
void frmAbout::cmdHelp_Click(int index) {
    if (index == 1) {
        gOpenGuideDocument(QStringLiteral("Contact Veltrane.pdf"));
    }
}

void frmAbout::cmdSysInfo_Click() {
    FS_TRAP("frmAbout", "Sub cmdSysInfo_Click");
    StartSysInfo();
}

// The window is a local that lives only for the modal run and is destroyed when the block ends.
// Any exception goes to fsTrap.error() and does not leave the click handler, including one thrown
// while frmSysInfo's constructor builds its report.
void frmAbout::StartSysInfo() {
    FS_TRAP("frmAbout", "Sub StartSysInfo");
    try {
        frmSysInfo window(this);
        ui::showModal(window);
    } catch (...) {
        fsTrap.error();
    }
}

// The address shown beside the button, which is the edition's help desk, or an agency contact.
void frmAbout::cmdMailTo_Click(int index) {
    // Index 0 copies the edition's address from its text box. Indices 2 and 3 are shifted down by
    // one before the agency lookup, so button 3 copies agencyContact(2). Any other index, 1
    // included, copies nothing.
    switch (index) {
        case 0:
            copyToClipboard(txteMailTo->text());
            break;
        case 2:
        case 3:
            copyToClipboard(supportlinks::agencyContact(index - 1));
            break;
        default:
            break;
    }
}

void frmAbout::lblVeltraneURL_Click() {
    FS_TRAP("frmAbout", "Sub lblVeltraneURL_Click");
    // The label's own text is opened, so the address shown is the one that opens.
    ui::shellOpen(lblVeltraneURL->text());
}

void frmAbout::lblLogMeIn_Click() {
    FS_TRAP("frmAbout", "Sub lblLogMeIn_Click");
    ui::shellOpen(lblLogMeIn->text());
}

void frmAbout::lblMailTo_Click() {
    FS_TRAP("frmAbout", "Sub lblMailTo_Click");
    // An empty link is dropped inside ExecuteMailTo, so this handler does no check of its own.
    ExecuteMailTo(supportlinks::helpDeskMailLink(lblMailTo->text()));
}

void frmAbout::lblVIZO_Home_Click() { ui::shellOpen(supportlinks::agencyPage(AgencyPage::Home)); }

void frmAbout::lblVIZO_Compliance_Click() { ui::shellOpen(supportlinks::agencyPage(AgencyPage::Compliance)); }

void frmAbout::lblVIZO_TIC_Click() { ui::shellOpen(supportlinks::agencyPage(AgencyPage::TICForm)); }

void frmAbout::lblVIZO_THIF_Click() { ui::shellOpen(supportlinks::agencyPage(AgencyPage::THIFForm)); }

void frmAbout::lblVIZO_MailTo_Click(int index) {
    const QString address = supportlinks::agencyContact(index);
    // An index with no agency contact yields an empty address and no mail link is built.
    if (!address.isEmpty()) {
        ExecuteMailTo(supportlinks::agencyMailLink(address));
    }
}

void frmAbout::ExecuteMailTo(const QString& link) {
    FS_TRAP("frmAbout", "Sub ExecuteMailTo");
    if (link.isEmpty()) {
        return;
    }
    // A false result from shellOpen is taken as no mail program being able to take the link, and
    // only then is the warning shown.
    if (!ui::shellOpen(link)) {
        ui::msgBox(QStringLiteral("Unable to create an eMail message. It is probably due to the due to you system not "
                                  "having a default email system (such as Outlook) set up. You can try the upload "
                                  "process again or simply send your own eMail to Veltrane."),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Unable to Create Message"));
    }
}

// The report file's folder or the program folder; no folder, nothing to show.
void frmAbout::Label3_DblClick(int index) {
    FS_TRAP("frmAbout", "Sub Label3_DblClick");
    QString folder;
    // Index 3 opens the folder of the report file named in txtFileNameUsed, and index 4 opens the
    // program folder. Any other index leaves folder empty, so nothing is opened.
    if (index == 3) {
        folder = supportlinks::reportFileFolder(txtFileNameUsed->toPlainText());
    } else if (index == 4) {
        folder = txtAppPath->toPlainText();
    }
    ui::doEvents();
    if (!folder.isEmpty()) {
        ui::shellOpen(folder);
    }
}

// Copies the same folder that Label3 index 3 opens.
void frmAbout::Label4_DblClick() { copyToClipboard(supportlinks::reportFileFolder(txtFileNameUsed->toPlainText())); }

// Copies the same folder as Label4_DblClick.
void frmAbout::lblPercent_Click() { copyToClipboard(supportlinks::reportFileFolder(txtFileNameUsed->toPlainText())); }
