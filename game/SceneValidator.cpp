#include "game/SceneValidator.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/VisualEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/Burger.h"
#include "game/BurgerEatObject.h"
#include "game/Cashier.h"
#include "game/Customer.h"
#include "game/HamburgerMaker.h"
#include "game/RT_CameraOnDemandRenderer.h"
#include "game/Table.h"
#include "game/TrashBox.h"
#include "game/manager/BuildingCameraManager.h"
#include "game/manager/CameraAlarmManager.h"
#include "game/manager/CustomerManager.h"
#include "game/manager/FaceChangeManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/StoreManager.h"
#include "game/manager/UIManager.h"
#include "game/manager/WhiteEffectManager.h"
#include "game/objects/BuyObject.h"
#include "game/objects/MoneyObject.h"
#include "game/objects/MoneyObjectElement.h"
#include "game/objects/event_object/CashierEventObject.h"
#include "game/objects/event_object/ClearEventObject.h"
#include "game/objects/event_object/EventObject.h"
#include "game/objects/event_object/FloorEventObject.h"
#include "game/part_time_job/PartTimeJob.h"
#include "game/part_time_job/PartTimeJob_BurgerHand.h"
#include "game/part_time_job/PartTimeJob_Cashier.h"
#include "game/part_time_job/PartTimeJob_Cleaner.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerJoystick.h"
#include "game/player/PlayerMove.h"

// Most scene data lives in private members and the engine reads fields only while loading,
// so the members read here are named once below. An explicit instantiation may name a
// private member; each one stores its member pointer where Read finds it.
namespace scene_validator_detail {

template <class Tag>
struct Member {
    static inline typename Tag::Pointer pointer = nullptr;
};

template <class Tag, typename Tag::Pointer P>
struct Bind {
    static inline const bool bound = (Member<Tag>::pointer = P, true);
};

template <class Tag, class Object>
const auto& Read(const Object& object) {
    return object.*Member<Tag>::pointer;
}

using Refs = std::vector<engine::Ref<engine::GameObject>>;
using ObjectRef = engine::Ref<engine::GameObject>;

#define SCENE_FIELD(Class, Field, Type)                 \
    struct Class##_##Field {                            \
        using Pointer = Type Class::*;                  \
    };                                                  \
    template struct Bind<Class##_##Field, &Class::Field>;

SCENE_FIELD(GameManager, JukeBoxAudioSource, engine::Ref<engine::AudioSource>)
SCENE_FIELD(GameManager, BURGER_PREFAB, ObjectRef)
SCENE_FIELD(GameManager, Shop_Gold_Buy_Reward, std::vector<int>)
SCENE_FIELD(GameManager, Shop_Gold_Buy_Cost, std::vector<int>)

SCENE_FIELD(StoreManager, AdObjects, Refs)

SCENE_FIELD(Cashier, BurgerPosses, Refs)
SCENE_FIELD(Cashier, WaitingPosses, Refs)
SCENE_FIELD(Cashier, MoneyObject, engine::Ref<::MoneyObject>)

SCENE_FIELD(HamburgerMaker, RawImage, engine::Ref<engine::RawImage>)
SCENE_FIELD(HamburgerMaker, BamParticle, engine::Ref<engine::VisualEffect>)
SCENE_FIELD(HamburgerMaker, MakePos, Refs)
SCENE_FIELD(HamburgerMaker, PerMakeTime, float)

SCENE_FIELD(Table, Seats, Refs)
SCENE_FIELD(Table, SeatsUsed, Refs)
SCENE_FIELD(Table, SeatSitForwards, Refs)
SCENE_FIELD(Table, FoodTables, Refs)
SCENE_FIELD(Table, Trashes, Refs)
SCENE_FIELD(Table, MoneyObject, engine::Ref<::MoneyObject>)
SCENE_FIELD(Table, CashObject, engine::Ref<::MoneyObject>)

SCENE_FIELD(TrashBox, TrashPoint, ObjectRef)
SCENE_FIELD(TrashBox, TrashArrow, ObjectRef)

SCENE_FIELD(Customer, Customer_Skins, std::vector<Customer_Skin>)
SCENE_FIELD(Customer, Customer_CarSkins, std::vector<Customer_Skin>)
SCENE_FIELD(Customer, Nma, engine::Ref<engine::NavMeshAgent>)
SCENE_FIELD(Customer, Hand, ObjectRef)
SCENE_FIELD(Customer, Animators, std::vector<engine::Ref<engine::Animator>>)
SCENE_FIELD(Customer, CashierParticles, std::vector<engine::Ref<engine::VisualEffect>>)
SCENE_FIELD(Customer, OrderObject, ObjectRef)
SCENE_FIELD(Customer, NoSeatObject, ObjectRef)
SCENE_FIELD(Customer, Bg, engine::Ref<engine::Image>)
SCENE_FIELD(Customer, BurgerIcon, engine::Ref<engine::RawImage>)
SCENE_FIELD(Customer, BurgerCountText, engine::Ref<engine::Text>)

SCENE_FIELD(CustomerManager, CUSTOMER_PREFAB, ObjectRef)
SCENE_FIELD(CustomerManager, Customer_Car_Count, int)
SCENE_FIELD(CustomerManager, AI_ExitObjects, Refs)
SCENE_FIELD(CustomerManager, AI_StartObjects, Refs)
SCENE_FIELD(CustomerManager, Car_AI_Start_Pos, ObjectRef)

SCENE_FIELD(EventObject, EventImage, engine::Ref<engine::Image>)
SCENE_FIELD(EventObject, WorkTime, float)
SCENE_FIELD(EventObject, Distance, float)
SCENE_FIELD(CashierEventObject, Cashier, engine::Ref<::Cashier>)
SCENE_FIELD(FloorEventObject, Pos, ObjectRef)

SCENE_FIELD(UIManager, Tutorial_Foucs, ObjectRef)
SCENE_FIELD(UIManager, Tutorial_GiveMoney, ObjectRef)
SCENE_FIELD(UIManager, Tutorial_Arrows, Refs)
SCENE_FIELD(UIManager, Tutorial_CustomerManager, ObjectRef)
SCENE_FIELD(UIManager, ButtonSet, ObjectRef)
SCENE_FIELD(UIManager, RCODR, engine::Ref<RT_CameraOnDemandRenderer>)
SCENE_FIELD(UIManager, Shop_Alert, ObjectRef)
SCENE_FIELD(UIManager, AlarmObject, ObjectRef)
SCENE_FIELD(UIManager, AlarmText, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, AlarmCG, engine::Ref<engine::CanvasGroup>)
SCENE_FIELD(UIManager, EventWait_Object, ObjectRef)
SCENE_FIELD(UIManager, EventWait_IconObject, ObjectRef)
SCENE_FIELD(UIManager, EventWait_Icon, engine::Ref<engine::Image>)
SCENE_FIELD(UIManager, EventWait_Bar, engine::Ref<engine::Image>)
SCENE_FIELD(UIManager, MoneyText, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, CashText, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, MoneyGet, engine::Ref<engine::UIParticleEmitter>)
SCENE_FIELD(UIManager, CashGet, engine::Ref<engine::UIParticleEmitter>)
SCENE_FIELD(UIManager, MaxObject, ObjectRef)
SCENE_FIELD(UIManager, Tutorial_Text, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, HamburgerChangeObject, ObjectRef)
SCENE_FIELD(UIManager, FreeC_Object, ObjectRef)
SCENE_FIELD(UIManager, FreeMover_Object, ObjectRef)

SCENE_FIELD(FaceChangeManager, GObject, ObjectRef)
SCENE_FIELD(FaceChangeManager, NumberTexts, std::vector<engine::Ref<engine::Text>>)
SCENE_FIELD(FaceChangeManager, Hairs, Refs)
SCENE_FIELD(FaceChangeManager, Jaws, Refs)
SCENE_FIELD(FaceChangeManager, Eyes, Refs)

SCENE_FIELD(WhiteEffectManager, CG, engine::Ref<engine::CanvasGroup>)
SCENE_FIELD(WhiteEffectManager, Confetti, engine::Ref<engine::ParticleSystem>)

SCENE_FIELD(CameraAlarmManager, UIObject, ObjectRef)
SCENE_FIELD(CameraAlarmManager, CameraObject, ObjectRef)

SCENE_FIELD(Player, PlayerAnimator, engine::Ref<::PlayerAnimator>)
SCENE_FIELD(Player, MoverContent, ObjectRef)
SCENE_FIELD(Player, BurgerEatObject, engine::Ref<::BurgerEatObject>)
SCENE_FIELD(PlayerAnimator, Anim, std::vector<engine::Ref<engine::Animator>>)
SCENE_FIELD(BurgerEatObject, MaxHand, int)
SCENE_FIELD(BurgerEatObject, CantBurgerHand, bool)
SCENE_FIELD(PartTimeJob, Skins, Refs)
SCENE_FIELD(PartTimeJob, Nma, engine::Ref<engine::NavMeshAgent>)
SCENE_FIELD(PartTimeJob, Anim, std::vector<engine::Ref<engine::Animator>>)
SCENE_FIELD(PartTimeJob_BurgerHand, BurgerEatObject, engine::Ref<::BurgerEatObject>)
SCENE_FIELD(PartTimeJob_BurgerHand, DestCashier, engine::Ref<::Cashier>)
SCENE_FIELD(PartTimeJob_Cashier, Cashier, engine::Ref<::Cashier>)
SCENE_FIELD(PartTimeJob_Cleaner, Tables, std::vector<engine::Ref<::Table>>)
SCENE_FIELD(PartTimeJob_Cleaner, TrashBox, engine::Ref<::TrashBox>)
SCENE_FIELD(PartTimeJob_Cleaner, BurgerEatObject, engine::Ref<::BurgerEatObject>)

SCENE_FIELD(BuyObject, MoneyObject, ObjectRef)
SCENE_FIELD(BuyObject, CashObject, ObjectRef)
SCENE_FIELD(BuyObject, ActiveObject, ObjectRef)
SCENE_FIELD(BuyObject, ActiveObject2, ObjectRef)
SCENE_FIELD(BuyObject, ActiveObject3, ObjectRef)
SCENE_FIELD(BuyObject, costText, engine::Ref<engine::Text>)
SCENE_FIELD(BuyObject, UseNextCameraAlarm, bool)

#undef SCENE_FIELD

}  // namespace scene_validator_detail

namespace {

namespace sv = scene_validator_detail;
using sv::Read;
using sv::Refs;

std::string PathOf(const engine::GameObject& object) {
    return (object.IsTemplate() ? "template:" : "/") + object.transform().Path();
}

bool IsUnder(const engine::GameObject& object, const engine::GameObject& ancestor) {
    for (const engine::Transform* t = &object.transform(); t; t = t->Parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

const engine::Collider* TriggerOn(const engine::GameObject& object) {
    for (const engine::Collider* c : object.GetComponents<engine::Collider>())
        if (c->isTrigger) return c;
    return nullptr;
}

// Collects the problems; every check names the component's object and the field.
class Checker {
public:
    explicit Checker(engine::Scene& scene) : scene_(scene) {
        // The scene's own hubs, not the static instances, which another scene may hold.
        if (auto hubs = All<GameManager>(); !hubs.empty()) gm = hubs.front();
        if (auto registries = All<StoreManager>(); !registries.empty()) store = registries.front();
    }

    std::vector<std::string> problems;
    GameManager* gm = nullptr;
    StoreManager* store = nullptr;

    void Problem(const engine::GameObject& where, std::string_view field, const std::string& what) {
        problems.push_back(PathOf(where) + ": " + std::string(field) + ": " + what);
    }
    void Problem(const engine::Component& where, std::string_view field, const std::string& what) {
        Problem(where.gameObject(), field, what);
    }

    // A reference, asset or list entry the code uses without testing it.
    template <class T>
    bool Set(const engine::Component& where, std::string_view field, const T& value) {
        if (value) return true;
        Problem(where, field, "not set");
        return false;
    }
    // At least `min` entries, every one set.
    template <class List>
    bool AllSet(const engine::Component& where, std::string_view field, const List& list, std::size_t min = 1) {
        bool ok = true;
        if (list.size() < min) {
            Problem(where, field, Count(list.size()) + ", needs at least " + std::to_string(min));
            ok = false;
        }
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!list[i]) {
                Problem(where, std::string(field) + "[" + std::to_string(i) + "]", "not set");
                ok = false;
            }
        return ok;
    }
    void SameLength(const engine::Component& where, std::string_view field, std::size_t size, std::string_view other,
                    std::size_t otherSize) {
        if (size != otherSize)
            Problem(where, field, Count(size) + ", " + std::string(other) + " has " + std::to_string(otherSize));
    }
    // The object carries the tag and a trigger volume, as the hands and the player find it.
    void TaggedVolume(const engine::Component& where, std::string_view field, const engine::GameObject& object,
                      std::string_view tag) {
        if (object.tag != tag)
            Problem(where, field, PathOf(object) + " is tagged \"" + object.tag + "\", expected \"" + std::string(tag) + "\"");
        if (!TriggerOn(object)) Problem(where, field, PathOf(object) + " has no trigger collider");
    }

    static std::string Count(std::size_t n) { return std::to_string(n) + (n == 1 ? " entry" : " entries"); }

    template <class T>
    std::vector<T*> All() {
        return scene_.FindObjectsOfType<T>(true);
    }
    engine::Scene& scene() { return scene_; }

private:
    engine::Scene& scene_;
};

// Counters hold one stack per recipe slot, and without the hub they hold none.
int RecipeSlots(const Checker& c) {
    return c.gm ? c.gm->Get_Burger_Max_Receipt() : 0;
}

void CheckGameManager(Checker& c, GameManager& gm) {
    c.Set(gm, "GameManager.AudioSource", gm.AudioSource);
    c.Set(gm, "GameManager.JukeBoxAudioSource", Read<sv::GameManager_JukeBoxAudioSource>(gm));
    c.Set(gm, "GameManager.PlayerObject", gm.Get_PlayerObject());
    c.Set(gm, "GameManager.Player", gm.Get_Player());
    c.Set(gm, "GameManager.PlayerCamera", gm.Get_PlayerCamera());
    if (const engine::GameObject* player = gm.Get_Player() ? &gm.Get_Player()->gameObject() : nullptr)
        if (const engine::GameObject* object = gm.Get_PlayerObject())
            if (!IsUnder(*object, *player) && !IsUnder(*player, *object))
                c.Problem(gm, "GameManager.PlayerObject", PathOf(*object) + " does not move with the player " + PathOf(*player));

    if (const engine::GameObject* burger = Read<sv::GameManager_BURGER_PREFAB>(gm).Get()) {
        if (burger->tag != "Burger") c.Problem(gm, "GameManager.BURGER_PREFAB", "the root is not tagged \"Burger\"");
        if (!burger->GetComponent<Burger>()) c.Problem(gm, "GameManager.BURGER_PREFAB", "the root carries no Burger");
        if (!burger->GetComponent<engine::Collider>()) c.Problem(gm, "GameManager.BURGER_PREFAB", "the root has no collider");
    } else {
        c.Problem(gm, "GameManager.BURGER_PREFAB", "not set");
    }
    c.Set(gm, "GameManager.BURGER_BOTTOM_PREFAB", gm.BURGER_BOTTOM_PREFAB);
    c.Set(gm, "GameManager.BURGER_TOP_PREFAB", gm.BURGER_TOP_PREFAB);
    c.Set(gm, "GameManager.TRASH_OBJECT", gm.TRASH_OBJECT);
    c.Set(gm, "GameManager.BUYOBJECT_MONEYPREFAB", gm.BUYOBJECT_MONEYPREFAB);
    c.Set(gm, "GameManager.BUYOBJECT_CASHPREFAB", gm.BUYOBJECT_CASHPREFAB);
    // Entry p is the preview of the recipe at live position p, up to one per recipe slot.
    c.AllSet(gm, "GameManager.BURGER_RT_LIST", gm.BURGER_RT_LIST, static_cast<std::size_t>(gm.Get_Burger_Max_Receipt()));

    // A new game's default recipe is made of ingredients 0, 1, 0.
    if (gm.Get_ReceiptCount() < 2)
        c.Problem(gm, "GameManager.Receipts", Checker::Count(static_cast<std::size_t>(gm.Get_ReceiptCount())) + ", needs at least 2");
    for (int i = 0; i < gm.Get_ReceiptCount(); ++i)
        if (!gm.Get_Receipt(i)->Prefab()) c.Problem(gm, "GameManager.Receipts[" + std::to_string(i) + "].prefab", "not set");

    // Every start plays the selected song, song 0 in a new game.
    if (gm.Get_JukeBoxCount() < 1) c.Problem(gm, "GameManager.JukeBoxes", "empty, needs at least 1");
    for (int i = 0; i < gm.Get_JukeBoxCount(); ++i)
        if (!gm.Get_JukeBox(i)->Music()) c.Problem(gm, "GameManager.JukeBoxes[" + std::to_string(i) + "].music", "not set");

    // A new game wears piece 0 of every slot, which only an owned piece allows.
    const char* slots[] = {"Inv_Hats", "Inv_Clothes", "Inv_Pants", "Inv_Shoes"};
    for (int slot = 0; slot < 4; ++slot) {
        const Inventory_Element* first = gm.Get_Inv_Element(static_cast<Inv_Sort>(slot), 0);
        if (!first) c.Problem(gm, std::string("GameManager.") + slots[slot], "empty, needs piece 0");
        else if (!first->IsGetted()) c.Problem(gm, std::string("GameManager.") + slots[slot] + "[0].isGetted", "piece 0 must be owned");
    }
    for (int i = 0; i < gm.Get_MoverCount(); ++i)
        if (!gm.Get_Mover(i)) c.Problem(gm, "GameManager.Movers[" + std::to_string(i) + "]", "not set");

    // Pack i is sold for cost i and grants reward i.
    c.SameLength(gm, "GameManager.Shop_Gold_Buy_Reward", Read<sv::GameManager_Shop_Gold_Buy_Reward>(gm).size(),
                 "Shop_Gold_Buy_Cost", Read<sv::GameManager_Shop_Gold_Buy_Cost>(gm).size());
    // An upgrade at level L < top prices from entry L - 1 of both tables, the top being the
    // gem table's length; a staff level P < top prices from entry P, the top being the coin
    // table's length.
    const int upgradeTop = gm.Get_Upgrade_Cash_Cost_Count();
    if (gm.Get_Upgrade_Gold_Cost_Count() < upgradeTop - 1)
        c.Problem(gm, "GameManager.Upgrade_Gold_Costs",
                  Checker::Count(static_cast<std::size_t>(gm.Get_Upgrade_Gold_Cost_Count())) + ", Upgrade_Cash_Costs has " +
                      std::to_string(upgradeTop) + " levels and needs " + std::to_string(upgradeTop - 1));
    if (gm.Get_PartTimeJob_Cash_Cost_Count() < gm.Get_PartTimeJob_Gold_Cost_Count())
        c.Problem(gm, "GameManager.PartTimeJob_Cash_Costs",
                  Checker::Count(static_cast<std::size_t>(gm.Get_PartTimeJob_Cash_Cost_Count())) +
                      ", PartTimeJob_Gold_Costs has " + std::to_string(gm.Get_PartTimeJob_Gold_Cost_Count()));
}

void CheckStore(Checker& c, StoreManager& store) {
    // Pickup i is offered by the tag the player's volume meets.
    const auto& pickups = Read<sv::StoreManager_AdObjects>(store);
    const char* tags[] = {"AdVehicle", "AdMoney", "AdCash"};
    if (pickups.size() != 3) c.Problem(store, "StoreManager.AdObjects", Checker::Count(pickups.size()) + ", needs 3");
    for (std::size_t i = 0; i < std::min<std::size_t>(pickups.size(), 3); ++i) {
        const std::string field = "StoreManager.AdObjects[" + std::to_string(i) + "]";
        if (c.Set(store, field, pickups[i])) c.TaggedVolume(store, field, *pickups[i], tags[i]);
    }

    auto listed = [&c, &store](std::string_view field, int count, auto get) {
        for (int i = 0; i < count; ++i)
            if (!get(i)) c.Problem(store, "StoreManager." + std::string(field) + "[" + std::to_string(i) + "]", "not set");
    };
    listed("HamburgerMakers", store.Get_HamburgerMaker_Count(), [&](int i) { return store.Get_HamburgerMaker(i); });
    listed("Cashiers", store.Get_Cashier_Count(), [&](int i) { return store.Get_Cashier(i); });
    listed("Tables", store.Get_Table_Count(), [&](int i) { return store.Get_Table(i); });
    listed("PTJ_BurgerHand", store.Get_PTJ_BurgerHand_Count(), [&](int i) { return store.Get_PTJ_BurgerHand(i); });
    listed("PTJ_Cashier", store.Get_PTJ_Cashier_Count(), [&](int i) { return store.Get_PTJ_Cashier(i); });
    listed("PTJ_Cleaner", store.Get_PTJ_Cleaner_Count(), [&](int i) { return store.Get_PTJ_Cleaner(i); });
    listed("DisActives", store.Get_DisActives_Count(), [&](int i) { return store.Get_DisActives(i); });
    listed("Floors", store.Get_Floor_Count(), [&](int i) { return store.Get_Floor(i); });
    listed("FloorObjects", store.Get_FloorObjects_Count(), [&](int i) { return store.Get_FloorObjects(i); });
    // The save shows spot CurBuyObjectIndex + 1 after a restart.
    for (std::size_t i = 0; i < store.BuyObjects.size(); ++i) {
        const std::string field = "StoreManager.BuyObjects[" + std::to_string(i) + "]";
        if (!c.Set(store, field, store.BuyObjects[i])) continue;
        if (store.BuyObjects[i]->Index != static_cast<int>(i))
            c.Problem(store, field, PathOf(store.BuyObjects[i]->gameObject()) + " has Index " +
                                        std::to_string(store.BuyObjects[i]->Index) + ", expected its position " + std::to_string(i));
    }
    for (int t = 0; t < store.Get_Table_Count(); ++t) {
        const Table* table = store.Get_Table(t);
        if (!table || table->Get_Floor() < 2) continue;
        const int floor = table->Get_Floor();
        if (!store.Get_Floor(0) || !store.Get_Floor(floor - 1))
            c.Problem(store, "StoreManager.Floors", "a table on floor " + std::to_string(floor) + " (" + PathOf(table->gameObject()) +
                                                        ") needs entries 0 and " + std::to_string(floor - 1));
    }
    // Customers start their counter choice at counter 0, and the pool shows the drive-through
    // customers by the drive-through counter every frame.
    if (!c.All<CustomerManager>().empty()) {
        if (store.Get_Cashier_Count() < 1) c.Problem(store, "StoreManager.Cashiers", "empty, needs at least 1");
        c.Set(store, "StoreManager.Drive_Cashier", store.Get_Drive_Cashier());
    }
}

void CheckCashier(Checker& c, Cashier& cashier) {
    c.AllSet(cashier, "Cashier.BurgerPosses", Read<sv::Cashier_BurgerPosses>(cashier), static_cast<std::size_t>(RecipeSlots(c)));
    c.AllSet(cashier, "Cashier.WaitingPosses", Read<sv::Cashier_WaitingPosses>(cashier));
    c.Set(cashier, "Cashier.MoneyObject", Read<sv::Cashier_MoneyObject>(cashier));
    // The hands find the counter as the parent of the volume they enter.
    bool volume = false;
    for (const engine::Transform* child : cashier.transform().Children())
        if (child->gameObject().tag == "Cashier" && TriggerOn(child->gameObject())) volume = true;
    if (!volume) c.Problem(cashier, "Cashier", "needs a child trigger volume tagged \"Cashier\"");
}

void CheckDriveThrough(Checker& c) {
    const Cashier* drive = c.store ? c.store->Get_Drive_Cashier() : nullptr;
    if (!drive) return;
    // The drive-through counter takes every drive-through customer without a capacity test.
    const std::size_t slots = Read<sv::Cashier_WaitingPosses>(*drive).size();
    for (CustomerManager* pool : c.All<CustomerManager>()) {
        const int cars = Read<sv::CustomerManager_Customer_Car_Count>(*pool);
        if (static_cast<int>(slots) < cars)
            c.Problem(*drive, "Cashier.WaitingPosses",
                      Checker::Count(slots) + ", the drive-through counter needs one per drive-through customer (" +
                          std::to_string(cars) + ")");
    }
}

void CheckMaker(Checker& c, HamburgerMaker& maker) {
    c.Set(maker, "HamburgerMaker.RawImage", Read<sv::HamburgerMaker_RawImage>(maker));
    c.Set(maker, "HamburgerMaker.BamParticle", Read<sv::HamburgerMaker_BamParticle>(maker));
    c.AllSet(maker, "HamburgerMaker.MakePos", Read<sv::HamburgerMaker_MakePos>(maker), 4);
    if (!(Read<sv::HamburgerMaker_PerMakeTime>(maker) > 0.0f)) c.Problem(maker, "HamburgerMaker.PerMakeTime", "must be above 0");
    c.TaggedVolume(maker, "HamburgerMaker", maker.gameObject(), "HBM");
}

// The layer an upper floor's objects are drawn on; -1 when the floor has none.
int FloorLayer(Checker& c, int floor) {
    for (const BuildingCameraManager* floors : c.All<BuildingCameraManager>()) {
        const std::size_t entry = static_cast<std::size_t>(floor - 2);
        if (entry < floors->FloorLayerNames.size()) return c.scene().NameToLayer(floors->FloorLayerNames[entry]);
    }
    return -1;
}

void CheckFloorLayer(Checker& c, const engine::Component& owner, std::string_view field, const engine::GameObject& root,
                     int layer) {
    auto drawn = [](const engine::GameObject& o) {
        return o.GetComponent<engine::ShapeRenderer>() || o.GetComponent<engine::Graphic>();
    };
    std::vector<const engine::GameObject*> open{&root};
    while (!open.empty()) {
        const engine::GameObject* o = open.back();
        open.pop_back();
        if (drawn(*o) && o->layer != layer)
            c.Problem(owner, field, PathOf(*o) + " is on layer " + std::to_string(o->layer) + ", its floor is drawn on layer " +
                                        std::to_string(layer));
        for (const engine::Transform* child : o->transform().Children()) open.push_back(&child->gameObject());
    }
}

void CheckTable(Checker& c, Table& table) {
    const Refs& seats = Read<sv::Table_Seats>(table);
    struct List {
        const char* field;
        const Refs& refs;
    };
    const List lists[] = {{"Table.SeatsUsed", Read<sv::Table_SeatsUsed>(table)},
                          {"Table.SeatSitForwards", Read<sv::Table_SeatSitForwards>(table)},
                          {"Table.FoodTables", Read<sv::Table_FoodTables>(table)},
                          {"Table.Trashes", Read<sv::Table_Trashes>(table)}};
    c.AllSet(table, "Table.Seats", seats);
    for (const List& list : lists) {
        c.SameLength(table, list.field, list.refs.size(), "Seats", seats.size());
        c.AllSet(table, list.field, list.refs, 0);
    }
    c.Set(table, "Table.MoneyObject", Read<sv::Table_MoneyObject>(table));
    c.Set(table, "Table.CashObject", Read<sv::Table_CashObject>(table));
    if (table.Get_Floor() < 1) c.Problem(table, "Table.Floor", "must be 1 or more");

    // Seat states are not saved: every start relies on the scene's clean, free seats.
    const Refs& used = Read<sv::Table_SeatsUsed>(table);
    const Refs& trashes = Read<sv::Table_Trashes>(table);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const std::string seat = "[" + std::to_string(i) + "]";
        if (seats[i] && !seats[i]->ActiveSelf()) c.Problem(table, "Table.Seats" + seat, "must start shown (a clean seat)");
        if (i < used.size() && used[i] && used[i]->ActiveSelf()) c.Problem(table, "Table.SeatsUsed" + seat, "must start hidden");
        if (i < trashes.size() && trashes[i] && trashes[i]->ActiveSelf()) c.Problem(table, "Table.Trashes" + seat, "must start hidden");
    }
    if (table.Get_Floor() >= 2) {
        const int layer = FloorLayer(c, table.Get_Floor());
        if (layer < 0) c.Problem(table, "Table.Floor", "floor " + std::to_string(table.Get_Floor()) + " has no layer in FloorLayerNames");
        else CheckFloorLayer(c, table, "Table.Floor", table.gameObject(), layer);
    }
}

void CheckClearSpot(Checker& c, ClearEventObject& spot) {
    const Table* table = spot.Table.Get();
    if (!c.Set(spot, "ClearEventObject.Table", spot.Table)) return;
    const Refs& trashes = Read<sv::Table_Trashes>(*table);
    if (spot.TableIndex < 0 || spot.TableIndex >= static_cast<int>(Read<sv::Table_Seats>(*table).size())) {
        c.Problem(spot, "ClearEventObject.TableIndex", std::to_string(spot.TableIndex) + " is not a seat of " + PathOf(table->gameObject()));
        return;
    }
    // The spot cleans whenever it fires, so it may be shown only while its seat is dirty.
    const std::size_t seat = static_cast<std::size_t>(spot.TableIndex);
    if (seat < trashes.size() && trashes[seat] && !IsUnder(spot.gameObject(), *trashes[seat]))
        c.Problem(spot, "ClearEventObject", "must lie under its seat's trash object " + PathOf(*trashes[seat]));
}

void CheckTrashBox(Checker& c, TrashBox& box) {
    c.Set(box, "TrashBox.TrashPoint", Read<sv::TrashBox_TrashPoint>(box));
    c.Set(box, "TrashBox.TrashArrow", Read<sv::TrashBox_TrashArrow>(box));
    c.TaggedVolume(box, "TrashBox", box.gameObject(), "TrashBox");
}

void CheckPile(Checker& c, MoneyObject& pile) {
    if (!c.Set(pile, "MoneyObject.MoneyPrefab", pile.MoneyPrefab)) return;
    if (!pile.MoneyPrefab->GetComponent<MoneyObjectElement>())
        c.Problem(pile, "MoneyObject.MoneyPrefab", PathOf(*pile.MoneyPrefab) + " carries no MoneyObjectElement");
}

void CheckCustomerTemplate(Checker& c, const CustomerManager& pool, const engine::GameObject& prefab) {
    const Customer* customer = prefab.GetComponent<Customer>();
    if (!customer) {
        c.Problem(pool, "CustomerManager.CUSTOMER_PREFAB", PathOf(prefab) + " carries no Customer");
        return;
    }
    if (!prefab.GetComponent<engine::NavMeshAgent>())
        c.Problem(pool, "CustomerManager.CUSTOMER_PREFAB", PathOf(prefab) + " has no NavMeshAgent");
    const auto& looks = Read<sv::Customer_Customer_Skins>(*customer);
    const auto& cars = Read<sv::Customer_Customer_CarSkins>(*customer);
    const auto& animators = Read<sv::Customer_Animators>(*customer);
    c.Set(*customer, "Customer.Nma", Read<sv::Customer_Nma>(*customer));
    c.Set(*customer, "Customer.Hand", Read<sv::Customer_Hand>(*customer));
    c.Set(*customer, "Customer.OrderObject", Read<sv::Customer_OrderObject>(*customer));
    c.Set(*customer, "Customer.NoSeatObject", Read<sv::Customer_NoSeatObject>(*customer));
    c.Set(*customer, "Customer.Bg", Read<sv::Customer_Bg>(*customer));
    c.Set(*customer, "Customer.BurgerIcon", Read<sv::Customer_BurgerIcon>(*customer));
    c.Set(*customer, "Customer.BurgerCountText", Read<sv::Customer_BurgerCountText>(*customer));
    c.AllSet(*customer, "Customer.CashierParticles", Read<sv::Customer_CashierParticles>(*customer));
    // Entry 0 drives every walk-in look, entry k + 1 look k.
    if (looks.empty()) c.Problem(*customer, "Customer.Customer_Skins", "empty, needs at least 1");
    c.SameLength(*customer, "Customer.Animators", animators.size(), "Customer_Skins + 1", looks.size() + 1);
    c.AllSet(*customer, "Customer.Animators", animators, 0);
    // A drive-through look's index also hides the walk-in look of that index.
    if (cars.empty()) c.Problem(*customer, "Customer.Customer_CarSkins", "empty, needs at least 1");
    if (cars.size() > looks.size())
        c.Problem(*customer, "Customer.Customer_CarSkins", Checker::Count(cars.size()) + ", more than Customer_Skins (" +
                                                                std::to_string(looks.size()) + ")");
    auto skinObjects = [&c, customer](std::string_view field, const std::vector<Customer_Skin>& skins, bool firstNeeded) {
        for (std::size_t i = 0; i < skins.size(); ++i) {
            const std::string name = std::string(field) + "[" + std::to_string(i) + "].Skins";
            c.AllSet(*customer, name, skins[i].Skins, firstNeeded && i == 0 ? 1 : 0);
        }
    };
    skinObjects("Customer.Customer_Skins", looks, false);
    // Walk-in customers hide the first object of car look 0.
    skinObjects("Customer.Customer_CarSkins", cars, true);
}

void CheckCustomerManager(Checker& c, CustomerManager& pool) {
    c.AllSet(pool, "CustomerManager.AI_StartObjects", Read<sv::CustomerManager_AI_StartObjects>(pool));
    c.AllSet(pool, "CustomerManager.AI_ExitObjects", Read<sv::CustomerManager_AI_ExitObjects>(pool));
    c.Set(pool, "CustomerManager.Car_AI_Start_Pos", Read<sv::CustomerManager_Car_AI_Start_Pos>(pool));
    if (const engine::GameObject* prefab = Read<sv::CustomerManager_CUSTOMER_PREFAB>(pool).Get())
        CheckCustomerTemplate(c, pool, *prefab);
    else
        c.Problem(pool, "CustomerManager.CUSTOMER_PREFAB", "not set");
}

void CheckEventObject(Checker& c, EventObject& spot) {
    c.Set(spot, "EventObject.EventImage", Read<sv::EventObject_EventImage>(spot));
    // The fill shown is the elapsed time over WorkTime.
    if (!(Read<sv::EventObject_WorkTime>(spot) > 0.0f)) c.Problem(spot, "EventObject.WorkTime", "must be above 0");
    if (!(Read<sv::EventObject_Distance>(spot) > 0.0f)) c.Problem(spot, "EventObject.Distance", "must be above 0");
    if (auto* cashier = dynamic_cast<CashierEventObject*>(&spot))
        c.Set(spot, "CashierEventObject.Cashier", Read<sv::CashierEventObject_Cashier>(*cashier));
    if (auto* clear = dynamic_cast<ClearEventObject*>(&spot)) CheckClearSpot(c, *clear);
}

void CheckFloorSpots(Checker& c) {
    const std::vector<FloorEventObject*> spots = c.All<FloorEventObject>();
    for (FloorEventObject* spot : spots) {
        const engine::GameObject* arrival = Read<sv::FloorEventObject_Pos>(*spot).Get();
        if (!c.Set(*spot, "FloorEventObject.Pos", arrival)) continue;
        // An arrival inside another floor spot would send the player on after that spot's wait.
        for (FloorEventObject* other : spots) {
            if (other == spot) continue;
            const float d = glm::length(arrival->transform().Position() - other->transform().Position());
            if (d < Read<sv::EventObject_Distance>(*other))
                c.Problem(*spot, "FloorEventObject.Pos", PathOf(*arrival) + " lies within the floor spot " + PathOf(other->gameObject()));
        }
    }
}

void CheckUI(Checker& c, UIManager& ui) {
    c.Set(ui, "UIManager.Tutorial_Foucs", Read<sv::UIManager_Tutorial_Foucs>(ui));
    c.Set(ui, "UIManager.Tutorial_GiveMoney", Read<sv::UIManager_Tutorial_GiveMoney>(ui));
    c.Set(ui, "UIManager.ButtonSet", Read<sv::UIManager_ButtonSet>(ui));
    c.Set(ui, "UIManager.RCODR", Read<sv::UIManager_RCODR>(ui));
    c.Set(ui, "UIManager.Shop_Alert", Read<sv::UIManager_Shop_Alert>(ui));
    c.Set(ui, "UIManager.AlarmObject", Read<sv::UIManager_AlarmObject>(ui));
    c.Set(ui, "UIManager.AlarmText", Read<sv::UIManager_AlarmText>(ui));
    c.Set(ui, "UIManager.AlarmCG", Read<sv::UIManager_AlarmCG>(ui));
    c.Set(ui, "UIManager.EventWait_Object", Read<sv::UIManager_EventWait_Object>(ui));
    c.Set(ui, "UIManager.EventWait_IconObject", Read<sv::UIManager_EventWait_IconObject>(ui));
    c.Set(ui, "UIManager.EventWait_Icon", Read<sv::UIManager_EventWait_Icon>(ui));
    c.Set(ui, "UIManager.EventWait_Bar", Read<sv::UIManager_EventWait_Bar>(ui));
    c.Set(ui, "UIManager.MoneyText", Read<sv::UIManager_MoneyText>(ui));
    c.Set(ui, "UIManager.CashText", Read<sv::UIManager_CashText>(ui));
    c.Set(ui, "UIManager.MoneyGet", Read<sv::UIManager_MoneyGet>(ui));
    c.Set(ui, "UIManager.CashGet", Read<sv::UIManager_CashGet>(ui));
    c.Set(ui, "UIManager.MaxObject", Read<sv::UIManager_MaxObject>(ui));
    c.Set(ui, "UIManager.HamburgerChangeObject", Read<sv::UIManager_HamburgerChangeObject>(ui));
    c.Set(ui, "UIManager.FreeC_Object", Read<sv::UIManager_FreeC_Object>(ui));
    c.Set(ui, "UIManager.FreeMover_Object", Read<sv::UIManager_FreeMover_Object>(ui));

    // A loaded game touches neither the arrows nor the hint: the scene starts them cleared.
    const Refs& arrows = Read<sv::UIManager_Tutorial_Arrows>(ui);
    c.AllSet(ui, "UIManager.Tutorial_Arrows", arrows, 3);
    for (std::size_t i = 0; i < arrows.size(); ++i)
        if (arrows[i] && arrows[i]->ActiveSelf())
            c.Problem(ui, "UIManager.Tutorial_Arrows[" + std::to_string(i) + "]", "must start hidden");
    if (const engine::Text* hint = Read<sv::UIManager_Tutorial_Text>(ui).Get()) {
        if (!hint->text.empty()) c.Problem(ui, "UIManager.Tutorial_Text", "must start empty");
    } else {
        c.Problem(ui, "UIManager.Tutorial_Text", "not set");
    }
    // Customers may start only once the save is restored or the tutorial's first purchase made.
    if (const engine::GameObject* pool = Read<sv::UIManager_Tutorial_CustomerManager>(ui).Get()) {
        if (pool->ActiveSelf()) c.Problem(ui, "UIManager.Tutorial_CustomerManager", "must start hidden");
        if (!pool->GetComponent<CustomerManager>())
            c.Problem(ui, "UIManager.Tutorial_CustomerManager", PathOf(*pool) + " carries no CustomerManager");
    } else {
        c.Problem(ui, "UIManager.Tutorial_CustomerManager", "not set");
    }
}

void CheckFaceEditor(Checker& c, FaceChangeManager& face) {
    c.Set(face, "FaceChangeManager.GObject", Read<sv::FaceChangeManager_GObject>(face));
    c.AllSet(face, "FaceChangeManager.NumberTexts", Read<sv::FaceChangeManager_NumberTexts>(face));
    c.AllSet(face, "FaceChangeManager.Hairs", Read<sv::FaceChangeManager_Hairs>(face));
    c.AllSet(face, "FaceChangeManager.Jaws", Read<sv::FaceChangeManager_Jaws>(face));
    c.AllSet(face, "FaceChangeManager.Eyes", Read<sv::FaceChangeManager_Eyes>(face));
}

void CheckPresentation(Checker& c) {
    for (WhiteEffectManager* flash : c.All<WhiteEffectManager>()) {
        c.Set(*flash, "WhiteEffectManager.CG", Read<sv::WhiteEffectManager_CG>(*flash));
        c.Set(*flash, "WhiteEffectManager.Confetti", Read<sv::WhiteEffectManager_Confetti>(*flash));
    }
    for (CameraAlarmManager* flyOver : c.All<CameraAlarmManager>()) {
        c.Set(*flyOver, "CameraAlarmManager.UIObject", Read<sv::CameraAlarmManager_UIObject>(*flyOver));
        if (const engine::GameObject* camera = Read<sv::CameraAlarmManager_CameraObject>(*flyOver).Get()) {
            if (camera->ActiveSelf()) c.Problem(*flyOver, "CameraAlarmManager.CameraObject", "must start hidden");
        } else {
            c.Problem(*flyOver, "CameraAlarmManager.CameraObject", "not set");
        }
    }
    for (BuildingCameraManager* floors : c.All<BuildingCameraManager>()) {
        c.Set(*floors, "BuildingCameraManager.MainCamera", floors->MainCamera);
        c.Set(*floors, "BuildingCameraManager.Camera", floors->Camera);
        for (std::size_t i = 0; i < floors->FloorLayerNames.size(); ++i)
            if (c.scene().NameToLayer(floors->FloorLayerNames[i]) < 0)
                c.Problem(*floors, "BuildingCameraManager.FloorLayerNames[" + std::to_string(i) + "]",
                          "no layer is named \"" + floors->FloorLayerNames[i] + "\"");
    }
    for (RT_CameraOnDemandRenderer* renderer : c.All<RT_CameraOnDemandRenderer>())
        c.AllSet(*renderer, "RT_CameraOnDemandRenderer.rtCameras", renderer->rtCameras, 0);
}

void CheckPlayer(Checker& c) {
    const GameManager* gm = c.gm;
    for (Player* player : c.All<Player>()) {
        c.Set(*player, "Player.PlayerAnimator", Read<sv::Player_PlayerAnimator>(*player));
        c.Set(*player, "Player.MoverContent", Read<sv::Player_MoverContent>(*player));
        c.Set(*player, "Player.BurgerEatObject", Read<sv::Player_BurgerEatObject>(*player));
        // The door volumes and the pickups know the player by the tag of its volume.
        if (player->gameObject().tag != "Player") c.Problem(*player, "Player", "its object must be tagged \"Player\"");
        if (!TriggerOn(player->gameObject())) c.Problem(*player, "Player", "its object needs a trigger collider");
        if (!gm) continue;
        // Model lists are indexed like the outfit catalogue; only a hat may lack a model.
        const struct {
            const char* field;
            const Refs& models;
            Inv_Sort slot;
        } lists[] = {{"Player.HATS", player->HATS, Inv_Sort::HAT},
                     {"Player.CLOTHES", player->CLOTHES, Inv_Sort::CLOTH},
                     {"Player.PANTS", player->PANTS, Inv_Sort::PANT},
                     {"Player.SHOES", player->SHOES, Inv_Sort::SHOE}};
        for (const auto& list : lists) {
            const std::size_t pieces = static_cast<std::size_t>(std::max(gm->Get_Inv_Count(list.slot), 0));
            if (list.slot == Inv_Sort::HAT) {
                if (list.models.size() < pieces)
                    c.Problem(*player, list.field, Checker::Count(list.models.size()) + ", the catalogue has " + std::to_string(pieces));
            } else {
                c.AllSet(*player, list.field, list.models, pieces);
            }
        }
    }
    for (PlayerMove* move : c.All<PlayerMove>()) {
        c.Set(*move, "PlayerMove.Animator", move->Animator);
        c.Set(*move, "PlayerMove.CharacterObject", move->CharacterObject);
    }
    for (PlayerAnimator* anim : c.All<PlayerAnimator>())
        c.AllSet(*anim, "PlayerAnimator.Anim", Read<sv::PlayerAnimator_Anim>(*anim), 0);
    for (PlayerJoystick* joystick : c.All<PlayerJoystick>()) {
        c.Set(*joystick, "PlayerJoystick.bg", joystick->bg);
        if (c.Set(*joystick, "PlayerJoystick.handle", joystick->handle) && joystick->bg &&
            joystick->handle->transform().Parent() != &joystick->bg->transform())
            c.Problem(*joystick, "PlayerJoystick.handle", "must be a child of bg");
        if (!(joystick->radius > 0.0f)) c.Problem(*joystick, "PlayerJoystick.radius", "must be above 0");
    }
    for (BurgerEatObject* hand : c.All<BurgerEatObject>()) {
        c.Set(*hand, "BurgerEatObject.Hand", hand->Hand);
        if (Read<sv::BurgerEatObject_MaxHand>(*hand) < 1) c.Problem(*hand, "BurgerEatObject.MaxHand", "must be 1 or more");
        if (!TriggerOn(hand->gameObject())) c.Problem(*hand, "BurgerEatObject", "its object needs a trigger collider");
    }
}

void CheckStaff(Checker& c) {
    GameManager* gm = c.gm;
    auto check = [&c, gm](PartTimeJob& member, int kind) {
        c.Set(member, "PartTimeJob.Nma", Read<sv::PartTimeJob_Nma>(member));
        c.AllSet(member, "PartTimeJob.Anim", Read<sv::PartTimeJob_Anim>(member), 0);
        // Skin k of the kind shows skin object k.
        const PTJ_Skin* catalogue = gm ? gm->Get_PartTimeJob_Skins(kind) : nullptr;
        const std::size_t needed = catalogue ? static_cast<std::size_t>(catalogue->Get_PTJ_Skin_Infos_Count()) : 1;
        c.AllSet(member, "PartTimeJob.Skins", Read<sv::PartTimeJob_Skins>(member), needed);
        if (gm && !catalogue)
            c.Problem(member, "PartTimeJob", "GameManager.PartTimeJob_Skins has no entry for staff kind " + std::to_string(kind));
    };
    for (PartTimeJob_BurgerHand* carrier : c.All<PartTimeJob_BurgerHand>()) {
        check(*carrier, 0);
        c.Set(*carrier, "PartTimeJob_BurgerHand.BurgerEatObject", Read<sv::PartTimeJob_BurgerHand_BurgerEatObject>(*carrier));
        c.Set(*carrier, "PartTimeJob_BurgerHand.DestCashier", Read<sv::PartTimeJob_BurgerHand_DestCashier>(*carrier));
    }
    for (PartTimeJob_Cashier* server : c.All<PartTimeJob_Cashier>()) {
        check(*server, 1);
        c.Set(*server, "PartTimeJob_Cashier.Cashier", Read<sv::PartTimeJob_Cashier_Cashier>(*server));
    }
    for (PartTimeJob_Cleaner* cleaner : c.All<PartTimeJob_Cleaner>()) {
        check(*cleaner, 2);
        const auto& tables = Read<sv::PartTimeJob_Cleaner_Tables>(*cleaner);
        c.AllSet(*cleaner, "PartTimeJob_Cleaner.Tables", tables, 0);
        c.Set(*cleaner, "PartTimeJob_Cleaner.TrashBox", Read<sv::PartTimeJob_Cleaner_TrashBox>(*cleaner));
        // Its hand is for trash: a burger in it would keep it from taking any.
        if (const BurgerEatObject* hand = Read<sv::PartTimeJob_Cleaner_BurgerEatObject>(*cleaner).Get()) {
            if (!Read<sv::BurgerEatObject_CantBurgerHand>(*hand))
                c.Problem(*cleaner, "PartTimeJob_Cleaner.BurgerEatObject", PathOf(hand->gameObject()) + " must not take burgers (CantBurgerHand)");
        } else {
            c.Problem(*cleaner, "PartTimeJob_Cleaner.BurgerEatObject", "not set");
        }
        // A cleaner never changes floors, so all its tables stand on one.
        for (std::size_t i = 1; i < tables.size(); ++i)
            if (tables[0] && tables[i] && tables[i]->Get_Floor() != tables[0]->Get_Floor())
                c.Problem(*cleaner, "PartTimeJob_Cleaner.Tables[" + std::to_string(i) + "]",
                          "stands on floor " + std::to_string(tables[i]->Get_Floor()) + ", the cleaner's first table on floor " +
                              std::to_string(tables[0]->Get_Floor()));
    }
}

void CheckBuySpots(Checker& c) {
    for (BuyObject* spot : c.All<BuyObject>()) {
        c.Set(*spot, "BuyObject.MoneyObject", Read<sv::BuyObject_MoneyObject>(*spot));
        c.Set(*spot, "BuyObject.CashObject", Read<sv::BuyObject_CashObject>(*spot));
        c.Set(*spot, "BuyObject.costText", Read<sv::BuyObject_costText>(*spot));
        // The price is paid in twentieths: from 1 to 19 a part would be worth nothing.
        if (spot->Cost != 0 && spot->Cost < 20)
            c.Problem(*spot, "BuyObject.Cost", std::to_string(spot->Cost) + " can never be paid; use 0 or 20 and more");
    }
    if (!c.store) return;
    const auto& chain = c.store->BuyObjects;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const BuyObject* spot = chain[i].Get();
        if (!spot) continue;
        const engine::GameObject* shown[] = {Read<sv::BuyObject_ActiveObject>(*spot).Get(),
                                             Read<sv::BuyObject_ActiveObject2>(*spot).Get(),
                                             Read<sv::BuyObject_ActiveObject3>(*spot).Get()};
        const bool last = i + 1 == chain.size();
        // The fly-over after a purchase heads for ActiveObject2, except after the last spot.
        if (!last && Read<sv::BuyObject_UseNextCameraAlarm>(*spot) && !shown[1])
            c.Problem(*spot, "BuyObject.ActiveObject2", "not set, and the camera flies to it after the purchase");
        // Nothing else shows the next spot during play.
        if (last || !chain[i + 1]) continue;
        const engine::GameObject* next = &chain[i + 1]->gameObject();
        if (std::find(std::begin(shown), std::end(shown), next) == std::end(shown))
            c.Problem(*spot, "BuyObject.ActiveObject", "none of ActiveObject, ActiveObject2 and ActiveObject3 shows the next spot " +
                                                           PathOf(*next));
    }
}

}  // namespace

std::vector<std::string> SceneValidator::Validate(engine::Scene& scene) {
    Checker c(scene);
    for (GameManager* gm : c.All<GameManager>()) CheckGameManager(c, *gm);
    for (StoreManager* store : c.All<StoreManager>()) CheckStore(c, *store);
    for (Cashier* cashier : c.All<Cashier>()) CheckCashier(c, *cashier);
    CheckDriveThrough(c);
    for (HamburgerMaker* maker : c.All<HamburgerMaker>()) CheckMaker(c, *maker);
    for (Table* table : c.All<Table>()) CheckTable(c, *table);
    for (TrashBox* box : c.All<TrashBox>()) CheckTrashBox(c, *box);
    for (MoneyObject* pile : c.All<MoneyObject>()) CheckPile(c, *pile);
    for (CustomerManager* pool : c.All<CustomerManager>()) CheckCustomerManager(c, *pool);
    for (EventObject* spot : c.All<EventObject>()) CheckEventObject(c, *spot);
    CheckFloorSpots(c);
    for (UIManager* ui : c.All<UIManager>()) CheckUI(c, *ui);
    for (FaceChangeManager* face : c.All<FaceChangeManager>()) CheckFaceEditor(c, *face);
    CheckPresentation(c);
    CheckPlayer(c);
    CheckStaff(c);
    CheckBuySpots(c);
    return std::move(c.problems);
}

std::string SceneValidator::Message(const std::string& file, const std::vector<std::string>& problems, int maxLines) {
    std::string message;
    const int shown = std::min(static_cast<int>(problems.size()), std::max(maxLines, 1));
    for (int i = 0; i < shown; ++i) {
        if (i > 0) message += '\n';
        message += file + ": " + problems[static_cast<std::size_t>(i)];
    }
    if (static_cast<int>(problems.size()) > shown)
        message += "\n" + file + ": and " + std::to_string(problems.size() - static_cast<std::size_t>(shown)) + " more problems";
    return message;
}
