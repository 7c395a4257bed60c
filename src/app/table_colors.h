// The two colours that go with each table.
#pragma once

#include <QString>
#include <vector>

namespace baize {

struct TableColors {
  // One entry for each table, from assets/tables/colors.json.
  static std::vector<TableColors> Load();

  QString color;   // panels and backdrops
  QString color2;  // darker: behind the game list
};

}  // namespace baize
