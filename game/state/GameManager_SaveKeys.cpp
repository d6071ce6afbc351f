// The save key set: one table that SAVE writes in order and LOAD reads in the same
// order, each entry with the checks LOAD puts a stored value through.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Utf8.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/restaurant/part_time_job/PartTimeJob_BurgerHand.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cashier.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cleaner.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/ui/FaceChangeManager.h"
#include "game/ui/UIManager.h"

namespace {

// Far more recipes than a player makes and deletes in a long life of the game; a
// store counting more is damaged, and reading it all would make every save slow.
constexpr int kMaxRecipeRecords = 1000;
// A stored height further than this above what the recipe's ingredients measure is no
// recipe's (the art may shift a little between versions, never by a metre).
constexpr float kHeightSlack = 1.0f;

bool IsActive(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

template <class T>
engine::GameObject* ObjectOf(const T* component) {
    return component ? &component->gameObject() : nullptr;
}

engine::GameObject* ObjectOf(engine::GameObject* object) { return object; }

const char* TypeName(engine::PrefsType type) {
    switch (type) {
        case engine::PrefsType::Int: return "an int";
        case engine::PrefsType::Float: return "a float";
        case engine::PrefsType::String: return "a string";
    }
    return "?";
}

void Warn(std::string_view key, std::string_view what) {
    engine::Log::Warning("[Save] \"" + std::string(key) + "\" " + std::string(what));
}

const StoreManager* Store() { return StoreManager::instance; }

int StoreCount(int (StoreManager::*count)() const) {
    const StoreManager* store = Store();
    return store ? (store->*count)() : 0;
}

// Keeps `loading_` set for the whole of LOAD, whichever way it returns.
class LoadingScope {
public:
    explicit LoadingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~LoadingScope() { flag_ = false; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

// One entry of the save key set: a single value, an object's activation, a list of either
// (key + n, or key + n + ":" + k for two levels) or the recipe records. SAVE reads each
// value from the game; LOAD hands each stored value to the entry, which checks it.
struct GameManager::SaveKey {
    enum class Kind { Int, Flag, ActiveObject, List, RecipeRecords };
    // What LOAD does with a stored activation flag of 1: switch the object on (0 leaves
    // it), switch it off (the flag means "not active"), or set it to the flag either way.
    enum class Apply { OnWhenSet, OffWhenSet, Exactly };

    std::string_view key;
    Kind kind = Kind::Int;
    // A list's entries: Int, Flag or ActiveObject.
    Kind item = Kind::Int;
    Apply apply = Apply::OnWhenSet;
    // A list's length, and for two-level lists the length of entry n.
    int (*count)(GameManager&) = nullptr;
    int (*inner)(GameManager&, int n) = nullptr;
    // Int and Flag: the value of entry (n, k) and where LOAD puts it back, checked.
    int (*get)(GameManager&, int n, int k) = nullptr;
    void (*set)(GameManager&, std::string_view key, int n, int k, int value) = nullptr;
    // ActiveObject: the object of entry n.
    engine::GameObject* (*object)(GameManager&, int n) = nullptr;
    // A second int of each list entry, under key + n + suffix, written right after it.
    char suffix = 0;
    int (*suffixGet)(GameManager&, int n) = nullptr;
    void (*suffixSet)(GameManager&, std::string_view key, int n, int value) = nullptr;
    // LOAD: decides from the stored value whether a saved game is restored at all.
    bool (*gate)(GameManager&, int value) = nullptr;
    // LOAD: what follows once the entry is read (re-applying what it restored).
    void (*after)(GameManager&) = nullptr;
};

template <::Inv_Sort Slot>
GameManager::SaveKey GameManager::OutfitOwned(std::string_view key) {
    return {.key = key,
            .kind = SaveKey::Kind::List,
            .item = SaveKey::Kind::Flag,
            .count = [](GameManager& gm) { return gm.Get_Inv_Count(Slot); },
            .get = [](GameManager& gm, int n, int) { return gm.Get_Inv_Element(Slot, n)->IsGetted() ? 1 : 0; },
            .set = [](GameManager& gm, std::string_view, int n, int, int value) {
                gm.Get_Inv_Element(Slot, n)->IsGetted(value == 1);
            }};
}

template <int (StoreManager::*Count)() const, auto Get>
GameManager::SaveKey GameManager::RegistryActive(std::string_view key, bool offWhenSet) {
    return {.key = key,
            .kind = SaveKey::Kind::List,
            .item = SaveKey::Kind::ActiveObject,
            .apply = offWhenSet ? SaveKey::Apply::OffWhenSet : SaveKey::Apply::OnWhenSet,
            .count = [](GameManager&) { return StoreCount(Count); },
            .object = [](GameManager&, int n) { return ObjectOf((Store()->*Get)(n)); }};
}

const std::vector<GameManager::SaveKey>& GameManager::SaveKeys() {
    using K = SaveKey::Kind;
    using A = SaveKey::Apply;
    static const std::vector<SaveKey> keys = {
        {.key = "LOAD",
         .get = [](GameManager&, int, int) { return 1; },
         .gate =
             [](GameManager&, int value) {
                 if (value != 1) return false;
                 engine::Log::Info("LOAD");
                 return true;
             }},
        {.key = "tutorialEnd",
         .kind = K::Flag,
         .get = [](GameManager& gm, int, int) { return gm.tutorialEnd ? 1 : 0; },
         // A game whose tutorial had not ended is not restored: the new game's first save
         // overwrites it.
         .gate =
             [](GameManager& gm, int value) {
                 if (value == 1) gm.tutorialEnd = true;
                 return gm.tutorialEnd;
             }},
        {.key = "FaceSet",
         .kind = K::List,
         .count = [](GameManager& gm) { return static_cast<int>(gm.FaceSet.size()); },
         .get = [](GameManager& gm, int n, int) { return gm.FaceSet[static_cast<std::size_t>(n)]; },
         .set =
             [](GameManager& gm, std::string_view key, int n, int, int value) {
                 const FaceChangeManager* face = FaceChangeManager::Instance;
                 const int options = face ? face->Get_FaceOption_Count(n) : 0;
                 gm.FaceSet[static_cast<std::size_t>(n)] = gm.ValidIndex(key, value, options, 0, 0);
             },
         .after =
             [](GameManager&) {
                 if (FaceChangeManager* face = FaceChangeManager::Instance) face->Load();
             }},
        {.key = "money",
         .get = [](GameManager& gm, int, int) { return gm.money; },
         .set = [](GameManager& gm, std::string_view, int, int, int value) { gm.money = value; }},
        {.key = "cash",
         .get = [](GameManager& gm, int, int) { return gm.cash; },
         .set = [](GameManager& gm, std::string_view, int, int, int value) { gm.cash = value; },
         .after =
             [](GameManager& gm) {
                 if (UIManager* ui = UIManager::Instance) {
                     ui->Set_Money(gm.money);
                     ui->Set_Cash(gm.cash);
                 }
             }},
        {.key = "CurJukeBox",
         .get = [](GameManager& gm, int, int) { return gm.CurJukeBox; },
         .set =
             [](GameManager& gm, std::string_view key, int, int, int value) {
                 gm.CurJukeBox = gm.ValidIndex(key, value, gm.Get_JukeBoxCount(), 0, 0);
             }},
        {.key = "JukeBoxes",
         .kind = K::List,
         .item = K::Flag,
         .count = [](GameManager& gm) { return gm.Get_JukeBoxCount(); },
         .get = [](GameManager& gm, int n, int) { return gm.JukeBoxes[static_cast<std::size_t>(n)].IsGetted() ? 1 : 0; },
         .set =
             [](GameManager& gm, std::string_view, int n, int, int value) {
                 gm.JukeBoxes[static_cast<std::size_t>(n)].IsGetted(value == 1);
             },
         // No ownership test: the saved song plays.
         .after =
             [](GameManager& gm) {
                 if (const JukeBox_Element* song = gm.Get_JukeBox(gm.CurJukeBox)) gm.Set_JukeBoxAudio(song->Music());
             }},
        {.key = "CurMover",
         .get = [](GameManager& gm, int, int) { return gm.CurMover; },
         // A missing "CurMover" reads as vehicle 0, which is refused unless owned.
         .set =
             [](GameManager& gm, std::string_view key, int, int, int value) {
                 gm.CurMover = gm.ValidIndex(key, value, gm.Get_MoverCount(), -1, -1);
             }},
        {.key = "Movers",
         .kind = K::List,
         .item = K::Flag,
         .count = [](GameManager& gm) { return gm.Get_MoverCount(); },
         .get =
             [](GameManager& gm, int n, int) {
                 const Mover* mover = gm.Get_Mover(n);
                 return mover && mover->IsGetted() ? 1 : 0;
             },
         .set =
             [](GameManager& gm, std::string_view, int n, int, int value) {
                 if (Mover* mover = gm.Get_Mover(n)) mover->IsGetted(value == 1);
             },
         // Needs the owned flags: a trial vehicle of the last run is refused here.
         .after = [](GameManager& gm) { gm.Set_CurMover(gm.CurMover, false); }},
        OutfitOwned<::Inv_Sort::HAT>("Inv_Hats"),
        OutfitOwned<::Inv_Sort::CLOTH>("Inv_Clothes"),
        OutfitOwned<::Inv_Sort::PANT>("Inv_Pants"),
        OutfitOwned<::Inv_Sort::SHOE>("Inv_Shoes"),
        {.key = "Inv_Selected",
         .kind = K::List,
         .count = [](GameManager& gm) { return static_cast<int>(gm.Inv_Selected.size()); },
         .get = [](GameManager& gm, int n, int) { return gm.Inv_Selected[static_cast<std::size_t>(n)]; },
         .set =
             [](GameManager& gm, std::string_view key, int n, int, int value) {
                 const auto slot = static_cast<::Inv_Sort>(n);
                 // -1 is an empty slot.
                 int piece = gm.ValidIndex(key, value, gm.Get_Inv_Count(slot), 0, -1);
                 // Wearing a piece not owned would open the shop at every launch.
                 if (const Inventory_Element* p = gm.Get_Inv_Element(slot, piece); p && !p->IsGetted()) {
                     Warn(key, "= " + std::to_string(piece) + " is a piece not owned; using 0");
                     piece = 0;
                 }
                 gm.Inv_Selected[static_cast<std::size_t>(n)] = piece;
             },
         // Needs the owned flags and the selection; dressed without saving.
         .after = [](GameManager& gm) { gm.Set_Inv_Model(false); }},
        {.key = "Receipts",
         .kind = K::List,
         .item = K::Flag,
         .count = [](GameManager& gm) { return gm.Get_ReceiptCount(); },
         .get = [](GameManager& gm, int n, int) { return gm.Get_Receipt(n)->IsGetted() ? 1 : 0; },
         .set = [](GameManager& gm, std::string_view, int n, int, int value) { gm.Get_Receipt(n)->IsGetted(value == 1); }},
        {.key = "Burger_Cur_Max_Receipt",
         .get = [](GameManager& gm, int, int) { return gm.Burger_Cur_Max_Receipt; },
         .set =
             [](GameManager& gm, std::string_view key, int, int, int value) {
                 gm.Burger_Cur_Max_Receipt = gm.ValidLevel(key, value, gm.Burger_Max_Receipt, gm.Burger_Max_Receipt);
             }},
        {.key = "Burger_Cur_Level",
         .get = [](GameManager& gm, int, int) { return gm.Burger_Cur_Level; },
         .set =
             [](GameManager& gm, std::string_view key, int, int, int value) {
                 gm.Burger_Cur_Level = gm.ValidLevel(key, value, gm.Burger_Max_Level, gm.Burger_Max_Level);
             }},
        {.key = "Burger_Informations", .kind = K::RecipeRecords},
        {.key = "PartTimeJob_Levels",
         .kind = K::List,
         .count = [](GameManager& gm) { return static_cast<int>(gm.PartTimeJob_Levels.size()); },
         .get = [](GameManager& gm, int n, int) { return gm.PartTimeJob_Levels[static_cast<std::size_t>(n)]; },
         .set =
             [](GameManager& gm, std::string_view key, int n, int, int value) {
                 gm.PartTimeJob_Levels[static_cast<std::size_t>(n)] =
                     gm.ValidLevel(key, value, gm.Get_PartTimeJob_Gold_Cost_Count(), 1);
             }},
        {.key = "PartTimeJob_SkinIndex",
         .kind = K::List,
         .count = [](GameManager& gm) { return static_cast<int>(gm.PartTimeJob_SkinIndex.size()); },
         .get = [](GameManager& gm, int n, int) { return gm.PartTimeJob_SkinIndex[static_cast<std::size_t>(n)]; },
         .set =
             [](GameManager& gm, std::string_view key, int n, int, int value) {
                 const PTJ_Skin* skins = gm.Get_PartTimeJob_Skins(n);
                 const int count = skins ? skins->Get_PTJ_Skin_Infos_Count() : 0;
                 gm.PartTimeJob_SkinIndex[static_cast<std::size_t>(n)] = gm.ValidIndex(key, value, count, 0, 0);
             }},
        {.key = "PartTimeJob_Skins",
         .kind = K::List,
         .item = K::Flag,
         .count = [](GameManager& gm) { return static_cast<int>(gm.PartTimeJob_Skins.size()); },
         .inner =
             [](GameManager& gm, int n) {
                 return gm.PartTimeJob_Skins[static_cast<std::size_t>(n)].Get_PTJ_Skin_Infos_Count();
             },
         .get =
             [](GameManager& gm, int n, int k) {
                 return gm.PartTimeJob_Skins[static_cast<std::size_t>(n)].Get_PTJ_Skin_Infos(k)->Get_Own() ? 1 : 0;
             },
         // Owned where stored as 1; otherwise as the scene has it.
         .set =
             [](GameManager& gm, std::string_view, int n, int k, int value) {
                 if (value == 1) gm.PartTimeJob_Skins[static_cast<std::size_t>(n)].Get_PTJ_Skin_Infos(k)->Set_Own(true);
             },
         // Needs the selected skins and their owned flags.
         .after =
             [](GameManager&) {
                 if (StoreManager* store = StoreManager::instance) store->Check_PartTimeJob_Skin();
             }},
        {.key = "Upgrade_Levels",
         .kind = K::List,
         .count = [](GameManager& gm) { return static_cast<int>(gm.Upgrade_Levels.size()); },
         .get = [](GameManager& gm, int n, int) { return gm.Upgrade_Levels[static_cast<std::size_t>(n)]; },
         .set =
             [](GameManager& gm, std::string_view key, int n, int, int value) {
                 gm.Upgrade_Levels[static_cast<std::size_t>(n)] =
                     gm.ValidLevel(key, value, gm.Get_Upgrade_Cash_Cost_Count(), 1);
             }},
        RegistryActive<&StoreManager::Get_Cashier_Count, &StoreManager::Get_Cashier>("Cashier"),
        // Written per maker: its activation, then its recipe. The recipes are read by now.
        {.key = "HamburgerMaker",
         .kind = K::List,
         .item = K::ActiveObject,
         .count = [](GameManager&) { return StoreCount(&StoreManager::Get_HamburgerMaker_Count); },
         .object = [](GameManager&, int n) { return ObjectOf(Store()->Get_HamburgerMaker(n)); },
         .suffix = 'I',
         .suffixGet =
             [](GameManager&, int n) {
                 const HamburgerMaker* maker = Store()->Get_HamburgerMaker(n);
                 return maker ? maker->Get_Index() : 0;
             },
         // Every maker, on or not.
         .suffixSet =
             [](GameManager& gm, std::string_view key, int n, int value) {
                 if (HamburgerMaker* maker = Store()->Get_HamburgerMaker(n))
                     maker->Set_Index(gm.ValidIndex(key, value, gm.Get_Burger_Information_Count(), 0, 0));
             }},
        RegistryActive<&StoreManager::Get_Table_Count, &StoreManager::Get_Table>("Table"),
        RegistryActive<&StoreManager::Get_PTJ_BurgerHand_Count, &StoreManager::Get_PTJ_BurgerHand>("PTJ_BurgerHand"),
        RegistryActive<&StoreManager::Get_PTJ_Cashier_Count, &StoreManager::Get_PTJ_Cashier>("PTJ_Cashier"),
        RegistryActive<&StoreManager::Get_PTJ_Cleaner_Count, &StoreManager::Get_PTJ_Cleaner>("PTJ_Cleaner"),
        {.key = "Drive_Cashier",
         .kind = K::ActiveObject,
         .object = [](GameManager&, int) { return Store() ? ObjectOf(Store()->Get_Drive_Cashier()) : nullptr; }},
        // Stored 1 for an object NOT active.
        RegistryActive<&StoreManager::Get_DisActives_Count, &StoreManager::Get_DisActives>("DisActives", true),
        RegistryActive<&StoreManager::Get_FloorObjects_Count, &StoreManager::Get_FloorObjects>("FloorObjects"),
        RegistryActive<&StoreManager::Get_Floor_Count, &StoreManager::Get_Floor>("Floor"),
        {.key = "CurBuyObjectIndex",
         .get = [](GameManager& gm, int, int) { return gm.CurBuyObjectIndex; },
         .set =
             [](GameManager& gm, std::string_view key, int, int, int value) {
                 gm.CurBuyObjectIndex = gm.ValidChainStep(key, value);
             },
         .after = [](GameManager& gm) { gm.Show_BuyObject_Chain(); }},
        // What the player has paid into the shown spot so far; without it a restart loses
        // it. Absent in older saves: nothing paid. A spot restored fully paid completes
        // without charging.
        {.key = "CurBuyObjectCost",
         .get =
             [](GameManager& gm, int, int) {
                 const BuyObject* shown = gm.Get_ShownBuyObject();
                 return shown ? shown->Get_CurCost() : 0;
             },
         .set =
             [](GameManager& gm, std::string_view key, int, int, int paid) {
                 BuyObject* shown = gm.Get_ShownBuyObject();
                 if (!shown) return;
                 const int price = std::max(shown->Cost, 0);
                 if (paid < 0 || paid > price)
                     Warn(key, "= " + std::to_string(paid) + " is outside 0.." + std::to_string(price) + "; using " +
                                   std::to_string(std::clamp(paid, 0, price)));
                 shown->Set_CurCost(std::clamp(paid, 0, price));
             }},
        {.key = "ReceiptObject",
         .kind = K::ActiveObject,
         .apply = A::Exactly,
         .object = [](GameManager& gm, int) { return gm.ReceiptObject.Get(); }},
        {.key = "ManageObject",
         .kind = K::ActiveObject,
         .apply = A::Exactly,
         .object = [](GameManager&, int) { return Store() ? Store()->ManageObject.Get() : nullptr; }},
    };
    return keys;
}


// ---------------------------------------------------------------- SAVE and LOAD

void GameManager::SAVE() {
    if (loading_) return;
    for (const SaveKey& entry : SaveKeys()) Write(entry);
}

bool GameManager::LOAD() {
    const LoadingScope loading(loading_);
    for (const SaveKey& entry : SaveKeys()) {
        if (!Read(entry)) return false;
        if (entry.after) entry.after(*this);
    }
    // Owned whatever an older save says.
    Own_Unpriced_Items();
    return true;
}

void GameManager::Write(const SaveKey& e) {
    engine::PrefsStore& p = Prefs();
    switch (e.kind) {
        case SaveKey::Kind::RecipeRecords: WriteRecipes(e.key); return;
        case SaveKey::Kind::List:
            for (int n = 0, count = e.count(*this); n < count; ++n) {
                if (e.inner) {
                    for (int k = 0, inner = e.inner(*this, n); k < inner; ++k) p.SetInt(Key(e.key, n, k), Value(e, n, k));
                } else {
                    p.SetInt(Key(e.key, n), Value(e, n, 0));
                }
                if (e.suffix) p.SetInt(Key(e.key, n, e.suffix), e.suffixGet(*this, n));
            }
            return;
        default: p.SetInt(e.key, Value(e, 0, 0));
    }
}

int GameManager::Value(const SaveKey& e, int n, int k) {
    const SaveKey::Kind kind = e.kind == SaveKey::Kind::List ? e.item : e.kind;
    if (kind != SaveKey::Kind::ActiveObject) return e.get(*this, n, k);
    const bool active = IsActive(e.object(*this, n));
    return (e.apply == SaveKey::Apply::OffWhenSet ? !active : active) ? 1 : 0;
}

bool GameManager::Read(const SaveKey& e) {
    switch (e.kind) {
        case SaveKey::Kind::RecipeRecords: LoadRecipes(e.key); return true;
        case SaveKey::Kind::List:
            for (int n = 0, count = e.count(*this); n < count; ++n) {
                if (e.inner) {
                    for (int k = 0, inner = e.inner(*this, n); k < inner; ++k) Restore(e, Key(e.key, n, k), n, k);
                } else {
                    Restore(e, Key(e.key, n), n, 0);
                }
                if (e.suffix) {
                    const std::string_view key = Key(e.key, n, e.suffix);
                    e.suffixSet(*this, key, n, ReadInt(key));
                }
            }
            return true;
        default:
            if (e.gate) return e.gate(*this, ReadInt(e.key));
            Restore(e, e.key, 0, 0);
            return true;
    }
}

void GameManager::Restore(const SaveKey& e, std::string_view key, int n, int k) {
    const int value = ReadInt(key);
    const SaveKey::Kind kind = e.kind == SaveKey::Kind::List ? e.item : e.kind;
    if (kind != SaveKey::Kind::ActiveObject) {
        e.set(*this, key, n, k, value);
        return;
    }
    engine::GameObject* object = e.object(*this, n);
    if (!object) return;
    switch (e.apply) {
        case SaveKey::Apply::OnWhenSet:
            if (value == 1) object->SetActive(true);
            break;
        case SaveKey::Apply::OffWhenSet:
            if (value == 1) object->SetActive(false);
            break;
        case SaveKey::Apply::Exactly: object->SetActive(value == 1); break;
    }
}

// ---------------------------------------------------------------- recipe records

// Per recipe, in list order: the ingredient count under the recipe's key, then its name
// ("N"), deleted flag ("D") and height ("H"), then the ingredients (":" + position).
void GameManager::WriteRecipes(std::string_view base) {
    engine::PrefsStore& p = Prefs();
    p.SetInt(base, static_cast<int>(Burger_Informations.size()));
    for (int n = 0; n < static_cast<int>(Burger_Informations.size()); ++n) {
        const Burger_Information& recipe = Burger_Informations[static_cast<std::size_t>(n)];
        p.SetInt(Key(base, n), recipe.Get_ReceiptElement_Count());
        p.SetString(Key(base, n, 'N'), recipe.Name());
        p.SetInt(Key(base, n, 'D'), recipe.Destroyed() ? 1 : 0);
        p.SetFloat(Key(base, n, 'H'), recipe.Get_Height());
        for (int k = 0; k < recipe.Get_ReceiptElement_Count(); ++k) p.SetInt(Key(base, n, k), recipe.Get_ReceiptElement(k));
    }
}

void GameManager::LoadRecipes(std::string_view base) {
    int stored = ReadInt(base);
    if (stored < 0) {
        Warn(base, "= " + std::to_string(stored) + " is a negative recipe count; reading none");
        stored = 0;
    }
    if (stored > kMaxRecipeRecords) {
        Warn(base, "counts " + std::to_string(stored) + " recipes; reading the first " + std::to_string(kMaxRecipeRecords));
        stored = kMaxRecipeRecords;
    }
    // A record that cannot be read keeps its place, deleted, so every later index still
    // names its own recipe; records after the last readable one are dropped.
    int last = -1;
    for (int n = 0; n < stored; ++n)
        if (Prefs().TypeOf(Key(base, n)) == engine::PrefsType::Int) last = n;
    for (int n = 0; n <= last; ++n) LoadRecipe(base, n);

    if (Burger_Informations.empty()) {
        Warn(base, "holds no readable recipe; the default recipe is made again");
        Add_Default_Burger(false);
    } else if (std::none_of(Burger_Informations.begin(), Burger_Informations.end(),
                            [](const Burger_Information& r) { return !r.Destroyed(); })) {
        Warn(base, "holds no live recipe; recipe 0 is live again");
        Burger_Informations.front().Destroyed(false);
    }
    // Only so many recipes have a slot: the panels, the counters' stacks and the preview
    // textures are sized by it.
    int live = 0;
    for (int n = 0; n < Get_Burger_Information_Count(); ++n) {
        Burger_Information& recipe = Burger_Informations[static_cast<std::size_t>(n)];
        if (recipe.Destroyed() || ++live <= Burger_Cur_Max_Receipt) continue;
        recipe.Destroyed(true);
        Warn(Key(base, n), "is live past the " + std::to_string(Burger_Cur_Max_Receipt) + " recipe slots; deleted");
    }
}

void GameManager::LoadRecipe(std::string_view base, int n) {
    const std::optional<int> count = ReadPresentInt(Key(base, n));
    if (!count) {
        Warn(Key(base, n), "is missing or unreadable; kept as a deleted recipe");
        Add_Burger("", {}, Receipt_Height({}), false);
        Burger_Informations.back().Destroyed(true);
        return;
    }
    std::string name;
    const std::string_view nameKey = Key(base, n, 'N');
    if (const auto type = Prefs().TypeOf(nameKey); type && *type != engine::PrefsType::String)
        Warn(nameKey, std::string("holds ") + TypeName(*type) + ", expected a string; read as \"\"");
    else
        name = Prefs().GetString(nameKey);
    // No longer than a player can type, or than the game's own default name.
    if (const std::size_t limit = Recipe_Name_Limit(); limit > 0 && engine::utf8::LengthUtf16(name) > limit) {
        name.resize(engine::utf8::PrefixBytesForUtf16(name, limit));
        Warn(nameKey, "is longer than the " + std::to_string(limit) + " characters a name may have; cut to \"" + name + "\"");
    }
    const bool deleted = ReadFlag(Key(base, n, 'D'));

    if (*count < 0) Warn(Key(base, n), "= " + std::to_string(*count) + " is a negative ingredient count; reading none");
    // Read while the ingredient keys are there, so a huge count neither loops nor allocates.
    std::vector<int> ingredients;
    for (int k = 0; k < *count; ++k) {
        const std::optional<int> ingredient = ReadPresentInt(Key(base, n, k));
        if (!ingredient) {
            Warn(Key(base, n), "counts " + std::to_string(*count) + " ingredients but position " + std::to_string(k) +
                                   " is missing; read " + std::to_string(k));
            break;
        }
        if (!Get_Receipt(*ingredient)) {
            Warn(Key(base, n, k), "= " + std::to_string(*ingredient) + " names no ingredient; dropped");
            continue;
        }
        ingredients.push_back(*ingredient);
    }

    Add_Burger(std::move(name), ingredients, LoadRecipeHeight(Key(base, n, 'H'), n, ingredients), false);
    if (deleted) Burger_Informations.back().Destroyed(true);
}

std::size_t GameManager::Recipe_Name_Limit() const {
    const int input = UIManager::Instance ? UIManager::Instance->Get_ReceiptM_Name_Limit() : 0;
    if (input <= 0) return 0;
    // A save made in either language keeps the default recipe's name.
    return std::max({static_cast<std::size_t>(input), engine::utf8::LengthUtf16(Default_Burger_Name(true)),
                     engine::utf8::LengthUtf16(Default_Burger_Name(false))});
}

float GameManager::LoadRecipeHeight(std::string_view key, int n, const std::vector<int>& ingredients) {
    // A missing height reads as 0 like any missing key.
    const auto type = Prefs().TypeOf(key);
    if (!type) return 0.0f;
    const float measured = n == 0 && ingredients == std::vector<int>{0, 1, 0} ? Default_Burger_Height()
                                                                                : Receipt_Height(ingredients);
    const float stored = Prefs().GetFloat(key);
    // Burgers stack on each other's heights: a wild one would fling the stack away.
    if (type == engine::PrefsType::Float && std::isfinite(stored) && stored >= 0.0f && stored <= measured + kHeightSlack)
        return stored;
    Warn(key, "is not a height its ingredients can have; recomputed as " + std::to_string(measured));
    return measured;
}

// ---------------------------------------------------------------- the purchase spot chain

BuyObject* GameManager::Get_ShownBuyObject() const {
    const StoreManager* store = StoreManager::instance;
    if (!store || CurBuyObjectIndex < -1) return nullptr;
    // Compared without + 1, which would overflow at the top of int.
    const int spots = static_cast<int>(std::min<std::size_t>(store->BuyObjects.size(), std::numeric_limits<int>::max()));
    if (CurBuyObjectIndex >= spots - 1) return nullptr;
    return store->BuyObjects[static_cast<std::size_t>(CurBuyObjectIndex + 1)].Get();
}

int GameManager::ValidChainStep(std::string_view key, int value) const {
    // -1: before the first spot; the last spot's index: the chain is done.
    if (value < -1) {
        Warn(key, "= " + std::to_string(value) + " is below -1; using -1");
        return -1;
    }
    const StoreManager* store = StoreManager::instance;
    if (!store) return value;
    const int last = static_cast<int>(std::min<std::size_t>(store->BuyObjects.size(), std::numeric_limits<int>::max())) - 1;
    if (value > last && value > -1) {
        Warn(key, "= " + std::to_string(value) + " is past the last spot; using " + std::to_string(std::max(last, -1)));
        return std::max(last, -1);
    }
    return value;
}

void GameManager::Show_BuyObject_Chain() {
    StoreManager* store = StoreManager::instance;
    if (!store) return;
    for (auto& spot : store->BuyObjects)
        if (BuyObject* s = spot.Get()) s->gameObject().SetActive(false);
    if (BuyObject* next = Get_ShownBuyObject()) next->gameObject().SetActive(true);
}

// ---------------------------------------------------------------- keys and readers

engine::PrefsStore& GameManager::Prefs() const {
    return scene().Platform().prefs;
}

std::string_view GameManager::Key(std::string_view base, int n) {
    keyBuffer_.assign(base);
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    keyBuffer_.append(digits, end);
    return keyBuffer_;
}

std::string_view GameManager::Key(std::string_view base, int n, char suffix) {
    Key(base, n);
    keyBuffer_.push_back(suffix);
    return keyBuffer_;
}

std::string_view GameManager::Key(std::string_view base, int n, int k) {
    Key(base, n, ':');
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, k).ptr;
    keyBuffer_.append(digits, end);
    return keyBuffer_;
}

std::optional<int> GameManager::ReadPresentInt(std::string_view key) const {
    const engine::PrefsStore& p = Prefs();
    const auto type = p.TypeOf(key);
    if (!type) return std::nullopt;
    if (*type != engine::PrefsType::Int) {
        Warn(key, std::string("holds ") + TypeName(*type) + ", expected an int; read as missing");
        return std::nullopt;
    }
    return p.GetInt(key);
}

int GameManager::ReadInt(std::string_view key) const {
    return ReadPresentInt(key).value_or(0);
}

int GameManager::ValidIndex(std::string_view key, int value, int count, int fallback, int allowed) const {
    if ((value >= 0 && value < count) || value == allowed || value == fallback) return value;
    Warn(key, "= " + std::to_string(value) + " is outside 0.." + std::to_string(count - 1) + "; using " +
                  std::to_string(fallback));
    return fallback;
}

int GameManager::ValidLevel(std::string_view key, int value, int top, int fallback) const {
    if (value < 1) {
        Warn(key, "= " + std::to_string(value) + " is below level 1; using " + std::to_string(fallback));
        return fallback;
    }
    // An empty table has no step to buy: the level stays where every game starts.
    const int highest = std::max(top, 1);
    if (value > highest) {
        Warn(key, "= " + std::to_string(value) + " is above the top level; using " + std::to_string(highest));
        return highest;
    }
    return value;
}
