// The view follows the player by whole cells. Counted in the cells wholly inside the view, the
// middle third is the cells from ceil(n / 3) to n - 1 - ceil(n / 3); a player who steps out of
// it moves the view just far enough to bring it back, so a walk moves the view one cell a step
// and a walk back and forth never swings it.
#include "testphase/view_follow.h"

#include <algorithm>

int followPlayer(int value, int view, int content, int cell, int playerCell) {
  const int most = std::max(0, content - view);
  if (most == 0 || cell <= 0) return 0;
  const int cells = std::max(1, view / cell);
  int first = (cells + 2) / 3, last = cells - 1 - first;
  if (first > last) first = last = (cells - 1) / 2;  // too narrow for thirds: the middle cell
  // Where the player's cell starts in the view, against where the middle third starts and ends.
  const int player = playerCell * cell, shownAt = player - value;
  if (shownAt < first * cell) value = player - first * cell;
  else if (shownAt > last * cell) value = player - last * cell;
  return std::clamp(value, 0, most);
}
