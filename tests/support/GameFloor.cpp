#include "tests/support/GameFloor.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Customer.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/TrashBox.h"
#include "game/restaurant/objects/MoneyObject.h"
#include "engine/ui/Image.h"
#include "tests/support/Hud.h"

namespace fixture {

GameFloor::GameFloor(Options options) : GameFixture(std::move(options)) {}

void GameFloor::Built() {
    player = Obj("/Player");
    hand = Get<BurgerEatObject>("/Player");
    trashBox = Get<TrashBox>("/TrashBox");
    const Hud hud(*this);
    indicator = hud.eventWait;
    iconHolder = hud.eventWaitIconObject;
    icon = hud.eventWaitIcon;
    bar = hud.eventWaitBar;
    coinBurst = hud.moneyGet;
}

void GameFloor::PlacePlayer(const glm::vec3& position) { player->transform().SetPosition(position); }

bool GameFloor::IndicatorShown() const { return indicator->ActiveSelf(); }

float GameFloor::IndicatorFill() const { return bar->fillAmount; }

TableSet GameFloor::TableAt(const std::string& name) const {
    TableSet set;
    const std::string root = "/" + name;
    set.table = Get<Table>(root);
    for (const char* seat : {"/SeatA", "/SeatB"}) {
        const std::string at = root + seat;
        set.seats.push_back(Obj(at + "/Chair"));
        set.used.push_back(Obj(at + "/ChairUsed"));
        set.forwards.push_back(Obj(at));
        set.foods.push_back(Obj(at + "/Food"));
        set.trashes.push_back(Obj(at + "/Trash"));
    }
    set.bills = Get<MoneyObject>(root + "/Coins");
    set.gems = Get<MoneyObject>(root + "/Gems");
    return set;
}

Customer* GameFloor::StillCustomer(const glm::vec3& position) {
    engine::GameObject* o = scene().Instantiate(*Obj("template:Customer"));
    o->transform().SetPosition(position);
    auto* customer = o->GetComponent<Customer>();
    customer->SetEnabled(false);
    return customer;
}

engine::GameObject* GameFloor::Marker(const std::string& name, const glm::vec3& position) {
    engine::GameObject* o = scene().CreateObject(name);
    o->transform().SetPosition(position);
    return o;
}

}  // namespace fixture
