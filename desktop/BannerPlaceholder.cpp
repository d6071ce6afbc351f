#include "desktop/BannerPlaceholder.h"

#include "desktop/PlaceholderUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace desktop {

namespace {
// Over every canvas of the game, under the full-screen ad placeholder.
constexpr int kSortingOrder = 29000;

// Fractions of the canvas, with x from the left and y from the bottom. Bottom shares the final
// return with any value outside the enum.
glm::vec2 Anchor(engine::AdPosition p) {
    switch (p) {
        case engine::AdPosition::Top: return {0.5f, 1.0f};
        case engine::AdPosition::TopLeft: return {0.0f, 1.0f};
        case engine::AdPosition::TopRight: return {1.0f, 1.0f};
        case engine::AdPosition::BottomLeft: return {0.0f, 0.0f};
        case engine::AdPosition::BottomRight: return {1.0f, 0.0f};
        case engine::AdPosition::Center: return {0.5f, 0.5f};
        case engine::AdPosition::Bottom: break;
    }
    return {0.5f, 0.0f};
}
}  // namespace

BannerPlaceholder::~BannerPlaceholder() {
    if (engine::GameObject* o = root_.Get()) scene_.Destroy(o);
}

bool BannerPlaceholder::Showing() const { return root_ && root_->ActiveInHierarchy(); }

const engine::RectTransform* BannerPlaceholder::Strip() const { return Showing() ? strip_.Get() : nullptr; }

void BannerPlaceholder::Update() {
    // Looked up anew each frame, so swapping the platform's network is picked up at once. A
    // network of another type casts to null and hides the banner.
    const auto* network = dynamic_cast<const engine::SimulatedAdNetwork*>(scene_.Platform().ads.get());
    const bool wanted = network && network->BannerShowing();
    if (!wanted) {
        if (root_) root_->SetActive(false);
        return;
    }
    if (!root_) Build();
    engine::RectTransform* strip = strip_.Get();
    // The strip can be gone while its root still lives, so it is checked separately.
    if (!strip) return;
    const engine::AdSize size = network->LastBannerSize();
    const glm::vec2 anchor = Anchor(network->LastBannerPosition());
    // Using one point as both anchor and pivot, with the zero offset from Build, puts the strip
    // flush with its edge or corner, growing inwards. For TopRight, (1, 1) pins its top right
    // corner to the canvas's.
    strip->SetAnchors(anchor, anchor);
    strip->SetPivot(anchor);
    // A 320 by 50 point banner becomes 640 by 100 canvas units.
    strip->SetSizeDelta({size.width * kUnitsPerPoint, size.height * kUnitsPerPoint});
    // Activated last, so the strip doesn't reappear with the previous banner's size or place.
    root_->SetActive(true);
}

void BannerPlaceholder::Build() {
    using placeholder::Rect;
    engine::GameObject* root = placeholder::Canvas(scene_, "BannerPlaceholder", kSortingOrder);
    // Size and anchors are only initial values; Update sets the real ones right after Build.
    engine::RectTransform* strip = Rect(scene_, "Strip", root->transform(), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {0, 0});
    auto* back = strip->gameObject().AddComponent<engine::Image>();
    back->color = {0.93f, 0.94f, 0.96f, 1.0f};
    // Images that take raycasts would block the game's own UI underneath.
    back->raycastTarget = false;

    // The offset is half the badge's size, which tucks it into the strip's top left corner.
    engine::RectTransform* badge = Rect(scene_, "Badge", strip->transform(), {0, 1}, {0, 1}, {44, 28}, {22, -14});
    auto* badgeBack = badge->gameObject().AddComponent<engine::Image>();
    badgeBack->color = {0.96f, 0.77f, 0.19f, 1.0f};
    badgeBack->raycastTarget = false;
    placeholder::Label(Rect(scene_, "Label", badge->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0})->gameObject(), "Ad", 20,
                       {0.2f, 0.2f, 0.2f, 1.0f}, true);
    placeholder::Label(Rect(scene_, "Note", strip->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0})->gameObject(), "Banner ad", 30,
                       {0.45f, 0.47f, 0.5f, 1.0f}, false);

    root_ = root;
    strip_ = strip;
}

}  // namespace desktop
