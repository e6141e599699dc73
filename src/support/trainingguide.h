#pragma once
// The entries of the training-materials window, in screen order: the guide's chapters (documents
// of the Guide folder, whose names differ from their captions), the complete guide, and the PDF
// reader's download page.

#include <QString>
#include <vector>

namespace trainingguide {

struct Entry {
    int index;         // the button's index
    QString caption;   // the label beside it
    QString document;  // a document of the Guide folder; "" for the web page
};

const std::vector<Entry>& entries();
// The entries of the left column come first; this many of them.
inline constexpr int kLeftColumnEntries = 10;
const Entry* entry(int index);

}  // namespace trainingguide
