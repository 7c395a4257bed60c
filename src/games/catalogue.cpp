/*
 * Builds a constant table that ties each game's key to a function creating it, and hands the table
 * to GameFactory. Each row's lambda declares its Create function itself, so no game header is
 * needed, and a class name without a matching function fails at link time. That local declaration
 * belongs to the enclosing namespace, so the table has to stay in baize::games, where the games
 * use BAIZE_GAME. The key and the class may differ: "Mount Sunflower" calls CreateSunflower. Extra
 * arguments become further designated initialisers, which must follow the order of the members in
 * GameInfo.
 */
#include "games/catalogue.h"

#include <array>

#include "engine/card_game.h"
#include "engine/game_factory.h"

// A row: the key, the class that BAIZE_GAME names at the end of the game's file, and the win-rate class.
// Keys and class names are stored on players' devices, so they never change.
#define GAME(gameKey, Class, rate, ...)                         \
  GameFactory::GameInfo {                                       \
    .key = (gameKey), .gameClass = #Class,                      \
    .create =                                                   \
        [] {                                                    \
          extern std::unique_ptr<CardGame> Create##Class();     \
          return Create##Class();                               \
        },                                                      \
    .winRate = GameFactory::WR::rate __VA_OPT__(, ) __VA_ARGS__ \
  }

namespace baize::games {

// In registration order.
constexpr auto CATALOGUE = std::to_array<GameFactory::GameInfo>({
    GAME("Alaska", Alaska, Low),
    GAME("All in a Row", AllInARow, VL),
    GAME("Alternation", Alternation, VL),
    GAME("Australian", Australian, Avg),
    GAME("Baker's Game", BakersGame, Avg),
    GAME("Batsford", Batsford, Low),
    GAME("Beetle", Beetle, Low),
    GAME("Big Harp", BigHarp, Avg),
    GAME("Black Hole", BlackHole, VL),
    GAME("Blind Alleys", BlindAlleys, Hgh),
    GAME("Carlton", Carlton, Low),
    GAME("Chinese Yukon", ChineseYukon, Avg),
    GAME("Curds and Whey", CurdsAndWhey, Avg),
    GAME("Double Klondike", DoubleKlond, Hgh),
    GAME("Easthaven", Easthaven, Low),
    GAME("Eight Off", EightOff, VH),
    GAME("Eliminator", Eliminator, Hgh),
    GAME("Emperor", Emperor, Avg),
    GAME("Freecell", Freecell, Hgh, .displayName = "FreeCell", .isWide = false, .winPercent = 44.52F),
    GAME("Gargantua", Gargantua, Hgh),
    GAME("Giant", Giant, Avg),
    GAME("Golf", Golf, Avg),
    GAME("Gypsy", Gypsy, Low),
    GAME("Indian", Indian, VH),
    GAME("King's Way", KingsWay, Low),
    GAME("Klondik1", Klondik1, Avg, .displayName = "1 Draw Klondike", .isWide = false, .winPercent = 33.96F),
    GAME("Klondike", Klondike, Low, .displayName = "3 Draw Klondike", .isWide = false, .winPercent = 10.23F),
    GAME("Lady Jane", LadyJane, Hgh),
    GAME("Le Chateau", LeChateau, Hgh),
    GAME("Light and Shade", LightAndShade, Hgh),
    GAME("Manx", Manx, Hgh),
    GAME("Milligan Cell", MilliganCell, Hgh),
    GAME("Miss Milligan", MissMilligan, VL),
    GAME("Miss Muffet", MissMuffet, VL),
    GAME("Mount Sunflower", Sunflower, Avg),
    GAME("Mrs. Mop", MrsMop, Low),
    GAME("Needle", Needle, Hgh),
    GAME("Number Ten", NumberTen, Hgh),
    GAME("Penguin", Penguin, Hgh),
    GAME("Pyramid Golf", PyramGolf, VL),
    GAME("Pyramid", Pyramid, Hgh, .isWide = false, .winPercent = 48.06F),
    GAME("Rouge et Noir", RougeEtNoir, Low),
    GAME("Russian", Russian, VL),
    GAME("Scarab", Scarab, Low),
    GAME("Scorpion", Scorpion, Low),
    GAME("Seahaven Towers", Seahaven, Avg),
    GAME("Seven Devils", SevenDevils, Avg),
    GAME("Simple Simon", SimpleSimon, Avg),
    GAME("Spider1", Spider1, Hgh, .displayName = "1 Suit Spider", .isWide = true, .winPercent = 62.99F),
    GAME("Spider2", Spider2, Avg, .displayName = "2 Suits Spider", .isWide = true, .winPercent = 14.68F),
    GAME("Spider4", Spider4, VL, .displayName = "4 Suits Spider", .isWide = true, .winPercent = 2.38F),
    GAME("Spiderette", Spiderette, VL),
    GAME("Three Blind Mice", BlindMice, Avg),
    GAME("Thumb and Pouch", ThumbPouch, VH),
    GAME("Tri Peaks", TriPeaks, Hgh, .isWide = true, .winPercent = 47.08F),
    GAME("Triple Klondike", TripleKlond, Avg),
    GAME("Wasp", Wasp, Avg),
    GAME("Westcliff", Westcliff, VH),
    GAME("Whitehead", Whitehead, Avg),
    GAME("Will o' the Wisp", WillOTheWisp, VL),
    GAME("Yukon", Yukon, Avg),
});

}  // namespace baize::games

// The constexpr table has internal linkage, so other source files cannot name it and this function
// is how it gets out. It has static storage as well, so a reference to it stays valid for the
// whole run. Handing it over creates no game, because a row's lambda does nothing until it is
// called. The qualified name defines the function that the header declares in baize, and a changed
// signature here would no longer match that declaration.
void baize::InstallCatalogue() { GameFactory::SetCatalogue(games::CATALOGUE); }
