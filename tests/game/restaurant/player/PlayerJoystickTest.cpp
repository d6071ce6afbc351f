#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/restaurant/player/PlayerJoystick.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "tests/support/Finger.h"
#include "tests/support/PlayerFixture.h"
#include "tests/support/PlayedRestaurant.h"

namespace {

// The touch area covers the 720 x 1280 screen with its pivot at the centre.
constexpr glm::vec2 kScreenCentre{360.0f, 640.0f};
constexpr glm::vec2 kPress{200.0f, 300.0f};

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

}  // namespace

TEST(PlayerJoystick, IsHiddenUntilTouchedAndTheRingJumpsUnderTheFinger) {
    fixture::PlayerWorld w;
    auto& r = w.rig;
    EXPECT_FALSE(r.ring->gameObject().ActiveSelf());
    EXPECT_FALSE(r.knob->gameObject().ActiveSelf());
    EXPECT_EQ(r.joystick->Value(), glm::vec2(0.0f));

    r.Down(kPress);
    w.Tick();
    EXPECT_TRUE(r.ring->gameObject().ActiveSelf());
    EXPECT_TRUE(r.knob->gameObject().ActiveSelf());
    ExpectNear(r.ring->AnchoredPosition(), kPress - kScreenCentre, "ring under the finger");
    ExpectNear(r.knob->AnchoredPosition(), {0.0f, 0.0f}, "knob centred");
    ExpectNear(r.joystick->Value(), {0.0f, 0.0f}, "no deflection at the press point");
}

TEST(PlayerJoystick, DragKeepsTheKnobWithinTheRadiusInTheFingersDirection) {
    struct Case {
        const char* name;
        glm::vec2 drag;
        glm::vec2 knob;
        glm::vec2 value;
    };
    // The default radius is 90.
    const Case cases[] = {
        {"half the radius to the right", {45.0f, 0.0f}, {45.0f, 0.0f}, {0.5f, 0.0f}},
        {"exactly the radius down", {0.0f, -90.0f}, {0.0f, -90.0f}, {0.0f, -1.0f}},
        {"beyond the radius, up and right", {300.0f, 400.0f}, {54.0f, 72.0f}, {0.6f, 0.8f}},
        {"far to the left", {-900.0f, 0.0f}, {-90.0f, 0.0f}, {-1.0f, 0.0f}},
    };
    fixture::PlayerWorld w;
    auto& r = w.rig;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.Down(kPress);
        r.MoveTo(kPress + c.drag);
        w.Tick();
        ExpectNear(r.knob->AnchoredPosition(), c.knob, "knob");
        ExpectNear(r.joystick->Value(), c.value, "value");
        EXPECT_LE(glm::length(r.joystick->Value()), 1.0f + 1e-6f);
        r.Up(kPress + c.drag);
        w.Tick();
    }
}

TEST(PlayerJoystick, ReleaseCentresTheKnobAndHidesUnlessToldToStay) {
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hideOnRelease" : "stays visible");
        fixture::PlayerWorld w;
        auto& r = w.rig;
        r.joystick->hideOnRelease = hide;
        r.Down(kPress);
        r.MoveTo(kPress + glm::vec2(60.0f, 0.0f));
        w.Tick();
        ASSERT_GT(glm::length(r.joystick->Value()), 0.5f);

        r.Up(kPress + glm::vec2(60.0f, 0.0f));
        w.Tick();
        EXPECT_EQ(r.joystick->Value(), glm::vec2(0.0f));
        EXPECT_EQ(r.knob->AnchoredPosition(), glm::vec2(0.0f));
        EXPECT_EQ(r.ring->gameObject().ActiveSelf(), !hide);
        ExpectNear(r.ring->AnchoredPosition(), kPress - kScreenCentre, "the ring stays where it was");
    }
}

TEST(PlayerJoystick, ANewTouchMovesTheRingAgain) {
    fixture::PlayerWorld w;
    auto& r = w.rig;
    r.Down(kPress);
    r.Up(kPress);
    w.Tick();
    const glm::vec2 second{500.0f, 900.0f};
    r.Down(second);
    w.Tick();
    ExpectNear(r.ring->AnchoredPosition(), second - kScreenCentre, "ring");
    EXPECT_TRUE(r.ring->gameObject().ActiveSelf());
}

// ---------------------------------------------------------------- on the shipped restaurant

namespace {

class ShippedJoystick : public ::testing::Test, protected fixture::PlayedRestaurant {
protected:
    void SetUp() override {
        ASSERT_TRUE(Begin(5));
        finger = &PlayedRestaurant::finger();
    }
    void TickUntilUiShown() {
        ASSERT_TRUE(TickUntil([&] { return UiShown(); }));
        Tick(1);
    }
    PlayerJoystick& stick() { return Get<PlayerJoystick>("UI/Joystick"); }

    fixture::Finger* finger = nullptr;
};

// The purchase of a spot flies the camera over with the whole UI hidden. A finger that
// is down and pushed when the payment completes lifts where the joystick cannot hear it.
TEST_F(ShippedJoystick, ResetsWhenItsCanvasHidesWithAFingerDown) {
    GameManager::Instance->Add_Money(500);
    BuyObject& spot = *StoreManager::instance->BuyObjects[0];
    At("Player").transform().SetPosition(spot.transform().Position());
    const glm::vec2 centre = finger->ScreenCentre();
    finger->Press(centre);
    Tick(1);
    // The finger jiggles while the player stands on the spot: the spot takes its parts in
    // the frames that follow a still one, so the last part lands with the knob pushed.
    bool pushed = false;
    for (int f = 0; f < 20 * 64 && UiShown(); ++f) {
        pushed = !pushed;
        finger->MoveTo(pushed ? centre + glm::vec2(f % 4 < 2 ? 60.0f : -60.0f, 0.0f) : centre);
        Tick(1);
    }
    ASSERT_FALSE(UiShown()) << "the spot was never bought";
    ASSERT_FALSE(spot.gameObject().ActiveSelf());
    ASSERT_TRUE(pushed) << "the payment completed with the knob at rest; the case needs it pushed";

    EXPECT_EQ(stick().Value(), glm::vec2(0.0f));
    const glm::vec3 stopped = PlayerAt();
    // Dragged and lifted while the UI is hidden: nothing of it arrives.
    finger->MoveTo(centre + glm::vec2(0.0f, 80.0f));
    Tick(32);
    finger->Release();
    Tick(32);
    EXPECT_EQ(PlayerAt(), stopped) << "walked on during the fly-over";
    TickUntilUiShown();
    Tick(32);
    EXPECT_EQ(PlayerAt(), stopped) << "walked on after the fly-over";
    EXPECT_FALSE(At("UI/Joystick/Ring").ActiveSelf());

    // A new touch walks the player, and letting go stops it.
    finger->Press(centre);
    finger->MoveTo(centre + glm::vec2(0.0f, 80.0f));
    Tick(32);
    EXPECT_GT(glm::distance(PlayerAt(), stopped), 0.5f);
    finger->Release();
    Tick(1);
    const glm::vec3 released = PlayerAt();
    Tick(32);
    EXPECT_EQ(PlayerAt(), released);
}

// A finger that stays down through the fly-over moves nothing when the UI returns; only
// a new press does.
TEST_F(ShippedJoystick, AFingerHeldThroughAHideMovesNothingUntilPressedAgain) {
    const glm::vec2 centre = finger->ScreenCentre();
    finger->Press(centre);
    finger->MoveTo(centre + glm::vec2(60.0f, 0.0f));
    Tick(8);
    ASSERT_NE(stick().Value(), glm::vec2(0.0f));
    At("UI").SetActive(false);
    Tick(1);
    At("UI").SetActive(true);
    Tick(1);
    const glm::vec3 at = PlayerAt();
    finger->MoveTo(centre + glm::vec2(-60.0f, 0.0f));
    Tick(16);
    EXPECT_EQ(stick().Value(), glm::vec2(0.0f));
    EXPECT_EQ(PlayerAt(), at);
    finger->Release();
    Tick(1);
    finger->Press(centre);
    finger->MoveTo(centre + glm::vec2(-60.0f, 0.0f));
    Tick(16);
    EXPECT_GT(glm::distance(PlayerAt(), at), 0.5f);
}

}  // namespace
