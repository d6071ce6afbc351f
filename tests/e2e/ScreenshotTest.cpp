#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/autopilot/Autopilot.h"
#include "desktop/Desktop.h"
#include "desktop/RgbImage.h"
#include "e2e/support/GameRun.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"

// Pictures of the game as a player sees it, rendered offscreen and read back. They are
// kept under the build folder for people to look at.
namespace {

using Pixel = std::array<std::uint8_t, 3>;

std::filesystem::path ArtifactPath(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(BURGER_EXE).parent_path() / "artifacts" / "e2e";
    std::filesystem::create_directories(dir);
    return dir / name;
}

// Same hue as `want` (lighting scales all channels alike), not too dark.
bool HasColour(const Pixel& p, const engine::Color& want) {
    float m = std::max({p[0], p[1], p[2]}) / 255.0f;
    float w = std::max({want.r, want.g, want.b});
    if (m < 0.15f || w <= 0.0f) return false;
    const float got[3] = {p[0] / 255.0f / m, p[1] / 255.0f / m, p[2] / 255.0f / m};
    const float exp[3] = {want.r / w, want.g / w, want.b / w};
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - exp[i]) > 0.22f) return false;
    return true;
}

// Share of a grid of points around a shape's projected centre that show its colour.
float ShareOfShapeColour(engine::Scene& scene, const desktop::RgbImage& img, const engine::ShapeRenderer& shape,
                         int radius) {
    engine::Camera* cam = engine::Camera::Main(scene);
    glm::vec3 s = cam->WorldToScreenPoint(shape.WorldBounds().center);
    int hits = 0, total = 0;
    for (int dy = -radius; dy <= radius; dy += 2)
        for (int dx = -radius; dx <= radius; dx += 2) {
            int x = static_cast<int>(s.x) + dx, y = img.height - 1 - (static_cast<int>(s.y) + dy);
            if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
            ++total;
            hits += HasColour(img.At(x, y), shape.color);
        }
    return total ? float(hits) / float(total) : 0.0f;
}

// Share of the whole picture that shows `want`.
float ShareOfColour(const desktop::RgbImage& img, const engine::Color& want) {
    int hits = 0, total = 0;
    for (int y = 0; y < img.height; y += 4)
        for (int x = 0; x < img.width; x += 4, ++total) hits += HasColour(img.At(x, y), want);
    return total ? float(hits) / float(total) : 0.0f;
}

const engine::ShapeRenderer* FindShape(engine::Scene& scene, const std::string& hex, const std::string& objectName = "") {
    engine::Color want{};
    int r, g, b;
    std::sscanf(hex.c_str(), "#%02x%02x%02x", &r, &g, &b);
    want = {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
    for (auto* s : scene.FindObjectsOfType<engine::ShapeRenderer>())
        if (std::abs(s->color.r - want.r) < 0.01f && std::abs(s->color.g - want.g) < 0.01f &&
            std::abs(s->color.b - want.b) < 0.01f && (objectName.empty() || s->gameObject().name == objectName))
            return s;
    return nullptr;
}

// Columns of a label's screen rectangle that hold pixels unlike the rectangle's corner.
int InkColumns(const desktop::RgbImage& img, const engine::Rect& r) {
    int x0 = std::max(0, int(r.x)), x1 = std::min(img.width - 1, int(r.x + r.width));
    int y0 = std::max(0, img.height - 1 - int(r.y + r.height)), y1 = std::min(img.height - 1, img.height - 1 - int(r.y));
    if (x0 >= x1 || y0 >= y1) return 0;
    Pixel bg = img.At(x0, y0);
    int columns = 0;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            Pixel p = img.At(x, y);
            if (std::abs(p[0] - bg[0]) + std::abs(p[1] - bg[1]) + std::abs(p[2] - bg[2]) > 120) {
                ++columns;
                break;
            }
        }
    return columns;
}

engine::Text* TextAt(engine::Scene& scene, const char* path) {
    engine::GameObject* o = scene.Find(path);
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

struct Shot {
    GameSession session;
    desktop::RgbImage image;
};

// Opens the saved game in `dir`, lets the autopilot play `frames` frames while rendering,
// and reads the last picture back.
bool TakeShot(Shot& shot, const std::string& dir, const std::string& lang, bool fresh, int frames,
              const std::string& file, const std::function<bool(engine::Scene&)>& playUntil = nullptr) {
    AppOptions o;
    o.saveDir = dir;
    o.lang = lang;
    o.fresh = fresh;
    o.seed = 11;
    o.clock = "2027-01-01T12:00";
    if (auto error = shot.session.Open(o, true)) {
        ADD_FAILURE() << *error;
        return false;
    }
    Autopilot pilot(shot.session.scene());
    // Play unrendered until the moment worth a picture (at most ten game minutes).
    for (int f = 0; playUntil && f < 60 * 600 && !playUntil(shot.session.scene()); ++f) {
        shot.session.Platform().clock.Advance(1.0f / 60);
        pilot.Step();
        shot.session.scene().Tick(1.0f / 60);
    }
    desktop::ScreenshotOptions s;
    s.beforeTick = [&](engine::Scene&, float dt) {
        shot.session.Platform().clock.Advance(dt);
        pilot.Step();
        return true;
    };
    std::string path = ArtifactPath(file).string();
    if (!desktop::RenderScreenshot(shot.session.scene(), frames, path, s)) return false;
    auto img = desktop::ReadPng(path);
    if (!img) return false;
    shot.image = std::move(*img);
    return true;
}

TEST(ScreenshotTest, NewGameShowsTheRestaurantTheHudAndAKoreanHint) {
    e2e::TempDir dir;
    Shot shot;
    // Long enough for the face editor to be closed and the tutorial's fly-over to end.
    // The first tutorial hint that the autopilot's play brings up.
    // (Closing the face editor shows "Buy a Table" before any play: the picture waits for the next hint.)
    auto hintShown = [](engine::Scene& s) {
        engine::Text* t = TextAt(s, "UI/Hint");
        return t && !t->text.empty() && t->text != "테이블을 구입하세요" && t->gameObject().ActiveInHierarchy();
    };
    ASSERT_TRUE(TakeShot(shot, dir.str(), "ko", true, 3, "new-game-ko.png", hintShown));
    engine::Scene& scene = shot.session.scene();

    const engine::ShapeRenderer* floor = FindShape(scene, "#dcc7a1", "Floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_GT(ShareOfColour(shot.image, floor->color), 0.2f) << "the floor in its colour";
    const engine::ShapeRenderer* counter = FindShape(scene, "#d35400");
    ASSERT_NE(counter, nullptr);
    EXPECT_GT(ShareOfShapeColour(scene, shot.image, *counter, 6), 0.3f) << "a counter in its colour";

    for (const char* path : {"UI/TopBar/Money/Text", "UI/TopBar/Cash/Text"}) {
        SCOPED_TRACE(path);
        engine::Text* t = TextAt(scene, path);
        ASSERT_NE(t, nullptr);
        auto* rt = t->gameObject().GetComponent<engine::RectTransform>();
        EXPECT_GE(InkColumns(shot.image, engine::RectUtility::ScreenBounds(*rt)), 4) << "digits drawn as glyphs";
    }
    engine::Text* hint = TextAt(scene, "UI/Hint");
    ASSERT_NE(hint, nullptr);

    ASSERT_TRUE(hintShown(scene)) << "no hint came up";
    EXPECT_TRUE(static_cast<unsigned char>(hint->text[0]) >= 0xEA) << "a Hangul hint: " << hint->text;
    auto* rt = hint->gameObject().GetComponent<engine::RectTransform>();
    // Hangul syllables are wide and dense: a glyph missing from the font would leave gaps.
    EXPECT_GE(InkColumns(shot.image, engine::RectUtility::ScreenBounds(*rt)), 60) << hint->text;
}

TEST(ScreenshotTest, GrownRestaurantAfterAutoplay) {
    e2e::TempDir dir;
    e2e::GameRun grow = e2e::RunGame({"--autoplay", "--fresh", "--minutes", "20", "--seed", "3", "--save-dir", dir.str(),
                                      "--clock", "2027-01-01T12:00"});
    ASSERT_EQ(grow.exitStatus, 0) << grow.err;
    ASSERT_GE(grow.Number("spots bought"), 3) << grow.out;
    Shot shot;
    ASSERT_TRUE(TakeShot(shot, dir.str(), "en", false, 120, "grown-restaurant.png"));
    engine::Scene& scene = shot.session.scene();
    const engine::ShapeRenderer* floor = FindShape(scene, "#dcc7a1", "Floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_GT(ShareOfColour(shot.image, floor->color), 0.1f);
    engine::Text* money = TextAt(scene, "UI/TopBar/Money/Text");
    ASSERT_NE(money, nullptr);
    auto* rt = money->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_GE(InkColumns(shot.image, engine::RectUtility::ScreenBounds(*rt)), 4);
}

}  // namespace
