#pragma once
#include <glm/glm.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/Hud.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
class UIParticleEmitter;
}
class CameraAlarmManager;
class RT_CameraOnDemandRenderer;
class UIManager;
class WhiteEffectManager;

namespace fixture {

// The HUD's parts built in code, laid out as the test scene's HUD lays them out; the
// overlays' canvas groups are as a designer leaves them: blocking raycasts.
//
// Wires the given hubs, or creates them in `scene` (and only then the tutorial arrows and
// button bar) when none are given, as on a launched HandWiredRestaurant, which has its own.
struct HandWiredHud : HudParts {
    explicit HandWiredHud(engine::Scene& scene, UIManager* ui = nullptr, WhiteEffectManager* white = nullptr);

    engine::Scene& scene;

    // A UI element under `parent` (the canvas when null), `size` pixels around `at`
    // pixels from the parent's centre, or filling the parent.
    engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent = nullptr,
                                glm::vec2 size = {100.0f, 100.0f}, bool fullScreen = false, glm::vec2 at = {});
    // Objects by name for fixture::SetFields, this HUD's and any added with Name().
    std::map<std::string, engine::GameObject*> named;
    engine::GameObject* Name(engine::GameObject* o) {
        named[o->name] = o;
        return o;
    }
    void SetUi(const nlohmann::json& fields);
};

}  // namespace fixture
