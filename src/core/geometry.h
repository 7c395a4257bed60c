// Points and rectangles. Everywhere in the program x runs to the right and y downward.
#pragma once

namespace baize {

struct Point {
  float x = 0;
  float y = 0;

  friend Point operator+(Point first, Point second) { return {first.x + second.x, first.y + second.y}; }
  friend Point operator-(Point first, Point second) { return {first.x - second.x, first.y - second.y}; }
  friend bool operator==(Point, Point) = default;
};

struct Size {
  float width = 0;
  float height = 0;

  friend bool operator==(Size, Size) = default;
};

struct Rect {
  Point corner;  // top left
  Size size;

  float Right() const { return corner.x + size.width; }
  float Bottom() const { return corner.y + size.height; }
  // The left and top edges belong to the rectangle, the other two do not.
  bool Contains(Point point) const {
    return point.x >= corner.x && point.x < Right() && point.y >= corner.y && point.y < Bottom();
  }
  // Rectangles that only touch do not overlap.
  bool Overlaps(const Rect& other) const {
    return corner.x < other.Right() && other.corner.x < Right() && corner.y < other.Bottom() &&
           other.corner.y < Bottom();
  }
};

}  // namespace baize
