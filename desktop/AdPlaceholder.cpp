/*
 * Plays the part of a full-screen ad by polling the simulated network that the constructor
 * installs. Update compares the network's presenting state with the overlay each frame: it opens
 * the overlay when an ad starts, counts it down, and removes it when the ad is over. The countdown
 * and the close button both end in Close, which reports the outcome back to the network. When not
 * wanted, the network pointer stays null, and that null turns Update and the destructor into
 * no-ops.
 */
#include "desktop/AdPlaceholder.h"

#include "desktop/PlaceholderUi.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace desktop {

namespace {

// Above any canvas the game's data could set.
constexpr int kSortingOrder = 30000;

using placeholder::Rect;

engine::Text* Label(engine::GameObject& o, const char* text, int size) {
    return placeholder::Label(o, text, size, engine::Color::White(), true);
}

}  // namespace

AdPlaceholder::AdPlaceholder(engine::Scene& scene, bool wanted) : scene_(scene) {
    if (!wanted) return;
    // Must be saved before the platform's slot is overwritten below; the destructor puts it back.
    previous_ = scene.Platform().ads;
    network_ = std::make_shared<engine::SimulatedAdNetwork>();
    network_->SetShowMode(engine::AdShowMode::Interactive);
    // The fill rate and latency the session set keep their hold in the window.
    if (auto simulated = std::dynamic_pointer_cast<engine::SimulatedAdNetwork>(previous_))
        network_->Configure(simulated->Settings(), simulated->Seed());
    scene.Platform().ads = network_;
}

// The overlay goes first because its button listener holds `this`. The scene is kept by reference
// and must still be alive here.
AdPlaceholder::~AdPlaceholder() {
    if (!network_) return;
    DestroyOverlay();
    scene_.Platform().ads = previous_;
}

bool AdPlaceholder::Showing() const { return static_cast<bool>(overlay_); }

void AdPlaceholder::Update(float dt) {
    if (!network_) return;
    // Also covers an ad that ended without Close being called: the overlay just follows the
    // network's state.
    if (!network_->Presenting()) {
        DestroyOverlay();
        return;
    }
    if (!overlay_) Open();
    // The opening frame already counts: 5 s less 1/60 s leaves 4.98, which rounds up to a label of
    // 5. The clamp keeps Remaining() from going negative.
    remaining_ = std::max(remaining_ - dt, 0.0f);
    if (remaining_ <= 0.0f) {
        Close(true);
        return;
    }
    // The label changes once a second, not every frame.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (seconds != shownSeconds_ && countdown_) {
        shownSeconds_ = seconds;
        countdown_->text = "Reward in " + std::to_string(seconds) + " s";
    }
}

void AdPlaceholder::Open() {
    remaining_ = kSeconds;
    // No real countdown value is -1, so the first Update after opening writes the label.
    shownSeconds_ = -1;
    engine::GameObject* root = placeholder::Canvas(scene_, "AdPlaceholder", kSortingOrder);
    engine::Transform& t = root->transform();

    // Full screen and a raycast target, so nothing of the game below takes a touch.
    auto* backdrop = Rect(scene_, "Backdrop", t, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    backdrop->gameObject().AddComponent<engine::Image>()->color = {0.08f, 0.08f, 0.1f, 0.96f};

    Label(Rect(scene_, "Title", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 200}, {0, 120})->gameObject(), "Ad", 120);
    countdown_ = Label(Rect(scene_, "Countdown", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 80}, {0, -40})->gameObject(), "", 40);
    Label(Rect(scene_, "Note", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {640, 60}, {0, -110})->gameObject(),
          "No real ads in this build", 26);

    // Anchored to the top right corner; with a centred pivot the 140 by 90 button keeps a 20-unit
    // margin on both sides (90 - 70 and 65 - 45).
    auto* close = Rect(scene_, "Close", t, {1, 1}, {1, 1}, {140, 90}, {-90, -65});
    close->gameObject().AddComponent<engine::Image>()->color = {0.85f, 0.2f, 0.25f, 1.0f};
    close->gameObject().AddComponent<engine::Button>()->onClick.AddListener([this] { Close(false); });
    Label(Rect(scene_, "Label", close->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0})->gameObject(), "Close", 32);

    overlay_ = root;
    engine::Log::Info("[Ads] placeholder ad shown");
}

void AdPlaceholder::Close(bool earned) {
    // The overlay is gone before the network hears the outcome, so whatever runs in response
    // already sees Showing() as false.
    DestroyOverlay();
    engine::Log::Info(earned ? "[Ads] placeholder ad watched to the end" : "[Ads] placeholder ad closed early");
    network_->FinishPresenting(earned);
}

void AdPlaceholder::DestroyOverlay() {
    // Runs on every frame without an ad, so an empty or already dead reference has to pass through
    // quietly. The countdown belongs to the overlay's tree, hence both references are cleared
    // together.
    if (engine::GameObject* o = overlay_.Get()) scene_.Destroy(o);
    overlay_ = nullptr;
    countdown_ = nullptr;
}

}  // namespace desktop
