/*
 * Keeps the pile as a list whose order decides both where each item lies and which one leaves
 * next. Add_Money appends items at the giver's position, and Update glides them to the slots that
 * Slot computes. While the player is near, Update also frees the front item, which from then on
 * moves itself. The list moving_ holds positions in moes, not items, so whatever removes an entry
 * from moes must call Unsettle_All afterwards.
 */
#include "game/restaurant/objects/MoneyObject.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "game/state/GameManager.h"
#include "game/restaurant/objects/MoneyObjectElement.h"

ENGINE_REGISTER_COMPONENT(MoneyObject)

void MoneyObject::Declare(engine::FieldList<MoneyObject>& f) {
    f.Field("MoneyPrefab", &MoneyObject::MoneyPrefab).Carries<MoneyObjectElement>().Required()
        .Field("StartMoneyCount", &MoneyObject::StartMoneyCount)
        .Field("StartMoney", &MoneyObject::StartMoney);
}

MoneyObjectElement* MoneyObject::Get_Element(int index) const {
    if (index < 0 || index >= static_cast<int>(moes.size())) return nullptr;
    return moes[static_cast<std::size_t>(index)].Get();
}

// The prefab is checked once up front, so the loop can use the element of each new item without a
// test.
void MoneyObject::Add_Money(engine::GameObject* Giver, int ObjectCount, int reward) {
    if (ObjectCount < 1) return;
    if (!MoneyPrefab || !MoneyPrefab->GetComponent<MoneyObjectElement>()) return;
    // Truncated toward zero: 3 items for 100 are worth 33 each.
    const int value = reward / ObjectCount;
    const glm::vec3 from = Giver ? Giver->transform().Position() : transform().Position();
    for (int i = 0; i < ObjectCount; ++i) {
        engine::GameObject* item = scene().Instantiate(*MoneyPrefab);
        auto* element = item->GetComponent<MoneyObjectElement>();
        element->Set_Giver(Giver);
        element->pile_ = this;
        item->transform().SetPosition(from);
        element->Set_Reward(value);
        // Taken before the append, the size is the new item's own position, which also keeps
        // moving_ ascending.
        moving_.push_back(static_cast<std::uint32_t>(moes.size()));
        moes.emplace_back(element);
    }
}

// Called on each frame in range, but the timer restarts only on the first, so a new visit waits a
// full interval before its first item.
void MoneyObject::PlayerDetacted() {
    if (!detacting) detactTime = 0.0f;
    detacting = true;
}

void MoneyObject::PlayerDetactOff() {
    detacting = false;
}

// Fills rows of three, then layers of nine. Index 14 gives a = 5 and layer 1, so column 2, row 1
// and an offset of (0.2, 0.2, 0.5).
glm::vec3 MoneyObject::Slot(const glm::vec3& base, int index) {
    const int perLayer = HorizontalMax * VerticalMax;
    const int a = index % perLayer;
    const int layer = index / perLayer;
    // Columns at -1, -0.4, 0.2 and rows at 1, 0.5, 0: not centred on the pile.
    const glm::vec3 offset{static_cast<float>(index % HorizontalMax) * 0.6f - 1.0f, static_cast<float>(layer) * 0.2f,
                           static_cast<float>(a / HorizontalMax) * -0.5f + 1.0f};
    return base + offset;
}

void MoneyObject::Unsettle_All() {
    moving_.clear();
    for (std::size_t i = 0; i < moes.size(); ++i) moving_.push_back(static_cast<std::uint32_t>(i));
}

void MoneyObject::Update() {
    const float dt = Time().DeltaTime();

    if (!starting) {
        if (elapse > StartDelay) {
            starting = true;
            if (StartMoneyCount > 0) Add_Money(&gameObject(), StartMoneyCount, StartMoney);
        }
        elapse += dt;
    }

    // Element_Lost only raises the flag; the list is compacted here, before positions are used in
    // this step.
    if (lostElement_) {
        lostElement_ = false;
        std::erase_if(moes, [](const engine::Ref<MoneyObjectElement>& e) { return !e; });
        Unsettle_All();
    }

    GameManager* gm = GameManager::Instance;
    engine::GameObject* player = gm ? gm->Get_PlayerObject() : nullptr;
    const glm::vec3 base = transform().Position();
    const bool inRange = player && glm::distance(player->transform().Position(), base) < PlayerDetactDistance;
    if (inRange) {
        PlayerDetacted();
        // Destroyed in this frame by someone else: not released, not waited for.
        while (!moes.empty() && !moes.front()) {
            moes.erase(moes.begin());
            Unsettle_All();
        }
        if (!moes.empty()) {
            // Releases at most one item a frame. With frames of 0.02 s the timer reads 0.02, 0.04,
            // 0.06, so one item leaves every third frame.
            if (detactTime > EatingTime) {
                detactTime = 0.0f;
                // Freed before it leaves the list, so its later destruction is not reported to the
                // pile as a loss.
                moes.front()->Free();
                moes.erase(moes.begin());
                Unsettle_All();
            }
            detactTime += dt;
        }
    } else {
        PlayerDetactOff();
    }

    if (!laidOut_ || base != laidOutAt_) {
        laidOut_ = true;
        laidOutAt_ = base;
        Unsettle_All();
    }
    const float step = PlaceSpeed * dt;
    // Compacts moving_ in place: unsettled positions are copied to the front in their old order,
    // and arrived or vanished ones drop out at the resize.
    std::size_t still = 0;
    for (const std::uint32_t i : moving_) {
        MoneyObjectElement* element = i < moes.size() ? moes[i].Get() : nullptr;
        if (!element) continue;
        engine::Transform& t = element->transform();
        const glm::vec3 slot = Slot(base, static_cast<int>(i));
        const glm::vec3 at = engine::math::MoveTowards(t.Position(), slot, step);
        t.SetPosition(at);
        if (at != slot) moving_[still++] = i;
    }
    moving_.resize(still);
}
