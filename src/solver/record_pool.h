// Interning of fixed-size byte records: equal records get the same id. A game state is stored as
// the ids of its columns, so states that share most of their maze share most of their memory, and
// two states are equal exactly when their ids are.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// A fast 64-bit hash of a byte string; `seed` gives independent hashes of the same bytes.
std::uint64_t hashBytes(const void* data, std::size_t size, std::uint64_t seed = 0);
// Mixes one more 64-bit word into a running hash.
inline std::uint64_t mixHash(std::uint64_t h, std::uint64_t word) {
  h ^= word + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  h *= 0xbf58476d1ce4e5b9ULL;
  return h ^ (h >> 31);
}

class RecordPool {
 public:
  explicit RecordPool(std::size_t recordBytes);

  // The id of the record equal to `bytes` (recordBytes long), added when it is new. `added` tells
  // which.
  std::uint32_t intern(const std::uint8_t* bytes, bool* added = nullptr);
  const std::uint8_t* at(std::uint32_t id) const {
    return blocks_[id >> blockShift_].get() + (id & blockMask_) * recordBytes_;
  }
  std::size_t size() const { return count_; }
  std::size_t recordBytes() const { return recordBytes_; }
  std::size_t memoryBytes() const;
  // What the next record may add for a moment on top of memoryBytes(): a new block, the grown
  // slot table beside the old one, the hashes moved to a larger buffer.
  std::size_t growthBytes() const;

 private:
  void grow();

  std::size_t recordBytes_;
  int blockShift_ = 0;  // records per block: a power of two, about 256 KB a block
  std::uint32_t blockMask_ = 0;
  std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;  // records stay where they are
  std::vector<std::uint32_t> slots_;                     // open addressing: id + 1, 0 free
  std::vector<std::uint32_t> hashes_;                    // low half of each record's hash
  std::size_t count_ = 0;
};
