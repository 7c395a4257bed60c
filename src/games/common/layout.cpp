/*
 * Turns each arrangement into a list of places: rows and columns are grids one line deep or wide,
 * and a triangle is joined from rows.
 */
#include "games/common/layout.h"

namespace baize::games {

Row::operator Places() const { return Grid{.count = count, .columns = count, .x = x, .y = y, .pitchX = pitch}; }

Column::operator Places() const { return Grid{.count = count, .columns = 1, .x = x, .y = y, .pitchY = pitch}; }

Grid::operator Places() const {
  Places places;
  // With 5 columns, i = 7 gives column 2 of row 1, both counted from 0.
  for (int i = 0; i < count; ++i) places.push_back({x + pitchX * (i % columns), y + pitchY * (i / columns)});
  return places;
}

Triangle::operator Places() const {
  Places places;
  for (int row = 0; row < rows; ++row) {
    // Multiplying before halving keeps the half steps: at a pitch of 80, row 1 starts 40 left of
    // the apex.
    places = Join({places, Row{.count = row + 1, .x = x - pitchX * row / 2, .y = y + pitchY * row, .pitch = pitchX}});
  }
  return places;
}

Places Join(std::initializer_list<Places> parts) {
  Places places;
  for (const Places& part : parts) places.insert(places.end(), part.begin(), part.end());
  return places;
}

}  // namespace baize::games
