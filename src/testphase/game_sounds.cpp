// The game's sounds, played with Qt Multimedia's sound effects.
#include "testphase/game_sounds.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

GameSounds::GameSounds(const QString& folder) : folder_(folder) {}

GameSounds::~GameSounds() = default;

void GameSounds::setEnabled(bool on) {
  enabled_ = on;
  if (on) prepareEffects();
}

void GameSounds::prepareEffects() {
  if (prepared_) return;
  prepared_ = true;
  // Without an output every effect would fail on its own and complain; ask once instead.
  audible_ = !QMediaDevices::audioOutputs().isEmpty();
  if (!audible_) return;
  for (int k = 0; k < kGameEventCount; ++k) {
    auto effect = std::make_unique<QSoundEffect>();
    // A missing or unreadable file leaves its effect in its error state, which plays nothing.
    effect->setSource(QUrl::fromLocalFile(
        folder_ + QString::fromLatin1(gameEventName(static_cast<GameEvent>(k))) +
        QStringLiteral(".wav")));
    effects_[k] = std::move(effect);
  }
}

void GameSounds::report(GameEvent event, int, int) {
  const int k = static_cast<int>(event);
  if (!enabled_ || k < 0 || k >= kGameEventCount || pending_[k]) return;
  pending_[k] = true;
  order_.push_back(event);
}

std::vector<GameEvent> GameSounds::playPending() {
  std::vector<GameEvent> started;
  started.swap(order_);
  pending_.fill(false);
  if (!enabled_) return {};
  for (GameEvent event : started) {
    // One effect per kind: starting it again restarts it, so a kind never has two voices.
    if (QSoundEffect* effect = effects_[static_cast<int>(event)].get()) effect->play();
  }
  return started;
}
