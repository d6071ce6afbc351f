#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MoneyObjectElement;

// A pile of bills (or gems) that payments fly to; the player collects it by standing near.
class MoneyObject : public engine::Component {
    ENGINE_COMPONENT(MoneyObject, engine::Component)
public:
    // Interval between two released items.
    static constexpr float EatingTime = 0.05f;
    static constexpr int HorizontalMax = 3;
    static constexpr int VerticalMax = 3;
    static constexpr float PlayerDetactDistance = 2.0f;
    // The initial pile waits this long after the first frame.
    static constexpr float StartDelay = 0.1f;
    static constexpr float PlaceSpeed = 12.0f;

    static void Declare(engine::FieldList<MoneyObject>& f);

    void Start() override;
    void Update() override;

    // `ObjectCount` items worth `reward` in all fly from `Giver` to the pile. Each is worth
    // reward / ObjectCount; the remainder is not paid out.
    void Add_Money(engine::GameObject* Giver, int ObjectCount, int reward);

    void PlayerDetacted();
    void PlayerDetactOff();

    // Items lying on the pile, oldest first.
    int Get_Count() const { return static_cast<int>(moes.size()); }
    MoneyObjectElement* Get_Element(int index) const;

    // Template of one item; carries a MoneyObjectElement.
    engine::Ref<engine::GameObject> MoneyPrefab;
    int StartMoneyCount = 0;
    int StartMoney = 0;

private:
    // The place of the item at list position `index`, in world axes from the pile.
    glm::vec3 Slot(int index) const;

    std::vector<engine::Ref<MoneyObjectElement>> moes;
    float elapse = 0.0f;
    bool starting = false;
    bool detacting = false;
    float detactTime = 0.0f;
};
