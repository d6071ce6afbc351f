#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace engine {

// Scene data gives these as integers, in this order.
enum class LightType { Spot, Directional, Point, Rectangle, Disc };
enum class LightShadows { None, Hard, Soft };

// A light source; a directional light shines along its object's forward.
class Light : public Component {
    ENGINE_COMPONENT(Light, Component)
public:
    static void Declare(FieldList<Light>& f) {
        f.Field("lightType", &Light::type).Range(LightType::Spot, LightType::Disc)
            .Field("color", &Light::color)
            .Field("intensity", &Light::intensity)
            .Field("range", &Light::range)
            .Field("spotAngle", &Light::spotAngle)
            .Field("shadows", &Light::shadows).Range(LightShadows::None, LightShadows::Soft)
            .Field("cullingMask", &Light::cullingMask);
    }

    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;      // point and spot
    float spotAngle = 30.0f;  // degrees, full cone
    LightShadows shadows = LightShadows::None;
    std::uint32_t cullingMask = 0xFFFFFFFFu;

    bool CastsShadows() const { return shadows != LightShadows::None; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
