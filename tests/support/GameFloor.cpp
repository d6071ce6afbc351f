/*
 * Gives tests of the restaurant floor ways to find, set up and watch customers, counters, tables
 * and burgers. Before a build, helpers such as UseSlots, RegisterCounters and SetPool edit the
 * scene's data; after it, Built looks up the player, the hand and the HUD parts, and other helpers
 * work on the live objects. TableAt and CounterAt find their parts by fixed child names, so the
 * scene's naming must match them. TickUntil runs frames until a condition holds.
 */
#include "tests/support/GameFloor.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/CustomerManager.h"
#include "game/state/Burger.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Customer.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/TrashBox.h"
#include "game/restaurant/objects/MoneyObject.h"
#include "engine/ui/Image.h"
#include "tests/support/Hud.h"

using nlohmann::json;

namespace fixture {

namespace {

// Length of a counter's queue when UseSlots has not set another.
constexpr int kQueueSlots = 8;

json Paths(const std::vector<std::string>& names) {
    json list = json::array();
    for (const std::string& n : names) list.push_back("/" + n);
    return list;
}

}  // namespace

// A missing part is reported as a failure and returned as null, so callers must check the result.
engine::GameObject* CustomerPart(const Customer& customer, const std::string& path) {
    engine::Transform* t = customer.transform().Find(path);
    EXPECT_NE(t, nullptr) << "the customer has no " << path;
    return t ? &t->gameObject() : nullptr;
}

bool BubbleShown(const Customer& customer) {
    engine::GameObject* o = CustomerPart(customer, "Order");
    return o && o->ActiveSelf();
}

bool NoSeatShown(const Customer& customer) {
    engine::GameObject* o = CustomerPart(customer, "NoSeat");
    return o && o->ActiveSelf();
}

std::string BubbleCount(const Customer& customer) {
    engine::GameObject* order = CustomerPart(customer, "Order");
    // Passing true searches hidden objects as well, so the count can be read while the bubble is
    // not shown.
    const auto* text = order ? order->GetComponentInChildren<engine::Text>(true) : nullptr;
    EXPECT_NE(text, nullptr) << "the order bubble has no count";
    return text ? text->text : std::string();
}

bool OnSeat(const Customer& customer) {
    return customer.gameObject().GetComponent<engine::Animator>()->GetBool("OnSeat");
}

float Speed(const Customer& customer) {
    return customer.gameObject().GetComponent<engine::Animator>()->GetFloat("Speed");
}

// Has the customer order again, up to 2000 times, until the order fits. A count of 0 accepts any
// number, so recipe 1 with count 0 checks only the recipe and takeout. On false the customer is
// left with the last order tried.
bool ForceOrder(Customer& customer, int recipe, int count, bool takeout) {
    for (int i = 0; i < 2000; ++i) {
        customer.GoodToOrder();
        if (customer.Get_OrderBurgerIndex() == recipe && (count == 0 || customer.Get_OrderBurgerCount() == count) &&
            customer.Get_IsTakeOut() == takeout)
            return true;
    }
    return false;
}

GameFloor::GameFloor(Options options) : GameFixture(std::move(options)) {}

// PlacePlayer, IndicatorShown and IndicatorFill rely on these pointers, so they can be used only
// after this has run.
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
    // Seats "SeatA", "SeatB", ... as many as the table has.
    for (char seat = 'A'; set.table && set.table->transform().Find(std::string("Seat") + seat); ++seat) {
        // Seat letters must run without a gap: with SeatA, SeatB and SeatD only the first two are
        // taken. The lists grow together, so index i means the same seat in each.
        const std::string at = root + "/Seat" + seat;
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

TableSet GameFloor::CopyTable(const std::string& original, const std::string& name, const std::vector<std::string>& registry) {
    engine::GameObject* copy = scene().Instantiate(*Obj("/" + original));
    // Renamed before TableAt, which looks the copy up by this name.
    copy->name = name;
    copy->SetActive(true);
    // This list replaces the store's tables, so it has to name the tables to keep as well as the
    // new one. Its entries are used as given, where RegisterTables puts a slash in front.
    json tables = json::array();
    for (const std::string& t : registry) tables.push_back(t);
    Set(store(), {{"Tables", tables}});
    return TableAt(name);
}

Customer* GameFloor::StillCustomer(const glm::vec3& position) {
    engine::GameObject* o = scene().Instantiate(*Obj("template:Customer"));
    o->transform().SetPosition(position);
    auto* customer = o->GetComponent<Customer>();
    // With the component off the customer does not act by itself from frame to frame, so a test
    // can call its methods one at a time.
    customer->SetEnabled(false);
    return customer;
}

engine::GameObject* GameFloor::Marker(const std::string& name, const glm::vec3& position) {
    engine::GameObject* o = scene().CreateObject(name);
    o->transform().SetPosition(position);
    return o;
}

}  // namespace fixture

namespace fixture {

void GameFloor::UseSlots(const std::string& counter, int slots) {
    json queue = json::array();
    for (int i = 0; i < slots; ++i) queue.push_back("./Queue/Slot" + std::to_string(i));
    Edit("/" + counter, "Cashier", {{"WaitingPosses", queue}});
    // Remembered so that CounterAt returns as many slots as the counter's queue was given.
    slots_[counter] = slots;
}

void GameFloor::RegisterCounters(const std::vector<std::string>& counters) {
    Edit("/Store", "StoreManager", {{"Cashiers", Paths(counters)}});
}

void GameFloor::RegisterTables(const std::vector<std::string>& tables) {
    Edit("/Store", "StoreManager", {{"Tables", Paths(tables)}});
}

void GameFloor::SetPool(int walkIns, int cars) {
    Edit("/CustomerManager", "CustomerManager", {{"Customer_Count", walkIns}, {"Customer_Car_Count", cars}});
}

void GameFloor::StartPool() { Obj("/CustomerManager")->SetActive(true); }

CustomerManager& GameFloor::pool() const { return *Get<CustomerManager>("/CustomerManager"); }

CounterSet GameFloor::CounterAt(const std::string& name) const {
    CounterSet set;
    const std::string root = "/" + name;
    set.object = Obj(root);
    set.cashier = Get<Cashier>(root);
    for (int i = 0; i < 6; ++i) set.stackPoints.push_back(Obj(root + "/Stack" + std::to_string(i)));
    const auto used = slots_.find(name);
    const int slots = used == slots_.end() ? kQueueSlots : used->second;
    for (int i = 0; i < slots; ++i) set.slots.push_back(Obj(root + "/Queue/Slot" + std::to_string(i)));
    set.pile = Get<MoneyObject>(root + "/Pile");
    return set;
}

Customer* GameFloor::MakeCustomer(const std::string& name, const glm::vec3& position, bool isCar, bool active) {
    engine::GameObject* o = scene().Instantiate(*Obj("template:Customer"), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    o->name = name;
    auto* customer = o->GetComponent<Customer>();
    // Set before SetActive, so a customer that is first shown by this call is already a car.
    if (isCar) customer->Set_IsCar();
    o->SetActive(active);
    return customer;
}

Burger* GameFloor::MakeBurger(int recipe, const glm::vec3& position) {
    engine::GameObject* o = gm().Make_Burger_Object(recipe);
    EXPECT_NE(o, nullptr) << "no burger of recipe " << recipe;
    if (!o) return nullptr;
    o->transform().SetPosition(position);
    return o->GetComponent<Burger>();
}

Burger* GameFloor::HandedBurger(int recipe, const glm::vec3& position) {
    Burger* burger = MakeBurger(recipe, position);
    if (!burger) return nullptr;
    // Marked as claimed and with its collider off, if it has one, the burger takes no part in
    // physics contacts.
    burger->Set_Claimed(true);
    if (auto* volume = burger->gameObject().GetComponent<engine::Collider>()) volume->SetEnabled(false);
    return burger;
}

int GameFloor::TickUntil(const std::function<bool()>& done, int maxFrames, float dt) {
    // The condition is tested after each tick and not before the first, so a result of 1 can also
    // mean that it held from the start; -1 means it held after none of the ticks.
    for (int frame = 1; frame <= maxFrames; ++frame) {
        Tick(dt);
        if (done()) return frame;
    }
    return -1;
}

}  // namespace fixture
