#include <gtest/gtest.h>

#include "engine/render/ShapeRenderer.h"
#include "game/state/Receipt.h"
#include "game/state/GameManager.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ModelShapes.h"

using fixture::GameFixture;

namespace {

engine::GameObject* Child(GameFixture& f, engine::GameObject& parent, const char* name, const glm::vec3& pos,
                          const glm::vec3& scale = glm::vec3(1.0f)) {
    engine::GameObject* c = f.scene().CreateTemplate(name, &parent.transform());
    c->transform().SetLocalPosition(pos);
    c->transform().SetLocalScale(scale);
    return c;
}

TEST(ReceiptModelHeight, UnionOfTheActiveRenderersWithChildOffsetsAndScales) {
    GameFixture f;  // ingredient 2's model: a box 0.25 high standing on 0
    f.Launch();
    engine::GameObject& model = *f.Obj("template:Ingredient2");
    const Receipt& r = *f.gm().Get_Receipt(2);
    EXPECT_FLOAT_EQ(r.GetModelHeightY(), 0.25f);

    // A lettuce leaf raised 0.3 and scaled 2: its 0.1 box spans 0.2 .. 0.4.
    engine::GameObject* leaf = Child(f, model, "Leaf", {0.0f, 0.3f, 0.0f}, glm::vec3(2.0f));
    fixture::AddBox(*leaf, {0.5f, 0.1f, 0.5f}, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(r.GetModelHeightY(), 0.4f);

    // A sesame seed under the leaf, offset by both transforms: 0.3 + 2 × 0.1 = 0.5 ± 2 × 0.05.
    engine::GameObject* seed = Child(f, *leaf, "Seed", {0.0f, 0.1f, 0.0f});
    fixture::AddBox(*seed, glm::vec3(0.1f), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(r.GetModelHeightY(), 0.6f);

    // Hidden children and disabled renderers do not count.
    leaf->SetActive(false);
    EXPECT_FLOAT_EQ(r.GetModelHeightY(), 0.25f) << "the leaf and the seed under it are hidden";
    leaf->SetActive(true);
    seed->GetComponent<engine::ShapeRenderer>()->SetEnabled(false);
    EXPECT_FLOAT_EQ(r.GetModelHeightY(), 0.4f);
}

TEST(ReceiptModelHeight, ModelWithoutRenderersMeasuresZero) {
    GameFixture f;
    f.Launch();
    engine::GameObject& model = *f.Obj("template:Ingredient0");
    model.GetComponent<engine::ShapeRenderer>()->SetEnabled(false);
    EXPECT_EQ(f.gm().Get_Receipt(0)->GetModelHeightY(), 0.0f);
    Child(f, model, "Empty", {0.0f, 1.0f, 0.0f});
    EXPECT_EQ(f.gm().Get_Receipt(0)->GetModelHeightY(), 0.0f);
}

}  // namespace
