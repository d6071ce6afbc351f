#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/Inv_Sort.h"
#include "game/state/Pay_Sort.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Image;
class Sprite;
class Text;
class UIParticleEmitter;
class Button;
class Camera;
class Slider;
class InputField;
}
class HamburgerMaker;
class PartTimeJob;
class PTJ_Skin_Info;
class UI_InventoryElement;
class UI_JukeBoxElement;
class UI_ReceiptElement;
class UI_ReceiptDetailElement;
class RT_CameraOnDemandRenderer;
class ScrollToTarget;
class SequentialFreeRewards;
class TimedRewardButton;

// The UI hub: HUD, tutorial display and every panel but the face editor.
class UIManager : public engine::Component {
    ENGINE_COMPONENT(UIManager, engine::Component)
public:
    static inline UIManager* Instance = nullptr;
    // Thresholds of the thousands and millions forms of Get_NumberSet.
    static constexpr int K = 1000;
    static constexpr int M = 1000000;

    static void Declare(engine::FieldList<UIManager>& f);

    void Awake() override;
    void OnDestroy() override;
    // Builds the runtime rows; runs before GameManager's Start, which re-dresses the outfit through them.
    void Start() override;
    // Recomputes the shop alert badge.
    void Update() override;

    // HUD counters.
    void Set_Money(int value);
    void Set_Cash(int value);
    void Anim_Get_Money();
    void Anim_Get_Cash();
    // The display form of amounts: "1.50K" from K, "1.00M" from M, the plain integer below.
    static std::string Get_NumberSet(int value);
    // Gem counter burst at `value` particles per second.
    void Particle_CashGet(int value);
    // A toast that fades after a delay of its length / 2.5 s.
    void AlarmStart(const std::string& text);
    // Renders every preview camera once.
    void RT_Camera_Render();

    // HUD button bar.
    void On_ButtonSet();
    void Off_ButtonSet();

    // Tutorial display.
    void Tutorial_End();
    void Off_Tutorial_GiveMoney();
    void Set_Tutorial_Arrows(int index);
    void Disable_All_Tutorial_Arrows();
    void Tutorial_Real_End();
    // After the first face edit of a new game: the first hint and a fly-over to the tutorial focus.
    void Tutorial_Focusing();

    // Work-progress indicator: one for every proximity action.
    void EventWait_On(engine::Sprite* icon, float bar, float scale);
    void EventWait_Off();
    // Coin counter burst; a collected pile item passes 0.2.
    void Particle_MoneyGet(float value);

    // Hand-full marker, set every frame from the player's hand.
    void MaxObject_On();
    void MaxObject_Off();
    // The tutorial hint line.
    void Set_Tutorial_Text(const std::string& text);

    // Each panel's operations live in their own source file, UIManager_<Panel>.cpp.

    // ---- Shop, chest and reward popup (UIManager_Shop.cpp) ----
    // Opens the shop at the gem section.
    void Click_Cash();
    // Shows the shop with its fade and writes its prices and amounts, which are read only here.
    void Shop_On();
    // Hides the shop at once, without a fade.
    void Shop_Off();
    // Open the shop (restarting the fade when it is open) and scroll to a section;
    // a short purchase lands on the section of its currency.
    void Shop_Focus_Cash();
    void Shop_Focus_Gold();
    void Shop_Focus_Chest();
    void Shop_Focus_Ad();
    void Shop_Focus_Reward();
    void Shop_Focus_Receipt();
    // Coin pack `index` for gems.
    void Shop_Gold_Buy(int index);
    // Index 0: the chest for gems; any other index: the chest for a rewarded ad.
    void Shop_Chest_Buy(int index);
    // Rewarded ads for coins and for gems.
    void Shop_Gold_Ad();
    void Shop_Cash_Ad();
    // Pays the face change in gems and opens the face editor over the shop.
    void Shop_Buy_Face_Change();
    // The reward popup: pop-in, one entry per grant, and closing, which drops every entry.
    void Reward_On();
    void Reward_Add(engine::Sprite* Icon, bool IsHaveText, const std::string& text);
    void Reward_Off();
    // ---- end Shop ----

    // ---- Upgrade and staff panels (UIManager_Upgrade.cpp) ----
    // Upgrade kinds 0 move speed, 1 carrying capacity, 2 deal speed; staff kinds
    // 0 burger carrier, 1 counter staff, 2 cleaner. A row's buttons pass its kind.
    void Upgrade_On();
    void Upgrade_Off();
    void Upgrade_GoldClick(int index);
    void Upgrade_CashClick(int index);
    // The kind's next level for a rewarded ad; granted only when the reward is earned.
    void Upgrade_AdClick(int index);
    // The staff level panel, opened and closed by the manager spot.
    void PTJ_On();
    void PTJ_Off();
    void PTJ_GoldClick(int index);
    void PTJ_CashClick(int index);
    void PTJ_AdClick(int index);
    // The staff skin panel for one staff kind, over the level panel.
    void PTJ_SkinClick(int index);
    void PTJ_Skin_Next();
    void PTJ_Skin_Before();
    void PTJ_Skin_Buy();
    void PTJ_Skin_Equip();
    void PTJ_Skin_Off();
    // ---- end Upgrade ----

    // ---- Recipe panels (UIManager_Recipe.cpp) ----
    // The layer the recipe slot cameras film.
    static constexpr int Receipt_PreviewLayer = 9;

    // Opens the recipe list: maker mode (true) offers to give a recipe to HBM, list mode
    // (false) to delete recipes.
    void Receipt_On(bool IsMachine);
    void Receipt_Off();
    // Burger-maker popup, open while the player's hand is at a maker; HBM stays set after.
    void HamburgerChange_On(HamburgerMaker* maker);
    void HamburgerChange_Off();
    void HamburgerChange_Click();
    HamburgerMaker* Get_HBM() const;
    // Rebuilds the rows and the models behind the recipe preview textures. Asked for with
    // false by makers and customers: while the list is shown it keeps the mode it was
    // opened in, while hidden it applies list mode.
    void Receipt_UISet(bool IsMachine);
    // Button handlers; `index` is the recipe's index in the hub's list, not the row.
    void Receipt_Equip(int index);
    void Receipt_Destroy(int index);
    // The "+": opens the recipe maker when a recipe slot and a maker for it are free.
    void Receipt_Add();
    // The object's layer, then every descendant's, depth first in child order.
    static void SetLayerRecursively(engine::GameObject& obj, int layer);
    // ---- end Recipe ----

    // ---- Recipe maker (UIManager_RecipeMaker.cpp) ----
    // Builds the ingredient cells at start-up, before the save is loaded.
    void ReceiptM_Set();
    // Locks, weight colours, prices and the two weight labels.
    void ReceiptM_UISet();
    // Opens the panel with an empty recipe and flies the camera to the viewpoint.
    void ReceiptM_On();
    // The live burger: the buns around the chosen ingredients.
    void ReceiptM_Model_Set();
    // Stacks owned ingredient `index` within the weight limit, or buys an unowned one.
    void ReceiptM_Click(int index);
    // The name popup.
    void ReceiptM_Make();
    void ReceiptM_Name_Exit();
    void ReceiptM_Name_Yes();
    // Creates the recipe, closes the panel and reopens the recipe list in list mode.
    void ReceiptM_Add_To_Burger(const std::string& name);
    // Back to the recipe list without creating anything.
    void ReceiptM_Exit();
    // Discards the composition and gives the camera back.
    void ReceiptM_Off();
    // Owned without spending and without a refresh.
    void ReceiptM_Buy_Success(int index);
    // The composition while the panel is open: ingredient indexes bottom to top.
    const std::vector<int>& Get_ReceiptM_Cur_Receipt() const { return ReceiptM_Cur_Receipt; }
    float Get_ReceiptM_CurKG() const { return curKG; }
    float Get_ReceiptM_SaveY() const { return saveY; }
    // The most characters a recipe name may have (the name input's limit; 0 for none).
    int Get_ReceiptM_Name_Limit() const;
    // ---- end RecipeMaker ----

    // ---- Outfit panel (UIManager_Outfit.cpp) ----
    // Builds the outfit cells at start-up, before the hub's start-up dresses the character through them.
    void Inv_Set();
    // Every cell's lock and equipped marker.
    void Inv_UISet();
    // Opens the panel on the hat tab.
    void Inv_On();
    // Dresses the saved outfit again, which takes off unowned previews, and closes the panel.
    void Inv_Off();
    void Inv_Sort_Click(int index);
    // Puts piece `index` of the slot on the character; an owned piece is also selected
    // (saved with useSave), an unowned one opens the shop at the chest. -1 leaves the slot empty.
    void Inv_Element_Click(::Inv_Sort Inv_Sort, int index, bool useSave);
    // ---- end Outfit ----

    // ---- Vehicle browser, vehicle trial and free gift popups (UIManager_Vehicle.cpp) ----
    // The vehicle browser: one vehicle at a time, always opened on vehicle 0.
    void Mover_On();
    void Mover_UISet();
    // The ridden vehicle changed outside the browser (a trial ended): redrawn if open.
    void Mover_Changed();
    // "Right" steps down the list (index - 1) and "Left" up it, each wrapping.
    void Mover_GoRight();
    void Mover_GoLeft();
    void Mover_Buy();
    void Mover_BuySuccess();
    void Mover_Equip();
    // Fades out, then hides; it takes no touch from the moment it starts to fade.
    void Mover_Exit();
    int Get_Mover_Selected() const { return Mover_Selected; }

    // Ad pickup popups: the vehicle trial and the free gift. Both stay open after an ad,
    // earned or not; only their close buttons hide them.
    void FreeMover_On(int index);
    void FreeMover_Clicked();
    // Starts (or restarts from 0) the 240 s trial of the offered vehicle.
    void FreeMover_AdEnd();
    void FreeMover_Off();
    void FreeC_On(bool isCash, int value);
    void FreeC_Play();
    void FreeC_Off();
    int Get_curFreeMover_Index() const { return curFreeMover_Index; }
    bool Get_FreeC_IsCash() const { return FreeC_IsCash; }
    int Get_FreeC_Value() const { return FreeC_Value; }
    // ---- end Vehicle ----

    // ---- Jukebox panel (UIManager_JukeBox.cpp) ----
    // Builds the song rows at start-up, before the save is loaded.
    void JukeBox_Set();
    // Sets every row's buttons and the playing marker.
    void JukeBox_UICheck();
    void JukeBox_On();
    void JukeBox_Off();
    void JukeBoxBuy(int index);
    void JukeBoxBuySuccess(int index);
    void JukeBoxEquip(int index);
    // ---- end JukeBox ----

private:
    // Each panel declares its own scene fields.
    static void Declare_Shop(engine::FieldList<UIManager>& f);
    static void Declare_Upgrade(engine::FieldList<UIManager>& f);
    static void Declare_Recipe(engine::FieldList<UIManager>& f);
    static void Declare_RecipeMaker(engine::FieldList<UIManager>& f);
    static void Declare_Outfit(engine::FieldList<UIManager>& f);
    static void Declare_Vehicle(engine::FieldList<UIManager>& f);
    static void Declare_JukeBox(engine::FieldList<UIManager>& f);

    // ---- Shop fields ----
    // The two ways every panel purchase is paid; every panel of this class pays through them.
    //
    // Coins (GOLD) or gems (CASH): a balance below the price opens the shop at that
    // currency's section and spends nothing (no message); otherwise the price is spent
    // through GameManager (sound, HUD, save). True when paid: grant the item then. A balance
    // equal to the price buys. A price kind of AD is never paid here: nothing, false.
    bool Shop_Pay(::Pay_Sort currency, int price);
    // A rewarded ad: `grant` runs only inside AdManager's reward callback, once the viewer
    // has earned it, so it must read amounts and hubs when it runs; with no ad ready
    // nothing happens. It is held through a handle and never runs once this UIManager is gone.
    void Shop_Show_Rewarded(std::function<void(UIManager&)> grant);
    // The chest draw: a random outfit piece, owned from then on.
    void Reward_Chest();
    // Opens the shop and scrolls to a section of Shop_STT.
    void Shop_Focus(engine::Ref<engine::RectTransform> ScrollToTarget::*section);

    engine::Ref<engine::GameObject> Shop_Object;
    engine::Ref<engine::CanvasGroup> Shop_CG;
    engine::Ref<::ScrollToTarget> Shop_STT;
    // Label i shows the coins of coin pack i; the list's length is the number of packs shown.
    std::vector<engine::Ref<engine::Text>> Shop_Gold_Buy_Reward_Texts;
    std::vector<engine::Ref<engine::Text>> Shop_Gold_Buy_Cost_Texts;
    engine::Ref<engine::Text> Shop_Chest_Cost_Text;
    engine::Ref<engine::Text> Shop_Ad_Gold_Text;
    engine::Ref<engine::Text> Shop_Ad_Cash_Text;
    engine::Ref<engine::Text> Shop_Face_Change_Text;

    engine::Ref<engine::GameObject> Reward_Object;
    engine::Ref<engine::GameObject> Reward_Content;
    // One entry; its root carries UI_RewardElement.
    engine::Ref<engine::GameObject> Reward_Prefab;
    // ---- end Shop fields ----

    // ---- Upgrade fields ----
    void Upgrade_UISet();
    void PTJ_UISet();
    void Upgrade_AdSuccess(int index);
    void PTJ_AdSuccess(int index);
    void PTJ_Skin_On(int index);
    void PTJ_Skin_UISet(int index);
    void PTJ_Skin_Success();
    // The browsed skin of the shown kind; null when the catalogue has none.
    PTJ_Skin_Info* PTJ_Browsed_Skin() const;

    // Upgrade panel; entry k of every list belongs to upgrade kind k.
    engine::Ref<engine::GameObject> Upgrade_Object;
    engine::Ref<engine::CanvasGroup> Upgrade_CG;
    std::vector<engine::Ref<engine::Slider>> Upgrade_Sliders;
    // Its length is the number of rows.
    std::vector<engine::Ref<engine::Text>> Upgrade_LevelTexts;
    std::vector<engine::Ref<engine::GameObject>> Upgrade_AdObjects;
    std::vector<engine::Ref<engine::GameObject>> Upgrade_GoldObjects;
    std::vector<engine::Ref<engine::Text>> Upgrade_GoldTexts;
    std::vector<engine::Ref<engine::GameObject>> Upgrade_CashObjects;
    std::vector<engine::Ref<engine::Text>> Upgrade_CashTexts;

    // Staff skin panel; entry k of the lists belongs to staff kind k.
    engine::Ref<engine::GameObject> PTJ_Skin_Object;
    std::vector<engine::Ref<engine::GameObject>> PTJ_RtObjects;
    // The display models the panel dresses.
    std::vector<engine::Ref<PartTimeJob>> PTJ_PTJs;
    engine::Ref<engine::GameObject> PTJ_EquipObject;
    engine::Ref<engine::GameObject> PTJ_EquippedObject;
    engine::Ref<engine::GameObject> PTJ_BuyObject;
    engine::Ref<engine::GameObject> PTJ_BuyGoldObject;
    engine::Ref<engine::Text> PTJ_BuyGoldText;
    engine::Ref<engine::GameObject> PTJ_BuyCashObject;
    engine::Ref<engine::Text> PTJ_BuyCashText;
    engine::Ref<engine::Text> PTJ_Skin_Name_Text;
    int Ptj_Skin_Index = 0;
    int Ptj_Skin_Sort = 0;

    // Staff level panel; entry k of every list belongs to staff kind k.
    engine::Ref<engine::GameObject> PartTimeJob_Object;
    // Its length is the number of rows.
    std::vector<engine::Ref<engine::Text>> PTJ_LevelText;
    std::vector<engine::Ref<engine::Slider>> PTJ_Bars;
    std::vector<engine::Ref<engine::GameObject>> PTJ_AdObjects;
    std::vector<engine::Ref<engine::GameObject>> PTJ_GoldObjects;
    std::vector<engine::Ref<engine::Text>> PTJ_GoldTexts;
    std::vector<engine::Ref<engine::GameObject>> PTJ_CashObjects;
    std::vector<engine::Ref<engine::Text>> PTJ_CashTexts;
    // ---- end Upgrade fields ----

    // ---- Recipe fields ----
    // The refresh itself, in the mode given.
    void Receipt_Refresh(bool IsMachine);

    engine::Ref<engine::GameObject> HamburgerChangeObject;
    // Not scene data: the maker the popup was opened for last, the target of an equip.
    engine::Ref<HamburgerMaker> HBM;
    engine::Ref<engine::GameObject> Receipt_Object;
    // Row k shows the live recipe at position k; at least one per recipe slot.
    std::vector<engine::Ref<UI_ReceiptElement>> Receipt_Elements;
    // Slot content k holds the model that recipe preview texture k films.
    std::vector<engine::Ref<engine::GameObject>> Receipt_Contents;
    engine::Ref<engine::GameObject> Receipt_Add_Object;
    // The mode the list was last opened in.
    bool Receipt_IsMachine = false;
    // ---- end Recipe fields ----

    // ---- RecipeMaker fields ----
    engine::Ref<engine::GameObject> ReceiptM_CameraPos;
    engine::Ref<engine::GameObject> ReceiptM_PlayerCameraOriginPos;
    engine::Ref<engine::GameObject> ReceiptM_PlayerCamera;
    engine::Ref<engine::GameObject> ReceiptM_Object;
    engine::Ref<engine::Text> ReceiptM_CurCG;
    engine::Ref<engine::Text> ReceiptM_MaxCG;
    engine::Ref<engine::GameObject> ReceiptM_Content;
    // One ingredient cell; carries a UI_ReceiptDetailElement.
    engine::Ref<engine::GameObject> ReceiptM_PREFAB;
    engine::Ref<engine::GameObject> ReceiptM_Burger_Content;
    engine::Ref<engine::GameObject> ReceiptM_Name_Object;
    engine::Ref<engine::InputField> ReceiptM_Name_Input;
    // Cell i shows ingredient i; a cell whose template part is missing keeps its place as null.
    std::vector<engine::Ref<UI_ReceiptDetailElement>> URDE;
    // The composition, alive only while the panel is open.
    float curKG = 0.0f;
    std::vector<int> ReceiptM_Cur_Receipt;
    float saveY = 0.0f;
    // ---- end RecipeMaker fields ----

    // ---- Outfit fields ----
    // The cells of slot s, in piece index order; null for a slot value outside HAT..SHOE.
    std::vector<engine::Ref<UI_InventoryElement>>* Inv_Cells(int slot);

    engine::Ref<engine::GameObject> Inv_Object;
    engine::Ref<engine::CanvasGroup> Inv_CG;
    // Per slot: tab image, selected-tab marker, scrolling grid, cell container.
    std::vector<engine::Ref<engine::Image>> Inv_Sorts;
    std::vector<engine::Ref<engine::GameObject>> Inv_Selecteds;
    std::vector<engine::Ref<engine::GameObject>> Inv_ScrollViews;
    std::vector<engine::Ref<engine::GameObject>> Inv_Contents;
    engine::Ref<engine::GameObject> Inv_Element_Prefab;
    engine::Ref<engine::GameObject> Inv_Player_Model_Content;
    engine::Ref<engine::GameObject> Inv_Player_Hips;
    // Shown only while the panel is open.
    engine::Ref<engine::GameObject> Inv_Player_Camera;
    std::vector<engine::Ref<UI_InventoryElement>> HAT_UIEs;
    std::vector<engine::Ref<UI_InventoryElement>> CLOTH_UIEs;
    std::vector<engine::Ref<UI_InventoryElement>> PANT_UIEs;
    std::vector<engine::Ref<UI_InventoryElement>> SHOE_UIEs;
    // Per slot, the piece a click or a dressing last put on; -1 until then.
    std::vector<int> Inv_Exam_Indexes;
    // ---- end Outfit fields ----

    // ---- Vehicle fields ----
    engine::Ref<engine::GameObject> FreeC_Object;
    engine::Ref<engine::GameObject> FreeC_Popup;
    engine::Ref<engine::GameObject> FreeC_CoinObject;
    engine::Ref<engine::GameObject> FreeC_CashObject;
    engine::Ref<engine::Text> FreeC_NameText;
    engine::Ref<engine::Text> FreeC_CoinText;
    engine::Ref<engine::Text> FreeC_CashText;
    bool FreeC_IsCash = false;
    int FreeC_Value = 0;
    engine::Ref<engine::GameObject> FreeMover_Object;
    engine::Ref<engine::GameObject> FreeMover_Popup;
    engine::Ref<engine::Text> EffectText;
    int curFreeMover_Index = 0;
    engine::Ref<engine::GameObject> Mover_Object;
    engine::Ref<engine::CanvasGroup> Mover_CG;
    // Holds the model on show; the browser and the trial popup share it.
    engine::Ref<engine::GameObject> Mover_PrefabContent;
    engine::Ref<engine::Text> Mover_NameTexts;
    engine::Ref<engine::Text> Mover_DescTexts;
    engine::Ref<engine::Button> Mover_BuyButton;
    engine::Ref<engine::Button> Mover_EquipButton;
    engine::Ref<engine::GameObject> Mover_CashObject;
    engine::Ref<engine::GameObject> Mover_GoldObject;
    engine::Ref<engine::Text> Mover_CashText;
    engine::Ref<engine::Text> Mover_GoldText;
    engine::Ref<engine::GameObject> Mover_EquippedObject;
    // Films the model holder every frame, only while the browser is open.
    engine::Ref<engine::Camera> Mover_Camera;
    int Mover_Selected = 0;

    // Destroys the model on show and puts a spinning copy of vehicle `index` in its place;
    // null when there is no such vehicle.
    engine::GameObject* Mover_ShowModel(int index);
    // ---- end Vehicle fields ----

    // ---- JukeBox fields ----
    engine::Ref<engine::GameObject> JukeBoxObject;
    engine::Ref<engine::GameObject> JukeBoxPopup;
    engine::Ref<engine::GameObject> JukeBoxContent;
    engine::Ref<engine::GameObject> JukeBox_Element_Prefab;
    // Row i shows song i; a row whose template part is missing stays in the list as null.
    std::vector<engine::Ref<UI_JukeBoxElement>> JukeBox_Elementes;
    // ---- end JukeBox fields ----
private:
    // Green, then back to white: the counter flash of a gain.
    static void Anim_Get(engine::Text* label);
    // The toast stays shown at alpha 0 after its fade and must not swallow the touches under it.
    void Alarm_PassPointerThrough();

    // End point of the tutorial's first fly-over.
    engine::Ref<engine::GameObject> Tutorial_Foucs;
    engine::Ref<engine::GameObject> Tutorial_GiveMoney;
    std::vector<engine::Ref<engine::GameObject>> Tutorial_Arrows;
    // Carries the customer manager; the scene holds it inactive.
    engine::Ref<engine::GameObject> Tutorial_CustomerManager;
    engine::Ref<engine::GameObject> ButtonSet;
    engine::Ref<RT_CameraOnDemandRenderer> RCODR;

    // The shop alert badge and what lights it.
    engine::Ref<engine::GameObject> Shop_Alert;
    std::vector<engine::Ref<TimedRewardButton>> TimedRewardButtons;
    engine::Ref<SequentialFreeRewards> SFR;

    // The toast.
    engine::Ref<engine::GameObject> AlarmObject;
    engine::Ref<engine::Text> AlarmText;
    engine::Ref<engine::CanvasGroup> AlarmCG;

    engine::Ref<engine::GameObject> EventWait_Object;
    engine::Ref<engine::GameObject> EventWait_IconObject;
    engine::Ref<engine::Image> EventWait_Icon;
    engine::Ref<engine::Image> EventWait_Bar;

    // The counters.
    engine::Ref<engine::Text> MoneyText;
    engine::Ref<engine::Text> CashText;

    engine::Ref<engine::UIParticleEmitter> MoneyGet;
    engine::Ref<engine::UIParticleEmitter> CashGet;

    engine::Ref<engine::GameObject> MaxObject;
    engine::Ref<engine::Text> Tutorial_Text;
};
