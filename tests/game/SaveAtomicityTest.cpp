// Whatever moment the game is killed at, the save file holds each purchase or grant
// whole: the shipped restaurant plays every kind of them once, through the pointer, with
// the file written after every frame (the strictest schedule: the periodic write or a
// kill may fall after any frame) and every write captured. Each captured file, read as
// it is and loaded into a fresh game, matches the state before the operation or the
// state after it on every key the operation changed, never a mix of the two.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UiInputSystem.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/ShippedRestaurant.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr float kDt = 1.0f / 64;
constexpr const char* kStart = "2026-05-01T09:00";
constexpr const char* kOutfitPiece = "Inv_Hats*|Inv_Clothes*|Inv_Pants*|Inv_Shoes*";

// The store as key -> typed value text ("i:5", "f:0.25", "s:name").
using Keys = std::map<std::string, std::string>;

Keys Snapshot(const engine::PrefsStore& p) {
    Keys keys;
    for (const std::string& key : p.Keys()) {
        switch (*p.TypeOf(key)) {
            case engine::PrefsType::Int: keys[key] = "i:" + std::to_string(p.GetInt(key)); break;
            case engine::PrefsType::Float: {
                std::ostringstream s;
                s.precision(9);
                s << p.GetFloat(key);
                keys[key] = "f:" + s.str();
                break;
            }
            case engine::PrefsType::String: keys[key] = "s:" + p.GetString(key); break;
        }
    }
    return keys;
}

Keys Only(const Keys& keys, const std::set<std::string>& names) {
    Keys out;
    for (const std::string& name : names) {
        auto it = keys.find(name);
        out[name] = it == keys.end() ? "(missing)" : it->second;
    }
    return out;
}

std::string Describe(const Keys& keys) {
    std::string out;
    for (const auto& [k, v] : keys) out += "  " + k + " = " + v + "\n";
    return out;
}

using fixture::ReadFile;
using fixture::TempFolder;
using fixture::WriteFile;

// The device: the shipped restaurant on a save file and a manual clock. Every frame ends
// with a write of the file, and every write is kept.
class Device {
public:
    Device() {
        platform.clock = *engine::DeviceClock::ManualAtLocal(*engine::DeviceClock::ParseClockString(kStart), 0);
        platform.system.SetLanguage("en_US.UTF-8");
        platform.prefs.Open(File());
        platform.prefs.SetWriteHook([this](engine::PrefsWriteStep step) {
            if (step == engine::PrefsWriteStep::Renamed) writes.push_back(ReadFile(File()));
            return engine::PrefsWriteFault::None;
        });
    }

    std::filesystem::path File() const { return folder_.Path() / "save.json"; }

    void Launch() {
        scene.reset();
        scene = std::make_unique<engine::Scene>(&platform, 21);
        const engine::SceneLoadResult loaded = engine::SceneLoader(*scene).LoadFile(fixture::DefaultScenePath());
        ASSERT_TRUE(loaded) << loaded.message;
        Frame();
    }
    void Quit() {
        scene->RaiseQuit();
        platform.prefs.Save();
        scene.reset();
    }
    void Frame(float dt = kDt) {
        platform.clock.Advance(dt);
        scene->Tick(dt);
        platform.prefs.Save();
    }
    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Frames until `done` holds; false when it never did.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Game time without writing the file, in big steps: waiting is not under test.
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.25f) {
            platform.clock.Advance(0.25);
            scene->Tick(0.25f);
        }
        Frame();
    }

    engine::GameObject& At(const std::string& path) {
        engine::GameObject* o = fixture::FindByPath(*scene, path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // The i-th child of a folder whose children share a name (rows built at run time).
    engine::GameObject& Child(const std::string& path, int i) {
        return At(path).transform().Children().at(static_cast<std::size_t>(i))->gameObject();
    }

    // A finger taps the button's centre; the UI routes it at the next frame's input step.
    void Tap(engine::Button& button) {
        auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << button.gameObject().transform().Path();
        // Where the UI will route it: with the layout brought up to date, as routing does.
        engine::Canvas::ForceUpdateCanvases(*scene);
        const glm::vec2 at = engine::RectUtility::ScreenBounds(*rect).Center();
        engine::UiInputSystem& input = scene->System<engine::UiInputSystem>();
        const std::optional<engine::RaycastResult> hit = input.Raycast(at);
        engine::GameObject* hitObject = hit ? hit->gameObject.Get() : nullptr;
        ASSERT_TRUE(hitObject && hitObject->GetComponentInParent<engine::Button>() == &button)
            << button.gameObject().transform().Path() << " is covered by "
            << (hitObject ? hitObject->transform().Path() : std::string("nothing"));
        input.PushClick(at, 1);
    }
    void Tap(const std::string& path) {
        engine::Button* button = At(path).GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        Tap(*button);
    }
    void Tap(engine::GameObject& object) {
        engine::Button* button = object.GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << object.transform().Path();
        Tap(*button);
    }

    GameManager& gm() { return *GameManager::Instance; }
    UIManager& ui() { return *UIManager::Instance; }

    engine::Platform platform;
    std::unique_ptr<engine::Scene> scene;
    std::vector<std::string> writes;

private:
    TempFolder folder_;
};

// A fresh game on another device with the same clock, started from `file`: what a
// restart after a kill would show, as the keys of its store after the first frame.
Keys LoadedFrom(const std::string& file, const engine::DeviceClock& clock) {
    TempFolder folder;
    WriteFile(folder.Path() / "save.json", file);
    engine::Platform platform;
    platform.clock = clock;
    platform.system.SetLanguage("en_US.UTF-8");
    platform.prefs.Open(folder.Path() / "save.json");
    engine::Scene scene(&platform, 5);
    const engine::SceneLoadResult loaded = engine::SceneLoader(scene).LoadFile(fixture::DefaultScenePath());
    EXPECT_TRUE(loaded) << loaded.message;
    scene.Tick(kDt);
    return Snapshot(platform.prefs);
}

Keys Read(const std::string& file) {
    TempFolder folder;
    WriteFile(folder.Path() / "save.json", file);
    return Snapshot(engine::PrefsStore(folder.Path() / "save.json"));
}

// Whether a key matching `pattern` differs: alternatives split by '|', each a key or a
// prefix ending in '*'.
bool AnyChanged(const std::string& pattern, const Keys& before, const Keys& after) {
    std::vector<std::string> alternatives;
    std::istringstream parts(pattern);
    for (std::string part; std::getline(parts, part, '|');) alternatives.push_back(part);
    auto matches = [&](const std::string& key) {
        for (const std::string& a : alternatives)
            if (a.back() == '*' ? key.rfind(a.substr(0, a.size() - 1), 0) == 0 : key == a) return true;
        return false;
    };
    std::set<std::string> keys;
    for (const auto& [k, v] : before) keys.insert(k);
    for (const auto& [k, v] : after) keys.insert(k);
    for (const std::string& key : keys)
        if (matches(key) && Only(before, {key}) != Only(after, {key})) return true;
    return false;
}

// What a capture must hold, given the state before and after, on the changed keys.
using Check = std::function<void(const Keys& capture, const Keys& before, const Keys& after)>;

std::set<std::string> Changed(const Keys& before, const Keys& after) {
    std::set<std::string> changed;
    for (const auto& [k, v] : before)
        if (!after.count(k) || after.at(k) != v) changed.insert(k);
    for (const auto& [k, v] : after)
        if (!before.count(k)) changed.insert(k);
    return changed;
}

// Either side whole, on the keys the operation changed.
void BeforeOrAfter(const Keys& capture, const Keys& before, const Keys& after) {
    const std::set<std::string> changed = Changed(before, after);
    const Keys seen = Only(capture, changed);
    EXPECT_TRUE(seen == Only(before, changed) || seen == Only(after, changed))
        << "a mix of before and after:\n"
        << Describe(seen) << "before:\n"
        << Describe(Only(before, changed)) << "after:\n"
        << Describe(Only(after, changed));
}

int Int(const Keys& keys, const std::string& key) {
    auto it = keys.find(key);
    return it == keys.end() || it->second.rfind("i:", 0) != 0 ? 0 : std::stoi(it->second.substr(2));
}

// A timed button starts its cooldown at the press, whether or not the ad is watched;
// while the ad runs the file may hold the cooldown without the reward, never the reverse.
Check CooldownFirst(const std::string& cooldownKey) {
    return [cooldownKey](const Keys& capture, const Keys& before, const Keys& after) {
        Keys pressed = before;
        pressed[cooldownKey] = Only(after, {cooldownKey}).at(cooldownKey);
        const std::set<std::string> changed = Changed(before, after);
        const Keys seen = Only(capture, changed);
        EXPECT_TRUE(seen == Only(before, changed) || seen == Only(after, changed) || seen == Only(pressed, changed))
            << "neither before, pressed nor after:\n"
            << Describe(seen) << "after:\n"
            << Describe(Only(after, changed));
    };
}

// A purchase spot takes its price in parts over many frames and keeps what it has taken
// with the game: coins in the wallet plus coins paid in stay the same until the spot is
// bought, and what it switches on comes whole with the chain's step.
void PaidInParts(const Keys& capture, const Keys& before, const Keys& after) {
    Keys itemBefore = before, itemAfter = after, itemSeen = capture;
    for (const char* payment : {"money", "CurBuyObjectCost"}) {
        itemBefore.erase(payment);
        itemAfter.erase(payment);
        itemSeen.erase(payment);
    }
    BeforeOrAfter(itemSeen, itemBefore, itemAfter);
    if (Only(capture, {"CurBuyObjectIndex"}) == Only(after, {"CurBuyObjectIndex"})) {
        EXPECT_EQ(Int(capture, "money"), Int(after, "money")) << "bought, with the price taken";
        EXPECT_EQ(Int(capture, "CurBuyObjectCost"), Int(after, "CurBuyObjectCost"));
    } else {
        EXPECT_EQ(Int(capture, "money") + Int(capture, "CurBuyObjectCost"),
                  Int(before, "money") + Int(before, "CurBuyObjectCost"))
            << "coins taken but not paid in, or paid in but not taken";
    }
}

class Atomicity : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuietInfo(true);
        // A game past its tutorial with plenty to spend, written and started again from
        // the file, as every later launch is.
        d.Launch();
        d.gm().Set_TutorialInt(4);
        d.gm().Add_Money(1000000);
        d.gm().Add_Cash(10000);
        d.Quit();
        d.Launch();
        ASSERT_TRUE(d.gm().Get_TutorialEnd());
        ASSERT_EQ(d.gm().Get_CurMoney(), 1000000);
    }

    // Runs one operation: `act` starts it (taps are routed at the next frame), then the
    // frames until `done` holds, then a few more so that what follows it has landed.
    // `expect` names keys the operation must change on disk; `check` judges each file
    // written meanwhile against the file before and the file after.
    void Operation(const std::string& name, const std::vector<std::string>& expect, const std::function<void()>& act,
                   const std::function<bool()>& done, Check check = BeforeOrAfter, int maxFrames = 600) {
        SCOPED_TRACE(name);
        d.Frame();
        ASSERT_FALSE(d.writes.empty());
        const std::string beforeFile = ReadFile(d.File());
        const std::size_t first = d.writes.size();
        act();
        ASSERT_TRUE(d.FramesUntil(done, maxFrames)) << name << " never finished";
        // Longer than the game's periodic save, so "after" holds everything the operation
        // changed, also what reaches the store only with a later save.
        d.Frames(32);
        const std::string afterFile = ReadFile(d.File());

        const Keys before = Read(beforeFile), after = Read(afterFile);
        for (const std::string& pattern : expect)
            EXPECT_TRUE(AnyChanged(pattern, before, after)) << pattern << " did not change on disk";

        Played op{name, beforeFile, afterFile, {}, std::move(check)};
        std::set<std::string> seen;
        for (std::size_t i = first; i < d.writes.size(); ++i)
            if (seen.insert(d.writes[i]).second) op.writes.push_back(d.writes[i]);
        for (std::size_t i = 0; i < op.writes.size(); ++i) {
            SCOPED_TRACE("the file as written, write " + std::to_string(i + 1) + " of " + std::to_string(op.writes.size()));
            op.check(Read(op.writes[i]), before, after);
        }
        played_.push_back(std::move(op));
    }

    // Loading a game makes its singletons the current ones, so the fresh games start only
    // once the played game is over.
    void LoadEachWriteIntoAFreshGame() {
        const engine::DeviceClock clock = d.platform.clock;
        d.Quit();
        for (const Played& op : played_) {
            SCOPED_TRACE(op.name);
            const Keys before = LoadedFrom(op.before, clock), after = LoadedFrom(op.after, clock);
            for (std::size_t i = 0; i < op.writes.size(); ++i) {
                SCOPED_TRACE("a fresh game loaded from write " + std::to_string(i + 1) + " of " +
                             std::to_string(op.writes.size()));
                op.check(LoadedFrom(op.writes[i], clock), before, after);
            }
        }
    }

    // An operation that is over after a fixed number of frames.
    void Operation(const std::string& name, const std::vector<std::string>& expect, const std::function<void()>& act,
                   Check check = BeforeOrAfter) {
        int left = 4;
        Operation(name, expect, act, [&left] { return left-- <= 0; }, std::move(check));
    }

    // Opens a panel the way a player reaches it, then lets its pop-in settle so taps land.
    void Open(const std::function<void()>& open) {
        open();
        d.Frames(20);
    }

    struct Played {
        std::string name;
        std::string before, after;
        std::vector<std::string> writes;  // each different file written meanwhile
        Check check;
    };

    Device d;
    std::vector<Played> played_;
};

TEST_F(Atomicity, EveryPurchaseAndGrantReachesTheFileWhole) {
    GameManager& gm = d.gm();
    UIManager& ui = d.ui();
    const std::string shop = "UI/Shop/Window/View/Content/";
    const auto uiShown = [&] { return d.At("UI").ActiveSelf(); };

    // --- purchase spots: the next spot of the chain, stood on until it is paid ---
    for (int k = 1; k <= 4; ++k) {
        const engine::GameObject& spot = d.At("Restaurant/BuySpots/Spot" + std::to_string(k));
        Operation(
            "purchase spot " + std::to_string(k), {"money", "CurBuyObjectIndex"},
            [&] { gm.Get_PlayerObject()->transform().SetPosition(spot.transform().Position()); },
            [&] { return gm.Get_CurBuyObjectIndex() == k && uiShown(); }, PaidInParts, 2000);
    }
    gm.Get_PlayerObject()->transform().SetPosition({0.0f, 0.0f, 0.0f});

    // --- upgrades ---
    Open([&] { d.Tap("UI/ButtonSet/Upgrade"); });
    const std::string upgrades = "UI/Upgrade/Window/Rows/";
    Operation("upgrade by coins", {"money", "Upgrade_Levels0"}, [&] { d.Tap(upgrades + "Row0/GoldButton"); });
    Operation("upgrade by gems", {"cash", "Upgrade_Levels1"}, [&] { d.Tap(upgrades + "Row1/CashButton"); });
    Operation("upgrade by ad", {"Upgrade_Levels0"}, [&] { d.Tap(upgrades + "Row0/AdButton"); });
    Open([&] { d.Tap("UI/Upgrade/Window/Close"); });

    // --- staff ---
    Open([&] { ui.PTJ_On(); });
    const std::string staff = "UI/PartTimeJob/Window/Rows/";
    Operation("staff level by coins", {"money", "PartTimeJob_Levels0"}, [&] { d.Tap(staff + "Row0/GoldButton"); });
    Operation("staff level by ad", {"PartTimeJob_Levels0"}, [&] { d.Tap(staff + "Row0/AdButton"); });
    Operation("staff level by gems", {"cash", "PartTimeJob_Levels1"}, [&] { d.Tap(staff + "Row1/CashButton"); });
    Open([&] { d.Tap(staff + "Row0/SkinButton"); });
    Open([&] { d.Tap("UI/PTJ_Skin/Window/Next"); });
    Operation("staff skin", {"money", "PartTimeJob_Skins0:1", "PartTimeJob_SkinIndex0"},
              [&] { d.Tap("UI/PTJ_Skin/Window/Buy"); });
    Open([&] { d.Tap("UI/PTJ_Skin/Window/Close"); });
    Open([&] { d.Tap("UI/PartTimeJob/Window/Close"); });

    // --- jukebox ---
    Open([&] { ui.JukeBox_On(); });
    Operation("song", {"money", "JukeBoxes1", "CurJukeBox"},
              [&] { d.Tap(d.Child("UI/JukeBox/Window/Rows/Content", 1).transform().Find("Buy")->gameObject()); });
    Open([&] { d.Tap("UI/JukeBox/Window/Close"); });

    // --- recipes ---
    const std::string cells = "UI/RecipeMaker/Window/Cells/Content";
    Open([&] { ui.Receipt_On(false); });
    Open([&] { d.Tap("UI/RecipeList/Window/Add"); });
    Operation("ingredient for coins", {"money", "Receipts2"}, [&] { d.Tap(d.Child(cells, 2)); });
    Operation("ingredient for gems", {"cash", "Receipts4"}, [&] { d.Tap(d.Child(cells, 4)); });
    Open([&] { d.Tap(d.Child(cells, 0)); });
    Open([&] { d.Tap(d.Child(cells, 2)); });
    Open([&] { d.Tap("UI/RecipeMaker/Window/Make"); });
    d.At("UI/RecipeMaker/Window/NamePopup/Input").GetComponent<engine::InputField>()->SetText("Lettuce Stack");
    Operation("new recipe", {"Burger_Informations", "Burger_Informations1N"},
              [&] { d.Tap("UI/RecipeMaker/Window/NamePopup/Confirm"); });
    d.Frames(20);
    Operation("recipe delete", {"Burger_Informations1D"}, [&] { d.Tap("UI/RecipeList/Window/Rows/Row1/Destroy"); });
    Open([&] { d.Tap("UI/RecipeList/Window/Close"); });

    // --- shop ---
    Open([&] { d.Tap("UI/ButtonSet/Shop"); });
    Operation("coin pack", {"cash", "money"}, [&] { d.Tap(shop + "Coins/Pack0/BuyPack"); });
    Open([&] { d.Tap("UI/RewardPopup/Window/Ok"); });
    Open([&] { ui.Shop_Focus_Chest(); });
    Operation("chest for gems", {"cash", kOutfitPiece}, [&] { d.Tap(shop + "Chest/BuyChest"); });
    Open([&] { d.Tap("UI/RewardPopup/Window/Ok"); });
    d.platform.clock.Advance(6 * 60);  // the daily chain's first step unlocks
    Open([&] { ui.Shop_Focus_Reward(); });
    Operation("daily chain claim", {"cash", "FsssR_CurrentIndex"}, [&] { d.Tap(shop + "Rewards/Step0/Claim"); });
    Open([&] { d.Tap("UI/RewardPopup/Window/Ok"); });

    // --- timed reward buttons: a rewarded ad each ---
    Open([&] { ui.Shop_Focus_Cash(); });
    Operation("free gems button", {"LAST_REWARD_TIME_CASH", "cash"}, [&] { d.Tap(shop + "Gems/AdRewardGems"); },
              CooldownFirst("LAST_REWARD_TIME_CASH"));
    Open([&] { ui.Shop_Focus_Ad(); });
    Operation("free coins button", {"LAST_REWARD_TIME_GOLD", "money"}, [&] { d.Tap(shop + "Ads/AdRewardCoins"); },
              CooldownFirst("LAST_REWARD_TIME_GOLD"));
    Open([&] { ui.Shop_Focus_Chest(); });
    Operation("free chest button", {"LAST_REWARD_TIME_CHEST", kOutfitPiece},
              [&] { d.Tap(shop + "Chest/AdRewardChest"); }, CooldownFirst("LAST_REWARD_TIME_CHEST"));
    Open([&] { d.Tap("UI/RewardPopup/Window/Ok"); });

    Open([&] { ui.Shop_Focus_Chest(); });
    Operation("face change", {"cash"}, [&] { d.Tap(shop + "Chest/Face/BuyFace"); });
    Open([&] { d.Tap("FaceEditor/Panel/Window/Done"); });
    Open([&] { d.Tap("UI/Shop/Window/Close"); });

    // --- ad pickups: they show on their timers; walking into one offers its ad ---
    d.Wait(305.0f);
    const auto pickup = [&](const std::string& name, const std::string& object, const std::string& popup,
                            const std::vector<std::string>& expect) {
        engine::GameObject& ad = d.At("AdPickups/" + object);
        ASSERT_TRUE(ad.ActiveSelf()) << object << " is not shown";
        gm.Get_PlayerObject()->transform().SetPosition(ad.transform().Position());
        ASSERT_TRUE(d.FramesUntil([&] { return d.At(popup).ActiveInHierarchy(); }, 30)) << popup;
        d.Frames(20);
        Operation(name, expect, [&] { d.Tap(popup + "/Window/AdButton"); });
        Open([&] { d.Tap(popup + "/Window/Close"); });
    };
    pickup("vehicle trial pickup", "AdVehicle", "UI/FreeMoverPopup", {"CurMover"});
    pickup("coin pickup", "AdMoney", "UI/FreeGiftPopup", {"money"});
    pickup("gem pickup", "AdCash", "UI/FreeGiftPopup", {"cash"});
    gm.Get_PlayerObject()->transform().SetPosition({0.0f, 0.0f, 0.0f});

    // --- vehicle browser ---
    Open([&] { d.Tap("UI/ButtonSet/Vehicle"); });
    // The browser opens on the vehicle worn, the trial's; the next ones are for sale.
    for (int i = 0; i < 3 && !d.At("UI/Vehicle/Window/Buy").ActiveInHierarchy(); ++i)
        Open([&] { d.Tap("UI/Vehicle/Window/ArrowLeft"); });
    Operation("vehicle", {"Movers*"}, [&] { d.Tap("UI/Vehicle/Window/Buy"); });

    LoadEachWriteIntoAFreshGame();
}

}  // namespace
