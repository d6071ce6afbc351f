// The face editor: browsing each part with its arrows, closing that keeps the choice,
// the new game's opening that leads into the tutorial, and a loaded game's saved face.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/scene_data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/FaceChangeManager.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WhiteEffectManager.h"
#include "tests/support/Finger.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Hud.h"
#include "tests/support/OutfitFixture.h"
#include "tests/support/ShippedRestaurant.h"
#include "tests/support/ValidatorCases.h"

namespace {

using nlohmann::json;

constexpr float kDt = 1.0f / 64;
constexpr int kSecond = 64;

// The test restaurant's face editor on its HUD, over the player's face parts, with the
// HUD's fly-over, flash and hint; the arrows and the closing button are tapped.
struct Face {
    fixture::GameFixture f;
    std::unique_ptr<fixture::Hud> hud;
    FaceChangeManager* face = nullptr;
    engine::GameObject* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<engine::Text*> numbers;
    std::vector<engine::GameObject*> rights, lefts;
    engine::GameObject* done = nullptr;
    std::vector<std::vector<engine::GameObject*>> options;

    // Of the scene's 3 hairs, 2 jaws and 4 eyes, the editor offers the first `counts`.
    explicit Face(std::array<int, 3> counts = {3, 2, 4}) { Launch(counts); }
    void Launch(std::array<int, 3> counts) {
        const char* parts[] = {"/Player/Face/Hair", "/Player/Face/Jaw", "/Player/Face/Eye"};
        const char* lists[] = {"Hairs", "Jaws", "Eyes"};
        json fields = json::object();
        for (std::size_t p = 0; p < 3; ++p)
            for (int i = 0; i < counts[p]; ++i) fields[lists[p]].push_back(parts[p] + std::to_string(i));
        f.Edit("/Hud", "FaceChangeManager", fields);
        f.Build();
        hud = std::make_unique<fixture::Hud>(f);
        face = f.Get<FaceChangeManager>("/Hud");
        panel = f.Obj("/Hud/UI/FaceEditor");
        group = f.Get<engine::CanvasGroup>("/Hud/UI/FaceEditor");
        camera = f.Get<engine::Camera>("/Player/FaceCamera");
        numbers.clear();
        rights.clear();
        lefts.clear();
        options.assign(3, {});
        for (std::size_t p = 0; p < 3; ++p) {
            const std::string n = std::to_string(p);
            numbers.push_back(f.Get<engine::Text>("/Hud/UI/FaceEditor/Number" + n));
            rights.push_back(f.Obj("/Hud/UI/FaceEditor/Right" + n));
            lefts.push_back(f.Obj("/Hud/UI/FaceEditor/Left" + n));
            for (int i = 0; i < counts[p]; ++i) options[p].push_back(f.Obj(parts[p] + std::to_string(i)));
        }
        done = f.Obj("/Hud/UI/FaceEditor/EndButton");
        f.audio->Clear();
        f.Tick();
    }
    GameManager& gm() { return f.gm(); }
    // Taps the button, each tap taking its frame.
    void Tap(engine::GameObject& button, int times = 1) {
        for (int i = 0; i < times; ++i) f.Tap(button);
    }
    void Press(std::vector<engine::GameObject*>& buttons, int part, int times) {
        Tap(*buttons[static_cast<std::size_t>(part)], times);
    }
    // The one option of the part that is shown: -1 for none, -2 for more than one.
    int Shown(int part) const {
        std::vector<bool> shown;
        for (const engine::GameObject* option : options[static_cast<std::size_t>(part)]) shown.push_back(option->ActiveSelf());
        return fixture::OneShown(shown);
    }
    std::string Label(int part) const { return numbers[static_cast<std::size_t>(part)]->text; }
    std::vector<int> Saved() {
        std::vector<int> saved;
        for (int part = 0; part < 3; ++part) saved.push_back(f.prefs().GetInt("FaceSet" + std::to_string(part), -99));
        return saved;
    }
};

TEST(FaceChangeManager, ANewGameOpensTheEditorOnOptionZeroOfEveryPart) {
    Face x;
    Face& e = x;
    EXPECT_EQ(x.gm().Get_FaceSet(2), 0) << "the face list is sized from the editor's three labels";
    EXPECT_TRUE(e.panel->ActiveSelf());
    EXPECT_TRUE(e.camera->Enabled()) << "the preview films while the editor is open";
    for (int part = 0; part < 3; ++part) {
        EXPECT_EQ(e.Shown(part), 0) << part;
        EXPECT_EQ(e.Label(part), "1") << part;
    }
    EXPECT_LT(e.group->alpha, 1.0f);
    x.f.Tick(kDt, 13);
    EXPECT_EQ(e.group->alpha, 1.0f) << "faded in within 0.2 s";
}

TEST(FaceChangeManager, TheArrowsStepThroughEachPartAndWrapAround) {
    // Hair has 3 options, the jaw a single one, the eyes 4.
    Face x({3, 1, 4});
    Face& e = x;
    struct Case {
        const char* name;
        int part;
        int rights;
        int lefts;
        int shown;
    };
    const Case cases[] = {
        {"right to the last hair", 0, 2, 0, 2},
        {"right past the last hair", 0, 3, 0, 0},
        {"left from the first hair", 0, 0, 1, 2},
        {"left all the way round", 0, 0, 3, 0},
        {"a single jaw, right", 1, 1, 0, 0},
        {"a single jaw, left", 1, 0, 1, 0},
        {"eyes right then left", 2, 3, 1, 2},
        {"eyes left twice", 2, 0, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e.face->On(false);  // back to the saved face: option 0 everywhere
        x.Press(e.rights, c.part, c.rights);
        x.Press(e.lefts, c.part, c.lefts);
        EXPECT_EQ(e.Shown(c.part), c.shown);
        EXPECT_EQ(e.Label(c.part), std::to_string(c.shown + 1));
        for (int other = 0; other < 3; ++other)
            if (other != c.part) {
                EXPECT_EQ(e.Shown(other), 0) << "part " << other;
            }
    }
    // Browsing alone saves nothing.
    EXPECT_EQ(x.gm().Get_FaceSet(0), 0);
    EXPECT_EQ(x.gm().Get_FaceSet(2), 0);
}

TEST(FaceChangeManager, TheFirstClosingKeepsTheChoiceFlashesAndFliesToTheTutorialFocus) {
    Face x;
    Face& e = x;
    x.Press(e.rights, 0, 2);
    x.Press(e.lefts, 2, 1);
    x.Tap(*e.done);

    EXPECT_FALSE(e.panel->ActiveSelf()) << "closed at once";
    EXPECT_FALSE(e.camera->Enabled());
    EXPECT_EQ(x.Saved(), (std::vector<int>{2, 0, 3}));
    EXPECT_EQ(x.gm().Get_FaceSet(0), 2);
    EXPECT_EQ(e.Shown(0), 2) << "the character keeps the face chosen";
    EXPECT_EQ(e.Shown(2), 3);
    EXPECT_EQ(x.f.Played("WhiteEffectSound"), 1);
    EXPECT_EQ(x.hud->flash->alpha, 1.0f);
    EXPECT_TRUE(x.hud->flyCamera->ActiveSelf()) << "the tutorial's fly-over runs";
    EXPECT_FALSE(x.hud->canvas->gameObject().ActiveSelf()) << "the fly-over hides the UI";
    EXPECT_EQ(x.hud->hint->text, "Buy a Table");
}

TEST(FaceChangeManager, AFaceChangeFromTheShopStartsFromTheSavedFaceAndSkipsTheTutorial) {
    Face x;
    Face& e = x;
    x.Press(e.rights, 1, 1);
    x.Tap(*e.done);
    x.f.Tick(kDt, 4 * kSecond);  // the tutorial's fly-over ends
    ASSERT_FALSE(x.hud->flyCamera->ActiveSelf());
    x.hud->hint->text = "";
    x.f.audio->Clear();

    e.face->On(false);
    EXPECT_TRUE(e.panel->ActiveSelf());
    EXPECT_EQ(e.Label(1), "2") << "opens on the saved jaw";
    EXPECT_EQ(e.Shown(1), 1);
    x.Press(e.rights, 1, 1);
    x.Press(e.rights, 0, 1);
    x.Tap(*e.done);
    EXPECT_EQ(x.Saved(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(x.f.Played("WhiteEffectSound"), 1);
    EXPECT_FALSE(x.hud->flyCamera->ActiveSelf());
    EXPECT_EQ(x.hud->hint->text, "");
}

TEST(FaceChangeManager, ClosingWithoutAChangeStillSavesAndFlashes) {
    Face x;
    // CurBuyObjectIndex reaches the store only with a save of the whole key set.
    x.gm().Set_CurBuyObjectIndex(77);
    ASSERT_NE(x.f.prefs().GetInt("CurBuyObjectIndex"), 77);
    x.Tap(*x.done);
    EXPECT_EQ(x.f.prefs().GetInt("CurBuyObjectIndex"), 77);
    EXPECT_EQ(x.Saved(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(x.f.Played("WhiteEffectSound"), 1);
}

TEST(FaceChangeManager, ALoadedGameShowsTheSavedFaceWithoutOpeningTheEditor) {
    Face x;
    x.Tap(*x.done);
    x.f.Quit();
    // A finished tutorial with hair 2, jaw 1 and eyes 3 on the device.
    x.f.prefs().SetInt("tutorialEnd", 1);
    x.f.prefs().SetInt("FaceSet0", 2);
    x.f.prefs().SetInt("FaceSet1", 1);
    x.f.prefs().SetInt("FaceSet2", 3);
    // Blank labels in the data, so that one the game writes shows.
    for (const char* label : {"UI/FaceEditor/Number0", "UI/FaceEditor/Number1", "UI/FaceEditor/Number2"})
        x.f.EditPart("/Hud", label, "Text", {{"text", ""}});
    x.Launch({3, 2, 4});
    Face& e = x;
    EXPECT_FALSE(e.panel->ActiveSelf());
    EXPECT_FALSE(e.camera->Enabled());
    EXPECT_EQ(e.Shown(0), 2);
    EXPECT_EQ(e.Shown(1), 1);
    EXPECT_EQ(e.Shown(2), 3);
    EXPECT_EQ(e.Label(0), "") << "the labels wait for the editor to open";
}

// ---------------------------------------------------------------- the shipped scene

TEST(FaceChangeManagerInTheDefaultRestaurant, TheNewGamesEditorChangesTheFaceAndHandsOverToTheTutorial) {
    engine::Platform platform;
    platform.system.SetLanguage("en_US.UTF-8");
    engine::Scene scene(&platform, 11);
    const engine::SceneLoadResult loaded = engine::SceneLoader(scene).LoadFile(fixture::DefaultScenePath());
    ASSERT_TRUE(loaded) << loaded.message;
    auto at = [&scene](std::string_view root, std::string_view path) -> engine::GameObject& {
        const std::string full = std::string(root) + "/" + std::string(path);
        if (engine::GameObject* o = fixture::FindByPath(scene, full)) return *o;
        throw std::runtime_error("no object " + full);
    };
    // A player's tap, routed through hit-testing in the frame it takes.
    auto tap = [&scene](const engine::GameObject& button) {
        fixture::Finger(scene).TapAndRun(button, [&scene] { scene.Tick(kDt); });
    };
    scene.Tick(kDt);
    engine::GameObject& panel = at("FaceEditor", "Panel");
    engine::Camera* preview = at("Player", "Character/FacePreviewCamera").GetComponent<engine::Camera>();
    ASSERT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(preview->Enabled());

    tap(at("FaceEditor", "Panel/Window/Hair/Right"));
    EXPECT_TRUE(at("Player", "Character/Hair1").ActiveSelf());
    EXPECT_FALSE(at("Player", "Character/Hair0").ActiveSelf());
    EXPECT_EQ(at("FaceEditor", "Panel/Window/Hair/Number").GetComponent<engine::Text>()->text, "2");
    tap(at("FaceEditor", "Panel/Window/Eyes/Left"));
    EXPECT_TRUE(at("Player", "Character/Eyes2").ActiveSelf());

    tap(at("FaceEditor", "Panel/Window/Done"));
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(preview->Enabled());
    EXPECT_EQ(platform.prefs.GetInt("FaceSet0"), 1);
    EXPECT_EQ(platform.prefs.GetInt("FaceSet2"), 2);
    EXPECT_FALSE(at("UI", "Hint").ActiveInHierarchy()) << "the tutorial's fly-over hides the UI";
    EXPECT_EQ(at("UI", "Hint").GetComponent<engine::Text>()->text, "Buy a Table");
    for (int f = 0; f < 4 * kSecond; ++f) scene.Tick(kDt);
    EXPECT_TRUE(at("UI", "Hint").ActiveInHierarchy());
    EXPECT_TRUE(at("Player", "Character/Hair1").ActiveSelf()) << "the face stays as chosen";
}

// ---------------------------------------------------------------- scene data

json FaceScene() {
    json face = {{"type", "FaceChangeManager"},
                 {"CG", "/Editor/Panel"},
                 {"GObject", "/Editor/Panel"},
                 {"EndButton", "/Editor/Panel/Done"},
                 {"Camera", "/Preview"}};
    json panel = json::array();
    for (const char* part : {"Hair", "Jaw", "Eyes"}) {
        const std::string base = "/Editor/Panel/" + std::string(part);
        face["NumberTexts"].push_back(base + "/Number");
        face["ToRightButton"].push_back(base + "/Right");
        face["ToLeftButton"].push_back(base + "/Left");
        panel.push_back({{"name", part},
                         {"children",
                          {{{"name", "Number"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}},
                           {{"name", "Right"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Button"}}}}},
                           {{"name", "Left"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Button"}}}}}}}});
    }
    panel.push_back({{"name", "Done"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Button"}}}}});
    face["Hairs"] = {"/Face/Hair0", "/Face/Hair1"};
    face["Jaws"] = {"/Face/Jaw0"};
    face["Eyes"] = {"/Face/Eyes0", "/Face/Eyes1"};
    return {{"objects",
             {{{"name", "Manager"}, {"components", {face}}},
              {{"name", "Editor"},
               {"components", {{{"type", "RectTransform"}}}},
               {"children",
                {{{"name", "Panel"},
                  {"active", false},
                  {"components", {{{"type", "RectTransform"}}, {{"type", "CanvasGroup"}}}},
                  {"children", panel}}}}},
              {{"name", "Preview"}, {"components", {{{"type", "Camera"}, {"enabled", false}}}}},
              {{"name", "Face"},
               {"children",
                {{{"name", "Hair0"}}, {{"name", "Hair1"}}, {{"name", "Jaw0"}}, {{"name", "Eyes0"}}, {{"name", "Eyes1"}}}}}}}};
}

std::vector<std::string> Problems(const json& data) { return fixture::ValidatorProblems(data); }

json& Manager(json& s) { return s["objects"][0]["components"][0]; }

TEST(FaceChangeManagerSceneData, TheValidatorAsksForAClosedEditorWithAnOptionAndArrowsPerPart) {
    const std::vector<fixture::BrokenScene> cases = {
        {"open at start", [](json& s) { s["objects"][1]["children"][0]["active"] = true; },
         "/Manager: FaceChangeManager.GObject: must start hidden"},
        {"the preview on at start", [](json& s) { s["objects"][2]["components"][0]["enabled"] = true; },
         "/Manager: FaceChangeManager.Camera: must start disabled"},
        {"no end button", [](json& s) { Manager(s).erase("EndButton"); }, "/Manager: FaceChangeManager.EndButton: not set"},
        {"no fade", [](json& s) { Manager(s).erase("CG"); }, "/Manager: FaceChangeManager.CG: not set"},
        {"a right arrow short", [](json& s) { Manager(s)["ToRightButton"].erase(2); },
         "/Manager: FaceChangeManager.ToRightButton: 2 entries, NumberTexts has 3"},
        {"a left arrow missing", [](json& s) { Manager(s)["ToLeftButton"][1] = nullptr; },
         "/Manager: FaceChangeManager.ToLeftButton[1]: not set"},
        {"no jaw to show", [](json& s) { Manager(s)["Jaws"] = json::array(); },
         "/Manager: FaceChangeManager.Jaws: 0 entries, needs at least 1"},
    };
    fixture::ExpectEachBreakReportedAlone(FaceScene(), cases, Problems);
    // Two labels are two face parts, where the game has three.
    json two = FaceScene();
    for (const char* list : {"NumberTexts", "ToRightButton", "ToLeftButton"}) Manager(two)[list].erase(2);
    const std::vector<std::string> problems = Problems(two);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "/Manager: FaceChangeManager.NumberTexts: 2 entries, needs at least 3");
}

}  // namespace
