#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "desktop/Desktop.h"
#include "desktop/GameWindow.h"
#include "desktop/GlRenderer.h"
#include "desktop/RgbImage.h"
#include "tests/support/GameRun.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ShippedPanels.h"
#include "engine/render/Light.h"
#include "engine/ui/UiInputSystem.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/ui/lighting/LightManager.h"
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
    o.autoplay = true;
    if (auto error = shot.session.Open(o, true)) {
        ADD_FAILURE() << *error;
        return false;
    }
    // Play unrendered until the moment worth a picture (at most ten game minutes).
    for (int f = 0; playUntil && f < 60 * 600 && !playUntil(shot.session.scene()); ++f) shot.session.Step(1.0f / 60);
    desktop::ScreenshotOptions s;
    s.step = [&](engine::Scene&, float dt) { return shot.session.Step(dt); };
    std::string path = ArtifactPath(file).string();
    if (!desktop::RenderScreenshot(shot.session.scene(), frames, path, s)) return false;
    auto img = desktop::ReadPng(path);
    if (!img) return false;
    shot.image = std::move(*img);
    return true;
}

TEST(ScreenshotTest, NewGameShowsTheRestaurantTheHudAndAKoreanHint) {
    fixture::TempFolder dir;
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
    fixture::TempFolder dir;
    e2e::GameRun grow = e2e::GrowRestaurant(dir);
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

// ---------------------------------------------------------------- pictures at hours and panels

namespace {

int Luminance(const Pixel& p) { return (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000; }

// A session on a copy of a saved game, ticked headless; pictures taken of it as it stands.
struct Still {
    fixture::TempFolder dir;
    GameSession session;

    bool Open(const std::filesystem::path& save, const std::string& lang, bool fresh) {
        if (!save.empty())
            std::filesystem::copy(save, dir.Path(), std::filesystem::copy_options::recursive |
                                                         std::filesystem::copy_options::overwrite_existing);
        AppOptions o;
        o.saveDir = dir.str();
        o.lang = lang;
        o.fresh = fresh;
        o.seed = 11;
        o.clock = "2027-01-01T12:00";
        if (auto error = session.Open(o, true)) {
            ADD_FAILURE() << *error;
            return false;
        }
        return true;
    }
    engine::Scene& scene() { return session.scene(); }
    void Tick(int frames, float timeOfDay = -1.0f) {
        for (int i = 0; i < frames; ++i) {
            HoldTime(timeOfDay);
            session.Step(1.0f / 60);
        }
    }
    void HoldTime(float timeOfDay) {
        if (timeOfDay < 0.0f) return;
        if (auto* lm = scene().FindObjectOfType<LightManager>()) lm->TimeOfDay = timeOfDay;
    }
    // Where the camera looks: the player stood on the dining floor's middle.
    void StandAt(const glm::vec3& at) {
        engine::GameObject* player = scene().Find("Player");
        ASSERT_NE(player, nullptr);
        player->transform().SetPosition(at);
    }
    // `first` runs before the first of `frames` drawn frames.
    bool Picture(const std::string& file, desktop::RgbImage& out, float timeOfDay = -1.0f, int frames = 3,
                 const std::function<void(engine::Scene&)>& first = nullptr) {
        desktop::ScreenshotOptions s;
        bool started = false;
        s.step = [&](engine::Scene& sc, float dt) {
            if (!started && first) first(sc);
            started = true;
            HoldTime(timeOfDay);
            return session.Step(dt);
        };
        const std::string path = ArtifactPath(file).string();
        if (!desktop::RenderScreenshot(scene(), frames, path, s)) return false;
        auto img = desktop::ReadPng(path);
        if (!img) return false;
        out = std::move(*img);
        return true;
    }
};

// The pixel showing a world point, if it is on the picture.
std::optional<Pixel> PixelAt(engine::Scene& scene, const desktop::RgbImage& img, const glm::vec3& world) {
    const glm::vec3 s = engine::Camera::Main(scene)->WorldToScreenPoint(world);
    const int x = static_cast<int>(s.x), y = img.height - 1 - static_cast<int>(s.y);
    if (s.z <= 0.0f || x < 0 || y < 0 || x >= img.width || y >= img.height) return std::nullopt;
    return img.At(x, y);
}

// A world-space element's box on the picture, through the main camera.
engine::Rect SeenThroughMainCamera(engine::Scene& scene, const engine::RectTransform& rt) {
    const engine::Camera* cam = engine::Camera::Main(scene);
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& c : rt.WorldCorners()) {
        const glm::vec2 p(cam->WorldToScreenPoint(c));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Points of the dining floor's top, every half unit.
std::vector<glm::vec3> FloorPoints(const engine::ShapeRenderer& floor) {
    const engine::Bounds b = floor.WorldBounds();
    std::vector<glm::vec3> points;
    for (float x = b.center.x - b.extents.x + 0.25f; x < b.center.x + b.extents.x; x += 0.5f)
        for (float z = b.center.z - b.extents.z + 0.25f; z < b.center.z + b.extents.z; z += 0.5f)
            points.push_back({x, b.center.y + b.extents.y + 0.001f, z});
    return points;
}

class GrownPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        grown_ = new fixture::TempFolder();
        e2e::GameRun run = e2e::GrowRestaurant(*grown_);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
    }
    static void TearDownTestSuite() {
        delete grown_;
        grown_ = nullptr;
    }
    static inline fixture::TempFolder* grown_ = nullptr;
};

}  // namespace

// Whether some shape other than `floor` may hide the floor at `world` from the main
// camera: the point falls inside the shape's bounds as projected on the picture.
bool Hidden(engine::Scene& scene, const engine::ShapeRenderer& floor, const glm::vec3& world) {
    const engine::Camera* cam = engine::Camera::Main(scene);
    const glm::vec2 p(cam->WorldToScreenPoint(world));
    for (const engine::ShapeRenderer* s : scene.FindObjectsOfType<engine::ShapeRenderer>()) {
        if (s == &floor || !s->IsActiveAndEnabled() || !cam->DrawsLayer(s->gameObject().layer)) continue;
        const engine::Bounds b = s->WorldBounds();
        if (b.center.y + b.extents.y <= world.y) continue;  // lies under the floor
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 corner = b.center + b.extents * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
            const glm::vec3 at = cam->WorldToScreenPoint(corner);
            if (at.z <= 0.0f) return true;
            lo = glm::min(lo, glm::vec2(at));
            hi = glm::max(hi, glm::vec2(at));
        }
        if (p.x >= lo.x - 2 && p.x <= hi.x + 2 && p.y >= lo.y - 2 && p.y <= hi.y + 2) return true;
    }
    return false;
}

int Median(std::vector<int> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// The restaurant at noon, at dusk and at midnight, from the middle of the dining floor.
// At noon the floor shows its own colour, no channel clipped to white. At dusk and at
// midnight the lamps hung over the floor light it in pools: under a lamp the floor is
// plainly brighter, and warmer, than between the pools; across a pool the light rises
// and falls smoothly, once, with its top under the lamp; between the pools the floor is
// dimmer yet still its warm colour, not night blue; and midnight is darker than dusk.
TEST_F(GrownPictures, TheRestaurantAtNoonDuskAndMidnight) {
    Still still;
    ASSERT_TRUE(still.Open(grown_->Path(), "en", false));
    still.Tick(120);
    still.StandAt({4.0f, 0.0f, -2.0f});
    still.Tick(30);
    const engine::ShapeRenderer* floor = FindShape(still.scene(), "#dcc7a1", "Floor");
    ASSERT_NE(floor, nullptr);
    const std::vector<glm::vec3> points = FloorPoints(*floor);

    desktop::RgbImage noon, dusk, midnight;
    ASSERT_TRUE(still.Picture("restaurant-noon.png", noon, 720.0f));
    ASSERT_TRUE(still.Picture("restaurant-dusk.png", dusk, 1090.0f));
    ASSERT_TRUE(still.Picture("restaurant-midnight.png", midnight, 0.0f));

    int seen = 0, floorHue = 0, clipped = 0;
    for (const glm::vec3& p : points) {
        const auto px = PixelAt(still.scene(), noon, p);
        if (!px) continue;
        ++seen;
        if (HasColour(*px, floor->color)) {
            ++floorHue;
            clipped += std::max({(*px)[0], (*px)[1], (*px)[2]}) >= 250;
        }
    }
    ASSERT_GT(seen, 500) << "the floor is in the picture";
    EXPECT_GT(floorHue, seen / 2) << "the floor keeps its hue at noon";
    EXPECT_EQ(clipped, 0) << "no floor pixel clipped to white";

    // The lamps hung over the dining floor, where their light falls.
    std::vector<glm::vec3> feet;
    const engine::Bounds fb = floor->WorldBounds();
    const float top = fb.center.y + fb.extents.y + 0.001f;
    for (engine::Light* l : still.scene().FindObjectsOfType<engine::Light>()) {
        const glm::vec3 at = l->transform().Position();
        if (l->type == engine::LightType::Directional || l->gameObject().name.rfind("Lamp", 0) != 0) continue;
        if (std::abs(at.x - fb.center.x) < fb.extents.x && std::abs(at.z - fb.center.z) < fb.extents.z && at.y < top + 4.0f)
            feet.push_back({at.x, top, at.z});
    }
    ASSERT_FALSE(feet.empty()) << "lamps hang over the dining floor";

    struct Light {
        std::vector<int> under, between, betweenRed, betweenBlue;
        int underRed = 0, underBlue = 0;
    };
    const auto measure = [&](const desktop::RgbImage& img) {
        Light out;
        for (const glm::vec3& p : points) {
            float nearest = 1e9f;
            for (const glm::vec3& f : feet) nearest = std::min(nearest, glm::length(glm::vec2(f.x - p.x, f.z - p.z)));
            const auto px = PixelAt(still.scene(), img, p);
            if (!px || Hidden(still.scene(), *floor, p)) continue;
            if (nearest < 1.0f) {
                out.under.push_back((*px)[0] + (*px)[1] + (*px)[2]);
                out.underRed += (*px)[0];
                out.underBlue += (*px)[2];
            } else if (nearest > 4.0f) {
                out.between.push_back((*px)[0] + (*px)[1] + (*px)[2]);
                out.betweenRed.push_back((*px)[0]);
                out.betweenBlue.push_back((*px)[2]);
            }
        }
        return out;
    };
    for (const auto& [name, img] : {std::pair<const char*, const desktop::RgbImage*>{"dusk", &dusk}, {"midnight", &midnight}}) {
        SCOPED_TRACE(name);
        const Light l = measure(*img);
        ASSERT_GE(l.under.size(), 10u) << "a lamp's pool is in the picture";
        ASSERT_GE(l.between.size(), 10u) << "floor between the pools is in the picture";
        EXPECT_GT(Median(l.under), Median(l.between) * 3 / 2) << "under a lamp " << Median(l.under) << ", between " << Median(l.between);
        EXPECT_GT(l.underRed, l.underBlue) << "the lamps' light is warm";
        EXPECT_GT(Median(l.betweenRed), Median(l.betweenBlue) + 8) << "the floor between the pools keeps its warm colour";
        EXPECT_GT(Median(l.between), 90) << "the floor between the pools can be seen";
    }
    EXPECT_GT(Median(measure(dusk).between), Median(measure(midnight).between) * 11 / 10) << "midnight is darker than dusk";

    // Across each pool in full view: every tenth of a unit along a line through the
    // lamp's foot, out to halfway to the next lamp (at most three and a half units).
    int pools = 0;
    for (const glm::vec3& foot : feet) {
        float reach = 3.5f;
        for (const glm::vec3& other : feet)
            if (other != foot) reach = std::min(reach, 0.5f * glm::length(glm::vec2(other.x - foot.x, other.z - foot.z)));
        const int steps = static_cast<int>(reach * 10.0f);
        if (steps < 25) continue;
        for (const glm::vec3 across : {glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f)}) {
            std::vector<int> line;
            for (int i = -steps; i <= steps; ++i) {
                const glm::vec3 p = foot + across * (0.1f * static_cast<float>(i));
                const auto px = PixelAt(still.scene(), midnight, p);
                if (!px || Hidden(still.scene(), *floor, p) || std::abs(p.x - fb.center.x) > fb.extents.x ||
                    std::abs(p.z - fb.center.z) > fb.extents.z)
                    break;
                line.push_back((*px)[0] + (*px)[1] + (*px)[2]);
            }
            if (line.size() != static_cast<std::size_t>(2 * steps + 1)) continue;
            ++pools;
            SCOPED_TRACE(::testing::Message() << "pool at " << foot.x << ", " << foot.z);
            const int top = *std::max_element(line.begin(), line.end());
            const int underLamp = *std::max_element(line.begin() + steps - 10, line.begin() + steps + 11);
            EXPECT_GE(underLamp, top - 3) << "brightest under the lamp";
            EXPECT_GT(top, line.front() * 3 / 2) << "a pool, brighter than its surroundings";
            EXPECT_GT(top, line.back() * 3 / 2) << "a pool, brighter than its surroundings";
            // One rise and one fall (a dip at the ends, where the next pool begins, is
            // no second pool), bar a level's noise; no step a player would see as an edge.
            // direction: 1 rising, -1 falling, 0 not yet known; extreme: the highest since
            // the rise began, or the lowest since the fall began.
            int peaks = 0, direction = 0, extreme = line.front(), steepest = 0;
            for (std::size_t i = 1; i < line.size(); ++i) {
                const int v = line[i];
                steepest = std::max(steepest, std::abs(v - line[i - 1]));
                if (direction == 0) {
                    if (std::abs(v - extreme) > 6) {
                        direction = v > extreme ? 1 : -1;
                        extreme = v;
                    }
                } else if (direction > 0) {
                    if (v > extreme) extreme = v;
                    else if (v < extreme - 6) ++peaks, direction = -1, extreme = v;
                } else {
                    if (v < extreme) extreme = v;
                    else if (v > extreme + 6) direction = 1, extreme = v;
                }
            }
            peaks += direction > 0;  // still rising at its end: the end is a top
            EXPECT_EQ(peaks, 1) << "the light rises and falls once";
            EXPECT_LE(steepest, 45) << "no hard edge";
        }
    }
    EXPECT_GE(pools, 1) << "a whole pool is in the picture";
}

// Every panel open over the grown restaurant, for people to look at; the layout check
// (PanelLayoutTest) holds them to their boxes.
TEST_F(GrownPictures, EveryPanelOpen) {
    for (const e2e::ShippedPanel& panel : e2e::ShippedPanels()) {
        SCOPED_TRACE(panel.name);
        Still still;
        ASSERT_TRUE(still.Open(grown_->Path(), "en", false));
        still.Tick(120, 720.0f);
        // Opened while drawn: its preview cameras film when it opens.
        bool opened = false;
        std::string file = "panel-" + panel.name + ".png";
        std::replace(file.begin(), file.end(), ' ', '-');
        desktop::RgbImage img;
        EXPECT_TRUE(still.Picture(file, img, 720.0f, 40, [&](engine::Scene& s) { opened = panel.open(s); }));
        EXPECT_TRUE(opened);
    }
}

// A new game opens on the face editor. Its backdrop hides the restaurant, which is then
// not drawn at all, but not the coin and gem counters: a face change is paid in gems.
TEST(ScreenshotTest, TheFaceEditorLeavesTheCountersInSight) {
    Still still;
    ASSERT_TRUE(still.Open({}, "en", true));
    still.Tick(150, 720.0f);  // the splash logo gone
    engine::GameObject* editor = still.scene().Find("FaceEditor/Panel");
    ASSERT_TRUE(editor && editor->ActiveInHierarchy());
    fixture::ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    desktop::WindowConfig config;
    config.hidden = true;
    config.vsync = false;
    config.offscreenScreen = true;
    std::unique_ptr<desktop::GameWindow> window = desktop::GameWindow::Open(config);
    ASSERT_NE(window, nullptr);
    window->Attach(still.scene());
    for (int i = 0; i < 3; ++i) {
        window->SyncScreen();
        still.Tick(1, 720.0f);
    }
    desktop::RgbImage img;
    ASSERT_TRUE(window->ReadScreen(img));
    desktop::WritePng(ArtifactPath("face-editor-new-game.png").string(), img);
    EXPECT_GE(window->Renderer().LastFrame().camerasCovered, 1) << "the restaurant under the backdrop is drawn";
    for (const char* path : {"UI/TopBar/Money/Text", "UI/TopBar/Cash/Text"}) {
        SCOPED_TRACE(path);
        engine::Text* t = TextAt(still.scene(), path);
        ASSERT_NE(t, nullptr);
        auto* rt = t->gameObject().GetComponent<engine::RectTransform>();
        EXPECT_GE(InkColumns(img, engine::RectUtility::ScreenBounds(*rt)), 4) << "digits drawn over the backdrop";
    }
    window->Detach();
}

// A new game right after the face editor closes: the tutorial's first spot and hint. The
// spot's price stands clear above its pad, and the hint's white letters are ringed dark
// whatever floor lies under them.
TEST(ScreenshotTest, TheFirstPriceAndHintCanBeRead) {
    Still still;
    ASSERT_TRUE(still.Open({}, "en", true));
    still.Tick(120, 720.0f);
    // Close the face editor with a tap on its button, as a player would.
    auto* done = still.scene().Find("FaceEditor/Panel/Window/Done")->GetComponent<engine::RectTransform>();
    ASSERT_NE(done, nullptr);
    still.scene().System<engine::UiInputSystem>().PushClick(
        engine::RectUtility::ScreenPointOf(*done, done->LocalRect().Center()));
    still.Tick(60 * 5, 720.0f);  // the tutorial's fly-over and back
    BuyObject* spot = nullptr;
    for (BuyObject* b : still.scene().FindObjectsOfType<BuyObject>()) spot = spot ? spot : b;
    ASSERT_NE(spot, nullptr) << "the tutorial's spot is shown";
    still.StandAt(spot->transform().Position() + glm::vec3(0.0f, 0.0f, -3.0f));
    still.Tick(30, 720.0f);
    desktop::RgbImage img;
    ASSERT_TRUE(still.Picture("first-spot-and-hint.png", img, 720.0f));

    // The price label: none of its pad inside it, its digits drawn.
    engine::Transform* labelAt = spot->transform().Find("Label");
    engine::GameObject* label = labelAt ? &labelAt->gameObject() : nullptr;
    ASSERT_NE(label, nullptr);
    // Points across the label's own face, short of its rounded corners.
    const auto* labelRect = label->GetComponent<engine::RectTransform>();
    const engine::Rect face = labelRect->LocalRect();
    const engine::ShapeRenderer* pad = spot->GetComponent<engine::ShapeRenderer>();
    ASSERT_NE(pad, nullptr);
    int inside = 0, padColoured = 0;
    for (float v = 0.2f; v <= 0.8f; v += 0.05f)
        for (float u = 0.1f; u <= 0.9f; u += 0.02f) {
            const glm::vec3 world = label->transform().TransformPoint({face.x + face.width * u, face.y + face.height * v, 0.0f});
            const auto px = PixelAt(still.scene(), img, world);
            if (!px) continue;
            ++inside;
            // The pad as lit: its hue, bright (the label's dark back, through which a
            // little of the pad may tint, is neither).
            padColoured += HasColour(*px, pad->color) && Luminance(*px) > 140;
        }
    ASSERT_GT(inside, 300) << "the price label is in the picture";
    EXPECT_LT(padColoured, inside / 50) << "the pad shows through or over the price label";
    engine::Transform* costAt = labelAt->Find("Cost");
    engine::Text* cost = costAt ? costAt->gameObject().GetComponent<engine::Text>() : nullptr;
    ASSERT_NE(cost, nullptr);
    ASSERT_FALSE(cost->text.empty());
    EXPECT_GE(InkColumns(img, SeenThroughMainCamera(still.scene(), *cost->gameObject().GetComponent<engine::RectTransform>())),
              static_cast<int>(cost->text.size()) * 6)
        << "digits of " << cost->text;

    // The hint: its white letters ringed dark.
    engine::Text* hint = TextAt(still.scene(), "UI/Hint");
    ASSERT_NE(hint, nullptr);
    ASSERT_FALSE(hint->text.empty());
    const engine::Rect r = engine::RectUtility::ScreenBounds(*hint->gameObject().GetComponent<engine::RectTransform>());
    int ink = 0, ringed = 0;
    for (int y = static_cast<int>(r.y) + 3; y < r.y + r.height - 3; ++y)
        for (int x = static_cast<int>(r.x) + 3; x < r.x + r.width - 3; ++x) {
            const int row = img.height - 1 - y;
            if (x < 3 || row < 3 || x >= img.width - 3 || row >= img.height - 3) continue;
            if (Luminance(img.At(x, row)) < 215) continue;
            ++ink;
            const Pixel around[4] = {img.At(x - 3, row), img.At(x + 3, row), img.At(x, row - 3), img.At(x, row + 3)};
            ringed += std::any_of(std::begin(around), std::end(around), [](const Pixel& p) { return Luminance(p) < 110; });
        }
    ASSERT_GT(ink, 200) << "the hint's letters are drawn: " << hint->text;
    EXPECT_GT(ringed, ink * 6 / 10) << "the letters stand out from what is under them";
}
