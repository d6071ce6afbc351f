/*
 * Builds a restaurant scene in code and gives tests the pieces to fill it. Build comes first: it
 * lets the table fixture make its part, then adds floors, named points, the customer template and
 * the managers' fields. A test then makes counters and tables, hands them to Register, sets the
 * pool sizes and starts the pool. References are wired by name: SetFields receives JSON holding
 * object names together with the tables.named map, so an object has to be in that map before a
 * field names it.
 */
#include "tests/support/RestaurantFixture.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/AssetDb.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/VisualEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/state/Burger.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Customer.h"
#include "game/restaurant/HamburgerMaker.h"
#include "engine/physics/BoxCollider.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/CustomerManager.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/restaurant/objects/MoneyObject.h"

using nlohmann::json;

namespace fixture {

namespace {

// The constructor hands these to the table fixture, so they are fixed before Build runs.
HandWiredOptions RestaurantOptions() {
    HandWiredOptions o;
    // The registry's rows come from each test; only the hubs are wanted here.
    o.cashiers = 0;
    o.tables = 0;
    return o;
}

// The top face lies at centre.y, because the surface is lowered by 0.1, half of the 0.2 thickness
// the callers pass. Floor2Slab, given y 4.0, has its middle at 3.9 and its top at 4.0, the height
// of kArrival2. A slab of another thickness would need another offset.
void AddFloor(TableFixture& t, const std::string& name, const glm::vec3& centre, const glm::vec3& size) {
    engine::GameObject* o = t.Make(name);
    auto* surface = o->AddComponent<engine::NavMeshSurface>();
    surface->center = centre - glm::vec3(0.0f, 0.1f, 0.0f);
    surface->size = size;
}

// An empty input gives an empty array, not a JSON null, because the list starts out as an array.
json Names(const std::vector<std::string>& names) {
    json list = json::array();
    for (auto& n : names) list.push_back(n);
    return list;
}

}  // namespace

RestaurantFixture::RestaurantFixture() : tables(RestaurantOptions()) {}

StoreManager& RestaurantFixture::store() { return tables.game.store(); }

// Looks the component up by object name on each call, so the hub object and its component must
// exist by then.
CustomerManager& RestaurantFixture::pool() {
    return *tables.game.Obj("CustomerManager")->GetComponent<CustomerManager>();
}

// The key is "CustomerT." plus the part's own name, whatever its parent is: Icon, a child of
// Order, is "CustomerT.Icon". Part names must therefore be unique within the whole template, or
// the later part takes over the earlier one's entry.
engine::GameObject* RestaurantFixture::TemplatePart(const std::string& name, engine::GameObject* parent, bool active) {
    engine::GameObject* o = scene().CreateTemplate(name, &parent->transform());
    o->SetActive(active);
    tables.named["CustomerT." + name] = o;
    return o;
}

// Has to run before the other builders: they use the scene, the managers and the template that are
// set up here.
void RestaurantFixture::Build() {
    tables.Build();
    engine::Scene& s = scene();
    // The ground slab ends at z -15, so this leaves 65 units between the player and its edge.
    tables.PlacePlayer({0.0f, 0.0f, -80.0f});

    // --- floors: walkable slabs with nothing between them ---
    AddFloor(tables, "Ground", {0.0f, 0.0f, 0.0f}, {40.0f, 0.2f, 30.0f});
    // Both upper slabs cover x -19 to -9 and z 5 to 15, which takes in kArrival2, kArrival3 and
    // kFloor3Table.
    AddFloor(tables, "Floor2Slab", {-14.0f, 4.0f, 10.0f}, {10.0f, 0.2f, 10.0f});
    AddFloor(tables, "Floor3Slab", {-14.0f, 8.0f, 10.0f}, {10.0f, 0.2f, 10.0f});
    // Returns the name so that a caller can look the new object up or collect the name for the
    // wiring below.
    auto point = [&](const std::string& name, const glm::vec3& at) {
        engine::GameObject* o = Make(name);
        o->transform().SetPosition(at);
        return name;
    };
    departure = Obj(point("Departure", kDeparture));
    point("Arrival2", kArrival2);
    point("Arrival3", kArrival3);
    std::vector<std::string> starts, exits;
    for (std::size_t i = 0; i < kStarts.size(); ++i) starts.push_back(point("Start" + std::to_string(i), kStarts[i]));
    for (std::size_t i = 0; i < kExits.size(); ++i) exits.push_back(point("Exit" + std::to_string(i), kExits[i]));
    point("CarStart", kCarStart);
    // Twenty units along +z, from z -12 to z 8, which is still on the ground slab.
    point("CarEnd", kCarStart + glm::vec3(0.0f, 0.0f, 20.0f));

    // --- recipe previews ---
    for (int i = 0; i < gm().Get_Burger_Max_Receipt(); ++i)
        gm().BURGER_RT_LIST.push_back(s.Assets().Create<engine::RenderTexture>("BurgerRT" + std::to_string(i)));

    // --- the customer template ---
    customerTemplate = s.CreateTemplate("CustomerT");
    s.RegisterTemplate("CustomerT", customerTemplate);
    // TemplatePart enters only the parts, so the root needs its own entry for the fields that name
    // "CustomerT".
    tables.named["CustomerT"] = customerTemplate;
    auto* agent = customerTemplate->AddComponent<engine::NavMeshAgent>();
    agent->speed = 6.0f;
    agent->angularSpeed = 720.0f;
    customerTemplate->AddComponent<engine::Animator>();
    engine::GameObject* hand = TemplatePart("Hand", customerTemplate);
    hand->transform().SetLocalPosition({0.0f, 1.0f, 0.4f});
    // The animator list begins with the root's own Animator and gains one per look: CustomerT,
    // CustomerT.Look0, CustomerT.Look1.
    json looks = json::array(), carLooks = json::array(), animators = json::array({"CustomerT"});
    for (int k = 0; k < 2; ++k) {
        const std::string n = std::to_string(k);
        engine::GameObject* look = TemplatePart("Look" + n, customerTemplate, false);
        look->AddComponent<engine::Animator>();
        // The hat is a sibling of its look, not a child, so it has to be listed as a skin of its
        // own to be shown and hidden with that look.
        TemplatePart("Look" + n + "Hat", customerTemplate, false);
        looks.push_back({{"Skins", {"CustomerT.Look" + n, "CustomerT.Look" + n + "Hat"}}});
        animators.push_back("CustomerT.Look" + n);
        // The model's car body stands shown; walk-in customers hide it.
        TemplatePart("Car" + n, customerTemplate, k == 0);
        carLooks.push_back({{"Skins", {"CustomerT.Car" + n}}});
    }
    // For parts on a canvas: adds the RectTransform and returns the object, so the caller can add
    // its graphic in the same statement.
    auto ui = [&](const std::string& name, engine::GameObject* parent, bool active) {
        engine::GameObject* o = TemplatePart(name, parent, active);
        o->AddComponent<engine::RectTransform>();
        return o;
    };
    // Only the bubble itself starts hidden. Its three children are active, so switching this one
    // object on shows them all.
    engine::GameObject* bubble = ui("Order", customerTemplate, false);
    bubble->transform().SetLocalPosition({0.0f, 2.6f, 0.0f});
    bubble->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    ui("Bg", bubble, true)->AddComponent<engine::Image>();
    ui("Icon", bubble, true)->AddComponent<engine::RawImage>();
    ui("Count", bubble, true)->AddComponent<engine::Text>();
    // Has a canvas of its own at the bubble's height, so either can be shown without the other.
    engine::GameObject* sign = ui("NoSeat", customerTemplate, false);
    sign->transform().SetLocalPosition({0.0f, 2.6f, 0.0f});
    sign->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    ui("NoSeatImage", sign, true)->AddComponent<engine::Image>();
    json effects = json::array();
    for (int k = 0; k < 2; ++k) {
        TemplatePart("Pay" + std::to_string(k), customerTemplate)->AddComponent<engine::VisualEffect>();
        effects.push_back("CustomerT.Pay" + std::to_string(k));
    }
    // Added after the parts, since the fields below refer to them by their keys in tables.named.
    // Nma and the first Animators entry both name the root, which carries the agent and an
    // Animator.
    auto* customer = customerTemplate->AddComponent<Customer>();
    SetFields(*customer,
              {{"Customer_Skins", looks},
               {"Customer_CarSkins", carLooks},
               {"Nma", "CustomerT"},
               {"Hand", "CustomerT.Hand"},
               {"Animators", animators},
               {"CashierParticles", effects},
               {"OrderObject", "CustomerT.Order"},
               {"NoSeatObject", "CustomerT.NoSeat"},
               {"Bg", "CustomerT.Bg"},
               {"BurgerIcon", "CustomerT.Icon"},
               {"BurgerCountText", "CustomerT.Count"}},
              tables.named);

    // --- the pool, held inactive until the game switches it on ---
    tables.named["CustomerManager"] = tables.game.Obj("CustomerManager");
    SetFields(pool(),
              {{"CUSTOMER_PREFAB", "CustomerT"},
               {"AI_ExitObjects", Names(exits)},
               {"AI_StartObjects", Names(starts)},
               {"Car_AI_Start_Pos", "CarStart"},
               {"Car_AI_End_Pos", "CarEnd"}},
              tables.named);
    // The order is the floor order: ground, floor 2, floor 3.
    SetFields(store(), {{"Floors", Names({"Departure", "Arrival2", "Arrival3"})}}, tables.named);
}

// The name prefixes the names of all child objects and of the pile, so each counter needs a
// different one. Child positions are set in world space, which is why the counter's position is
// added to each.
CounterSet RestaurantFixture::MakeCounter(const std::string& name, const glm::vec3& position, int slots, bool active,
                                          int stackPoints) {
    CounterSet set;
    set.object = Make(name);
    set.object->transform().SetPosition(position);
    json points = json::array(), queue = json::array();
    for (int i = 0; i < stackPoints; ++i) {
        engine::GameObject* p = Make(name + ".Stack" + std::to_string(i), set.object);
        // Points run along x in steps of 0.5 from -1.25, so the default six end at +1.25, centred
        // on the counter. With three they stand at -1.25, -0.75 and -0.25.
        p->transform().SetPosition(position + glm::vec3(-1.25f + 0.5f * static_cast<float>(i), 1.0f, 1.0f));
        set.stackPoints.push_back(p);
        points.push_back(p->name);
    }
    for (int i = 0; i < slots; ++i) {
        // In a line away from the counter along -z, each facing the counter (+z).
        engine::GameObject* slot = Make(name + ".Slot" + std::to_string(i), set.object);
        // Slot 0 is at the counter's own position and slot 2 is 3 units behind it.
        slot->transform().SetPosition(position + glm::vec3(0.0f, 0.0f, -1.5f * static_cast<float>(i)));
        set.slots.push_back(slot);
        queue.push_back(slot->name);
    }
    // Made before the wiring below, which refers to the pile by name.
    set.pile = tables.MakePile(name + ".Pile", position + glm::vec3(2.0f, 1.0f, 1.0f));
    set.cashier = set.object->AddComponent<Cashier>();
    SetFields(*set.cashier, {{"BurgerPosses", points}, {"WaitingPosses", queue}, {"MoneyObject", name + ".Pile"}}, tables.named);
    set.object->SetActive(active);
    return set;
}

// As a child of the counter, the volume is inactive whenever the counter is. The offset is added
// along the world axes and does not turn with the counter.
void RestaurantFixture::AddCounterVolume(CounterSet& counter, const glm::vec3& offset, const glm::vec3& size) {
    engine::GameObject* volume = Make(counter.object->name + ".Volume", counter.object);
    volume->tag = "Cashier";
    volume->transform().SetPosition(counter.object->transform().Position() + offset);
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
}

// Expects Maker0 to Maker3 to exist from Build. Column i stands at position + firstColumn + step *
// i: with the maker at x 0, a first column at x 1 and a step of 0.5, they are at 1, 1.5, 2 and
// 2.5. The column names are fixed, so call it once per scene.
HamburgerMaker* RestaurantFixture::PlaceFirstMaker(const glm::vec3& position, const glm::vec3& firstColumn,
                                                    const glm::vec3& step) {
    engine::GameObject* makerObject = Obj("Maker0");
    makerObject->transform().SetPosition(position);
    json columns = json::array();
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* c = Make("Maker0.Column" + std::to_string(i), makerObject);
        c->transform().SetPosition(position + firstColumn + step * static_cast<float>(i));
        columns.push_back(c->name);
    }
    auto* maker = makerObject->GetComponent<HamburgerMaker>();
    SetFields(*maker, {{"MakePos", columns}}, tables.named);
    for (int i = 1; i < 4; ++i) Obj("Maker" + std::to_string(i))->SetActive(false);
    return maker;
}

TableSet RestaurantFixture::MakeTable(const std::string& name, const glm::vec3& position, int seats, int floor) {
    return tables.MakeTable(name, position, seats, floor);
}

// Writes all three fields on each call, so pass the complete lists and not just additions. List
// order becomes registry order, and a null drive writes a JSON null.
void RestaurantFixture::Register(const std::vector<CounterSet*>& counters, CounterSet* drive,
                                 const std::vector<TableSet*>& tableSets) {
    json cashiers = json::array(), tableNames = json::array();
    for (CounterSet* c : counters) cashiers.push_back(c->object->name);
    for (TableSet* t : tableSets) tableNames.push_back(t->table->gameObject().name);
    SetFields(store(), {{"Cashiers", cashiers}, {"Drive_Cashier", drive ? json(drive->object->name) : json()}, {"Tables", tableNames}},
              tables.named);
}

void RestaurantFixture::SetPool(int walkIns, int cars) {
    SetFields(pool(), {{"Customer_Count", walkIns}, {"Customer_Car_Count", cars}}, tables.named);
}

void RestaurantFixture::StartPool() {
    tables.game.Obj("CustomerManager")->SetActive(true);
}

// The car flag is set before the first frame, so it is in place when the customer starts. The
// quaternion is the identity, as glm takes w first. Entering the name in the map lets later wiring
// refer to this customer.
Customer* RestaurantFixture::MakeCustomer(const std::string& name, const glm::vec3& position, bool isCar, bool active) {
    engine::GameObject* o = scene().Instantiate(*customerTemplate, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    o->name = name;
    tables.named[name] = o;
    auto* customer = o->GetComponent<Customer>();
    if (isCar) customer->Set_IsCar();
    o->SetActive(active);
    return customer;
}

Burger* RestaurantFixture::MakeBurger(int recipe, const glm::vec3& position) {
    engine::GameObject* o = gm().Make_Burger_Object(recipe);
    // EXPECT records the failure but carries on, and ASSERT cannot be used in a function that
    // returns a value. Hence the separate null check.
    EXPECT_NE(o, nullptr) << "no burger of recipe " << recipe;
    if (!o) return nullptr;
    o->transform().SetPosition(position);
    return o->GetComponent<Burger>();
}

void RestaurantFixture::Tick(float dt, int frames) {
    tables.Tick(dt, frames);
}

// At least one frame is ticked before the test, so a condition that already holds returns 1, not
// 0. The default limit of 4096 frames at 1/64 s is 64 seconds of game time.
int RestaurantFixture::TickUntil(const std::function<bool()>& done, int maxFrames, float dt) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        Tick(dt);
        if (done()) return frame;
    }
    return -1;
}

// The path follows the real hierarchy below the customer, as in "Order/Icon", unlike the flat
// "CustomerT.Icon" keys used for wiring. Gives null when nothing is there.
engine::GameObject* RestaurantFixture::Part(const Customer& customer, const std::string& path) {
    engine::Transform* t = customer.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace fixture
