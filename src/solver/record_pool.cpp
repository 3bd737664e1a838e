// Interning of fixed-size byte records.
#include "solver/record_pool.h"

#include <cstring>

// Keeps one copy of each distinct record in fixed-size blocks and finds it again through a hash
// table of ids. Ids count up from 0, so an id's high bits pick the block and its low bits the
// place inside.
std::uint64_t hashBytes(const void* data, std::size_t size, std::uint64_t seed) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  std::uint64_t h = seed ^ (size * 0x9e3779b97f4a7c15ULL);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 0x9fb21c651e98df25ULL;
    h ^= h >> 29;
  }
  std::uint64_t tail = 0;
  if (i < size) std::memcpy(&tail, p + i, size - i);
  h = (h ^ tail) * 0x9fb21c651e98df25ULL;
  h ^= h >> 32;
  h *= 0xd6e8feb86659fd93ULL;
  return h ^ (h >> 32);
}

// Doubles the records per block while they fit in 256 KB: 100-byte records get 2048 to a block.
RecordPool::RecordPool(std::size_t recordBytes) : recordBytes_(recordBytes) {
  while ((std::size_t{2} << blockShift_) * recordBytes_ <= (std::size_t{256} << 10)) ++blockShift_;
  blockMask_ = (1u << blockShift_) - 1;
  slots_.assign(1024, 0);
}

std::size_t RecordPool::memoryBytes() const {
  return blocks_.size() * (blockMask_ + 1) * recordBytes_ + slots_.size() * 4 + hashes_.capacity() * 4;
}

std::size_t RecordPool::growthBytes() const {
  return (blockMask_ + 1) * recordBytes_ + slots_.size() * 2 * 4 + hashes_.capacity() * 2 * 4 + 4;
}

void RecordPool::grow() {
  std::vector<std::uint32_t> slots(slots_.size() * 2, 0);
  const std::size_t mask = slots.size() - 1;
  for (std::uint32_t id = 0; id < count_; ++id) {
    // The kept hashes place every id again without reading a record, and since all records differ,
    // nothing is compared.
    std::size_t i = hashes_[id] & mask;
    while (slots[i]) i = (i + 1) & mask;
    slots[i] = id + 1;
  }
  slots_.swap(slots);
}

std::uint32_t RecordPool::intern(const std::uint8_t* bytes, bool* added) {
  const std::uint32_t h = static_cast<std::uint32_t>(hashBytes(bytes, recordBytes_));
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = h & mask;
  // Ends because at least half the slots are free.
  while (std::uint32_t slot = slots_[i]) {
    const std::uint32_t id = slot - 1;
    // Equal hashes can belong to different records, so the bytes decide.
    if (hashes_[id] == h && std::memcmp(at(id), bytes, recordBytes_) == 0) {
      if (added) *added = false;
      return id;
    }
    i = (i + 1) & mask;
  }
  const std::uint32_t id = static_cast<std::uint32_t>(count_);
  if ((id & blockMask_) == 0)
    blocks_.push_back(std::make_unique<std::uint8_t[]>((blockMask_ + 1) * recordBytes_));
  std::memcpy(blocks_.back().get() + (id & blockMask_) * recordBytes_, bytes,
              recordBytes_);
  hashes_.push_back(h);
  slots_[i] = id + 1;
  ++count_;
  // The 513th record doubles the first 1024 slots; `i` is stale after this.
  if (count_ * 2 > slots_.size()) grow();
  if (added) *added = true;
  return id;
}
