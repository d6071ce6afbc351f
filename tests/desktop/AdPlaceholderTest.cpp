#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <optional>

#include "desktop/AdPlaceholder.h"
#include "desktop/PointerInput.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kDt = 1.0f / 64;
constexpr desktop::ViewSize kView{720, 1280, 720, 1280};

// A rewarded ad loaded from the window's network and shown, as the game's ad service does.
struct Shown {
    engine::Scene scene;
    std::unique_ptr<desktop::AdPlaceholder> placeholder;
    std::shared_ptr<engine::RewardedAd> ad;
    int earned = 0;
    int closed = 0;

    Shown() {
        engine::GetScreen(scene) = {720, 1280};
        placeholder = std::make_unique<desktop::AdPlaceholder>(scene, true);
        engine::AdNetwork& net = *scene.Platform().ads;
        net.LoadRewarded("ca-app-pub-0000000000000000/0000000000", {},
                         [this](std::shared_ptr<engine::RewardedAd> a, std::optional<engine::AdError>) { ad = a; });
        ad->events.onAdFullScreenContentClosed = [this] { ++closed; };
        ad->Show([this](const engine::AdReward&) { ++earned; });
    }
    void Frame(float dt = kDt) {
        placeholder->Update(dt);
        scene.Tick(dt);
    }
    engine::GameObject* Overlay() { return scene.Find("AdPlaceholder"); }
};

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(AdPlaceholder, WatchingToTheEndEarnsTheRewardThenCloses) {
    Shown s;
    ASSERT_TRUE(s.placeholder->Network()->Presenting());
    s.Frame();
    ASSERT_NE(s.Overlay(), nullptr);
    auto* countdown = s.scene.Find("AdPlaceholder/Countdown")->GetComponent<engine::Text>();
    EXPECT_EQ(countdown->text, "Reward in 5 s");
    for (int i = 0; i < 64 * 4; ++i) s.Frame();
    EXPECT_EQ(countdown->text, "Reward in 1 s");
    EXPECT_EQ(s.earned, 0);
    for (int i = 0; i < 64; ++i) s.Frame();
    EXPECT_EQ(s.earned, 1);
    EXPECT_EQ(s.closed, 1);
    EXPECT_EQ(s.Overlay(), nullptr);
    EXPECT_FALSE(s.placeholder->Network()->Presenting());
}

TEST(AdPlaceholder, TheCloseButtonEndsItEarlyWithoutTheReward) {
    Shown s;
    s.Frame();
    desktop::PointerInput input;
    // The button sits in the top right corner, 90 in from the edge and 65 down.
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 630, 65), s.scene, kView);
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 630, 65), s.scene, kView);
    s.Frame();
    EXPECT_EQ(s.earned, 0);
    EXPECT_EQ(s.closed, 1);
    EXPECT_EQ(s.Overlay(), nullptr);
    for (int i = 0; i < 64 * 6; ++i) s.Frame();
    EXPECT_EQ(s.earned, 0) << "a closed ad earns nothing later";
}

TEST(AdPlaceholder, ItStandsInForTheNetworkOnlyWhileItLives) {
    engine::Scene scene;
    std::shared_ptr<engine::AdNetwork> before = scene.Platform().ads;
    {
        desktop::AdPlaceholder off(scene, false);
        EXPECT_EQ(scene.Platform().ads, before);
    }
    {
        desktop::AdPlaceholder on(scene, true);
        EXPECT_NE(scene.Platform().ads, before);
        EXPECT_EQ(scene.Platform().ads.get(), on.Network());
    }
    EXPECT_EQ(scene.Platform().ads, before);
}

}  // namespace
