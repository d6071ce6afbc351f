/*
 * Checks how a gradient turns a time into a colour, and how gradients and render settings are
 * filled from JSON. Colour and alpha come from separate key lists, each interpolated on its own,
 * so one time can lie between two keys in one list and past the end of the other. The last test
 * passes parsed JSON through ReadDeclaredFields with a small reader that collects errors, then
 * checks the filled records through Evaluate and FogFactor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/render/Gradient.h"
#include "engine/render/RenderSettings.h"

using namespace engine;

namespace {

void ExpectColor(const Color& c, const Color& want) {
    EXPECT_NEAR(c.r, want.r, 1e-5f);
    EXPECT_NEAR(c.g, want.g, 1e-5f);
    EXPECT_NEAR(c.b, want.b, 1e-5f);
    EXPECT_NEAR(c.a, want.a, 1e-5f);
}

TEST(GradientTest, EvaluatesLinearlyAndClampsOutsideTheKeysAndZeroToOne) {
    Gradient g;
    // Unsorted on purpose: data need not list keys in order.
    g.colorKeys = {{{0, 0, 1, 1}, 1.0f}, {{1, 0, 0, 1}, 0.25f}, {{0, 1, 0, 1}, 0.5f}};
    // An alpha key lists its alpha first, then its time. At t = 0.375 the colour is halfway
    // between red at 0.25 and green at 0.5, while alpha has come 0.375 / 0.5 = 0.75 of the way
    // from 0 to 1.
    g.alphaKeys = {{0.0f, 0.0f}, {1.0f, 0.5f}};
    struct Case {
        float t;
        Color want;
    };
    const Case cases[] = {
        {0.0f, {1, 0, 0, 0}},          // before the first colour key: that key
        {0.25f, {1, 0, 0, 0.5f}},      // on a key
        {0.375f, {0.5f, 0.5f, 0, 0.75f}},
        {0.75f, {0, 0.5f, 0.5f, 1}},   // past the last alpha key: it holds
        {1.0f, {0, 0, 1, 1}},
        {-3.0f, {1, 0, 0, 0}},         // outside 0..1: the nearer end
        {7.0f, {0, 0, 1, 1}},
        {std::nanf(""), {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectColor(g.Evaluate(c.t), c.want);
    }
}

TEST(GradientTest, EmptyAndSingleKeyGradients) {
    Gradient empty;
    ExpectColor(empty.Evaluate(0.3f), Color::White());
    Gradient one;
    one.colorKeys = {{{0.2f, 0.4f, 0.6f, 0.0f}, 0.7f}};
    // With no alpha keys the result is opaque; the alpha of 0 inside the colour key is not used.
    for (float t : {0.0f, 0.7f, 1.0f}) ExpectColor(one.Evaluate(t), {0.2f, 0.4f, 0.6f, 1.0f});
    // Two keys at one time: a hard step, no division by zero.
    Gradient step;
    step.colorKeys = {{Color::Black(), 0.5f}, {Color::White(), 0.5f}};
    ExpectColor(step.Evaluate(0.25f), Color::Black());
    ExpectColor(step.Evaluate(0.75f), Color::White());
    // At the shared time itself the key listed later wins.
    ExpectColor(step.Evaluate(0.5f), Color::White());
}

// The smallest reader that lets a record be filled the way the scene loader fills it.
class JsonOnlyReader : public FieldReader {
public:
    void Error(std::string_view m) override { errors.emplace_back(m); }
    bool Failed() const override { return !errors.empty(); }
    void EnterField(std::string_view) override {}
    void EnterIndex(std::size_t) override {}
    void Leave() override {}
    // The JSON read in this test refers to no objects, components or assets, so the three
    // resolvers have nothing to look up and don't run their callbacks.
    void ResolveObject(const nlohmann::json&, std::function<void(GameObject*)>) override {}
    void ResolveComponent(const nlohmann::json&, const TypeInfo&, std::function<void(Component*)>) override {}
    Asset* ResolveAsset(const nlohmann::json&, const TypeInfo&) override { return nullptr; }
    std::vector<std::string> errors;
};

TEST(GradientTest, SceneDataFillsGradientsAndRenderSettings) {
    JsonOnlyReader reader;
    Gradient g;
    ReadDeclaredFields(RecordType<Gradient>(), &g,
                       nlohmann::json::parse(R"({"colorKeys": [{"color": "#000000", "time": 0},
                                                               {"color": "#ffffff", "time": 1}],
                                                 "alphaKeys": [{"alpha": 0.5, "time": 0}]})"),
                       reader);
    EXPECT_TRUE(reader.errors.empty());
    // Halfway from black to white is 0.5 in each channel, and the single alpha key holds for the
    // whole range.
    ExpectColor(g.Evaluate(0.5f), {0.5f, 0.5f, 0.5f, 0.5f});

    RenderSettings rs;
    ReadDeclaredFields(RecordType<RenderSettings>(), &rs,
                       nlohmann::json::parse(R"({"fog": true, "fogMode": 0, "fogStartDistance": 10, "fogEndDistance": 30})"), reader);
    EXPECT_TRUE(reader.errors.empty());
    EXPECT_FLOAT_EQ(rs.FogFactor(5.0f), 1.0f);
    // The factor falls from 1 at the start distance to 0 at the end distance: (30 - 20) / (30 -
    // 10) = 0.5. A factor of 1 means no fog.
    EXPECT_FLOAT_EQ(rs.FogFactor(20.0f), 0.5f);
    EXPECT_FLOAT_EQ(rs.FogFactor(40.0f), 0.0f);
    rs.fogMode = FogMode::Exponential;
    rs.fogDensity = 0.1f;
    // The exponent is density times distance, 0.1 * 10 = 1.
    EXPECT_NEAR(rs.FogFactor(10.0f), std::exp(-1.0f), 1e-6f);
    rs.fog = false;
    EXPECT_FLOAT_EQ(rs.FogFactor(1000.0f), 1.0f);
}

}  // namespace
