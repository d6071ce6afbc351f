/*
 * Adds to the hand-wired restaurant the parts that tables, money piles and the trash box need, and
 * builds those on request. Build comes first: it fills the pointers that the other methods use.
 * Make enters its objects in the `named` map, where SetFields looks references up, so a part has
 * to exist before the component that refers to it is wired. Launch is Build plus one tick; a test
 * that wants tables in place before the first frame calls Build, adds them and then ticks.
 */
#include "tests/support/TableFixture.h"

#include <gtest/gtest.h>

#include "engine/core/AssetDb.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/TrashBox.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/restaurant/objects/MoneyObject.h"
#include "game/restaurant/objects/MoneyObjectElement.h"
#include "game/restaurant/player/Player.h"
#include "game/restaurant/player/PlayerAnimator.h"

using nlohmann::json;

namespace fixture {

TableFixture::TableFixture(HandWiredOptions options) : game(std::move(options)) {}

engine::GameObject* TableFixture::Make(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* o = scene().CreateObject(name, parent ? &parent->transform() : nullptr);
    // A repeated name points to the newest object from here on; the older one stays in the scene
    // but can no longer be reached by name.
    named[name] = o;
    return o;
}

engine::GameObject* TableFixture::Obj(const std::string& name) const {
    // Objects entered by this fixture win over the restaurant's own of the same name.
    auto it = named.find(name);
    if (it != named.end()) return it->second;
    return game.Obj(name);
}

void TableFixture::Build() {
    // Names and cached templates belong to the previous build. Were the two template pointers
    // kept, ItemTemplate would hand out the old objects instead of making new ones.
    named.clear();
    billTemplate_ = gemTemplate_ = nullptr;
    game.Build();
    engine::Scene& s = scene();

    // --- HUD: the work-progress indicator and the coin burst ---
    spotSprite = s.Assets().Create<engine::Sprite>("SpotIcon.sprite");
    indicator = Make("EventWait");
    indicator->AddComponent<engine::RectTransform>();
    // Starts hidden, so IndicatorShown answers false until something activates it.
    indicator->SetActive(false);
    iconHolder = Make("EventWait.IconHolder", indicator);
    iconHolder->AddComponent<engine::RectTransform>();
    engine::GameObject* iconObject = Make("EventWait.Icon", iconHolder);
    iconObject->AddComponent<engine::RectTransform>();
    icon = iconObject->AddComponent<engine::Image>();
    engine::GameObject* barObject = Make("EventWait.Bar", indicator);
    barObject->AddComponent<engine::RectTransform>();
    bar = barObject->AddComponent<engine::Image>();
    bar->type = engine::ImageType::Filled;
    engine::GameObject* burst = Make("MoneyGet");
    burst->AddComponent<engine::RectTransform>();
    coinBurst = burst->AddComponent<engine::UIParticleEmitter>();
    // Wired only after all five objects exist, because a name missing from the map fails the test.
    SetFields(*UIManager::Instance,
              {{"EventWait_Object", "EventWait"},
               {"EventWait_IconObject", "EventWait.IconHolder"},
               {"EventWait_Icon", "EventWait.Icon"},
               {"EventWait_Bar", "EventWait.Bar"},
               {"MoneyGet", "MoneyGet"}},
              named);
    // The spots' icon.
    engine::GameObject* spotIcon = Make("SpotIcon");
    // MakeSpot names this object as the EventImage of a spot whose fields don't set one.
    spotIcon->AddComponent<engine::RectTransform>();
    spotIcon->AddComponent<engine::Image>()->sprite = spotSprite;

    // --- the player: animator, hand and a trigger volume ---
    player = game.Obj("PlayerObject");
    // The restaurant made this object, not Make, so it has to be entered by hand before the
    // references below can find it.
    named["PlayerObject"] = player;
    player->transform().SetPosition({0.0f, 0.0f, 0.0f});
    animator = player->AddComponent<PlayerAnimator>();
    engine::GameObject* anchor = Make("PlayerHand", player);
    anchor->transform().SetLocalPosition({0.0f, 1.0f, 0.5f});
    hand = player->AddComponent<BurgerEatObject>();
    SetFields(*hand, {{"Hand", "PlayerHand"}, {"IsPlayer", true}}, named);
    auto* volume = player->AddComponent<engine::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = 0.5f;
    facade = player->GetComponent<Player>();
    // Both references name the same object; the declared type of each field decides which of its
    // components is taken.
    SetFields(*facade, {{"PlayerAnimator", "PlayerObject"}, {"BurgerEatObject", "PlayerObject"}}, named);

    // --- the trash that cleaning puts into hands ---
    trashTemplate = s.CreateTemplate("Trash");
    s.RegisterTemplate("Trash", trashTemplate);
    gm().TRASH_OBJECT = trashTemplate;
}

void TableFixture::Launch(float dt) {
    Build();
    Tick(dt);
}

void TableFixture::Tick(float dt, int frames) {
    game.Tick(dt, frames);
}

void TableFixture::PlacePlayer(const glm::vec3& position) {
    player->transform().SetPosition(position);
}

void TableFixture::SetMoving(bool moving) {
    // Only the animator's speed changes; the player stays where it was placed.
    animator->Set_Speed(moving ? 1.0f : 0.0f);
}

bool TableFixture::IndicatorShown() const {
    return indicator->ActiveSelf();
}

float TableFixture::IndicatorFill() const {
    return bar->fillAmount;
}

engine::GameObject* TableFixture::ItemTemplate(bool isCash) {
    // A reference to the cached pointer, so that the assignment below fills the cache. Each kind
    // gets one template per build, made on first use and shared by all piles of that kind.
    engine::GameObject*& t = isCash ? gemTemplate_ : billTemplate_;
    if (!t) {
        const std::string name = isCash ? "GemItem" : "BillItem";
        t = scene().CreateTemplate(name);
        scene().RegisterTemplate(name, t);
        t->AddComponent<MoneyObjectElement>()->IsCash = isCash;
        named[name] = t;
    }
    return t;
}

MoneyObject* TableFixture::MakePile(const std::string& name, const glm::vec3& position, bool isCash) {
    engine::GameObject* o = Make(name);
    o->transform().SetPosition(position);
    auto* pile = o->AddComponent<MoneyObject>();
    pile->MoneyPrefab = ItemTemplate(isCash);
    return pile;
}

// Makes the parts seat by seat while collecting their names, then wires the table in one go. For
// two seats at position (4, 0, 6), the seats stand at (4, 0, 5) and (5.5, 0, 5), and their food
// spots at (4, 1, 5.8) and (5.5, 1, 5.8).
TableSet TableFixture::MakeTable(const std::string& name, const glm::vec3& position, int seats, int floor) {
    TableSet set;
    engine::GameObject* o = Make(name);
    o->transform().SetPosition(position);
    // The lists start as empty arrays, so a table without seats still gets all five fields set.
    json lists = {{"Seats", json::array()}, {"SeatsUsed", json::array()}, {"SeatSitForwards", json::array()},
                  {"FoodTables", json::array()}, {"Trashes", json::array()}};
    for (int i = 0; i < seats; ++i) {
        const std::string n = std::to_string(i);
        // Seats in a row along x, facing the table (+z).
        const glm::vec3 seatAt = position + glm::vec3(1.5f * static_cast<float>(i), 0.0f, -1.0f);
        // Appends the object to the returned set and its name to the JSON list in the same step.
        // Index i therefore means the same seat in all five lists and in the set's vectors.
        auto add = [&](const char* kind, const char* list, std::vector<engine::GameObject*>& into, const glm::vec3& at,
                       bool active) {
            engine::GameObject* part = Make(name + "." + kind + n, o);
            part->transform().SetPosition(at);
            part->SetActive(active);
            into.push_back(part);
            lists[list].push_back(part->name);
        };
        add("Seat", "Seats", set.seats, seatAt, true);
        // Shares the seat's place but starts inactive, as the trash does; seat, forward marker and
        // food spot start active.
        add("Used", "SeatsUsed", set.used, seatAt, false);
        add("Forward", "SeatSitForwards", set.forwards, seatAt, true);
        add("Food", "FoodTables", set.foods, seatAt + glm::vec3(0.0f, 1.0f, 0.8f), true);
        add("Trash", "Trashes", set.trashes, seatAt + glm::vec3(0.0f, 1.0f, 0.8f), false);
    }
    // The piles are root objects, not children of the table, so moving or hiding the table leaves
    // them as they are.
    set.bills = MakePile(name + ".Bills", position + glm::vec3(0.0f, 1.0f, 2.0f), false);
    set.gems = MakePile(name + ".Gems", position + glm::vec3(-1.5f, 1.0f, 2.0f), true);
    lists["MoneyObject"] = name + ".Bills";
    lists["CashObject"] = name + ".Gems";
    lists["Floor"] = floor;
    set.table = o->AddComponent<Table>();
    SetFields(*set.table, lists, named);
    return set;
}

TrashBox* TableFixture::MakeTrashBox(const glm::vec3& position) {
    // The names are fixed, so a second box takes them over in the map. The first box keeps its
    // parts, since its references were resolved when it was wired.
    engine::GameObject* o = Make("TrashBox");
    o->tag = "TrashBox";
    o->transform().SetPosition(position);
    auto* volume = o->AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    engine::GameObject* point = Make("TrashBox.Point", o);
    // A world position, hence the box's own position is added in although the point is its child.
    point->transform().SetPosition(position + glm::vec3(0.0f, 0.5f, 0.0f));
    engine::GameObject* arrow = Make("TrashBox.Arrow", o);
    arrow->SetActive(false);
    auto* box = o->AddComponent<TrashBox>();
    SetFields(*box, {{"TrashPoint", "TrashBox.Point"}, {"TrashArrow", "TrashBox.Arrow"}}, named);
    return box;
}

}  // namespace fixture
