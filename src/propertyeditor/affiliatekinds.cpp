/*
 * Maps each affiliate kind to its fixed set of table and field names and to the program-wide
 * number of the property being edited, and finds a kind from its entity word.
 */
#include "propertyeditor/affiliatekinds.h"

#include "common/globals.h"

namespace affiliates {

const KindInfo& info(Kind kind) {
    // Built once on the first call; the returned references stay valid for the rest of the
    // program.
    static const KindInfo owner{"Owner",         "Owners",    "PropOwnerNumber", "PropLegalOwner",
                                "PropOwnerName", "PropOwner", "Owner",           false};
    static const KindInfo genPartner{"GenPartner", "GeneralPartners", "PropGpNumber",    "PropGeneralPartner",
                                     "PropGpName", "PropGP",          "General Partner", true};
    static const KindInfo mngmntComp{"MngmntComp",     "MngmntCompany", "PropMngmntNumber",   "PropMngmntName",
                                     "PropMngmntName", "PropMngmnt",    "Management Company", true};
    switch (kind) {
        case Kind::Owner:
            return owner;
        case Kind::GenPartner:
            return genPartner;
        case Kind::MngmntComp:
            // MngmntComp breaks out so that it, and any value outside the enum, reach the final
            // return, so the function always answers.
            break;
    }
    return mngmntComp;
}

std::optional<Kind> kindOf(const QString& entity) {
    for (Kind kind : kAllKinds) {
        if (info(kind).entity == entity) {
            return kind;
        }
    }
    return std::nullopt;
}

// Returns the global itself, so callers can assign through it: currentNumber(Kind::Owner) = 5 sets
// gPropOwnerNumber.
int& currentNumber(Kind kind) {
    switch (kind) {
        case Kind::Owner:
            return gPropOwnerNumber;
        case Kind::GenPartner:
            return gPropGpNumber;
        case Kind::MngmntComp:
            break;
    }
    return gPropMngmntNumber;
}

}  // namespace affiliates
