#pragma once
#include <cstdint>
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
    friend class MoneyObjectElement;

    // The place of the item at list position `index`, in world axes from the pile at `base`.
    static glm::vec3 Slot(const glm::vec3& base, int index);
    // Every item's slot changed: each moves again until it lies in its new one.
    void Unsettle_All();
    // An item still lying here was destroyed by someone else; its place goes to the next.
    void Element_Lost() { lostElement_ = true; }

    std::vector<engine::Ref<MoneyObjectElement>> moes;
    float elapse = 0.0f;
    bool starting = false;
    bool detacting = false;
    float detactTime = 0.0f;

    // Items that lie in their slot stay there until the slots move (a release, a lost
    // item, the pile moved), so a frame moves only the others: a pile nobody collects
    // costs the same however high it grows. Ascending list positions.
    std::vector<std::uint32_t> moving_;
    glm::vec3 laidOutAt_{0.0f};
    bool laidOut_ = false;
    bool lostElement_ = false;
};
