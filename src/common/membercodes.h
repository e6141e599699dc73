#pragma once
// The codes that stand for a household member's race, ethnicity and relationship in the report
// file, and the check box of the member form that each race and ethnicity code belongs to.
//
// Two race codes have older spellings that files written before the current codes still hold:
// "A" for Asian Indian ("AIND") and "NH" for Native Hawaiian ("PNH"). They are the same race:
// reading shows them in the same box, and writing treats a row of either spelling as the box's row.
// Codes compare without letter case, as the report file compares text.

#include <QString>
#include <QStringList>
#include <vector>

namespace membercodes {

// One check box of a group and the code rows it stands for.
struct BoxCode {
    int box;              // the box index on the member form (races 1-16, ethnicities 1-7)
    QString code;         // the code a new row is written with
    QStringList aliases;  // older spellings of the same code
};

inline constexpr int kRaceBoxes = 16;
inline constexpr int kEthnicityBoxes = 7;
inline constexpr int kRaceDidNotRespond = 16;
inline constexpr int kEthnicityDidNotRespond = 7;
// A member's race or ethnicity that was never given.
inline const QString kMissingCode = QStringLiteral("MISSING");

// The race boxes in the order their rows are written: "(7) Did Not Respond" first.
const std::vector<BoxCode>& raceBoxCodes();
// The ethnicity boxes in the order their rows are written: "Did Not Respond" first.
const std::vector<BoxCode>& ethnicityBoxCodes();

// The box a stored code checks; 0 for a code of no box (unknown, empty, or the placeholder).
int raceBoxOf(const QString& code);
int ethnicityBoxOf(const QString& code);

// The current spelling of a race code ("A" -> "AIND", "NH" -> "PNH"); other codes as given.
QString currentRaceCode(const QString& code);
// The older race spellings with the codes that replaced them, for the file update.
struct CodeRename {
    QString from;
    QString to;
};
const std::vector<CodeRename>& raceCodeRenames();

// Relationship codes ("RELATE") that the program writes itself.
inline const QString kRelationHead = QStringLiteral("H");
inline const QString kRelationUnbornChild = QStringLiteral("U");
inline const QString kRelationLiveInAide = QStringLiteral("L");

// The disability code ("DISABLED") that a display text such as "3-Did not respond" stands for,
// from its leading digit: 1 "D", 2 "ND", 3 "TDR", anything else "MT" (no answer).
QString disabledCodeOfDisplay(const QString& display);

}  // namespace membercodes
