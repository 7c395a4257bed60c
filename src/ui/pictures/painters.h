// The threads that draw card images.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace baize {

// Draws on the threads of Qt's own pool. There the raster engine fills each shape on the thread that paints it, where
// on any other thread it would split every fill of more than a few lines across the pool and wait for the parts: for
// shapes as small as a card that costs more than it saves, and most of all on a busy machine. At most half the pool
// draws, so that it keeps threads for the fills of the window's own thread: a painter may wait for an image that this
// thread is drawing, such as the blank card under every face. A pool of one thread keeps it for those fills, and the
// window's thread then draws every image itself.
class Painters {
 public:
  static Painters& Get();

  // After the tasks that wait, or before them: a part of a task that a painter is doing goes first.
  void Start(std::function<void()> task, bool first = false);
  // The task that was started last and that no painter has begun, if there is one.
  std::function<void()> TakeLast();

 private:
  std::function<void()> Next();

  std::mutex mutex;
  std::deque<std::function<void()>> waiting;
  int drawing = 0;
};

}  // namespace baize
