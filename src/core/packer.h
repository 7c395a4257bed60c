// Turns a plain record into the text that is stored, and back. The form shows damage and casual editing; with one key
// for every installation it keeps no secret.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace baize {

class Packer {
 public:
  // Base64 of DES-ECB over the record's MD5 digest and the record with that digest mixed in. Holds no line feed.
  static std::string Pack(std::string_view state);
  // None for anything that Pack did not make.
  static std::optional<std::string> Unpack(std::string_view stored);
};

}  // namespace baize
