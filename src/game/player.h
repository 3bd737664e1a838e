// The player: keys and clicks set a target; the tick plans a step and carries it out.
#pragma once
#include "game/game_state.h"

enum class Key { Left, Up, Right, Down, Escape, Other };

void FormKeyDown(GameState& g, Key key);
void ImageMouseDown(GameState& g, int x, int y);  // pixel position on the board picture
void AcceptRequest(GameState& g);
void PlanPlayerStep(GameState& g);
void StartWalk(GameState& g);
bool TryStep(GameState& g, int d);
void MovePlayer(GameState& g);
void ClearStepFlags(GameState& g);
bool NoStepFlags(const GameState& g);
