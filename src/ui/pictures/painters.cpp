#include "ui/pictures/painters.h"

#include <QThreadPool>
#include <algorithm>

namespace baize {
namespace {

constexpr int MOST_THREADS = 8;

}  // namespace

Painters& Painters::Get() {
  static Painters painters;
  return painters;
}

void Painters::Start(std::function<void()> task, bool first) {
  {
    const std::scoped_lock lock(mutex);
    if (first) {
      waiting.push_front(std::move(task));
    } else {
      waiting.push_back(std::move(task));
    }
    if (drawing >= std::min(MOST_THREADS, QThreadPool::globalInstance()->maxThreadCount() / 2)) return;
    ++drawing;
  }
  // Outside the lock, since the pool may first have to make a thread, and the painters take their tasks meanwhile.
  QThreadPool::globalInstance()->start([this] {
    while (std::function<void()> next = Next()) next();
  });
}

std::function<void()> Painters::TakeLast() {
  const std::scoped_lock lock(mutex);
  if (waiting.empty()) return {};
  std::function<void()> last = std::move(waiting.back());
  waiting.pop_back();
  return last;
}

std::function<void()> Painters::Next() {
  const std::scoped_lock lock(mutex);
  if (waiting.empty()) {
    --drawing;
    return {};
  }
  std::function<void()> first = std::move(waiting.front());
  waiting.pop_front();
  return first;
}

}  // namespace baize
