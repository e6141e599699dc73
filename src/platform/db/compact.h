#pragma once
// A seam for tests of compaction: called at each step with the step's name ("copied", "flushed",
// "checked", "replacing"); throwing from it stands for a failure at that point (a full disk, a
// crash). Not set in the program.

#include <functional>
#include <string_view>

namespace db::detail {

using CompactStepHook = std::function<void(std::string_view step)>;
void setCompactStepHook(CompactStepHook hook);

}  // namespace db::detail
