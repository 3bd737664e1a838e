// The sound files the build made in snd/: one per game event, plain 16-bit PCM WAV, short, and
// quiet enough that every kind playing at once stays below full scale.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "world/report.h"

namespace {

constexpr int kRate = 22050;
constexpr int kFullScale = 32767;

std::string soundPath(GameEvent event) {
  return std::string(PEBBRIX_BIN_DIR) + "/snd/" + gameEventName(event) + ".wav";
}

std::uint32_t u32(const std::string& b, std::size_t at) {
  return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
         static_cast<std::uint8_t>(b[at + 2]) << 16 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}
std::uint16_t u16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                    static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// The file's samples after checking its header; empty (with failures) when it is not the kind
// of file the program expects.
std::vector<int> readSamples(GameEvent event) {
  std::ifstream in(soundPath(event), std::ios::binary);
  const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_GE(b.size(), 44u) << soundPath(event);
  if (b.size() < 44) return {};
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  EXPECT_EQ(u32(b, 4), b.size() - 8);
  EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(u32(b, 16), 16u);
  EXPECT_EQ(u16(b, 20), 1) << "PCM";
  EXPECT_EQ(u16(b, 22), 1) << "mono";
  EXPECT_EQ(u32(b, 24), static_cast<std::uint32_t>(kRate));
  EXPECT_EQ(u32(b, 28), static_cast<std::uint32_t>(2 * kRate));
  EXPECT_EQ(u16(b, 32), 2);
  EXPECT_EQ(u16(b, 34), 16);
  EXPECT_EQ(b.substr(36, 4), "data");
  EXPECT_EQ(u32(b, 40), b.size() - 44);
  std::vector<int> samples;
  for (std::size_t at = 44; at + 1 < b.size(); at += 2)
    samples.push_back(static_cast<std::int16_t>(u16(b, at)));
  return samples;
}

class SoundFile : public ::testing::TestWithParam<GameEvent> {};

TEST_P(SoundFile, IsAShortQuietPcmWavThatStartsAndEndsInSilence) {
  const std::vector<int> samples = readSamples(GetParam());
  ASSERT_FALSE(samples.empty());
  const double seconds = static_cast<double>(samples.size()) / kRate;
  EXPECT_GE(seconds, 0.1);
  EXPECT_LE(seconds, 2.0);
  int peak = 0;
  for (int s : samples) peak = std::max(peak, std::abs(s));
  EXPECT_GT(peak, kFullScale / 20) << "too quiet to hear";
  EXPECT_LE(peak, kFullScale * 3 / 10) << "less than 10 dB of headroom";
  // No click: the sound fades in from silence and out to it.
  EXPECT_LE(std::abs(samples.front()), 64);
  EXPECT_LE(std::abs(samples.back()), 64);
}

std::vector<GameEvent> allEvents() {
  std::vector<GameEvent> events;
  for (int k = 0; k < kGameEventCount; ++k) events.push_back(static_cast<GameEvent>(k));
  return events;
}

INSTANTIATE_TEST_SUITE_P(Snd, SoundFile, ::testing::ValuesIn(allEvents()),
                         [](const ::testing::TestParamInfo<GameEvent>& info) {
                           std::string name;
                           for (const char* p = gameEventName(info.param); *p; ++p)
                             if (*p != '-') name += *p;
                           return name;
                         });

// The desktop plays at most one voice of each kind at a time; even all kinds started together
// do not clip.
TEST(SoundFiles, AllKindsAtOnceStayBelowFullScale) {
  std::vector<long> mix;
  for (GameEvent event : allEvents()) {
    const std::vector<int> samples = readSamples(event);
    if (mix.size() < samples.size()) mix.resize(samples.size(), 0);
    for (std::size_t i = 0; i < samples.size(); ++i) mix[i] += samples[i];
  }
  long peak = 0;
  for (long s : mix) peak = std::max(peak, std::labs(s));
  EXPECT_LT(peak, kFullScale);
}

}  // namespace
