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
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/state/Burger.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Customer.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/PrivateField.h"
#include "game/ui/RT_CameraOnDemandRenderer.h"
#include "game/ui/Rotator.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/TrashBox.h"
#include "game/restaurant/BuildingCameraManager.h"
#include "game/ui/CameraAlarmManager.h"
#include "game/services/DailyNotifierManager.h"
#include "game/restaurant/CustomerManager.h"
#include "game/ui/FaceChangeManager.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WhiteEffectManager.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/restaurant/objects/MoneyObject.h"
#include "game/restaurant/objects/MoneyObjectElement.h"
#include "game/restaurant/objects/event_object/CashierEventObject.h"
#include "game/restaurant/objects/event_object/ClearEventObject.h"
#include "game/restaurant/objects/event_object/EventObject.h"
#include "game/restaurant/objects/event_object/FloorEventObject.h"
#include "game/restaurant/part_time_job/PartTimeJob.h"
#include "game/restaurant/part_time_job/PartTimeJob_BurgerHand.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cashier.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cleaner.h"
#include "game/restaurant/player/Player.h"
#include "game/restaurant/player/PlayerAnimator.h"
#include "game/restaurant/player/PlayerJoystick.h"
#include "game/restaurant/player/PlayerMove.h"
#include "game/ui/UI_InventoryElement.h"
#include "game/ui/UI_JukeBoxElement.h"
#include "game/ui/UI_ReceiptDetailElement.h"
#include "game/ui/UI_ReceiptElement.h"
#include "engine/ui/ScrollRect.h"
#include "game/services/SequentialFreeRewards.h"
#include "game/ui/ScrollToTarget.h"
#include "game/services/TimedRewardButton.h"
#include "game/ui/UI_RewardElement.h"

// Most scene data lives in private members and the engine reads fields only while loading,
// so the members read here are named once below.
namespace scene_validator_detail {

using private_field::Read;

using Refs = std::vector<engine::Ref<engine::GameObject>>;
using ObjectRef = engine::Ref<engine::GameObject>;
using Texts = std::vector<engine::Ref<engine::Text>>;
using Sliders = std::vector<engine::Ref<engine::Slider>>;

}  // namespace scene_validator_detail

#define SCENE_FIELD(Class, Field, Type) PRIVATE_FIELD(scene_validator_detail, Class##_##Field, Class, Field, Type)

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
SCENE_FIELD(UIManager, FreeC_Popup, ObjectRef)
SCENE_FIELD(UIManager, FreeC_CoinObject, ObjectRef)
SCENE_FIELD(UIManager, FreeC_CashObject, ObjectRef)
SCENE_FIELD(UIManager, FreeC_NameText, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, FreeC_CoinText, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, FreeC_CashText, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, FreeMover_Popup, ObjectRef)
SCENE_FIELD(UIManager, EffectText, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, Mover_Object, ObjectRef)
SCENE_FIELD(UIManager, Mover_CG, engine::Ref<engine::CanvasGroup>)
SCENE_FIELD(UIManager, Mover_PrefabContent, ObjectRef)
SCENE_FIELD(UIManager, Mover_NameTexts, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, Mover_DescTexts, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, Mover_BuyButton, engine::Ref<engine::Button>)
SCENE_FIELD(UIManager, Mover_EquipButton, engine::Ref<engine::Button>)
SCENE_FIELD(UIManager, Mover_CashObject, ObjectRef)
SCENE_FIELD(UIManager, Mover_GoldObject, ObjectRef)
SCENE_FIELD(UIManager, Mover_CashText, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, Mover_GoldText, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, Mover_EquippedObject, ObjectRef)
SCENE_FIELD(UIManager, Mover_Camera, engine::Ref<engine::Camera>)
SCENE_FIELD(UIManager, JukeBoxObject, ObjectRef)
SCENE_FIELD(UIManager, JukeBoxPopup, ObjectRef)
SCENE_FIELD(UIManager, JukeBoxContent, ObjectRef)
SCENE_FIELD(UIManager, JukeBox_Element_Prefab, ObjectRef)

SCENE_FIELD(UIManager, Upgrade_Object, ObjectRef)
SCENE_FIELD(UIManager, Upgrade_CG, engine::Ref<engine::CanvasGroup>)
SCENE_FIELD(UIManager, Upgrade_Sliders, Sliders)
SCENE_FIELD(UIManager, Upgrade_LevelTexts, Texts)
SCENE_FIELD(UIManager, Upgrade_AdObjects, Refs)
SCENE_FIELD(UIManager, Upgrade_GoldObjects, Refs)
SCENE_FIELD(UIManager, Upgrade_GoldTexts, Texts)
SCENE_FIELD(UIManager, Upgrade_CashObjects, Refs)
SCENE_FIELD(UIManager, Upgrade_CashTexts, Texts)
SCENE_FIELD(UIManager, PTJ_Skin_Object, ObjectRef)
SCENE_FIELD(UIManager, PTJ_RtObjects, Refs)
SCENE_FIELD(UIManager, PTJ_PTJs, std::vector<engine::Ref<PartTimeJob>>)
SCENE_FIELD(UIManager, PTJ_EquipObject, ObjectRef)
SCENE_FIELD(UIManager, PTJ_EquippedObject, ObjectRef)
SCENE_FIELD(UIManager, PTJ_BuyObject, ObjectRef)
SCENE_FIELD(UIManager, PTJ_BuyGoldObject, ObjectRef)
SCENE_FIELD(UIManager, PTJ_BuyGoldText, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, PTJ_BuyCashObject, ObjectRef)
SCENE_FIELD(UIManager, PTJ_BuyCashText, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, PTJ_Skin_Name_Text, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, PartTimeJob_Object, ObjectRef)
SCENE_FIELD(UIManager, PTJ_LevelText, Texts)
SCENE_FIELD(UIManager, PTJ_Bars, Sliders)
SCENE_FIELD(UIManager, PTJ_AdObjects, Refs)
SCENE_FIELD(UIManager, PTJ_GoldObjects, Refs)
SCENE_FIELD(UIManager, PTJ_GoldTexts, Texts)
SCENE_FIELD(UIManager, PTJ_CashObjects, Refs)
SCENE_FIELD(UIManager, PTJ_CashTexts, Texts)

SCENE_FIELD(FaceChangeManager, GObject, ObjectRef)
SCENE_FIELD(FaceChangeManager, NumberTexts, std::vector<engine::Ref<engine::Text>>)
SCENE_FIELD(FaceChangeManager, Hairs, Refs)
SCENE_FIELD(FaceChangeManager, Jaws, Refs)
SCENE_FIELD(FaceChangeManager, Eyes, Refs)
SCENE_FIELD(FaceChangeManager, CG, engine::Ref<engine::CanvasGroup>)
SCENE_FIELD(FaceChangeManager, ToRightButton, std::vector<engine::Ref<engine::Button>>)
SCENE_FIELD(FaceChangeManager, ToLeftButton, std::vector<engine::Ref<engine::Button>>)
SCENE_FIELD(FaceChangeManager, EndButton, engine::Ref<engine::Button>)
SCENE_FIELD(FaceChangeManager, Camera, engine::Ref<engine::Camera>)

SCENE_FIELD(UIManager, Inv_Object, ObjectRef)
SCENE_FIELD(UIManager, Inv_CG, engine::Ref<engine::CanvasGroup>)
SCENE_FIELD(UIManager, Inv_Sorts, std::vector<engine::Ref<engine::Image>>)
SCENE_FIELD(UIManager, Inv_Selecteds, Refs)
SCENE_FIELD(UIManager, Inv_ScrollViews, Refs)
SCENE_FIELD(UIManager, Inv_Contents, Refs)
SCENE_FIELD(UIManager, Inv_Element_Prefab, ObjectRef)
SCENE_FIELD(UIManager, Inv_Player_Camera, ObjectRef)
SCENE_FIELD(UIManager, HAT_UIEs, std::vector<engine::Ref<UI_InventoryElement>>)
SCENE_FIELD(UIManager, CLOTH_UIEs, std::vector<engine::Ref<UI_InventoryElement>>)
SCENE_FIELD(UIManager, PANT_UIEs, std::vector<engine::Ref<UI_InventoryElement>>)
SCENE_FIELD(UIManager, SHOE_UIEs, std::vector<engine::Ref<UI_InventoryElement>>)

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

SCENE_FIELD(UIManager, Receipt_Object, ObjectRef)
SCENE_FIELD(UIManager, Receipt_Elements, std::vector<engine::Ref<UI_ReceiptElement>>)
SCENE_FIELD(UIManager, Receipt_Contents, Refs)
SCENE_FIELD(UIManager, Receipt_Add_Object, ObjectRef)
SCENE_FIELD(UIManager, ReceiptM_CameraPos, ObjectRef)
SCENE_FIELD(UIManager, ReceiptM_PlayerCameraOriginPos, ObjectRef)
SCENE_FIELD(UIManager, ReceiptM_PlayerCamera, ObjectRef)
SCENE_FIELD(UIManager, ReceiptM_Object, ObjectRef)
SCENE_FIELD(UIManager, ReceiptM_CurCG, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, ReceiptM_MaxCG, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, ReceiptM_Content, ObjectRef)
SCENE_FIELD(UIManager, ReceiptM_PREFAB, ObjectRef)
SCENE_FIELD(UIManager, ReceiptM_Burger_Content, ObjectRef)
SCENE_FIELD(UIManager, ReceiptM_Name_Object, ObjectRef)
SCENE_FIELD(UIManager, ReceiptM_Name_Input, engine::Ref<engine::InputField>)

SCENE_FIELD(UIManager, Shop_Object, ObjectRef)
SCENE_FIELD(UIManager, Shop_CG, engine::Ref<engine::CanvasGroup>)
SCENE_FIELD(UIManager, Shop_STT, engine::Ref<::ScrollToTarget>)
SCENE_FIELD(UIManager, Shop_Gold_Buy_Reward_Texts, std::vector<engine::Ref<engine::Text>>)
SCENE_FIELD(UIManager, Shop_Gold_Buy_Cost_Texts, std::vector<engine::Ref<engine::Text>>)
SCENE_FIELD(UIManager, Shop_Chest_Cost_Text, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, Shop_Ad_Gold_Text, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, Shop_Ad_Cash_Text, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, Shop_Face_Change_Text, engine::Ref<engine::Text>)
SCENE_FIELD(UIManager, Reward_Object, ObjectRef)
SCENE_FIELD(UIManager, Reward_Content, ObjectRef)
SCENE_FIELD(UIManager, Reward_Prefab, ObjectRef)
SCENE_FIELD(ScrollToTarget, scrollRect, engine::Ref<engine::ScrollRect>)
SCENE_FIELD(SequentialFreeRewards, Rewards, std::vector<int>)
SCENE_FIELD(SequentialFreeRewards, RewardTexts, std::vector<engine::Ref<engine::Text>>)

#undef SCENE_FIELD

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

// The device has no time of day such as 24:00 to schedule.
void CheckDailyNotifier(Checker& c, DailyNotifierManager& notifier) {
    for (std::size_t i = 0; i < notifier.schedules.size(); ++i) {
        const DailyNotifierManager::DailySchedule& s = notifier.schedules[i];
        if (s.hour < 0 || s.hour > 23 || s.minute < 0 || s.minute > 59)
            c.Problem(notifier, "DailyNotifierManager.schedules[" + std::to_string(i) + "]",
                      "hour " + std::to_string(s.hour) + " and minute " + std::to_string(s.minute) +
                          " are not a time of day (hour 0 to 23, minute 0 to 59)");
    }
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
    c.Set(face, "FaceChangeManager.CG", Read<sv::FaceChangeManager_CG>(face));
    // Closed at start: the panel hidden, the preview camera off.
    if (const engine::GameObject* panel = Read<sv::FaceChangeManager_GObject>(face).Get()) {
        if (panel->ActiveSelf()) c.Problem(face, "FaceChangeManager.GObject", "must start hidden");
    } else {
        c.Problem(face, "FaceChangeManager.GObject", "not set");
    }
    if (const engine::Camera* camera = Read<sv::FaceChangeManager_Camera>(face).Get()) {
        if (camera->Enabled()) c.Problem(face, "FaceChangeManager.Camera", "must start disabled");
    } else {
        c.Problem(face, "FaceChangeManager.Camera", "not set");
    }
    c.Set(face, "FaceChangeManager.EndButton", Read<sv::FaceChangeManager_EndButton>(face));
    // One label and one pair of arrows per face part: hair, jaw and eyes.
    const auto& numbers = Read<sv::FaceChangeManager_NumberTexts>(face);
    if (numbers.size() != 3) c.Problem(face, "FaceChangeManager.NumberTexts", Checker::Count(numbers.size()) + ", needs 3 (hair, jaw, eyes)");
    c.AllSet(face, "FaceChangeManager.NumberTexts", numbers, 0);
    const auto& rights = Read<sv::FaceChangeManager_ToRightButton>(face);
    const auto& lefts = Read<sv::FaceChangeManager_ToLeftButton>(face);
    c.SameLength(face, "FaceChangeManager.ToRightButton", rights.size(), "NumberTexts", numbers.size());
    c.AllSet(face, "FaceChangeManager.ToRightButton", rights, 0);
    c.SameLength(face, "FaceChangeManager.ToLeftButton", lefts.size(), "NumberTexts", numbers.size());
    c.AllSet(face, "FaceChangeManager.ToLeftButton", lefts, 0);
    // Browsing keeps the choice inside each list, which needs an option to stand on.
    c.AllSet(face, "FaceChangeManager.Hairs", Read<sv::FaceChangeManager_Hairs>(face));
    c.AllSet(face, "FaceChangeManager.Jaws", Read<sv::FaceChangeManager_Jaws>(face));
    c.AllSet(face, "FaceChangeManager.Eyes", Read<sv::FaceChangeManager_Eyes>(face));
}

// Checked once the panel is wired in: a hub without an outfit panel leaves it out whole.
void CheckOutfitPanel(Checker& c, UIManager& ui) {
    const engine::GameObject* panel = Read<sv::UIManager_Inv_Object>(ui).Get();
    if (!panel) return;
    if (panel->ActiveSelf()) c.Problem(ui, "UIManager.Inv_Object", "must start hidden");
    c.Set(ui, "UIManager.Inv_CG", Read<sv::UIManager_Inv_CG>(ui));
    // Indexed by slot: hat, cloth, pants, shoes.
    auto perSlot = [&c, &ui](std::string_view field, const auto& list) {
        if (list.size() != 4) c.Problem(ui, field, Checker::Count(list.size()) + ", needs one per outfit slot (4)");
        c.AllSet(ui, field, list, 0);
    };
    perSlot("UIManager.Inv_Sorts", Read<sv::UIManager_Inv_Sorts>(ui));
    perSlot("UIManager.Inv_Selecteds", Read<sv::UIManager_Inv_Selecteds>(ui));
    perSlot("UIManager.Inv_ScrollViews", Read<sv::UIManager_Inv_ScrollViews>(ui));
    perSlot("UIManager.Inv_Contents", Read<sv::UIManager_Inv_Contents>(ui));
    if (const engine::GameObject* camera = Read<sv::UIManager_Inv_Player_Camera>(ui).Get()) {
        if (camera->ActiveSelf()) c.Problem(ui, "UIManager.Inv_Player_Camera", "must start hidden");
    } else {
        c.Problem(ui, "UIManager.Inv_Player_Camera", "not set");
    }
    if (const engine::GameObject* prefab = Read<sv::UIManager_Inv_Element_Prefab>(ui).Get()) {
        if (const UI_InventoryElement* cell = prefab->GetComponent<UI_InventoryElement>()) {
            c.Set(*cell, "UI_InventoryElement.Icon", cell->Icon);
            c.Set(*cell, "UI_InventoryElement.LockObject", cell->LockObject);
            c.Set(*cell, "UI_InventoryElement.EquipObject", cell->EquipObject);
            c.Set(*cell, "UI_InventoryElement.Button", cell->Button);
        } else {
            c.Problem(ui, "UIManager.Inv_Element_Prefab", PathOf(*prefab) + " carries no UI_InventoryElement");
        }
    } else {
        c.Problem(ui, "UIManager.Inv_Element_Prefab", "not set");
    }
    // Cell i is the cell of piece i only when start-up builds every list from empty.
    const struct {
        const char* field;
        std::size_t size;
    } cells[] = {{"UIManager.HAT_UIEs", Read<sv::UIManager_HAT_UIEs>(ui).size()},
                 {"UIManager.CLOTH_UIEs", Read<sv::UIManager_CLOTH_UIEs>(ui).size()},
                 {"UIManager.PANT_UIEs", Read<sv::UIManager_PANT_UIEs>(ui).size()},
                 {"UIManager.SHOE_UIEs", Read<sv::UIManager_SHOE_UIEs>(ui).size()}};
    for (const auto& list : cells)
        if (list.size != 0) c.Problem(ui, list.field, Checker::Count(list.size) + ", must be empty: the cells are built at start-up");
}

// Checked once each panel is wired in. The popups share the browser's model holder.
void CheckVehiclePanels(Checker& c, UIManager& ui) {
    auto hidden = [&c, &ui](std::string_view field, const engine::GameObject& panel) {
        if (panel.ActiveSelf()) c.Problem(ui, field, "must start hidden");
    };
    // The two popups' roots are required on their own (CheckUI); their insides count as
    // wired in once any of them is named.
    const bool browser = Read<sv::UIManager_Mover_Object>(ui).Get() != nullptr;
    const bool trial = Read<sv::UIManager_FreeMover_Popup>(ui).Get() || Read<sv::UIManager_EffectText>(ui).Get();
    const bool gift = Read<sv::UIManager_FreeC_Popup>(ui).Get() || Read<sv::UIManager_FreeC_CoinObject>(ui).Get() ||
                      Read<sv::UIManager_FreeC_CashObject>(ui).Get() || Read<sv::UIManager_FreeC_NameText>(ui).Get() ||
                      Read<sv::UIManager_FreeC_CoinText>(ui).Get() || Read<sv::UIManager_FreeC_CashText>(ui).Get();
    if (gift) {
        if (const engine::GameObject* root = Read<sv::UIManager_FreeC_Object>(ui).Get()) hidden("UIManager.FreeC_Object", *root);
        c.Set(ui, "UIManager.FreeC_Popup", Read<sv::UIManager_FreeC_Popup>(ui));
        c.Set(ui, "UIManager.FreeC_CoinObject", Read<sv::UIManager_FreeC_CoinObject>(ui));
        c.Set(ui, "UIManager.FreeC_CashObject", Read<sv::UIManager_FreeC_CashObject>(ui));
        c.Set(ui, "UIManager.FreeC_NameText", Read<sv::UIManager_FreeC_NameText>(ui));
        c.Set(ui, "UIManager.FreeC_CoinText", Read<sv::UIManager_FreeC_CoinText>(ui));
        c.Set(ui, "UIManager.FreeC_CashText", Read<sv::UIManager_FreeC_CashText>(ui));
    }
    if (trial) {
        if (const engine::GameObject* root = Read<sv::UIManager_FreeMover_Object>(ui).Get())
            hidden("UIManager.FreeMover_Object", *root);
        c.Set(ui, "UIManager.FreeMover_Popup", Read<sv::UIManager_FreeMover_Popup>(ui));
        c.Set(ui, "UIManager.EffectText", Read<sv::UIManager_EffectText>(ui));
    }
    if (browser) {
        hidden("UIManager.Mover_Object", *Read<sv::UIManager_Mover_Object>(ui));
        c.Set(ui, "UIManager.Mover_CG", Read<sv::UIManager_Mover_CG>(ui));
        c.Set(ui, "UIManager.Mover_NameTexts", Read<sv::UIManager_Mover_NameTexts>(ui));
        c.Set(ui, "UIManager.Mover_DescTexts", Read<sv::UIManager_Mover_DescTexts>(ui));
        c.Set(ui, "UIManager.Mover_BuyButton", Read<sv::UIManager_Mover_BuyButton>(ui));
        c.Set(ui, "UIManager.Mover_EquipButton", Read<sv::UIManager_Mover_EquipButton>(ui));
        c.Set(ui, "UIManager.Mover_CashObject", Read<sv::UIManager_Mover_CashObject>(ui));
        c.Set(ui, "UIManager.Mover_GoldObject", Read<sv::UIManager_Mover_GoldObject>(ui));
        c.Set(ui, "UIManager.Mover_CashText", Read<sv::UIManager_Mover_CashText>(ui));
        c.Set(ui, "UIManager.Mover_GoldText", Read<sv::UIManager_Mover_GoldText>(ui));
        c.Set(ui, "UIManager.Mover_EquippedObject", Read<sv::UIManager_Mover_EquippedObject>(ui));
        // It films every frame while the browser is open, and only then.
        if (const engine::Camera* camera = Read<sv::UIManager_Mover_Camera>(ui).Get()) {
            if (camera->Enabled()) c.Problem(ui, "UIManager.Mover_Camera", "must start disabled");
        } else {
            c.Problem(ui, "UIManager.Mover_Camera", "not set");
        }
    }
    if (browser || trial) c.Set(ui, "UIManager.Mover_PrefabContent", Read<sv::UIManager_Mover_PrefabContent>(ui));
    // The previews switch the spinner on for their copy only; the ridden copy stays still.
    if (!c.gm || !(browser || trial)) return;
    for (int i = 0; i < c.gm->Get_MoverCount(); ++i) {
        const Mover* mover = c.gm->Get_Mover(i);
        if (!mover) continue;
        const std::string field = "GameManager.Movers[" + std::to_string(i) + "]";
        if (const Rotator* spin = mover->gameObject().GetComponent<Rotator>()) {
            if (spin->Enabled()) c.Problem(*c.gm, field, PathOf(mover->gameObject()) + "'s Rotator must start disabled");
        } else {
            c.Problem(*c.gm, field, PathOf(mover->gameObject()) + " carries no Rotator");
        }
    }
}

// Row i shows song i; every part of the row template is filled in or toggled.
// A level panel draws one row per level label and reads entry k of every list for row k;
// a longer list is only unused.
void CheckLevelPanel(Checker& c, UIManager& ui, std::string_view object, const engine::GameObject* panel,
                     std::initializer_list<std::pair<std::string_view, std::size_t>> lists, std::string_view labels,
                     std::size_t rows) {
    if (panel->ActiveSelf()) c.Problem(ui, "UIManager." + std::string(object), "must start hidden");
    if (rows < 3) c.Problem(ui, "UIManager." + std::string(labels), Checker::Count(rows) + ", needs one per kind (3)");
    for (const auto& [field, size] : lists)
        if (size < rows) c.SameLength(ui, "UIManager." + std::string(field), size, labels, rows);
}

void CheckUpgradePanels(Checker& c, UIManager& ui) {
    using namespace scene_validator_detail;
    if (const engine::GameObject* panel = Read<UIManager_Upgrade_Object>(ui).Get()) {
        c.Set(ui, "UIManager.Upgrade_CG", Read<UIManager_Upgrade_CG>(ui));
        const auto& labels = Read<UIManager_Upgrade_LevelTexts>(ui);
        CheckLevelPanel(c, ui, "Upgrade_Object", panel,
                        {{"Upgrade_Sliders", Read<UIManager_Upgrade_Sliders>(ui).size()},
                         {"Upgrade_AdObjects", Read<UIManager_Upgrade_AdObjects>(ui).size()},
                         {"Upgrade_GoldObjects", Read<UIManager_Upgrade_GoldObjects>(ui).size()},
                         {"Upgrade_GoldTexts", Read<UIManager_Upgrade_GoldTexts>(ui).size()},
                         {"Upgrade_CashObjects", Read<UIManager_Upgrade_CashObjects>(ui).size()},
                         {"Upgrade_CashTexts", Read<UIManager_Upgrade_CashTexts>(ui).size()}},
                        "Upgrade_LevelTexts", labels.size());
        c.AllSet(ui, "UIManager.Upgrade_LevelTexts", labels, 0);
        c.AllSet(ui, "UIManager.Upgrade_Sliders", Read<UIManager_Upgrade_Sliders>(ui), 0);
        c.AllSet(ui, "UIManager.Upgrade_AdObjects", Read<UIManager_Upgrade_AdObjects>(ui), 0);
        c.AllSet(ui, "UIManager.Upgrade_GoldObjects", Read<UIManager_Upgrade_GoldObjects>(ui), 0);
        c.AllSet(ui, "UIManager.Upgrade_GoldTexts", Read<UIManager_Upgrade_GoldTexts>(ui), 0);
        c.AllSet(ui, "UIManager.Upgrade_CashObjects", Read<UIManager_Upgrade_CashObjects>(ui), 0);
        c.AllSet(ui, "UIManager.Upgrade_CashTexts", Read<UIManager_Upgrade_CashTexts>(ui), 0);
    }
    if (const engine::GameObject* panel = Read<UIManager_PartTimeJob_Object>(ui).Get()) {
        const auto& labels = Read<UIManager_PTJ_LevelText>(ui);
        CheckLevelPanel(c, ui, "PartTimeJob_Object", panel,
                        {{"PTJ_Bars", Read<UIManager_PTJ_Bars>(ui).size()},
                         {"PTJ_AdObjects", Read<UIManager_PTJ_AdObjects>(ui).size()},
                         {"PTJ_GoldObjects", Read<UIManager_PTJ_GoldObjects>(ui).size()},
                         {"PTJ_GoldTexts", Read<UIManager_PTJ_GoldTexts>(ui).size()},
                         {"PTJ_CashObjects", Read<UIManager_PTJ_CashObjects>(ui).size()},
                         {"PTJ_CashTexts", Read<UIManager_PTJ_CashTexts>(ui).size()}},
                        "PTJ_LevelText", labels.size());
        c.AllSet(ui, "UIManager.PTJ_LevelText", labels, 0);
        c.AllSet(ui, "UIManager.PTJ_Bars", Read<UIManager_PTJ_Bars>(ui), 0);
        c.AllSet(ui, "UIManager.PTJ_AdObjects", Read<UIManager_PTJ_AdObjects>(ui), 0);
        c.AllSet(ui, "UIManager.PTJ_GoldObjects", Read<UIManager_PTJ_GoldObjects>(ui), 0);
        c.AllSet(ui, "UIManager.PTJ_GoldTexts", Read<UIManager_PTJ_GoldTexts>(ui), 0);
        c.AllSet(ui, "UIManager.PTJ_CashObjects", Read<UIManager_PTJ_CashObjects>(ui), 0);
        c.AllSet(ui, "UIManager.PTJ_CashTexts", Read<UIManager_PTJ_CashTexts>(ui), 0);
    }
    const engine::GameObject* skinPanel = Read<UIManager_PTJ_Skin_Object>(ui).Get();
    if (!skinPanel) return;
    if (skinPanel->ActiveSelf()) c.Problem(ui, "UIManager.PTJ_Skin_Object", "must start hidden");
    c.Set(ui, "UIManager.PTJ_EquipObject", Read<UIManager_PTJ_EquipObject>(ui));
    c.Set(ui, "UIManager.PTJ_EquippedObject", Read<UIManager_PTJ_EquippedObject>(ui));
    c.Set(ui, "UIManager.PTJ_BuyObject", Read<UIManager_PTJ_BuyObject>(ui));
    c.Set(ui, "UIManager.PTJ_BuyGoldObject", Read<UIManager_PTJ_BuyGoldObject>(ui));
    c.Set(ui, "UIManager.PTJ_BuyGoldText", Read<UIManager_PTJ_BuyGoldText>(ui));
    c.Set(ui, "UIManager.PTJ_BuyCashObject", Read<UIManager_PTJ_BuyCashObject>(ui));
    c.Set(ui, "UIManager.PTJ_BuyCashText", Read<UIManager_PTJ_BuyCashText>(ui));
    c.Set(ui, "UIManager.PTJ_Skin_Name_Text", Read<UIManager_PTJ_Skin_Name_Text>(ui));
    // Entry k shows and dresses staff kind k.
    const auto& views = Read<UIManager_PTJ_RtObjects>(ui);
    const auto& models = Read<UIManager_PTJ_PTJs>(ui);
    if (views.size() != 3) c.Problem(ui, "UIManager.PTJ_RtObjects", Checker::Count(views.size()) + ", needs one per staff kind (3)");
    if (models.size() != 3) c.Problem(ui, "UIManager.PTJ_PTJs", Checker::Count(models.size()) + ", needs one per staff kind (3)");
    c.AllSet(ui, "UIManager.PTJ_RtObjects", views, 0);
    c.AllSet(ui, "UIManager.PTJ_PTJs", models, 0);
    if (!c.gm) return;
    for (int kind = 0; kind < 3; ++kind) {
        const PTJ_Skin* skins = c.gm->Get_PartTimeJob_Skins(kind);
        const int count = skins ? skins->Get_PTJ_Skin_Infos_Count() : 0;
        if (count < 1)
            c.Problem(*c.gm, "GameManager.PartTimeJob_Skins[" + std::to_string(kind) + "]", "no skin, the staff skin panel needs one");
        if (kind >= static_cast<int>(models.size()) || !models[static_cast<std::size_t>(kind)]) continue;
        const PartTimeJob& model = *models[static_cast<std::size_t>(kind)];
        c.AllSet(model, "PartTimeJob.Skins", Read<PartTimeJob_Skins>(model), static_cast<std::size_t>(count));
    }
}

void CheckJukeBoxPanel(Checker& c, UIManager& ui) {
    const engine::GameObject* panel = Read<sv::UIManager_JukeBoxObject>(ui).Get();
    if (!panel) return;
    if (panel->ActiveSelf()) c.Problem(ui, "UIManager.JukeBoxObject", "must start hidden");
    c.Set(ui, "UIManager.JukeBoxPopup", Read<sv::UIManager_JukeBoxPopup>(ui));
    c.Set(ui, "UIManager.JukeBoxContent", Read<sv::UIManager_JukeBoxContent>(ui));
    const engine::GameObject* prefab = Read<sv::UIManager_JukeBox_Element_Prefab>(ui).Get();
    if (!prefab) {
        c.Problem(ui, "UIManager.JukeBox_Element_Prefab", "not set");
        return;
    }
    const UI_JukeBoxElement* row = prefab->GetComponent<UI_JukeBoxElement>();
    if (!row) {
        c.Problem(ui, "UIManager.JukeBox_Element_Prefab", PathOf(*prefab) + " carries no UI_JukeBoxElement");
        return;
    }
    c.Set(*row, "UI_JukeBoxElement.NameText", row->NameText);
    c.Set(*row, "UI_JukeBoxElement.DescText", row->DescText);
    c.Set(*row, "UI_JukeBoxElement.EquipButton", row->EquipButton);
    c.Set(*row, "UI_JukeBoxElement.BuyButton", row->BuyButton);
    c.Set(*row, "UI_JukeBoxElement.AdObject", row->AdObject);
    c.Set(*row, "UI_JukeBoxElement.GoldObject", row->GoldObject);
    c.Set(*row, "UI_JukeBoxElement.CashObject", row->CashObject);
    c.Set(*row, "UI_JukeBoxElement.EquippedObject", row->EquippedObject);
    c.Set(*row, "UI_JukeBoxElement.GoldText", row->GoldText);
    c.Set(*row, "UI_JukeBoxElement.CashText", row->CashText);
    // A marker is never hidden once shown, so one inside the buy button would vanish with it.
    const engine::GameObject* buy = row->BuyButton ? &row->BuyButton->gameObject() : nullptr;
    const struct {
        const char* field;
        const engine::GameObject* marker;
    } markers[] = {{"UI_JukeBoxElement.AdObject", row->AdObject.Get()},
                   {"UI_JukeBoxElement.GoldObject", row->GoldObject.Get()},
                   {"UI_JukeBoxElement.CashObject", row->CashObject.Get()}};
    for (const auto& m : markers) {
        if (!m.marker) continue;
        if (m.marker->ActiveSelf()) c.Problem(*row, m.field, "must start hidden");
        if (buy && IsUnder(*m.marker, *buy)) c.Problem(*row, m.field, PathOf(*m.marker) + " lies inside the buy button");
    }
}

// Checked once the shop is wired in: a hub without it leaves the shop and the popup out whole.
void CheckShopPanel(Checker& c, UIManager& ui) {
    const engine::GameObject* shop = Read<sv::UIManager_Shop_Object>(ui).Get();
    if (!shop) return;
    if (shop->ActiveSelf()) c.Problem(ui, "UIManager.Shop_Object", "must start hidden");
    c.Set(ui, "UIManager.Shop_CG", Read<sv::UIManager_Shop_CG>(ui));
    if (const ScrollToTarget* scroller = Read<sv::UIManager_Shop_STT>(ui).Get()) {
        c.Set(*scroller, "ScrollToTarget.scrollRect", Read<sv::ScrollToTarget_scrollRect>(*scroller));
        c.Set(*scroller, "ScrollToTarget.CashRT", scroller->CashRT);
        c.Set(*scroller, "ScrollToTarget.GoldRT", scroller->GoldRT);
        c.Set(*scroller, "ScrollToTarget.ChestRT", scroller->ChestRT);
    } else {
        c.Problem(ui, "UIManager.Shop_STT", "not set");
    }
    // Label i shows pack i, so every list behind the labels reaches that far.
    const auto& rewards = Read<sv::UIManager_Shop_Gold_Buy_Reward_Texts>(ui);
    const auto& costs = Read<sv::UIManager_Shop_Gold_Buy_Cost_Texts>(ui);
    c.AllSet(ui, "UIManager.Shop_Gold_Buy_Reward_Texts", rewards, 0);
    c.AllSet(ui, "UIManager.Shop_Gold_Buy_Cost_Texts", costs, rewards.size());
    if (c.gm) {
        const std::size_t packs = std::min(Read<sv::GameManager_Shop_Gold_Buy_Reward>(*c.gm).size(),
                                           Read<sv::GameManager_Shop_Gold_Buy_Cost>(*c.gm).size());
        if (packs < rewards.size())
            c.Problem(ui, "UIManager.Shop_Gold_Buy_Reward_Texts",
                      c.Count(rewards.size()) + ", GameManager prices only " + std::to_string(packs) + " coin packs");
        // A pack outside the lists would sell nothing for nothing.
        for (engine::Button* button : c.All<engine::Button>())
            for (const engine::UiBinding& b : button->onClick.bindings)
                if (b.operation == "Shop_Gold_Buy" && (b.argument < 0 || static_cast<std::size_t>(b.argument) >= packs))
                    c.Problem(*button, "Button.onClick", "Shop_Gold_Buy " + std::to_string(b.argument) + " names no coin pack");
        c.Set(*c.gm, "GameManager.ICON_GOLD", c.gm->ICON_GOLD);
    }
    c.Set(ui, "UIManager.Shop_Chest_Cost_Text", Read<sv::UIManager_Shop_Chest_Cost_Text>(ui));
    c.Set(ui, "UIManager.Shop_Ad_Gold_Text", Read<sv::UIManager_Shop_Ad_Gold_Text>(ui));
    c.Set(ui, "UIManager.Shop_Ad_Cash_Text", Read<sv::UIManager_Shop_Ad_Cash_Text>(ui));
    c.Set(ui, "UIManager.Shop_Face_Change_Text", Read<sv::UIManager_Shop_Face_Change_Text>(ui));

    if (const engine::GameObject* popup = Read<sv::UIManager_Reward_Object>(ui).Get()) {
        if (popup->ActiveSelf()) c.Problem(ui, "UIManager.Reward_Object", "must start hidden");
    } else {
        c.Problem(ui, "UIManager.Reward_Object", "not set");
    }
    c.Set(ui, "UIManager.Reward_Content", Read<sv::UIManager_Reward_Content>(ui));
    const engine::GameObject* prefab = Read<sv::UIManager_Reward_Prefab>(ui).Get();
    const UI_RewardElement* entry = prefab ? prefab->GetComponent<UI_RewardElement>() : nullptr;
    if (!prefab) {
        c.Problem(ui, "UIManager.Reward_Prefab", "not set");
    } else if (!entry) {
        c.Problem(ui, "UIManager.Reward_Prefab", PathOf(*prefab) + " carries no UI_RewardElement");
    } else {
        c.Set(*entry, "UI_RewardElement.OnlyIcon", entry->OnlyIcon);
        c.Set(*entry, "UI_RewardElement.WithTextObject", entry->WithTextObject);
        c.Set(*entry, "UI_RewardElement.WT_Icon", entry->WT_Icon);
        c.Set(*entry, "UI_RewardElement.WT_Text", entry->WT_Text);
    }
}

void CheckRewardChain(Checker& c, SequentialFreeRewards& chain) {
    const std::vector<int>& amounts = Read<sv::SequentialFreeRewards_Rewards>(chain);
    if (amounts.size() < chain.steps.size())
        c.Problem(chain, "SequentialFreeRewards.Rewards",
                  c.Count(amounts.size()) + ", needs an amount for each of the " + std::to_string(chain.steps.size()) + " steps");
    const auto& labels = Read<sv::SequentialFreeRewards_RewardTexts>(chain);
    if (labels.size() > amounts.size())
        c.Problem(chain, "SequentialFreeRewards.RewardTexts", c.Count(labels.size()) + ", Rewards has " + std::to_string(amounts.size()));
}

void CheckTimedRewardButton(Checker& c, TimedRewardButton& button) {
    c.Set(button, "TimedRewardButton.rewardButton", button.rewardButton);
    c.Set(button, "TimedRewardButton.lockObject", button.lockObject);
}

// Checked once the panels are wired in: a hub without the recipe list leaves both out whole.
void CheckRecipePanels(Checker& c, UIManager& ui) {
    const engine::GameObject* list = Read<sv::UIManager_Receipt_Object>(ui).Get();
    if (!list) return;
    if (list->ActiveSelf()) c.Problem(ui, "UIManager.Receipt_Object", "must start hidden");
    if (const engine::GameObject* popup = Read<sv::UIManager_HamburgerChangeObject>(ui).Get())
        if (popup->ActiveSelf()) c.Problem(ui, "UIManager.HamburgerChangeObject", "must start hidden");
    c.Set(ui, "UIManager.Receipt_Add_Object", Read<sv::UIManager_Receipt_Add_Object>(ui));
    // Row k and slot content k belong to the live recipe at position k, up to one per recipe slot.
    const std::size_t slots = static_cast<std::size_t>(RecipeSlots(c));
    const auto& rows = Read<sv::UIManager_Receipt_Elements>(ui);
    c.AllSet(ui, "UIManager.Receipt_Elements", rows, slots);
    for (const auto& row : rows) {
        if (!row) continue;
        c.Set(*row, "UI_ReceiptElement.NameText", row->NameText);
        c.Set(*row, "UI_ReceiptElement.KGText", row->KGText);
        c.Set(*row, "UI_ReceiptElement.DestroyButton", row->DestroyButton);
        c.Set(*row, "UI_ReceiptElement.EquipButton", row->EquipButton);
    }
    const Refs& contents = Read<sv::UIManager_Receipt_Contents>(ui);
    c.AllSet(ui, "UIManager.Receipt_Contents", contents, slots);
    for (std::size_t i = 0; i < contents.size(); ++i)
        for (std::size_t k = 0; k < i; ++k)
            if (contents[i] && contents[i] == contents[k])
                c.Problem(ui, "UIManager.Receipt_Contents[" + std::to_string(i) + "]", "is also entry " + std::to_string(k));

    const engine::GameObject* maker = Read<sv::UIManager_ReceiptM_Object>(ui).Get();
    if (!maker) {
        c.Problem(ui, "UIManager.ReceiptM_Object", "not set, and the recipe list's \"+\" opens it");
        return;
    }
    if (maker->ActiveSelf()) c.Problem(ui, "UIManager.ReceiptM_Object", "must start hidden");
    c.Set(ui, "UIManager.ReceiptM_CameraPos", Read<sv::UIManager_ReceiptM_CameraPos>(ui));
    c.Set(ui, "UIManager.ReceiptM_PlayerCameraOriginPos", Read<sv::UIManager_ReceiptM_PlayerCameraOriginPos>(ui));
    c.Set(ui, "UIManager.ReceiptM_CurCG", Read<sv::UIManager_ReceiptM_CurCG>(ui));
    c.Set(ui, "UIManager.ReceiptM_MaxCG", Read<sv::UIManager_ReceiptM_MaxCG>(ui));
    c.Set(ui, "UIManager.ReceiptM_Content", Read<sv::UIManager_ReceiptM_Content>(ui));
    c.Set(ui, "UIManager.ReceiptM_Name_Input", Read<sv::UIManager_ReceiptM_Name_Input>(ui));
    if (const engine::GameObject* name = Read<sv::UIManager_ReceiptM_Name_Object>(ui).Get()) {
        if (name->ActiveSelf()) c.Problem(ui, "UIManager.ReceiptM_Name_Object", "must start hidden");
    } else {
        c.Problem(ui, "UIManager.ReceiptM_Name_Object", "not set");
    }
    // Everything under the holder is destroyed on each rebuild of the live burger.
    const engine::GameObject* holder = Read<sv::UIManager_ReceiptM_Burger_Content>(ui).Get();
    if (!holder) c.Problem(ui, "UIManager.ReceiptM_Burger_Content", "not set");
    else if (holder->transform().ChildCount() > 0) c.Problem(ui, "UIManager.ReceiptM_Burger_Content", "must start empty");
    // The camera leaves its parent while the panel is open and comes back under its home.
    if (const engine::GameObject* camera = Read<sv::UIManager_ReceiptM_PlayerCamera>(ui).Get()) {
        if (holder && IsUnder(*camera, *holder))
            c.Problem(ui, "UIManager.ReceiptM_PlayerCamera", "lies under ReceiptM_Burger_Content, which is emptied");
    } else {
        c.Problem(ui, "UIManager.ReceiptM_PlayerCamera", "not set");
    }
    if (const engine::GameObject* prefab = Read<sv::UIManager_ReceiptM_PREFAB>(ui).Get()) {
        if (const UI_ReceiptDetailElement* cell = prefab->GetComponent<UI_ReceiptDetailElement>()) {
            c.Set(*cell, "UI_ReceiptDetailElement.LockObject", cell->LockObject);
            c.Set(*cell, "UI_ReceiptDetailElement.KGText", cell->KGText);
            c.Set(*cell, "UI_ReceiptDetailElement.Icon", cell->Icon);
            c.Set(*cell, "UI_ReceiptDetailElement.Button", cell->Button);
            c.Set(*cell, "UI_ReceiptDetailElement.CostText", cell->CostText);
        } else {
            c.Problem(ui, "UIManager.ReceiptM_PREFAB", PathOf(*prefab) + " carries no UI_ReceiptDetailElement");
        }
    } else {
        c.Problem(ui, "UIManager.ReceiptM_PREFAB", "not set");
    }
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
    for (DailyNotifierManager* notifier : c.All<DailyNotifierManager>()) CheckDailyNotifier(c, *notifier);
    for (MoneyObject* pile : c.All<MoneyObject>()) CheckPile(c, *pile);
    for (CustomerManager* pool : c.All<CustomerManager>()) CheckCustomerManager(c, *pool);
    for (EventObject* spot : c.All<EventObject>()) CheckEventObject(c, *spot);
    CheckFloorSpots(c);
    for (UIManager* ui : c.All<UIManager>()) CheckUI(c, *ui);
    for (FaceChangeManager* face : c.All<FaceChangeManager>()) CheckFaceEditor(c, *face);
    for (UIManager* ui : c.All<UIManager>()) CheckOutfitPanel(c, *ui);
    for (UIManager* ui : c.All<UIManager>()) CheckVehiclePanels(c, *ui);
    for (UIManager* ui : c.All<UIManager>()) CheckJukeBoxPanel(c, *ui);
    for (UIManager* ui : c.All<UIManager>()) CheckUpgradePanels(c, *ui);
    for (UIManager* ui : c.All<UIManager>()) CheckRecipePanels(c, *ui);
    for (UIManager* ui : c.All<UIManager>()) CheckShopPanel(c, *ui);
    for (SequentialFreeRewards* chain : c.All<SequentialFreeRewards>()) CheckRewardChain(c, *chain);
    for (TimedRewardButton* button : c.All<TimedRewardButton>()) CheckTimedRewardButton(c, *button);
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
