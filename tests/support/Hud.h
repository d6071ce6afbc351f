#pragma once
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
class UIParticleEmitter;
}
class CameraAlarmManager;
class PlayerJoystick;
class RT_CameraOnDemandRenderer;
class UIManager;
class WhiteEffectManager;

namespace fixture {

class TestScene;

// The parts of a test scene's HUD (tests/data/scenes/templates/hud.json, placed as /Hud)
// that tests look at: the UI hub and the presentation hubs on it, the counters, hint line,
// hand-full marker, work-progress indicator, particle bursts and shop badge toward the
// edges of a 720 x 1280 overlay canvas, the toast across the middle, the white flash on
// top of everything, the joystick beneath it all, the face editor's closing button, the
// fly-over camera, the tutorial focus and two preview cameras. The panels the HUD carries
// (shop, upgrades, staff, vehicles, jukebox) are found by the fixtures that wire them.
struct Hud {
    explicit Hud(const TestScene& scene);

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
    std::vector<engine::GameObject*> arrows;
    engine::GameObject* buttonSet = nullptr;
    PlayerJoystick* joystick = nullptr;
    engine::GameObject* faceEditorDone = nullptr;
};

}  // namespace fixture
