// The sets of pictures that the win celebration draws from.
#pragma once

#include <string>
#include <string_view>

namespace baize {

// The assets `celebration/<name>_0` to `celebration/<name>_<count - 1>`.
struct RewardSprites {
  std::string_view name;
  int count = 1;

  std::string Asset(int index) const { return "celebration/" + std::string(name) + "_" + std::to_string(index); }
};

namespace reward_sprites {

inline constexpr RewardSprites SUITS{"suit", 4};
inline constexpr RewardSprites SMILEY{"smiley"};
inline constexpr RewardSprites BLOSSOMS{"blossom", 3};
inline constexpr RewardSprites BALL{"ball"};
inline constexpr RewardSprites LEAVES{"leaf", 4};
inline constexpr RewardSprites SNOW{"snow", 3};
inline constexpr RewardSprites FIREWORKS{"firework", 4};
inline constexpr RewardSprites PUDDING{"pudding"};
inline constexpr RewardSprites CANES{"cane", 2};
inline constexpr RewardSprites LOVE{"love", 3};
inline constexpr RewardSprites TEDDY{"teddy"};
inline constexpr RewardSprites EGGS{"egg", 3};
inline constexpr RewardSprites SWEETS{"sweet", 3};
inline constexpr RewardSprites PUMPKIN{"pumpkin"};
inline constexpr RewardSprites CLOVER{"clover"};

// These are the frames of one moving figure.
inline constexpr RewardSprites SANTA{"santa", 4};
inline constexpr RewardSprites BUNNY{"bunny", 4};
inline constexpr RewardSprites GHOST{"ghost", 4};
inline constexpr RewardSprites WITCH{"witch", 4};
inline constexpr RewardSprites COIN{"coin", 6};

}  // namespace reward_sprites
}  // namespace baize
