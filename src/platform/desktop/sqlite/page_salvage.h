// Reads the rows of the table of preferences straight from the pages of a database file and of the WAL beside it, as
// SQLite's file format lays them out, so that a damaged page costs only the rows on it, whichever page it is: the
// root, an interior page, page 1 with the database header, an overflow page, or pages lost off the end of the file.
//
// Which rows are taken:
// - Pages are read as the last commit shows them: a page's latest frame in the valid, committed part of the WAL over
//   the page in the file. A WAL whose header fails its checksum is not used; its frames are used up to the last commit
//   frame before the first frame whose salts or cumulative checksum do not match.
// - The page size is the WAL's when the WAL is used, else the one under which the most pages read as b-tree pages
//   (the header's own on a tie), so that a header that lies costs nothing.
// - Rows come only from table-leaf pages, as records of two columns: a text key and an integer or text value. The
//   schema's own pages, the pages of any other table and the pages on the freelist are left out. When the walk of the
//   table's tree from its root meets no damaged page, only the leaf pages it reached are read.
// - A key found on two pages is taken from the page reached from the root; else from the page that the WAL wrote
//   last; else from the lower page number.
//
// Every length read from the file is checked against the file before it is used, so that any file, whatever it holds,
// is read in time and memory in proportion to its size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/preferences.h"

namespace baize {

// One row as found on a table-leaf page, with the pages that hold it: the leaf page first, then its overflow pages.
struct PageRow {
  std::string key;
  Preferences::Value value;
  std::vector<uint32_t> pages;
};

struct PageSalvage {
  uint32_t pageSize = 0;
  // One per key, in the order of the keys.
  std::vector<PageRow> rows;
};

PageSalvage ReadPages(const std::filesystem::path& file);

// The values of ReadPages by their keys.
Preferences::Values SalvagePages(const std::filesystem::path& file);

}  // namespace baize
