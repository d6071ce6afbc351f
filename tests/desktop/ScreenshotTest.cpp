#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "desktop/Desktop.h"
#include "engine/core/Log.h"
#include "tests/desktop/RenderFixture.h"

using namespace desktoptest;
using desktop::RgbImage;

namespace {

bool Near(const std::array<std::uint8_t, 3>& got, const std::array<int, 3>& want, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance) return false;
    return true;
}

std::string Show(const std::array<std::uint8_t, 3>& p) {
    return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) + ")";
}

PixelRect Grow(const PixelRect& r, int by) { return {r.x0 - by, r.y0 - by, r.x1 + by, r.y1 + by}; }
int Area(const PixelRect& r) { return (r.x1 - r.x0) * (r.y1 - r.y0); }

// The fixture scene rendered once through the public screenshot call, read back from
// the PNG it wrote; every test looks at a different part of the picture.
class FixtureShot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scene_ = new engine::Scene();
        fixture_ = BuildFixture(*scene_);
        ok_ = desktop::RenderScreenshot(*scene_, 3, ArtifactPath("fixture.png"));
        if (ok_) image_ = desktop::ReadPng(ArtifactPath("fixture.png"));
    }
    static void TearDownTestSuite() {
        delete scene_;
        scene_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(ok_) << "offscreen rendering failed";
        ASSERT_TRUE(image_.has_value()) << "the PNG cannot be read back";
    }
    static const RgbImage& Img() { return *image_; }
    static PixelRect RectOf(const engine::Component* c) { return ScreenRectOf(*c->gameObject().GetComponent<engine::RectTransform>(), 1280); }

    static inline engine::Scene* scene_ = nullptr;
    static inline Fixture fixture_;
    static inline bool ok_ = false;
    static inline std::optional<RgbImage> image_;
};

TEST_F(FixtureShot, PictureHasTheScreenSize) {
    EXPECT_EQ(Img().width, 720);
    EXPECT_EQ(Img().height, 1280);
}

TEST_F(FixtureShot, BoxesShowTheirColoursLitFromAbove) {
    // Top faces face the light: ambient 0.5 + light 0.5 gives the colour itself, through
    // the shoulder that keeps full colours off white; faces toward the camera are upright
    // and get the ambient half.
    const struct {
        const char* name;
        engine::ShapeRenderer* box;
    } cases[] = {{"red", fixture_.red}, {"green", fixture_.green}, {"blue", fixture_.blue}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 centre = c.box->transform().Position();
        const engine::Color col = c.box->color;
        const glm::ivec2 top = PixelOf(*fixture_.main, centre + glm::vec3(0.0f, 0.5f, 0.0f), 1280);
        const glm::ivec2 front = PixelOf(*fixture_.main, centre + glm::vec3(0.0f, 0.0f, -0.5f), 1280);
        ASSERT_GT(top.y, 620) << "the sample must lie below the HUD";
        EXPECT_TRUE(Near(Img().At(top.x, top.y), Expected(FullyLit(col)), 10)) << Show(Img().At(top.x, top.y));
        EXPECT_TRUE(Near(Img().At(front.x, front.y), Expected({col.r * 0.5f, col.g * 0.5f, col.b * 0.5f, 1.0f}), 10))
            << Show(Img().At(front.x, front.y));
    }
}

TEST_F(FixtureShot, BackgroundIsTheCameraClearColour) {
    EXPECT_TRUE(Near(Img().At(360, 1200), Expected(kBackground), 2)) << Show(Img().At(360, 1200));
}

TEST_F(FixtureShot, CameraLeavesOutLayersOffItsMask) {
    const glm::ivec2 p = PixelOf(*fixture_.main, fixture_.hidden->transform().Position(), 1280);
    ASSERT_GT(p.y, 620);
    EXPECT_TRUE(Near(Img().At(p.x, p.y), Expected(kBackground), 4)) << Show(Img().At(p.x, p.y));
}

TEST_F(FixtureShot, HudNumbersAreDrawnAsGlyphsInTheirBox) {
    const PixelRect r = RectOf(fixture_.coins);
    const int ink = CountDiffering(Img(), r, kBackground);
    // Five glyphs at 64 units: a real share of the box, far from all of it.
    EXPECT_GT(ink, Area(r) / 20);
    EXPECT_LT(ink, Area(r) / 2);
    // Nothing spills out of the label's box.
    EXPECT_EQ(CountDiffering(Img(), Grow(r, 12), kBackground) - ink, 0);
}

TEST_F(FixtureShot, KoreanHintIsDrawnAcrossItsRun) {
    const PixelRect r = RectOf(fixture_.hint);
    // Nine syllables at 44 units run about 400 pixels: every stretch of that has ink,
    // which a fallback '?' per character or a missing glyph would not give.
    const int step = 40;
    for (int x = r.x0; x < r.x0 + 9 * step; x += step) {
        SCOPED_TRACE(x);
        EXPECT_GT(CountDiffering(Img(), {x, r.y0, x + step, r.y1}, kBackground), 60);
    }
    EXPECT_EQ(CountDiffering(Img(), {r.x0 + 430, r.y0, r.x1, r.y1}, kBackground), 0) << "the run ends where it should";
}

TEST_F(FixtureShot, RichTextRunsTakeTheirColours) {
    const PixelRect r = RectOf(fixture_.rich);
    const auto red = [](int cr, int cg, int cb) { return cr > 180 && cg < 70 && cb < 90; };
    const auto green = [](int cr, int cg, int cb) { return cg > 180 && cr < 70 && cb < 90; };
    EXPECT_GT(CountWhere(Img(), r, red), 200);
    EXPECT_GT(CountWhere(Img(), r, green), 200);
    // "RED" comes first: no green left of where the red word ends, no red after it.
    int lastRed = -1, firstGreen = 1 << 20;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const auto p = Img().At(x, y);
            if (red(p[0], p[1], p[2])) lastRed = std::max(lastRed, x);
            if (green(p[0], p[1], p[2])) firstGreen = std::min(firstGreen, x);
        }
    EXPECT_LT(lastRed, firstGreen);
}

TEST_F(FixtureShot, HorizontalFillShowsItsLeftPart) {
    const PixelRect r = RectOf(fixture_.halfFill);
    const int mid = (r.x0 + r.x1) / 2;
    const auto white = [](int cr, int cg, int cb) { return cr > 240 && cg > 240 && cb > 240; };
    EXPECT_GE(CountWhere(Img(), {r.x0 + 2, r.y0 + 2, mid - 2, r.y1 - 2}, white), Area({r.x0 + 2, r.y0 + 2, mid - 2, r.y1 - 2}));
    EXPECT_EQ(CountDiffering(Img(), {mid + 2, r.y0, r.x1, r.y1}, kBackground), 0);
}

TEST_F(FixtureShot, RadialFillSweepsClockwiseFromTheTop) {
    const PixelRect r = RectOf(fixture_.quarterDial);
    const int mx = (r.x0 + r.x1) / 2, my = (r.y0 + r.y1) / 2;
    // A quarter of a circle from twelve o'clock to three: the upper right quadrant only.
    const struct {
        const char* quadrant;
        PixelRect area;
        bool filled;
    } cases[] = {{"upper right", {mx + 5, my - 30, mx + 30, my - 5}, true},
                 {"upper left", {mx - 30, my - 30, mx - 5, my - 5}, false},
                 {"lower left", {mx - 30, my + 5, mx - 5, my + 30}, false},
                 {"lower right", {mx + 5, my + 5, mx + 30, my + 30}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quadrant);
        const int ink = CountDiffering(Img(), c.area, kBackground);
        if (c.filled) EXPECT_EQ(ink, Area(c.area));
        else EXPECT_EQ(ink, 0);
    }
}

TEST_F(FixtureShot, HalfTransparentImageBlendsEvenlyToItsEdges) {
    const PixelRect r = RectOf(fixture_.faded);
    const auto inside = Img().At((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
    const auto bg = Expected(kBackground);
    EXPECT_TRUE(Near(inside, {(255 + bg[0]) / 2, (255 + bg[1]) / 2, (255 + bg[2]) / 2}, 3)) << Show(inside);
    // The smoothed edge must not paint twice over the inside (a brighter outline).
    const auto brighter = [&](int cr, int, int) { return cr > inside[0] + 4; };
    EXPECT_EQ(CountWhere(Img(), Grow(r, 2), brighter), 0);
}

TEST_F(FixtureShot, MaskClipsWhatOverflowsTheView) {
    const PixelRect view = RectOf(fixture_.clipView);
    const auto red = [](int cr, int cg, int cb) { return cr > 240 && cg < 15 && cb < 15; };
    EXPECT_EQ(CountWhere(Img(), view, red), Area(view));
    // The child image reaches 100 units left of and above the view, and is cut off there.
    EXPECT_EQ(CountWhere(Img(), {view.x0 - 40, view.y0, view.x0 - 1, view.y1}, red), 0);
    EXPECT_EQ(CountWhere(Img(), {view.x0, view.y0 - 40, view.x1, view.y0 - 1}, red), 0);
}

TEST_F(FixtureShot, RawImageShowsThePreviewCamerasPicture) {
    const PixelRect r = RectOf(fixture_.previewImage);
    const auto centre = Img().At((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
    const auto magentaish = [](int cr, int cg, int cb) { return cr > 90 && cb > 90 && cg < 40; };
    EXPECT_TRUE(magentaish(centre[0], centre[1], centre[2])) << Show(centre);
    // The preview was cleared transparent: around the ball the HUD's background shows.
    EXPECT_TRUE(Near(Img().At(r.x0 + 3, r.y0 + 3), Expected(kBackground), 3)) << Show(Img().At(r.x0 + 3, r.y0 + 3));
}

TEST(Screenshot, UnwritablePathFailsWithAMessage) {
    engine::Scene scene;
    BuildFixture(scene);
    const std::string blocker = ArtifactPath("not-a-directory");
    std::FILE* f = std::fopen(blocker.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    engine::LogCapture log;
    EXPECT_FALSE(desktop::RenderScreenshot(scene, 1, blocker + "/shot.png"));
    EXPECT_TRUE(log.Contains("[Desktop] cannot write", engine::LogLevel::Error));
}

}  // namespace
