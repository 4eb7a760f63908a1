/*
 * Maps command numbers to handlers and asks the handlers on each query, so no enabled or checked
 * state is stored here.
 */
#include "editor/view/commands.h"

void CommandTable::Bind(int id, CommandHandler handler) {
    handlers_[id] = std::move(handler);
}

bool CommandTable::Run(int id) {
    if (!Enabled(id)) return false;
    // A copy: the command may rebind itself.
    std::function<void()> run = handlers_.at(id).run;
    if (run) run();
    return true;
}

bool CommandTable::Enabled(int id) const {
    auto it = handlers_.find(id);
    if (it == handlers_.end()) return false;
    return !it->second.enabled || it->second.enabled();
}

// Empty both for an unbound command and for one that is no check item.
std::optional<bool> CommandTable::Checked(int id) const {
    auto it = handlers_.find(id);
    if (it == handlers_.end() || !it->second.checked) return std::nullopt;
    return it->second.checked();
}

CommandTable& Commands() {
    static CommandTable table;
    return table;
}
