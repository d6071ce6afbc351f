/*
 * Runs the HUD: money and cash counters, toast, shop badge, work-progress indicator, particle
 * bursts and tutorial display, all by writing into scene objects held as references. Awake
 * publishes the shared Instance, and Start then builds the jukebox, outfit and ingredient rows.
 * After that only the badge is polled each frame; the rest changes when other code calls in. Most
 * methods test a reference before using it, so an absent object drops that one effect and the
 * remaining steps still run.
 */
#include "game/ui/UIManager.h"

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "engine/ui/UiActions.h"
#include "engine/ui/Utf8.h"
#include "game/ExecutionOrder.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/ui/RT_CameraOnDemandRenderer.h"
#include "game/services/SequentialFreeRewards.h"
#include "game/ui/CameraAlarmManager.h"
#include "game/state/GameManager.h"
#include "game/restaurant/player/Player.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/PanelParts.h"
#include "game/services/TimedRewardButton.h"
#include "game/restaurant/CustomerManager.h"

ENGINE_REGISTER_COMPONENT_ORDER(UIManager, kOrder_UIManager)

namespace {

// Counter flash: green at once, back to white over FlashTime after FlashDelay.
constexpr float FlashDelay = 0.2f;
constexpr float FlashTime = 0.3f;
// Toast: pops in from ToastScale over ToastPopTime; fades over ToastFadeTime after
// its length / ToastCharsPerSecond seconds.
constexpr float ToastScale = 2.0f;
constexpr float ToastPopTime = 0.2f;
constexpr float ToastFadeTime = 0.2f;
constexpr float ToastCharsPerSecond = 2.5f;
// The tutorial's first fly-over.
constexpr float TutorialFocusTime = 3.5f;

// Operations the scene's buttons invoke.
[[maybe_unused]] const bool kUiActionsRegistered =
    engine::UiActions::Register<UIManager>("RT_Camera_Render", &UIManager::RT_Camera_Render);

}  // namespace

void UIManager::Declare(engine::FieldList<UIManager>& f) {
    // TimedRewardButtons and SFR are the two entries here without Required. Update tolerates both
    // being empty: the badge then has nothing from that source to light it.
    f.Field("Tutorial_Foucs", &UIManager::Tutorial_Foucs).Required()
        .Field("Tutorial_GiveMoney", &UIManager::Tutorial_GiveMoney).Required()
        .Field("Tutorial_Arrows", &UIManager::Tutorial_Arrows).Required().MinCount(3).StartsHidden()
        .Field("Tutorial_CustomerManager", &UIManager::Tutorial_CustomerManager).Carries<CustomerManager>().Required().StartsHidden()
        .Field("ButtonSet", &UIManager::ButtonSet).Required()
        .Field("RCODR", &UIManager::RCODR).Required()
        .Field("Shop_Alert", &UIManager::Shop_Alert).Required()
        .Field("TimedRewardButtons", &UIManager::TimedRewardButtons)
        .Field("SFR", &UIManager::SFR)
        .Field("AlarmObject", &UIManager::AlarmObject).Required()
        .Field("AlarmText", &UIManager::AlarmText).Required()
        .Field("AlarmCG", &UIManager::AlarmCG).Required()
        .Field("EventWait_Object", &UIManager::EventWait_Object).Required()
        .Field("EventWait_IconObject", &UIManager::EventWait_IconObject).Required()
        .Field("EventWait_Icon", &UIManager::EventWait_Icon).Required()
        .Field("EventWait_Bar", &UIManager::EventWait_Bar).Required()
        .Field("MoneyText", &UIManager::MoneyText).Required()
        .Field("CashText", &UIManager::CashText).Required()
        .Field("MoneyGet", &UIManager::MoneyGet).Required()
        .Field("CashGet", &UIManager::CashGet).Required()
        .Field("MaxObject", &UIManager::MaxObject).Required()
        // A loaded game never touches the hint: the scene starts it cleared.
        .Field("Tutorial_Text", &UIManager::Tutorial_Text)
        .Required()
        .Satisfies([](const UIManager&, const engine::Ref<engine::Text>& hint) {
            // A null reference passes this check, because its absence is Required's concern; only
            // a hint that already carries text is rejected.
            return hint && !hint->text.empty() ? std::string("must start empty") : std::string();
        });
    Declare_Shop(f);
    Declare_Upgrade(f);
    Declare_Recipe(f);
    Declare_RecipeMaker(f);
    Declare_Outfit(f);
    Declare_Vehicle(f);
    Declare_JukeBox(f);
}

void UIManager::Awake() {
    Instance = this;
    // Applied here as well as in AlarmStart, so the toast group lets touches through even before
    // the first message.
    Alarm_PassPointerThrough();
}

void UIManager::OnDestroy() {
    // Cleared only while it still points here. If another UIManager has since run its Awake,
    // Instance belongs to that one, and destroying this one must not take it away.
    if (Instance == this) Instance = nullptr;
}

void UIManager::Start() {
    JukeBox_Set();
    Inv_Set();
    ReceiptM_Set();
}

void UIManager::Update() {
    engine::GameObject* badge = Shop_Alert.Get();
    if (!badge) return;
    // Shown exactly when some timed button is out of its cooldown or some chain step can
    // be claimed; set once with the result, since a hide and show within the frame shows nothing.
    bool lit = false;
    for (const auto& button : TimedRewardButtons)
        if (button && button->lockObject && !button->lockObject->ActiveInHierarchy()) lit = true;
    if (const SequentialFreeRewards* chain = SFR.Get())
        for (const RewardStep& step : chain->steps)
            if (step.claimableObject && step.claimableObject->ActiveInHierarchy()) lit = true;
    // Compares the badge's own flag, the one SetActive changes. ActiveInHierarchy would read false
    // under an inactive parent, and a lit badge would then be activated again every frame.
    if (badge->ActiveSelf() != lit) badge->SetActive(lit);
}

std::string UIManager::Get_NumberSet(int value) {
    // Millions are tested first because every such value also passes the K test. 2500000 gives
    // "2.50M", 1500 gives "1.50K" and 999 stays "999". Negative amounts fail both tests and print
    // in full, so -5000 gives "-5000".
    if (value >= M) return NumberFormat::Decimal(value, -6, 2) + "M";
    if (value >= K) return NumberFormat::Decimal(value, -3, 2) + "K";
    return std::to_string(value);
}

// Changes the text only; the green flash is a separate call to Anim_Get_Money, so setting a
// balance does not flash by itself.
void UIManager::Set_Money(int value) {
    if (MoneyText) MoneyText->text = Get_NumberSet(value);
}

void UIManager::Set_Cash(int value) {
    if (CashText) CashText->text = Get_NumberSet(value);
}

void UIManager::Anim_Get(engine::Text* label) {
    if (!label) return;
    label->color = {0.0f, 1.0f, 0.0f, 1.0f};
    // A gain during a running flash starts it over from green.
    engine::Tween::Kill(*label);
    // The lambdas capture the label pointer by value because the tween runs on after this call
    // returns. One gain shows for 0.2 + 0.3 = 0.5 s in total.
    engine::Tween::ColorTo(
        *label, [label] { return label->color; }, [label](const engine::Color& c) { label->color = c; },
        engine::Color::White(), FlashTime)
        .SetDelay(FlashDelay);
}

void UIManager::Anim_Get_Money() {
    Anim_Get(MoneyText.Get());
}

void UIManager::Anim_Get_Cash() {
    Anim_Get(CashText.Get());
}

void UIManager::Alarm_PassPointerThrough() {
    if (engine::CanvasGroup* group = AlarmCG.Get()) group->blocksRaycasts = false;
}

void UIManager::AlarmStart(const std::string& text) {
    if (AlarmObject) AlarmObject->SetActive(true);
    if (AlarmText) AlarmText->text = text;
    panel_parts::PopIn(AlarmObject.Get(), ToastScale, 1.0f, ToastPopTime);
    if (engine::CanvasGroup* group = AlarmCG.Get()) {
        Alarm_PassPointerThrough();
        // Reading time by length, in UTF-16 units as the text's length counts them.
        const float delay = static_cast<float>(engine::utf8::LengthUtf16(text)) / ToastCharsPerSecond;
        // A message of 10 units waits 10 / 2.5 = 4 s and is gone at 4.2 s. A character outside the
        // Basic Multilingual Plane counts as two units. Empty text has no delay, so its fade
        // overlaps the pop-in.
        engine::Tween::Fade(*group, 1.0f, 0.0f, ToastFadeTime).SetDelay(delay);
    }
}

void UIManager::Particle_CashGet(int value) {
    if (!CashGet) return;
    // The rate is written before Play so that the burst starts with this gain's value and not the
    // previous one's.
    CashGet->rate = static_cast<float>(value);
    CashGet->Play();
}

void UIManager::RT_Camera_Render() {
    if (RCODR) RCODR->RenderAllOnce();
}

void UIManager::On_ButtonSet() {
    if (ButtonSet) ButtonSet->SetActive(true);
}

void UIManager::Off_ButtonSet() {
    if (ButtonSet) ButtonSet->SetActive(false);
}

// Activates the object that carries the CustomerManager and nothing else; the button bar and the
// hint line are handled by Tutorial_Real_End.
void UIManager::Tutorial_End() {
    if (Tutorial_CustomerManager) Tutorial_CustomerManager->SetActive(true);
}

void UIManager::Off_Tutorial_GiveMoney() {
    if (Tutorial_GiveMoney) Tutorial_GiveMoney->SetActive(false);
}

void UIManager::Set_Tutorial_Arrows(int index) {
    // Hiding comes before the range check, so at most one arrow is left showing and an index
    // outside the list, such as -1, simply hides them all.
    Disable_All_Tutorial_Arrows();
    if (index < 0 || index >= static_cast<int>(Tutorial_Arrows.size())) return;
    if (auto& arrow = Tutorial_Arrows[static_cast<std::size_t>(index)]) arrow->SetActive(true);
}

void UIManager::Disable_All_Tutorial_Arrows() {
    for (auto& arrow : Tutorial_Arrows)
        if (arrow) arrow->SetActive(false);
}

void UIManager::Tutorial_Real_End() {
    On_ButtonSet();
    Set_Tutorial_Text("");
}

void UIManager::Tutorial_Focusing() {
    GameManager* gm = GameManager::Instance;
    engine::GameObject* player = nullptr;
    // Prefers the object of the live Player component and falls back to the stored player object
    // when there is none. Without a GameManager the pointer stays null and is passed on as it is.
    if (gm) player = gm->Get_Player() ? &gm->Get_Player()->gameObject() : gm->Get_PlayerObject();
    if (CameraAlarmManager* flyOver = CameraAlarmManager::Instance)
        flyOver->Request(player, Tutorial_Foucs.Get(), TutorialFocusTime, 0);
    // Set whether or not a fly-over could be requested. A missing GameManager selects the English
    // line.
    Set_Tutorial_Text(gm && gm->Get_isKorean() ? "테이블을 구입하세요" : "Buy a Table");
}

void UIManager::EventWait_On(engine::Sprite* icon, float bar, float scale) {
    // The scale applies to the icon object alone, equally on all axes, leaving the bar its size.
    if (EventWait_IconObject) EventWait_IconObject->transform().SetLocalScale({scale, scale, scale});
    if (EventWait_Object) EventWait_Object->SetActive(true);
    if (EventWait_Icon) EventWait_Icon->sprite = icon;
    // Passed on unclamped, so callers supply the filled fraction, for example 0.5 for half.
    // Calling again while the indicator is shown just overwrites the values, which is how progress
    // advances.
    if (EventWait_Bar) EventWait_Bar->fillAmount = bar;
}

void UIManager::EventWait_Off() {
    // Icon, scale and fill keep their last values while hidden; the next EventWait_On rewrites all
    // of them.
    if (EventWait_Object) EventWait_Object->SetActive(false);
}

void UIManager::Particle_MoneyGet(float value) {
    if (!MoneyGet) return;
    // A pile item's 0.2 becomes a rate of 20 particles per second, whereas Particle_CashGet uses
    // its value unscaled.
    MoneyGet->rate = value * 100.0f;
    MoneyGet->Play();
}

void UIManager::MaxObject_On() {
    if (MaxObject) MaxObject->SetActive(true);
}

void UIManager::MaxObject_Off() {
    if (MaxObject) MaxObject->SetActive(false);
}

void UIManager::Set_Tutorial_Text(const std::string& text) {
    if (Tutorial_Text) Tutorial_Text->text = text;
}

