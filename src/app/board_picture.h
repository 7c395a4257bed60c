// Picture records on a board of some size: what a controller hands to a Board in the scene, as one opaque property.
#pragma once

#include <QMetaType>
#include <vector>

#include "engine/card_image.h"

namespace baize {

struct BoardPicture {
  // A board that is just this one card.
  static BoardPicture Of(const CardImageController& picture) { return {Card::SIZE, {{picture, {}}}}; }

  Size size;  // board units
  std::vector<PlacedImage> images;

  friend bool operator==(const BoardPicture&, const BoardPicture&) = default;
};

}  // namespace baize

Q_DECLARE_METATYPE(baize::BoardPicture)
