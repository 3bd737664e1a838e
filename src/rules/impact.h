// The impact and contact pass: landings, the magic wall's output, creature contacts.
#pragma once
#include "game/game_state.h"

void ImpactPass(GameState& g);
