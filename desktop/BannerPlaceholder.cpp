#include "desktop/BannerPlaceholder.h"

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
    const auto* network = dynamic_cast<const engine::SimulatedAdNetwork*>(scene_.Platform().ads.get());
    const bool wanted = network && network->BannerShowing();
    if (!wanted) {
        if (root_) root_->SetActive(false);
        return;
    }
    if (!root_) Build();
    engine::RectTransform* strip = strip_.Get();
    if (!strip) return;
    const engine::AdSize size = network->LastBannerSize();
    const glm::vec2 anchor = Anchor(network->LastBannerPosition());
    strip->SetAnchors(anchor, anchor);
    strip->SetPivot(anchor);
    strip->SetSizeDelta({size.width * kUnitsPerPoint, size.height * kUnitsPerPoint});
    root_->SetActive(true);
}

void BannerPlaceholder::Build() {
    engine::GameObject* root = scene_.CreateObject("BannerPlaceholder");
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    canvas->scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {720.0f, 1280.0f};
    canvas->matchWidthOrHeight = 0.5f;

    engine::GameObject* stripObject = scene_.CreateObject("Strip", &root->transform());
    auto* strip = stripObject->AddComponent<engine::RectTransform>();
    auto* back = stripObject->AddComponent<engine::Image>();
    back->color = {0.93f, 0.94f, 0.96f, 1.0f};
    back->raycastTarget = false;

    engine::GameObject* badgeObject = scene_.CreateObject("Badge", &stripObject->transform());
    auto* badge = badgeObject->AddComponent<engine::RectTransform>();
    badge->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    badge->SetPivot({0.0f, 1.0f});
    badge->SetSizeDelta({44.0f, 28.0f});
    auto* badgeBack = badgeObject->AddComponent<engine::Image>();
    badgeBack->color = {0.96f, 0.77f, 0.19f, 1.0f};
    badgeBack->raycastTarget = false;
    engine::GameObject* badgeText = scene_.CreateObject("Label", &badgeObject->transform());
    badgeText->AddComponent<engine::RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    auto* ad = badgeText->AddComponent<engine::Text>();
    ad->text = "Ad";
    ad->fontSize = 20;
    ad->fontStyle = engine::FontStyle::Bold;
    ad->alignment = engine::TextAnchor::MiddleCenter;
    ad->color = {0.2f, 0.2f, 0.2f, 1.0f};
    ad->raycastTarget = false;

    engine::GameObject* noteObject = scene_.CreateObject("Note", &stripObject->transform());
    noteObject->AddComponent<engine::RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    auto* note = noteObject->AddComponent<engine::Text>();
    note->text = "Banner ad";
    note->fontSize = 30;
    note->alignment = engine::TextAnchor::MiddleCenter;
    note->color = {0.45f, 0.47f, 0.5f, 1.0f};
    note->raycastTarget = false;

    root_ = root;
    strip_ = strip;
}

}  // namespace desktop
