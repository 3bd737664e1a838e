// What the windows share for the whole run: the names built at start-up, the picture lists, the
// game's state with the session that plays it, and the dialogs. The program holds one; a test
// makes its own.
#pragma once
#include "desktop/dialogs.h"
#include "assets/picture_lists.h"
#include "assets/shared_names.h"
#include "game/session.h"

struct AppContext {
  SharedNames names;
  PictureLists pictures;
  World game;
  GameSession session{game};  // every game is started, fed and recorded through it
  Dialogs* dialogs = nullptr;
};
