#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Rect.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectUtility.h"
#include "game/ui/UIBackgroundMover.h"
#include "tests/support/ShippedRestaurant.h"

namespace {

// Two tiles the size of the art, side by side in a background; Speed 64 with frames of
// 1/64 s moves them one unit a frame.
struct BackgroundFixture {
    BackgroundFixture(float x0, float x1, float speed = 64.0f, int tiles = 2) {
        auto* root = scene.CreateObject("Background");
        root->SetActive(false);
        tile0 = MakeTile("Tile0", root, {x0, 12.0f});
        tile1 = MakeTile("Tile1", root, {x1, -7.0f});
        mover = root->AddComponent<UIBackgroundMover>();
        mover->Mover = {tile0, tile1};
        mover->Mover.resize(tiles);
        mover->Speed = speed;
        root->SetActive(true);
    }

    engine::RectTransform* MakeTile(const char* name, engine::GameObject* root, glm::vec2 at) {
        auto* o = scene.CreateObject(name, &root->transform());
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta({2811.0f, 1560.0f});
        rt->SetAnchoredPosition(at);
        return rt;
    }

    void Frame() { scene.Tick(1.0f / 64); }

    engine::Scene scene;
    engine::RectTransform* tile0 = nullptr;
    engine::RectTransform* tile1 = nullptr;
    UIBackgroundMover* mover = nullptr;
};

}  // namespace

TEST(UIBackgroundMoverTest, TileOnePlacedOnceTileZeroPassesItsThreshold) {
    BackgroundFixture f(-1092.0f, 1719.0f);
    const glm::vec2 top1 = f.tile1->OffsetMax();
    const glm::vec2 bottom1 = f.tile1->OffsetMin();
    f.Frame();
    EXPECT_FLOAT_EQ(f.tile0->AnchoredPosition().x, -1093.0f);  // not past it: strictly less
    EXPECT_FLOAT_EQ(f.tile1->AnchoredPosition().x, 1718.0f);
    EXPECT_FLOAT_EQ(f.tile1->OffsetMax().y, top1.y);

    f.Frame();
    EXPECT_FLOAT_EQ(f.tile0->AnchoredPosition().x, -1094.0f);
    EXPECT_FLOAT_EQ(f.tile1->AnchoredPosition().x, 1717.0f);
    // Only the top edge moves (the anchored y follows the box's centre).
    EXPECT_FLOAT_EQ(f.tile1->OffsetMax().y, -680.14f);
    EXPECT_FLOAT_EQ(f.tile1->OffsetMax().x, top1.x - 2.0f);
    EXPECT_FLOAT_EQ(f.tile1->OffsetMin().x, bottom1.x - 2.0f);
    EXPECT_FLOAT_EQ(f.tile1->OffsetMin().y, bottom1.y);
}

TEST(UIBackgroundMoverTest, TileZeroJumpsAheadOnceTileOnePassesItsThreshold) {
    BackgroundFixture f(1001.0f, -1349.0f);
    const glm::vec2 top1 = f.tile1->OffsetMax();
    f.Frame();
    EXPECT_FLOAT_EQ(f.tile1->AnchoredPosition().x, -1350.0f);
    EXPECT_FLOAT_EQ(f.tile0->AnchoredPosition().x, 1461.0f);
    EXPECT_FLOAT_EQ(f.tile0->OffsetMax().y, -880.14f);
    EXPECT_FLOAT_EQ(f.tile1->OffsetMax().y, top1.y);  // the first test did nothing
}

TEST(UIBackgroundMoverTest, SecondTestSeesWhatTheFirstPlacedInTheSameFrame) {
    // Tile 0 passes; tile 1 is placed to its right and so cannot pass in this frame.
    BackgroundFixture f(-1200.0f, -1400.0f);
    f.Frame();
    EXPECT_FLOAT_EQ(f.tile0->AnchoredPosition().x, -1201.0f);
    EXPECT_FLOAT_EQ(f.tile1->AnchoredPosition().x, 1610.0f);
    EXPECT_FLOAT_EQ(f.tile1->OffsetMax().y, -680.14f);
}

TEST(UIBackgroundMoverTest, LeapfrogsForeverWithinTheArt) {
    BackgroundFixture f(0.0f, 2811.0f, 512.0f);
    const float bottom0 = f.tile0->OffsetMin().y, bottom1 = f.tile1->OffsetMin().y;
    float minX = 0.0f, maxX = 0.0f;
    for (int i = 0; i < 64 * 60; ++i) {  // a minute at 8 units a frame
        f.Frame();
        for (auto* t : {f.tile0, f.tile1}) {
            minX = std::min(minX, t->AnchoredPosition().x);
            maxX = std::max(maxX, t->AnchoredPosition().x);
        }
        // Whichever tile leads, the other is one tile length behind it.
        ASSERT_NEAR(std::abs(f.tile0->AnchoredPosition().x - f.tile1->AnchoredPosition().x), 2811.0f, 8.5f)
            << "frame " << i;
    }
    // Tile 1 is held beside tile 0 until it passes -1349 itself, so the lowest point is
    // about -1349 - 2811; the scroll never runs off.
    EXPECT_GE(minX, -1349.0f - 2811.0f - 16.0f);
    EXPECT_LE(maxX, 2811.0f);
    // Re-placing sets the top edges only; the bottoms never move.
    EXPECT_FLOAT_EQ(f.tile0->OffsetMin().y, bottom0);
    EXPECT_FLOAT_EQ(f.tile1->OffsetMin().y, bottom1);
    EXPECT_FLOAT_EQ(f.tile0->OffsetMax().y, -880.14f);
    EXPECT_FLOAT_EQ(f.tile1->OffsetMax().y, -680.14f);
}

TEST(UIBackgroundMoverTest, ExtraTilesOnlyScroll) {
    BackgroundFixture f(-1100.0f, 1800.0f);
    auto* extra = f.MakeTile("Extra", f.scene.Find("Background"), {-5000.0f, 3.0f});
    f.mover->Mover.push_back(extra);
    f.Frame();
    EXPECT_FLOAT_EQ(extra->AnchoredPosition().x, -5001.0f);
    EXPECT_FLOAT_EQ(extra->AnchoredPosition().y, 3.0f);
}

TEST(UIBackgroundMoverTest, TooFewTilesScrollWithoutWrapping) {
    struct Case {
        const char* name;
        int tiles;  // of the two the fixture makes, how many are in the list
        bool destroyTile1;
        bool warns;
    };
    const Case cases[] = {
        {"empty list", 0, false, true},
        {"one tile", 1, false, true},
        {"second tile destroyed later", 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture cap;
        BackgroundFixture f(-1200.0f, 5000.0f, 64.0f, c.tiles);
        EXPECT_EQ(cap.Contains("[UIBackgroundMover] Background: needs two tiles", engine::LogLevel::Warning), c.warns);
        engine::RectTransform* tile1 = f.tile1;
        if (c.destroyTile1) {
            f.scene.Destroy(&f.tile1->gameObject());
            tile1 = nullptr;
        }
        f.Frame();
        f.Frame();
        // Tile 0 is far past its threshold, yet nothing is re-placed.
        EXPECT_FLOAT_EQ(f.tile0->AnchoredPosition().x, c.tiles > 0 ? -1202.0f : -1200.0f);
        if (tile1) {
            EXPECT_FLOAT_EQ(tile1->AnchoredPosition().x, c.tiles > 1 ? 4998.0f : 5000.0f);
        }
    }
}

TEST(UIBackgroundMoverTest, ShippedBackgroundAlwaysCoversTheScreenWidth) {
    fixture::ShippedRestaurant s;
    ASSERT_TRUE(s.Open());
    s.Step(1.0f / 64);
    engine::GameObject* panel = &s.At("FaceEditor/Panel");
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    auto* t0 = &s.Get<engine::RectTransform>("FaceEditor/Panel/ScrollBackground/Tile0");
    auto* t1 = &s.Get<engine::RectTransform>("FaceEditor/Panel/ScrollBackground/Tile1");
    ASSERT_NE(t0, nullptr);
    ASSERT_NE(t1, nullptr);
    const float width = static_cast<float>(engine::GetScreen(*s.scene).width);
    const float start = t0->AnchoredPosition().x;
    // Past a whole leapfrog of both tiles (two tile lengths).
    for (int i = 0; i < 4 * 150; ++i) {
        s.Step(0.25f);
        if (!panel->ActiveInHierarchy()) panel->SetActive(true);
        const engine::Rect a = engine::RectUtility::ScreenBounds(*t0), b = engine::RectUtility::ScreenBounds(*t1);
        const engine::Rect& left = a.x < b.x ? a : b;
        const engine::Rect& right = a.x < b.x ? b : a;
        ASSERT_LE(left.x, 0.5f) << "frame " << i;
        ASSERT_GE(right.x + right.width, width - 0.5f) << "frame " << i;
        ASSERT_LE(right.x, left.x + left.width + 0.5f) << "a gap between the tiles at frame " << i;
    }
    EXPECT_NE(t0->AnchoredPosition().x, start);
}
