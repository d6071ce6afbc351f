#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Fields.h"
#include "engine/ui/UiActions.h"

namespace engine {

// One call a UI event makes from scene data: an operation registered with UiActions on
// the target component, with an int argument for operations that take one.
struct UiBinding {
    Ref<Component> target;
    std::string operation;
    int argument = 0;

    static void Declare(FieldList<UiBinding>& f) {
        f.Field("target", &UiBinding::target)
            .Required()
            .Field("operation", &UiBinding::operation)
            .Satisfies([](const UiBinding& b, const std::string& operation) { return UiActions::Unknown(b.target.Get(), operation); })
            .Field("argument", &UiBinding::argument);
    }
};

// An event with two kinds of receivers, kept apart: the scene data's bindings and the
// listeners code adds. RemoveAllListeners removes only the code's listeners, so a panel
// that rebinds its rows keeps the buttons' scene bindings. Invoke calls the bindings
// first, then the listeners, each in the order added. A listener removed during an Invoke
// is not called by it; one added during an Invoke is called from the next one. In scene data the event is the list of its
// bindings: "onClick": [{"target": ..., "operation": "Shop_On"}].
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    std::vector<UiBinding> bindings;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        const int id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        for (auto& l : listeners_)
            if (l.first == id) l.first = 0;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.first = 0;
        Compact();
    }
    int ListenerCount() const {
        int n = 0;
        for (const auto& l : listeners_) n += l.first != 0;
        return n;
    }

    void Invoke(Args... args) {
        // Bindings by index: the list is scene data, fixed after load.
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            Component* target = bindings[i].target.Get();
            if (!target) continue;
            const std::string operation = bindings[i].operation;
            UiActions::Invoke(*target, operation, bindings[i].argument);
        }
        // A listener may rebind the very event it runs in (rows rebound on a click):
        // removed ones are only marked while an Invoke runs, added ones wait for the
        // next Invoke, and each call runs on a copy so the list may grow under it.
        ++invoking_;
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
            if (listeners_[i].first == 0) continue;
            Listener call = listeners_[i].second;
            call(args...);
        }
        --invoking_;
        Compact();
    }

private:
    void Compact() {
        if (invoking_ == 0) std::erase_if(listeners_, [](const auto& l) { return l.first == 0; });
    }

    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
    int invoking_ = 0;
};

// Scene data reads and clones only the bindings; listeners belong to the running code.
template <class... Args>
struct FieldTraits<UiEvent<Args...>> {
    static void Read(const nlohmann::json& v, UiEvent<Args...>& out, FieldReader& r) {
        FieldTraits<std::vector<UiBinding>>::Read(v, out.bindings, r);
    }
    static void Copy(const UiEvent<Args...>& from, UiEvent<Args...>& to, const CloneContext& ctx) {
        FieldTraits<std::vector<UiBinding>>::Copy(from.bindings, to.bindings, ctx);
    }
    static void CheckRules(const UiEvent<Args...>& event, FieldCheck& check) { detail::CheckNestedRecords(event.bindings, check); }
};

}  // namespace engine
