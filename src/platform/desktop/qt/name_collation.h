// Orders the games' names as the player's language does. For each interface language the order of the names is worked
// out when the program is built, with the very collation that would otherwise be loaded at the start, so the list sorts
// without loading it. A name outside the catalogue, or another language, goes to the collation itself.
#pragma once

#include <QCollator>
#include <QLocale>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

namespace baize {

struct LanguageOrder {
  QLocale::Language language;
  // The rank of each of the names below; names that the collation finds equal share a rank.
  std::span<const std::uint16_t> ranks;
};

// Made by the build (tools/name_order). The names lie end to end in one text, and the tables give where each ends and
// the ranks, so that they hold no addresses, which the loader would have to write into every run's memory.
extern const std::string_view ORDERED_NAMES_TEXT;
extern const std::span<const std::uint16_t> ORDERED_NAME_ENDS;
extern const std::span<const LanguageOrder> LANGUAGE_ORDERS;

class NameCollation {
 public:
  // The "C" locale would compare by code point, so it sorts as English does.
  explicit NameCollation(const QLocale& locale);

  bool Before(std::string_view first, std::string_view second) const;
  // Whether the language's order was worked out when the program was built.
  bool KnowsOrder() const { return !ranks.empty(); }

 private:
  QLocale locale;
  std::unordered_map<std::string_view, int> ranks;
  mutable std::optional<QCollator> collator;
};

}  // namespace baize
