// The base of a class with one instance, which `inst` points to while it lives.
#pragma once

namespace baize {

template <typename Derived>
class Single {
 public:
  static inline Derived* inst = nullptr;

  Single(const Single&) = delete;
  Single& operator=(const Single&) = delete;

 protected:
  explicit Single(Derived* self) { inst = self; }
  ~Single() { inst = nullptr; }
};

}  // namespace baize
