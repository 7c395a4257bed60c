// One grid of choice tiles in the settings: which tile is chosen, and what each still costs.
#pragma once

#include <QList>
#include <QObject>
#include <vector>

namespace baize {

class SelectableThumbs final : public QObject {
  Q_OBJECT
  Q_PROPERTY(int count MEMBER count CONSTANT)
  Q_PROPERTY(int chosen READ Chosen NOTIFY changed)
  Q_PROPERTY(QList<int> costs READ Costs NOTIFY changed)
  Q_PROPERTY(QList<bool> interactable READ Interactable NOTIFY changed)

 public:
  // The tiles after the free ones cost gems, once.
  struct Price {
    int free;
    int cost;
    std::vector<int>* unlocked;
  };

  SelectableThumbs(int& option, int count, Price price) : option(option), count(count), price(price) {}
  SelectableThumbs(int& option, int count) : SelectableThumbs(option, count, {count, 0, nullptr}) {}

  int Chosen() const { return option; }
  int CostInGems(int num) const;
  // The tile exists, and is the player's or can be paid for.
  bool IsInteractable(int num) const;
  // Spends the gems. The caller has asked IsInteractable.
  void Buy(int num);
  void Choose(int num);

 signals:
  void changed();

 private:
  QList<int> Costs() const;
  QList<bool> Interactable() const;

  int& option;
  int count;
  Price price;
};

}  // namespace baize
