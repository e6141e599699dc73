// The affiliate tabs of the California property editor: what each list offers, the details of the
// chosen affiliate, the light-blue marks of a missing name, city or state, and the help.
//
// The affiliate chosen on a tab is the one the kind's number and name variables hold; the editor's
// OK links exactly that one. A text that names no affiliate of the list changes no link.
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

#include "common/fieldcolours_qt.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "propertyeditor/frmPropertyCA.h"

using affiliates::Kind;

namespace {

const QString kNoAffiliate = QStringLiteral("[NONE]");

const char* const kCADetailFields[7] = {"Add1", "City", "State", "Zip", "FullName", "Ph1", "EMail"};

void paintAffiliateBar(QFrame* bar, const QColor& colour) {
    bar->setStyleSheet(QStringLiteral("QFrame { background-color: %1; border: 1px solid %2; }")
                           .arg(colour.name(), QPalette().color(QPalette::Shadow).name()));
}

}  // namespace

frmPropertyCA::AffiliateTab frmPropertyCA::tab(Kind kind) {
    switch (kind) {
        case Kind::MngmntComp:
            return {kind,
                    0,
                    QStringLiteral("Mngmnt"),
                    dboMngmntCompany,
                    {txtMngmntAddress, txtMngmntCity, txtMngmntState, txtMngmntZip, txtMngmntFullName, txtMngmntPhone,
                     txtMngmntEmail},
                    &datMngmntComp,
                    gPropMngmntName};
        case Kind::Owner:
            return {kind,
                    1,
                    QStringLiteral("Owner"),
                    dboOwner,
                    {txtOwnerAddress, txtOwnerCity, txtOwnerState, txtOwnerZip, txtOwnerFullName, txtOwnerPhone,
                     txtOwnerEmail},
                    &datOwners,
                    gPropOwnerName};
        case Kind::GenPartner:
            break;
    }
    return {kind,
            2,
            QStringLiteral("GenPart"),
            dboGeneralPartner,
            {txtGenPartAddress, txtGenPartCity, txtGenPartState, txtGenPartZip, txtGenPartFullName, txtGenPartPhone,
             txtGenPartEmail},
            &datGenPartners,
            gPropGpName};
}

Kind frmPropertyCA::kindOfTab(int tabIndex) {
    static constexpr Kind kinds[] = {Kind::MngmntComp, Kind::Owner, Kind::GenPartner};
    return kinds[tabIndex];
}

// The list offers "[NONE]" (no affiliate) and every row of the table by name, with its key
// (hidden) and its contact. The text shown stays as it was.
void frmPropertyCA::fillAffiliateList(Kind kind) {
    const AffiliateTab t = tab(kind);
    const affiliates::KindInfo& k = affiliates::info(kind);
    const QSignalBlocker quiet(t.list);
    const QString shown = t.list->currentText();
    auto* model = qobject_cast<QStandardItemModel*>(t.list->model());
    model->clear();
    model->setHorizontalHeaderLabels({k.title, QStringLiteral("Key"), QStringLiteral("Contact")});
    model->appendRow({new QStandardItem(kNoAffiliate), new QStandardItem(), new QStandardItem()});
    for (int row = 0; row < t.data->rowCount(); ++row) {
        const QString name = t.data->value(row, k.nameField).toString();
        if (name == kNoAffiliate) {
            continue;  // a placeholder row of older files: the list's own entry stands for it
        }
        model->appendRow({new QStandardItem(name), new QStandardItem(t.data->value(row, k.keyField).toString()),
                          new QStandardItem(t.data->value(row, k.prefix + QStringLiteral("FullName")).toString())});
    }
    static_cast<QTableView*>(t.list->view())->setColumnHidden(1, true);
    t.list->setCurrentIndex(-1);
    t.list->setEditText(shown);
}

// Shows the data control's current row on its tab: the list's text and the seven details.
void frmPropertyCA::mSetAffiliateOrg(const QString& sAffiliate) {
    FS_TRAP("frmPropertyCA", "Sub mSetAffiliateOrg");
    try {
        for (Kind kind : affiliates::kAllKinds) {
            const AffiliateTab t = tab(kind);
            if (t.word != sAffiliate) {
                continue;
            }
            const affiliates::KindInfo& k = affiliates::info(kind);
            t.list->setEditText(t.data->field(k.nameField).toString());
            for (int i = 0; i < 7; ++i) {
                t.details[static_cast<std::size_t>(i)]->setText(
                    t.data->field(k.prefix + QLatin1String(kCADetailFields[i])).toString());
            }
        }
    } catch (...) {
        fsTrap.error();
    }
}

void frmPropertyCA::affiliateList_Choose(Kind kind) {
    FS_TRAP(QStringLiteral("frmPropertyCA"), QStringLiteral("Sub %1_CloseUp").arg(tab(kind).list->objectName()));
    try {
        chooseAffiliate(kind);
        markAffiliate(kind);
    } catch (...) {
        fsTrap.error();
    }
}

// "[NONE]" unlinks the kind; a name of the list links that row; any other text changes nothing.
void frmPropertyCA::chooseAffiliate(Kind kind) {
    const AffiliateTab t = tab(kind);
    const QString text = t.list->currentText();
    if (text == kNoAffiliate) {
        t.list->setEditText(QString());
        affiliates::currentNumber(kind) = 0;
        t.name.clear();
        for (QLineEdit* box : t.details) {
            box->clear();
        }
        cmdMngmntOwner[static_cast<std::size_t>(3 * t.tabIndex + 1)]->setEnabled(false);
        return;
    }
    const int row = t.list->findText(text, Qt::MatchFixedString);
    const auto* model = qobject_cast<const QStandardItemModel*>(t.list->model());
    const QString keyText = row > 0 ? model->item(row, 1)->text() : QString();
    bool keyRead = false;
    const int key = keyText.toInt(&keyRead);
    if (!keyRead || t.data->findFirst(affiliates::info(kind).keyField, key) < 0) {
        return;
    }
    const db::Value name = t.data->field(affiliates::info(kind).nameField);
    affiliates::currentNumber(kind) = key;
    t.name = name.isNull() ? QStringLiteral("NONE") : name.toString();
    mSetAffiliateOrg(t.word);
    setEditDelete(kind, true, true);
}

// The list's, the city's and the state's own change: the marks follow while the editor is not
// loading.
void frmPropertyCA::affiliateList_Change(Kind kind) {
    if (!mLoading) {
        markAffiliate(kind);
    }
}

// An empty list, city or state is light blue, and so is the tab's bar while any of them is.
void frmPropertyCA::markAffiliate(Kind kind) {
    const AffiliateTab t = tab(kind);
    const bool noName = t.list->currentText().isEmpty();
    const bool noCity = t.details[1]->text().isEmpty();
    const bool noState = t.details[2]->text().isEmpty();
    gSetFieldBackground(*t.list, noName ? kRequestedBlue : QPalette().color(QPalette::Base));
    gSetFieldBackground(*t.details[1], noCity ? kRequestedBlue : QPalette().color(QPalette::Button));
    gSetFieldBackground(*t.details[2], noState ? kRequestedBlue : QPalette().color(QPalette::Button));
    paintAffiliateBar(shpHUDBar[static_cast<std::size_t>(t.tabIndex)],
                      noName || noCity || noState ? kRequestedBlue : QPalette().color(QPalette::Button));
}

void frmPropertyCA::setEditDelete(Kind kind, bool edit, bool del) {
    const int first = 3 * tab(kind).tabIndex;
    cmdMngmntOwner[static_cast<std::size_t>(first + 1)]->setEnabled(edit);
    cmdMngmntOwner[static_cast<std::size_t>(first + 2)]->setEnabled(del);
}

void frmPropertyCA::cmdAffiliateHelp_Click() {
    const bool open = cmdAffiliateHelp->text() == QLatin1String("Help");
    if (!open && cmdAffiliateHelp->text() != QLatin1String("Close")) {
        return;
    }
    cmdAffiliateHelp->setText(open ? QStringLiteral("Close") : QStringLiteral("Help"));
    if (open) {
        const QPoint corner = tabAffiliates->mapTo(this, QPoint(0, 0));
        txtAffiliateHelp->setGeometry(corner.x() + 10, corner.y() + 20, tabAffiliates->width() - 20,
                                      tabAffiliates->height() - 30);
        txtAffiliateHelp->raise();
    }
    txtAffiliateHelp->setVisible(open);
    for (QPushButton* button : cmdMngmntOwner) {
        button->setEnabled(!open);
    }
}
