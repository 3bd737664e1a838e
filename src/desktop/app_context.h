// What the windows share for the whole run: the names built at start-up, the picture lists, the
// game, and the dialogs. The program holds one; a test
// makes its own.
#pragma once
#include "desktop/dialogs.h"
#include "assets/picture_lists.h"
#include "assets/shared_names.h"
#include "game/game.h"

struct AppContext {
  SharedNames names;
  PictureLists pictures;
  Game game;  // every game is loaded, started, fed, recorded and drawn through it
  Dialogs* dialogs = nullptr;
};
