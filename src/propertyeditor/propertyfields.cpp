/*
 * Maps the property editor's box indexes to Property and affiliate fields and marks which boxes
 * are required. Each table is a function-local static built on first call and returned by
 * reference, so callers share one instance. requiredEntry and requiredDisplay search these tables
 * linearly. Each index from 0 to 67 appears exactly once across the entry boxes and the three
 * affiliate frames.
 */
#include "propertyeditor/propertyfields.h"

#include <algorithm>

namespace propertyfields {

// Listed in display order, not index order: box 67 comes second. The indexes absent here (5, 21 to
// 47, 55 and 58 to 66) belong to the affiliate frames.
const std::vector<EntryBox>& entryBoxes() {
    using E = Entry;
    static const std::vector<EntryBox> boxes{
        {0, "PropName", 75, true, E::Text},
        {67, "ProjectID", 50, false, E::Text},
        {1, "PropTaxIDNumber", 15, true, E::Text},
        {2, "PropSiteAdd1", 75, true, E::Text},
        {3, "PropSiteAdd2", 75, false, E::Text},
        {4, "PropSiteCity", 50, true, E::Text},
        {6, "PropSiteZip", 15, true, E::Text},
        {7, "PropSiteContact", 50, true, E::Text},
        {8, "PropSitePh1", 25, true, E::Text},
        {9, "PropSitePh2", 25, false, E::Text},
        {10, "PropSiteFax", 25, false, E::Text},
        {11, "PropMailAdd1", 75, false, E::Text},
        {12, "PropMailAdd2", 75, false, E::Text},
        {13, "PropMailCity", 50, false, E::Text},
        {14, "PropMailState", 2, false, E::Text},
        {15, "PropMailZip", 15, false, E::Text},
        {48, "PropComplianceContact", 50, true, E::Text},
        {56, "PropCompliancePhone", 25, true, E::Text},
        {57, "PropComplianceEmail", 50, true, E::Text},
        {16, "OffSiteReviewLocation", 75, false, E::Text},
        {17, "OffSiteReviewAdd1", 75, false, E::Text},
        {18, "OffSiteReviewCity", 50, false, E::Text},
        {19, "ReportPrepedBy", 50, true, E::Text},
        {20, "PrepedByPhone", 25, true, E::Text},
        {49, "PropTotalBldgs", 3, true, E::Digits},
        {50, "PropTotalUnits", 5, true, E::Digits},
        {51, "TotalTaxCreditUnits", 5, true, E::Digits},
        {52, "TotalUnitsQualTaxCredit", 5, true, E::Digits},
        {53, "TotalUnitsQualTaxCreditLastYr", 5, true, E::Digits},
        {54, "PercentTaxCreditUnits", 6, false, E::Computed},
    };
    return boxes;
}

const AffiliateFrame& affiliateFrame(affiliates::Kind kind) {
    // The owner has no representative, so its second list is empty.
    static const AffiliateFrame owner{{{21, "PropLegalOwner", true},
                                       {22, "PropOwnerAdd1", true},
                                       {23, "PropOwnerAdd2", false},
                                       {24, "PropOwnerCity", true},
                                       {25, "PropOwnerState", true},
                                       {26, "PropOwnerZip", true},
                                       {27, "PropOwnerPh1", false},
                                       {28, "PropOwnerPh2", false},
                                       {29, "PropOwnerFax", false},
                                       {58, "PropOwnerEMail", true}},
                                      {}};
    static const AffiliateFrame genPartner{{{30, "PropGeneralPartner", true},
                                            {31, "PropGPAdd1", true},
                                            {32, "PropGPAdd2", false},
                                            {33, "PropGPCity", true},
                                            {34, "PropGPState", true},
                                            {35, "PropGPZip", true},
                                            {36, "PropGPPh1", true},
                                            {37, "PropGPPh2", false},
                                            {38, "PropGPFax", true},
                                            {59, "PropGPEMail", true}},
                                           {{62, "PropGPSalutation", false},
                                            {5, "PropGPFirstName", true},
                                            {55, "PropGPMiddleName", false},
                                            {61, "PropGPLastName", true}}};
    static const AffiliateFrame mngmntComp{{{39, "PropMngmntName", true},
                                            {40, "PropMngmntAdd1", true},
                                            {41, "PropMngmntAdd2", false},
                                            {42, "PropMngmntCity", true},
                                            {43, "PropMngmntState", true},
                                            {44, "PropMngmntZip", true},
                                            {45, "PropMngmntPh1", true},
                                            {46, "PropMngmntPh2", false},
                                            {47, "PropMngmntFax", true},
                                            {60, "PropMngmntEMail", true}},
                                           {{63, "PropMngmntSalutation", false},
                                            {66, "PropMngmntFirstName", true},
                                            {65, "PropMngmntMiddleName", false},
                                            {64, "PropMngmntLastName", true}}};
    // MngmntComp breaks out of the switch; the return after the switch also covers any value
    // outside the three cases.
    switch (kind) {
        case affiliates::Kind::Owner:
            return owner;
        case affiliates::Kind::GenPartner:
            return genPartner;
        case affiliates::Kind::MngmntComp:
            break;
    }
    return mngmntComp;
}

// Only entry boxes count: a frame index such as 21 gives false here even though its display box is
// required.
bool requiredEntry(int index) {
    const auto& boxes = entryBoxes();
    return std::any_of(boxes.begin(), boxes.end(),
                       [index](const EntryBox& b) { return b.index == index && b.required; });
}

// Searches the own and representative boxes of every kind in kAllKinds. For example, 5 (general
// partner's first name) gives true and 62 (salutation) gives false.
bool requiredDisplay(int index) {
    for (affiliates::Kind kind : affiliates::kAllKinds) {
        const AffiliateFrame& frame = affiliateFrame(kind);
        for (const auto* boxes : {&frame.own, &frame.representative}) {
            if (std::any_of(boxes->begin(), boxes->end(),
                            [index](const DisplayBox& b) { return b.index == index && b.required; })) {
                return true;
            }
        }
    }
    return false;
}

const char* bondField(int index) {
    static const char* const fields[kBondBoxCount] = {"HI_UnitsAt_1",   "HI_PercentOf_1", "HI_UnitsAt_2",
                                                      "HI_PercentOf_2", "HI_UnitsAt_3",   "HI_PercentOf_3",
                                                      "HI_UnitsAsMrkt", "HI_UnitsAsEmp",  "HI_UnitsTotal"};
    // An index outside 0 to 8 gives an empty name instead of reading past the array. Index 8,
    // kBondTotal, names HI_UnitsTotal.
    return index >= 0 && index < kBondBoxCount ? fields[index] : "";
}

}  // namespace propertyfields
