/*
 * Applies each change in the settings panel directly to the global options, stores it and then
 * signals whatever shows it. Simple options go through UpdateOptions and UpdateVolume. Tables and
 * card backs go through ChooseOrOffer, which either selects the tile at once or asks in a message
 * box whether to buy it; card values and suits go straight to Choose. An answered question reopens
 * this panel, and backFromOffer tells OnOpened whether to restore the scroll position.
 */
#include "app/panels/settings_controller.h"

#include <algorithm>
#include <array>

#include "app/main_controller.h"
#include "app/panels/cache_controller.h"
#include "app/panels/privacy_controller.h"
#include "app/progress/game_statistics.h"
#include "core/game_options.h"
#include "core/lang_utils.h"
#include "core/sound_manager.h"
#include "engine/pile.h"
#include "services/social_api.h"

namespace baize {
namespace {

// Ties the name that the scene uses to the option's own storage, so UpdateOptions and Toggles read
// and write the live value. With changesBoard set, a change is also announced through
// optionsChanged.
struct Toggle {
  const char* name;
  bool* option;
  bool changesBoard = false;
};

constexpr auto TOGGLES = std::to_array<Toggle>({
    {.name = "stockRight", .option = &GameOptions::stockRight, .changesBoard = true},
    {.name = "markDone", .option = &GameOptions::markDone, .changesBoard = true},
    {.name = "showDrop", .option = &GameOptions::showDrop},
    {.name = "tapMove", .option = &GameOptions::tapMove},
    {.name = "autoFlip", .option = &GameOptions::autoFlip},
    {.name = "soundEffects", .option = &GameOptions::soundEffects},
    {.name = "showTime", .option = &GameOptions::showTime},
    {.name = "liveTime", .option = &GameOptions::liveTime, .changesBoard = true},
    {.name = "showStats", .option = &GameOptions::showStats},
});

// Two small piles, the one to show the faces and the other the back.
BoardPicture PreviewCards() {
  constexpr float SIDE = 240;
  constexpr Point CENTRE{SIDE / 2, SIDE / 2};
  BoardPicture preview{{SIDE, SIDE}, {}};
  const auto addPile = [&](Point fromCentre, Suit suit, Face face) {
    Pile pile;
    // With the centre at (120, 120), the offsets below put the piles at (33, 40) and (136, 40).
    pile.position = CENTRE + fromCentre;
    pile.SetSpray(Slot::ABSENT, SouthEqual(2));
    for (const Rank rank : {KING, QUEEN, JACK}) pile.Add({.suit = suit, .value = rank, .down = face == Face::DOWN});
    pile.UpdateCardImages();
    pile.AppendPictures(preview.images);
  };
  addPile({-87, -80}, Suit::SPADE, Face::UP);
  addPile({16, -80}, Suit::HEART, Face::DOWN);
  return preview;
}

}  // namespace

SettingsController::SettingsController()
    : tables(GameOptions::tableNum, GameOptions::TABLE_COUNT,
             {GameStatistics::FREE_TABLES, GameStatistics::TABLE_COST, &GameStatistics::unlockedTables}),
      cardBacks(GameOptions::cardBackNum, GameOptions::CARD_BACK_COUNT,
                {GameStatistics::FREE_CARD_BACKS, GameStatistics::CARD_BACK_COST, &GameStatistics::unlockedCardBacks}),
      cardValues(GameOptions::cardValueNum, GameOptions::CARD_STYLE_COUNT),
      cardSuits(GameOptions::cardSuitNum, GameOptions::CARD_STYLE_COUNT) {
  // The grids have no signal of their own for a purchase or choice, so each refreshes its costs
  // and selection whenever this panel reports a change.
  for (SelectableThumbs* thumbs : {&tables, &cardBacks, &cardValues, &cardSuits}) {
    connect(this, &SettingsController::changed, thumbs, &SelectableThumbs::changed);
  }
}

void SettingsController::UpdateOptions(const QString& toggle, bool isOn) {
  const auto* found = std::ranges::find(TOGGLES, toggle, &Toggle::name);
  // An unknown name finds the end of the table, which must be ruled out before the option is read.
  // An unchanged value is neither stored nor signalled.
  if (found == TOGGLES.end() || *found->option == isOn) return;
  *found->option = isOn;
  GameOptions::Flush();
  if (found->changesBoard) emit MainController::inst->optionsChanged();
  emit changed();
}

void SettingsController::UpdateVolume(int volume) {
  if (volume == GameOptions::soundVolume) return;
  GameOptions::soundVolume = volume;
  GameOptions::Flush();
  SoundManager::SetVolume(volume);
  emit changed();
}

void SettingsController::OptionTabChange(int tab) {
  // The exchange stores the new tab and yields the old one, so choosing the same tab again signals
  // nothing.
  if (std::exchange(selectedTab, tab) != tab) emit tabChanged();
}

void SettingsController::SelectTable(int num) {
  ChooseOrOffer(tables, num, "table_option", "tables/" + std::to_string(num) + "_wide");
}

void SettingsController::SelectCardBack(int num) {
  ChooseOrOffer(cardBacks, num, "card_back_option", "cards/backs/" + std::to_string(num));
}

void SettingsController::ShowAchievements() const {
  // HasAchievements also checks that the service exists, which makes the call through the pointer
  // possible.
  if (HasAchievements()) SocialAPI::inst->ShowAchievements();
}

void SettingsController::ShowPolicyDetail() const { PrivacyController::ShowPolicyDetail(); }

void SettingsController::ShowClearCacheOption() const { CacheController::ShowClearCacheOption(); }

void SettingsController::OnOpened() {
  // The flag is used up by this opening. If the player was at 300 when the question was asked,
  // both values stay 300; on an ordinary opening both become 0.
  scrollTo = scrollBar = std::exchange(backFromOffer, false) ? scrollBar : 0;
  UpdateDisplay();
}

void SettingsController::ChooseOrOffer(SelectableThumbs& thumbs, int num, std::string_view nameKey,
                                       const std::string& icon) {
  // Also turns away numbers outside the grid and tiles that the player cannot pay for, so from
  // here on the tile is either owned or affordable.
  if (num == thumbs.Chosen() || !thumbs.IsInteractable(num)) return;
  const int cost = thumbs.CostInGems(num);
  if (cost == 0) return Choose(thumbs, num);

  // The settings under the question are uncovered as they were; opened again, they come back to where it was asked.
  const auto comeBack = [this] {
    // Set only if the panel has to be opened again. If it is still open, a flag left behind would
    // make a later, ordinary opening start at the old position.
    backFromOffer = !IsOpen();
    MainController::inst->OpenSettingsPanel();
  };
  // Tiles count from 0 but are named from 1, so tile 4 is offered as number 5.
  MessageBoxController& box = MainController::inst->OpenMsgBoxPanel(
      SLIDE_TIME, LangUtils::GetString("generic_text_buy", LangUtils::GetString(nameKey, num + 1),
                                       LangUtils::GetString("number_of_gems", cost)));
  box.SetIcon(icon);
  // The reference to the grid outlives this call because the grid is a member of this controller,
  // which the button needs as well.
  box.AddButton(LangUtils::GetString("hint_yes"), [this, &thumbs, num, comeBack] {
    // Rewards that came from the cloud while the question was open may have spent the gems.
    if (thumbs.IsInteractable(num)) {
      thumbs.Buy(num);
      Choose(thumbs, num);
    }
    // Runs whether or not the purchase went through, so the player returns to the settings either
    // way.
    comeBack();
  });
  box.SetClose(LangUtils::GetString("hint_no"), comeBack);
}

void SettingsController::Choose(SelectableThumbs& thumbs, int num) {
  if (num == thumbs.Chosen()) return;
  // The option is written before the signal, so that whoever handles it already reads the new
  // choice.
  thumbs.Choose(num);
  emit MainController::inst->optionsChanged();
  UpdateDisplay();
}

void SettingsController::UpdateDisplay() {
  previewCards = PreviewCards();
  emit changed();
}

QVariantMap SettingsController::Toggles() {
  QVariantMap toggles;
  for (const Toggle& toggle : TOGGLES) toggles.insert(toggle.name, *toggle.option);
  return toggles;
}

int SettingsController::SoundVolume() { return GameOptions::soundVolume; }

int SettingsController::MaxVolume() { return GameOptions::MAX_VOLUME; }

int SettingsController::Gems() { return GameStatistics::GemsAvailable(); }

bool SettingsController::HasSocialSignIn() { return SocialAPI::inst && SocialAPI::inst->HasSocialSignIn(); }

bool SettingsController::HasAchievements() { return SocialAPI::inst && SocialAPI::inst->HasAchievements(); }

}  // namespace baize
