// The panel that shows the collected cards, tier by tier.
#pragma once

#include <QVariantList>

#include "app/panels/panel.h"
#include "app/progress/collectables_controller.h"

namespace baize {

class CollectablesPopup final : public Panel {
  Q_OBJECT
  // The tiers that hold a card, each with its `title` and its `cards`. A card has a `picture`, and the `count` of the
  // copies that this stands for.
  Q_PROPERTY(QVariantList tiers MEMBER tiers NOTIFY changed)
  // Pictures of a few cards, to show what an empty collection could hold.
  Q_PROPERTY(QVariantList samples READ Samples NOTIFY changed)

 public:
  // A card that is owned more often than this gets one picture for all its copies.
  static constexpr int MAX_COPIES = 9;

 signals:
  void changed();

 private:
  void OnOpened() override { UpdateCards(); }
  void OnHidden() override { tiers.clear(); }
  void UpdateCards();
  void AddCardsForTier(int tier);
  static QVariantList Samples();

  CollectablesController collectables;
  QVariantList tiers;
};

}  // namespace baize
