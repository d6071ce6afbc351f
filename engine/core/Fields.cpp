#include "engine/core/Fields.h"

#include "engine/core/GameObject.h"

namespace engine {

void ReadDeclaredFields(const TypeInfo& type, void* owner, const nlohmann::json& value, FieldReader& reader) {
    if (!value.is_object()) {
        reader.Error("expected an object of fields");
        return;
    }
    for (auto it = value.begin(); it != value.end() && !reader.Failed(); ++it) {
        const FieldInfo* field = type.FindField(it.key());
        reader.EnterField(it.key());
        if (!field) reader.Error("unknown field of " + type.Name());
        else field->Read(owner, it.value(), reader);
        reader.Leave();
    }
}

void CopyDeclaredFields(const TypeInfo& type, const void* from, void* to, const CloneContext& ctx) {
    type.ForEachField([&](const FieldInfo& f) { f.Copy(from, to, ctx); });
}

void FieldTraits<Ref<GameObject>>::Read(const nlohmann::json& v, Ref<GameObject>& out, FieldReader& r) {
    r.ResolveObject(v, [&out](GameObject* g) { out = Ref<GameObject>(g); });
}

void FieldTraits<Ref<GameObject>>::Copy(const Ref<GameObject>& from, Ref<GameObject>& to, const CloneContext& ctx) {
    GameObject* target = from.Get();
    to = target ? Ref<GameObject>(static_cast<GameObject*>(ctx.Remap(target))) : Ref<GameObject>();
}

}  // namespace engine
