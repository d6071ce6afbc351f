#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Operations that scene data may bind to UI events, registered by name per class:
//   UiActions::Register<MyPanel>("Shop_On", &MyPanel::Shop_On);        // void()
//   UiActions::Register<MyPanel>("Shop_Gold_Buy", &MyPanel::Shop_Gold_Buy);  // void(int)
// A binding on a component finds the operation on its class or the nearest base class
// that registered the name; when that class has none (a binding that names only an
// object reaches its Transform), on the first component of the same object that has it. Register returns true so it can initialise a static:
//   static const bool registered = UiActions::Register<...>(...);
// Built in, on every component: "SetActive" (argument 0 hides its object, else shows it).
class UiActions {
public:
    using Action = std::function<void(Component&, int)>;

    template <class C>
    static bool Register(std::string name, void (C::*op)()) {
        return Add(C::StaticType(), std::move(name), [op](Component& c, int) { (static_cast<C&>(c).*op)(); }, false);
    }
    template <class C>
    static bool Register(std::string name, void (C::*op)(int)) {
        return Add(C::StaticType(), std::move(name), [op](Component& c, int arg) { (static_cast<C&>(c).*op)(arg); }, true);
    }
    template <class C>
    static bool RegisterFunction(std::string name, std::function<void(C&, int)> fn, bool takesArgument) {
        return Add(C::StaticType(), std::move(name), [fn = std::move(fn)](Component& c, int arg) { fn(static_cast<C&>(c), arg); },
                   takesArgument);
    }

    struct Entry {
        std::string name;
        Action action;
        bool takesArgument = false;
    };
    // On the class or its bases; null when none registered the name.
    static const Entry* Find(const TypeInfo& type, std::string_view name);
    struct Resolved {
        Component* component = nullptr;
        const Entry* entry = nullptr;
    };
    // The component that runs the operation for a binding on `target`, and the operation.
    static Resolved Resolve(Component& target, std::string_view name);
    // Runs the operation on the target; false (and a warning) when there is none.
    static bool Invoke(Component& target, std::string_view name, int argument);
    // What the scene data's binding of `name` on `target` lacks, or "" when it resolves
    // (an unset target is its own problem).
    static std::string Unknown(Component* target, std::string_view name);

private:
    static bool Add(const TypeInfo& type, std::string name, Action action, bool takesArgument);
    static std::unordered_map<const TypeInfo*, std::vector<Entry>>& Table();
};

}  // namespace engine
