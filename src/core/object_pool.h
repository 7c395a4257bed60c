// Keeps objects that are needed again and again, so that they and their buffers are not made anew each time.
// An object goes back to the pool when its handle dies, reset by its own Reset().
#pragma once

#include <deque>
#include <memory>

namespace baize {

template <typename Object>
class ObjectPool {
 public:
  struct Recycle {
    void operator()(Object* object) const {
      object->Reset();
      Idle().emplace_back(object);
    }
  };
  using Handle = std::unique_ptr<Object, Recycle>;

  // The object that has been idle longest, or a new one.
  static Handle Spawn() {
    if (Idle().empty()) Idle().push_back(std::make_unique<Object>());
    Handle object(Idle().front().release());
    Idle().pop_front();
    return object;
  }

 private:
  static std::deque<std::unique_ptr<Object>>& Idle() {
    static std::deque<std::unique_ptr<Object>> idle;
    return idle;
  }
};

template <typename Object>
using Pooled = typename ObjectPool<Object>::Handle;

}  // namespace baize
