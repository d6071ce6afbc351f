/*
 * Builds the pool of walk-in and drive-through customers, decides which of them are shown, and
 * puts each one back at a start point when its visit ends. Start creates and places everyone
 * before setting who is visible. Afterwards Update only follows the drive-through counter, while
 * walk-in customers change when Recheck_Customer or Active_Customer is called. A customer that has
 * finished leaving calls End_Customer, which begins its next visit with the same object.
 */
#include "game/restaurant/CustomerManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/time/Random.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Customer.h"
#include "game/state/StoreManager.h"

ENGINE_REGISTER_COMPONENT(CustomerManager)

namespace {

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

}  // namespace

void CustomerManager::Declare(engine::FieldList<CustomerManager>& f) {
    f.Field("CUSTOMER_PREFAB", &CustomerManager::CUSTOMER_PREFAB).Carries<Customer>().Carries<engine::NavMeshAgent>().Required()
        .Field("Customer_Count", &CustomerManager::Customer_Count)
        .Field("Customer_Car_Count", &CustomerManager::Customer_Car_Count)
        .Field("AI_ExitObjects", &CustomerManager::AI_ExitObjects).Required().MinCount(1)
        .Field("AI_StartObjects", &CustomerManager::AI_StartObjects).Required().MinCount(1)
        .Field("Car_AI_Start_Pos", &CustomerManager::Car_AI_Start_Pos).Required()
        .Field("Car_AI_End_Pos", &CustomerManager::Car_AI_End_Pos);
}

void CustomerManager::Awake() {
    Instance = this;
}

void CustomerManager::OnDestroy() {
    // If another manager has taken over Instance in the meantime, it keeps it.
    if (Instance == this) Instance = nullptr;
}

void CustomerManager::Start() {
    // A negative count would turn into a huge size in the cast, so it is raised to 0; the loops
    // below simply do not run for it.
    Customers.reserve(static_cast<std::size_t>(std::max(Customer_Count, 0)));
    CustomerCars.reserve(static_cast<std::size_t>(std::max(Customer_Car_Count, 0)));
    // Marked before they are placed, so that they go to the drive-through start point.
    for (int i = 0; i < Customer_Car_Count; ++i) {
        Customer* customer = Make_Customer();
        if (!customer) return;
        CustomerCars.emplace_back(customer);
        customer->Set_IsCar();
        Set_RandPos(customer);
    }
    for (int i = 0; i < Customer_Count; ++i) {
        Customer* customer = Make_Customer();
        if (!customer) return;
        Customers.emplace_back(customer);
        Set_RandPos(customer);
    }
    Recheck_Customer();
    // Before any of them starts: a hidden customer begins its visit only once shown.
    Show_CustomerCars();
}

// The loader holds CUSTOMER_PREFAB to a template that carries a Customer.
Customer* CustomerManager::Make_Customer() {
    return scene().Instantiate(*CUSTOMER_PREFAB, &transform())->GetComponent<Customer>();
}

void CustomerManager::Update() {
    Show_CustomerCars();
}

void CustomerManager::Show_CustomerCars() {
    const StoreManager* store = StoreManager::instance;
    const Cashier* drive = store ? store->Get_Drive_Cashier() : nullptr;
    // Both ways every frame: they appear once the counter is bought and vanish in place
    // if it is ever switched off.
    const bool show = drive && drive->gameObject().ActiveInHierarchy();
    // Compares the car's own flag first, so SetActive is called only on a change.
    for (auto& car : CustomerCars)
        if (car && car->gameObject().ActiveSelf() != show) car->gameObject().SetActive(show);
}

// Shows as many walk-in customers as the active counters have queue slots, by dealing the pool out
// counter by counter. With counters of 3 and 2 slots and six customers, the first three follow
// counter 0, the next two counter 1, and the sixth is hidden. This only sets visibility: which
// queue a customer joins is its own choice.
void CustomerManager::Recheck_Customer() {
    const StoreManager* store = StoreManager::instance;
    const int counters = store ? store->Get_Cashier_Count() : 0;
    int c = 0;
    int s = 0;
    for (auto& ref : Customers) {
        Customer* customer = ref.Get();
        if (!customer) continue;
        // A counter without queue slots takes nobody.
        while (c < counters && (!store->Get_Cashier(c) || store->Get_Cashier(c)->Get_WaitingPosses_Count() == 0)) ++c;
        // Counts this customer too, so s is at least 1 when compared with the slot count; a
        // counter with 0 slots would never match, which is why the loop above must pass over it.
        ++s;
        if (c == counters) {
            // More walk-in customers than queue slots.
            customer->gameObject().SetActive(false);
            continue;
        }
        const Cashier* cashier = store->Get_Cashier(c);
        customer->gameObject().SetActive(cashier->gameObject().ActiveInHierarchy());
        if (s == cashier->Get_WaitingPosses_Count()) {
            ++c;
            s = 0;
        }
    }
}

void CustomerManager::Active_Customer(int index) {
    if (Customer* customer = At(Customers, index)) customer->gameObject().SetActive(true);
}

Customer* CustomerManager::Get_Customer(int index) const { return At(Customers, index); }
Customer* CustomerManager::Get_CustomerCar(int index) const { return At(CustomerCars, index); }

engine::GameObject* CustomerManager::Get_Rand_AI_ExitObject() {
    if (AI_ExitObjects.empty()) return nullptr;
    return At(AI_ExitObjects, Random().Range(0, static_cast<int>(AI_ExitObjects.size())));
}

// Cars share one fixed start point, while walk-in customers draw one at random. The transform is
// set first and the agent is then warped to the nearest mesh position within StartSnapRadius, so a
// point slightly off the mesh still works.
void CustomerManager::Set_RandPos(Customer* customer) {
    const engine::GameObject* point = customer->Get_IsCar()
        ? Car_AI_Start_Pos.Get()
        : (AI_StartObjects.empty() ? nullptr : At(AI_StartObjects, Random().Range(0, static_cast<int>(AI_StartObjects.size()))));
    if (!point) return;
    const glm::vec3 position = point->transform().Position();
    customer->transform().SetPosition(position);
    const auto onMesh = scene().System<engine::NavSystem>().SamplePosition(position, StartSnapRadius);
    // With no mesh near, the customer keeps the raw position.
    if (!onMesh) return;
    if (engine::NavMeshAgent* agent = customer->Get_Agent()) agent->Warp(*onMesh);
}

// The move has to come first: Reset_Info joins a queue at once, and the customer should then
// already stand at its start point and not at the exit.
void CustomerManager::End_Customer(Customer* customer) {
    if (!customer) return;
    Set_RandPos(customer);
    customer->Reset_Info();
}
