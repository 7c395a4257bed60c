/*
 * Reads the panel colours of the tables from one JSON asset. The result has TABLE_COUNT entries
 * whatever the file holds, so a table number below that count can index it.
 */
#include "app/table_colors.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "core/game_options.h"
#include "platform/platform.h"

namespace baize {

std::vector<TableColors> TableColors::Load() {
  const std::string file = Platform::Current().device.ReadAsset("tables/colors.json").value_or("");
  const QJsonDocument tables = QJsonDocument::fromJson(QByteArray::fromStdString(file));
  std::vector<TableColors> colors;
  colors.reserve(GameOptions::TABLE_COUNT);
  for (int table = 0; table < GameOptions::TABLE_COUNT; ++table) {
    // Qt gives an undefined value for a missing entry or a broken document, and toString makes
    // that an empty colour.
    colors.push_back({tables[table][u"color"].toString(), tables[table][u"color2"].toString()});
  }
  return colors;
}

}  // namespace baize
