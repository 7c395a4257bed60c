// An open file or folder of the system's, closed with its owner.
#pragma once

#include <unistd.h>

namespace baize {

class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) ::close(number);
  }

  int Get() const { return number; }
  explicit operator bool() const { return number >= 0; }

 private:
  int number;
};

}  // namespace baize
