// The privacy statement, and whether the device is in a region where recording waits for consent.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace baize {

class PrivacyController {
 public:
  enum class Mark { PLAIN, BOLD, BULLET, LINK };

  struct DescId {
    Mark mark;
    std::string_view key;
  };

  static bool TreatAsEU();
  // Rich text. Items stand an empty line apart, except the bullets of one list.
  static std::string GetDescText(std::span<const DescId> descIds);
  static void ShowPolicyDetail();
};

}  // namespace baize
