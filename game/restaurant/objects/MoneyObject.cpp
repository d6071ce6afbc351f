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
    f.Field("MoneyPrefab", &MoneyObject::MoneyPrefab)
        .Field("StartMoneyCount", &MoneyObject::StartMoneyCount)
        .Field("StartMoney", &MoneyObject::StartMoney);
}

void MoneyObject::Start() {
    if (!MoneyPrefab || !MoneyPrefab->GetComponent<MoneyObjectElement>())
        engine::Log::Warning("[MoneyObject] " + transform().Path() + ": MoneyPrefab carries no MoneyObjectElement; payments to this pile are lost");
}

MoneyObjectElement* MoneyObject::Get_Element(int index) const {
    if (index < 0 || index >= static_cast<int>(moes.size())) return nullptr;
    return moes[static_cast<std::size_t>(index)].Get();
}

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
        item->transform().SetPosition(from);
        element->Set_Reward(value);
        moes.emplace_back(element);
    }
}

void MoneyObject::PlayerDetacted() {
    if (!detacting) detactTime = 0.0f;
    detacting = true;
}

void MoneyObject::PlayerDetactOff() {
    detacting = false;
}

glm::vec3 MoneyObject::Slot(int index) const {
    const int perLayer = HorizontalMax * VerticalMax;
    const int a = index % perLayer;
    const int layer = index / perLayer;
    // Columns at -1, -0.4, 0.2 and rows at 1, 0.5, 0: not centred on the pile.
    const glm::vec3 offset{static_cast<float>(index % HorizontalMax) * 0.6f - 1.0f, static_cast<float>(layer) * 0.2f,
                           static_cast<float>(a / HorizontalMax) * -0.5f + 1.0f};
    return transform().Position() + offset;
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

    // An item destroyed by someone else leaves its place to the next one.
    std::erase_if(moes, [](const engine::Ref<MoneyObjectElement>& e) { return !e; });

    GameManager* gm = GameManager::Instance;
    engine::GameObject* player = gm ? gm->Get_PlayerObject() : nullptr;
    const bool inRange =
        player && glm::distance(player->transform().Position(), transform().Position()) < PlayerDetactDistance;
    if (inRange) {
        PlayerDetacted();
        if (!moes.empty()) {
            if (detactTime > EatingTime) {
                detactTime = 0.0f;
                moes.front()->Free();
                moes.erase(moes.begin());
            }
            detactTime += dt;
        }
    } else {
        PlayerDetactOff();
    }

    const float step = PlaceSpeed * dt;
    for (std::size_t i = 0; i < moes.size(); ++i) {
        engine::Transform& t = moes[i]->transform();
        t.SetPosition(engine::math::MoveTowards(t.Position(), Slot(static_cast<int>(i)), step));
    }
}
