/*
 * Produces burgers of one recipe on a timer and keeps them stacked over the anchors. Each Update
 * first drops references to burgers that are gone, then lets Check move off a deleted recipe, then
 * makes a burger if the time has come, and last glides the stock to its places. That order
 * matters, because LayOut dereferences the entries without a test. Index counts deleted recipes
 * too, while preview textures are looked up by position among the live ones; LivePosition
 * translates between the two.
 */
#include "game/restaurant/HamburgerMaker.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/render/VisualEffect.h"
#include "engine/time/FrameTime.h"
#include "engine/ui/RawImage.h"
#include "game/state/Burger.h"
#include "game/state/Burger_Information.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(HamburgerMaker)

namespace {

bool IsLive(const GameManager& gm, int index) {
    const Burger_Information* recipe = gm.Get_Burger_Information(index);
    return recipe && !recipe->Destroyed();
}

}  // namespace

void HamburgerMaker::Declare(engine::FieldList<HamburgerMaker>& f) {
    f.Field("RawImage", &HamburgerMaker::RawImage).Required()
        .Field("BamParticle", &HamburgerMaker::BamParticle).Required()
        .Field("MakePos", &HamburgerMaker::MakePos).Required().MinCount(4)
        .Field("PerMakeTime", &HamburgerMaker::PerMakeTime).Above(0.0f)
        .Field("MaxBurger", &HamburgerMaker::MaxBurger);
}

// Counts the live recipes before `index`; the recipe at `index` itself is not tested. With recipe
// 1 of 0, 1 and 2 deleted, index 2 gives 1. An index past the end counts all live recipes.
int HamburgerMaker::LivePosition(int index) {
    const GameManager* gm = GameManager::Instance;
    if (!gm) return 0;
    const int end = std::min(index, gm->Get_Burger_Information_Count());
    int p = 0;
    for (int i = 0; i < end; ++i) p += IsLive(*gm, i) ? 1 : 0;
    return p;
}

void HamburgerMaker::ShowPreview(int livePosition) {
    // Recorded before the tests below, so Check calls again only when the position changes. A
    // position outside the list leaves the old texture up.
    shownLivePosition_ = livePosition;
    engine::RawImage* display = RawImage.Get();
    const GameManager* gm = GameManager::Instance;
    if (!display || !gm) return;
    const auto& textures = gm->BURGER_RT_LIST;
    if (livePosition >= 0 && livePosition < static_cast<int>(textures.size()))
        display->SetTexture(textures[static_cast<std::size_t>(livePosition)]);
}

void HamburgerMaker::Set_Index(int value) {
    Index = value;
    const int p = LivePosition(value);
    // The preview textures must match the current live recipes before one is shown.
    if (UIManager* ui = UIManager::Instance) ui->Receipt_UISet(false);
    ShowPreview(p);
    // Burgers that left through Exit are no longer listed, so they outlive the change of recipe.
    for (auto& burger : Burgers)
        if (Burger* b = burger.Get()) scene().Destroy(&b->gameObject());
    Burgers.clear();
}

void HamburgerMaker::Exit(Burger* burger) {
    auto it = std::find_if(Burgers.begin(), Burgers.end(), [burger](const engine::Ref<Burger>& b) { return b == burger; });
    if (it != Burgers.end()) Burgers.erase(it);
}

void HamburgerMaker::Check() {
    const GameManager* gm = GameManager::Instance;
    if (!gm) return;
    const Burger_Information* recipe = gm->Get_Burger_Information(Index);
    if (recipe && !recipe->Destroyed()) {
        // A deletion below this recipe shifts its preview texture; follow it at once.
        const int p = LivePosition(Index);
        if (p != shownLivePosition_) ShowPreview(p);
        return;
    }
    // Set_Index also destroys the stock made from the deleted recipe. With no live recipe at all,
    // Index and the stock stay as they are.
    for (int i = 0; i < gm->Get_Burger_Information_Count(); ++i)
        if (IsLive(*gm, i)) {
            Set_Index(i);
            return;
        }
}

void HamburgerMaker::Update() {
    const float dt = Time().DeltaTime();
    std::erase_if(Burgers, [](const engine::Ref<Burger>& b) { return !b; });
    Check();
    // Strictly greater; the timer runs on while the stock is full.
    if (elapse > PerMakeTime) {
        elapse = 0.0f;
        // The timer was reset even if the stock is full, so a freed place is filled when the
        // running period ends, not at once.
        if (static_cast<int>(Burgers.size()) < MaxBurger) Make();
    }
    elapse += dt;
    LayOut(dt);
}

void HamburgerMaker::Make() {
    GameManager* gm = GameManager::Instance;
    if (!gm || !gm->Get_Burger_Information(Index)) return;
    engine::GameObject* root = gm->Make_Burger_Object(Index);
    if (!root) return;
    Burger* burger = root->GetComponent<Burger>();
    if (!burger) {
        engine::Log::Warning("[HamburgerMaker] the burger template has no Burger component");
        scene().Destroy(root);
        return;
    }
    burger->Set_HamburgerMaker(this);
    Burgers.emplace_back(burger);
    root->transform().SetPosition(transform().Position() + glm::vec3(0.0f, SpawnHeight, 0.0f));
    if (engine::VisualEffect* bam = BamParticle.Get()) bam->Play();
}

void HamburgerMaker::LayOut(float dt) {
    const GameManager* gm = GameManager::Instance;
    const float step = FollowSpeed * dt;
    const glm::vec3 own = transform().Position();
    for (int i = 0; i < static_cast<int>(Burgers.size()); ++i) {
        Burger& burger = *Burgers[static_cast<std::size_t>(i)].Get();
        // Filled row by row: with four columns, burger 9 stands in column 1 on layer 2, two burger
        // heights up. When one is taken out, the later ones move down an index and glide to their
        // new places. The height comes from each burger's own recipe.
        const int column = i % Columns;
        const engine::GameObject* anchor =
            column < static_cast<int>(MakePos.size()) ? MakePos[static_cast<std::size_t>(column)].Get() : nullptr;
        const Burger_Information* recipe = gm ? gm->Get_Burger_Information(burger.Get_Index()) : nullptr;
        const float h = recipe ? recipe->Get_Height() : 0.0f;
        const glm::vec3 target = (anchor ? anchor->transform().Position() : own) +
                                 glm::vec3(0.0f, h * static_cast<float>(i / Columns), 0.0f);
        engine::Transform& t = burger.transform();
        t.SetPosition(engine::math::MoveTowards(t.Position(), target, step));
    }
}
