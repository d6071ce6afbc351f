#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include <gtest/gtest.h>

#include "tests/support/Finger.h"
#include "tests/support/ShippedRestaurant.h"

class GameManager;

namespace fixture {

// The shipped restaurant as a player leaves it after a while: the face editor closed
// with its button, the tutorial played through on the floor, and the whole purchase
// chain bought by standing on each spot with a wallet filled for it. Then the wallet
// gets what a player would have saved by then. The player stands in the dining room, the
// UI is shown and no panel is open.
class PlayedRestaurant : public ShippedRestaurant {
public:
    static constexpr int kSavedCoins = 20000;
    static constexpr int kSavedGems = 300;

    // A new game with its face editor closed by its button and the first fly-over over.
    ::testing::AssertionResult Begin(std::uint64_t seed = 11, const std::string& language = "en_US.UTF-8");
    // Plays up to the grown restaurant; false (with a message) when a step did not come.
    ::testing::AssertionResult Grow(std::uint64_t seed = 11);
    // Spot `index` of the chain bought by standing on it with its price in the wallet,
    // then the player back in the dining room once the fly-over is over.
    ::testing::AssertionResult BuySpot(std::size_t index);

    GameManager& gm() const;
    Finger& finger() { return *finger_; }
    bool UiShown() const;
    // Ticks until `done` holds, at most `seconds`; whether it came.
    template <class F>
    bool TickUntil(F done, float seconds = 10.0f) {
        for (int f = 0; f < static_cast<int>(seconds * 64); ++f) {
            if (done()) return true;
            Tick(1);
        }
        return done();
    }
    // Time passing while the player looks (a pop-in, a fade).
    void Wait(float seconds) { Tick(static_cast<int>(seconds * 64)); }
    // The player set down at `p`, then standing there for `seconds`.
    void StandAt(const glm::vec3& p, float seconds);
    glm::vec3 PlayerAt() const;
    // A tap on the object at `path` (or on the object), and the frame that routes it.
    void Tap(const std::string& path);
    void Tap(const engine::GameObject& object);
    // Child `index` of the object at `path`: rows and cells built at run time share a name.
    engine::GameObject& ChildOf(const std::string& path, int index) const;
    // Swipes the list at `viewPath` until the object's centre can be tapped; whether it can.
    bool ScrollIntoReach(const std::string& viewPath, const engine::GameObject& object);
    // The joystick pushed up the screen for `seconds`, then let go: the player walks and
    // then stands. True when it walked while pushed and stood still after the release.
    bool WalksAndStopsByTheJoystick(float seconds = 0.5f);

private:
    std::unique_ptr<Finger> finger_;
};

}  // namespace fixture
