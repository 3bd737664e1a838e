// How the board's view follows the player: the player stays in the middle third of the view,
// and the view moves by whole cells, only when the player would leave that third.
#pragma once

// The new scroll position along one direction. `value` is the current one, `view` the visible
// length, `content` the whole board's length and `cell` a cell's length, all in display pixels;
// `playerCell` is the player's column or row. Between 0 and content - view.
int followPlayer(int value, int view, int content, int cell, int playerCell);
