#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// A purchase spot of the chain the registry lists in BuyObjects. While the player stands
// still on it, it takes its price in twentieths; once paid, it switches on what it sells,
// hides itself, flashes the screen and flies the camera to the new part.
class BuyObject : public engine::Component {
    ENGINE_COMPONENT(BuyObject, engine::Component)
public:
    // The number of parts in which a price is paid.
    static constexpr int PerCoinCreate = 20;
    // The player pays while standing closer than this.
    static constexpr float BuyDistance = 1.0f;
    // One part per this much standing time (strictly more).
    static constexpr float BuyTryTime = 0.05f;
    static constexpr float CameraAlarmTime = 4.0f;

    static void Declare(engine::FieldList<BuyObject>& f);

    void Start() override;
    void Update() override;

    // What the player has paid so far. The save keeps it for the shown spot only; the
    // spot never clears it itself, so a restored amount survives the spot's start.
    int Get_CurCost() const { return CurCost; }
    void Set_CurCost(int value) { CurCost = value; }

    // The price.
    int Cost = 0;
    // Position of the spot in the registry's BuyObjects.
    int Index = 0;

private:
    // Pays one part of `calculate`.
    void BuyTry(int calculate);
    // One flying coin or gem from the player into the spot.
    void Create_Coin();
    void Complete();
    // The label changes only when the remaining price does.
    void Set_CostText(int remaining);

    // The icons of the price label.
    engine::Ref<engine::GameObject> MoneyObject;
    engine::Ref<engine::GameObject> CashObject;
    // Shown on completion, each when set; ActiveObject2 is the fly-over's target.
    engine::Ref<engine::GameObject> ActiveObject;
    engine::Ref<engine::GameObject> ActiveObject2;
    engine::Ref<engine::GameObject> ActiveObject3;
    // Hidden on completion when set.
    engine::Ref<engine::GameObject> DisActiveObject;
    engine::Ref<engine::Text> costText;
    // No behaviour depends on it.
    int CurFloor = 1;
    // Priced in coins (true) or in gems (false).
    bool IsMoney = true;
    bool UseNextCameraAlarm = true;
    // Written as the hint on completion, also when empty (which clears the hint).
    std::string TutorialText;
    // Completing this spot advances the tutorial to step 1.
    bool Tutorial2 = false;

    int CurCost = 0;
    float BuyTryElapse = 0.0f;
    // The remaining price the label shows, once it shows one.
    int shownRemaining_ = 0;
    bool labelSet_ = false;
};
