/*
 * Walks the fields a TypeInfo lists to fill them from JSON, check their rules or copy them. Each
 * step goes to the FieldInfo, which knows the member's real type, and records inside a field come
 * back through the same functions. Small helpers turn paths, counts and numbers into text.
 */
#include "engine/core/Fields.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"

namespace engine {

void ReadDeclaredFields(const TypeInfo& type, void* owner, const nlohmann::json& value, FieldReader& reader,
                        std::initializer_list<std::string_view> skip) {
    if (!value.is_object()) {
        reader.Error("expected an object of fields");
        return;
    }
    // Stops at the first failure, so fields under later keys keep the values they had.
    for (auto it = value.begin(); it != value.end() && !reader.Failed(); ++it) {
        if (std::find(skip.begin(), skip.end(), it.key()) != skip.end()) continue;
        const FieldInfo* field = type.FindField(it.key());
        // Entered before the lookup result is used, so an unknown key is reported from inside that
        // field.
        reader.EnterField(it.key());
        if (!field) reader.Error("unknown field of " + type.Name());
        else field->Read(owner, it.value(), reader);
        reader.Leave();
    }
}

void CheckDeclaredRules(const TypeInfo& type, const void* owner, FieldCheck& check) {
    type.ForEachField([&](const FieldInfo& field) {
        // A field without rules of its own still has checks when its type holds records.
        if (!field.HasChecks()) return;
        check.EnterField(field.Name());
        field.CheckRules(owner, type, check);
        check.Leave();
    });
}

std::string ScenePath(const GameObject& object) {
    return (object.IsTemplate() ? "template:" : "/") + object.transform().Path();
}

std::string CountText(std::size_t n) { return std::to_string(n) + (n == 1 ? " entry" : " entries"); }

// Six significant digits without trailing zeros: 2.0 gives "2", 1234567 gives "1.23457e+06".
std::string FormatNumber(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

namespace detail {

void FailDeclaration(const std::string& what) {
    // A class declared wrongly cannot be loaded at all; say so at start-up, where every
    // run and every test sees it.
    std::fprintf(stderr, "field declaration: %s\n", what.c_str());
    std::abort();
}

bool StartsShown(const GameObject& object) { return object.ActiveSelf(); }
bool StartsShown(const Component& component) { return component.gameObject().ActiveSelf(); }
bool StartsEnabled(const Component& component) { return component.Enabled(); }

}  // namespace detail

// For Object classes both pointers must be Object*, because a field casts back through Object to
// reach its member.
void CopyDeclaredFields(const TypeInfo& type, const void* from, void* to, const CloneContext& ctx) {
    type.ForEachField([&](const FieldInfo& f) { f.Copy(from, to, ctx); });
}

void FieldTraits<Ref<GameObject>>::Read(const nlohmann::json& v, Ref<GameObject>& out, FieldReader& r) {
    // The callback holds out by reference, so out must still exist whenever it runs.
    r.ResolveObject(v, [&out](GameObject* g) { out = Ref<GameObject>(g); });
}

void FieldTraits<Ref<GameObject>>::Copy(const Ref<GameObject>& from, Ref<GameObject>& to, const CloneContext& ctx) {
    GameObject* target = from.Get();
    // A null source stays null and never reaches Remap.
    to = target ? Ref<GameObject>(static_cast<GameObject*>(ctx.Remap(target))) : Ref<GameObject>();
}

}  // namespace engine
