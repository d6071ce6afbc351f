#include "game/SceneValidator.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene_data/SceneCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/restaurant/BuildingCameraManager.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/CustomerManager.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/TrashBox.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/restaurant/objects/event_object/ClearEventObject.h"
#include "game/restaurant/objects/event_object/FloorEventObject.h"
#include "game/restaurant/part_time_job/PartTimeJob.h"
#include "game/restaurant/part_time_job/PartTimeJob_BurgerHand.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cashier.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cleaner.h"
#include "game/restaurant/player/Player.h"
#include "game/state/GameManager.h"
#include "game/state/Mover.h"
#include "game/state/PTJ_Skin.h"
#include "game/state/StoreManager.h"
#include "game/ui/Rotator.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_ReceiptElement.h"

namespace {

using engine::CountText;
using engine::DeclaredField;
using engine::ScenePath;
using ObjectRef = engine::Ref<engine::GameObject>;
using Refs = std::vector<ObjectRef>;

[[maybe_unused]] const bool kRegistered = engine::SceneCheck::Register(&SceneValidator::Check);

std::string Indexed(std::string_view field, std::size_t i) { return std::string(field) + "[" + std::to_string(i) + "]"; }

bool IsUnder(const engine::GameObject& object, const engine::GameObject& ancestor) {
    return object.transform().IsChildOf(ancestor.transform());
}

bool HasTrigger(const engine::GameObject& object) {
    for (const engine::Collider* c : object.GetComponents<engine::Collider>())
        if (c->isTrigger) return true;
    return false;
}

class Checker {
public:
    explicit Checker(engine::SceneCheck& check) : check_(check), scene_(check.GetScene()) {
        // The load's own hubs, not the static instances, which another scene may hold.
        if (auto hubs = All<GameManager>(); !hubs.empty()) gm = hubs.front();
        if (auto registries = All<StoreManager>(); !registries.empty()) store = registries.front();
    }

    GameManager* gm = nullptr;
    StoreManager* store = nullptr;

    void Problem(const engine::Component& where, std::string_view field, const std::string& what) {
        check_.Problem(where, field, what);
    }
    // The object carries the tag and a trigger volume, as the hands and the player find it.
    void TaggedVolume(const engine::Component& where, std::string_view field, const engine::GameObject& object,
                      std::string_view tag) {
        if (object.tag != tag)
            Problem(where, field, ScenePath(object) + " is tagged \"" + object.tag + "\", expected \"" + std::string(tag) + "\"");
        if (!HasTrigger(object)) Problem(where, field, ScenePath(object) + " has no trigger collider");
    }
    // A point a walker is sent to or placed at needs walkable mesh within `reach` of it.
    void Walkable(const engine::Component& where, std::string_view field, const engine::GameObject& point, float reach) {
        if (!scene_.System<engine::NavSystem>().SamplePosition(point.transform().Position(), reach))
            Problem(where, field, ScenePath(point) + " has no walkable mesh within " + engine::FormatNumber(reach));
    }
    void Walkable(const engine::Component& where, std::string_view field, const Refs& points, float reach) {
        for (std::size_t i = 0; i < points.size(); ++i) Walkable(where, Indexed(field, i), *points[i], reach);
    }
    // A list indexed like something counted elsewhere holds an entry for each of them.
    void OnePer(const engine::Component& where, std::string_view field, std::size_t entries, std::size_t needed,
                std::string_view per) {
        if (entries < needed)
            Problem(where, field, CountText(entries) + ", needs one per " + std::string(per) + " (" + std::to_string(needed) + ")");
    }

    // Of the checked objects, the placed ones: what a template holds is checked where it is
    // placed.
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        for (engine::GameObject* o : check_.Objects())
            if (!o->IsTemplate())
                for (const auto& c : o->Components())
                    if (auto* t = engine::ComponentCast<T>(c.get())) found.push_back(t);
        return found;
    }
    engine::Scene& scene() { return scene_; }
    const engine::NavMeshSettings& Nav() { return scene_.System<engine::NavSystem>().settings; }
    // Counters hold one stack per recipe slot, and without the hub they hold none.
    std::size_t RecipeSlots() const { return gm ? static_cast<std::size_t>(gm->Get_Burger_Max_Receipt()) : 0; }

private:
    engine::SceneCheck& check_;
    engine::Scene& scene_;
};

void CheckGameManager(Checker& c, GameManager& gm) {
    const engine::GameObject& player = gm.Get_Player()->gameObject();
    const engine::GameObject& object = *gm.Get_PlayerObject();
    if (!IsUnder(object, player) && !IsUnder(player, object))
        c.Problem(gm, "PlayerObject", ScenePath(object) + " does not move with the player " + ScenePath(player));
    const engine::GameObject& burger = *DeclaredField<ObjectRef>(gm, "BURGER_PREFAB");
    if (burger.tag != "Burger") c.Problem(gm, "BURGER_PREFAB", "the root is not tagged \"Burger\"");
    if (!burger.GetComponent<engine::Collider>()) c.Problem(gm, "BURGER_PREFAB", "the root has no collider");
}

void CheckStore(Checker& c, StoreManager& store) {
    // Pickup i is offered by the tag the player's volume meets.
    const Refs& pickups = DeclaredField<Refs>(store, "AdObjects");
    const char* tags[] = {"AdVehicle", "AdMoney", "AdCash"};
    for (std::size_t i = 0; i < 3; ++i) c.TaggedVolume(store, Indexed("AdObjects", i), *pickups[i], tags[i]);
    // The save shows spot CurBuyObjectIndex + 1 after a restart.
    for (std::size_t i = 0; i < store.BuyObjects.size(); ++i)
        if (store.BuyObjects[i]->Index != static_cast<int>(i))
            c.Problem(store, Indexed("BuyObjects", i), ScenePath(store.BuyObjects[i]->gameObject()) + " has Index " +
                                                          std::to_string(store.BuyObjects[i]->Index) + ", expected its position " +
                                                          std::to_string(i));
    // An upper floor is reached from the ground-floor departure point to its arrival point.
    for (int t = 0; t < store.Get_Table_Count(); ++t) {
        const Table& table = *store.Get_Table(t);
        const int floor = table.Get_Floor();
        if (floor >= 2 && (store.Get_Floor_Count() < floor || !store.Get_Floor(0)))
            c.Problem(store, "Floors", "a table on floor " + std::to_string(floor) + " (" + ScenePath(table.gameObject()) +
                                           ") needs entries 0 and " + std::to_string(floor - 1));
    }
    // Customers start their counter choice at counter 0, and the pool shows the drive-through
    // customers by the drive-through counter every frame.
    if (!c.All<CustomerManager>().empty()) {
        if (store.Get_Cashier_Count() < 1) c.Problem(store, "Cashiers", "empty, needs at least 1");
        if (!store.Get_Drive_Cashier()) c.Problem(store, "Drive_Cashier", "not set");
    }
    // Customers move between floors through the transfer points.
    c.Walkable(store, "Floors", DeclaredField<Refs>(store, "Floors"), c.Nav().placementRadius);
}

void CheckCashier(Checker& c, Cashier& cashier) {
    c.OnePer(cashier, "BurgerPosses", DeclaredField<Refs>(cashier, "BurgerPosses").size(), c.RecipeSlots(), "recipe slot");
    // The hands find the counter as the parent of the volume they enter.
    bool volume = false;
    for (const engine::Transform* child : cashier.transform().Children())
        volume = volume || (child->gameObject().tag == "Cashier" && HasTrigger(child->gameObject()));
    if (!volume) c.Problem(cashier, "", "needs a child trigger volume tagged \"Cashier\"");
    c.Walkable(cashier, "WaitingPosses", DeclaredField<Refs>(cashier, "WaitingPosses"), c.Nav().destinationSearchRadius);
}

void CheckDriveThrough(Checker& c) {
    const Cashier* drive = c.store ? c.store->Get_Drive_Cashier() : nullptr;
    if (!drive) return;
    // The drive-through counter takes every drive-through customer without a capacity test.
    const std::size_t slots = DeclaredField<Refs>(*drive, "WaitingPosses").size();
    for (CustomerManager* pool : c.All<CustomerManager>()) {
        const int cars = DeclaredField<int>(*pool, "Customer_Car_Count");
        if (static_cast<int>(slots) < cars)
            c.Problem(*drive, "WaitingPosses",
                      CountText(slots) + ", the drive-through counter needs one per drive-through customer (" + std::to_string(cars) + ")");
    }
}

// The layer an upper floor's objects are drawn on; -1 when the floor has none.
int FloorLayer(Checker& c, int floor) {
    for (const BuildingCameraManager* floors : c.All<BuildingCameraManager>()) {
        const auto entry = static_cast<std::size_t>(floor - 2);
        if (entry < floors->FloorLayerNames.size()) return c.scene().NameToLayer(floors->FloorLayerNames[entry]);
    }
    return -1;
}

void CheckTable(Checker& c, Table& table) {
    c.Walkable(table, "Seats", DeclaredField<Refs>(table, "Seats"), c.Nav().destinationSearchRadius);
    if (table.Get_Floor() < 2) return;
    const int layer = FloorLayer(c, table.Get_Floor());
    if (layer < 0) {
        c.Problem(table, "Floor", "floor " + std::to_string(table.Get_Floor()) + " has no layer in FloorLayerNames");
        return;
    }
    // Everything drawn of an upper-floor table hides with its floor.
    std::vector<const engine::GameObject*> open{&table.gameObject()};
    while (!open.empty()) {
        const engine::GameObject* o = open.back();
        open.pop_back();
        if ((o->GetComponent<engine::ShapeRenderer>() || o->GetComponent<engine::Graphic>()) && o->layer != layer)
            c.Problem(table, "Floor", ScenePath(*o) + " is on layer " + std::to_string(o->layer) + ", its floor is drawn on layer " +
                                          std::to_string(layer));
        for (const engine::Transform* child : o->transform().Children()) open.push_back(&child->gameObject());
    }
}

void CheckClearSpot(Checker& c, ClearEventObject& spot) {
    const Table& table = *spot.Table;
    const Refs& seats = DeclaredField<Refs>(table, "Seats");
    if (spot.TableIndex < 0 || spot.TableIndex >= static_cast<int>(seats.size())) {
        c.Problem(spot, "TableIndex", std::to_string(spot.TableIndex) + " is not a seat of " + ScenePath(table.gameObject()));
        return;
    }
    // The spot cleans whenever it fires, so it may be shown only while its seat is dirty.
    const engine::GameObject& trash = *DeclaredField<Refs>(table, "Trashes")[static_cast<std::size_t>(spot.TableIndex)];
    if (!IsUnder(spot.gameObject(), trash)) c.Problem(spot, "", "must lie under its seat's trash object " + ScenePath(trash));
}

void CheckCustomers(Checker& c, CustomerManager& pool) {
    const float snap = CustomerManager::StartSnapRadius;
    c.Walkable(pool, "AI_StartObjects", DeclaredField<Refs>(pool, "AI_StartObjects"), snap);
    c.Walkable(pool, "Car_AI_Start_Pos", *DeclaredField<ObjectRef>(pool, "Car_AI_Start_Pos"), snap);
    // A customer leaving an upper floor is moved to its exit, which places it on the mesh.
    c.Walkable(pool, "AI_ExitObjects", DeclaredField<Refs>(pool, "AI_ExitObjects"), c.Nav().placementRadius);
}

void CheckFloorSpots(Checker& c) {
    const std::vector<FloorEventObject*> spots = c.All<FloorEventObject>();
    for (FloorEventObject* spot : spots) {
        const engine::GameObject& arrival = *DeclaredField<ObjectRef>(*spot, "Pos");
        // An arrival inside another floor spot would send the player on after that spot's wait.
        for (FloorEventObject* other : spots) {
            if (other == spot) continue;
            const float d = glm::length(arrival.transform().Position() - other->transform().Position());
            if (d < DeclaredField<float>(*other, "Distance"))
                c.Problem(*spot, "Pos", ScenePath(arrival) + " lies within the floor spot " + ScenePath(other->gameObject()));
        }
    }
}

// The previews switch the spinner on for their copy only; the ridden copy stays still.
void CheckVehicles(Checker& c, UIManager& ui) {
    if (!c.gm || (!DeclaredField<ObjectRef>(ui, "Mover_Object") && !DeclaredField<ObjectRef>(ui, "FreeMover_Popup"))) return;
    for (int i = 0; i < c.gm->Get_MoverCount(); ++i) {
        const Mover& mover = *c.gm->Get_Mover(i);
        const Rotator* spin = mover.gameObject().GetComponent<Rotator>();
        if (!spin) c.Problem(*c.gm, Indexed("Movers", i), ScenePath(mover.gameObject()) + " carries no Rotator");
        else if (spin->Enabled()) c.Problem(*c.gm, Indexed("Movers", i), ScenePath(mover.gameObject()) + "'s Rotator must start disabled");
    }
}

// Entry k of the skin panel shows and dresses staff kind k.
void CheckStaffSkinPanel(Checker& c, UIManager& ui) {
    if (!c.gm || !DeclaredField<ObjectRef>(ui, "PTJ_Skin_Object")) return;
    const auto& models = DeclaredField<std::vector<engine::Ref<PartTimeJob>>>(ui, "PTJ_PTJs");
    for (int kind = 0; kind < 3; ++kind) {
        const PTJ_Skin* skins = c.gm->Get_PartTimeJob_Skins(kind);
        const int count = skins ? skins->Get_PTJ_Skin_Infos_Count() : 0;
        if (count < 1) c.Problem(*c.gm, Indexed("PartTimeJob_Skins", static_cast<std::size_t>(kind)), "no skin, the staff skin panel needs one");
        const PartTimeJob& model = *models[static_cast<std::size_t>(kind)];
        c.OnePer(model, "Skins", DeclaredField<Refs>(model, "Skins").size(), static_cast<std::size_t>(count), "skin of its kind");
    }
}

void CheckShop(Checker& c, UIManager& ui) {
    if (!DeclaredField<ObjectRef>(ui, "Shop_Object") || !c.gm) return;
    // Label i shows pack i, and a pack outside the lists would sell nothing for nothing.
    const std::size_t packs = std::min(DeclaredField<std::vector<int>>(*c.gm, "Shop_Gold_Buy_Reward").size(),
                                       DeclaredField<std::vector<int>>(*c.gm, "Shop_Gold_Buy_Cost").size());
    const std::size_t labels = DeclaredField<std::vector<engine::Ref<engine::Text>>>(ui, "Shop_Gold_Buy_Reward_Texts").size();
    if (packs < labels)
        c.Problem(ui, "Shop_Gold_Buy_Reward_Texts", CountText(labels) + ", GameManager prices only " + std::to_string(packs) + " coin packs");
    for (engine::Button* button : c.All<engine::Button>())
        for (std::size_t i = 0; i < button->onClick.bindings.size(); ++i) {
            const engine::UiBinding& b = button->onClick.bindings[i];
            if (b.operation == "Shop_Gold_Buy" && (b.argument < 0 || static_cast<std::size_t>(b.argument) >= packs))
                c.Problem(*button, Indexed("onClick", i) + ".argument", "Shop_Gold_Buy " + std::to_string(b.argument) + " names no coin pack");
        }
    // The reward popup shows coins with it.
    if (!c.gm->ICON_GOLD) c.Problem(*c.gm, "ICON_GOLD", "not set, and the shop's reward popup shows it");
}

// Row k and slot content k belong to the live recipe at position k, one per recipe slot.
void CheckRecipeList(Checker& c, UIManager& ui) {
    if (!DeclaredField<ObjectRef>(ui, "Receipt_Object")) return;
    const std::size_t rows = DeclaredField<std::vector<engine::Ref<UI_ReceiptElement>>>(ui, "Receipt_Elements").size();
    const std::size_t contents = DeclaredField<Refs>(ui, "Receipt_Contents").size();
    c.OnePer(ui, "Receipt_Elements", rows, c.RecipeSlots(), "recipe slot");
    c.OnePer(ui, "Receipt_Contents", contents, c.RecipeSlots(), "recipe slot");
}

void CheckPlayer(Checker& c) {
    for (Player* player : c.All<Player>()) {
        // The door volumes and the pickups know the player by the tag of its volume.
        if (player->gameObject().tag != "Player") c.Problem(*player, "", "its object must be tagged \"Player\"");
        if (!HasTrigger(player->gameObject())) c.Problem(*player, "", "its object needs a trigger collider");
        if (!c.gm) continue;
        // Model lists are indexed like the outfit catalogue; only a hat may lack a model.
        const struct {
            const char* field;
            const Refs& models;
            Inv_Sort slot;
        } lists[] = {{"HATS", player->HATS, Inv_Sort::HAT},
                     {"CLOTHES", player->CLOTHES, Inv_Sort::CLOTH},
                     {"PANTS", player->PANTS, Inv_Sort::PANT},
                     {"SHOES", player->SHOES, Inv_Sort::SHOE}};
        for (const auto& list : lists) {
            const auto pieces = static_cast<std::size_t>(std::max(c.gm->Get_Inv_Count(list.slot), 0));
            if (list.models.size() < pieces)
                c.Problem(*player, list.field, CountText(list.models.size()) + ", the catalogue has " + std::to_string(pieces));
            if (list.slot == Inv_Sort::HAT) continue;
            for (std::size_t i = 0; i < list.models.size(); ++i)
                if (!list.models[i]) c.Problem(*player, Indexed(list.field, i), "not set");
        }
    }
    for (BurgerEatObject* hand : c.All<BurgerEatObject>())
        if (!HasTrigger(hand->gameObject())) c.Problem(*hand, "", "its object needs a trigger collider");
}

void CheckStaff(Checker& c) {
    const float destination = c.Nav().destinationSearchRadius;
    auto check = [&c](PartTimeJob& member, int kind) {
        // Staff snap onto the mesh where they stand when they start.
        c.Walkable(member, "", member.gameObject(), PartTimeJob::NavSnapDistance);
        if (!c.gm) return;
        // Skin k of the kind shows skin object k.
        const PTJ_Skin* catalogue = c.gm->Get_PartTimeJob_Skins(kind);
        if (!catalogue) {
            c.Problem(*c.gm, "PartTimeJob_Skins", "no entry for staff kind " + std::to_string(kind) + " (" + ScenePath(member.gameObject()) + ")");
            return;
        }
        c.OnePer(member, "Skins", DeclaredField<Refs>(member, "Skins").size(),
                 static_cast<std::size_t>(catalogue->Get_PTJ_Skin_Infos_Count()), "skin of its kind");
    };
    // Carriers walk between their counter and the makers.
    const std::vector<PartTimeJob_BurgerHand*> carriers = c.All<PartTimeJob_BurgerHand>();
    for (PartTimeJob_BurgerHand* carrier : carriers) {
        check(*carrier, 0);
        c.Walkable(*carrier, "DestCashier", DeclaredField<engine::Ref<Cashier>>(*carrier, "DestCashier")->gameObject(), destination);
    }
    if (c.store && !carriers.empty())
        for (int i = 0; i < c.store->Get_HamburgerMaker_Count(); ++i)
            c.Walkable(*c.store, Indexed("HamburgerMakers", static_cast<std::size_t>(i)), c.store->Get_HamburgerMaker(i)->gameObject(),
                       destination);
    for (PartTimeJob_Cashier* server : c.All<PartTimeJob_Cashier>()) check(*server, 1);
    for (PartTimeJob_Cleaner* cleaner : c.All<PartTimeJob_Cleaner>()) {
        check(*cleaner, 2);
        // It carries the trash of its tables' seats to the box.
        c.Walkable(*cleaner, "TrashBox", DeclaredField<engine::Ref<TrashBox>>(*cleaner, "TrashBox")->gameObject(), destination);
        const auto& tables = DeclaredField<std::vector<engine::Ref<Table>>>(*cleaner, "Tables");
        for (const auto& table : tables) c.Walkable(*table, "Trashes", DeclaredField<Refs>(*table, "Trashes"), destination);
    }
}

void CheckBuyChain(Checker& c) {
    if (!c.store) return;
    const auto& chain = c.store->BuyObjects;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        const BuyObject& spot = *chain[i];
        const engine::GameObject* shown[] = {DeclaredField<ObjectRef>(spot, "ActiveObject").Get(),
                                             DeclaredField<ObjectRef>(spot, "ActiveObject2").Get(),
                                             DeclaredField<ObjectRef>(spot, "ActiveObject3").Get()};
        // The fly-over after a purchase heads for ActiveObject2, except after the last spot.
        if (DeclaredField<bool>(spot, "UseNextCameraAlarm") && !shown[1])
            c.Problem(spot, "ActiveObject2", "not set, and the camera flies to it after the purchase");
        // Nothing else shows the next spot during play.
        const engine::GameObject* next = &chain[i + 1]->gameObject();
        if (std::find(std::begin(shown), std::end(shown), next) == std::end(shown))
            c.Problem(spot, "ActiveObject", "none of ActiveObject, ActiveObject2 and ActiveObject3 shows the next spot " + ScenePath(*next));
    }
}

}  // namespace

void SceneValidator::Check(engine::SceneCheck& check) {
    Checker c(check);
    for (GameManager* gm : c.All<GameManager>()) CheckGameManager(c, *gm);
    for (StoreManager* store : c.All<StoreManager>()) CheckStore(c, *store);
    for (Cashier* cashier : c.All<Cashier>()) CheckCashier(c, *cashier);
    CheckDriveThrough(c);
    for (HamburgerMaker* maker : c.All<HamburgerMaker>()) c.TaggedVolume(*maker, "", maker->gameObject(), "HBM");
    for (Table* table : c.All<Table>()) CheckTable(c, *table);
    for (ClearEventObject* spot : c.All<ClearEventObject>()) CheckClearSpot(c, *spot);
    for (TrashBox* box : c.All<TrashBox>()) c.TaggedVolume(*box, "", box->gameObject(), "TrashBox");
    for (CustomerManager* pool : c.All<CustomerManager>()) CheckCustomers(c, *pool);
    CheckFloorSpots(c);
    for (UIManager* ui : c.All<UIManager>()) {
        CheckVehicles(c, *ui);
        CheckStaffSkinPanel(c, *ui);
        CheckShop(c, *ui);
        CheckRecipeList(c, *ui);
    }
    CheckPlayer(c);
    CheckStaff(c);
    CheckBuyChain(c);
}
