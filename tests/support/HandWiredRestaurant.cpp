/*
 * Builds a whole restaurant scene in code and runs it frame by frame. Build creates objects
 * through Make, Template and Row, which record them in the name table named_, and SetFields wires
 * component fields by those names. An object or template therefore has to be made before a field
 * that names it is set, which fixes the order in Build: sounds and templates, then hubs, registry
 * and game state. Launch, Tick and Quit carry the scene through its life, and gm, store and Obj
 * hand its parts to tests.
 */
#include "tests/support/HandWiredRestaurant.h"

#include <gtest/gtest.h>


#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/AssetDb.h"
#include "engine/core/Fields.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/state/Burger.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/state/Mover.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/CustomerManager.h"
#include "game/ui/FaceChangeManager.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WhiteEffectManager.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/restaurant/part_time_job/PartTimeJob_BurgerHand.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cashier.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cleaner.h"
#include "game/restaurant/player/Player.h"
#include "tests/support/ModelShapes.h"

using nlohmann::json;

namespace fixture {

namespace {

// Starting from json::array() makes an empty input come out as [] and not as null.
json Names(const std::vector<std::string>& names) {
    json list = json::array();
    for (auto& n : names) list.push_back(n);
    return list;
}

}  // namespace

// The platform and the fixture share one recording backend, so what the game plays through the
// platform can be counted by Played. No scene exists until Build.
HandWiredRestaurant::HandWiredRestaurant(HandWiredOptions o) : options(std::move(o)) {
    audio = std::make_shared<engine::RecordingAudioBackend>();
    platform.audio = audio;
}

int HandWiredRestaurant::Played(const std::string& clip) const { return PlayCount(*audio, clip); }

// The scene was given a pointer to platform, so it is destroyed explicitly, before the members go.
HandWiredRestaurant::~HandWiredRestaurant() {
    scene_.reset();
}

// A child is recorded as "Parent.name", such as "Cleaner0.Skin1", because names like Skin1 repeat
// under many parents. The key holds only the direct parent's name, not a full path, and making the
// same key again replaces the earlier entry.
engine::GameObject* HandWiredRestaurant::Make(const std::string& name, bool active, engine::GameObject* parent) {
    engine::GameObject* o = scene_->CreateObject(name, parent ? &parent->transform() : nullptr);
    o->SetActive(active);
    named_[parent ? parent->name + "." + name : name] = o;
    return o;
}

// Only a template without a parent is registered with the scene under its name. A child is
// recorded in named_ alone, with the same "Parent.name" key that Make uses.
engine::GameObject* HandWiredRestaurant::Template(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* o = scene_->CreateTemplate(name, parent ? &parent->transform() : nullptr);
    if (!parent) scene_->RegisterTemplate(name, o);
    named_[parent ? parent->name + "." + name : name] = o;
    return o;
}

// Makes base0, base1 and so on, with at most the first one shown. With skins, the objects get
// children Skin0, Skin1 and so on, of which Skin0 is switched on even when its parent is hidden.
// The returned list holds the row's own names without the skins, and is empty for a count of 0.
std::vector<std::string> HandWiredRestaurant::Row(const std::string& base, int count, bool firstActive, bool withSkins) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(base + std::to_string(i));
        engine::GameObject* o = Make(names.back(), firstActive && i == 0);
        if (withSkins)
            for (int k = 0; k < options.skinsPerKind; ++k) Make("Skin" + std::to_string(k), k == 0, o);
    }
    return names;
}

void HandWiredRestaurant::Build() {
    // The old scene goes before the new one is made, and the table is cleared with it because its
    // pointers lead to destroyed objects.
    scene_.reset();
    named_.clear();
    platform.system.SetLanguage(options.language);
    scene_ = std::make_unique<engine::Scene>(&platform, options.seed);
    engine::Scene& s = *scene_;
    // Creation and wiring all happen between this call and EndLoad at the bottom; anything added
    // to the restaurant belongs between the two.
    s.BeginLoad();

    // --- sounds ---
    for (const char* clip : {"UseMoney", "CashingSound", "GetOnHand", "ToCashierBurger", "MakeBurger", "BuyByCash",
                             "WhiteEffectSound", "EarnMoney", "Song0", "Song1", "Song2", "Song3"})
        s.Assets().Create<engine::AudioClip>(clip);
    // With playOnAwake off, neither source starts by itself, so the sounds recorded come from the
    // game's own calls.
    Make("Sfx")->AddComponent<engine::AudioSource>()->playOnAwake = false;
    Make("JukeBox")->AddComponent<engine::AudioSource>()->playOnAwake = false;

    // --- templates ---
    engine::GameObject* root = Template("BurgerRoot");
    root->tag = "Burger";
    root->AddComponent<Burger>();
    Template("BunTop");
    Template("BunBottom");
    json receipts = json::array();
    // The number of recipes follows ingredientHeights. The box is centred at half its height so
    // that it stands on y = 0: a height of 0.2 puts the centre at 0.1 and the top at 0.2.
    for (std::size_t i = 0; i < options.ingredientHeights.size(); ++i) {
        engine::GameObject* model = Template("Ingredient" + std::to_string(i));
        // A patty-like slab whose bounds measure the wanted height.
        AddBox(*model, {0.6f, options.ingredientHeights[i], 0.6f}, {0.0f, options.ingredientHeights[i] * 0.5f, 0.0f});
        // kgs may be shorter than the list of heights; recipes beyond its end get 0.5.
        const float kg = i < options.kgs.size() ? options.kgs[i] : 0.5f;
        // Recipes 0 and 1 start as owned and the others do not. The cost rises by 10 per recipe,
        // so recipe 3 costs 30.
        receipts.push_back({{"prefab", model->name}, {"kg", kg}, {"isGetted", i < 2}, {"pay_Sort", 1}, {"cost", 10 * int(i)}});
    }
    json movers = json::array();
    for (int i = 0; i < options.movers; ++i) {
        engine::GameObject* model = Template("MoverModel" + std::to_string(i));
        auto* mover = model->AddComponent<Mover>();
        // Power grows with the index: 0, 10, 20 and so on, which lets a test tell the movers apart
        // by value.
        SetFields(*mover, {{"name", "탈것" + std::to_string(i)}, {"NameE", "Vehicle" + std::to_string(i)}, {"power", 10 * i}}, named_);
        movers.push_back(model->name);
    }

    // --- hubs ---
    // A pool without customers: the restaurant fixture gives it its template and points.
    engine::GameObject* customers = Make("CustomerManager", false);
    SetFields(*customers->AddComponent<CustomerManager>(), {{"Customer_Count", 0}, {"Customer_Car_Count", 0}}, named_);
    Make("GiveMoney");
    Make("ButtonSet");
    // The arrows, like GiveMoney and ButtonSet above, are made before the UI because its fields
    // refer to them by name.
    std::vector<std::string> arrows = Row("Arrow", 3, false);
    auto* ui = Make("UI")->AddComponent<UIManager>();
    SetFields(*ui, {{"Tutorial_GiveMoney", "GiveMoney"}, {"Tutorial_Arrows", Names(arrows)},
                    {"Tutorial_CustomerManager", "CustomerManager"}, {"ButtonSet", "ButtonSet"}}, named_);

    Make("FacePanel", false);
    std::vector<std::string> numbers;
    // Three labels, as many as there are part lists below (hairs, jaws, eyes).
    for (int part = 0; part < 3; ++part) {
        numbers.push_back("FaceNumber" + std::to_string(part));
        engine::GameObject* label = Make(numbers.back());
        label->AddComponent<engine::RectTransform>();
        label->AddComponent<engine::Text>();
    }
    // In these three rows the first piece is shown and the rest are hidden.
    std::vector<std::string> hairs = Row("Hair", options.hairs, true);
    std::vector<std::string> jaws = Row("Jaw", options.jaws, true);
    std::vector<std::string> eyes = Row("Eye", options.eyes, true);
    auto* face = Make("Face")->AddComponent<FaceChangeManager>();
    SetFields(*face, {{"GObject", "FacePanel"}, {"NumberTexts", Names(numbers)}, {"Hairs", Names(hairs)}, {"Jaws", Names(jaws)}, {"Eyes", Names(eyes)}}, named_);
    Make("White")->AddComponent<WhiteEffectManager>();

    engine::GameObject* player = Make("PlayerObject");
    player->transform().SetPosition({-20.0f, 1.25f, -55.0f});
    player->AddComponent<Player>();

    // --- registry ---
    std::vector<std::string> makers = Row("Maker", options.makers, true);
    // The names come straight from Row, so the lookup finds an object for each. With an unknown
    // name, operator[] would insert a null pointer that is then dereferenced.
    for (auto& n : makers) named_[n]->AddComponent<HamburgerMaker>();
    std::vector<std::string> cashiers = Row("Cashier", options.cashiers, true);
    for (auto& n : cashiers) named_[n]->AddComponent<Cashier>();
    // Made outside the Cashier row, so it is not part of the Cashiers list; the registry gets it
    // through its own Drive_Cashier field. It starts hidden.
    Make("DriveCashier", false)->AddComponent<Cashier>();
    std::vector<std::string> tables = Row("Table", options.tables, true);
    for (auto& n : tables) named_[n]->AddComponent<Table>();
    // Makes one kind of staff and returns the names for the registry. The `tag` argument is a null
    // pointer that only carries the component type and is never dereferenced.
    auto staff = [&](const std::string& base, auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        // Staff members all start hidden, each with its own set of skin children.
        std::vector<std::string> names = Row(base, options.staffPerKind, false, true);
        for (auto& n : names) {
            auto* member = named_[n]->AddComponent<T>();
            std::vector<std::string> skins;
            // Builds the same "Parent.name" key that Make recorded for the skin, for example
            // "Cleaner1.Skin0"; if the two forms differed, the skins could not be found.
            for (int k = 0; k < options.skinsPerKind; ++k) skins.push_back(n + ".Skin" + std::to_string(k));
            SetFields(*member, {{"Skins", Names(skins)}}, named_);
        }
        return names;
    };
    std::vector<std::string> carriers = staff("BurgerHand", static_cast<PartTimeJob_BurgerHand*>(nullptr));
    std::vector<std::string> counterStaff = staff("CounterStaff", static_cast<PartTimeJob_Cashier*>(nullptr));
    std::vector<std::string> cleaners = staff("Cleaner", static_cast<PartTimeJob_Cleaner*>(nullptr));
    std::vector<std::string> disActives;
    for (int i = 0; i < options.disActives; ++i) disActives.push_back(Make("DisActive" + std::to_string(i))->name);
    std::vector<std::string> floors = Row("Floor", options.floors, false);
    std::vector<std::string> floorObjects = Row("FloorObject", options.floorObjects, false);
    std::vector<std::string> spots = Row("Buy", options.buyObjects, true);
    // Index is the spot's place in the row, and all spots cost 50. Only Buy0 is shown at the
    // start.
    for (std::size_t i = 0; i < spots.size(); ++i) {
        auto* spot = named_[spots[i]]->AddComponent<BuyObject>();
        SetFields(*spot, {{"Index", int(i)}, {"Cost", 50}}, named_);
    }
    Make("Manage");
    Make("ReceiptObject", false);
    const char* adTags[] = {"AdVehicle", "AdMoney", "AdCash"};
    // Tag and name are the same text here, so these objects can be looked up either way.
    for (const char* tag : adTags) Make(tag)->tag = tag;

    // The registry comes after the objects it lists, and the lists keep the order of the rows:
    // entry 2 of Tables is Table2.
    auto* store = Make("Store")->AddComponent<StoreManager>();
    SetFields(*store, {{"AdObjects", Names({"AdVehicle", "AdMoney", "AdCash"})},
                       {"HamburgerMakers", Names(makers)},
                       {"Cashiers", Names(cashiers)},
                       {"Drive_Cashier", "DriveCashier"},
                       {"Tables", Names(tables)},
                       {"PTJ_BurgerHand", Names(carriers)},
                       {"PTJ_Cashier", Names(counterStaff)},
                       {"PTJ_Cleaner", Names(cleaners)},
                       {"DisActives", Names(disActives)},
                       {"Floors", Names(floors)},
                       {"FloorObjects", Names(floorObjects)},
                       {"BuyObjects", Names(spots)},
                       {"ManageObject", "Manage"}},
              named_);

    // --- game state ---
    auto owned = [](int count, bool firstOwned) {
        json list = json::array();
        for (int i = 0; i < count; ++i) list.push_back({{"isGetted", firstOwned && i == 0}});
        return list;
    };
    // The music field names a clip, and only Song0 to Song3 are created at the top of Build. A
    // test that wants more than four songs needs more clips there. The first song starts as owned.
    json songs = json::array();
    for (int i = 0; i < options.songs; ++i)
        songs.push_back({{"name", "Song" + std::to_string(i)}, {"creatorName", "Band"}, {"music", "Song" + std::to_string(i)}, {"isGetted", i == 0}, {"pay_Sort", 1}, {"cost", 500}});
    // Three lists, one per staff kind, as long as the number of skin children made for each member
    // above, so a skin index fits both. The first skin of a kind starts as owned.
    json skins = json::array();
    for (int kind = 0; kind < 3; ++kind) {
        json infos = json::array();
        for (int k = 0; k < options.skinsPerKind; ++k)
            infos.push_back({{"Name", "Skin" + std::to_string(k)}, {"pay_Sort", 2}, {"cost", 30}, {"own", k == 0}});
        skins.push_back({{"PTJ_Skin_Infos", infos}});
    }
    // Made last because its fields refer to the sounds, templates and player made earlier.
    // PlayerObject and Player are both set from the same object.
    auto* game = Make("Game")->AddComponent<GameManager>();
    SetFields(*game,
              {{"AudioSource", "Sfx"},
               {"UseMoney", "UseMoney"},
               {"CashingSound", "CashingSound"},
               {"GetOnHand", "GetOnHand"},
               {"ToCashierBurger", "ToCashierBurger"},
               {"MakeBurger", "MakeBurger"},
               {"BuyByCash", "BuyByCash"},
               {"WhiteEffectSound", "WhiteEffectSound"},
               {"EarnMoney", "EarnMoney"},
               {"JukeBoxAudioSource", "JukeBox"},
               {"Shop_Gold_Buy_Reward", {1000, 5000}},
               {"Shop_Gold_Buy_Cost", {10, 40}},
               {"Upgrade_Gold_Costs", {100, 200, 0, 400, 500}},
               {"Upgrade_Cash_Costs", {1, 2, 3, 4, 5}},
               {"PartTimeJob_Gold_Costs", {0, 300, 600, 0, 1200, 2400}},
               {"PartTimeJob_Cash_Costs", {0, 3, 6, 9, 12, 15}},
               {"PartTimeJob_Skins", skins},
               {"BURGER_PREFAB", "BurgerRoot"},
               {"BURGER_BOTTOM_PREFAB", "BunBottom"},
               {"BURGER_TOP_PREFAB", "BunTop"},
               {"Receipts", receipts},
               {"Inv_Hats", owned(options.piecesPerSlot, true)},
               {"Inv_Clothes", owned(options.piecesPerSlot, true)},
               {"Inv_Pants", owned(options.piecesPerSlot, true)},
               {"Inv_Shoes", owned(options.piecesPerSlot, true)},
               {"Movers", movers},
               {"JukeBoxes", songs},
               {"PlayerObject", "PlayerObject"},
               {"Player", "PlayerObject"},
               {"ReceiptObject", "ReceiptObject"}},
              named_);

    // Ends the load without running a frame; the first one comes from Tick.
    s.EndLoad();
}

// Returns after one frame of length dt, so the scene has already been stepped once when a test
// first looks at it.
void HandWiredRestaurant::Launch(float dt) {
    Build();
    Tick(dt);
}

// Runs the frames one by one with the same dt, so 3 frames of 0.5 advance 1.5 in three steps, not
// in one. It needs a built scene.
void HandWiredRestaurant::Tick(float dt, int frames) {
    for (int i = 0; i < frames; ++i) scene_->Tick(dt);
}

// Quit is raised while the objects still exist, so that handlers can act on them, and only then is
// the scene torn down. The destructor drops the scene without raising it. The platform and options
// outlive the scene, so a following Build starts on the same platform.
void HandWiredRestaurant::Quit() {
    scene_->RaiseQuit();
    scene_.reset();
    named_.clear();
}

// The reference belongs to the current scene and must not be kept across Build or Quit. Calling
// this with no GameManager alive records a failure.
GameManager& HandWiredRestaurant::gm() {
    EXPECT_NE(GameManager::Instance, nullptr);
    return *GameManager::Instance;
}

StoreManager& HandWiredRestaurant::store() {
    EXPECT_NE(StoreManager::instance, nullptr);
    return *StoreManager::instance;
}

// Children are found by their "Parent.name" key. An unknown name records a failure that quotes it
// and gives null, so the message shows which object a test asked for.
engine::GameObject* HandWiredRestaurant::Obj(const std::string& name) const {
    auto it = named_.find(name);
    if (it == named_.end()) {
        ADD_FAILURE() << "no fixture object " << name;
        static engine::GameObject* none = nullptr;
        return none;
    }
    return it->second;
}

}  // namespace fixture
