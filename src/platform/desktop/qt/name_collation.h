// Orders the games' names as the player's language does. For each interface language the order of the names is worked
// out when the program is built, with the very collation that would otherwise be loaded at the start, so the list sorts
// without loading it. A name outside the catalogue, or another language, goes to the collation itself.
#pragma once

#include <QCollator>
#include <QLocale>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

namespace baize {

// Names that the collation finds equal share a rank.
struct RankedName {
  std::string_view name;
  int rank;
};

struct LanguageOrder {
  QLocale::Language language;
  std::span<const RankedName> names;
};

// Made by the build (tools/name_order).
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
