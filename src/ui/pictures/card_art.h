// The one way to draw a card, a slot or a mark from its picture record. Any thread may use it.
#pragma once

#include <QImage>
#include <functional>
#include <memory>

#include "app/board_picture.h"
#include "platform/card_files.h"

namespace baize {

class CardArt {
 public:
  // How far a card is from the table, as its shadow tells.
  enum class Height { LYING, LIFTED };
  // Images for the screen are also kept on disk, where the program has been given files for them, for the next run.
  enum class Kept { IN_MEMORY, ON_DISK };

  // Gets a name that is the same for equal images, where the image's corner goes, and a way to make it, which may be
  // kept and called on any thread.
  using Visitor = std::function<void(const QString& key, QPoint corner, const std::function<QImage()>& draw)>;

  // Fits the board into the middle of an area, in pixels, and visits its images from back to front. Each lies on whole
  // pixels and is drawn at the size at which it is shown.
  static void Walk(const BoardPicture& board, const QRectF& area, Height height, const Visitor& visit,
                   Kept kept = Kept::IN_MEMORY);
  // Keeps images for the screen in these files from now on. Given once, at the start, before anything is drawn.
  static void KeepOnDisk(std::unique_ptr<const CardFiles> files);
  // Lets go of the parts and blank cards that faces are made of. A face drawn later makes those it needs again.
  static void ForgetPieces();
  // Whether the image of a key takes far longer to draw than a face, as a back does, so that it is best begun first.
  static bool DrawsSlowly(const QString& key);
  // The board on a clear ground, filling that share of the width or the height.
  static QImage Render(const BoardPicture& board, QSize pixels, double share = 1);
};

}  // namespace baize
