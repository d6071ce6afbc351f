#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Inv_Sort.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
class Text;
class UIParticleEmitter;
}
class HamburgerMaker;
class RT_CameraOnDemandRenderer;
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
    void Shop_Focus_Cash();
    void Shop_Focus_Gold();
    void Shop_Focus_Chest();
    // Adds one entry to the reward popup and shows it.
    void Reward_Add(engine::Sprite* Icon, bool IsHaveText, const std::string& text);
    // ---- end Shop ----

    // ---- Upgrade and staff panels (UIManager_Upgrade.cpp) ----
    // The staff level panel, opened and closed by the manager spot.
    void PTJ_On();
    void PTJ_Off();
    // ---- end Upgrade ----

    // ---- Recipe panels (UIManager_Recipe.cpp) ----
    void Receipt_On(bool IsMachine);
    // Burger-maker popup, open while the player's hand is at a maker; HBM stays set after.
    void HamburgerChange_On(HamburgerMaker* maker);
    void HamburgerChange_Off();
    HamburgerMaker* Get_HBM() const;
    // Rebuilds the recipe list and the models behind the recipe preview textures.
    void Receipt_UISet(bool IsMachine);
    // ---- end Recipe ----

    // ---- Recipe maker (UIManager_RecipeMaker.cpp) ----
    // Builds the ingredient cells at start-up.
    void ReceiptM_Set();
    // ---- end RecipeMaker ----

    // ---- Outfit panel (UIManager_Outfit.cpp) ----
    // Builds the outfit cells at start-up.
    void Inv_Set();
    // Puts piece `index` of the slot on the character.
    void Inv_Element_Click(::Inv_Sort Inv_Sort, int index, bool useSave);
    // ---- end Outfit ----

    // ---- Vehicle browser, vehicle trial and free gift popups (UIManager_Vehicle.cpp) ----
    // Ad pickup popups: the vehicle trial and the free gift.
    void FreeMover_On(int index);
    void FreeC_On(bool isCash, int value);
    int Get_curFreeMover_Index() const { return curFreeMover_Index; }
    bool Get_FreeC_IsCash() const { return FreeC_IsCash; }
    int Get_FreeC_Value() const { return FreeC_Value; }
    // ---- end Vehicle ----

    // ---- Jukebox panel (UIManager_JukeBox.cpp) ----
    // Builds the song rows at start-up.
    void JukeBox_Set();
    void JukeBox_On();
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
    // ---- end Shop fields ----

    // ---- Upgrade fields ----
    // ---- end Upgrade fields ----

    // ---- Recipe fields ----
    engine::Ref<engine::GameObject> HamburgerChangeObject;
    engine::Ref<HamburgerMaker> HBM;
    // ---- end Recipe fields ----

    // ---- RecipeMaker fields ----
    // ---- end RecipeMaker fields ----

    // ---- Outfit fields ----
    // ---- end Outfit fields ----

    // ---- Vehicle fields ----
    engine::Ref<engine::GameObject> FreeC_Object;
    bool FreeC_IsCash = false;
    int FreeC_Value = 0;
    engine::Ref<engine::GameObject> FreeMover_Object;
    int curFreeMover_Index = 0;
    // ---- end Vehicle fields ----

    // ---- JukeBox fields ----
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
