#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A handle to an object or component that reads null once its target is destroyed.
// Keep these across frames; raw pointers only within one call.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            index_ = target->HandleIndex();
            generation_ = target->HandleGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(HandleTable::Resolve(index_, generation_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    // Identity of the handle itself (stable even after the target dies), for tables keyed by handle.
    std::uint64_t Key() const { return (std::uint64_t(index_) << 32) | generation_; }

private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
