/*
 * Plays the growth tests' restaurant by passing scene, frame and edit calls to a GameFloor and
 * finding the screen parts through a Hud. Launch has to run first, because it sets the hud and
 * player pointers that the movement and camera methods use. Pointer input is pushed to the scene's
 * input system and needs frames to take effect.
 */
#include "tests/support/GrowthFixture.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/UiInputSystem.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/restaurant/objects/BuyObjectElement.h"
#include "game/restaurant/player/PlayerAnimator.h"
#include "engine/ui/Canvas.h"
#include "tests/support/Finger.h"

namespace fixture {

namespace {
std::string SpotPath(int i) { return "/Buy" + std::to_string(i); }
}  // namespace

// The edit comes before the build because it changes the data the build reads. The pointers are
// fetched again since a launch makes new objects.
void GrowthFixture::Launch(const std::function<void(GrowthFixture&)>& edit) {
    if (edit) edit(*this);
    game.Launch(kDt);
    hud = std::make_unique<Hud>(game);
    player = game.Obj("/Player");
    animator = game.Get<::PlayerAnimator>("/Player");
    joystick = hud->joystick;
    // A new game opens the face editor over the joystick: the player closes it, and the
    // fly-over to the tutorial's focus follows.
    if (game.Active("/Hud/UI/FaceEditor")) {
        Finger(scene()).Tap(*hud->faceEditorDone);
        Tick();
        // Waits for all three signs: editor closed, UI root back, fly camera off. The limit is 640
        // frames of 1/64 s, ten seconds of game time; running out gives -1 and fails the check.
        EXPECT_GT(TickUntil([this] { return !game.Active("/Hud/UI/FaceEditor") && UiShown() && !FlyingCamera(); }, 10 * 64), 0)
            << "the face editor's close and the fly-over after it";
        game.audio->Clear();
    }
}

void GrowthFixture::Relaunch(const std::function<void(GrowthFixture&)>& edit) {
    // The Hud points at objects of the scene, so it goes before the scene does.
    hud.reset();
    game.Quit();
    Launch(edit);
}

void GrowthFixture::Tick(float dt, int frames) { game.Tick(dt, frames); }

int GrowthFixture::TickUntil(const std::function<bool()>& done, int maxFrames) { return game.TickUntil(done, maxFrames, kDt); }

void GrowthFixture::SetSpot(int i, const nlohmann::json& fields) { game.Edit(SpotPath(i), "BuyObject", fields); }

void GrowthFixture::SetObject(const std::string& path, const nlohmann::json& properties) { game.EditObject(path, properties); }

BuyObject& GrowthFixture::Spot(int i) const { return *game.Get<BuyObject>(SpotPath(i)); }

engine::Text& GrowthFixture::Label(int i) const { return *game.Get<engine::Text>(SpotPath(i) + "/Label/Cost"); }

bool GrowthFixture::SpotShown(int i) const { return game.Active(SpotPath(i)); }

std::vector<BuyObjectElement*> GrowthFixture::Flying() { return scene().FindObjectsOfType<BuyObjectElement>(); }

glm::vec3 GrowthFixture::PlayerAt() const { return player->transform().Position(); }

void GrowthFixture::PlacePlayer(const glm::vec3& position) { player->transform().SetPosition(position); }

// The frame between down and move lets the press be handled at kPress first. No frame runs after
// the move, so the caller ticks to see the drag.
void GrowthFixture::Press(const glm::vec2& offset) {
    engine::UiInputSystem& input = scene().System<engine::UiInputSystem>();
    input.PushPointerDown(kPress);
    Tick();
    input.PushPointerMove(kPress + offset);
}

// The offset counts from kPress, not from the last position: two drags by (10, 0) both leave the
// pointer at (210, 300).
void GrowthFixture::Drag(const glm::vec2& offset) { scene().System<engine::UiInputSystem>().PushPointerMove(kPress + offset); }

void GrowthFixture::Release() { scene().System<engine::UiInputSystem>().PushPointerUp(kPress); }

// The walk advances through this fixture's own Tick, one kDt frame per call.
bool GrowthFixture::WalkTo(const glm::vec3& target) {
    Finger finger(scene());
    return finger.WalkTo(player->transform(), target, kPress, kRadius, kDt, [this] { Tick(); });
}

bool GrowthFixture::UiShown() const { return hud->canvas->gameObject().ActiveSelf(); }

bool GrowthFixture::FlyingCamera() const { return hud->flyCamera->ActiveSelf(); }

}  // namespace fixture
