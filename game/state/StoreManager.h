#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BuyObject;
class Cashier;
class HamburgerMaker;
class PartTimeJob_BurgerHand;
class PartTimeJob_Cashier;
class PartTimeJob_Cleaner;
class Table;

// The registry of the restaurant's scene objects, by kind and in a fixed order: the save
// names each object by its list and position. It also shows the three ad pickups.
class StoreManager : public engine::Component {
    ENGINE_COMPONENT(StoreManager, engine::Component)
public:
    // Set at creation; a later registry replaces it.
    static inline StoreManager* instance = nullptr;

    // The pickups appear at a random point of this rectangle, where the player can walk.
    static constexpr float AdArea_MinX = -27.6f;
    static constexpr float AdArea_MaxX = -16.37f;
    static constexpr float AdArea_MinZ = -63.817f;
    static constexpr float AdArea_MaxZ = -49.166f;

    static void Declare(engine::FieldList<StoreManager>& f);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Getters answer null outside their lists.
    HamburgerMaker* Get_HamburgerMaker(int index) const;
    int Get_HamburgerMaker_Count() const { return static_cast<int>(HamburgerMakers.size()); }
    ::Cashier* Get_Cashier(int index) const;
    int Get_Cashier_Count() const { return static_cast<int>(Cashiers.size()); }
    ::Cashier* Get_Drive_Cashier() const;
    ::Table* Get_Table(int index) const;
    int Get_Table_Count() const { return static_cast<int>(Tables.size()); }
    PartTimeJob_BurgerHand* Get_PTJ_BurgerHand(int index) const;
    int Get_PTJ_BurgerHand_Count() const { return static_cast<int>(PTJ_BurgerHand.size()); }
    PartTimeJob_Cashier* Get_PTJ_Cashier(int index) const;
    int Get_PTJ_Cashier_Count() const { return static_cast<int>(PTJ_Cashier.size()); }
    PartTimeJob_Cleaner* Get_PTJ_Cleaner(int index) const;
    int Get_PTJ_Cleaner_Count() const { return static_cast<int>(PTJ_Cleaner.size()); }
    engine::GameObject* Get_DisActives(int index) const;
    int Get_DisActives_Count() const { return static_cast<int>(DisActives.size()); }
    engine::GameObject* Get_FloorObjects(int index) const;
    int Get_FloorObjects_Count() const { return static_cast<int>(FloorObjects.size()); }
    engine::GameObject* Get_Floor(int index) const;
    int Get_Floor_Count() const { return static_cast<int>(Floors.size()); }

    // Every maker takes recipe 0, inactive ones included. A new game calls it once.
    void Init();
    // Every staff member wears its kind's selected skin.
    void Check_PartTimeJob_Skin();
    // Restarts the three pickup timers and hides the pickups.
    void AdReset();
    // Runs the pickup timers.
    void AdUpdate();

    // Editor commands; nothing at run time calls them.
    void Set_BuyObject_Cost();
    void Set_BuyObject_Index();

    // In chain order: spot i + 1 is shown once spot i is bought.
    std::vector<engine::Ref<BuyObject>> BuyObjects;
    // One further object whose activation the save keeps.
    engine::Ref<engine::GameObject> ManageObject;

private:
    // Pickup i's timer runs out: a full period again, shown at a new random point.
    void AdShow(int index, float& elapse, int coolMinutes);

    // 0 vehicle ("AdVehicle"), 1 coins ("AdMoney"), 2 gems ("AdCash").
    std::vector<engine::Ref<engine::GameObject>> AdObjects;
    float AdVehicle_Elapse = 0.0f;
    float AdCoin_Elapse = 0.0f;
    float AdCash_Elapse = 0.0f;

    std::vector<engine::Ref<HamburgerMaker>> HamburgerMakers;
    std::vector<engine::Ref<::Cashier>> Cashiers;
    engine::Ref<::Cashier> Drive_Cashier;
    std::vector<engine::Ref<::Table>> Tables;
    std::vector<engine::Ref<PartTimeJob_BurgerHand>> PTJ_BurgerHand;
    std::vector<engine::Ref<PartTimeJob_Cashier>> PTJ_Cashier;
    std::vector<engine::Ref<PartTimeJob_Cleaner>> PTJ_Cleaner;
    // Objects that purchases hide.
    std::vector<engine::Ref<engine::GameObject>> DisActives;
    // Entry 0: the ground-floor departure point; entry k: the arrival point of floor k + 1.
    std::vector<engine::Ref<engine::GameObject>> Floors;
    // Upper-floor objects that purchases show.
    std::vector<engine::Ref<engine::GameObject>> FloorObjects;
};
