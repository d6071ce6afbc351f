/*
 * Sleeps while its pile moves it, then, once Free wakes it, chases the player's current position
 * each frame. On arrival it pays its reward into one of two balances and destroys itself.
 */
#include "game/restaurant/objects/MoneyObjectElement.h"

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "game/restaurant/objects/MoneyObject.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(MoneyObjectElement)

void MoneyObjectElement::Declare(engine::FieldList<MoneyObjectElement>& f) {
    f.Field("IsCash", &MoneyObjectElement::IsCash);
}

void MoneyObjectElement::Awake() {
    // Lying on its pile it has nothing to do each frame: the pile moves it.
    SetSleeping(!free);
}

void MoneyObjectElement::Free() {
    free = true;
    SetSleeping(false);
}

void MoneyObjectElement::OnDestroy() {
    // A freed item has already left the pile's list, so only one still lying there has a gap to
    // report.
    if (!free)
        if (MoneyObject* pile = pile_.Get()) pile->Element_Lost();
}

void MoneyObjectElement::Update() {
    if (!free) return;
    GameManager* gm = GameManager::Instance;
    engine::GameObject* player = gm ? gm->Get_PlayerObject() : nullptr;
    // A player implies a game manager, so gm needs no further test below.
    if (!player) return;

    const glm::vec3 target = player->transform().Position();
    engine::Transform& t = transform();
    t.SetPosition(engine::math::MoveTowards(t.Position(), target, FlySpeed * Time().DeltaTime()));

    const float d = glm::distance(t.Position(), target);
    // The scale meets 1 at distance 2 and falls evenly: 0.5 at distance 1.
    if (d < DistaceToSize) t.SetLocalScale(glm::vec3(d * 0.5f));
    if (d < ArriveDistance) {
        if (UIManager::Instance) UIManager::Instance->Particle_MoneyGet(0.2f);
        if (IsCash) gm->Add_Cash(reward);
        else gm->Add_Money(reward);
        scene().Destroy(&gameObject());
    }
}
