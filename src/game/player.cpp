/*
 * Clears and tests the four step flags; the other functions leave the state untouched, and TryStep
 * answers false whatever its argument.
 */
#include "game/player.h"
void FormKeyDown(GameState&, Key) {}
void ImageMouseDown(GameState&, int, int) {}
void AcceptRequest(GameState&) {}
void PlanPlayerStep(GameState&) {}
void StartWalk(GameState&) {}
bool TryStep(GameState&, int) { return false; }
void MovePlayer(GameState&) {}
void ClearStepFlags(GameState& g) { g.stepRight = g.stepUp = g.stepLeft = g.stepDown = false; }
bool NoStepFlags(const GameState& g) { return !(g.stepRight || g.stepUp || g.stepLeft || g.stepDown); }
