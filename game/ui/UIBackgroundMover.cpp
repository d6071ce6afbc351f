/*
 * Scrolls background tiles sideways and loops the first two. Each update moves every tile by the
 * same step, and when one of the pair passes its threshold the other is placed a fixed spacing
 * after it. With fewer than two usable tiles the movement still runs but nothing loops.
 */
#include "game/ui/UIBackgroundMover.h"

#include "engine/core/Log.h"
#include "engine/time/FrameTime.h"

ENGINE_REGISTER_COMPONENT(UIBackgroundMover)

namespace {

// The tiles' art: where each is re-placed, and the top edges that line up with it.
constexpr float kTile0Threshold = -1093.0f;
constexpr float kTile1Threshold = -1349.0f;
constexpr float kTileSpacing = 2811.0f;
constexpr float kTile1Top = -680.14f;
constexpr float kTile0Top = -880.14f;

// Moves the tile horizontally at its current height, then sets its top edge and leaves the right
// offset alone.
void Place(engine::RectTransform& tile, float x, float top) {
    tile.SetAnchoredPosition({x, tile.AnchoredPosition().y});
    tile.SetOffsetMax({tile.OffsetMax().x, top});
}

}  // namespace

void UIBackgroundMover::Declare(engine::FieldList<UIBackgroundMover>& f) {
    f.Field("Mover", &UIBackgroundMover::Mover).Field("Speed", &UIBackgroundMover::Speed);
}

void UIBackgroundMover::Awake() {
    if (Mover.size() < 2 || !Mover[0] || !Mover[1])
        engine::Log::Warning("[UIBackgroundMover] " + gameObject().transform().Path() +
                             ": needs two tiles in Mover; it only scrolls");
}

void UIBackgroundMover::Update() {
    // Scaled by frame time; a positive Speed moves the tiles left.
    const float step = Speed * Time().DeltaTime();
    for (const auto& ref : Mover)
        if (engine::RectTransform* tile = ref.Get()) {
            const glm::vec2 p = tile->AnchoredPosition();
            tile->SetAnchoredPosition({p.x - step, p.y});
        }

    if (Mover.size() < 2) return;
    engine::RectTransform* tile0 = Mover[0].Get();
    engine::RectTransform* tile1 = Mover[1].Get();
    if (!tile0 || !tile1) return;
    // Both tests every frame, the second seeing what the first placed.
    if (tile0->AnchoredPosition().x < kTile0Threshold)
        Place(*tile1, tile0->AnchoredPosition().x + kTileSpacing, kTile1Top);
    // Measured from the other tile's actual position, so overshooting the threshold opens no gap:
    // tile 1 at -1350 puts tile 0 at 1461. Repeating this on later frames keeps the same spacing,
    // as both tiles move by equal steps.
    if (tile1->AnchoredPosition().x < kTile1Threshold)
        Place(*tile0, tile1->AnchoredPosition().x + kTileSpacing, kTile0Top);
}
