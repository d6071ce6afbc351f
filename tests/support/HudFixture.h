#pragma once
#include <glm/glm.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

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

// The HUD as the default scene lays it out, on a 720 x 1280 overlay canvas: counters,
// hint line, hand-full marker, work-progress indicator, particle bursts and shop badge
// toward the edges, the toast across the middle and, on top of everything, the white flash; with the fly-over camera, the
// tutorial focus and two preview cameras. The overlays' canvas groups are as a designer
// leaves them: blocking raycasts.
//
// Wires the given hubs, or creates them in `scene` (tutorial arrows and button bar too)
// when none are given, as on a launched HandWiredRestaurant, which has its own.
struct HandWiredHud {
    explicit HandWiredHud(engine::Scene& scene, UIManager* ui = nullptr, WhiteEffectManager* white = nullptr);

    engine::Scene& scene;
    engine::Canvas* canvas = nullptr;
    UIManager* ui = nullptr;
    WhiteEffectManager* white = nullptr;
    CameraAlarmManager* flyOver = nullptr;
    RT_CameraOnDemandRenderer* previews = nullptr;
    std::vector<engine::Camera*> previewCameras;

    engine::Text* moneyText = nullptr;
    engine::Text* cashText = nullptr;
    engine::Text* hint = nullptr;
    engine::GameObject* maxObject = nullptr;
    engine::GameObject* eventWait = nullptr;
    engine::GameObject* eventWaitIconObject = nullptr;
    engine::Image* eventWaitIcon = nullptr;
    engine::Image* eventWaitBar = nullptr;
    engine::UIParticleEmitter* moneyGet = nullptr;
    engine::UIParticleEmitter* cashGet = nullptr;
    engine::GameObject* shopAlert = nullptr;
    engine::GameObject* toast = nullptr;
    engine::Text* toastText = nullptr;
    engine::CanvasGroup* toastGroup = nullptr;
    engine::CanvasGroup* flash = nullptr;
    engine::ParticleSystem* confetti = nullptr;
    engine::GameObject* flyCamera = nullptr;
    engine::GameObject* focus = nullptr;
    std::vector<engine::GameObject*> arrows;  // only when the hub was created here
    engine::GameObject* buttonSet = nullptr;  // only when the hub was created here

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
