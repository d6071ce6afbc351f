/*
 * Plays the shipped restaurant by tapping, swiping and setting the player down at places, with
 * time moved on by ticks. Begin() loads the scene and makes the finger that the tapping, scrolling
 * and joystick methods need, so it comes first. Grow() calls Begin(), plays the tutorial and then
 * runs BuySpot() along the chain, handing back the first failure it gets. Waits for an event go
 * through TickUntil(), so a step that does not come ends in a failure message and not in a hang.
 */
#include "tests/support/PlayedRestaurant.h"

#include <stdexcept>

#include "engine/core/Transform.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/restaurant/player/Player.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"

namespace fixture {

namespace {
// Between the tables of the dining room, clear of every spot.
constexpr glm::vec3 kDiningRoom{0.0f, 0.0f, 0.0f};
}  // namespace

GameManager& PlayedRestaurant::gm() const { return *GameManager::Instance; }

bool PlayedRestaurant::UiShown() const { return At("UI").ActiveSelf(); }

glm::vec3 PlayedRestaurant::PlayerAt() const { return At("Player").transform().Position(); }

void PlayedRestaurant::StandAt(const glm::vec3& p, float seconds) {
    At("Player").transform().SetPosition(p);
    // At 64 ticks a second, 0.5 s is 32 ticks; 0 s only places the player and leaves the ticking
    // to the caller.
    Tick(static_cast<int>(seconds * 64));
}

void PlayedRestaurant::Tap(const std::string& path) { Tap(At(path)); }

void PlayedRestaurant::Tap(const engine::GameObject& object) {
    finger_->Tap(object);
    Tick(1);
}

engine::GameObject& PlayedRestaurant::ChildOf(const std::string& path, int index) const {
    const auto& children = At(path).transform().Children();
    // Tested while still signed, because -1 cast to size_t would become a huge index.
    if (index < 0 || index >= static_cast<int>(children.size()))
        throw std::runtime_error(path + ": no child " + std::to_string(index));
    return children[static_cast<std::size_t>(index)]->gameObject();
}

bool PlayedRestaurant::ScrollIntoReach(const std::string& viewPath, const engine::GameObject& object) {
    const glm::vec2 view = finger_->CentreOf(At(viewPath));
    // Capped at 20 swipes, so the loop also ends for an object that the list cannot bring into
    // reach.
    for (int swipe = 0; swipe < 20 && !finger_->Reaches(object); ++swipe) {
        // A target below the view's centre comes up with the list: the finger moves up.
        const float dy = finger_->CentreOf(object).y < view.y ? 160.0f : -160.0f;
        // Starting half the travel before the centre keeps the swipe centred on the view: with dy
        // 160 it runs from 80 below to 80 above.
        finger_->Swipe(view - glm::vec2(0.0f, dy * 0.5f), {0.0f, dy});
        while (finger_->Swiping()) {
            finger_->StepSwipe();
            Tick(1);
        }
        Tick(8);  // the glide after the release
    }
    return finger_->Reaches(object);
}

bool PlayedRestaurant::WalksAndStopsByTheJoystick(float seconds) {
    // Where the thumb goes: a point of the joystick's touch area that no panel covers.
    const glm::vec2 size = finger_->ScreenCentre() * 2.0f;
    const engine::GameObject& stick = At("UI/Joystick");
    // A negative x stands for no point found, which no size * f can produce.
    glm::vec2 at{-1.0f};
    for (const glm::vec2 f : {glm::vec2(0.5f, 0.5f), glm::vec2(0.5f, 0.3f), glm::vec2(0.5f, 0.75f), glm::vec2(0.2f, 0.3f),
                              glm::vec2(0.8f, 0.3f)})
        if (finger_->HitAt(size * f) == &stick) {
            at = size * f;
            break;
        }
    if (at.x < 0.0f) return false;
    const glm::vec3 before = PlayerAt();
    finger_->Press(at);
    finger_->MoveTo(at + glm::vec2(0.0f, 80.0f));
    Tick(static_cast<int>(seconds * 64));
    const bool walked = glm::distance(PlayerAt(), before) > 0.3f;
    finger_->Release();
    // This tick lets the release take effect before the position is sampled; the 16 ticks after it
    // must then leave the player at exactly that position.
    Tick(1);
    const glm::vec3 released = PlayerAt();
    Tick(16);
    return walked && PlayerAt() == released;
}

::testing::AssertionResult PlayedRestaurant::Begin(std::uint64_t seed, const std::string& language) {
    const engine::SceneLoadResult loaded = Load(language, seed);
    if (!loaded) return ::testing::AssertionFailure() << loaded.message;
    Tick(1);
    // The finger works on the loaded scene, so it is made anew after each Load().
    finger_ = std::make_unique<Finger>(*scene);
    if (!finger_->Reaches(At("FaceEditor/Panel/Window/Done"))) return ::testing::AssertionFailure() << "no face editor";
    Tap("FaceEditor/Panel/Window/Done");
    if (!TickUntil([&] { return UiShown(); })) return ::testing::AssertionFailure() << "the first fly-over never ended";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult PlayedRestaurant::BuySpot(std::size_t index) {
    const auto& chain = StoreManager::instance->BuyObjects;
    if (index >= chain.size()) return ::testing::AssertionFailure() << "no spot " << index;
    BuyObject& spot = *chain[index];
    if (!spot.gameObject().ActiveInHierarchy()) return ::testing::AssertionFailure() << "spot " << index << " not shown";
    // Whichever currency it takes.
    gm().Add_Money(spot.Cost);
    gm().Add_Cash(spot.Cost);
    // Zero seconds, because TickUntil() does the waiting and can stop at the tick in which the
    // spot disappears.
    StandAt(spot.transform().Position(), 0.0f);
    if (!TickUntil([&] { return !spot.gameObject().ActiveInHierarchy(); }))
        return ::testing::AssertionFailure() << "spot " << index << " was not bought";
    StandAt(kDiningRoom, 0.0f);
    if (!TickUntil([&] { return UiShown(); })) return ::testing::AssertionFailure() << "spot " << index << "'s fly-over";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult PlayedRestaurant::Grow(std::uint64_t seed) {
    if (auto begun = Begin(seed); !begun) return begun;
    // The tutorial on the floor: the give-money pile, spot 0, a maker, the register.
    StandAt(At("Restaurant/Tutorial/GiveMoney").transform().Position(), 3);
    StoreManager& store = *StoreManager::instance;
    if (auto bought = BuySpot(0); !bought) return bought;
    StandAt(store.Get_HamburgerMaker(0)->transform().Position() + glm::vec3(1.1f, 0, 0), 12);
    StandAt(At("Restaurant/Kitchen/Counter0/Register").transform().Position(), 20);
    if (!gm().Get_TutorialEnd()) return ::testing::AssertionFailure() << "the tutorial did not end";
    // Spot 0 was bought during the tutorial; the rest go in chain order, as BuySpot() refuses a
    // spot that is not shown yet.
    for (std::size_t i = 1; i < store.BuyObjects.size(); ++i)
        if (auto bought = BuySpot(i); !bought) return bought;
    // These come on top of whatever the purchases left in the wallet.
    gm().Add_Money(kSavedCoins);
    gm().Add_Cash(kSavedGems);
    StandAt(kDiningRoom, 1);
    return ::testing::AssertionSuccess();
}

}  // namespace fixture
