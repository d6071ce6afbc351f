#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene_data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Customer.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/state/Mover.h"
#include "game/ui/RT_CameraOnDemandRenderer.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/BuildingCameraManager.h"
#include "game/ui/CameraAlarmManager.h"
#include "game/restaurant/CustomerManager.h"
#include "game/ui/FaceChangeManager.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WhiteEffectManager.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/restaurant/objects/MoneyObject.h"
#include "game/restaurant/objects/event_object/CashierEventObject.h"
#include "game/restaurant/objects/event_object/EventObject.h"
#include "game/restaurant/objects/event_object/FloorEventObject.h"
#include "game/restaurant/part_time_job/PartTimeJob.h"
#include "game/restaurant/part_time_job/PartTimeJob_BurgerHand.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cashier.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cleaner.h"
#include "game/restaurant/player/Player.h"
#include "tests/support/Finger.h"
#include "tests/support/LineOfSight.h"
#include "tests/support/ShippedRestaurant.h"

namespace {

using ObjectRef = engine::Ref<engine::GameObject>;
using Refs = std::vector<ObjectRef>;

// Scene data private to its class, read through the class's declared fields.
template <class M, class C>
const M& Field(const C& object, std::string_view name) {
    return engine::DeclaredField<M>(object, name);
}

constexpr int kSecond = 64;
// The rectangle where the registry shows the ad pickups.
constexpr float kYardMinX = StoreManager::AdArea_MinX, kYardMaxX = StoreManager::AdArea_MaxX;
constexpr float kYardMinZ = StoreManager::AdArea_MinZ, kYardMaxZ = StoreManager::AdArea_MaxZ;

// The shipped restaurant on a fresh device: nothing saved, an English system.
class DefaultRestaurant : public ::testing::Test, protected fixture::ShippedRestaurant {
protected:
    void SetUp() override {
        const engine::SceneLoadResult loaded = Load("en_US.UTF-8", 11);
        ASSERT_TRUE(loaded) << loaded.message;
    }

    // The player set down at `p`, standing still there for a while.
    void StandAt(const glm::vec3& p, float seconds) {
        At("Player").transform().SetPosition(p);
        Tick(static_cast<int>(seconds * kSecond));
    }
    GameManager& gm() { return *scene->FindObjectOfType<GameManager>(); }
    StoreManager& store() { return *scene->FindObjectOfType<StoreManager>(); }
};

bool InYard(const glm::vec3& p) {
    return p.x >= kYardMinX && p.x <= kYardMaxX && p.z >= kYardMinZ && p.z <= kYardMaxZ;
}

bool Near(const glm::vec3& a, const glm::vec3& b, float within) { return glm::length(a - b) < within; }

TEST_F(DefaultRestaurant, RunsTenSecondsWithoutWarnings) {
    engine::LogCapture log;
    Tick(10 * kSecond);
    std::string logged;
    for (const engine::LogEntry& e : log.Entries())
        if (e.level != engine::LogLevel::Info) logged += e.message + "\n";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0) << logged;
}

TEST_F(DefaultRestaurant, ANewGameStartsAtTheTutorialsFirstStep) {
    Tick(1);
    // The face editor opens and the HUD button bar waits for the tutorial's end.
    EXPECT_TRUE(At("FaceEditor/Panel").ActiveInHierarchy());
    EXPECT_FALSE(At("UI/ButtonSet").ActiveSelf());
    EXPECT_EQ(gm().Get_Burger_Information_Count(), 1);
    EXPECT_EQ(gm().Get_TutorialInt(), 0);
    EXPECT_FALSE(gm().Get_TutorialEnd());
    // Customers wait for the tutorial's first purchase.
    EXPECT_FALSE(At("CustomerManager").ActiveSelf());
    EXPECT_EQ(CustomerManager::Instance, nullptr);
    // Counter 0 with its register and maker 0 work from the start; nothing else is bought.
    EXPECT_TRUE(At("Restaurant/Kitchen/Counter0").ActiveInHierarchy());
    EXPECT_TRUE(At("Restaurant/Kitchen/Counter0/Register").ActiveInHierarchy());
    EXPECT_TRUE(At("Restaurant/Kitchen/Maker0").ActiveInHierarchy());
    EXPECT_EQ(Get<HamburgerMaker>("Restaurant/Kitchen/Maker0").Get_Index(), 0);
    EXPECT_FALSE(store().Get_Cashier(1)->gameObject().ActiveSelf());
    EXPECT_FALSE(store().Get_Drive_Cashier()->gameObject().ActiveSelf());
    EXPECT_FALSE(store().Get_HamburgerMaker(1)->gameObject().ActiveSelf());
    for (int t = 0; t < store().Get_Table_Count(); ++t) EXPECT_FALSE(store().Get_Table(t)->gameObject().ActiveSelf()) << t;
    // Only spot 0 of the chain is shown.
    ASSERT_GE(store().BuyObjects.size(), 10u);
    for (std::size_t i = 0; i < store().BuyObjects.size(); ++i)
        EXPECT_EQ(store().BuyObjects[i]->gameObject().ActiveInHierarchy(), i == 0) << "spot " << i;
    // Arrows, fly-over camera and hint start cleared: a loaded game never touches them.
    for (const auto& arrow : Field<Refs>(*UIManager::Instance, "Tutorial_Arrows")) EXPECT_FALSE(arrow->ActiveInHierarchy()) << arrow->name;
    EXPECT_FALSE(Field<ObjectRef>(*CameraAlarmManager::Instance, "CameraObject")->ActiveInHierarchy());
    EXPECT_EQ(Get<engine::Text>("UI/Hint").text, "");
    EXPECT_EQ(Get<engine::Text>("UI/TopBar/Money/Text").text, "0");
}

// Each panel's close button, tapped where the panel shows it, hides the panel.
TEST_F(DefaultRestaurant, CloseButtonsHideTheirPanels) {
    Tick(1);
    fixture::Finger finger(*scene);
    // The face editor first, as a new game shows it; its closing starts the tutorial's
    // fly-over, which hides the HUD until it is over.
    finger.Tap(At("FaceEditor/Panel/Window/Done"));
    for (int f = 0; f < kSecond * 10 && (At("FaceEditor/Panel").ActiveSelf() || !At("UI").ActiveSelf()); ++f) Tick(1);
    EXPECT_FALSE(At("FaceEditor/Panel").ActiveSelf());
    ASSERT_TRUE(At("UI").ActiveSelf());
    struct Case {
        const char* panel;
        const char* button;
    };
    const Case cases[] = {{"UI/FreeGiftPopup", "UI/FreeGiftPopup/Window/Close"},
                          {"UI/FreeMoverPopup", "UI/FreeMoverPopup/Window/Close"},
                          {"UI/RecipeList", "UI/RecipeList/Window/Close"},
                          {"UI/RecipeMaker", "UI/RecipeMaker/Window/Close"},
                          {"UI/Outfit", "UI/Outfit/Window/Close"},
                          {"UI/JukeBox", "UI/JukeBox/Window/Close"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        At(c.panel).SetActive(true);
        Tick(1);
        finger.Tap(At(c.button));
        // Panels may fade out before they hide.
        Tick(64);
        EXPECT_FALSE(At(c.panel).ActiveSelf());
    }
}

TEST_F(DefaultRestaurant, TheTutorialArrowsPointAtMakerCounterAndRegister) {
    const auto& arrows = Field<Refs>(*scene->FindObjectOfType<UIManager>(), "Tutorial_Arrows");
    ASSERT_EQ(arrows.size(), 3u);
    const glm::vec3 targets[] = {At("Restaurant/Kitchen/Maker0").transform().Position(),
                                 At("Restaurant/Kitchen/Counter0").transform().Position(),
                                 At("Restaurant/Kitchen/Counter0/Register").transform().Position()};
    for (std::size_t i = 0; i < 3; ++i) {
        const glm::vec3 p = arrows[i]->transform().Position();
        SCOPED_TRACE(arrows[i]->name);
        // Over its target or just in front of it, where the player steps.
        EXPECT_LT(glm::distance(glm::vec2(p.x, p.z), glm::vec2(targets[i].x, targets[i].z)), 1.5f);
        EXPECT_GT(p.y, targets[i].y);
    }
}

// The player sees each arrow in its step: from the dining room and from beside the
// kitchen, the arrow's head lies inside the picture below the HUD's top bar, and nothing
// drawn stands between the camera and it, a maker's full stock included.
TEST_F(DefaultRestaurant, TheTutorialArrowsCanBeSeenFromTheFloor) {
    gm().Add_Money(100000);
    Tick(kSecond * 100);  // the maker's stock full
    const auto& arrows = Field<Refs>(*scene->FindObjectOfType<UIManager>(), "Tutorial_Arrows");
    ASSERT_EQ(arrows.size(), 3u);
    const engine::Camera* camera = gm().Get_PlayerCamera();
    ASSERT_NE(camera, nullptr);
    engine::Transform& player = At("Player").transform();
    for (const glm::vec3 standing : {glm::vec3(4.0f, 0.0f, -10.0f), glm::vec3(-3.0f, 0.0f, -4.0f)}) {
        player.SetPosition(standing);
        Tick(1);
        for (const ObjectRef& arrow : arrows) {
            SCOPED_TRACE(arrow->name + " seen from x " + std::to_string(standing.x));
            const engine::Transform* head = arrow->transform().Find("Head");
            ASSERT_NE(head, nullptr);
            const glm::vec3 at = head->Position();
            const glm::vec3 view = camera->WorldToViewportPoint(at);
            EXPECT_GT(view.z, 0.0f);
            EXPECT_GT(view.x, 0.05f);
            EXPECT_LT(view.x, 0.95f);
            EXPECT_GT(view.y, 0.1f);
            EXPECT_LT(view.y, 0.9f) << "under the top bar";
            EXPECT_EQ(fixture::FirstShapeBetween(*scene, *camera, at, {&arrow->transform(), &player}), "");
        }
    }
}

TEST_F(DefaultRestaurant, EverySingletonIsOnAnObjectActiveFromTheFirstFrame) {
    Tick(1);
    struct Hub {
        const char* name;
        engine::Component* instance;
    };
    const Hub hubs[] = {{"GameManager", GameManager::Instance},
                        {"StoreManager", StoreManager::instance},
                        {"UIManager", UIManager::Instance},
                        {"FaceChangeManager", FaceChangeManager::Instance},
                        {"WhiteEffectManager", WhiteEffectManager::Instance},
                        {"CameraAlarmManager", CameraAlarmManager::Instance},
                        {"BuildingCameraManager", BuildingCameraManager::Instance}};
    for (const Hub& hub : hubs) {
        SCOPED_TRACE(hub.name);
        ASSERT_NE(hub.instance, nullptr);
        EXPECT_EQ(&hub.instance->scene(), scene.get());
        EXPECT_TRUE(hub.instance->gameObject().ActiveInHierarchy());
    }
}

TEST_F(DefaultRestaurant, TheGiveMoneyPilePaysForTheFirstSpot) {
    Tick(1);
    const MoneyObject& pile = Get<MoneyObject>("Restaurant/Tutorial/GiveMoney");
    const BuyObject& first = *store().BuyObjects[0];
    EXPECT_TRUE(Field<bool>(first, "Tutorial2"));
    EXPECT_GE(pile.StartMoney, first.Cost);
    // The player walks up to the pile and collects every bill.
    At("Player").transform().SetPosition(At("Restaurant/Tutorial/GiveMoney").transform().Position());
    Tick(4 * kSecond);
    EXPECT_EQ(gm().Get_CurMoney(), pile.StartMoney);
    EXPECT_GE(gm().Get_CurMoney(), first.Cost);
}

TEST_F(DefaultRestaurant, TheGameFindsItsVolumesByTag) {
    struct Case {
        const char* path;
        const char* tag;
    };
    const Case cases[] = {{"Player", "Player"},
                          {"Restaurant/Kitchen/Maker0", "HBM"},
                          {"Restaurant/Kitchen/Maker1", "HBM"},
                          {"Restaurant/Kitchen/Counter0/Volume", "Cashier"},
                          {"Restaurant/Kitchen/Counter1/Volume", "Cashier"},
                          {"Restaurant/Kitchen/DriveCounter/Volume", "Cashier"},
                          {"Restaurant/Dining/TrashBox", "TrashBox"},
                          {"AdPickups/AdVehicle", "AdVehicle"},
                          {"AdPickups/AdMoney", "AdMoney"},
                          {"AdPickups/AdCash", "AdCash"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const engine::GameObject& o = At(c.path);
        EXPECT_EQ(o.tag, c.tag);
        const auto colliders = o.GetComponents<engine::Collider>();
        EXPECT_TRUE(std::any_of(colliders.begin(), colliders.end(), [](const engine::Collider* x) { return x->isTrigger; }));
    }
    const engine::GameObject* burger = scene->FindTemplate("Burger");
    ASSERT_NE(burger, nullptr);
    EXPECT_EQ(burger->tag, "Burger");
    EXPECT_NE(burger->GetComponent<engine::Collider>(), nullptr);
    // The counters' volumes hang under the counter, where the hands look for it.
    for (int i = 0; i < store().Get_Cashier_Count(); ++i)
        EXPECT_EQ(&At("Restaurant/Kitchen/Counter" + std::to_string(i) + "/Volume").transform().Parent()->gameObject(),
                  &store().Get_Cashier(i)->gameObject());
}

TEST_F(DefaultRestaurant, TheAdYardIsClearForThePickups) {
    const auto& pickups = Field<Refs>(store(), "AdObjects");
    auto isPickup = [&](const engine::GameObject& o) {
        return std::any_of(pickups.begin(), pickups.end(), [&](const auto& p) { return p.Get() == &o; });
    };
    // No volume, obstacle or solid model stands in the rectangle; only its marking does.
    for (engine::Collider* c : scene->FindObjectsOfType<engine::Collider>(true)) {
        const engine::Bounds b = c->WorldBounds();
        const bool overlaps = b.Max().x >= kYardMinX && b.Min().x <= kYardMaxX && b.Max().z >= kYardMinZ && b.Min().z <= kYardMaxZ;
        EXPECT_TRUE(!overlaps || isPickup(c->gameObject())) << c->transform().Path();
    }
    for (engine::NavObstacle* o : scene->FindObjectsOfType<engine::NavObstacle>(true))
        EXPECT_FALSE(InYard(o->transform().Position())) << o->transform().Path();
    for (engine::ShapeRenderer* r : scene->FindObjectsOfType<engine::ShapeRenderer>(true)) {
        const engine::Bounds b = r->WorldBounds();
        if (isPickup(r->gameObject()) || b.Max().y < 0.05f) continue;  // flat ground markings
        const bool overlaps = b.Max().x >= kYardMinX && b.Min().x <= kYardMaxX && b.Max().z >= kYardMinZ && b.Min().z <= kYardMaxZ;
        EXPECT_FALSE(overlaps) << r->transform().Path();
    }
}

TEST_F(DefaultRestaurant, ThePlayerFacesWorldMinusXWithTheMainCameraUnderIt) {
    const engine::Transform& player = At("Player").transform();
    EXPECT_NEAR(player.Forward().x, -1.0f, 1e-4f);
    EXPECT_NEAR(player.Right().z, 1.0f, 1e-4f);
    const engine::Camera* main = gm().Get_PlayerCamera();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject().tag, "MainCamera");
    const engine::Transform* up = &main->transform();
    while (up && up != &player) up = up->Parent();
    EXPECT_EQ(up, &player) << "the main camera must follow the player";
    EXPECT_EQ(main, Get<BuildingCameraManager>("Managers/BuildingCameraManager").MainCamera.Get());
}

TEST_F(DefaultRestaurant, CountersStackSixRecipesAndTheDriveThroughQueuesFiveCars) {
    const Cashier* counters[] = {store().Get_Cashier(0), store().Get_Cashier(1), store().Get_Drive_Cashier()};
    for (const Cashier* counter : counters) {
        SCOPED_TRACE(counter->transform().Path());
        EXPECT_TRUE(counter->Is_Scene_Valid());
        for (int k = 0; k < gm().Get_Burger_Max_Receipt(); ++k) EXPECT_NE(counter->Ger_BurgerPos(k), nullptr) << k;
        EXPECT_GE(counter->Get_WaitingPosses_Count(), 1);
    }
    EXPECT_GE(store().Get_Drive_Cashier()->Get_WaitingPosses_Count(), 5);
    const engine::GameObject* prefab = scene->FindTemplate("Customer");
    ASSERT_NE(prefab, nullptr);
    const Customer& customer = *prefab->GetComponent<Customer>();
    EXPECT_GE(Field<std::vector<Customer_Skin>>(customer, "Customer_Skins").size(), 2u) << "several looks";
    EXPECT_GE(Field<std::vector<Customer_Skin>>(customer, "Customer_CarSkins").size(), 1u) << "car looks";
}

TEST_F(DefaultRestaurant, FloorPointsAndFloorSpotsKeepApart) {
    const std::vector<FloorEventObject*> spots = scene->FindObjectsOfType<FloorEventObject>(true);
    ASSERT_GE(spots.size(), 2u) << "a way up and a way down";
    for (int f = 0; f < store().Get_Floor_Count(); ++f) {
        const glm::vec3 point = store().Get_Floor(f)->transform().Position();
        for (FloorEventObject* spot : spots)
            EXPECT_FALSE(Near(point, spot->transform().Position(), Field<float>(*spot, "Distance") + 1.0f))
                << "floor point " << f << " by " << spot->transform().Path();
    }
    // The floor spots are reached only by buying the second floor.
    for (FloorEventObject* spot : spots) EXPECT_FALSE(spot->gameObject().ActiveInHierarchy()) << spot->transform().Path();
}

TEST_F(DefaultRestaurant, UpperFloorObjectsAreDrawnOnTheFloorLayer) {
    const int floor2 = scene->NameToLayer("Floor2");
    ASSERT_GE(floor2, 0);
    const auto& names = Get<BuildingCameraManager>("Managers/BuildingCameraManager").FloorLayerNames;
    ASSERT_EQ(names, std::vector<std::string>{"Floor2"});
    // Everything drawn above the ground floor's ceiling belongs to the second floor.
    int checked = 0;
    auto drawnAt = [](const engine::GameObject& o) -> float {
        if (const auto* r = o.GetComponent<engine::ShapeRenderer>()) return r->WorldBounds().Min().y;
        return o.transform().Position().y;
    };
    for (engine::GameObject* root : scene->Roots()) {
        if (root->name == "RecipeStudio") continue;
        for (engine::ShapeRenderer* r : root->GetComponentsInChildren<engine::ShapeRenderer>(true))
            if (drawnAt(r->gameObject()) > 5.0f && !r->gameObject().IsTemplate()) {
                ++checked;
                EXPECT_EQ(r->gameObject().layer, floor2) << r->transform().Path();
            }
        for (engine::Graphic* g : root->GetComponentsInChildren<engine::Graphic>(true))
            if (drawnAt(g->gameObject()) > 5.5f && g->GetCanvas() && g->GetCanvas()->Mode() == engine::RenderMode::WorldSpace) {
                ++checked;
                EXPECT_EQ(g->gameObject().layer, floor2) << g->transform().Path();
            }
    }
    EXPECT_GT(checked, 10);
    // The world cameras start on the ground floor: the second floor is not drawn yet.
    EXPECT_FALSE(gm().Get_PlayerCamera()->DrawsLayer(floor2));
}

TEST_F(DefaultRestaurant, StaffAndSpotsAreSetUpToWork) {
    // Registers serve one burger per cycle for as long as the player stays.
    for (CashierEventObject* reg : scene->FindObjectsOfType<CashierEventObject>(true))
        EXPECT_TRUE(Field<bool>(*reg, "IsWorkWhile")) << reg->transform().Path();
    // Every staff agent has a speed: the code sets only the carriers'.
    for (PartTimeJob* member : scene->FindObjectsOfType<PartTimeJob>(true)) {
        const engine::NavMeshAgent* agent = Field<engine::Ref<engine::NavMeshAgent>>(*member, "Nma").Get();
        ASSERT_NE(agent, nullptr) << member->transform().Path();
        EXPECT_GT(agent->speed, 0.0f) << member->transform().Path();
    }
    for (PartTimeJob_Cleaner* cleaner : scene->FindObjectsOfType<PartTimeJob_Cleaner>(true)) {
        EXPECT_TRUE(Field<bool>(*cleaner->gameObject().GetComponent<BurgerEatObject>(), "CantBurgerHand"));
        const float y = cleaner->transform().Position().y;
        for (const auto& table : Field<std::vector<engine::Ref<Table>>>(*cleaner, "Tables"))
            EXPECT_NEAR(table->transform().Position().y, y, 0.5f) << "a cleaner's tables stand on its floor";
    }
    EXPECT_EQ(store().Get_PTJ_BurgerHand_Count(), 1);
    EXPECT_EQ(store().Get_PTJ_Cashier_Count(), 1);
    EXPECT_EQ(store().Get_PTJ_Cleaner_Count(), 1);
}

TEST_F(DefaultRestaurant, ThePurchaseChainBuysTheRestaurantInOrder) {
    const auto& chain = store().BuyObjects;
    ASSERT_GE(chain.size(), 10u);
    int inGems = 0;
    std::set<const engine::GameObject*> sold;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE("spot " + std::to_string(i));
        EXPECT_EQ(chain[i]->Index, static_cast<int>(i));
        EXPECT_GE(chain[i]->Cost, 20);
        EXPECT_EQ(Field<bool>(*chain[i], "Tutorial2"), i == 0);
        if (!Field<bool>(*chain[i], "IsMoney")) ++inGems;
        for (const char* field : {"ActiveObject", "ActiveObject2", "ActiveObject3"})
            if (const engine::GameObject* shown = Field<ObjectRef>(*chain[i], field).Get()) sold.insert(shown);
    }
    EXPECT_EQ(inGems, 1);
    // One member of each staff kind, each bought along the chain.
    const engine::GameObject* staff[] = {&store().Get_PTJ_BurgerHand(0)->gameObject(), &store().Get_PTJ_Cashier(0)->gameObject(),
                                         &store().Get_PTJ_Cleaner(0)->gameObject()};
    for (const engine::GameObject* member : staff) EXPECT_TRUE(sold.count(member)) << member->name;
    // So are the second counter and maker, the drive-through and every table.
    EXPECT_TRUE(sold.count(&store().Get_Cashier(1)->gameObject()));
    EXPECT_TRUE(sold.count(&store().Get_HamburgerMaker(1)->gameObject()));
    EXPECT_TRUE(sold.count(&store().Get_Drive_Cashier()->gameObject()));
    for (int t = 0; t < store().Get_Table_Count(); ++t) EXPECT_TRUE(sold.count(&store().Get_Table(t)->gameObject())) << t;
    // Counter 0 and maker 0 are there from the start, outside the chain.
    EXPECT_FALSE(sold.count(&store().Get_Cashier(0)->gameObject()));
    EXPECT_FALSE(sold.count(&store().Get_HamburgerMaker(0)->gameObject()));

    // Coin prices rise along the chain, and the upper floor is sold before any table on it.
    int lastCoins = 0;
    std::size_t floorSpot = chain.size();
    for (std::size_t i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE("spot " + std::to_string(i));
        if (Field<bool>(*chain[i], "IsMoney")) {
            EXPECT_GT(chain[i]->Cost, lastCoins);
            lastCoins = chain[i]->Cost;
        }
        if (Field<ObjectRef>(*chain[i], "ActiveObject").Get() == store().Get_FloorObjects(0)) floorSpot = i;
        if (const engine::GameObject* shown = Field<ObjectRef>(*chain[i], "ActiveObject2").Get())
            if (const Table* table = shown->GetComponent<Table>(); table && table->Get_Floor() == 2) {
                EXPECT_LT(floorSpot, i) << "an upstairs table sold before its floor";
            }
    }
}

// Customers take the first free clean seat in the registry's order, and the makers, the
// counters and the 3 s a burger takes to eat keep only a few of them eating at a time.
// So the ground floor's tables come first and seat fewer than the walk-in customers of a
// new game: once they are taken, diners go up the stairs to the tables behind them.
TEST_F(DefaultRestaurant, TheGroundFloorSeatsFewerThanANewGamesCustomersAndItsTablesComeFirst) {
    Tick(1);
    int groundSeats = 0;
    bool upstairsSeen = false;
    for (int t = 0; t < store().Get_Table_Count(); ++t) {
        const Table& table = *store().Get_Table(t);
        SCOPED_TRACE(table.gameObject().name);
        if (table.Get_Floor() == 1) {
            EXPECT_FALSE(upstairsSeen) << "a ground-floor table behind an upstairs one";
            table.gameObject().SetActive(true);
            Tick(1);
            groundSeats += table.Get_IsThereCustomer_Count();
        } else {
            upstairsSeen = true;
        }
    }
    EXPECT_TRUE(upstairsSeen);
    // A new game's walk-in customers: one per queue slot of counter 0, the one counter then.
    const int walkIns = store().Get_Cashier(0)->Get_WaitingPosses_Count();
    EXPECT_LT(groundSeats, walkIns);
    EXPECT_EQ(store().Get_Drive_Cashier()->Get_WaitingPosses_Count(), 5) << "the lane holds the five cars";
}

// Everywhere a customer is sent: start and exit points, the lane's ends, every queue slot
// of every counter, every seat of every table (both floors) and the floor transfer points
// lie on walkable mesh, and a path leads there from the customers' first start point.
TEST_F(DefaultRestaurant, EveryPointACustomerIsSentToIsOnTheWalkableMesh) {
    Tick(1);
    engine::NavSystem& nav = scene->System<engine::NavSystem>();
    std::vector<const engine::GameObject*> points;
    for (engine::Transform* p : At("Restaurant/CustomerPoints").transform().Children()) points.push_back(&p->gameObject());
    for (int f = 0; store().Get_Floor(f); ++f) points.push_back(store().Get_Floor(f));
    std::vector<Cashier*> counters{store().Get_Drive_Cashier()};
    for (int c = 0; c < store().Get_Cashier_Count(); ++c) counters.push_back(store().Get_Cashier(c));
    for (const Cashier* counter : counters) {
        for (int slot = 0; slot < counter->Get_WaitingPosses_Count(); ++slot) {
            const engine::Transform* at = counter->transform().Find("Queue/Slot" + std::to_string(slot));
            ASSERT_NE(at, nullptr) << counter->transform().Path() << " slot " << slot;
            points.push_back(&at->gameObject());
        }
    }
    for (int t = 0; t < store().Get_Table_Count(); ++t)
        for (engine::Transform* seat : store().Get_Table(t)->transform().Children())
            if (const engine::Transform* chair = seat->Find("Chair")) points.push_back(&chair->gameObject());
    EXPECT_GT(points.size(), 40u);
    const glm::vec3 start = At("Restaurant/CustomerPoints/Start0").transform().Position();
    for (const engine::GameObject* point : points) {
        SCOPED_TRACE(point->transform().Path());
        const glm::vec3 at = point->transform().Position();
        const std::optional<glm::vec3> onMesh = nav.SamplePosition(at, 0.5f);
        ASSERT_TRUE(onMesh.has_value()) << "no walkable mesh within 0.5";
        // Upper-floor points are reached by teleport from their floor's arrival point.
        if (at.y < 1.0f) {
            EXPECT_EQ(nav.FindPath(start, *onMesh).status, engine::NavPathStatus::Complete);
        }
    }
}

// A player who stands on a spot's drawn pad, at the floor's height there, is close enough
// to pay: a pad larger than the paying reach reads as a purchase that does nothing.
TEST_F(DefaultRestaurant, StandingAnywhereOnASpotsPadPays) {
    Tick(1);
    engine::NavSystem& nav = scene->System<engine::NavSystem>();
    ASSERT_GE(store().BuyObjects.size(), 10u);
    for (const engine::Ref<BuyObject>& ref : store().BuyObjects) {
        const BuyObject& spot = *ref;
        SCOPED_TRACE(spot.transform().Path());
        const engine::ShapeRenderer* pad = spot.GetComponent<engine::ShapeRenderer>();
        ASSERT_NE(pad, nullptr);
        const glm::vec3 at = spot.transform().Position();
        const glm::vec3 scale = spot.transform().LossyScale();
        const float halfX = pad->size.x * scale.x * 0.5f, halfZ = pad->size.z * scale.z * 0.5f;
        // The drawn point farthest from the spot's centre: a disc's rim, a box's corner.
        const float reach = pad->shape == engine::ShapeKind::Cylinder ? std::max(halfX, halfZ)
                                                                      : std::hypot(halfX, halfZ);
        const std::optional<glm::vec3> ground = nav.SamplePosition(at, 1.0f);
        ASSERT_TRUE(ground.has_value()) << "no floor under the spot";
        const float rise = ground->y - at.y;
        EXPECT_LT(std::hypot(reach, rise), BuyObject::BuyDistance) << "pad reaches " << reach << ", floor " << rise << " off";
        EXPECT_GT(reach, 0.6f) << "a pad the player's feet can be seen on";
    }
}

TEST_F(DefaultRestaurant, RecipePreviewsFilmALayerOfTheirOwn) {
    const int preview = scene->NameToLayer("RecipePreview");
    EXPECT_EQ(preview, 9);
    const RT_CameraOnDemandRenderer& renderer = Get<RT_CameraOnDemandRenderer>("Managers/PreviewCameras");
    ASSERT_GE(gm().BURGER_RT_LIST.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("slot " + std::to_string(k));
        const std::string slot = "RecipeStudio/Slot" + std::to_string(k);
        const engine::Camera& camera = Get<engine::Camera>(slot + "/Camera");
        EXPECT_EQ(camera.targetTexture, gm().BURGER_RT_LIST[static_cast<std::size_t>(k)]);
        EXPECT_EQ(camera.cullingMask, 1u << preview);
        EXPECT_EQ(At(slot + "/Content").layer, preview);
        EXPECT_TRUE(std::any_of(renderer.rtCameras.begin(), renderer.rtCameras.end(), [&](const auto& c) { return c.Get() == &camera; }));
        // The recipe list's row k shows the same picture.
        EXPECT_EQ(Get<engine::RawImage>("UI/RecipeList/Window/Rows/Row" + std::to_string(k) + "/Picture").renderTexture,
                  gm().BURGER_RT_LIST[static_cast<std::size_t>(k)]);
    }
    for (engine::Camera* camera : scene->FindObjectsOfType<engine::Camera>(true)) {
        if (camera->gameObject().layer == preview) continue;
        EXPECT_FALSE(camera->DrawsLayer(preview)) << camera->transform().Path();
    }
}

TEST_F(DefaultRestaurant, CataloguesOfferEveryPriceKind) {
    GameManager& g = gm();
    std::set<Pay_Sort> kinds;
    ASSERT_GE(g.Get_ReceiptCount(), 5);
    for (int i = 0; i < g.Get_ReceiptCount(); ++i) {
        EXPECT_EQ(g.Get_Receipt(i)->IsGetted(), i < 2) << "ingredient " << i;
        kinds.insert(g.Get_Receipt(i)->Pay_Sort());
    }
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_EQ(g.Get_Inv_Count(static_cast<Inv_Sort>(slot)), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(g.Get_Inv_Element(static_cast<Inv_Sort>(slot), i)->IsGetted(), i == 0);
    }
    ASSERT_EQ(g.Get_MoverCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const Mover* mover = g.Get_Mover(i);
        ASSERT_NE(mover, nullptr);
        EXPECT_TRUE(mover->gameObject().IsTemplate());
        EXPECT_FALSE(mover->IsGetted());
        kinds.insert(mover->Pay_Sort());
    }
    ASSERT_EQ(g.Get_JukeBoxCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.Get_JukeBox(i)->IsGetted(), i == 0);
        EXPECT_NE(g.Get_JukeBox(i)->Music(), nullptr);
    }
    for (int kind = 0; kind < 3; ++kind) {
        PTJ_Skin* skins = g.Get_PartTimeJob_Skins(kind);
        ASSERT_NE(skins, nullptr);
        ASSERT_EQ(skins->Get_PTJ_Skin_Infos_Count(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(skins->Get_PTJ_Skin_Infos(i)->Get_Own(), i == 0);
            kinds.insert(skins->Get_PTJ_Skin_Infos(i)->Pay_Sort());
        }
    }
    EXPECT_EQ(kinds, (std::set<Pay_Sort>{Pay_Sort::AD, Pay_Sort::GOLD, Pay_Sort::CASH}));
    // Face options: three per part.
    const FaceChangeManager& face = Get<FaceChangeManager>("Managers/FaceChangeManager");
    EXPECT_EQ(face.Get_FaceSortCount(), 3);
    for (int part = 0; part < 3; ++part) EXPECT_EQ(face.Get_FaceOption_Count(part), 3) << part;
    // Cost tables: every step has a gem price; every coin step is priced but one, which
    // the panels offer for a rewarded ad instead. Upgrade steps read coin entries 0 to
    // n - 2 (n gem entries), staff steps entries 1 to n - 1.
    for (int i = 0; i < g.Get_Upgrade_Cash_Cost_Count(); ++i) EXPECT_GT(g.Get_Upgrade_Cash_Cost(i), 0);
    for (int i = 0; i < g.Get_PartTimeJob_Cash_Cost_Count(); ++i) EXPECT_GT(g.Get_PartTimeJob_Cash_Cost(i), 0);
    const auto adSteps = [](int first, int last, auto cost) {
        int free = 0;
        for (int i = first; i <= last; ++i) {
            EXPECT_GE(cost(i), 0);
            free += cost(i) == 0;
        }
        return free;
    };
    EXPECT_EQ(adSteps(0, g.Get_Upgrade_Cash_Cost_Count() - 2, [&](int i) { return g.Get_Upgrade_Gold_Cost(i); }), 1);
    EXPECT_EQ(adSteps(1, g.Get_PartTimeJob_Gold_Cost_Count() - 1, [&](int i) { return g.Get_PartTimeJob_Gold_Cost(i); }), 1);
    EXPECT_NE(g.Get_Upgrade_Gold_Cost(0), 0) << "the first step is bought, not watched";
    EXPECT_NE(g.Get_PartTimeJob_Gold_Cost(1), 0);
    EXPECT_GE(g.Get_Upgrade_Cash_Cost_Count(), 2);
    EXPECT_GE(g.Get_PartTimeJob_Gold_Cost_Count(), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(g.Get_Shop_Gold_Buy_Cost(i), 0);
        EXPECT_GT(g.Get_Shop_Gold_Buy_Reward(i), 0);
    }
    EXPECT_GT(g.Get_Shop_Chest_Cost(), 0);
}

TEST_F(DefaultRestaurant, WalkInCustomersQueueAtCounterZeroOnceTheTutorialStartsThem) {
    Tick(1);
    UIManager::Instance->Tutorial_End();
    Tick(1);
    CustomerManager* pool = CustomerManager::Instance;
    ASSERT_NE(pool, nullptr);
    const Cashier* counter = store().Get_Cashier(0);
    // One walk-in customer per queue slot of the counters active now: counter 0's.
    int shown = 0;
    for (int i = 0; i < pool->Get_Customer_Count(); ++i) shown += pool->Get_Customer(i)->gameObject().ActiveSelf();
    EXPECT_EQ(shown, counter->Get_WaitingPosses_Count());
    Tick(30 * kSecond);
    for (int i = 0; i < pool->Get_Customer_Count(); ++i) {
        const Customer* c = pool->Get_Customer(i);
        if (!c->gameObject().ActiveSelf()) continue;
        SCOPED_TRACE(i);
        EXPECT_TRUE(c->Get_Agent()->IsOnNavMesh());
        EXPECT_EQ(c->Get_CurCashier(), counter);
    }
    // The front customer stands at the front slot and shows its order.
    const Customer* front = counter->Get_WaitingCustomer(0);
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->Is_Arrived());
    EXPECT_TRUE(Near(front->transform().Position(), counter->Ger_BurgerPos(0)->transform().Position(), 3.0f));
    EXPECT_EQ(counter->Get_RecentCustomer(), front);
    EXPECT_GE(front->Get_OrderBurgerCount(), 1);
}

TEST_F(DefaultRestaurant, DriveThroughCarsQueueAlongTheLaneOnceItIsBought) {
    Tick(1);
    UIManager::Instance->Tutorial_End();
    Tick(1);
    Cashier* drive = store().Get_Drive_Cashier();
    drive->gameObject().SetActive(true);
    Tick(60 * kSecond);
    CustomerManager* pool = CustomerManager::Instance;
    ASSERT_EQ(pool->Get_CustomerCar_Count(), 5);
    for (int i = 0; i < pool->Get_CustomerCar_Count(); ++i) {
        const Customer* car = pool->Get_CustomerCar(i);
        SCOPED_TRACE(i);
        EXPECT_TRUE(car->gameObject().ActiveInHierarchy());
        EXPECT_EQ(car->Get_CurCashier(), drive);
        EXPECT_TRUE(car->Get_Agent()->IsOnNavMesh());
    }
    const Customer* front = drive->Get_WaitingCustomer(0);
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->Is_Arrived());
    EXPECT_TRUE(front->Get_IsTakeOut());
}

}  // namespace

namespace {

// The tutorial played the way a person would, with the player set down where they would walk.
TEST_F(DefaultRestaurant, TheTutorialPlaysThroughOnTheDefaultLayout) {
    Tick(1);
    At("FaceEditor/Panel").SetActive(false);
    StandAt(At("Restaurant/Tutorial/GiveMoney").transform().Position(), 3);
    ASSERT_EQ(gm().Get_CurMoney(), 150);

    // Spot 0 sells the first table and starts the customers.
    StandAt(store().BuyObjects[0]->transform().Position(), 3);
    EXPECT_TRUE(At("Restaurant/Dining/TableA").ActiveInHierarchy());
    EXPECT_TRUE(store().BuyObjects[1]->gameObject().ActiveInHierarchy());
    EXPECT_EQ(gm().Get_TutorialInt(), 1);
    EXPECT_TRUE(At("CustomerManager").ActiveInHierarchy());
    EXPECT_TRUE(At("Restaurant/Tutorial/ArrowMaker").ActiveInHierarchy());

    // Burgers from the maker beside it.
    StandAt(store().Get_HamburgerMaker(0)->transform().Position() + glm::vec3(1.1f, 0, 0), 12);
    EXPECT_GE(gm().Get_Player()->Get_OnHandBurgerCount(), 1);
    EXPECT_EQ(gm().Get_TutorialInt(), 2);

    // At the register the hand puts them on the counter and the player serves.
    StandAt(At("Restaurant/Kitchen/Counter0/Register").transform().Position(), 20);
    EXPECT_TRUE(gm().Get_TutorialEnd());
    EXPECT_TRUE(At("UI/ButtonSet").ActiveSelf());
    EXPECT_EQ(Get<engine::Text>("UI/Hint").text, "");
}

TEST_F(DefaultRestaurant, TheNextLaunchResumesWithThePurchasesMade) {
    Tick(1);
    At("FaceEditor/Panel").SetActive(false);
    StandAt(At("Restaurant/Tutorial/GiveMoney").transform().Position(), 3);
    StandAt(store().BuyObjects[0]->transform().Position(), 3);
    StandAt(store().Get_HamburgerMaker(0)->transform().Position() + glm::vec3(1.1f, 0, 0), 12);
    StandAt(At("Restaurant/Kitchen/Counter0/Register").transform().Position(), 20);
    ASSERT_TRUE(gm().Get_TutorialEnd());
    gm().Add_Money(1000);
    StandAt(store().BuyObjects[1]->transform().Position(), 3);
    ASSERT_TRUE(At("Restaurant/Dining/TableB").ActiveInHierarchy());
    StandAt({0, 0, 0}, 1);
    const int money = gm().Get_CurMoney();
    scene->RaiseQuit();

    // The same device starts the game again.
    ASSERT_TRUE(Load("en_US.UTF-8", 12));
    Tick(1);
    EXPECT_FALSE(At("FaceEditor/Panel").ActiveSelf());
    EXPECT_TRUE(At("CustomerManager").ActiveInHierarchy());
    EXPECT_FALSE(At("Restaurant/Tutorial/GiveMoney").ActiveSelf());
    EXPECT_TRUE(At("UI/ButtonSet").ActiveSelf());
    EXPECT_EQ(gm().Get_CurMoney(), money);
    EXPECT_TRUE(At("Restaurant/Dining/TableA").ActiveInHierarchy());
    EXPECT_TRUE(At("Restaurant/Dining/TableB").ActiveInHierarchy());
    for (std::size_t i = 0; i < store().BuyObjects.size(); ++i)
        EXPECT_EQ(store().BuyObjects[i]->gameObject().ActiveInHierarchy(), i == 2) << "spot " << i;
}

}  // namespace

namespace {

// Every spot of the chain bought in order, as a player with a full wallet would, and the
// restaurant then runs with all its parts: staff on the mesh, both floors seated.
TEST_F(DefaultRestaurant, TheWholeChainCanBeBoughtAndTheFullRestaurantRuns) {
    Tick(1);
    At("FaceEditor/Panel").SetActive(false);
    gm().Add_Money(100000);
    gm().Add_Cash(100);
    engine::LogCapture log;
    const auto& chain = store().BuyObjects;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE("spot " + std::to_string(i));
        ASSERT_TRUE(chain[i]->gameObject().ActiveInHierarchy());
        At("Player").transform().SetPosition(chain[i]->transform().Position());
        for (int f = 0; f < 10 * kSecond && chain[i]->gameObject().ActiveInHierarchy(); ++f) Tick(1);
        ASSERT_FALSE(chain[i]->gameObject().ActiveInHierarchy()) << "not bought";
        EXPECT_EQ(gm().Get_CurBuyObjectIndex(), static_cast<int>(i));
        // Step off, so the next spot where the player stands is paid only once it shows.
        At("Player").transform().SetPosition({0, 0, 0});
        Tick(5 * kSecond);
    }
    for (int t = 0; t < store().Get_Table_Count(); ++t) EXPECT_TRUE(store().Get_Table(t)->gameObject().ActiveInHierarchy()) << t;
    EXPECT_TRUE(store().Get_Drive_Cashier()->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(store().Get_FloorObjects(0)->ActiveInHierarchy());
    EXPECT_FALSE(store().Get_DisActives(0)->ActiveInHierarchy());
    EXPECT_FALSE(store().Get_DisActives(1)->ActiveInHierarchy());
    EXPECT_TRUE(gm().ReceiptObject->ActiveInHierarchy());
    EXPECT_TRUE(store().ManageObject->ActiveInHierarchy());

    // The player leaves the counters to the staff; customers come and eat, upstairs too:
    // the two ground tables fill first, and the rest of the diners go up the stairs.
    std::vector<int> seated(static_cast<std::size_t>(store().Get_Table_Count()), 0);
    std::vector<std::vector<bool>> taken(seated.size());
    bool ateUpstairs = false;
    for (int f = 0; f < 180 * kSecond; ++f) {
        Tick(1);
        for (int t = 0; t < store().Get_Table_Count(); ++t) {
            const Table& table = *store().Get_Table(t);
            auto& was = taken[static_cast<std::size_t>(t)];
            was.resize(static_cast<std::size_t>(table.Get_IsThereCustomer_Count()), false);
            for (int k = 0; k < table.Get_IsThereCustomer_Count(); ++k) {
                const bool now = table.Get_IsThereCustomer(k);
                if (now && !was[static_cast<std::size_t>(k)]) ++seated[static_cast<std::size_t>(t)];
                was[static_cast<std::size_t>(k)] = now;
            }
        }
        for (int c = 0; c < CustomerManager::Instance->Get_Customer_Count() && !ateUpstairs; ++c) {
            const Customer& customer = *CustomerManager::Instance->Get_Customer(c);
            ateUpstairs = customer.Get_Table() && customer.Get_Table()->Get_Floor() == 2 && customer.Is_Arrived() &&
                          customer.transform().Position().y > 5.0f;
        }
    }
    for (int t = 0; t < store().Get_Table_Count(); ++t) {
        SCOPED_TRACE("table " + std::to_string(t));
        if (store().Get_Table(t)->Get_Floor() == 1) {
            EXPECT_GT(seated[static_cast<std::size_t>(t)], 0);
        }
    }
    int upstairs = 0;
    for (int t = 0; t < store().Get_Table_Count(); ++t)
        if (store().Get_Table(t)->Get_Floor() == 2) upstairs += seated[static_cast<std::size_t>(t)];
    EXPECT_GT(upstairs, 0) << "nobody was seated upstairs";
    EXPECT_TRUE(ateUpstairs) << "nobody sat at a table upstairs";
    for (PartTimeJob* member : scene->FindObjectsOfType<PartTimeJob>()) {
        const engine::NavMeshAgent* agent = Field<engine::Ref<engine::NavMeshAgent>>(*member, "Nma").Get();
        EXPECT_TRUE(agent->IsOnNavMesh()) << member->transform().Path();
    }
    std::string logged;
    for (const engine::LogEntry& e : log.Entries())
        if (e.level != engine::LogLevel::Info) logged += e.message + "\n";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0) << logged;
}

}  // namespace
