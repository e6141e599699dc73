#pragma once
// The certification window's option groups of Part VIII by the program box they belong to, for
// the sections' handlers in their several files.

#include <QRadioButton>
#include <vector>

#include "certification/frmUnitsCAEvent.h"
#include "certification/optiongroups_qt.h"
#include "platform/datagrid_qt.h"

namespace sectioncontrols {

inline constexpr int kAllPrograms = 0;  // the three groups of income statuses together

// The income-status options of program box 1 (HOME), 2 (Tax Exempt) or 3 (AHDP); all eleven for 0.
inline std::vector<QRadioButton*> programOptions(frmUnitsCAEvent& w, int program) {
    std::vector<QRadioButton*> options;
    if (program == 1 || program == kAllPrograms) {
        options.insert(options.end(), w.optHOME.begin(), w.optHOME.end());
    }
    if (program == 2 || program == kAllPrograms) {
        options.insert(options.end(), w.optTaxExempt.begin(), w.optTaxExempt.end());
    }
    if (program == 3 || program == kAllPrograms) {
        options.insert(options.end(), w.optAHDP.begin(), w.optAHDP.end());
    }
    return options;
}

// Chooses option `option` of a program's group, or none for optiongroup::kNone.
inline void chooseProgramOption(frmUnitsCAEvent& w, int program, int option) {
    switch (program) {
        case 1:
            optiongroup::choose(w.optHOME, option);
            break;
        case 2:
            optiongroup::choose(w.optTaxExempt, option);
            break;
        case 3:
            optiongroup::choose(w.optAHDP, option);
            break;
        default:
            break;
    }
}

// A grid is not painted for the length of a scope; every way out, an error's included, lets it paint
// again.
class PaintPause {
public:
    explicit PaintPause(DataGrid* grid) : grid_(grid) { grid_->setRedraw(false); }
    ~PaintPause() { grid_->setRedraw(true); }
    PaintPause(const PaintPause&) = delete;
    PaintPause& operator=(const PaintPause&) = delete;

private:
    DataGrid* grid_;
};

// Sets a flag for the length of a scope; every way out, an error's included, puts it back.
class FlagHold {
public:
    explicit FlagHold(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagHold() { flag_ = false; }
    FlagHold(const FlagHold&) = delete;
    FlagHold& operator=(const FlagHold&) = delete;

private:
    bool& flag_;
};

}  // namespace sectioncontrols
