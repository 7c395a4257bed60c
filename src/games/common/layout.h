// Where piles go: rows, columns and grids, and values that depend on the stock's side or on the screen's shape.
#pragma once

#include "core/game_options.h"
#include "engine/board.h"

namespace baize::games {

template <typename Value>
struct Sides {
  Value left;
  Value right;
};

template <typename Value>
struct Shapes {
  Value portrait;
  Value landscape;
};

// BySide({.left = 92, .right = 12}), or for other types BySide<Place>({.left = {6, 150}, .right = {776, 150}}).
template <typename Value = int>
Value BySide(const Sides<Value>& values) {
  return GameOptions::stockRight ? values.right : values.left;
}

template <typename Value = int>
Value ByShape(const Shapes<Value>& values) {
  return GameOptions::landscape ? values.landscape : values.portrait;
}

// Left to right; a negative pitch runs the other way.
struct Row {
  int count;
  int x;
  int y;
  int pitch;

  operator Places() const;
};

// Top to bottom.
struct Column {
  int count;
  int x;
  int y;
  int pitch;

  operator Places() const;
};

// Row by row; the last row may be short.
struct Grid {
  int count;
  int columns;
  int x;
  int y;
  int pitchX;
  int pitchY;

  operator Places() const;
};

// Centred rows from the apex down, the first of one pile and each of one more.
struct Triangle {
  int rows;
  int x;  // of the apex
  int y;
  int pitchX;
  int pitchY;

  operator Places() const;
};

// Several arrangements as one group: Join({Row{...}, Row{...}}).
Places Join(std::initializer_list<Places> parts);

}  // namespace baize::games
