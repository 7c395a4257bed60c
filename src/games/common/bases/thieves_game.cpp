#include "games/common/bases/thieves_game.h"

namespace baize::games {

void ThievesGame::AddFortyThievesBoard(int foundationsX, const Row& piles, const RuleSettings& rules) {
  UpdateReqSize(857, ByShape({.portrait = 618, .landscape = 426}));
  AddFoundations(Row{.count = 8, .x = foundationsX, .y = 6, .pitch = 83});
  AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 771}), 6}));
  AddWorkingPiles(piles, South(ByShape({.portrait = 12, .landscape = 6})), rules);
}

void ThievesGame::AddDiplomatBoard(const ThievesRules& rules) {
  UpdateReqSize(771, ByShape({.portrait = 618, .landscape = 426}));
  const int x = BySide({.left = 104, .right = 6});
  const int stockX = BySide({.left = 6, .right = 685});
  AddFoundations(Row{.count = 8, .x = x, .y = 6, .pitch = 83}, rules.foundation, rules.foundationSlot);
  AddWasteAndStock({.stock = {stockX, 66}, .waste = {stockX, 177}}, {.redeals = rules.redeals});
  AddWorkingPiles(Row{.count = 8, .x = x, .y = 126, .pitch = 83}, South(ByShape({.portrait = 12, .landscape = 6})),
                  rules.working);
}

void ThievesGame::AddDieppeBoard(const ThievesRules& rules, int uprightDepth) {
  const int depth = ByShape({.portrait = uprightDepth, .landscape = 9});
  UpdateReqSize(800, 132 + static_cast<int>(South(depth).Extent().height));
  AddFoundations(Row{.count = 8, .x = BySide({.left = 80, .right = 40}), .y = 6, .pitch = 86}, rules.foundation,
                 rules.foundationSlot);
  AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 714}), 219}), {.redeals = rules.redeals});
  AddWorkingPiles(Row{.count = 8, .x = BySide({.left = 182, .right = 6}), .y = 126, .pitch = 77}, South(depth),
                  rules.working);
}

void ThievesGame::AddLimitedBoard(const ThievesRules& rules) {
  UpdateReqSize(ByShape({.portrait = 639, .landscape = 826}), ByShape({.portrait = 592, .landscape = 466}));
  const auto [x, y] = ByShape<Place>({.portrait = {6, 132}, .landscape = {BySide({.left = 187, .right = 6}), 6}});
  foundations = AddPiles(Grid{.count = 8, .columns = 2, .x = x, .y = y + 17, .pitchX = 547, .pitchY = 108},
                         rules.foundationSlot, SQUARED, rules.foundation);
  for (const int pile : {foundations[2], foundations[3]}) AddHelpLabel(help_lbl_foundations, pile, pile);
  AddWorkingRows(Row{.count = 6, .x = x + 86, .y = y, .pitch = 75},
                 Row{.count = 6, .x = x + 86, .y = y + 230, .pitch = 75}, South(4), rules.working);
  AddWasteAndStock(WasteBeside(ByShape<Place>({.portrait = {BySide({.left = 231, .right = 317}), 6},
                                               .landscape = {BySide({.left = 6, .right = 740}), 213}})),
                   {.redeals = rules.redeals});
}

void ThievesGame::AddNapoleonBoard(const ThievesRules& rules) {
  UpdateReqSize(510, 474);
  AddFoundations(Grid{.count = 8, .columns = 4, .x = 95, .y = 150, .pitchX = 83, .pitchY = 108}, rules.foundation,
                 rules.foundationSlot);
  AddWasteAndStock(WasteBeside({BySide({.left = 178, .right = 261}), 366}, 83), {.redeals = rules.redeals});
  working =
      AddPiles(Join({Row{.count = 4, .x = 95, .y = 6, .pitch = 83}, Column{.count = 4, .x = 12, .y = 6, .pitch = 108},
                     Column{.count = 4, .x = 427, .y = 6, .pitch = 108}}),
               Slot::OUTLINE, SQUARED, rules.working);
  AddHelpLabel(help_lbl_working_stacks, working.first, working[3]);
}

void ThievesGame::AddCrossBoard(const ThievesRules& rules) {
  UpdateReqSize(443, 339);
  const int x = BySide({.left = 185, .right = 6});
  foundations = AddPiles(Grid{.count = 4, .columns = 2, .x = x, .y = 6, .pitchX = 172, .pitchY = 222},
                         rules.foundationSlot, SQUARED, rules.foundation);
  AddHelpLabel(help_lbl_foundations, foundations.first, foundations.first);
  AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 357}), 117}), {.redeals = rules.redeals});
  working = AddPiles({{x, 117}, {x + 86, 6}, {x + 86, 117}, {x + 86, 228}, {x + 172, 117}}, Slot::OUTLINE, SQUARED,
                     rules.working);
  const int centre = working[2];
  AddHelpLabel(help_lbl_working_stacks, centre, centre);
}

void ThievesGame::AddCongressBoard(Drop drop) {
  UpdateReqSize(ByShape({.portrait = 377, .landscape = 564}), ByShape({.portrait = 582, .landscape = 456}));
  AddWasteAndStock(WasteBeside(ByShape<Place>({.portrait = {BySide({.left = 107, .right = 193}), 465},
                                               .landscape = {BySide({.left = 6, .right = 478}), 172}})));
  working = AddPiles(Grid{.count = 8, .columns = 2, .x = CongressX() - 101, .y = 6, .pitchX = 288, .pitchY = 111},
                     Slot::OUTLINE, SQUARED, BuildSingly(drop, DropEmpty::ANY).SetClick(Click::SHOW));
  for (const int pile : {working[4], working[5]}) AddHelpLabel(help_lbl_working_stacks_v, pile, pile);
}

int ThievesGame::CongressX() { return ByShape({.portrait = 107, .landscape = BySide({.left = 294, .right = 107})}); }

}  // namespace baize::games
