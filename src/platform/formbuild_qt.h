#pragma once
// Small helpers every window uses while it builds its controls: a control's objectName is its
// member name, controls of one kind form arrays named "cmdOkCancel[0]", and sizes from the old
// layouts are in twips.

#include <QAbstractButton>
#include <QString>
#include <array>
#include <cstddef>

namespace formbuild {

inline constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) { return twips / kTwipsPerPixel; }

template <class W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

inline QString indexed(const char* name, int index) {
    return QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(index);
}

// The index of the checked option of an option array; `fallback` when none is checked.
template <class Button, std::size_t N>
int checkedIndex(const std::array<Button*, N>& options, int fallback) {
    for (std::size_t i = 0; i < N; ++i) {
        if (options[i] != nullptr && options[i]->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return fallback;
}

}  // namespace formbuild
