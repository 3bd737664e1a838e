// The sounds of Pebbrix, synthesised from scratch: one short sound per game event, as 16-bit mono
// samples. Only arithmetic and a fixed pseudo-random sequence go into them, so every build makes
// the same bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/report.h"

namespace synth {

constexpr int kSampleRate = 22050;
// The loudest sample of any sound, as a share of full scale: low enough that every sound played
// at once, one of each kind, still stays below full scale.
constexpr double kPeak = 0.28;

std::vector<std::int16_t> sound(GameEvent event);

// A WAV file (RIFF, PCM, 16-bit, mono, kSampleRate) holding `samples`.
std::string wavFile(const std::vector<std::int16_t>& samples);

}  // namespace synth
