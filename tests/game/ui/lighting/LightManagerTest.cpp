/*
 * Checks how LightManager turns its time of day into the colours of ambient light, fog, sun and
 * lamps, and into the sun's pitch. LightFixture builds a small scene from JSON, with lights that
 * start in one known colour and presets whose gradients are plain ramps, so a test can work out
 * the colour it expects from the time alone. A test sets the manager's fields through the fixture,
 * runs Scene::Tick and reads the lights and render settings back. The last test does the same on
 * the shipped restaurant, with broad bounds for day and night.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene_data/SceneLoader.h"
#include "game/ui/lighting/LightManager.h"
#include "game/ui/lighting/LightPreset.h"
#include "tests/support/ShippedRestaurant.h"

namespace {

using nlohmann::json;

// Gradients that are linear over the day, so a sampled colour tells the fraction it was
// sampled at: ambient red = p, fog green = p, sun blue = p, lamp red = 1 - p.
json Presets() {
    // Two keys make a straight ramp: at 720 minutes, 720 / 1440 = 0.5, both ramps give 0.5 in each
    // channel, and at 288 minutes they give 0.2 and 0.8.
    const json up = {{"colorKeys", {{{"color", "#000000"}, {"time", 0}}, {{"color", "#ffffff"}, {"time", 1}}}}};
    const json down = {{"colorKeys", {{{"color", "#ffffff"}, {"time", 0}}, {{"color", "#000000"}, {"time", 1}}}}};
    return json::array({
        {{"type", "LightPreset"}, {"name", "DayNight"}, {"AmbientColour", up}, {"FogColour", up}, {"DirectionalColour", up}},
        {{"type", "LightPreset"}, {"name", "Lamps"}, {"DirectionalColour", down}},
    });
}

// A light left alone keeps #123456, which is the colour kOriginal holds, so a test can tell a
// light that was driven from one that was not.
json LightObject(const std::string& name, int kind, int shadows, bool active = true) {
    return {{"name", name},
            {"active", active},
            {"components", {{{"type", "Light"}, {"lightType", kind}, {"shadows", shadows}, {"color", "#123456"}}}}};
}

// Light kinds as the scene data numbers them: 0 spot, 1 directional, 2 point, 3 rectangle, 4 disc.
struct LightFixture {
    explicit LightFixture(json manager = json::object(), bool loadPresets = true) {
        json m = {{"type", "LightManager"}, {"DirectionalLight", "/Sun"}};
        if (loadPresets) {
            m["DayNightPreset"] = "DayNight";
            m["LampPreset"] = "Lamps";
        }
        // Merged last so that a test's keys replace the defaults. A JSON null is stored and not
        // dropped, which is how a test clears a reference such as LampPreset.
        m.update(manager);
        // The order of the objects matters: the collecting test expects SpotLights to list the
        // lamps in just this order. The lights differ in what decides whether they are driven:
        // kind, shadows and being hidden.
        json data = {
            {"assets", loadPresets ? Presets() : json::array()},
            {"objects",
             {
                 LightObject("Sun", 1, 2),
                 LightObject("Moon", 1, 2),
                 LightObject("Spot", 0, 1),
                 LightObject("Point", 2, 2),
                 LightObject("Plain", 2, 0),
                 LightObject("Rect", 3, 1),
                 LightObject("Disc", 4, 2),
                 LightObject("Hidden", 2, 1, false),
                 {{"name", "Lighting"}, {"components", {m}}},
             }},
        };
        const engine::SceneLoadResult loaded = engine::SceneLoader(scene).LoadString(data.dump(), "lighting.json");
        EXPECT_TRUE(loaded.ok) << loaded.message;
        manager_ = scene.Find("Lighting")->GetComponent<LightManager>();
    }

    LightManager& manager() { return *manager_; }
    // Hidden lights too, which Scene::Find does not see.
    engine::Light& light(const std::string& name) {
        for (engine::Light* l : scene.FindObjectsOfType<engine::Light>(true))
            if (l->gameObject().name == name) return *l;
        ADD_FAILURE() << "no light " << name;
        return *scene.CreateObject(name)->AddComponent<engine::Light>();
    }
    engine::RenderSettings& settings() { return engine::GetRenderSettings(scene); }

    engine::Scene scene;

private:
    LightManager* manager_ = nullptr;
};

// The bytes of #123456 as fractions of 255, with full alpha.
const engine::Color kOriginal = {0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1.0f};

void ExpectColor(const engine::Color& c, const engine::Color& want, float tol = 1e-4f) {
    EXPECT_NEAR(c.r, want.r, tol);
    EXPECT_NEAR(c.g, want.g, tol);
    EXPECT_NEAR(c.b, want.b, tol);
}

}  // namespace

TEST(LightManagerTest, CollectsLampsActiveAtStartInSceneOrder) {
    LightFixture f;
    f.scene.Tick(1.0f / 64);
    std::vector<std::string> names;
    for (const auto& ref : f.manager().SpotLights) names.push_back(ref->gameObject().name);
    // Directional lights and the hidden lamp are left out; shadows do not matter here.
    EXPECT_EQ(names, (std::vector<std::string>{"Spot", "Point", "Plain", "Rect", "Disc"}));

    // Shown or created later: never collected.
    f.light("Hidden").gameObject().SetActive(true);
    // Casts hard shadows, so if it stays white that is because it was not collected, and not
    // because lamps without shadows are skipped.
    f.scene.CreateObject("Late")->AddComponent<engine::Light>()->shadows = engine::LightShadows::Hard;
    f.scene.Tick(1.0f / 64);
    EXPECT_EQ(f.manager().SpotLights.size(), 5u);
    ExpectColor(f.light("Hidden").color, kOriginal);
    ExpectColor(f.scene.Find("Late")->GetComponent<engine::Light>()->color, engine::Color::White());
}

TEST(LightManagerTest, WithoutControlLightsOnlyTheSceneListIsDriven) {
    // Spot would be collected by default; with ControlLights off, the list given in the scene
    // stands as it is and holds Disc alone.
    LightFixture f(json{{"ControlLights", false}, {"SpotLights", json::array({"/Disc"})}, {"TimeOfDay", 720}});
    f.scene.Tick(1.0f / 64);
    ASSERT_EQ(f.manager().SpotLights.size(), 1u);
    // Taken from the manager's own time, since the tick has already moved it a little past 720; p
    // is just over 0.5.
    const float p = f.manager().TimeOfDay * LightManager::inverseDayLength;
    ExpectColor(f.light("Disc").color, {1.0f - p, 1.0f - p, 1.0f - p, 1.0f});
    ExpectColor(f.light("Spot").color, kOriginal);
}

TEST(LightManagerTest, TimeOfDayAdvancesAndWraps) {
    struct Case {
        const char* name;
        float start, multiplier, dt, want;
    };
    // The new time is the remainder of start + multiplier * dt by 1440. The first case gives
    // 1439.5 + 1 = 1440.5, so 0.5; the largest step gives 10 + 1440 = 1450, so 10; the negative
    // one gives 10 - 16 = -6.
    const Case cases[] = {
        {"wraps past midnight", 1439.5f, 1.0f, 1.0f, 0.5f},
        {"one minute per second", 100.0f, 1.0f, 0.25f, 100.25f},
        {"faster multiplier", 100.0f, 8.0f, 0.25f, 102.0f},
        {"more than a day in one frame", 10.0f, 5760.0f, 0.25f, 10.0f},
        {"zero multiplier freezes", 600.0f, 0.0f, 0.25f, 600.0f},
        // The remainder keeps the dividend's sign, so running backwards goes below 0.
        {"negative multiplier", 10.0f, -64.0f, 0.25f, -6.0f},
        {"exactly a day", 1439.75f, 1.0f, 0.25f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LightFixture f(json{{"TimeOfDay", c.start}, {"TimeMultiplier", c.multiplier}});
        f.scene.Tick(c.dt);
        EXPECT_FLOAT_EQ(f.manager().TimeOfDay, c.want);
        // The gradients are sampled at the new time's fraction of the day.
        const float p = std::clamp(c.want / 1440.0f, 0.0f, 1.0f);
        // At -6 minutes the fraction is below 0, so the clamp expects the first key of each
        // gradient, which is black here.
        EXPECT_NEAR(f.settings().ambientLight.r, p, 1e-5f);
        EXPECT_NEAR(f.settings().fogColor.g, p, 1e-5f);
        EXPECT_NEAR(f.light("Sun").color.b, p, 1e-5f);
    }
}

TEST(LightManagerTest, SamplesJustAfterMidnightAfterTheWrap) {
    // Tells the order of wrap and sampling: 1440.5 minutes sampled before the wrap would lie past
    // the last key and give white ambient light, while 0.5 minutes gives 0.5 / 1440, about
    // 0.00035.
    LightFixture f(json{{"TimeOfDay", 1439.5f}});
    f.scene.Tick(1.0f);
    EXPECT_NEAR(f.settings().ambientLight.r, 0.5f / 1440.0f, 1e-6f);
    EXPECT_NEAR(f.light("Spot").color.r, 1.0f - 0.5f / 1440.0f, 1e-5f);
}

TEST(LightManagerTest, SunPitchFollowsTheDayAtItsOwnHeading) {
    // 170 degrees is the heading expected when the scene sets no SunDirection; a level forward is
    // then (sin, 0, cos), about (0.17, 0, -0.98).
    const float s = std::sin(glm::radians(170.0f)), c = std::cos(glm::radians(170.0f));
    struct Case {
        const char* name;
        float time;
        glm::vec3 forward;
    };
    // The sun turns a full circle in 1440 minutes, a quarter degree a minute, so the vertical part
    // of forward is the cosine of time / 4 degrees: 1 at 0, 0 at 360 and -1 at 720.
    const Case cases[] = {
        {"midnight points up", 0.0f, {0.0f, 1.0f, 0.0f}},
        {"6:00 level toward the heading", 360.0f, {s, 0.0f, c}},
        {"noon straight down", 720.0f, {0.0f, -1.0f, 0.0f}},
        {"18:00 level away from the heading", 1080.0f, {-s, 0.0f, -c}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Reaches the time through the frame's advance.
        LightFixture f(json{{"TimeOfDay", k.time - 0.25f}});
        // A quarter second adds a quarter minute at the default multiplier, so 359.75 becomes 360.
        // Midnight starts from -0.25 and reaches 0 without a wrap.
        f.scene.Tick(0.25f);
        const glm::vec3 fw = f.light("Sun").transform().Forward();
        EXPECT_NEAR(fw.x, k.forward.x, 1e-4f);
        EXPECT_NEAR(fw.y, k.forward.y, 1e-4f);
        EXPECT_NEAR(fw.z, k.forward.z, 1e-4f);
    }

    // At 6:00 forward is level along the heading, and a heading of 90 degrees is +X: (sin 90, 0,
    // cos 90) = (1, 0, 0).
    LightFixture turned(json{{"TimeOfDay", 359.75f}, {"SunDirection", 90.0f}});
    turned.scene.Tick(0.25f);
    const glm::vec3 fw = turned.light("Sun").transform().Forward();
    EXPECT_NEAR(fw.x, 1.0f, 1e-4f);
    EXPECT_NEAR(fw.z, 0.0f, 1e-4f);
}

TEST(LightManagerTest, OnlyShadowCastingEnabledLampsFollowTheDay) {
    LightFixture f(json{{"TimeOfDay", 288.0f}, {"TimeMultiplier", 0.0f}});
    // Disabled before the first tick, yet expected to follow once it is enabled: a disabled lamp
    // must keep its place in the list and only be passed over.
    f.light("Rect").SetEnabled(false);
    f.scene.Tick(1.0f / 64);
    const engine::Color lamp = {0.8f, 0.8f, 0.8f, 1.0f};  // 1 - 288/1440
    for (const char* name : {"Spot", "Point", "Disc"}) {
        SCOPED_TRACE(name);
        ExpectColor(f.light(name).color, lamp);
    }
    ExpectColor(f.light("Plain").color, kOriginal);  // shadows off: its own colour all day
    ExpectColor(f.light("Rect").color, kOriginal);   // disabled: skipped
    ExpectColor(f.light("Moon").color, kOriginal);   // a second directional light is no lamp

    // Enabled again, it follows the day from the next frame.
    f.light("Rect").SetEnabled(true);
    f.scene.Tick(1.0f / 64);
    ExpectColor(f.light("Rect").color, lamp);

    // A hidden lamp is skipped too; intensity and range are never touched.
    f.manager().TimeMultiplier = 1440.0f;  // 0.2 -> 0.45 of the day in 1/4 s
    f.light("Point").gameObject().SetActive(false);
    f.scene.Tick(0.25f);
    ExpectColor(f.light("Point").color, lamp);
    ExpectColor(f.light("Spot").color, {0.55f, 0.55f, 0.55f, 1.0f});
    EXPECT_FLOAT_EQ(f.light("Spot").intensity, 1.0f);
    EXPECT_FLOAT_EQ(f.light("Spot").range, 10.0f);
}

TEST(LightManagerTest, DestroyedLampIsSkipped) {
    LightFixture f(json{{"TimeOfDay", 720.0f}});
    f.scene.Tick(1.0f / 64);
    f.scene.Destroy(f.scene.Find("Spot"));
    // Two frames pass, so the manager meets the dead entry whether Destroy takes effect at once or
    // at a frame's end.
    f.scene.Tick(1.0f / 64);
    f.scene.Tick(1.0f / 64);
    EXPECT_NEAR(f.light("Disc").color.r, 1.0f - f.manager().TimeOfDay / 1440.0f, 1e-5f);
}

TEST(LightManagerTest, MissingReferencesAreSkipped) {
    {
        SCOPED_TRACE("no day/night preset: time stands and nothing changes");
        LightFixture f(json{{"TimeOfDay", 500.0f}}, false);
        const engine::Color ambient = f.settings().ambientLight;
        const glm::quat sunPose = f.light("Sun").transform().LocalRotation();
        f.scene.Tick(0.25f);
        EXPECT_FLOAT_EQ(f.manager().TimeOfDay, 500.0f);
        ExpectColor(f.settings().ambientLight, ambient);
        ExpectColor(f.light("Sun").color, kOriginal);
        ExpectColor(f.light("Spot").color, kOriginal);
        EXPECT_EQ(f.light("Sun").transform().LocalRotation(), sunPose);
    }
    {
        SCOPED_TRACE("no lamp preset: lamps keep their colour, the rest follows");
        LightFixture f(json{{"TimeOfDay", 720.0f}, {"LampPreset", nullptr}});
        f.scene.Tick(1.0f / 64);
        ExpectColor(f.light("Spot").color, kOriginal);
        EXPECT_GT(f.settings().ambientLight.r, 0.49f);
    }
    {
        SCOPED_TRACE("no sun");
        // Without the reference Sun is a directional light like Moon, so it is neither driven as
        // the sun nor collected as a lamp.
        LightFixture f(json{{"TimeOfDay", 720.0f}, {"DirectionalLight", nullptr}});
        f.scene.Tick(1.0f / 64);
        ExpectColor(f.light("Sun").color, kOriginal);
        EXPECT_GT(f.light("Spot").color.r, 0.0f);
        EXPECT_LT(f.light("Spot").color.r, 0.51f);
    }
    {
        SCOPED_TRACE("disabled sun: left alone, the lamps still follow");
        LightFixture f(json{{"TimeOfDay", 720.0f}});
        f.light("Sun").SetEnabled(false);
        const glm::quat sunPose = f.light("Sun").transform().LocalRotation();
        f.scene.Tick(1.0f / 64);
        ExpectColor(f.light("Sun").color, kOriginal);
        EXPECT_EQ(f.light("Sun").transform().LocalRotation(), sunPose);
        EXPECT_LT(f.light("Spot").color.r, 0.51f);
    }
}

TEST(LightManagerTest, ShippedRestaurantStartsMidMorningAndDarkensAtNight) {
    fixture::ShippedRestaurant s;
    ASSERT_TRUE(s.Open());
    s.Step(1.0f / 64);
    auto* lm = &s.Get<LightManager>("Lighting");
    ASSERT_NE(lm, nullptr);
    EXPECT_GE(lm->TimeOfDay, 8.0f * 60.0f);
    EXPECT_LE(lm->TimeOfDay, 11.0f * 60.0f);
    // Every lamp of the restaurant follows the day, and is off by day; the sun is high
    // and shines down on the floor.
    std::vector<std::string> lamps, shipped;
    for (const auto& ref : lm->SpotLights) lamps.push_back(ref->gameObject().name);
    // Hidden lights are not asked for here, which matches what the manager collects; both lists
    // must agree in order as well as in content.
    for (const engine::Light* l : s.scene->FindObjectsOfType<engine::Light>())
        if (l->type != engine::LightType::Directional) {
            shipped.push_back(l->gameObject().name);
            EXPECT_TRUE(l->CastsShadows()) << l->gameObject().name << " would keep its colour all day";
        }
    EXPECT_GE(lamps.size(), 10u);
    EXPECT_EQ(lamps, shipped);
    auto* sun = &s.Get<engine::Light>("Sun");
    ASSERT_EQ(lm->DirectionalLight.Get(), sun);
    // By the cosine of time / 4 degrees, -0.7 is reached at about 8:58, so this asks for a later
    // start than the 8:00 bound on the time.
    EXPECT_LT(sun->transform().Forward().y, -0.7f);
    // The sum of three channels, so 3 is white and a sun above 2.5 is nearly white.
    const auto brightness = [](const engine::Color& c) { return c.r + c.g + c.b; };
    const float dayAmbient = brightness(engine::GetRenderSettings(*s.scene).ambientLight);
    const float daySun = brightness(sun->color);
    EXPECT_GT(daySun, 2.5f);
    const auto brightest = [&] {
        float b = 0.0f;
        for (const auto& ref : lm->SpotLights) b = std::max(b, brightness(ref->color));
        return b;
    };
    EXPECT_EQ(brightest(), 0.0f);

    lm->TimeOfDay = 0.0f;
    s.Step(1.0f / 64);
    EXPECT_LT(brightness(engine::GetRenderSettings(*s.scene).ambientLight), dayAmbient);
    EXPECT_LT(brightness(sun->color), daySun * 0.25f);
    EXPECT_GT(sun->transform().Forward().y, 0.9f);  // below the horizon
    EXPECT_GT(brightest(), 2.0f);                  // the lamps light the night
}
