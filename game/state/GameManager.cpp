/*
 * Keeps the shared state of a running game and turns it into the numbers and objects other code
 * asks for. Awake publishes Instance and fills the level and selection lists; Start then loads a
 * saved game or sets up a new one and applies the result through the ordinary setters, so music,
 * vehicle and outfit take effect. Setters change the value first, then tell the UI or the player,
 * and many end in SAVE. Update drives the vehicle trial and the periodic save. Recipes hold
 * indexes into Receipts, from which weights, heights and the stacked burger objects are worked
 * out.
 */
#include "game/state/GameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/time/FrameTime.h"
#include "game/state/Burger.h"
#include "game/restaurant/Cashier.h"
#include "game/ExecutionOrder.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/restaurant/Table.h"
#include "game/ui/FaceChangeManager.h"
#include "game/state/StoreManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WhiteEffectManager.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/restaurant/part_time_job/PartTimeJob_BurgerHand.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cashier.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cleaner.h"
#include "game/restaurant/player/Player.h"

ENGINE_REGISTER_COMPONENT_ORDER(GameManager, kOrder_GameManager)

namespace {

constexpr float kPeriodicSave = 0.3f;
// Local height of the lowest ingredient in a built burger. It is not kBunGap, which goes into
// recipe heights: for the same ingredients the top bun of Make_Burger_Object sits 0.0007 above
// what Receipt_Height returns.
constexpr float kFirstLayerY = 0.1007f;
constexpr float kBunGap = 0.1f;

// The sign is tested before callers cast to size_t, where a negative index would turn into a huge
// one.
template <class T>
bool InRange(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

// The pointer leads into the vector's own storage, so it must not be kept across anything that
// grows the list; a pointer to a recipe can dangle after the next Add_Burger.
template <class T>
T* At(std::vector<T>& list, int index) {
    return InRange(list, index) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// The 0 for a bad index looks like a stored 0, so a caller that must tell them apart checks the
// count first. As a level, 0 lies one step below the base value in the formulas further down.
int ValueAt(const std::vector<int>& list, int index) {
    return InRange(list, index) ? list[static_cast<std::size_t>(index)] : 0;
}

// Callers add in 64 bits and narrow only here, because a signed 32-bit overflow would be
// undefined. A balance of 2147483600 plus 100 gives 2147483700 and is stored as 2147483647.
std::int32_t Saturate(std::int64_t value) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, lo, hi));
}

}  // namespace

namespace {
// A new game wears piece 0 of every outfit slot, which only an owned piece allows.
std::string WearsPieceZero(const GameManager&, const std::vector<Inventory_Element>& pieces) {
    // The returned text is the complaint, and an empty string means the list is accepted.
    // Emptiness is tested first because pieces[0] needs an element.
    if (pieces.empty()) return "empty, needs piece 0";
    return pieces[0].IsGetted() ? std::string() : "piece 0 must be owned (isGetted)";
}
}  // namespace

void GameManager::Declare(engine::FieldList<GameManager>& f) {
    f.Field("AudioSource", &GameManager::AudioSource).Required()
        .Field("UseMoney", &GameManager::UseMoney)
        .Field("CashingSound", &GameManager::CashingSound)
        .Field("GetOnHand", &GameManager::GetOnHand)
        .Field("ToCashierBurger", &GameManager::ToCashierBurger)
        .Field("MakeBurger", &GameManager::MakeBurger)
        .Field("BuyByCash", &GameManager::BuyByCash)
        .Field("WhiteEffectSound", &GameManager::WhiteEffectSound)
        .Field("EarnMoney", &GameManager::EarnMoney)
        .Field("Shop_Gold_Buy_Reward", &GameManager::Shop_Gold_Buy_Reward).SameLengthAs("Shop_Gold_Buy_Cost")
        .Field("Shop_Gold_Buy_Cost", &GameManager::Shop_Gold_Buy_Cost)
        .Field("Shop_Chest_Cost", &GameManager::Shop_Chest_Cost)
        .Field("Shop_Cash_Ad_Reward", &GameManager::Shop_Cash_Ad_Reward)
        .Field("Shop_Gold_Ad_Reward", &GameManager::Shop_Gold_Ad_Reward)
        .Field("Shop_Face_Change_Cost", &GameManager::Shop_Face_Change_Cost)
        .Field("Upgrade_Gold_Costs", &GameManager::Upgrade_Gold_Costs).AtLeastAsLongAs("Upgrade_Cash_Costs", -1)
        .Field("Upgrade_Cash_Costs", &GameManager::Upgrade_Cash_Costs)
        .Field("PartTimeJob_Gold_Costs", &GameManager::PartTimeJob_Gold_Costs)
        .Field("PartTimeJob_Cash_Costs", &GameManager::PartTimeJob_Cash_Costs).AtLeastAsLongAs("PartTimeJob_Gold_Costs")
        .Field("PartTimeJob_Skins", &GameManager::PartTimeJob_Skins)
        .Field("TableUsedReward", &GameManager::TableUsedReward)
        .Field("PlayerDealSpeed", &GameManager::PlayerDealSpeed)
        .Field("PlayerMoveSpeed", &GameManager::PlayerMoveSpeed)
        .Field("PlayerMaxHand", &GameManager::PlayerMaxHand)
        .Field("BurgerCost", &GameManager::BurgerCost)
        .Field("MaxCashierBurger", &GameManager::MaxCashierBurger)
        .Field("PartTimeJob_Cashier_ProcessTime", &GameManager::PartTimeJob_Cashier_ProcessTime)
        .Field("PartTimeJob_Cleaner_ProcessTime", &GameManager::PartTimeJob_Cleaner_ProcessTime)
        .Field("PartTimeJob_BurgerHand_Speed", &GameManager::PartTimeJob_BurgerHand_Speed)
        .Field("AD_Vehicle_Cool_M", &GameManager::AD_Vehicle_Cool_M)
        .Field("AD_Coin_Cool_M", &GameManager::AD_Coin_Cool_M)
        .Field("AD_Cash_Cool_M", &GameManager::AD_Cash_Cool_M)
        .Field("BURGER_PREFAB", &GameManager::BURGER_PREFAB).Carries<Burger>().Required()
        .Field("BURGER_BOTTOM_PREFAB", &GameManager::BURGER_BOTTOM_PREFAB).Required()
        .Field("BURGER_TOP_PREFAB", &GameManager::BURGER_TOP_PREFAB).Required()
        // Entry p is the preview of the recipe at live position p, one per recipe slot.
        .Field("BURGER_RT_LIST", &GameManager::BURGER_RT_LIST)
        .Required()
        .Satisfies([](const GameManager& gm, const std::vector<engine::RenderTexture*>& list) {
            // With the default Burger_Max_Receipt of 6, a list of 5 is answered with "5 entries,
            // needs one per recipe slot (6)". A longer list passes.
            const auto slots = static_cast<std::size_t>(gm.Get_Burger_Max_Receipt());
            return list.size() < slots ? std::to_string(list.size()) + " entries, needs one per recipe slot (" +
                                             std::to_string(slots) + ")"
                                       : std::string();
        })
        .Field("Receipts", &GameManager::Receipts).MinCount(2)
        .Field("Inv_Hats", &GameManager::Inv_Hats).Satisfies(WearsPieceZero)
        .Field("Inv_Clothes", &GameManager::Inv_Clothes).Satisfies(WearsPieceZero)
        .Field("Inv_Pants", &GameManager::Inv_Pants).Satisfies(WearsPieceZero)
        .Field("Inv_Shoes", &GameManager::Inv_Shoes).Satisfies(WearsPieceZero)
        .Field("Movers", &GameManager::Movers).Required()
        .Field("JukeBoxes", &GameManager::JukeBoxes).MinCount(1)
        .Field("JukeBoxAudioSource", &GameManager::JukeBoxAudioSource).Required()
        .Field("PlayerObject", &GameManager::PlayerObject).Required()
        .Field("Player", &GameManager::Player).Required()
        .Field("PlayerCamera", &GameManager::PlayerCamera).Required()
        .Field("BUYOBJECT_MONEYPREFAB", &GameManager::BUYOBJECT_MONEYPREFAB).Required()
        .Field("BUYOBJECT_CASHPREFAB", &GameManager::BUYOBJECT_CASHPREFAB).Required()
        .Field("TRASH_OBJECT", &GameManager::TRASH_OBJECT).Required()
        .Field("ICON_GOLD", &GameManager::ICON_GOLD)
        .Field("ICON_GEM", &GameManager::ICON_GEM)
        .Field("ReceiptObject", &GameManager::ReceiptObject);
}

// ---------------------------------------------------------------- lifecycle

void GameManager::Awake() {
    Instance = this;
    // One entry for each of the four slots Set_Inv_Model walks. It reads them directly, so they
    // have to exist before Start.
    Inv_Selected.insert(Inv_Selected.end(), {0, 0, 0, 0});
    // Staff entries in the order the getters use: 0 drives the burger hand's speed, 1 the
    // cashier's time, 2 the cleaner's time. Level 1 means the unmodified base value.
    PartTimeJob_Levels.insert(PartTimeJob_Levels.end(), {1, 1, 1});
    // Player entries: 0 is move speed, 1 is hand capacity, 2 is deal speed, again with level 1 as
    // the base.
    Upgrade_Levels.insert(Upgrade_Levels.end(), {1, 1, 1});
    PartTimeJob_SkinIndex.insert(PartTimeJob_SkinIndex.end(), {0, 0, 0});
    // Decided once here and never saved.
    isKorean = scene().Platform().system.IsKorean();
    keyBuffer_.reserve(64);
    // Before the UI hub builds its rows from the catalogue at its start.
    Own_Unpriced_Items();
    // Owned flags, activations and the spot chain change without a save of their own; the
    // file gets them whenever it is written, together with what paid for them.
    engine::Ref<GameManager> self(this);
    // The hook goes through a Ref and tests it instead of using a bare this, so a call that comes
    // after the hub is gone does nothing. The returned id is kept because OnDestroy needs it to
    // unregister.
    beforeSaveHook_ = Prefs().AddBeforeSave([self] {
        if (GameManager* gm = self.Get()) gm->SaveBeforeWrite();
    });
}

void GameManager::SaveBeforeWrite() {
    if (startupDone_ && !scene().IsTearingDown()) SAVE();
}

// Ownership is only granted here, not taken away, so items already marked as owned in the scene
// data stay owned. It has to precede Start, where Set_CurMover refuses a vehicle that is not
// owned.
void GameManager::Own_Unpriced_Items() {
    const auto unpriced = [](::Pay_Sort kind) {
        return kind != ::Pay_Sort::AD && kind != ::Pay_Sort::GOLD && kind != ::Pay_Sort::CASH;
    };
    for (const auto& ref : Movers)
        if (Mover* mover = ref.Get(); mover && unpriced(mover->Pay_Sort())) mover->IsGetted(true);
    for (JukeBox_Element& song : JukeBoxes)
        if (unpriced(song.Pay_Sort())) song.IsGetted(true);
    for (PTJ_Skin& kind : PartTimeJob_Skins)
        for (int k = 0; k < kind.Get_PTJ_Skin_Infos_Count(); ++k)
            if (PTJ_Skin_Info* skin = kind.Get_PTJ_Skin_Infos(k); skin && unpriced(skin->Pay_Sort())) skin->Set_Own(true);
}

void GameManager::Start() {
    const int faceParts = FaceChangeManager::Instance ? FaceChangeManager::Instance->Get_FaceSortCount() : 0;
    // Sized before LOAD and before the face screen opens, since Set_FaceSet ignores a part that
    // has no entry. The clamp keeps a negative count from becoming an enormous size; without a
    // face manager the list stays empty.
    FaceSet.assign(static_cast<std::size_t>(std::max(faceParts, 0)), 0);

    UIManager* ui = UIManager::Instance;
    if (LOAD()) {
        if (ui) {
            ui->Tutorial_End();
            ui->Off_Tutorial_GiveMoney();
        }
    } else {
        if (FaceChangeManager::Instance) FaceChangeManager::Instance->On(true);
        if (ui) ui->Off_ButtonSet();
        // The new game's first save: from here on the store holds a complete key set.
        Add_Default_Burger(true);
        if (StoreManager::instance) StoreManager::instance->Init();
    }
    // Set only after both branches, so the before-save hook and the pause and quit handlers stay
    // quiet until the state is either restored or that of a complete new game.
    startupDone_ = true;

    // The balances are shown directly and not through Add_Money or Add_Cash, which would play the
    // earning effects and save again.
    if (ui) {
        ui->Set_Money(money);
        ui->Set_Cash(cash);
    }
    // The stored selection is passed through its own setter because the number alone starts no
    // music. The vehicle and outfit calls below follow the same pattern.
    Set_CurJukeBox(CurJukeBox, true);
    // A trial vehicle saved in the last run is refused here and the player walks.
    Set_CurMover(CurMover, true);
    Set_Inv_Model(true);
}

void GameManager::Update() {
    const float dt = Time().DeltaTime();
    Time_Mover_Update(dt);
    // Strictly greater: exactly 0.3 s accumulated waits for the next frame.
    if (save_Elapse > kPeriodicSave) {
        save_Elapse = 0.0f;
        SAVE();
    }
    // Added after the test, so the time of a saving frame counts toward the next save. With frames
    // of 0.25 s the sum reads 0.25 in one frame and 0.5 in the next, which saves: a save every
    // second frame, 0.5 s apart. The excess over 0.3 is dropped.
    save_Elapse += dt;
}

void GameManager::OnDestroy() {
    // No save here: objects already torn down read as inactive and would lose their keys.
    Prefs().RemoveBeforeSave(beforeSaveHook_);
    beforeSaveHook_ = 0;
    // A hub created later may already have taken over Instance, and that pointer must survive the
    // end of this one.
    if (Instance == this) Instance = nullptr;
}

// Acts on entering the pause only; coming back changes nothing that needs storing.
void GameManager::OnApplicationPause(bool paused) {
    if (paused && startupDone_ && !scene().IsTearingDown()) SAVE();
}

void GameManager::OnApplicationQuit() {
    if (startupDone_ && !scene().IsTearingDown()) SAVE();
}

// ---------------------------------------------------------------- hub

::Player* GameManager::Get_Player() const {
    return Player.Get();
}

engine::Camera* GameManager::Get_PlayerCamera() const {
    return PlayerCamera.Get();
}

// Step 1 calls Tutorial_End and also shows arrow 0; step 4 removes the arrows and finishes the
// tutorial; any other step shows the arrow one below its number, so step 3 shows arrow 2. The
// finished flag is set even when there is no UI.
void GameManager::Set_TutorialInt(int value) {
    tutorialInt = value;
    UIManager* ui = UIManager::Instance;
    if (value == 1 && ui) ui->Tutorial_End();
    if (tutorialInt == 4) {
        if (ui) {
            ui->Disable_All_Tutorial_Arrows();
            ui->Tutorial_Real_End();
        }
        tutorialEnd = true;
    } else if (ui) {
        ui->Set_Tutorial_Arrows(value - 1);
    }
    SAVE();
}

// ---------------------------------------------------------------- currencies

void GameManager::PlayOneShot(engine::AudioClip* clip) {
    if (engine::AudioSource* source = AudioSource.Get()) source->PlayOneShot(clip);
}

// A negative value is accepted and lowers the balance, though still with the earning sound and
// animation. The UI is told after the sum is stored, so it shows the saturated amount.
void GameManager::Add_Money(int value) {
    PlayOneShot(EarnMoney);
    money = Saturate(static_cast<std::int64_t>(money) + value);
    if (UIManager* ui = UIManager::Instance) {
        ui->Set_Money(money);
        ui->Anim_Get_Money();
    }
    SAVE();
}

// Does not ask whether the player can afford it: 50 minus 80 leaves -30. A caller that must not
// overspend compares with Get_CurMoney first. Minus_Cash works the same way.
void GameManager::Minus_Money(int value) {
    PlayOneShot(UseMoney);
    money = Saturate(static_cast<std::int64_t>(money) - value);
    if (UIManager* ui = UIManager::Instance) ui->Set_Money(money);
    SAVE();
}

void GameManager::Add_Cash(int value) {
    cash = Saturate(static_cast<std::int64_t>(cash) + value);
    if (UIManager* ui = UIManager::Instance) {
        ui->Set_Cash(cash);
        ui->Anim_Get_Cash();
    }
    SAVE();
}

void GameManager::Minus_Cash(int value) {
    PlayOneShot(BuyByCash);
    cash = Saturate(static_cast<std::int64_t>(cash) - value);
    if (UIManager* ui = UIManager::Instance) ui->Set_Cash(cash);
    SAVE();
}

// ---------------------------------------------------------------- levels

int GameManager::Get_Upgrade_Level(int index) const { return ValueAt(Upgrade_Levels, index); }

// Neither charges the price nor looks at the top level; both are up to the caller. An index
// outside the list changes no level but still triggers the effect and the save.
void GameManager::Add_Upgrade_Level(int index) {
    if (WhiteEffectManager::Instance) WhiteEffectManager::Instance->On();
    if (int* level = At(Upgrade_Levels, index)) ++*level;
    SAVE();
}

int GameManager::Get_Upgrade_Gold_Cost(int index) const { return ValueAt(Upgrade_Gold_Costs, index); }
int GameManager::Get_Upgrade_Cash_Cost(int index) const { return ValueAt(Upgrade_Cash_Costs, index); }

// Single precision, left to right, the level difference converted to float first.
float GameManager::Get_PlayerMoveSpeed() const {
    // Each level above 1 adds 15 % of the base, not of the previous level. With the default base
    // of 4.5, level 3 gives 4.5 + 4.5 * 2 * 0.15 = 5.85.
    return PlayerMoveSpeed + PlayerMoveSpeed * static_cast<float>(Get_Upgrade_Level(0) - 1) * 0.15f;
}

int GameManager::Get_PlayerMaxHand() const {
    // Two more burgers per level: with the default of 5, level 1 gives 5 + 2 - 2 = 5 and level 3
    // gives 9.
    return PlayerMaxHand + 2 * Get_Upgrade_Level(1) - 2;
}

float GameManager::Get_PlayerDealSpeed() const {
    return PlayerDealSpeed + PlayerDealSpeed * static_cast<float>(Get_Upgrade_Level(2) - 1) * 0.15f;
}

int GameManager::Get_PartTimeJob_Level(int index) const { return ValueAt(PartTimeJob_Levels, index); }

void GameManager::Add_PartTimeJob_Level(int index) {
    if (WhiteEffectManager::Instance) WhiteEffectManager::Instance->On();
    if (int* level = At(PartTimeJob_Levels, index)) ++*level;
    SAVE();
}

int GameManager::Get_PartTimeJob_Gold_Cost(int index) const { return ValueAt(PartTimeJob_Gold_Costs, index); }
int GameManager::Get_PartTimeJob_Cash_Cost(int index) const { return ValueAt(PartTimeJob_Cash_Costs, index); }

float GameManager::Get_PartTimeJob_BurgerHand_Speed() const {
    // Grows by 20 % of the base per level, so the default of 1.0 becomes 1.4 at level 3.
    return PartTimeJob_BurgerHand_Speed +
           PartTimeJob_BurgerHand_Speed * static_cast<float>(Get_PartTimeJob_Level(0) - 1) * 0.2f;
}

float GameManager::Get_PartTimeJob_Cashier_ProcessTime() const {
    // Takes off a fixed 0.2 per level, whatever the base is: 3.0 becomes 2.6 at level 3. There is
    // no floor, and the default base would reach zero at level 16, so the number of levels on sale
    // has to stay below that.
    return PartTimeJob_Cashier_ProcessTime + static_cast<float>(Get_PartTimeJob_Level(1) - 1) * -0.2f;
}

float GameManager::Get_PartTimeJob_Cleaner_ProcessTime() const {
    // The same scheme with 0.08 per level: 1.0 becomes 0.84 at level 3, and the default base would
    // drop below zero from level 14 on.
    return PartTimeJob_Cleaner_ProcessTime + static_cast<float>(Get_PartTimeJob_Level(2) - 1) * -0.08f;
}

int GameManager::Get_PartTimeJob_SkinIndex(int index) const { return ValueAt(PartTimeJob_SkinIndex, index); }

// The skin number is stored as given, without a look at the skin list or at ownership, so the
// caller has to pass one that is valid and owned.
void GameManager::Set_PartTimeJob_SkinIndex(int index, int SkinIndex) {
    if (int* skin = At(PartTimeJob_SkinIndex, index)) *skin = SkinIndex;
    SAVE();
}

PTJ_Skin* GameManager::Get_PartTimeJob_Skins(int index) { return At(PartTimeJob_Skins, index); }

int GameManager::Get_Shop_Gold_Buy_Reward(int index) const { return ValueAt(Shop_Gold_Buy_Reward, index); }
int GameManager::Get_Shop_Gold_Buy_Cost(int index) const { return ValueAt(Shop_Gold_Buy_Cost, index); }

// ---------------------------------------------------------------- vehicle, jukebox, outfit, face

Mover* GameManager::Get_Mover(int index) const {
    return InRange(Movers, index) ? Movers[static_cast<std::size_t>(index)].Get() : nullptr;
}

void GameManager::Set_CurMover(int index, bool useSave) {
    // Get_Mover answers null both for an index outside the list and for an empty entry, and null
    // is refused. -1 means no vehicle and needs no ownership.
    const Mover* mover = Get_Mover(index);
    // Any real vehicle is accepted during a trial; an index naming none never is.
    const bool accepted = index == -1 || (mover && (mover->IsGetted() || use_Time_Mover));
    // A refusal falls back to no vehicle and returns before the save and before the player is
    // told.
    if (!accepted) {
        CurMover = -1;
        return;
    }
    CurMover = index;
    if (useSave) SAVE();
    // The player is told last, when CurMover already holds the new index.
    if (::Player* player = Player.Get()) player->ChangedMover();
}

void GameManager::Time_Mover(float time, int index) {
    use_Time_Mover_Index = index;
    time_Mover = time;
    // Must be set before Set_CurMover below, which would otherwise refuse a vehicle the player
    // does not own.
    use_Time_Mover = true;
    mover_elapse = 0.0f;
    Set_CurMover(index, true);
}

void GameManager::Time_Mover_Update(float dt) {
    if (!use_Time_Mover) return;
    mover_elapse += dt;
    // The clock starts at 0 and grows by whole frames, so a trial ends on the first frame that
    // reaches its length and may overrun by part of a frame. A length of 0 ends at the next
    // update.
    if (mover_elapse >= time_Mover) {
        use_Time_Mover = false;
        // Another vehicle equipped during the trial stays.
        if (CurMover == use_Time_Mover_Index) {
            Set_CurMover(-1, true);
            // An open vehicle browser still shows the trial's vehicle as ridden.
            if (UIManager* ui = UIManager::Instance) ui->Mover_Changed();
        }
    }
}

JukeBox_Element* GameManager::Get_JukeBox(int i) { return At(JukeBoxes, i); }

// Unlike Set_CurMover this checks no ownership and keeps the index even when it names no song; the
// source then gets a null clip in place of the previous music.
void GameManager::Set_CurJukeBox(int index, bool useSave) {
    CurJukeBox = index;
    const JukeBox_Element* song = Get_JukeBox(index);
    Set_JukeBoxAudio(song ? song->Music() : nullptr);
    if (useSave) SAVE();
}

void GameManager::Set_JukeBoxAudio(engine::AudioClip* audioClip) {
    engine::AudioSource* source = JukeBoxAudioSource.Get();
    if (!source) return;
    // The clip goes in before Play, which starts whatever clip the source holds at that moment.
    source->clip = audioClip;
    source->Play();
}

// Replays a click on the selected piece of each slot, so the UI's own handler dresses the model at
// start-up as it does for a real choice. Without a UI nothing is applied.
void GameManager::Set_Inv_Model(bool useSave) {
    UIManager* ui = UIManager::Instance;
    if (!ui) return;
    for (int slot = 0; slot < 4; ++slot)
        ui->Inv_Element_Click(static_cast<::Inv_Sort>(slot), Inv_Selected[static_cast<std::size_t>(slot)], useSave);
}

// Only the slot is checked; the piece index is stored as given, even if the slot's list is
// shorter.
void GameManager::Set_Inv_Selected(::Inv_Sort Inv_Sort, int index, bool useSave) {
    if (int* selected = At(Inv_Selected, static_cast<int>(Inv_Sort))) *selected = index;
    if (useSave) SAVE();
}

int GameManager::Get_Inv_Selected(::Inv_Sort Inv_Sort) const {
    return ValueAt(Inv_Selected, static_cast<int>(Inv_Sort));
}

int GameManager::Get_Inv_Count(::Inv_Sort Inv_Sort) const {
    switch (Inv_Sort) {
        case ::Inv_Sort::HAT: return static_cast<int>(Inv_Hats.size());
        case ::Inv_Sort::CLOTH: return static_cast<int>(Inv_Clothes.size());
        case ::Inv_Sort::PANT: return static_cast<int>(Inv_Pants.size());
        case ::Inv_Sort::SHOE: return static_cast<int>(Inv_Shoes.size());
    }
    return -1;
}

Inventory_Element* GameManager::Get_Inv_Element(::Inv_Sort Inv_Sort, int index) {
    switch (Inv_Sort) {
        case ::Inv_Sort::HAT: return At(Inv_Hats, index);
        case ::Inv_Sort::CLOTH: return At(Inv_Clothes, index);
        case ::Inv_Sort::PANT: return At(Inv_Pants, index);
        case ::Inv_Sort::SHOE: return At(Inv_Shoes, index);
    }
    return nullptr;
}

int GameManager::Get_FaceSet(int index) const { return ValueAt(FaceSet, index); }

void GameManager::Set_FaceSet(int sort, int index) {
    if (int* option = At(FaceSet, sort)) *option = index;
    SAVE();
}

void GameManager::Set_Inv_Icon(::Inv_Sort Inv_Sort, const std::vector<engine::Sprite*>& Sprites) {
    const int count = Get_Inv_Count(Inv_Sort);
    const int sprites = static_cast<int>(Sprites.size());
    for (int i = 0; i < count; ++i) {
        // Not null, because i stays below the count of the same list. With 4 hats and 3 sprites,
        // hats 1 to 3 take sprites 0 to 2. Pieces beyond the sprites keep their icon, and only for
        // pants and shoes is their index logged.
        Inventory_Element* piece = Get_Inv_Element(Inv_Sort, i);
        if (Inv_Sort == ::Inv_Sort::HAT) {
            // Piece 0 is the bare head and keeps its icon.
            if (i >= 1 && i - 1 < sprites) piece->Set_Icon(Sprites[static_cast<std::size_t>(i - 1)]);
        } else if (i < sprites) {
            piece->Set_Icon(Sprites[static_cast<std::size_t>(i)]);
        } else if (Inv_Sort != ::Inv_Sort::CLOTH) {
            engine::Log::Info(std::to_string(i));
        }
    }
}

// ---------------------------------------------------------------- recipes

void GameManager::Add_Burger(std::string Name, const std::vector<int>& Receip_List, float height, bool useSave) {
    // The new recipe's index is the old count. Growing the list may move the recipes, so pointers
    // from Get_Burger_Information are stale afterwards. Weight and ingredient count are not tested
    // here; a caller that enforces the limits does so beforehand.
    Burger_Information& recipe = Burger_Informations.emplace_back();
    recipe.Name(std::move(Name));
    for (int ingredient : Receip_List) recipe.Add_ReceiptElement(ingredient);
    recipe.Set_Height(height);
    if (useSave) SAVE();
}

void GameManager::Destroy_Burger(int index) {
    Burger_Information* recipe = Get_Burger_Information(index);
    if (!recipe) {
        engine::Log::Warning("[Burger] Destroy_Burger: no recipe " + std::to_string(index));
        return;
    }
    // Only the flag changes. The recipe still counts in Get_Burger_Information_Count, and
    // Make_Burger_Object can still build it, so code that lists live recipes has to test Destroyed
    // itself.
    recipe->Destroyed(true);
    SAVE();
}

Burger_Information* GameManager::Get_Burger_Information(int index) { return At(Burger_Informations, index); }

const Burger_Information* GameManager::Get_Burger_Information(int index) const {
    // Dropping const is harmless because the other overload only looks the entry up, and the
    // return type puts const back.
    return const_cast<GameManager*>(this)->Get_Burger_Information(index);
}

Receipt* GameManager::Get_Receipt(int index) { return At(Receipts, index); }

const Receipt* GameManager::Get_Receipt(int index) const { return const_cast<GameManager*>(this)->Get_Receipt(index); }

engine::GameObject* GameManager::Make_Burger_Object(int index) {
    const Burger_Information* recipe = Get_Burger_Information(index);
    if (!recipe || !BURGER_PREFAB) {
        engine::Log::Warning("[Burger] Make_Burger_Object: no recipe " + std::to_string(index) + " or no burger template");
        return nullptr;
    }
    engine::Scene& s = scene();
    engine::GameObject* root = s.Instantiate(*BURGER_PREFAB);
    if (!root) return nullptr;
    engine::Transform& rootT = root->transform();
    rootT.SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The index lets whoever receives the object find its recipe again.
    if (Burger* burger = root->GetComponent<Burger>()) burger->Set_Index(index);

    // The top bun can be placed only after the loop, when the height of the whole stack is known.
    engine::GameObject* top = BURGER_TOP_PREFAB ? s.Instantiate(*BURGER_TOP_PREFAB, &rootT) : nullptr;
    if (BURGER_BOTTOM_PREFAB)
        if (engine::GameObject* bottom = s.Instantiate(*BURGER_BOTTOM_PREFAB, &rootT))
            bottom->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});

    // y is where the next part goes. For ingredients 0, 1, 0 with model heights 0.1 and 0.2, the
    // layers sit at 0.1007, 0.2007 and 0.4007 and the top bun at 0.5007.
    float y = kFirstLayerY;
    for (int k = 0; k < recipe->Get_ReceiptElement_Count(); ++k) {
        const Receipt* ingredient = Get_Receipt(recipe->Get_ReceiptElement(k));
        // An index that names no ingredient leaves no gap, whereas a known ingredient without a
        // model still takes up its height.
        if (!ingredient) continue;
        if (engine::GameObject* model = ingredient->Prefab())
            if (engine::GameObject* layer = s.Instantiate(*model, &rootT))
                layer->transform().SetLocalPosition({0.0f, y, 0.0f});
        y += ingredient->GetModelHeightY();
    }
    if (top) top->transform().SetLocalPosition({0.0f, y, 0.0f});
    // A caller that shows the burger reads this height; one that places it overwrites it.
    rootT.SetLocalPosition({0.0f, y, 0.0f});
    return root;
}

float GameManager::Get_Burger_Cur_Max_KG() const {
    // Two units of weight per level above the first: the defaults 1.8 and level 5 give 1.8 + 10 -
    // 2 = 9.8.
    return Burger_Max_KG + static_cast<float>(2 * Burger_Cur_Level - 2);
}

float GameManager::Get_Burger_Next_Max_KG() const {
    // The limit one level up, 11.8 with the defaults. It is not capped, so at the top level it
    // still names a higher limit.
    return Burger_Max_KG + static_cast<float>(2 * Burger_Cur_Level);
}

bool GameManager::Is_Burger_KG_Within_Max(float kg) const {
    // With a limit of 9.8, a sum of 9.80005 passes and 9.8002 does not.
    return kg <= Get_Burger_Cur_Max_KG() + Burger_KG_Tolerance;
}

void GameManager::Set_Receipt_Cost() {
    for (Receipt& receipt : Receipts) receipt.Cost(50);
}

// The loader holds Receipts to the two ingredients this recipe is made of.
void GameManager::Add_Default_Burger(bool useSave) {
    std::string name(Default_Burger_Name(isKorean));
    // The ingredient list and Default_Burger_Height describe the same stack, so a change to one
    // needs the same change in the other.
    Add_Burger(std::move(name), {0, 1, 0}, Default_Burger_Height(), useSave);
}

std::string_view GameManager::Default_Burger_Name(bool korean) {
    return korean ? "기본 버거" : "Default Burger";
}

float GameManager::Default_Burger_Height() const {
    auto h = [this](int k) {
        const Receipt* r = Get_Receipt(k);
        return r ? r->GetModelHeightY() : 0.0f;
    };
    // Summed left to right as the default recipe has always been measured.
    float height = h(0);
    height += kBunGap;
    height += h(1);
    height += h(0);
    height += kBunGap;
    return height;
}

// An empty list gives 0.1, and an index that names no ingredient adds nothing.
float GameManager::Receipt_Height(const std::vector<int>& ingredients) const {
    float y = kBunGap;
    for (int k : ingredients)
        if (const Receipt* r = Get_Receipt(k)) y += r->GetModelHeightY();
    return y;
}
