/*
 * Keeps the fixed list of training entries and looks them up by button index. entries builds the
 * list once, on its first call, as a function-local static, so the reference and the pointers
 * handed out stay valid for the rest of the program.
 */
#include "support/trainingguide.h"

namespace trainingguide {

const std::vector<Entry>& entries() {
    // Button indexes are neither contiguous nor in list order; 37 and 39 sit among the chapters.
    // Two entries share one document, and the last has an empty document.
    static const std::vector<Entry> all = {
        {1, "1. Software Overview", "1. Overview.pdf"},
        {3, "2. Software Installation", "2. Installation.pdf"},
        {7, "4. Running the Software for the First Time", "4. Run for the First Time.pdf"},
        {9, "5. Manual Data Entry", "5. Manual Data Entry.pdf"},
        {11, "6a. Adding a CTCAC Property", "6. Adding a CTCAC Property.pdf"},
        {37, "6b. Looking up a CTCAC Property", "CTCAC Property Database Lookup.pdf"},
        {13, "7a. Importing XML Into a New File", "7. Importing an XML File.pdf"},
        {39, "7b. Importing XML Into an Existing File", "7. Importing an XML File.pdf"},
        {15, "8. Working With Properties", "8. Working with Properties.pdf"},
        {17, "9. Working With Affiliated Organizations", "9. Working withAffiliated Organizations.pdf"},
        {19, "10. Working With BINs", "10. Working with BINs.pdf"},
        {21, "11. Working With Units", "11. Working with Units.pdf"},
        {23, "12. Working With TICS", "12. Working with TICs.pdf"},
        {25, "13. Working With Household Members", "13. Working with Household Members.pdf"},
        {27, "14. Identifying Missing Data", "14. Identifying Missing Data.pdf"},
        {29, "15. Submitting Files to Veltrane", "15. Submitting the Report File.pdf"},
        {31, "16. Reports", "16. Reports.pdf"},
        {33, "17. Support", "17. Support.pdf"},
        {34, "Complete User Guide", "CTCAC_Help.pdf"},
        {35, "Get Adobe Reader", ""},
    };
    return all;
}

// Linear search that returns the first entry with that index, or nullptr for an index not in the
// list, such as 2.
const Entry* entry(int index) {
    for (const Entry& e : entries()) {
        if (e.index == index) {
            return &e;
        }
    }
    return nullptr;
}

}  // namespace trainingguide
