// How many tables there are. Written by tools/art/tables.py with the tables' pictures and colours: add a table there.
#pragma once

namespace baize {

inline constexpr int DRAWN_TABLES = 22;

}  // namespace baize
