#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/Burger_Information.h"
#include "game/state/Inv_Sort.h"
#include "game/state/Inventory_Element.h"
#include "game/state/JukeBox_Element.h"
#include "game/state/Mover.h"
#include "game/state/Receipt.h"
#include "game/state/PTJ_Skin.h"

class BuyObject;
class StoreManager;
class Player;

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class PrefsStore;
class RenderTexture;
class Sprite;
}

// The game-state hub: currencies, levels, catalogue ownership, selections, recipes, face
// and tutorial state, the tuning values and catalogues of the scene, and the save key set.
class GameManager : public engine::Component {
    ENGINE_COMPONENT(GameManager, engine::Component)
public:
    // Set at creation; the last one created wins.
    static inline GameManager* Instance = nullptr;

    // A weight equal to the limit is allowed; float sums of ingredient weights land a
    // hair above or below it, so every weight test goes through this tolerance.
    static constexpr float Burger_KG_Tolerance = 1e-4f;

    static void Declare(engine::FieldList<GameManager>& f);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // --- hub ---
    void Set_TutorialInt(int value);
    bool Get_isKorean() const { return isKorean; }
    ::Player* Get_Player() const;
    engine::GameObject* Get_PlayerObject() const { return PlayerObject.Get(); }
    engine::Camera* Get_PlayerCamera() const;
    bool Get_TutorialEnd() const { return tutorialEnd; }
    int Get_TutorialInt() const { return tutorialInt; }
    // Does not save: the next save of any kind stores it.
    void Set_CurBuyObjectIndex(int value) { CurBuyObjectIndex = value; }
    // A purchase spot's completion ends with this save.
    void Set_CurBuyObjectIndex(int value, bool useSave) {
        CurBuyObjectIndex = value;
        if (useSave) SAVE();
    }
    int Get_CurBuyObjectIndex() const { return CurBuyObjectIndex; }

    // --- currencies ---
    // 32-bit and may go negative; an overflow either way saturates.
    void Add_Money(int value);
    void Minus_Money(int value);
    void Add_Cash(int value);
    void Minus_Cash(int value);
    int Get_CurMoney() const { return money; }
    int Get_CurCash() const { return cash; }

    // --- upgrades and staff levels ---
    // Values read outside their tables answer 0.
    int Get_Upgrade_Level(int index) const;
    void Add_Upgrade_Level(int index);
    int Get_Upgrade_Gold_Cost(int index) const;
    int Get_Upgrade_Gold_Cost_Count() const { return static_cast<int>(Upgrade_Gold_Costs.size()); }
    int Get_Upgrade_Cash_Cost(int index) const;
    int Get_Upgrade_Cash_Cost_Count() const { return static_cast<int>(Upgrade_Cash_Costs.size()); }
    float Get_PlayerMoveSpeed() const;
    int Get_PlayerMaxHand() const;
    float Get_PlayerDealSpeed() const;

    int Get_PartTimeJob_Level(int index) const;
    void Add_PartTimeJob_Level(int index);
    int Get_PartTimeJob_Gold_Cost(int index) const;
    int Get_PartTimeJob_Gold_Cost_Count() const { return static_cast<int>(PartTimeJob_Gold_Costs.size()); }
    int Get_PartTimeJob_Cash_Cost(int index) const;
    int Get_PartTimeJob_Cash_Cost_Count() const { return static_cast<int>(PartTimeJob_Cash_Costs.size()); }
    float Get_PartTimeJob_BurgerHand_Speed() const;
    float Get_PartTimeJob_Cashier_ProcessTime() const;
    float Get_PartTimeJob_Cleaner_ProcessTime() const;

    int Get_PartTimeJob_SkinIndex(int index) const;
    void Set_PartTimeJob_SkinIndex(int index, int SkinIndex);
    // Null outside the list.
    PTJ_Skin* Get_PartTimeJob_Skins(int index);

    // --- shop and balance values ---
    int Get_Shop_Gold_Buy_Reward(int index) const;
    int Get_Shop_Gold_Buy_Cost(int index) const;
    int Get_Shop_Chest_Cost() const { return Shop_Chest_Cost; }
    int Get_Shop_Cash_Ad_Reward() const { return Shop_Cash_Ad_Reward; }
    int Get_Shop_Gold_Ad_Reward() const { return Shop_Gold_Ad_Reward; }
    void Set_Shop_Gold_Ad_Reward(int value) { Shop_Gold_Ad_Reward = value; }
    int Get_Shop_Face_Change_Cost() const { return Shop_Face_Change_Cost; }
    int Get_TableUsedReward() const { return TableUsedReward; }
    int Get_BurgerCost() const { return BurgerCost; }
    int Get_MaxCashierBurger() const { return MaxCashierBurger; }
    int Get_AD_Vehicle_Cool_M() const { return AD_Vehicle_Cool_M; }
    int Get_AD_Coin_Cool_M() const { return AD_Coin_Cool_M; }
    int Get_AD_Cash_Cool_M() const { return AD_Cash_Cool_M; }

    // --- vehicle, jukebox, outfit and face ---
    void Set_CurMover(int index, bool useSave);
    // Starts a vehicle trial of `time` seconds; a new trial replaces a running one.
    void Time_Mover(float time, int index);
    int Get_CurMover() const { return CurMover; }
    int Get_MoverCount() const { return static_cast<int>(Movers.size()); }
    // Null outside the list.
    Mover* Get_Mover(int index) const;

    void Set_CurJukeBox(int index, bool useSave);
    // The jukebox source plays `audioClip` from its beginning.
    void Set_JukeBoxAudio(engine::AudioClip* audioClip);
    int Get_CurJukeBox() const { return CurJukeBox; }
    int Get_JukeBoxCount() const { return static_cast<int>(JukeBoxes.size()); }
    // Null outside the list.
    JukeBox_Element* Get_JukeBox(int i);

    void Set_Inv_Model(bool useSave);
    void Set_Inv_Selected(::Inv_Sort Inv_Sort, int index, bool useSave);
    int Get_Inv_Selected(::Inv_Sort Inv_Sort) const;
    // -1 for a slot value outside HAT..SHOE.
    int Get_Inv_Count(::Inv_Sort Inv_Sort) const;
    // Null for a slot value outside HAT..SHOE or an index outside the slot's list.
    Inventory_Element* Get_Inv_Element(::Inv_Sort Inv_Sort, int index);

    int Get_FaceSet(int index) const;
    void Set_FaceSet(int sort, int index);
    // Editor command: HAT pieces 1 onward take sprites 0 onward (piece 0 keeps its icon);
    // the other slots' piece i takes sprite i.
    void Set_Inv_Icon(::Inv_Sort Inv_Sort, const std::vector<engine::Sprite*>& Sprites);

    // --- recipes, ingredients and burger objects ---
    void Add_Burger(std::string Name, const std::vector<int>& Receip_List, float height, bool useSave);
    void Destroy_Burger(int index);
    // Deleted recipes included; null outside the list.
    Burger_Information* Get_Burger_Information(int index);
    const Burger_Information* Get_Burger_Information(int index) const;
    int Get_Burger_Information_Count() const { return static_cast<int>(Burger_Informations.size()); }
    // Null outside the list.
    Receipt* Get_Receipt(int index);
    const Receipt* Get_Receipt(int index) const;
    int Get_ReceiptCount() const { return static_cast<int>(Receipts.size()); }
    // A new burger object of recipe `index`; null when the recipe or the template is missing.
    engine::GameObject* Make_Burger_Object(int index);

    float Get_Burger_Max_KG() const { return Burger_Max_KG; }
    float Get_Burger_Cur_Max_KG() const;
    float Get_Burger_Next_Max_KG() const;
    // Whether a recipe of weight `kg` keeps within the current limit.
    bool Is_Burger_KG_Within_Max(float kg) const;
    int Get_Burger_Max_Level() const { return Burger_Max_Level; }
    int Get_Burger_Cur_Level() const { return Burger_Cur_Level; }
    int Get_Burger_Max_Receipt() const { return Burger_Max_Receipt; }
    int Get_Burger_Cur_Max_Receipt() const { return Burger_Cur_Max_Receipt; }

    // --- editor commands; nothing at run time calls them ---
    // Prices every ingredient at 50.
    void Set_Receipt_Cost();

    // --- scene data read by other parts of the game ---
    // The shared source of the game's one-shot sounds, and the clips played on it.
    engine::Ref<engine::AudioSource> AudioSource;
    engine::AudioClip* UseMoney = nullptr;
    engine::AudioClip* CashingSound = nullptr;
    engine::AudioClip* GetOnHand = nullptr;
    engine::AudioClip* ToCashierBurger = nullptr;
    engine::AudioClip* MakeBurger = nullptr;
    engine::AudioClip* BuyByCash = nullptr;
    engine::AudioClip* WhiteEffectSound = nullptr;
    engine::AudioClip* EarnMoney = nullptr;
    engine::Ref<engine::GameObject> BURGER_BOTTOM_PREFAB;
    engine::Ref<engine::GameObject> BURGER_TOP_PREFAB;
    // Entry p shows the recipe at position p among the live recipes.
    std::vector<engine::RenderTexture*> BURGER_RT_LIST;
    engine::Ref<engine::GameObject> BUYOBJECT_MONEYPREFAB;
    engine::Ref<engine::GameObject> BUYOBJECT_CASHPREFAB;
    engine::Ref<engine::GameObject> TRASH_OBJECT;
    engine::Sprite* ICON_GOLD = nullptr;
    engine::Sprite* ICON_GEM = nullptr;
    // An object whose activation the save keeps.
    engine::Ref<engine::GameObject> ReceiptObject;

private:
    // The save key set (GameManager_SaveKeys.cpp): SAVE writes every key, LOAD restores a
    // saved game once at start-up. Both walk one table of entries, in its order.
    struct SaveKey;
    static const std::vector<SaveKey>& SaveKeys();
    template <::Inv_Sort Slot>
    static SaveKey OutfitOwned(std::string_view key);
    // A registry list's activations; with `offWhenSet` a stored 1 means "not active".
    template <int (StoreManager::*Count)() const, auto Get>
    static SaveKey RegistryActive(std::string_view key, bool offWhenSet = false);
    void SAVE();
    bool LOAD();
    // Before the preference file is written: SAVE, once a game is under way.
    void SaveBeforeWrite();
    void Write(const SaveKey& entry);
    // The value SAVE stores for entry (n, k) of a list, or of a single entry.
    int Value(const SaveKey& entry, int n, int k);
    // False when the entry decides that no saved game is restored.
    bool Read(const SaveKey& entry);
    void Restore(const SaveKey& entry, std::string_view key, int n, int k);
    void WriteRecipes(std::string_view base);
    void LoadRecipes(std::string_view base);
    void LoadRecipe(std::string_view base, int n);
    float LoadRecipeHeight(std::string_view key, int n, const std::vector<int>& ingredients);
    // The longest name a stored recipe keeps, in UTF-16 units (0: any length).
    std::size_t Recipe_Name_Limit() const;
    // Catalogue items whose price kind is none of AD, GOLD and CASH are owned from the first run.
    void Own_Unpriced_Items();
    // The spot after the last one bought, BuyObjects[CurBuyObjectIndex + 1]; null when none.
    BuyObject* Get_ShownBuyObject() const;
    // Every spot hidden but the shown one.
    void Show_BuyObject_Chain();

    // The vehicle trial's clock, first thing of every frame.
    void Time_Mover_Update(float dt);
    void PlayOneShot(engine::AudioClip* clip);
    // Default recipe of a new game: ingredients 0, 1, 0.
    void Add_Default_Burger(bool useSave);
    static std::string_view Default_Burger_Name(bool korean);
    float Default_Burger_Height() const;
    // The height the recipe maker gives a recipe: 0.1 plus its ingredients' model heights.
    float Receipt_Height(const std::vector<int>& ingredients) const;

    engine::PrefsStore& Prefs() const;
    // Key builders over one reused buffer: SAVE runs many times a second.
    std::string_view Key(std::string_view base, int n);
    std::string_view Key(std::string_view base, int n, char suffix);
    std::string_view Key(std::string_view base, int n, int k);
    // LOAD's readers: a missing key reads as the store's default, a value of the wrong
    // type is reported and read as missing.
    std::optional<int> ReadPresentInt(std::string_view key) const;
    int ReadInt(std::string_view key) const;
    bool ReadFlag(std::string_view key) const { return ReadInt(key) == 1; }
    // A list index outside 0..count - 1, other than `allowed` and `fallback`, becomes `fallback`, with a warning.
    int ValidIndex(std::string_view key, int value, int count, int fallback, int allowed) const;
    // Below level 1 becomes `fallback`; above the top of its table, the top (1 for an
    // empty table, which has no step to buy).
    int ValidLevel(std::string_view key, int value, int top, int fallback) const;
    // The spot completed last: from -1 (none yet) to the last spot's index (all bought).
    int ValidChainStep(std::string_view key, int value) const;

    std::vector<int> Shop_Gold_Buy_Reward;
    std::vector<int> Shop_Gold_Buy_Cost;
    int Shop_Chest_Cost = 0;
    int Shop_Cash_Ad_Reward = 2;
    int Shop_Gold_Ad_Reward = 1000;
    int Shop_Face_Change_Cost = 100;

    bool isKorean = false;
    float save_Elapse = 0.0f;

    std::vector<int> Upgrade_Levels;
    std::vector<int> Upgrade_Gold_Costs;
    // Its length is the top upgrade level.
    std::vector<int> Upgrade_Cash_Costs;
    std::vector<int> PartTimeJob_Levels;
    std::vector<int> PartTimeJob_SkinIndex;
    // Its length is the top staff level.
    std::vector<int> PartTimeJob_Gold_Costs;
    std::vector<int> PartTimeJob_Cash_Costs;
    std::vector<PTJ_Skin> PartTimeJob_Skins;

    int TableUsedReward = 50;
    float PlayerDealSpeed = 1.0f;
    float PlayerMoveSpeed = 4.5f;
    int PlayerMaxHand = 5;
    int BurgerCost = 100;
    int MaxCashierBurger = 5;
    float PartTimeJob_Cashier_ProcessTime = 3.0f;
    float PartTimeJob_Cleaner_ProcessTime = 1.0f;
    float PartTimeJob_BurgerHand_Speed = 1.0f;
    int AD_Vehicle_Cool_M = 5;
    int AD_Coin_Cool_M = 5;
    int AD_Cash_Cool_M = 5;

    engine::Ref<engine::GameObject> BURGER_PREFAB;

    float Burger_Max_KG = 1.8f;
    int Burger_Max_Level = 5;
    int Burger_Cur_Level = 5;
    int Burger_Max_Receipt = 6;
    int Burger_Cur_Max_Receipt = 6;
    std::vector<Burger_Information> Burger_Informations;
    std::vector<Receipt> Receipts;

    std::vector<Inventory_Element> Inv_Hats;
    std::vector<Inventory_Element> Inv_Clothes;
    std::vector<Inventory_Element> Inv_Pants;
    std::vector<Inventory_Element> Inv_Shoes;
    std::vector<int> Inv_Selected;

    std::vector<engine::Ref<Mover>> Movers;
    int CurMover = -1;
    float time_Mover = 0.0f;
    bool use_Time_Mover = false;
    int use_Time_Mover_Index = -1;
    float mover_elapse = 0.0f;

    std::vector<JukeBox_Element> JukeBoxes;
    int CurJukeBox = 0;
    engine::Ref<engine::AudioSource> JukeBoxAudioSource;

    engine::Ref<engine::GameObject> PlayerObject;
    engine::Ref<::Player> Player;
    engine::Ref<engine::Camera> PlayerCamera;

    std::int32_t money = 0;
    std::int32_t cash = 0;
    std::vector<int> FaceSet;
    bool tutorialEnd = false;
    // Never saved.
    int tutorialInt = 0;
    int CurBuyObjectIndex = 0;

    // LOAD runs: nothing saves until it returns, or keys not yet read would be overwritten.
    bool loading_ = false;
    // The start-up step has run; a save before LOAD would overwrite the saved game.
    bool startupDone_ = false;
    std::string keyBuffer_;
    int beforeSaveHook_ = 0;
};
