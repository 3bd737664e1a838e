// The player's settings that outlive a run: the board's zoom and the mazes won so far (and
// whether only with a hint). They are
// kept with the user's settings (desktop/user_settings.h). The setters return a warning to show
// when the settings could not be written (empty otherwise, and after the first such warning).
#pragma once
#include <QString>

namespace playSettings {

// The zoom the player chose, 1 to 3; 0 for "Auto", the largest that fits, which is also what a
// player who never chose gets.
int zoom();
QString setZoom(int zoom);

// Whether the maze of that file (by its absolute name) has been won.
bool won(const QString& mazePath);
// Whether every win of that maze came after a hint.
bool wonOnlyWithHint(const QString& mazePath);
// Marks the maze won; `withHint`: after a hint, which a win without one later overrides.
QString setWon(const QString& mazePath, bool withHint = false);

}  // namespace playSettings
