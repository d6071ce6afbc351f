#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class RawImage;
class VisualEffect;
}
class Burger;

// A burger maker: produces burgers of one recipe into a stock laid out in four columns.
class HamburgerMaker : public engine::Component {
    ENGINE_COMPONENT(HamburgerMaker, engine::Component)
public:
    static constexpr int Columns = 4;
    static constexpr float FollowSpeed = 12.0f;
    // A new burger appears this far above the maker and glides to its column.
    static constexpr float SpawnHeight = 1.0f;

    static void Declare(engine::FieldList<HamburgerMaker>& f);

    void Update() override;

    // Sets the recipe (an index into the hub's Burger_Informations); the stock is destroyed.
    void Set_Index(int value);
    int Get_Index() const { return Index; }
    // Takes a burger out of the stock; nothing happens when it is not there.
    void Exit(Burger* burger);
    int Get_Burger_Count() const { return static_cast<int>(Burgers.size()); }

private:
    // A deleted recipe gives way to the first live one.
    void Check();
    void Make();
    void LayOut(float dt);
    // Recipe `index`'s place among the live recipes.
    static int LivePosition(int index);
    void ShowPreview(int livePosition);

    engine::Ref<engine::RawImage> RawImage;
    engine::Ref<engine::VisualEffect> BamParticle;
    // The four column anchors of the stock; a missing one stacks its column on the maker.
    std::vector<engine::Ref<engine::GameObject>> MakePos;
    float PerMakeTime = 3.0f;
    int MaxBurger = 30;

    // The recipe it produces.
    int Index = 0;
    float elapse = 0.0f;
    // The stock, oldest first.
    std::vector<engine::Ref<Burger>> Burgers;
    // The preview texture shown, by live position; follows deletions below the recipe.
    int shownLivePosition_ = -1;
};
