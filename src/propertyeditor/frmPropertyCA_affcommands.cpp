// The New, Edit and Delete buttons of the California property editor's affiliate tabs. New and
// Edit keep a row through its dialog and then show the row the dialog saved; Delete removes the
// chosen affiliate and every property's link to it at once. The property's own links are written
// only by the editor's OK.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/global_filesaved.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/affiliatestore.h"
#include "propertyeditor/catexts.h"
#include "propertyeditor/frmAddEditGenPartnerCA.h"
#include "propertyeditor/frmAddEditMngmntCompCA.h"
#include "propertyeditor/frmAddEditOwnerCA.h"
#include "propertyeditor/frmPropertyCA.h"

using affiliates::Kind;

void frmPropertyCA::cmdMngmntOwner_Click(int index) {
    FS_TRAP("frmPropertyCA", "Sub cmdMngmntOwner_Click");
    if (index < 0 || index > 8) {
        return;
    }
    const Kind kind = kindOfTab(index / 3);
    try {
        switch (index % 3) {
            case 0:
                newEditAffiliate(kind, false);
                break;
            case 1:
                newEditAffiliate(kind, true);
                break;
            default:
                deleteAffiliate(kind);
                break;
        }
    } catch (...) {
        fsTrap.error();
    }
}

void frmPropertyCA::newEditAffiliate(Kind kind, bool edit) {
    const AffiliateTab t = tab(kind);
    if (edit && affiliates::currentNumber(kind) < 1) {
        return;  // no affiliate chosen: nothing to change
    }
    gEntityEditMode = edit ? QStringLiteral("Edit") : QStringLiteral("Add");
    showAffiliateDialog(kind);
    t.data->reread();
    fillAffiliateList(kind);
    const affiliates::KindInfo& k = affiliates::info(kind);
    if (t.data->isEmpty() || t.data->findFirst(k.keyField, affiliates::currentNumber(kind)) < 0) {
        return;
    }
    t.list->setEditText(t.data->field(k.nameField).toString());
    mSetAffiliateOrg(t.word);
    setEditDelete(kind, true, true);
}

// The chosen affiliate goes, after the user agreed when properties link it; their links are
// cleared in the same transaction.
void frmPropertyCA::deleteAffiliate(Kind kind) {
    const AffiliateTab t = tab(kind);
    const int key = affiliates::currentNumber(kind);
    if (key < 1) {
        return;
    }
    {
        db::Database db = db::Database::open(paths::toPath(gDBFullPath));
        const int linked = static_cast<int>(affiliates::linkedPropertyNames(db, kind, key).size());
        if (linked > 0 && ui::msgBox(catext::deleteAffiliateQuestion(kind, linked, t.list->currentText()),
                                     ui::vbYesNo | ui::vbExclamation, QStringLiteral("Verify Deletion")) != ui::vbYes) {
            return;
        }
        affiliates::deleteAffiliate(db, kind, key, true);
    }
    t.data->refresh();
    fillAffiliateList(kind);
    setEditDelete(kind, false, false);
    affiliates::currentNumber(kind) = 0;
    t.name.clear();
    t.list->setEditText(QString());
    for (QLineEdit* box : t.details) {
        box->clear();
    }
    gUpdateFileSavedDate();
}

void frmPropertyCA::showAffiliateDialog(Kind kind) {
    switch (kind) {
        case Kind::Owner: {
            frmAddEditOwnerCA dialog(this);
            showModalFromForm(dialog);
            break;
        }
        case Kind::GenPartner: {
            frmAddEditGenPartnerCA dialog(this);
            showModalFromForm(dialog);
            break;
        }
        case Kind::MngmntComp: {
            frmAddEditMngmntCompCA dialog(this);
            showModalFromForm(dialog);
            break;
        }
    }
}
