// Asks for the player's consent to recording and adverts, in the regions that require it.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace baize {

inline constexpr std::array<std::string_view, 31> eeaCountries{
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IS", "IE", "IT",
    "LV", "LI", "LT", "LU", "MT", "NL", "NO", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

inline bool RegionNeedsConsent(std::string_view region) { return std::ranges::count(eeaCountries, region) > 0; }

class ConsentService {
 public:
  class Receiver {
   public:
    virtual ~Receiver() = default;

    virtual void OnCanStartAds() = 0;
    virtual void OnConsentError(std::string_view error) = 0;
  };

  virtual ~ConsentService() = default;

  // The receiver is answered after whatever form is shown, and again after each change.
  virtual void CheckConsent(Receiver& receiver) = 0;
  virtual bool CanChangeConsent() const = 0;
  virtual void ChangeConsent() = 0;
};

}  // namespace baize
