/*
 * Answers questions about the hand stack and walking state, swaps vehicle and outfit models, and
 * turns contact with a tagged pickup into an offer on the UI. The hand and movement queries read
 * other components on each call, so nothing is cached here. ChangedMover takes the ridden vehicle
 * from GameManager, which must therefore hold the new choice before the call. The outfit methods
 * share one lookup from slot to model list, and a missing optional object leads to a default
 * answer or a skipped step.
 */
#include "game/restaurant/player/Player.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/time/Random.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/state/Mover.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/restaurant/player/PlayerAnimator.h"

ENGINE_REGISTER_COMPONENT(Player)

void Player::Declare(engine::FieldList<Player>& f) {
    f.Field("PlayerAnimator", &Player::PlayerAnimator).Required()
        .Field("MoverContent", &Player::MoverContent).Required()
        .Field("HATS", &Player::HATS)
        .Field("CLOTHES", &Player::CLOTHES)
        .Field("PANTS", &Player::PANTS)
        .Field("SHOES", &Player::SHOES)
        .Field("BurgerEatObject", &Player::BurgerEatObject).Required();
}

// Reads the undamped value that PlayerMove sets to 1 or 0, so the answer drops to false at once
// while the animation still blends out. Without an animator the player counts as standing.
bool Player::IsMoving() const {
    const ::PlayerAnimator* anim = PlayerAnimator.Get();
    return anim && anim->Get_Speed() > 0.0f;
}

::PlayerAnimator* Player::Get_PlayerAnimator() const {
    return PlayerAnimator.Get();
}

int Player::Get_OnHandBurgerCount() const {
    const ::BurgerEatObject* hand = BurgerEatObject.Get();
    return hand ? hand->Get_HandBurgerCount() : 0;
}

int Player::Get_OnHandTrashCount() const {
    const ::BurgerEatObject* hand = BurgerEatObject.Get();
    return hand ? hand->Get_HandTrashCount() : 0;
}

bool Player::Get_CantGrab(bool isTrash) const {
    // Without a hand there is no room to grab into.
    const ::BurgerEatObject* hand = BurgerEatObject.Get();
    return hand ? hand->Get_CantGrab(isTrash) : true;
}

void Player::Add_OnHand_Trash(engine::GameObject* Pos) {
    if (::BurgerEatObject* hand = BurgerEatObject.Get()) hand->Add_Trash(Pos);
}

// Children are removed from the last to the first, so the indices still to visit stay valid even
// if a child leaves the list at once.
void Player::ChangedMover() {
    // Every old model goes, not only the first: two changes in one frame must leave one model.
    if (engine::GameObject* content = MoverContent.Get())
        for (int i = content->transform().ChildCount() - 1; i >= 0; --i)
            if (engine::Transform* old = content->transform().GetChild(i)) scene().Destroy(&old->gameObject());

    ::PlayerAnimator* anim = PlayerAnimator.Get();
    const GameManager* gm = GameManager::Instance;
    const int current = gm ? gm->Get_CurMover() : -1;
    // On foot, or no hub yet: the old model is already gone, so only the animation kind has to go
    // back to 0.
    if (current == -1) {
        if (anim) anim->Set_MoverSort(0);
        return;
    }
    // gm cannot be null here, because a null hub gave -1 above.
    const Mover* mover = gm->Get_Mover(current);
    if (!mover) {
        engine::Log::Warning("[Player] no vehicle " + std::to_string(current));
        if (anim) anim->Set_MoverSort(0);
        return;
    }
    if (engine::GameObject* content = MoverContent.Get())
        if (engine::GameObject* model = scene().Instantiate(mover->gameObject(), &content->transform()))
            model->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (anim) anim->Set_MoverSort(mover->AnimSort());
}

// Returns the member list itself, not a copy, so ModelOn and ModelOff act on the same entries that
// the scene filled in.
std::vector<engine::Ref<engine::GameObject>>* Player::Models(::Inv_Sort slot) {
    switch (slot) {
        case ::Inv_Sort::HAT: return &HATS;
        case ::Inv_Sort::CLOTH: return &CLOTHES;
        case ::Inv_Sort::PANT: return &PANTS;
        case ::Inv_Sort::SHOE: return &SHOES;
    }
    return nullptr;
}

void Player::ModelOff(::Inv_Sort slot) {
    // Empty hat entries are skipped; the other lists have none.
    if (auto* models = Models(slot))
        for (auto& model : *models)
            if (model) model->SetActive(false);
}

// Hiding comes before the index check, so an index outside the list, such as -1 or 4 with four
// entries, leaves the slot bare instead of keeping the old piece.
void Player::ModelOn(::Inv_Sort slot, int index) {
    ModelOff(slot);
    auto* models = Models(slot);
    if (!models) return;
    // A list shorter than its catalogue shows nothing for the pieces past its end.
    if (index < 0 || index >= static_cast<int>(models->size())) return;
    // An empty hat entry is a piece without a model: no hat is shown.
    if (engine::GameObject* model = (*models)[static_cast<std::size_t>(index)].Get()) model->SetActive(true);
}

void Player::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& pickup = other.gameObject();
    const std::string& tag = pickup.tag;
    UIManager* ui = UIManager::Instance;
    engine::Random& rand = Random();
    if (tag == "AdVehicle") {
        const GameManager* gm = GameManager::Instance;
        const int count = gm ? gm->Get_MoverCount() : 0;
        if (count > 0) {
            // The upper bound is exclusive: with 3 vehicles the index is 0, 1 or 2. The count test
            // above keeps the range from being empty.
            const int index = rand.Range(0, count);
            if (ui) ui->FreeMover_On(index);
        } else {
            engine::Log::Warning("[Player] the vehicle pickup needs a vehicle in the catalogue");
        }
    } else if (tag == "AdMoney") {
        // Gives 1000 to 4999. The false flag marks money; the cash branch passes true with 3 to 7.
        const int value = rand.Range(AdMoney_Min, AdMoney_Max);
        if (ui) ui->FreeC_On(false, value);
    } else if (tag == "AdCash") {
        const int value = rand.Range(AdCash_Min, AdCash_Max);
        if (ui) ui->FreeC_On(true, value);
    } else {
        // Other triggers leave here, before the line that hides the pickup.
        return;
    }
    // Gone at once, whatever the player answers; the registry shows it again on its timer.
    pickup.SetActive(false);
}
