// The rules of the game in play: its name, a labelled diagram of its board, and the text. Built at every opening.
#pragma once

#include <QSizeF>
#include <QVariantList>
#include <span>
#include <vector>

#include "app/board_picture.h"
#include "app/panels/panel.h"
#include "engine/board.h"

namespace baize {

class RulesController final : public Panel {
  Q_OBJECT
  Q_PROPERTY(QString header MEMBER header NOTIFY changed)
  Q_PROPERTY(baize::BoardPicture gameBoard MEMBER gameBoard NOTIFY changed)
  Q_PROPERTY(QSizeF gameSize READ GameSize NOTIFY changed)
  // Each has a `text`, its `centre` and how far it drops below it (`drop`), and the boxes of the slots that it names
  // (`named`), in board units.
  Q_PROPERTY(QVariantList labels MEMBER labels NOTIFY changed)
  // The boxes of every slot that the diagram draws, in board units, which no label may cover unless it names them.
  Q_PROPERTY(QVariantList slotBoxes MEMBER slotBoxes NOTIFY changed)
  // Each has a `text`, and `isHeading`.
  Q_PROPERTY(QVariantList rulesContent MEMBER rulesContent NOTIFY changed)

 signals:
  void changed();

 private:
  void OnOpened() override;
  void CreateThumbnail(const Board& board, const std::vector<Card>& dealt);
  void CreateHelpDesc(std::span<const HelpKey> gameHelpText);
  QSizeF GameSize() const;

  QString header;
  BoardPicture gameBoard;
  QVariantList labels;
  QVariantList slotBoxes;
  QVariantList rulesContent;
};

}  // namespace baize
