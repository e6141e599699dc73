/*
 * Implements the section rules. answer140 takes test140's figure and answer but holds the answer
 * back when the income cannot be read. Income-status codes and option indexes convert through one
 * four-entry table per program, where 0 marks a missing option. setAsideLayout chooses the Part V
 * controls from the election number.
 */
#include "certification/sectionrules.h"

#include <array>

#include "certification/typerules.h"
#include "common/entrytext.h"

namespace tic {

Answer140 answer140(const QString& incomeLimit, const QString& totalIncome) {
    const Test140 test = test140(incomeLimit, totalIncome);
    Answer140 answer;
    answer.lbl140 = test.limitText;
    // This case needs a usable figure plus an income that is present but not a number, such as
    // limit "30000" with income ",". The answer then stays kNone with an empty code, and
    // changeAnswer false tells the caller to keep its current choice.
    if (!answer.lbl140.isEmpty() && !totalIncome.isEmpty() && !entrytext::number(totalIncome)) {
        answer.changeAnswer = false;
        return answer;
    }
    answer.option = test.option;
    answer.code = test.code;
    return answer;
}

namespace {

const std::array<int, 4>& statusCodes(StatusProgram program) {
    static const std::array<int, 4> fourOptions{1, 2, 3, 4};
    // AHDP's fourth slot is 0, which means no option. incomeStatusCode turns that slot into Null.
    static const std::array<int, 4> ahdp{1, 3, 4, 0};
    return program == StatusProgram::AHDP ? ahdp : fourOptions;
}

}  // namespace

db::Value incomeStatusCode(StatusProgram program, int option) {
    // Indexes below 0 or above 3 give Null for every program. Index 3 also gives Null for AHDP
    // because its slot holds 0.
    if (option < 0 || option > 3 || statusCodes(program)[static_cast<std::size_t>(option)] == 0) {
        return {};
    }
    return statusCodes(program)[static_cast<std::size_t>(option)];
}

int incomeStatusOption(StatusProgram program, const db::Value& code) {
    if (code.isNull()) {
        return kNone;
    }
    bool ok = false;
    const int value = code.toString().toInt(&ok);
    // A code that is not an integer, or that is 0, gives kNone. Rejecting 0 keeps it from matching
    // AHDP's empty slot. For example, AHDP code "3" finds index 1, while AHDP code "2" finds
    // nothing and gives kNone.
    if (!ok || value == 0) {
        return kNone;
    }
    const std::array<int, 4>& codes = statusCodes(program);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == value) {
            return static_cast<int>(i);
        }
    }
    return kNone;
}

SetAsideLayout setAsideLayout(short election) {
    SetAsideLayout layout;
    // Any election other than 50, 60 or 99 returns the defaults: every optional field empty and
    // both plain flags false. Elections 50 and 60 also leave setAsideTypeShown and
    // deeperSkewCoverShown false.
    switch (election) {
        case 99:
            layout.designationCaption = QStringLiteral("Average Income Election");
            layout.setAsideTypeShown = true;
            layout.incomeAveragingShown = true;
            layout.restrictionBoxesShown = false;
            layout.deeperSkewCoverShown = true;
            layout.deeperControlsShown = false;
            break;
        case 50:
        case 60:
            layout.designationCaption =
                election == 50 ? QStringLiteral("20/50 Election") : QStringLiteral("40/60 Election");
            layout.incomeAveragingShown = false;
            layout.restrictionBoxesShown = true;
            layout.deeperControlsShown = true;
            break;
        default:
            break;
    }
    return layout;
}

}  // namespace tic
