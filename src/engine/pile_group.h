// Neighbouring piles of a board: named by their indices (PileGroup), or at hand to be walked (PileRange).
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

#include "core/object_pool.h"
#include "engine/pile.h"

namespace baize {

struct PileGroup {
  // Both ends belong to the group.
  constexpr PileGroup(int first, int last) : first(first), last(last) {}
  // Wherever a group is asked for, one pile will do.
  constexpr PileGroup(int only) : PileGroup(only, only) {}

  constexpr int Count() const { return last - first + 1; }
  // The index of the group's pile i.
  constexpr int operator[](int i) const { return first + i; }
  bool Contains(const Pile& pile) const { return pile.index >= first && pile.index <= last; }

  int first;
  int last;
};

class PileRange {
 public:
  class Iterator {
   public:
    using value_type = Pile;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(const Pooled<Pile>* entry) : entry(entry) {}

    Pile& operator*() const { return **entry; }
    Iterator& operator++() { return *this = Iterator(entry + 1); }
    Iterator& operator--() { return *this = Iterator(entry - 1); }
    Iterator operator++(int) { return Iterator(entry++); }
    Iterator operator--(int) { return Iterator(entry--); }
    friend bool operator==(Iterator, Iterator) = default;

   private:
    const Pooled<Pile>* entry = nullptr;
  };

  explicit PileRange(std::span<const Pooled<Pile>> piles) : piles(piles) {}

  Iterator begin() const { return Iterator(piles.data()); }
  Iterator end() const { return Iterator(piles.data() + piles.size()); }
  int Count() const { return static_cast<int>(piles.size()); }
  Pile& operator[](int i) const { return *piles[i]; }

  int CountEmpty() const { return static_cast<int>(std::ranges::count_if(*this, &Pile::IsEmpty)); }
  bool AllEmpty() const { return CountEmpty() == Count(); }
  int CountCards() const {
    int count = 0;
    for (const Pile& pile : *this) count += pile.GetSize();
    return count;
  }

 private:
  std::span<const Pooled<Pile>> piles;
};

}  // namespace baize
