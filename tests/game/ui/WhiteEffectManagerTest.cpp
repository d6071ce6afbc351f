#include <gtest/gtest.h>

#include <memory>

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInputSystem.h"
#include "game/ui/UIManager.h"
#include "game/ui/WhiteEffectManager.h"
#include "game/restaurant/player/PlayerJoystick.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Finger.h"
#include "tests/support/Hud.h"

namespace {

constexpr float kDt = 1.0f / 64;
constexpr float kFade = 0.2f;

// The test restaurant with the HUD's flash overlay and confetti wired to its flash.
struct Flash {
    fixture::GameFixture f;
    fixture::Hud* hud = nullptr;
    std::unique_ptr<fixture::Hud> owned;

    Flash() {
        f.Launch();
        owned = std::make_unique<fixture::Hud>(f);
        hud = owned.get();
        f.audio->Clear();
    }
    float Alpha() const { return hud->flash->alpha; }
    // The fade's value `frames` frames after it began, from full white.
    static float FadedAfter(int frames) {
        return 1.0f - engine::EaseAt(engine::Ease::OutQuad, static_cast<float>(frames) * kDt / kFade);
    }
};

TEST(WhiteEffectManager, AFlashGoesFullWhiteAndFadesOutInAFifthOfASecondWithSoundAndConfetti) {
    Flash x;
    WhiteEffectManager::Instance->On();
    EXPECT_EQ(x.Alpha(), 1.0f);
    EXPECT_EQ(x.f.Played("WhiteEffectSound"), 1);
    EXPECT_TRUE(x.hud->confetti->IsPlaying());

    x.f.Tick(kDt, 6);
    EXPECT_NEAR(x.Alpha(), Flash::FadedAfter(6), 1e-5f);
    x.f.Tick(kDt, 6);  // 0.1875 s
    EXPECT_GT(x.Alpha(), 0.0f);
    x.f.Tick(kDt, 1);  // 0.203 s
    EXPECT_EQ(x.Alpha(), 0.0f);
}

TEST(WhiteEffectManager, AFlashDuringAFadeRestartsItFromFullWhite) {
    Flash x;
    WhiteEffectManager::Instance->On();
    x.f.Tick(kDt, 8);
    ASSERT_LT(x.Alpha(), 0.5f);
    WhiteEffectManager::Instance->On();
    EXPECT_EQ(x.Alpha(), 1.0f);
    x.f.Tick(kDt, 5);  // the first fade would have ended here
    EXPECT_NEAR(x.Alpha(), Flash::FadedAfter(5), 1e-5f);
    x.f.Tick(kDt, 7);
    EXPECT_GT(x.Alpha(), 0.0f);
    x.f.Tick(kDt, 1);
    EXPECT_EQ(x.Alpha(), 0.0f);
    EXPECT_EQ(x.f.Played("WhiteEffectSound"), 2);
}

TEST(WhiteEffectManager, TwoFlashesInOneFrameSoundTwiceAndFadeOnce) {
    Flash x;
    // A reward-chain claim: the claim's flash and its reward popup entry's.
    WhiteEffectManager::Instance->On();
    WhiteEffectManager::Instance->On();
    EXPECT_EQ(x.f.Played("WhiteEffectSound"), 2);
    EXPECT_EQ(x.Alpha(), 1.0f);
    EXPECT_TRUE(x.hud->confetti->IsPlaying());
    x.f.Tick(kDt, 6);
    EXPECT_NEAR(x.Alpha(), Flash::FadedAfter(6), 1e-5f);
    x.f.Tick(kDt, 7);
    EXPECT_EQ(x.Alpha(), 0.0f);
}

TEST(WhiteEffectManager, TheJoystickWorksThroughAFadedFlashAndToast) {
    Flash x;
    fixture::Hud& hud = *x.hud;
    // The joystick's touch area lies under the whole screen, drawn before the HUD's
    // overlays. The new game's face editor covers it until the player closes it, and the
    // fly-over that follows hides the HUD.
    PlayerJoystick* joystick = hud.joystick;
    fixture::Finger finger(x.f.scene());
    finger.Tap(*hud.faceEditorDone);
    x.f.Tick(kDt, 5 * 64);
    ASSERT_TRUE(hud.canvas->gameObject().ActiveSelf());

    WhiteEffectManager::Instance->On();
    UIManager::Instance->AlarmStart("Hi");  // over the middle of the screen, faded after 1 s
    x.f.Tick(kDt, 80);
    ASSERT_EQ(hud.flash->alpha, 0.0f);
    ASSERT_EQ(hud.toastGroup->alpha, 0.0f);
    ASSERT_TRUE(hud.toast->ActiveInHierarchy()) << "the toast stays shown at alpha 0";

    auto& input = x.f.scene().System<engine::UiInputSystem>();
    const glm::vec2 press{360.0f, 640.0f};  // under both overlays
    input.PushPointerDown(press);
    input.PushPointerMove(press + glm::vec2(45.0f, 0.0f));
    x.f.Tick(kDt);
    EXPECT_NEAR(joystick->Value().x, 0.5f, 1e-4f);
    auto hit = input.Raycast(press);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject.Get(), &joystick->gameObject());
    input.PushPointerUp(press + glm::vec2(45.0f, 0.0f));
    x.f.Tick(kDt);

    // And while the next flash is still white: nothing on screen takes a touch from the player.
    WhiteEffectManager::Instance->On();
    input.PushPointerDown(press);
    input.PushPointerMove(press + glm::vec2(0.0f, -90.0f));
    x.f.Tick(kDt);
    EXPECT_NEAR(joystick->Value().y, -1.0f, 1e-4f);
}

}  // namespace
