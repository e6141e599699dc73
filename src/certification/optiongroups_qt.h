#pragma once
// Option-button groups as arrays: which option is chosen, and choosing one or none from code.

#include <QRadioButton>
#include <array>
#include <cstddef>

namespace optiongroup {

inline constexpr int kNone = -1;

// The index of the chosen option; kNone when none is.
template <std::size_t N>
int chosen(const std::array<QRadioButton*, N>& options) {
    for (std::size_t i = 0; i < N; ++i) {
        if (options[i] != nullptr && options[i]->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return kNone;
}

// Chooses option `index`, or none for kNone (an exclusive group cannot be emptied otherwise).
template <std::size_t N>
void choose(std::array<QRadioButton*, N>& options, int index) {
    for (std::size_t i = 0; i < N; ++i) {
        QRadioButton* option = options[i];
        if (option == nullptr) {
            continue;
        }
        if (static_cast<int>(i) == index) {
            option->setChecked(true);
        } else if (option->isChecked()) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
    }
}

}  // namespace optiongroup
