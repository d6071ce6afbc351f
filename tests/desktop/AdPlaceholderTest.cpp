#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <optional>

#include "desktop/AdPlaceholder.h"
#include "desktop/BannerPlaceholder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "desktop/PointerInput.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/ui/Text.h"

namespace {

// A power of two is exact in a float, so 64 frames add up to exactly one second and the countdown
// checks do not drift.
constexpr float kDt = 1.0f / 64;
constexpr desktop::ViewSize kView{720, 1280, 720, 1280};

// A rewarded ad loaded from the window's network and shown, as the game's ad service does.
struct Shown {
    // Declared before the placeholder, so it is destroyed after it; the placeholder works on this
    // scene and hands the platform its old network back when it goes.
    engine::Scene scene;
    std::unique_ptr<desktop::AdPlaceholder> placeholder;
    std::shared_ptr<engine::RewardedAd> ad;
    int earned = 0;
    int closed = 0;

    // The order matters: the placeholder swaps the platform's network when built, so the network
    // is fetched after it. The load must call back before returning, since ad is used on the very
    // next statement. The lambdas hold this, so a Shown must stay where it was built.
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
    // Looked up afresh at each call, since the overlay goes away when the ad ends; null then means
    // it is gone.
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
    // With the first frame this makes 257 frames, about 4.02 s. Just under one second is left and
    // it reads as 1, so the countdown rounds up.
    for (int i = 0; i < 64 * 4; ++i) s.Frame();
    EXPECT_EQ(countdown->text, "Reward in 1 s");
    EXPECT_EQ(s.earned, 0);
    // Frame 321 is about 5.02 s, just past the end of the five seconds.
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
    // Six seconds is longer than the whole countdown, so a timer still running after the close
    // would show up here.
    for (int i = 0; i < 64 * 6; ++i) s.Frame();
    EXPECT_EQ(s.earned, 0) << "a closed ad earns nothing later";
}

TEST(AdPlaceholder, ItStandsInForTheNetworkOnlyWhileItLives) {
    engine::Scene scene;
    // Holding the old network keeps its address from being reused, so the pointer comparisons
    // below mean the same object.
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

namespace {

// The game's banner as its ad service asks for it: a 320 x 50 view at the bottom, loaded.
struct Banner {
    engine::Scene scene;
    std::shared_ptr<engine::SimulatedAdNetwork> network = std::make_shared<engine::SimulatedAdNetwork>();
    std::shared_ptr<engine::BannerView> view;
    // Built before the constructor's body puts the network on the platform, so a placeholder that
    // kept the network it saw when built would miss this banner.
    desktop::BannerPlaceholder placeholder{scene};

    Banner() {
        engine::GetScreen(scene) = {720, 1280};
        scene.Platform().ads = network;
        view = network->CreateBanner("ca-app-pub-0000000000000000/0000000000", engine::AdSize::Banner(), engine::AdPosition::Bottom);
    }
    void Frame() {
        placeholder.Update();
        scene.Tick(kDt);
    }
};

}  // namespace

// Where the banner shows on a phone, the window shows a strip of its size: at the bottom,
// 320 by 50 points, over the whole frame's width of a 360-point phone's 720 pixels.
TEST(BannerPlaceholder, ShowsWhileTheBannerIsLoadedAndNotAfter) {
    Banner b;
    b.Frame();
    EXPECT_FALSE(b.placeholder.Showing()) << "not before the view has an ad";
    b.view->LoadAd({});
    // Which frame brings the strip is left open; it has to be there after three.
    for (int i = 0; i < 3; ++i) b.Frame();
    ASSERT_TRUE(b.placeholder.Showing());
    // Two pixels per point make the strip 640 by 100. Centred, it leaves (720 - 640) / 2 = 40 on
    // the left, and y counts up from the bottom edge.
    const engine::Rect r = engine::RectUtility::ScreenBounds(*b.placeholder.Strip());
    EXPECT_NEAR(r.x, 40.0f, 0.5f);
    EXPECT_NEAR(r.y, 0.0f, 0.5f);
    EXPECT_NEAR(r.width, 640.0f, 0.5f);
    EXPECT_NEAR(r.height, 100.0f, 0.5f);

    ASSERT_TRUE(b.network->FailBannerRefresh());
    b.Frame();
    EXPECT_FALSE(b.placeholder.Showing()) << "a refresh that failed leaves no ad";
    b.view->LoadAd({});
    for (int i = 0; i < 3; ++i) b.Frame();
    EXPECT_TRUE(b.placeholder.Showing());
    // The test still holds the view, so it is Destroy that takes the strip away, not the last
    // reference going.
    b.view->Destroy();
    b.Frame();
    EXPECT_FALSE(b.placeholder.Showing()) << "a destroyed view shows nothing";
}
