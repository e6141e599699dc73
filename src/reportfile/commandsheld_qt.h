#pragma once
// Disables the set-up dialog's commands that could start another job while a long one lets window
// events run, for the life of the object, and gives them back their state.

#include <QWidget>
#include <initializer_list>
#include <utility>
#include <vector>

class CommandsHeld {
public:
    explicit CommandsHeld(std::initializer_list<QWidget*> commands) {
        for (QWidget* w : commands) {
            held_.emplace_back(w, w->isEnabled());
            w->setEnabled(false);
        }
    }
    ~CommandsHeld() {
        for (const auto& [w, enabled] : held_) {
            w->setEnabled(enabled);
        }
    }
    CommandsHeld(const CommandsHeld&) = delete;
    CommandsHeld& operator=(const CommandsHeld&) = delete;

private:
    std::vector<std::pair<QWidget*, bool>> held_;
};
