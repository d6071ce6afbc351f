#include "engine/core/TypeInfo.h"

namespace engine {

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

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
    byName_[info->Name()] = info;
    byType_.emplace(info->CppType(), info);
}

void TypeRegistry::SetExecutionOrder(std::string_view name, int order) {
    auto it = byName_.find(std::string(name));
    if (it != byName_.end()) it->second->executionOrder = order;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> all;
    for (auto& [name, info] : byName_) all.push_back(info);
    return all;
}

}  // namespace engine
