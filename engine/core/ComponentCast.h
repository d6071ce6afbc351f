#pragma once
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

// Casts of components without dynamic_cast on the hot paths. Across shared libraries a
// failed dynamic_cast compares type names with strcmp at every step of the hierarchy,
// which once took more than half of a headless frame.
namespace detail {

// True when T itself declares ENGINE_COMPONENT (not only one of its bases), so its
// StaticType() names T and not an ancestor.
template <class T, class = void>
struct OwnsTypeInfo : std::false_type {};
template <class T>
struct OwnsTypeInfo<T, std::void_t<decltype(&T::Type)>>
    : std::bool_constant<std::is_same_v<decltype(&T::Type), const TypeInfo& (T::*)() const>> {};

template <class T>
constexpr bool kCastByTypeInfo = std::is_base_of_v<Component, T> && OwnsTypeInfo<std::remove_const_t<T>>::value;

// Offset from the Component part to the I part of one complete class, or kNoBase.
// A complete class has one fixed layout, so the offset found once holds for all its
// objects. Keyed by the type_info's address: a class seen through two libraries may
// get two entries, both right.
constexpr std::ptrdiff_t kNoBase = PTRDIFF_MIN;

template <class I>
std::ptrdiff_t InterfaceOffset(const Component& c) {
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* key = &typeid(c);
    auto it = offsets.find(key);
    if (it != offsets.end()) return it->second;
    auto* i = dynamic_cast<const I*>(&c);
    const std::ptrdiff_t offset =
        i ? reinterpret_cast<const char*>(i) - reinterpret_cast<const char*>(&c) : kNoBase;
    offsets.emplace(key, offset);
    return offset;
}

}  // namespace detail

// The component as T, or null: dynamic_cast's answer, for component classes through
// the engine's type records, for other classes (interfaces) through a per-class cache.
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    if constexpr (detail::kCastByTypeInfo<T>) {
        return c->Type().IsA(T::StaticType()) ? static_cast<T*>(c) : nullptr;
    } else {
        const std::ptrdiff_t offset = detail::InterfaceOffset<std::remove_const_t<T>>(*c);
        return offset == detail::kNoBase ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
}

template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<const T>(const_cast<Component*>(c));
}

}  // namespace engine
