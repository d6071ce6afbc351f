#include "game/state/Receipt.h"

#include <optional>

#include "engine/render/Bounds.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Sprite.h"

namespace {

// The walk of GetComponentsInChildren(false) without its list: makers call this for each
// burger they make.
void EncapsulateShapes(const engine::GameObject& object, std::optional<engine::Bounds>& box) {
    if (!object.ActiveSelf()) return;
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        const auto* r = engine::ComponentCast<engine::ShapeRenderer>(c.get());
        if (!r || !r->Enabled()) continue;
        const engine::Bounds b = r->WorldBounds();
        if (box) box->Encapsulate(b);
        else box = b;
    }
    for (const engine::Transform* child : object.transform().Children()) EncapsulateShapes(child->gameObject(), box);
}

}  // namespace

void Receipt::Declare(engine::FieldList<Receipt>& f) {
    f.Field("prefab", &Receipt::prefab).Required()
        .Field("icon", &Receipt::icon)
        .Field("kg", &Receipt::kg)
        .Field("isGetted", &Receipt::isGetted)
        .Field("pay_Sort", &Receipt::pay_Sort).AnyValue()
        .Field("cost", &Receipt::cost)
        .Field("store_ID", &Receipt::store_ID);
}

float Receipt::GetModelHeightY() const {
    const engine::GameObject* model = prefab.Get();
    if (!model) return 0.0f;
    // A template is never active in the scene, so "active" here is each object's own
    // switch down the tree: a hidden child and everything under it is left out.
    std::optional<engine::Bounds> box;
    EncapsulateShapes(*model, box);
    return box ? box->Max().y - box->Min().y : 0.0f;
}
