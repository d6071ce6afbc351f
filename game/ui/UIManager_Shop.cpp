/*
 * Runs the shop panel, its purchases and rewarded ads, and the popup that shows what was won. The
 * Shop_Focus methods open the panel through Shop_On, which rewrites the prices from GameManager,
 * then scroll to a section. Purchases go through Shop_Pay, which takes the price or sends the
 * player to the section of the missing currency; ad offers go through Shop_Show_Rewarded, which
 * runs a grant when the reward arrives. Coin packs and the chest end in Reward_Add, whose entries
 * pile up in the popup until Reward_Off clears them.
 */
#include "game/ui/UIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiActions.h"
#include "game/state/Inventory_Element.h"
#include "game/services/AdManager.h"
#include "game/ui/FaceChangeManager.h"
#include "game/state/GameManager.h"
#include "game/ui/WhiteEffectManager.h"
#include "game/ui/ScrollToTarget.h"
#include "game/ui/PanelParts.h"
#include "game/ui/UI_RewardElement.h"

namespace {

// The shop fades in over ShopFadeTime; the reward popup pops in from RewardPopScale.
constexpr float ShopFadeTime = 0.1f;
constexpr float RewardPopScale = 1.6275f;
// Draws before the chest settles for a piece the player owns already.
constexpr int ChestMaxDraws = 50;
constexpr int OutfitSlots = 4;

// Operations the scene's buttons invoke.
[[maybe_unused]] const bool kShopActionsRegistered =
    engine::UiActions::Register<UIManager>("Click_Cash", &UIManager::Click_Cash) &&
    engine::UiActions::Register<UIManager>("Shop_On", &UIManager::Shop_On) &&
    engine::UiActions::Register<UIManager>("Shop_Off", &UIManager::Shop_Off) &&
    engine::UiActions::Register<UIManager>("Shop_Focus_Cash", &UIManager::Shop_Focus_Cash) &&
    engine::UiActions::Register<UIManager>("Shop_Focus_Gold", &UIManager::Shop_Focus_Gold) &&
    engine::UiActions::Register<UIManager>("Shop_Focus_Chest", &UIManager::Shop_Focus_Chest) &&
    engine::UiActions::Register<UIManager>("Shop_Focus_Ad", &UIManager::Shop_Focus_Ad) &&
    engine::UiActions::Register<UIManager>("Shop_Focus_Reward", &UIManager::Shop_Focus_Reward) &&
    engine::UiActions::Register<UIManager>("Shop_Focus_Receipt", &UIManager::Shop_Focus_Receipt) &&
    engine::UiActions::Register<UIManager>("Shop_Gold_Buy", &UIManager::Shop_Gold_Buy) &&
    engine::UiActions::Register<UIManager>("Shop_Chest_Buy", &UIManager::Shop_Chest_Buy) &&
    engine::UiActions::Register<UIManager>("Shop_Gold_Ad", &UIManager::Shop_Gold_Ad) &&
    engine::UiActions::Register<UIManager>("Shop_Cash_Ad", &UIManager::Shop_Cash_Ad) &&
    engine::UiActions::Register<UIManager>("Shop_Buy_Face_Change", &UIManager::Shop_Buy_Face_Change) &&
    engine::UiActions::Register<UIManager>("Reward_Off", &UIManager::Reward_Off);

}  // namespace

using panel_parts::Show;
using panel_parts::WriteAmount;

void UIManager::Declare_Shop(engine::FieldList<UIManager>& f) {
    f.Field("Shop_Object", &UIManager::Shop_Object).StartsHidden()
        .Field("Shop_CG", &UIManager::Shop_CG).When("Shop_Object").Required()
        .Field("Shop_STT", &UIManager::Shop_STT).When("Shop_Object").Required()
        .Field("Shop_Gold_Buy_Reward_Texts", &UIManager::Shop_Gold_Buy_Reward_Texts).Required()
        .Field("Shop_Gold_Buy_Cost_Texts", &UIManager::Shop_Gold_Buy_Cost_Texts).Required().AtLeastAsLongAs("Shop_Gold_Buy_Reward_Texts")
        .Field("Shop_Chest_Cost_Text", &UIManager::Shop_Chest_Cost_Text).When("Shop_Object").Required()
        .Field("Shop_Ad_Gold_Text", &UIManager::Shop_Ad_Gold_Text).When("Shop_Object").Required()
        .Field("Shop_Ad_Cash_Text", &UIManager::Shop_Ad_Cash_Text).When("Shop_Object").Required()
        .Field("Shop_Face_Change_Text", &UIManager::Shop_Face_Change_Text).When("Shop_Object").Required()
        .Field("Reward_Object", &UIManager::Reward_Object).When("Shop_Object").Required().StartsHidden()
        .Field("Reward_Content", &UIManager::Reward_Content).When("Shop_Object").Required()
        .Field("Reward_Prefab", &UIManager::Reward_Prefab).Carries<UI_RewardElement>().When("Shop_Object").Required();
}

// ---------------------------------------------------------------- the two purchase patterns

bool UIManager::Shop_Pay(::Pay_Sort currency, int price) {
    // Returns true only after the price has been taken, so the caller may hand over the goods
    // right away. A sort other than GOLD or CASH, such as AD, is refused without opening anything.
    GameManager* gm = GameManager::Instance;
    if (!gm || (currency != ::Pay_Sort::GOLD && currency != ::Pay_Sort::CASH)) return false;
    const bool coins = currency == ::Pay_Sort::GOLD;
    // A balance equal to the price is enough: 100 coins pay a price of 100, while 99 open the shop
    // at the coin section and return false with nothing taken. Callers in other panels get this
    // change of screen too.
    if ((coins ? gm->Get_CurMoney() : gm->Get_CurCash()) < price) {
        if (coins) Shop_Focus_Gold();
        else Shop_Focus_Cash();
        return false;
    }
    if (coins) gm->Minus_Money(price);
    else gm->Minus_Cash(price);
    return true;
}

// The grant gets the live UIManager as its argument and must use that instead of capturing this.
// It may run later or not at all, so whatever depends on the reward belongs inside it and not
// after the call. Without an ad service it is dropped.
void UIManager::Shop_Show_Rewarded(std::function<void(UIManager&)> grant) {
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        engine::Log::Warning("[Ads] no ad service in the scene; the rewarded ad is not shown");
        return;
    }
    // The reward lands between frames, maybe after this hub is gone.
    engine::Ref<UIManager> self(this);
    ads->ShowRewarded([self, grant = std::move(grant)](const engine::AdReward&) {
        if (UIManager* ui = self.Get()) grant(*ui);
    });
}

// ---------------------------------------------------------------- the panel

void UIManager::Click_Cash() {
    Shop_Focus_Cash();
}

// Every call writes the texts anew, also when the shop is open already. Without a GameManager the
// panel still opens, with the texts it had.
void UIManager::Shop_On() {
    Show(Shop_Object, true);
    if (engine::CanvasGroup* group = Shop_CG.Get()) engine::Tween::Fade(*group, 0.0f, 1.0f, ShopFadeTime);
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    for (std::size_t i = 0; i < Shop_Gold_Buy_Reward_Texts.size(); ++i) {
        const int pack = static_cast<int>(i);
        WriteAmount(Shop_Gold_Buy_Reward_Texts[i], gm->Get_Shop_Gold_Buy_Reward(pack));
        // Guards the index when there are fewer cost texts than reward texts; that pack then shows
        // its reward alone.
        if (i < Shop_Gold_Buy_Cost_Texts.size()) WriteAmount(Shop_Gold_Buy_Cost_Texts[i], gm->Get_Shop_Gold_Buy_Cost(pack));
    }
    WriteAmount(Shop_Chest_Cost_Text, gm->Get_Shop_Chest_Cost());
    WriteAmount(Shop_Ad_Cash_Text, gm->Get_Shop_Cash_Ad_Reward());
    WriteAmount(Shop_Ad_Gold_Text, gm->Get_Shop_Gold_Ad_Reward());
    WriteAmount(Shop_Face_Change_Text, gm->Get_Shop_Face_Change_Cost());
}

void UIManager::Shop_Off() {
    Show(Shop_Object, false);
}

// The section comes as a pointer to member because the scroller that holds the target is looked up
// only here. Since Shop_On runs first, jumping between sections of an open shop repeats the fade
// and the price refresh; without a scroller the shop merely opens.
void UIManager::Shop_Focus(engine::Ref<engine::RectTransform> ScrollToTarget::*section) {
    Shop_On();
    if (::ScrollToTarget* scroller = Shop_STT.Get()) scroller->ScrollTo(((*scroller).*section).Get(), true);
}

void UIManager::Shop_Focus_Cash() {
    Shop_Focus(&ScrollToTarget::CashRT);
}

void UIManager::Shop_Focus_Gold() {
    Shop_Focus(&ScrollToTarget::GoldRT);
}

void UIManager::Shop_Focus_Chest() {
    Shop_Focus(&ScrollToTarget::ChestRT);
}

void UIManager::Shop_Focus_Ad() {
    Shop_Focus(&ScrollToTarget::AdRT);
}

void UIManager::Shop_Focus_Reward() {
    Shop_Focus(&ScrollToTarget::RewardRT);
}

void UIManager::Shop_Focus_Receipt() {
    Shop_Focus(&ScrollToTarget::ReceiptRT);
}

// ---------------------------------------------------------------- purchases

void UIManager::Shop_Gold_Buy(int index) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    // Both numbers are read before the payment, so the coins added and the amount in the popup are
    // one value. A refused payment leaves the method before any coins are added.
    const int price = gm->Get_Shop_Gold_Buy_Cost(index);
    const int coins = gm->Get_Shop_Gold_Buy_Reward(index);
    if (!Shop_Pay(::Pay_Sort::CASH, price)) return;
    gm->Add_Money(coins);
    Reward_Add(gm->ICON_GOLD, true, Get_NumberSet(coins));
}

void UIManager::Shop_Chest_Buy(int index) {
    // The button's argument picks the way to pay: 0 takes the chest's cash price, any other number
    // asks for a rewarded ad. Both ways end in Reward_Chest, which therefore takes no payment
    // itself.
    if (index != 0) {
        Shop_Show_Rewarded([](UIManager& ui) { ui.Reward_Chest(); });
        return;
    }
    GameManager* gm = GameManager::Instance;
    if (gm && Shop_Pay(::Pay_Sort::CASH, gm->Get_Shop_Chest_Cost())) Reward_Chest();
}

void UIManager::Reward_Chest() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    engine::Random& random = scene().Random();
    // The slot is drawn first, so a piece of a small slot is likelier than one of a big slot.
    Inventory_Element* result = nullptr;
    // Draws until a piece not yet owned turns up. With slots of 5 and 20 pieces, drawn evenly, a
    // piece of the first has a chance of 1/4 x 1/5 = 1/20 per draw and one of the second 1/4 x
    // 1/20 = 1/80. A piece may be drawn repeatedly, and the limit ends the loop when owned ones
    // keep coming.
    for (int draw = 0; draw < ChestMaxDraws; ++draw) {
        const auto slot = static_cast<::Inv_Sort>(random.Range(0, OutfitSlots));
        const int count = gm->Get_Inv_Count(slot);
        const int index = random.Range(0, count > 0 ? count : 1);
        Inventory_Element* piece = gm->Get_Inv_Element(slot, index);
        // An empty slot draws nothing: the scene data is meant to fill every slot.
        if (!piece) continue;
        result = piece;
        if (!piece->IsGetted()) {
            // Stored with the next save, which the outfit panel's redraw reads.
            piece->IsGetted(true);
            break;
        }
    }
    // Every piece owned: the last draw is shown and nothing changes.
    if (result) Reward_Add(result->Get_Icon(), false, "");
}

void UIManager::Shop_Gold_Ad() {
    // The amount is read when the reward arrives, not when the button is pressed. The coins are
    // added without the reward popup.
    Shop_Show_Rewarded([](UIManager&) {
        if (GameManager* gm = GameManager::Instance) gm->Add_Money(gm->Get_Shop_Gold_Ad_Reward());
    });
}

void UIManager::Shop_Cash_Ad() {
    Shop_Show_Rewarded([](UIManager&) {
        if (GameManager* gm = GameManager::Instance) gm->Add_Cash(gm->Get_Shop_Cash_Ad_Reward());
    });
}

void UIManager::Shop_Buy_Face_Change() {
    GameManager* gm = GameManager::Instance;
    // The payment comes last in the condition, so without a GameManager nothing is charged, and
    // the editor opens only once the price is taken.
    if (!gm || !Shop_Pay(::Pay_Sort::CASH, gm->Get_Shop_Face_Change_Cost())) return;
    // The shop stays open beneath the editor.
    if (FaceChangeManager* face = FaceChangeManager::Instance) face->On(false);
}

// ---------------------------------------------------------------- the reward popup

void UIManager::Reward_On() {
    Show(Reward_Object, true);
    panel_parts::PopIn(Reward_Object.Get(), RewardPopScale);
}

// Opens the popup and adds one entry; entries of earlier calls stay until Reward_Off. With
// IsHaveText the entry shows icon and text, as for coin packs; without it only the icon, as for
// the chest. The popup and the flash come before the prefab check, so they appear even when no
// entry can be made.
void UIManager::Reward_Add(engine::Sprite* Icon, bool IsHaveText, const std::string& text) {
    Reward_On();
    if (WhiteEffectManager* white = WhiteEffectManager::Instance) white->On();
    engine::GameObject* prefab = Reward_Prefab.Get();
    engine::GameObject* content = Reward_Content.Get();
    if (!prefab || !content) return;
    engine::GameObject* entry = scene().Instantiate(*prefab, &content->transform());
    UI_RewardElement* element = entry->GetComponent<UI_RewardElement>();
    if (!element) return;
    engine::GameObject* onlyIcon = element->OnlyIcon ? &element->OnlyIcon->gameObject() : nullptr;
    if (element->WithTextObject) element->WithTextObject->SetActive(IsHaveText);
    if (onlyIcon) onlyIcon->SetActive(!IsHaveText);
    if (IsHaveText) {
        if (element->WT_Icon) element->WT_Icon->sprite = Icon;
        if (element->WT_Text) element->WT_Text->text = text;
    } else if (element->OnlyIcon) {
        element->OnlyIcon->sprite = Icon;
    }
}

void UIManager::Reward_Off() {
    // The entries go before the popup hides, so the next Reward_Add starts from an empty list.
    if (engine::GameObject* content = Reward_Content.Get()) {
        engine::Transform& parent = content->transform();
        // Destroy detaches at once, so from the last child to the first.
        for (int i = parent.ChildCount() - 1; i >= 0; --i)
            if (engine::Transform* child = parent.GetChild(i)) scene().Destroy(&child->gameObject());
    }
    Show(Reward_Object, false);
}
