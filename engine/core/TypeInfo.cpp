/*
 * Looks up classes and fields at run time and redirects object references during a clone. Classes
 * enter TypeRegistry through Add and are then found by name or C++ type; IsA and FindField walk
 * from a class up through its bases.
 */
#include "engine/core/TypeInfo.h"

#include <algorithm>

namespace engine {

Object* CloneContext::Remap(Object* from) const {
    auto before = [](const Entry& a, const Entry& b) { return std::less<const Object*>()(a.from, b.from); };
    if (!sorted_) {
        // Each object of the cloned tree is mapped once, so equal keys never meet.
        std::sort(map_.begin(), map_.end(), before);
        sorted_ = true;
    }
    const Entry key{from, nullptr};
    auto it = std::lower_bound(map_.begin(), map_.end(), key, before);
    // lower_bound gives the first key not below the one sought, which may be a neighbour, so the
    // key is compared before its clone is used.
    return it != map_.end() && it->from == from ? it->to : from;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

// Starts at the class itself, so its field hides a base field of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (auto& f : t->fields_)
            if (f->Name() == name) return f.get();
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

void TypeRegistry::Add(TypeInfo* info) {
    // A repeated name replaces the earlier entry, while emplace keeps the first one for a C++
    // type.
    byName_[info->Name()] = info;
    byType_.emplace(info->CppType(), info);
}

void TypeRegistry::SetExecutionOrder(std::string_view name, int order) {
    auto it = byName_.find(std::string(name));
    if (it != byName_.end()) it->second->executionOrder = order;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> all;
    // The map is unordered, so callers get no particular order.
    for (auto& [name, info] : byName_) all.push_back(info);
    return all;
}

}  // namespace engine
