/*
 * Drives the slider, the input field and the particle emitter as a running game would, through
 * queued pointer, text and key events and fixed ticks. Events pushed into UiInputSystem wait until
 * the next Tick, which handles them in the order they were pushed, so a test can queue a click and
 * the typing that depends on it together. Values set from code are checked at once, without a
 * tick. Pointer positions are screen pixels from the lower-left corner of a 720 x 1280 screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "engine/ui/UiInputSystem.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::AddRect;
using uitest::Box;

namespace {

// Both pointers are borrowed from the scene that built the bar and are valid only as long as it
// lives.
struct Bar {
    Slider* slider;
    RectTransform* fill;
};

// A 400-wide level bar in the middle of the screen, its fill stretched over its fill area.
Bar MakeBar(Scene& scene) {
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    RectTransform* root = AddRect(scene, "Bar", &canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 40}, {0, 0}});
    root->gameObject().AddComponent<Image>();
    RectTransform* area = AddRect(scene, "FillArea", &root->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // The fill starts with no width: its anchors meet at the left edge and its size is zero. Any
    // width a test reads therefore comes from the slider.
    RectTransform* fill = AddRect(scene, "Fill", &area->transform(), {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    fill->gameObject().AddComponent<Image>();
    Bar b;
    b.slider = root->gameObject().AddComponent<Slider>();
    b.slider->fillRect = fill;
    b.fill = fill;
    return b;
}

}  // namespace

TEST(ControlsTest, SliderValueIsClampedAndShownByTheFill) {
    Scene scene;
    Bar b = MakeBar(scene);
    std::vector<float> changes;
    // Records each report, so the comparison below checks both the values and how many there were.
    b.slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    b.slider->SetValue(0.25f);
    EXPECT_NEAR(b.fill->Size().x, 100.0f, 1e-3f);
    b.slider->SetValue(0.25f);  // unchanged: no report
    // 3 is clamped to 1 before it is reported, so listeners see 1.
    b.slider->SetValue(3.0f);
    EXPECT_FLOAT_EQ(b.slider->Value(), 1.0f);
    EXPECT_NEAR(b.fill->Size().x, 400.0f, 1e-3f);
    // Changes the value but must leave no entry in the list, which is why the list ends at 1 and
    // not at 0.5.
    b.slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.0f}));

    // Pressing on the bar sets the value under the pointer, and dragging has no threshold.
    auto& input = scene.System<UiInputSystem>();
    // The 400-wide bar is centred on a 720-wide screen, so its left edge is at 360 - 200 = 160.
    // The press at 260 means 100 / 400 = 0.25, and the two-pixel move makes it 102 / 400 = 0.255.
    input.PushPointerDown({160.0f + 100.0f, 640.0f});
    input.PushPointerMove({160.0f + 102.0f, 640.0f});
    scene.Tick(1.0f / 64);
    EXPECT_NEAR(b.slider->Value(), 102.0f / 400.0f, 1e-4f);
    // Ends the press before the next part, so the later click starts from a released pointer.
    input.PushPointerUp({160.0f + 102.0f, 640.0f});
    scene.Tick(1.0f / 64);

    b.slider->interactable = false;
    // This click would give 300 / 400 = 0.75 on a live slider; the value has to stay at 0.255.
    input.PushClick({160.0f + 300.0f, 640.0f});
    scene.Tick(1.0f / 64);
    EXPECT_NEAR(b.slider->Value(), 102.0f / 400.0f, 1e-4f);
}

TEST(ControlsTest, InputFieldTakesTypedTextUpToItsLimit) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    RectTransform* rt = AddRect(scene, "Name", &canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60}, {0, 0}});
    rt->gameObject().AddComponent<Image>();
    RectTransform* labelRect = AddRect(scene, "Text", &rt->transform());
    auto* label = labelRect->gameObject().AddComponent<Text>();
    label->raycastTarget = false;
    RectTransform* hintRect = AddRect(scene, "Placeholder", &rt->transform());
    auto* hint = hintRect->gameObject().AddComponent<Text>();
    auto* field = rt->gameObject().AddComponent<InputField>();
    field->textComponent = label;
    field->placeholder = hint;
    // The limit counts UTF-16 units: each Hangul syllable takes one and the emoji two.
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](std::string s) { ended.push_back(std::move(s)); });

    auto& input = scene.System<UiInputSystem>();
    input.PushText("ignored");  // nothing is focused yet
    input.PushClick({360.0f, 640.0f});
    input.PushText("버거🍔");
    input.PushText("\n!");
    // One tick works through the whole queue: the first text is dropped for want of focus, the
    // click focuses the field, and the two texts after it are typed.
    scene.Tick(1.0f / 64);
    ASSERT_TRUE(field->IsFocused());
    // 2 + 2 units, then "!" makes 5; a line break is not text.
    EXPECT_EQ(field->GetText(), "버거🍔!");
    EXPECT_EQ(label->text, "버거🍔!|") << "a caret at the end while typing";
    EXPECT_FALSE(hint->Enabled());

    input.PushText("x");  // over the limit
    // The field is full, so "x" is dropped. The first backspace then removes "!" and the second
    // the whole emoji, both of its units at once.
    input.PushKey(UiKey::Backspace);
    input.PushKey(UiKey::Backspace);
    scene.Tick(1.0f / 64);
    EXPECT_EQ(field->GetText(), "버거");

    // A press elsewhere ends the edit with the text.
    input.PushClick({10.0f, 10.0f});
    scene.Tick(1.0f / 64);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"버거"});
    EXPECT_EQ(label->text, "버거") << "no caret once the edit ends";

    // Code sets text through the same limit, without splitting the emoji.
    field->SetText("ab🍔🍔");
    EXPECT_EQ(field->GetText(), "ab🍔");
    field->SetText("");
    EXPECT_TRUE(hint->Enabled());
    // Focused and empty: the caret alone, the placeholder out of its way.
    input.PushClick({360.0f, 640.0f});
    scene.Tick(1.0f / 64);
    EXPECT_EQ(label->text, "|");
    EXPECT_FALSE(hint->Enabled());
}

TEST(ControlsTest, ParticleEmitterCountsPlaysAndEmitsAtItsRate) {
    Scene scene;
    Canvas* canvas = uitest::MakeOverlayCanvas(scene);
    RectTransform* rt = AddRect(scene, "MoneyGet", &canvas->transform());
    auto* emitter = rt->gameObject().AddComponent<UIParticleEmitter>();
    emitter->duration = 0.5f;
    emitter->lifetime = 2.0f;
    emitter->rate = 0.2f * 100.0f;
    emitter->Play();
    // 64 ticks of 1/64 make exactly one second, since 1/64 has an exact binary form. Emission ends
    // after half of it, and with a lifetime of 2 seconds all ten particles are still alive.
    for (int i = 0; i < 64; ++i) scene.Tick(1.0f / 64);
    EXPECT_EQ(emitter->PlayCount(), 1);
    EXPECT_EQ(emitter->EmittedCount(), 10);  // 20 per second for half a second
    EXPECT_FALSE(emitter->IsEmitting());
    EXPECT_EQ(emitter->Particles().size(), 10u);
    EXPECT_FALSE(emitter->raycastTarget);

    emitter->Play();
    // Two plays in a row both count as plays, yet the emitted total rises by only ten, from 10 to
    // 20.
    emitter->Play();
    EXPECT_EQ(emitter->PlayCount(), 3);
    // Three seconds outlast the last particle, which is born by 0.5 s and gone by 2.5 s.
    for (int i = 0; i < 192; ++i) scene.Tick(1.0f / 64);
    EXPECT_EQ(emitter->EmittedCount(), 20);
    EXPECT_FALSE(emitter->IsAlive());
}
