#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Inv_Sort.h"

// The UI hub: HUD, tutorial display and every panel but the face editor.
class UIManager : public engine::Component {
    ENGINE_COMPONENT(UIManager, engine::Component)
public:
    static inline UIManager* Instance = nullptr;

    static void Declare(engine::FieldList<UIManager>& f);

    void Awake() override;
    void OnDestroy() override;

    // HUD counters.
    void Set_Money(int value);
    void Set_Cash(int value);
    void Anim_Get_Money();
    void Anim_Get_Cash();

    // HUD button bar.
    void On_ButtonSet();
    void Off_ButtonSet();

    // Tutorial display.
    void Tutorial_End();
    void Off_Tutorial_GiveMoney();
    void Set_Tutorial_Arrows(int index);
    void Disable_All_Tutorial_Arrows();
    void Tutorial_Real_End();

    // Outfit panel: puts piece `index` of the slot on the character.
    void Inv_Element_Click(::Inv_Sort Inv_Sort, int index, bool useSave);

private:
    engine::Ref<engine::GameObject> Tutorial_GiveMoney;
    std::vector<engine::Ref<engine::GameObject>> Tutorial_Arrows;
    // Carries the customer manager; the scene holds it inactive.
    engine::Ref<engine::GameObject> Tutorial_CustomerManager;
    engine::Ref<engine::GameObject> ButtonSet;
};
