#include "game/player/Player.h"

ENGINE_REGISTER_COMPONENT(Player)

void Player::ChangedMover() {
    // Filled in with the player's vehicle model.
}
