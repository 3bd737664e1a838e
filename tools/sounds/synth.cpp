// Synthesis of every sound: tones with pitch glides and decaying envelopes, bells from inharmonic
// partials, and filtered noise for thuds, scrapes and blasts, mixed in doubles, then scaled to a
// fixed peak, faded at both ends and rounded to 16 bits.
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
using Buffer = std::vector<double>;

int samplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

enum class Wave { Sine, Triangle };

struct Tone {
  double start = 0, length = 0.2;  // seconds
  double from = 440, to = 440;     // Hz, glided exponentially
  double amp = 1;
  double attack = 0.004;  // seconds to full
  double decay = 0.1;     // seconds for the level to fall to 1/e after the attack
  Wave wave = Wave::Sine;
  double vibrato = 0, vibratoRate = 6;  // depth as a share of the pitch, rate in Hz
};

void ensure(Buffer& b, int size) {
  if (static_cast<int>(b.size()) < size) b.resize(size, 0.0);
}

// The level at time t of a tone: a linear attack, an exponential decay, and a short release so
// that it ends at zero.
double envelope(double t, double length, double attack, double decay) {
  const double release = std::min(0.01, length / 4);
  double level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
  if (t > length - release) level *= std::max(0.0, (length - t) / release);
  return level;
}

void add(Buffer& b, const Tone& tone) {
  const int first = samplesFor(tone.start), n = samplesFor(tone.length);
  ensure(b, first + n);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double f = tone.from * std::pow(tone.to / tone.from, t / tone.length);
    f *= 1 + tone.vibrato * std::sin(2 * kPi * tone.vibratoRate * t);
    phase += f / kSampleRate;
    phase -= std::floor(phase);
    const double wave = tone.wave == Wave::Sine ? std::sin(2 * kPi * phase)
                                                : 1 - 4 * std::abs(phase - 0.5);
    b[first + i] += tone.amp * envelope(t, tone.length, tone.attack, tone.decay) * wave;
  }
}

// A struck bell or glass: partials at inharmonic ratios, the higher ones dying sooner.
void bell(Buffer& b, double start, double pitch, double amp, double decay) {
  const double ratios[] = {1, 2.76, 5.40, 8.93};
  const double levels[] = {1, 0.45, 0.22, 0.1};
  for (int k = 0; k < 4; ++k) {
    if (pitch * ratios[k] > 0.45 * kSampleRate) break;  // above what the file can hold
    Tone t;
    t.start = start;
    t.from = t.to = pitch * ratios[k];
    t.amp = amp * levels[k];
    t.attack = 0.002;
    t.decay = decay / (1 + k);
    t.length = std::min(6 * t.decay + 0.02, 6 * decay);
    add(b, t);
  }
}

struct Noise {
  double start = 0, length = 0.2;
  double amp = 1;
  double cutoffFrom = 800, cutoffTo = 800;  // Hz, two-pole low-pass, glided exponentially
  double attack = 0.003, decay = 0.08;
  unsigned seed = 1;
};

void add(Buffer& b, const Noise& noise) {
  const int first = samplesFor(noise.start), n = samplesFor(noise.length);
  ensure(b, first + n);
  std::uint32_t state = noise.seed * 2654435761u + 12345u;
  double low1 = 0, low2 = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    state = state * 1664525u + 1013904223u;  // a fixed sequence, the same on every machine
    const double white = static_cast<double>(state >> 8) / (1u << 24) * 2 - 1;
    const double cutoff =
        noise.cutoffFrom * std::pow(noise.cutoffTo / noise.cutoffFrom, t / noise.length);
    const double a = 1 - std::exp(-2 * kPi * cutoff / kSampleRate);
    low1 += a * (white - low1);
    low2 += a * (low1 - low2);
    b[first + i] += noise.amp * envelope(t, noise.length, noise.attack, noise.decay) * low2;
  }
}

// Scales the mix so that its loudest sample is `loudness` of the common peak, cuts the tail once
// it can no longer be heard, fades both ends and rounds to 16 bits.
std::vector<std::int16_t> finish(Buffer b, double loudness) {
  double peak = 0;
  for (double s : b) peak = std::max(peak, std::abs(s));
  const double gain = peak > 0 ? loudness * kPeak * 32767 / peak : 0;
  const int fadeIn = samplesFor(0.002), fadeOut = samplesFor(0.015);
  int heard = 0;
  for (int i = 0; i < static_cast<int>(b.size()); ++i)
    if (std::abs(b[i]) > 0.004 * peak) heard = i;
  b.resize(std::min(b.size(), static_cast<std::size_t>(heard + fadeOut)));
  const int n = static_cast<int>(b.size());
  std::vector<std::int16_t> out(n);
  for (int i = 0; i < n; ++i) {
    double level = 1;
    if (i < fadeIn) level = static_cast<double>(i) / fadeIn;
    if (i >= n - fadeOut) level = std::min(level, static_cast<double>(n - 1 - i) / fadeOut);
    out[i] = static_cast<std::int16_t>(std::lround(b[i] * gain * level));
  }
  return out;
}

// Equal-tempered pitch of a note, in semitones from A4.
double note(int semitonesFromA4) { return 440 * std::pow(2.0, semitonesFromA4 / 12.0); }
constexpr int C5 = 3, E5 = 7, G5 = 10, A5 = 12, C6 = 15, E6 = 19, G6 = 22, B6 = 26, D7 = 29;

Buffer stoneLands() {
  // A dull, heavy thud: low noise and a falling sub tone.
  Buffer b;
  add(b, Noise{0, 0.22, 1.0, 900, 160, 0.002, 0.05, 3});
  add(b, Tone{0, 0.25, 95, 48, 1.4, 0.002, 0.07});
  add(b, Noise{0.012, 0.06, 0.25, 3000, 1200, 0.001, 0.012, 4});  // grit
  return b;
}

Buffer diamondLands() {
  // A small glassy clink.
  Buffer b;
  bell(b, 0, note(D7), 0.8, 0.09);
  bell(b, 0.035, note(B6), 0.45, 0.07);
  add(b, Noise{0, 0.03, 0.2, 6000, 4000, 0.001, 0.008, 5});
  return b;
}

Buffer diamondCollected() {
  // A bright two-note pick-up, rising.
  Buffer b;
  bell(b, 0, note(E6), 0.7, 0.08);
  bell(b, 0.06, note(B6), 0.8, 0.12);
  return b;
}

Buffer doorOpens() {
  // A rising arpeggio of soft chimes, ending on the octave.
  Buffer b;
  const int notes[] = {C5, E5, G5, C6};
  for (int k = 0; k < 4; ++k) {
    bell(b, 0.11 * k, note(notes[k]), 0.7, 0.2);
    add(b, Tone{0.11 * k, 0.45, note(notes[k]), note(notes[k]), 0.35, 0.01, 0.18,
                Wave::Triangle});
  }
  return b;
}

Buffer blast() {
  // A boom: a burst of noise whose brightness falls away, over a deep falling tone.
  Buffer b;
  add(b, Noise{0, 0.85, 1.0, 3500, 120, 0.003, 0.22, 7});
  add(b, Noise{0, 0.12, 0.5, 6000, 2500, 0.001, 0.03, 8});  // the crack
  add(b, Tone{0, 0.7, 70, 32, 1.1, 0.004, 0.2});
  return b;
}

Buffer butterflyBursts() {
  // A shower of sparkles: quick high bells on a pentatonic scale, each a little later.
  Buffer b;
  const int notes[] = {G6, E6, A5 + 12, C6 + 12, G6 + 5, E6 + 5, D7};
  for (int k = 0; k < 7; ++k) bell(b, 0.045 * k, note(notes[k]), 0.55 - 0.04 * k, 0.07);
  add(b, Noise{0, 0.08, 0.25, 5000, 2000, 0.002, 0.03, 9});
  return b;
}

Buffer lavaGrows() {
  // Two slow bubbles in something thick.
  Buffer b;
  add(b, Tone{0, 0.12, 110, 240, 1.0, 0.01, 0.05});
  add(b, Tone{0.16, 0.14, 90, 210, 0.8, 0.01, 0.06});
  add(b, Noise{0, 0.3, 0.4, 300, 200, 0.02, 0.12, 10});
  return b;
}

Buffer push() {
  // Stone scraping a short way over rock.
  Buffer b;
  add(b, Noise{0, 0.18, 1.0, 700, 500, 0.02, 0.1, 11});
  add(b, Noise{0, 0.18, 0.35, 2200, 1600, 0.02, 0.06, 12});
  add(b, Tone{0, 0.18, 80, 70, 0.5, 0.02, 0.09});
  return b;
}

Buffer win() {
  // A short fanfare: up the major chord, then the chord itself, held and fading.
  Buffer b;
  const int run[] = {C5, E5, G5};
  for (int k = 0; k < 3; ++k) {
    add(b, Tone{0.13 * k, 0.16, note(run[k]), note(run[k]), 0.8, 0.005, 0.12, Wave::Triangle});
    bell(b, 0.13 * k, note(run[k] + 12), 0.25, 0.1);
  }
  for (int n : {C5, E5, G5, C6}) {
    add(b, Tone{0.39, 1.0, note(n), note(n), 0.45, 0.01, 0.35, Wave::Triangle, 0.004, 5.5});
  }
  bell(b, 0.39, note(C6 + 12), 0.3, 0.3);
  return b;
}

Buffer death() {
  // A sad falling wail, wavering.
  Buffer b;
  add(b, Tone{0, 0.8, note(C5), note(C5 - 19), 1.0, 0.01, 0.35, Wave::Triangle, 0.02, 7});
  add(b, Tone{0, 0.8, note(C5 - 12), note(C5 - 31), 0.5, 0.01, 0.35, Wave::Sine});
  return b;
}

}  // namespace

std::vector<std::int16_t> sound(GameEvent event) {
  switch (event) {
    case GameEvent::StoneLands: return finish(stoneLands(), 0.9);
    case GameEvent::DiamondLands: return finish(diamondLands(), 0.55);
    case GameEvent::DiamondCollected: return finish(diamondCollected(), 0.7);
    case GameEvent::DoorOpens: return finish(doorOpens(), 0.8);
    case GameEvent::Blast: return finish(blast(), 1.0);
    case GameEvent::ButterflyBursts: return finish(butterflyBursts(), 0.7);
    case GameEvent::LavaGrows: return finish(lavaGrows(), 0.45);
    case GameEvent::Push: return finish(push(), 0.6);
    case GameEvent::Win: return finish(win(), 0.8);
    case GameEvent::Death: return finish(death(), 0.8);
  }
  return {};
}

std::string wavFile(const std::vector<std::int16_t>& samples) {
  std::string out;
  auto text = [&out](const char* s) { out.append(s, 4); };
  auto u32 = [&out](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&out](std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
  };
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  text("RIFF");
  u32(36 + dataBytes);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSampleRate);
  u32(kSampleRate * 2);  // bytes per second
  u16(2);                // bytes per frame
  u16(16);               // bits per sample
  text("data");
  u32(dataBytes);
  for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace synth
