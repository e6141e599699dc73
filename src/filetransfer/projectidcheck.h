#pragma once

#include <optional>

// Whether a reconciliation that cannot read the state list says so every time (the commands) or
// once a run (the home page's activation of a report file).
enum class ListProblem { Tell, TellOnce };

// One reconciliation run as mProjectIDValidate makes it: true when clean, false when issues were
// found, nothing when the run could not be made (the user has been told why).
std::optional<bool> gRunProjectIDValidation(ListProblem tell);
