/*
 * Shows the system-information report in a modal dialog: a read-only, unwrapped, fixed-pitch text
 * box that fills the window, above a right-aligned default Close button that accepts the dialog.
 * The report is built once, in the constructor, from the current display facts, so all the slow
 * work happens before the window appears.
 */
#include "support/frmSysInfo.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "errortrap/modZizeVedi_displayfacts_qt.h"
#include "errortrap/modZizeVedi_sysreport.h"
#include "platform/formbuild_qt.h"
#include "platform/ui.h"

using formbuild::named;
using formbuild::px;

frmSysInfo::frmSysInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSysInfo"));
    setWindowTitle(QStringLiteral("System Information"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* page = new QVBoxLayout(this);
    txtReport = named(new QPlainTextEdit(this), "txtReport");
    txtReport->setReadOnly(true);
    txtReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtReport->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtReport->setMinimumSize(px(9000), px(7000));
    cmdClose = named(new QPushButton(QStringLiteral("Close"), this), "cmdClose");
    cmdClose->setDefault(true);
    page->addWidget(txtReport, 1);
    page->addWidget(cmdClose, 0, Qt::AlignRight);
    connect(cmdClose, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    // The busy cursor stays until the constructor returns, which covers the whole time the report
    // is being built.
    const ui::BusyCursor busy;
    QString report = modZizeVedi::buildSystemReport(modZizeVedi::currentDisplayFacts());
    // The report's CRLF line ends become a single \n each before the text is set.
    report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtReport->setPlainText(report);
}
