/*
 * Checks that UI_Language fills its label with the Korean or the English text according to the
 * device language at launch, and does so once, when the label is first shown. AddLabel builds the
 * small labels; a GameFixture supplies the language and the launch, and the last test reads the
 * restaurant's real HUD buttons. A label is filled only after a tick, so each test ticks before it
 * reads the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/state/GameManager.h"
#include "game/ui/UI_Language.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ShippedRestaurant.h"

namespace {

engine::Text* AddLabel(engine::Scene& scene, const std::string& name, bool active = true) {
    auto* o = scene.CreateObject(name);
    // Inactive while it is put together, so the component does not start before its label and both
    // texts are set.
    o->SetActive(false);
    o->AddComponent<engine::RectTransform>();
    auto* text = o->AddComponent<engine::Text>();
    // Neither of the two translations, so a label that has not been filled can be told apart from
    // one that has.
    text->text = "placeholder";
    auto* lang = o->AddComponent<UI_Language>();
    lang->text = text;
    lang->KORText = "상점";
    lang->ENGText = "Shop";
    o->SetActive(active);
    return text;
}

}  // namespace

TEST(UI_LanguageTest, ShowsTheDeviceLanguageFromTheFirstFrame) {
    struct Case {
        const char* language;
        const char* want;
    };
    // Korean is recognised with or without a territory; each of the other languages here, Japanese
    // and the plain C locale included, gets English.
    const Case cases[] = {
        {"ko_KR.UTF-8", "상점"}, {"ko", "상점"}, {"en_US.UTF-8", "Shop"}, {"ja_JP.UTF-8", "Shop"}, {"C", "Shop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        fixture::GameFixture game({.language = c.language});
        game.Build();
        engine::Text* label = AddLabel(game.scene(), "ShopLabel");
        game.Tick();
        EXPECT_EQ(label->text, c.want);
    }
}

TEST(UI_LanguageTest, FilledOnceWhenFirstShownAndNeverRefreshed) {
    fixture::GameFixture game({.language = "en_US.UTF-8"});
    game.Launch();
    engine::Text* shown = AddLabel(game.scene(), "Shown");
    engine::Text* hidden = AddLabel(game.scene(), "Hidden", false);
    game.Tick();
    EXPECT_EQ(shown->text, "Shop");
    EXPECT_EQ(hidden->text, "placeholder");

    // The device switches to Korean while the game runs: the game keeps its language.
    game.platform.system.SetLanguage("ko_KR.UTF-8");
    hidden->gameObject().SetActive(true);
    // Overwritten by hand, so that a second fill would show up as the text going back to Shop.
    shown->text = "changed";
    game.Tick(1.0f / 64, 4);
    EXPECT_EQ(hidden->text, "Shop");
    EXPECT_EQ(shown->text, "changed");

    // The next launch on the same device reads Korean.
    game.Quit();
    // Set between quitting and building, so that the new launch starts with it. The labels made
    // earlier belong to the old run and are not read again.
    game.language = "ko_KR.UTF-8";
    game.Build();
    engine::Text* next = AddLabel(game.scene(), "Next");
    game.Tick();
    EXPECT_EQ(next->text, "상점");
}

TEST(UI_LanguageTest, WithoutGameManagerOrLabelStaysSafe) {
    engine::Scene scene;
    // The orphan case holds only if no earlier test left its manager behind.
    ASSERT_EQ(GameManager::Instance, nullptr);
    engine::Text* label = AddLabel(scene, "Orphan");
    // Has no label assigned; getting through the tick is all that is asked of it. The orphan label
    // falls back to English.
    auto* bare = scene.CreateObject("NoLabel")->AddComponent<UI_Language>();
    bare->ENGText = "Shop";
    scene.Tick(1.0f / 64);
    EXPECT_EQ(label->text, "Shop");
}

TEST(UI_LanguageTest, ShippedHudButtonsShowTheirLanguage) {
    struct Case {
        const char* language;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"ko_KR.UTF-8", {"상점", "업그레이드", "의상", "탈것"}},
        {"en_US.UTF-8", {"SHOP", "UPGRADE", "OUTFIT", "RIDE"}},
    };
    // The order matches the texts in each case, and the loop below runs over exactly these four,
    // so a new button needs a change in all three places.
    const char* labels[] = {"UI/ButtonSet/Shop/Label", "UI/ButtonSet/Upgrade/Label", "UI/ButtonSet/Outfit/Label",
                            "UI/ButtonSet/Vehicle/Label"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        fixture::ShippedRestaurant s;
        ASSERT_TRUE(s.Open(c.language));
        s.Step(1.0f / 64);
        // A new game hides the buttons behind the face editor; they fill in once shown.
        engine::GameObject* set = &s.At("UI/ButtonSet");
        ASSERT_NE(set, nullptr);
        set->SetActive(true);
        s.Step(1.0f / 64);
        for (int i = 0; i < 4; ++i) {
            auto* t = &s.Get<engine::Text>(labels[i]);
            ASSERT_NE(t, nullptr) << labels[i];
            EXPECT_EQ(t->text, c.want[i]) << labels[i];
        }
    }
}
