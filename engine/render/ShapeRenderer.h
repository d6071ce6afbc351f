#pragma once
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Bounds.h"

namespace engine {

enum class ShapeKind { Box, Cylinder, Sphere, Capsule, Quad };

// A model made of one simple shape filling `size` around `center`, in the object's
// space: a box; a cylinder or capsule standing along Y (diameters x and z, height y);
// a sphere (an ellipsoid when the size is uneven); a quad in the XY plane, facing -Z.
class ShapeRenderer : public Component {
    ENGINE_COMPONENT(ShapeRenderer, Component)
public:
    static void Declare(FieldList<ShapeRenderer>& f) {
        f.Field("shape", &ShapeRenderer::shape).Range(ShapeKind::Box, ShapeKind::Quad)
            .Field("center", &ShapeRenderer::center)
            .Field("size", &ShapeRenderer::size)
            .Field("color", &ShapeRenderer::color)
            .Field("material", &ShapeRenderer::material)
            .Field("castShadows", &ShapeRenderer::castShadows);
    }

    ShapeKind shape = ShapeKind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    Color color = Color::White();
    std::string material;  // a named look for the renderer ("" for plain lit)
    bool castShadows = true;

    // A colour set at run time over the data's one (a flash, a tint), until cleared.
    void SetColorOverride(const Color& c) { colorOverride_ = c; }
    void ClearColorOverride() { colorOverride_.reset(); }
    Color DrawColor() const { return colorOverride_.value_or(color); }

    Bounds LocalBounds() const;
    // World-space box around the shape, with the object's position, rotation and scale.
    Bounds WorldBounds() const;
    // Around every shape of `root` and its descendants that is drawn (active and enabled
    // unless `includeInactive`); empty when there is none.
    static std::optional<Bounds> CombinedBounds(const GameObject& root, bool includeInactive = false);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Color> colorOverride_;
};

}  // namespace engine
