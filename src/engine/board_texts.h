// The texts that the play screen and the games write on the board or in a toast. Each has its key in the interface
// table, and its English here for when no table can be read.
#pragma once

#include <array>

#include "core/lang_utils.h"

namespace baize::board_texts {

inline constexpr BuiltInText SCORE{"board_score", "Score: %1$d"};
inline constexpr BuiltInText LIVES{"board_lives", "Lives: %1$d"};
inline constexpr BuiltInText TOTAL{"board_total", "Total \n %1$d"};
inline constexpr BuiltInText HIGHER{"board_higher", "Higher"};
inline constexpr BuiltInText LOWER{"board_lower", "Lower"};
inline constexpr BuiltInText MOVE_LIMIT_ONE{"board_move_limit_one",
                                            "You only have enough empty freecells to move 1 card"};
inline constexpr BuiltInText MOVE_LIMIT{"board_move_limit", "You only have enough empty freecells to move %1$d cards"};
inline constexpr BuiltInText SUM_TOO_BIG{"board_sum_too_big", "That would make the sum to big."};
inline constexpr BuiltInText SUM_TOO_SMALL{"board_sum_too_small", "That would make the sum to small."};

inline constexpr std::array ALL{SCORE,          LIVES,      TOTAL,       HIGHER,       LOWER,
                                MOVE_LIMIT_ONE, MOVE_LIMIT, SUM_TOO_BIG, SUM_TOO_SMALL};

}  // namespace baize::board_texts
