/*
 * Checks which points of an icon sprite are covered, how a sprite's rect is fitted to its texture,
 * and when a texture holds pixels of its own. The objects are built directly, without a scene, and
 * their size and rect fields are changed between reads to see that the results follow.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

TEST(SpriteTest, IconShapesCoverWhatTheirOutlineEncloses) {
    struct Case {
        SpriteShape shape;
        glm::vec2 uv;
        float alpha;
    };
    // The uv runs from 0 to 1 with v pointing up. A diamond covers points whose distances from the
    // centre in u and v add up to at most 0.5: (0.1, 0.1) gives 0.8 and is outside, (0.5, 0.9)
    // gives 0.4 and is inside.
    const Case cases[] = {
        {SpriteShape::Box, {0.01f, 0.99f}, 1},
        {SpriteShape::Circle, {0.5f, 0.5f}, 1},
        {SpriteShape::Circle, {0.05f, 0.05f}, 0},
        {SpriteShape::Circle, {0.5f, 0.01f}, 1},
        {SpriteShape::RoundedBox, {0.01f, 0.01f}, 0},  // the cut corner
        {SpriteShape::RoundedBox, {0.01f, 0.5f}, 1},
        {SpriteShape::Triangle, {0.5f, 0.95f}, 1},     // apex up
        {SpriteShape::Triangle, {0.1f, 0.9f}, 0},
        {SpriteShape::Triangle, {0.05f, 0.02f}, 1},    // base
        {SpriteShape::Diamond, {0.1f, 0.1f}, 0},
        {SpriteShape::Diamond, {0.5f, 0.9f}, 1},
        {SpriteShape::Box, {1.5f, 0.5f}, 0},           // outside the sprite
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        SCOPED_TRACE(c.uv.x);
        SCOPED_TRACE(c.uv.y);
        Sprite s;
        s.shape = c.shape;
        s.size = {64, 64};
        // The radius is in the same units as size, so each rounded corner takes up a quarter of
        // the side.
        s.cornerRadius = 16;
        EXPECT_EQ(s.AlphaAt(c.uv), c.alpha);
    }
}

TEST(SpriteTest, TextureRectIsClippedToTheTexture) {
    Texture2D tex;
    tex.width = 128;
    tex.height = 64;
    Sprite s;
    EXPECT_EQ(s.TextureRect(), (Rect{0, 0, 64, 64})) << "an icon is its own size";
    s.texture = &tex;
    EXPECT_EQ(s.TextureRect(), (Rect{0, 0, 128, 64})) << "no rect: the whole texture";
    s.rect = {96, 32, 64, 64};
    // From x = 96 only 128 - 96 = 32 of the 64 pixels fit, and from y = 32 only 64 - 32 = 32.
    EXPECT_EQ(s.TextureRect(), (Rect{96, 32, 32, 32}));
    EXPECT_EQ(s.Size(), glm::vec2(32, 32));
    EXPECT_EQ(s.AlphaAt({0.0f, 0.0f}), 1.0f);
}

TEST(SpriteTest, TexturePixelsAreMadeOnFirstWriteAndReadSafely) {
    Texture2D tex;
    tex.width = 4;
    tex.height = 2;
    tex.color = {0, 0, 1, 1};
    EXPECT_FALSE(tex.HasPixels());
    EXPECT_EQ(tex.GetPixel(1, 1), tex.color);
    tex.SetPixel(3, 1, Color::White());
    tex.SetPixel(9, 9, Color::Black());  // outside: nothing
    EXPECT_TRUE(tex.HasPixels());
    EXPECT_EQ(tex.GetPixel(3, 1), Color::White());
    // The read at (7, 5) is clamped to (3, 1), the pixel set to white above.
    EXPECT_EQ(tex.GetPixel(7, 5), Color::White()) << "outside reads clamp to the edge";
    EXPECT_EQ(tex.GetPixel(0, 0), tex.color);
    // Data changing the size under generated pixels must not read past them.
    tex.width = 40;
    EXPECT_FALSE(tex.HasPixels());
    // The stored 4 by 2 pixels no longer match the size, so the read falls back to the plain
    // colour.
    EXPECT_EQ(tex.GetPixel(39, 1), tex.color);
    tex.Resize(2, 2);
    EXPECT_TRUE(tex.Pixels().empty());
}

}  // namespace
