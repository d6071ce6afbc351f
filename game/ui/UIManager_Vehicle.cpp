/*
 * Runs the vehicle browser and two popups: a vehicle trial and a free gift of coins or cash, both
 * earned with a rewarded ad. The browser keeps its position in Mover_Selected, and each step,
 * purchase or equip ends in Mover_UISet, which rebuilds the model, texts and buttons from
 * GameManager. The popups store their offer in members when opened, and the ad's grant reads it
 * from there when the reward arrives. Browser and trial popup put their model in the same holder,
 * so the one drawn last replaces the other's.
 */
#include "game/ui/UIManager.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "engine/ui/UiActions.h"
#include "game/state/Mover.h"
#include "game/state/Pay_Sort.h"
#include "game/state/GameManager.h"
#include "game/ui/PanelParts.h"
#include "game/ui/Rotator.h"

namespace {

// The browser fades in and out.
constexpr float MoverFadeTime = 0.2f;
// Pop-ins of the two popups; both windows rest at PopupRestScale, not 1.
constexpr float FreeMoverPopScale = 1.510222f;
constexpr float FreeCPopScale = 1.565557f;
constexpr float PopupRestScale = 0.89394f;
// Length of the vehicle trial an ad buys.
constexpr float FreeMover_Time = 240.0f;
// Coin burst of a free coin gift, particles per second.
constexpr float FreeCoinBurstRate = 50.0f;

// Operations the scene's buttons invoke.
[[maybe_unused]] const bool kVehicleActionsRegistered =
    engine::UiActions::Register<UIManager>("Mover_On", &UIManager::Mover_On) &&
    engine::UiActions::Register<UIManager>("Mover_GoRight", &UIManager::Mover_GoRight) &&
    engine::UiActions::Register<UIManager>("Mover_GoLeft", &UIManager::Mover_GoLeft) &&
    engine::UiActions::Register<UIManager>("Mover_Buy", &UIManager::Mover_Buy) &&
    engine::UiActions::Register<UIManager>("Mover_Equip", &UIManager::Mover_Equip) &&
    engine::UiActions::Register<UIManager>("Mover_Exit", &UIManager::Mover_Exit) &&
    engine::UiActions::Register<UIManager>("FreeMover_Clicked", &UIManager::FreeMover_Clicked) &&
    engine::UiActions::Register<UIManager>("FreeMover_Off", &UIManager::FreeMover_Off) &&
    engine::UiActions::Register<UIManager>("FreeC_Play", &UIManager::FreeC_Play) &&
    engine::UiActions::Register<UIManager>("FreeC_Off", &UIManager::FreeC_Off);

// Without a GameManager the answer is no, so the texts fall back to English.
bool IsKorean() {
    return GameManager::Instance && GameManager::Instance->Get_isKorean();
}

}  // namespace

using panel_parts::Show;
using panel_parts::Write;
using panel_parts::WriteAmount;

void UIManager::Declare_Vehicle(engine::FieldList<UIManager>& f) {
    f.Field("FreeC_Object", &UIManager::FreeC_Object).Required().When("FreeC_Popup").StartsHidden()
        .Field("FreeC_Popup", &UIManager::FreeC_Popup)
        .Field("FreeC_CoinObject", &UIManager::FreeC_CoinObject).When("FreeC_Popup").Required()
        .Field("FreeC_CashObject", &UIManager::FreeC_CashObject).When("FreeC_Popup").Required()
        .Field("FreeC_NameText", &UIManager::FreeC_NameText).When("FreeC_Popup").Required()
        .Field("FreeC_CoinText", &UIManager::FreeC_CoinText).When("FreeC_Popup").Required()
        .Field("FreeC_CashText", &UIManager::FreeC_CashText).When("FreeC_Popup").Required()
        .Field("FreeMover_Object", &UIManager::FreeMover_Object).Required().When("FreeMover_Popup").StartsHidden()
        .Field("FreeMover_Popup", &UIManager::FreeMover_Popup)
        .Field("EffectText", &UIManager::EffectText).When("FreeMover_Popup").Required()
        .Field("Mover_Object", &UIManager::Mover_Object).StartsHidden()
        .Field("Mover_CG", &UIManager::Mover_CG).When("Mover_Object").Required()
        .Field("Mover_PrefabContent", &UIManager::Mover_PrefabContent).When({"Mover_Object", "FreeMover_Popup"}).Required()
        .Field("Mover_NameTexts", &UIManager::Mover_NameTexts).When("Mover_Object").Required()
        .Field("Mover_DescTexts", &UIManager::Mover_DescTexts).When("Mover_Object").Required()
        .Field("Mover_BuyButton", &UIManager::Mover_BuyButton).When("Mover_Object").Required()
        .Field("Mover_EquipButton", &UIManager::Mover_EquipButton).When("Mover_Object").Required()
        .Field("Mover_CashObject", &UIManager::Mover_CashObject).When("Mover_Object").Required()
        .Field("Mover_GoldObject", &UIManager::Mover_GoldObject).When("Mover_Object").Required()
        .Field("Mover_CashText", &UIManager::Mover_CashText).When("Mover_Object").Required()
        .Field("Mover_GoldText", &UIManager::Mover_GoldText).When("Mover_Object").Required()
        .Field("Mover_EquippedObject", &UIManager::Mover_EquippedObject).When("Mover_Object").Required()
        .Field("Mover_Camera", &UIManager::Mover_Camera).When("Mover_Object").Required().StartsDisabled();
}

// Replaces the holder's model with a clone of the catalogue's vehicle and returns the clone, or
// null when there is no holder, vehicle or copy. The old model goes first, so an index without a
// vehicle leaves the holder empty.
engine::GameObject* UIManager::Mover_ShowModel(int index) {
    engine::GameObject* content = Mover_PrefabContent.Get();
    if (!content) return nullptr;
    panel_parts::DestroyChildren(scene(), content);

    const GameManager* gm = GameManager::Instance;
    Mover* mover = gm ? gm->Get_Mover(index) : nullptr;
    if (!mover) return nullptr;
    // Keeps the template's local pose under the holder; the holder sits on a layer only
    // its cameras film, and the copy joins it so the preview never shows in the restaurant.
    engine::GameObject* copy = scene().Instantiate(mover->gameObject(), &content->transform());
    if (!copy) return nullptr;
    SetLayerRecursively(*copy, content->layer);
    if (Rotator* spin = copy->GetComponent<Rotator>()) spin->SetEnabled(true);
    return copy;
}

void UIManager::Mover_On() {
    if (Mover_Camera) Mover_Camera->SetEnabled(true);
    // The selection returns to the first vehicle before the redraw, whichever one was browsed last
    // or is ridden now.
    Mover_Selected = 0;
    if (engine::CanvasGroup* group = Mover_CG.Get()) {
        // Mover_Exit turns both flags off, so each opening must turn them back on or the browser
        // would fade in deaf to taps.
        group->interactable = true;
        group->blocksRaycasts = true;
        engine::Tween::Fade(*group, 0.0f, 1.0f, MoverFadeTime);
    }
    Show(Mover_Object, true);
    Mover_UISet();
}

void UIManager::Mover_UISet() {
    // Runs on every redraw, so the model is cloned anew even when only the buttons change.
    Mover_ShowModel(Mover_Selected);
    const GameManager* gm = GameManager::Instance;
    const Mover* mover = gm ? gm->Get_Mover(Mover_Selected) : nullptr;
    if (!mover) {
        // An empty catalogue: nothing to show, nothing to press but close.
        Write(Mover_NameTexts, "");
        Write(Mover_DescTexts, "");
        Show(Mover_EquipButton, false);
        Show(Mover_BuyButton, false);
        Show(Mover_EquippedObject, false);
        Show(Mover_GoldObject, false);
        Show(Mover_CashObject, false);
        return;
    }

    const std::string power = std::to_string(mover->Power());
    if (IsKorean()) {
        Write(Mover_NameTexts, mover->Name());
        Write(Mover_DescTexts, "속도 " + power + "% 증가");
    } else {
        Write(Mover_NameTexts, mover->NameE);
        Write(Mover_DescTexts, "Speed " + power + "%+");
    }

    // Ridden outranks owned: a vehicle on trial shows the equipped mark though it isn't owned.
    // Otherwise an owned one offers equip and an unowned one offers buy, so exactly one of the
    // three shows.
    const bool owned = mover->IsGetted();
    // A running trial's vehicle is the one ridden too.
    const bool ridden = gm->Get_CurMover() == Mover_Selected;
    Show(Mover_EquipButton, owned && !ridden);
    Show(Mover_BuyButton, !owned && !ridden);
    Show(Mover_EquippedObject, ridden);

    // The price shows whether the vehicle is owned or not.
    Show(Mover_GoldObject, false);
    Show(Mover_CashObject, false);
    switch (mover->Pay_Sort()) {
        case Pay_Sort::GOLD:
            Show(Mover_GoldObject, true);
            WriteAmount(Mover_GoldText, mover->Cost());
            break;
        case Pay_Sort::CASH:
            Show(Mover_CashObject, true);
            WriteAmount(Mover_CashText, mover->Cost());
            break;
        default: break;
    }
}

// Redraws only while the browser's object is active, so a change made elsewhere clones no model
// for a hidden panel. During the closing fade the object is still active and is redrawn.
void UIManager::Mover_Changed() {
    const engine::GameObject* browser = Mover_Object.Get();
    if (browser && browser->ActiveSelf()) Mover_UISet();
}

void UIManager::Mover_GoRight() {
    const int count = GameManager::Instance ? GameManager::Instance->Get_MoverCount() : 0;
    // Steps down the catalogue and wraps: with 5 vehicles, 3 goes to 2 and 0 goes to 4. An empty
    // catalogue leaves the selection as it is, since there is no index to wrap to.
    if (count > 0) Mover_Selected = Mover_Selected <= 0 ? count - 1 : Mover_Selected - 1;
    Mover_UISet();
}

void UIManager::Mover_GoLeft() {
    const int count = GameManager::Instance ? GameManager::Instance->Get_MoverCount() : 0;
    // The mirror of Mover_GoRight, stepping up: with 5 vehicles, 3 goes to 4 and 4 goes to 0. The
    // test also brings an index beyond the end back to 0.
    if (count > 0) Mover_Selected = Mover_Selected >= count - 1 ? 0 : Mover_Selected + 1;
    Mover_UISet();
}

void UIManager::Mover_Buy() {
    GameManager* gm = GameManager::Instance;
    const Mover* mover = gm ? gm->Get_Mover(Mover_Selected) : nullptr;
    // Its buy button is hidden once owned; a stray call must not charge twice. An AD
    // vehicle is only ridden on trial, from its popup.
    if (mover && !mover->IsGetted() && Shop_Pay(mover->Pay_Sort(), mover->Cost())) Mover_BuySuccess();
    Mover_UISet();
}

// Called once the price is paid. The vehicle is marked as owned before it is equipped, because
// equipping saves: in the other order that save would miss the purchase.
void UIManager::Mover_BuySuccess() {
    GameManager* gm = GameManager::Instance;
    Mover* mover = gm ? gm->Get_Mover(Mover_Selected) : nullptr;
    if (!mover) return;
    mover->IsGetted(true);
    // Set_CurMover's save, right after, stores the new ownership.
    Mover_Equip();
}

void UIManager::Mover_Equip() {
    // The ridden vehicle changes before the redraw, which compares it with the selection to show
    // the equipped mark.
    if (GameManager* gm = GameManager::Instance) gm->Set_CurMover(Mover_Selected, true);
    Mover_UISet();
}

void UIManager::Mover_Exit() {
    if (Mover_Camera) Mover_Camera->SetEnabled(false);
    engine::CanvasGroup* group = Mover_CG.Get();
    if (!group) {
        Show(Mover_Object, false);
        return;
    }
    // Closed means closed: a tap during the fade must not buy or ride anything.
    group->interactable = false;
    group->blocksRaycasts = false;
    // A Mover_On during the fade kills it, and with it this hide.
    const engine::Ref<engine::GameObject> panel = Mover_Object;
    // The callback captures a Ref to the panel and not this, so it needs nothing of the hub when
    // the fade ends. Hiding waits for that end, or the fade would not be seen.
    engine::Tween::Fade(*group, 0.0f, MoverFadeTime).OnComplete([panel] { Show(panel, false); });
}

// The index is checked before anything is stored or shown, so an unknown vehicle leaves the
// earlier offer and the model as they were.
void UIManager::FreeMover_On(int index) {
    const GameManager* gm = GameManager::Instance;
    const Mover* mover = gm ? gm->Get_Mover(index) : nullptr;
    if (!mover) {
        engine::Log::Warning("[UI] FreeMover_On: no vehicle " + std::to_string(index) + " in the catalogue");
        return;
    }
    // Kept for FreeMover_AdEnd, which runs after the ad and has no argument to get the index from.
    curFreeMover_Index = index;
    Mover_ShowModel(index);
    Show(FreeMover_Object, true);
    panel_parts::PopIn(FreeMover_Popup.Get(), FreeMoverPopScale, PopupRestScale);
    // The colour tag is left open: it runs to the end of the text.
    const std::string power = std::to_string(mover->Power());
    Write(EffectText, IsKorean() ? "속도 <color=green>" + power + "% 증가" : "Speed <color=green>" + power + "%+");
    RT_Camera_Render();
}

void UIManager::FreeMover_Clicked() {
    Shop_Show_Rewarded([](UIManager& ui) { ui.FreeMover_AdEnd(); });
}

// Grants the vehicle of the latest offer for FreeMover_Time. If FreeMover_On ran again while the
// ad was pending, the newer vehicle is the one granted.
void UIManager::FreeMover_AdEnd() {
    if (GameManager* gm = GameManager::Instance) gm->Time_Mover(FreeMover_Time, curFreeMover_Index);
}

void UIManager::FreeMover_Off() {
    Show(FreeMover_Object, false);
}

// Stores the gift for FreeC_Play, then shows it. The value goes unchanged into the text and later
// into the balance, as cash when isCash is set and as coins otherwise.
void UIManager::FreeC_On(bool isCash, int value) {
    FreeC_IsCash = isCash;
    FreeC_Value = value;
    Show(FreeC_Object, true);
    panel_parts::PopIn(FreeC_Popup.Get(), FreeCPopScale, PopupRestScale);
    // Both amounts are hidden first, as the popup may have shown the other currency last time.
    Show(FreeC_CoinObject, false);
    Show(FreeC_CashObject, false);
    const bool korean = IsKorean();
    if (isCash) {
        Write(FreeC_NameText, korean ? "무료 캐시" : "Free Cash");
        Show(FreeC_CashObject, true);
        WriteAmount(FreeC_CashText, value);
    } else {
        Write(FreeC_NameText, korean ? "무료 코인" : "Free Coin");
        Show(FreeC_CoinObject, true);
        WriteAmount(FreeC_CoinText, value);
    }
}

void UIManager::FreeC_Play() {
    // The gift is read when the reward arrives, as the popup shows it then.
    Shop_Show_Rewarded([](UIManager& ui) {
        // GameManager is tested before an effect plays, so no burst appears for a gift that can't
        // be added.
        GameManager* gm = GameManager::Instance;
        if (!gm) return;
        if (ui.FreeC_IsCash) {
            ui.Particle_CashGet(ui.FreeC_Value);
            gm->Add_Cash(ui.FreeC_Value);
        } else {
            if (engine::UIParticleEmitter* burst = ui.MoneyGet.Get()) {
                // The rate is set before each play, so a rate left on the emitter by another use
                // doesn't carry over. The coins are added even when there is no emitter.
                burst->rate = FreeCoinBurstRate;
                burst->Play();
            }
            gm->Add_Money(ui.FreeC_Value);
        }
    });
}

void UIManager::FreeC_Off() {
    Show(FreeC_Object, false);
}
