// The keys from which a game puts its rules together. Each names a text of the help table, and holds its own name.
#pragma once

#include <array>
#include <string_view>

namespace baize {

using HelpKey = std::string_view;

inline namespace help_text {

#define HELP_KEY(name) inline constexpr HelpKey name = #name;
#include "engine/help_keys.inc"
#undef HELP_KEY

}  // namespace help_text

inline constexpr auto ALL_HELP_KEYS = std::to_array<HelpKey>({
#define HELP_KEY(name) name,
#include "engine/help_keys.inc"
#undef HELP_KEY
});

}  // namespace baize
