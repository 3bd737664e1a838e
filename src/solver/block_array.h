// Tables for a search that must stay within a memory limit: each says what it holds and what it
// may add for a moment when it grows, so that the search can stop before it passes its limit
// instead of after. A vector that doubles holds the old and the new buffer at once and leaves the
// old one to the allocator; these grow by fixed blocks that never move, or (the hash set) by a
// table that is counted twice while it grows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Items in fixed blocks of about 256 KB, appended in groups of `group` items that are never split
// over two blocks (a stored state's column ids are read as one run).
template <typename T>
class BlockArray {
 public:
  explicit BlockArray(std::size_t group = 1, std::size_t blockBytes = std::size_t{256} << 10)
      : group_(group ? group : 1),
        groupsPerBlock_(blockBytes / (sizeof(T) * group_) ? blockBytes / (sizeof(T) * group_)
                                                           : 1) {}

  // Groups appended.
  std::size_t size() const { return groups_; }
  T* at(std::size_t i) {
    return blocks_[i / groupsPerBlock_].get() + (i % groupsPerBlock_) * group_;
  }
  const T* at(std::size_t i) const {
    return blocks_[i / groupsPerBlock_].get() + (i % groupsPerBlock_) * group_;
  }
  T& operator[](std::size_t i) { return *at(i); }
  const T& operator[](std::size_t i) const { return *at(i); }

  // A new group at the end, its items value-initialised.
  T* append() {
    if (groups_ == blocks_.size() * groupsPerBlock_)
      blocks_.push_back(std::make_unique<T[]>(groupsPerBlock_ * group_));
    return at(groups_++);
  }

  std::size_t memoryBytes() const {
    return blocks_.size() * blockBytes() + blocks_.capacity() * sizeof(blocks_[0]);
  }
  // What appending `groups` more groups may add on top of memoryBytes().
  std::size_t growthBytes(std::size_t groups) const {
    const std::size_t have = blocks_.size() * groupsPerBlock_;
    if (groups_ + groups <= have) return 0;
    const std::size_t blocks = (groups_ + groups - have + groupsPerBlock_ - 1) / groupsPerBlock_;
    std::size_t bytes = blocks * blockBytes();
    // The list of blocks doubles like any vector: both lists are held while it moves.
    if (blocks_.size() + blocks > blocks_.capacity())
      bytes += 2 * (blocks_.size() + blocks) * sizeof(blocks_[0]);
    return bytes;
  }

 private:
  std::size_t blockBytes() const { return groupsPerBlock_ * group_ * sizeof(T); }

  std::size_t group_, groupsPerBlock_;
  std::size_t groups_ = 0;
  std::vector<std::unique_ptr<T[]>> blocks_;
};

// A set of 64-bit hashes, open addressing at most half full.
class HashSet64 {
 public:
  HashSet64() : slots_(1024, 0) {}

  bool contains(std::uint64_t h) const {
    if (h == 0) return hasZero_;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = h & mask; slots_[at]; at = (at + 1) & mask)
      if (slots_[at] == h) return true;
    return false;
  }
  // Adds `h`; false when it was there already.
  bool insert(std::uint64_t h) {
    if (h == 0) {
      const bool added = !hasZero_;
      hasZero_ = true;
      return added;
    }
    if ((size_ + 1) * 2 > slots_.size()) grow();
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = h & mask;
    for (; slots_[at]; at = (at + 1) & mask)
      if (slots_[at] == h) return false;
    slots_[at] = h;
    ++size_;
    return true;
  }

  std::size_t memoryBytes() const { return slots_.size() * sizeof(std::uint64_t); }
  // What one more insert may add for a moment on top of memoryBytes(): the table of twice the
  // size, held beside the old one while the hashes move over.
  std::size_t growthBytes() const {
    return (size_ + 1) * 2 > slots_.size() ? 2 * slots_.size() * sizeof(std::uint64_t) : 0;
  }

 private:
  void grow() {
    std::vector<std::uint64_t> slots(slots_.size() * 2, 0);
    const std::size_t mask = slots.size() - 1;
    for (const std::uint64_t h : slots_) {
      if (!h) continue;
      std::size_t at = h & mask;
      while (slots[at]) at = (at + 1) & mask;
      slots[at] = h;
    }
    slots_.swap(slots);
  }

  std::vector<std::uint64_t> slots_;  // a hash, or 0 for a free slot
  std::size_t size_ = 0;
  bool hasZero_ = false;
};
