// An open file or folder of the system's, closed with its owner.
#pragma once

#include <unistd.h>

#include <utility>

namespace baize {

class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  // The source is left at -1, so its destructor closes nothing and the number keeps a single
  // owner.
  Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    // Without this test, a move onto itself would close the number and then keep it.
    if (this != &other) {
      if (number >= 0) ::close(number);
      number = std::exchange(other.number, -1);
    }
    return *this;
  }
  ~Descriptor() {
    // 0 is a valid descriptor; only negatives, such as a failed open's -1, are skipped.
    if (number >= 0) ::close(number);
  }

  int Get() const { return number; }
  explicit operator bool() const { return number >= 0; }

 private:
  int number;
};

}  // namespace baize
