/*
 * Keeps a table of named operations per class and runs them for UI bindings. Add fills the table,
 * Resolve uses Find to pick a component and its entry, and both Invoke and the data check Unknown
 * rely on Resolve, so they agree on what a binding reaches.
 */
#include "engine/ui/UiActions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// A static local is built on first use, so registrations made by static initialisers elsewhere
// find it ready.
std::unordered_map<const TypeInfo*, std::vector<UiActions::Entry>>& UiActions::Table() {
    static std::unordered_map<const TypeInfo*, std::vector<Entry>> table;
    return table;
}

bool UiActions::Add(const TypeInfo& type, std::string name, Action action, bool takesArgument) {
    auto& list = Table()[&type];
    // Registering a name again on the same class replaces its operation in place.
    for (Entry& e : list)
        if (e.name == name) {
            e.action = std::move(action);
            e.takesArgument = takesArgument;
            return true;
        }
    list.push_back({std::move(name), std::move(action), takesArgument});
    return true;
}

const UiActions::Entry* UiActions::Find(const TypeInfo& type, std::string_view name) {
    auto& table = Table();
    // Starts at the most derived class, so its entry hides a base entry of the same name. The
    // returned pointer lasts until that class's list changes.
    for (const TypeInfo* t = &type; t; t = t->Base()) {
        auto it = table.find(t);
        if (it == table.end()) continue;
        for (const Entry& e : it->second)
            if (e.name == name) return &e;
    }
    return nullptr;
}

UiActions::Resolved UiActions::Resolve(Component& target, std::string_view name) {
    if (const Entry* e = Find(target.Type(), name)) return {&target, e};
    // The target's own class chain has priority; then component order decides, skipping destroyed
    // ones.
    for (const auto& c : target.gameObject().Components())
        if (!c->IsDestroyed())
            if (const Entry* e = Find(c->Type(), name)) return {c.get(), e};
    return {};
}

bool UiActions::Invoke(Component& target, std::string_view name, int argument) {
    const Resolved r = Resolve(target, name);
    if (!r.entry) {
        Log::Warning("[UI] no operation '" + std::string(name) + "' on " + target.Type().Name() + " of '" +
                     target.transform().Path() + "'");
        return false;
    }
    // Copied: the operation may register more operations and move the table.
    Action action = r.entry->action;
    action(*r.component, argument);
    return true;
}

std::string UiActions::Unknown(Component* target, std::string_view name) {
    if (!target || Resolve(*target, name).entry) return {};
    return "no operation '" + std::string(name) + "' on " + target->Type().Name() + " or any other component of '/" +
           target->transform().Path() + "'";
}

namespace {
// Registered on Component itself, so the base walk in Find reaches it from derived classes.
[[maybe_unused]] const bool kBuiltIns = UiActions::RegisterFunction<Component>(
    "SetActive", [](Component& c, int arg) { c.gameObject().SetActive(arg != 0); }, true);
}  // namespace

}  // namespace engine
