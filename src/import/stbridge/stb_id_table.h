#pragma once
// Positions of records by id for the ST-Bridge conversion: members look up two nodes and a
// section each, so the table is one flat array probed linearly (no allocation per entry, no
// division in the hash), sized to at most half full.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace plenova::import::stbridge {

// Key -> position (from 1); 0 stands for "none", so positions are never 0.
template <class Key>
class StbIdTable {
  public:
    // Room for `n` ids without growing.
    void reserve(std::size_t n) {
        if (n * 2 > keys_.size()) Rehash(std::bit_ceil(n * 2 < 16 ? 16 : n * 2));
    }
    // The position of `id`, 0 when it has none.
    int32_t find(Key id) const {
        if (count_ == 0) return 0;
        for (std::size_t i = Slot(id);; i = (i + 1) & mask_) {
            if (pos_[i] == 0) return 0;
            if (keys_[i] == id) return pos_[i];
        }
    }
    bool contains(Key id) const { return find(id) != 0; }
    // Gives `id` the position `pos` (> 0): `replace` decides whether an id already there takes
    // the new position (the later record wins) or keeps its own (the first wins).
    void put(Key id, int32_t pos, bool replace) {
        if ((count_ + 1) * 2 > keys_.size()) Rehash(keys_.empty() ? 16 : keys_.size() * 2);
        std::size_t i = Slot(id);
        for (; pos_[i] != 0; i = (i + 1) & mask_) {
            if (keys_[i] == id) {
                if (replace) pos_[i] = pos;
                return;
            }
        }
        keys_[i] = id;
        pos_[i] = pos;
        ++count_;
    }
    std::size_t size() const { return count_; }
    void clear() {
        keys_.clear();
        pos_.clear();
        mask_ = 0;
        count_ = 0;
    }

  private:
    std::size_t Slot(Key id) const {
        const uint64_t h = static_cast<uint64_t>(id) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h ^ (h >> 32)) & mask_;
    }
    void Rehash(std::size_t capacity) {
        std::vector<Key> keys(capacity);
        std::vector<int32_t> pos(capacity, 0);
        keys.swap(keys_);
        pos.swap(pos_);
        mask_ = capacity - 1;
        count_ = 0;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (pos[i] != 0) put(keys[i], pos[i], true);
    }

    std::vector<Key> keys_;
    std::vector<int32_t> pos_;  // 0: a free slot
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

// Node id -> position (from 1) of a node list; of two nodes with one id the later wins. Files
// mostly number their nodes densely (1 .. n, or from some start), and the members look up
// several nodes each: ids that fill at least half of their span are then looked up in a flat
// array indexed by id, any other list in the hash table.
class StbNodeIndex {
  public:
    template <class Node>
    void assign(const std::vector<Node>& nodes) {
        clear();
        if (nodes.empty()) return;
        const auto [lo, hi] = std::minmax_element(
            nodes.begin(), nodes.end(), [](const Node& a, const Node& b) { return a.id < b.id; });
        const uint64_t span = static_cast<uint64_t>(int64_t{hi->id} - lo->id) + 1;
        if (span <= 2 * uint64_t{nodes.size()} + 16) {
            first_ = lo->id;
            direct_.assign(static_cast<std::size_t>(span), 0);
            for (std::size_t k = 0; k < nodes.size(); ++k)
                direct_[static_cast<uint32_t>(nodes[k].id) - static_cast<uint32_t>(first_)] =
                    static_cast<int32_t>(k + 1);
            return;
        }
        hashed_.reserve(nodes.size());
        for (std::size_t k = 0; k < nodes.size(); ++k)
            hashed_.put(nodes[k].id, static_cast<int32_t>(k + 1), true);
    }
    // The position of `id`, 0 when no node has it.
    int32_t find(int32_t id) const {
        if (direct_.empty()) return hashed_.find(id);
        const uint32_t at = static_cast<uint32_t>(id) - static_cast<uint32_t>(first_);
        return at < direct_.size() ? direct_[at] : 0;
    }
    bool contains(int32_t id) const { return find(id) != 0; }
    // True when the ids are looked up by id in the flat array.
    bool direct() const { return !direct_.empty(); }
    void clear() {
        direct_.clear();
        hashed_.clear();
        first_ = 0;
    }

  private:
    int32_t first_ = 0;            // the id at direct_[0]
    std::vector<int32_t> direct_;  // position by id - first_ (0: none); empty when hashed
    StbIdTable<int32_t> hashed_;
};

}  // namespace plenova::import::stbridge
