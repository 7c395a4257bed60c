#include "platform/desktop/sqlite/page_salvage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace baize {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

constexpr uint32_t SMALLEST_PAGE = 512;
constexpr uint32_t LARGEST_PAGE = 65536;
// The format leaves at least this much of each page for its own use.
constexpr uint32_t SMALLEST_USABLE = 480;
// Page 1 begins with the database header; its b-tree page header follows it.
constexpr size_t DATABASE_HEADER = 100;
constexpr std::string_view MAGIC{"SQLite format 3\0", 16};

constexpr uint8_t INTERIOR_INDEX = 2;
constexpr uint8_t INTERIOR_TABLE = 5;
constexpr uint8_t LEAF_INDEX = 10;
constexpr uint8_t LEAF_TABLE = 13;
// Beyond this the cells of a page have been fragmented more than SQLite ever leaves them.
constexpr uint8_t MOST_FRAGMENTED_BYTES = 60;

constexpr size_t WAL_HEADER = 32;
constexpr size_t FRAME_HEADER = 24;
constexpr uint32_t WAL_MAGIC = 0x377f0682;
constexpr uint32_t WAL_VERSION = 3007000;

// Pages looked at for each page size tried, spread evenly over the file.
constexpr uint64_t PAGES_SAMPLED = 2048;
// Overflow pages read, for each page of the file, over all the cells: in a sound file each is read once, and a file
// whose cells all name one long chain is not read over and over.
constexpr uint64_t OVERFLOW_READS_PER_PAGE = 4;
// More than the schema or a row of preferences has.
constexpr size_t MOST_COLUMNS = 16;

uint16_t Big16(const uint8_t* at) { return static_cast<uint16_t>(at[0] << 8 | at[1]); }

uint32_t Big32(const uint8_t* at) {
  return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | uint32_t{at[3]};
}

bool IsPageSize(uint32_t size) { return size >= SMALLEST_PAGE && size <= LARGEST_PAGE && (size & (size - 1)) == 0; }

// A varint of at most 9 bytes, the ninth giving all its 8 bits; none where it runs past `end`.
std::optional<uint64_t> Varint(const uint8_t*& at, const uint8_t* end) {
  uint64_t value = 0;
  for (int length = 0; length < 8; ++length) {
    if (at >= end) return std::nullopt;
    const uint8_t byte = *at++;
    value = value << 7 | (byte & 0x7f);
    if ((byte & 0x80) == 0) return value;
  }
  if (at >= end) return std::nullopt;
  return value << 8 | *at++;
}

// A regular file opened only to read; a link, a FIFO or a folder in its place reads as empty.
class File {
 public:
  explicit File(const fs::path& path) : descriptor(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)) {
    struct stat status {};
    if (descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
      size = static_cast<uint64_t>(status.st_size);
    }
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (descriptor >= 0) close(descriptor);
  }

  // Whether all `length` bytes from `offset` on were read.
  bool Read(uint64_t offset, uint8_t* into, size_t length) const {
    if (offset > size || length > size - offset) return false;
    while (length > 0) {
      const ssize_t read = pread(descriptor, into, length, static_cast<off_t>(offset));
      if (read < 0 && errno == EINTR) continue;
      if (read <= 0) return false;
      into += read;
      offset += static_cast<uint64_t>(read);
      length -= static_cast<size_t>(read);
    }
    return true;
  }

  uint64_t size = 0;

 private:
  int descriptor;
};

// The WAL's checksum, run on over the header and then frame by frame, each word read in the byte order that the
// header's magic names.
struct Checksum {
  void Add(const uint8_t* data, size_t length) {
    for (size_t at = 0; at + 8 <= length; at += 8) {
      first += Word(data + at) + second;
      second += Word(data + at + 4) + first;
    }
  }
  uint32_t Word(const uint8_t* at) const {
    return bigEndian ? Big32(at) : uint32_t{at[3]} << 24 | uint32_t{at[2]} << 16 | uint32_t{at[1]} << 8 | at[0];
  }
  bool Matches(const uint8_t* at) const { return Big32(at) == first && Big32(at + 4) == second; }

  bool bigEndian = false;
  uint32_t first = 0;
  uint32_t second = 0;
};

// The valid, committed part of the WAL: the offset of each page's latest frame and the order in which they were
// written.
class Wal {
 public:
  struct Frame {
    uint64_t offset = 0;
    uint64_t order = 0;
  };

  explicit Wal(const fs::path& path) : file(path) {
    std::array<uint8_t, WAL_HEADER> header{};
    if (!file.Read(0, header.data(), header.size())) return;
    const uint32_t magic = Big32(header.data());
    if ((magic & ~1U) != WAL_MAGIC || Big32(header.data() + 4) != WAL_VERSION) return;
    Checksum sum{.bigEndian = (magic & 1U) != 0};
    sum.Add(header.data(), 24);
    const uint32_t size = Big32(header.data() + 8);
    if (!sum.Matches(header.data() + 24) || !IsPageSize(size)) return;
    const uint32_t salts[2] = {Big32(header.data() + 16), Big32(header.data() + 20)};

    std::unordered_map<uint32_t, Frame> uncommitted;
    Bytes frame(FRAME_HEADER + size);
    uint64_t order = 0;
    for (uint64_t at = WAL_HEADER; file.Read(at, frame.data(), frame.size()); at += frame.size(), ++order) {
      const uint32_t page = Big32(frame.data());
      const uint32_t pagesAfter = Big32(frame.data() + 4);
      if (page == 0 || Big32(frame.data() + 8) != salts[0] || Big32(frame.data() + 12) != salts[1]) break;
      sum.Add(frame.data(), 8);
      sum.Add(frame.data() + FRAME_HEADER, size);
      if (!sum.Matches(frame.data() + 16)) break;
      uncommitted[page] = Frame{at + FRAME_HEADER, order};
      if (pagesAfter == 0) continue;
      for (const auto& [number, written] : uncommitted) latest[number] = written;
      uncommitted.clear();
      pageCount = pagesAfter;
      pageSize = size;
    }
  }

  File file;
  // Zero while no commit frame was found.
  uint32_t pageSize = 0;
  uint32_t pageCount = 0;
  std::unordered_map<uint32_t, Frame> latest;
};

struct BtreePage {
  uint8_t type = 0;
  // Where the cell pointer array begins.
  size_t pointers = 0;
  uint16_t cells = 0;
  uint32_t rightChild = 0;

  bool IsTable() const { return type == INTERIOR_TABLE || type == LEAF_TABLE; }
  size_t Cell(const Bytes& page, uint16_t index) const { return Big16(page.data() + pointers + 2 * index); }
  // Where a cell may begin: past the cell pointer array, with room for the least of cells before the usable end.
  bool MayHoldCell(size_t cell, size_t usable) const {
    return cell >= pointers + 2 * size_t{cells} && cell + 4 <= usable;
  }
};

// The b-tree page header at `at`: a known type and a cell pointer array inside the usable part of the page. The cells
// are then read one by one, each checked on its own. A page that holds together as a whole has, besides, its cells,
// its first freeblock and its cell content area where the header says.
std::optional<BtreePage> BtreeHeader(const Bytes& page, size_t usable, size_t at, bool whole = false) {
  if (at + 12 > usable) return std::nullopt;
  const uint8_t* header = page.data() + at;
  BtreePage read{.type = header[0]};
  const bool leaf = read.type == LEAF_INDEX || read.type == LEAF_TABLE;
  if (!leaf && read.type != INTERIOR_INDEX && read.type != INTERIOR_TABLE) return std::nullopt;
  read.pointers = at + (leaf ? 8 : 12);
  read.cells = Big16(header + 3);
  const size_t pointersEnd = read.pointers + 2 * size_t{read.cells};
  if (pointersEnd > usable) return std::nullopt;
  read.rightChild = leaf ? 0 : Big32(header + 8);
  if (!whole) return read;

  const size_t freeblock = Big16(header + 1);
  const size_t content = Big16(header + 5) == 0 ? LARGEST_PAGE : Big16(header + 5);
  if (content < pointersEnd || content > usable || header[7] > MOST_FRAGMENTED_BYTES) return std::nullopt;
  if (freeblock != 0 && (freeblock < content || freeblock + 4 > usable)) return std::nullopt;
  for (uint16_t index = 0; index < read.cells; ++index) {
    const size_t cell = read.Cell(page, index);
    if (cell < content || cell + 4 > usable) return std::nullopt;
  }
  return read;
}

// How many b-tree pages holding cells the file would have if its pages were `size` bytes, from pages spread over it.
double BtreePagesUnder(const File& file, uint32_t size) {
  const uint64_t pages = file.size / size;
  if (pages == 0) return 0;
  const uint64_t step = std::max<uint64_t>(1, pages / PAGES_SAMPLED);
  Bytes page(size);
  uint64_t looked = 0;
  uint64_t found = 0;
  for (uint64_t index = 0; index < pages; index += step, ++looked) {
    if (!file.Read(index * size, page.data(), size)) break;
    const auto header = BtreeHeader(page, size, index == 0 ? DATABASE_HEADER : 0, true);
    if (header && header->cells > 0) ++found;
  }
  return looked == 0 ? 0 : static_cast<double>(found) * static_cast<double>(pages) / static_cast<double>(looked);
}

uint32_t PageSizeOf(const File& file, const Wal& wal) {
  if (wal.pageSize != 0) return wal.pageSize;
  std::array<uint8_t, DATABASE_HEADER> header{};
  uint32_t told = 0;
  if (file.Read(0, header.data(), header.size())) {
    told = Big16(header.data() + 16) == 1 ? LARGEST_PAGE : Big16(header.data() + 16);
    if (!IsPageSize(told)) told = 0;
  }
  uint32_t best = told == 0 ? 4096 : told;
  double mostPages = told == 0 ? 0 : BtreePagesUnder(file, told);
  for (uint32_t size = SMALLEST_PAGE; size <= LARGEST_PAGE; size *= 2) {
    const double pages = size == told ? mostPages : BtreePagesUnder(file, size);
    if (pages > mostPages) {
      mostPages = pages;
      best = size;
    }
  }
  return best;
}

// The database as its last commit leaves it, page by page.
class Pages {
 public:
  Pages(const File& file, const Wal& wal, uint32_t size) : file(file), wal(wal), size(size), usable(size) {
    count =
        wal.pageCount != 0 ? wal.pageCount : static_cast<uint32_t>(std::min<uint64_t>(file.size / size, UINT32_MAX));
    overflowReadsLeft = OVERFLOW_READS_PER_PAGE * count;
  }

  // Whether page `number`, counted from 1, could be read whole.
  bool Read(uint32_t number, Bytes& page) const {
    page.resize(size);
    if (number == 0 || number > count) return false;
    const auto frame = wal.latest.find(number);
    if (frame != wal.latest.end()) return wal.file.Read(frame->second.offset, page.data(), size);
    return file.Read(uint64_t{number - 1} * size, page.data(), size);
  }

  // The order in which the WAL wrote the page, or none for a page that is read from the file.
  std::optional<uint64_t> WrittenAt(uint32_t number) const {
    const auto frame = wal.latest.find(number);
    return frame == wal.latest.end() ? std::nullopt : std::optional(frame->second.order);
  }

  bool Holds(uint32_t number) const { return number >= 1 && number <= count; }

  const File& file;
  const Wal& wal;
  const uint32_t size;
  uint32_t usable;
  uint32_t count = 0;
  mutable uint64_t overflowReadsLeft = 0;
};

struct Column {
  uint64_t type = 0;
  const uint8_t* data = nullptr;
  size_t size = 0;

  bool IsText() const { return type >= 13 && type % 2 == 1; }
  bool IsInteger() const { return (type >= 1 && type <= 6) || type == 8 || type == 9; }
  std::string Text() const { return {reinterpret_cast<const char*>(data), size}; }
  int64_t Integer() const {
    if (type == 8 || type == 9) return type == 8 ? 0 : 1;
    // Big-endian two's complement, sign-extended from its first byte.
    uint64_t value = (data[0] & 0x80) != 0 ? ~uint64_t{0} : 0;
    for (size_t at = 0; at < size; ++at) value = value << 8 | data[at];
    return static_cast<int64_t>(value);
  }
};

std::optional<uint64_t> ColumnSize(uint64_t type) {
  constexpr std::array<uint64_t, 12> SIZES{0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
  if (type == 10 || type == 11) return std::nullopt;
  return type < 12 ? SIZES[type] : (type - 12) / 2;
}

// The columns of a record of `size` bytes whose first `available` bytes are at `data`: a header of its size and one
// serial type per column, then their contents, all of it exactly filling the record. The header must lie within the
// bytes available; the columns' contents are there only when the record is whole.
std::optional<std::vector<Column>> Columns(const uint8_t* data, uint64_t available, uint64_t size) {
  const uint8_t* cursor = data;
  const auto headerSize = Varint(cursor, data + available);
  if (!headerSize || *headerSize < 1 || *headerSize > available) return std::nullopt;
  const uint8_t* headerEnd = data + *headerSize;
  std::vector<Column> columns;
  uint64_t body = 0;
  while (cursor < headerEnd) {
    const auto type = Varint(cursor, headerEnd);
    const auto columnSize = type ? ColumnSize(*type) : std::nullopt;
    if (!columnSize || columns.size() == MOST_COLUMNS || *columnSize > size) return std::nullopt;
    columns.push_back(Column{.type = *type, .data = nullptr, .size = static_cast<size_t>(*columnSize)});
    body += *columnSize;
  }
  if (body != size - *headerSize) return std::nullopt;
  const uint8_t* at = headerEnd;
  for (Column& column : columns) {
    column.data = available == size ? at : nullptr;
    at += column.size;
  }
  return columns;
}

std::optional<std::vector<Column>> Columns(const Bytes& payload) {
  return Columns(payload.data(), payload.size(), payload.size());
}

struct Cell {
  Bytes payload;
  std::vector<uint32_t> overflow;
};

bool IsAllZero(const Bytes& page) {
  return std::all_of(page.begin(), page.end(), [](uint8_t byte) { return byte == 0; });
}

// The payload of the table-leaf cell at `at`, through its overflow pages; none where the cell runs out of its page or
// its chain leaves the file, loops, ends early, goes on too long or runs through a wiped page.
std::optional<Cell> ReadCell(const Pages& pages, const Bytes& page, size_t at) {
  const uint8_t* cursor = page.data() + at;
  const uint8_t* end = page.data() + pages.usable;
  const auto size = Varint(cursor, end);
  if (!size || !Varint(cursor, end)) return std::nullopt;
  const uint64_t usable = pages.usable;
  const uint64_t mostLocal = usable - 35;
  uint64_t local = *size;
  if (*size > mostLocal) {
    const uint64_t leastLocal = (usable - 12) * 32 / 255 - 23;
    const uint64_t spilled = leastLocal + (*size - leastLocal) % (usable - 4);
    local = spilled <= mostLocal ? spilled : leastLocal;
  }
  const uint64_t room = static_cast<uint64_t>(end - cursor);
  if (local > room || (local < *size && local + 4 > room)) return std::nullopt;
  // A record whose header lies on the cell's page must add up to the payload before its chain is followed.
  const uint8_t* record = cursor;
  const auto headerSize = Varint(record, cursor + local);
  if (local < *size && headerSize && *headerSize <= local && !Columns(cursor, local, *size)) return std::nullopt;
  const uint64_t remaining = *size - local;
  const uint64_t chain = (remaining + usable - 5) / (usable - 4);
  if (chain > pages.count) return std::nullopt;

  Cell cell;
  cell.payload.reserve(local);
  cell.payload.assign(cursor, cursor + local);
  if (remaining == 0) return cell;
  uint32_t next = Big32(cursor + local);
  std::unordered_set<uint32_t> seen;
  Bytes overflow;
  for (uint64_t left = remaining; left > 0;) {
    if (next < 2 || !pages.Holds(next) || !seen.insert(next).second || pages.overflowReadsLeft == 0)
      return std::nullopt;
    --pages.overflowReadsLeft;
    if (!pages.Read(next, overflow)) return std::nullopt;
    if (IsAllZero(overflow)) return std::nullopt;
    const uint64_t here = std::min<uint64_t>(left, usable - 4);
    cell.payload.insert(cell.payload.end(), overflow.begin() + 4, overflow.begin() + 4 + static_cast<ptrdiff_t>(here));
    cell.overflow.push_back(next);
    left -= here;
    next = Big32(overflow.data());
  }
  // The last overflow page points nowhere.
  if (next != 0) return std::nullopt;
  return cell;
}

// What a page is to the table of preferences.
enum class Role : uint8_t { UNKNOWN, FREE, ELSEWHERE, PREFERENCES };

struct Walk {
  std::vector<uint32_t> leaves;
  // Every page that the tree names was a table page that held together.
  bool whole = true;
};

// The pages of the table b-tree from `root`, each marked with `role` unless it is already another tree's.
Walk WalkTable(const Pages& pages, uint32_t root, std::vector<Role>& roles, Role role) {
  Walk walk;
  std::vector<uint32_t> waiting{root};
  std::vector<bool> visited(size_t{pages.count} + 1);
  Bytes page;
  while (!waiting.empty()) {
    const uint32_t number = waiting.back();
    waiting.pop_back();
    if (!pages.Holds(number) || visited[number] || !pages.Read(number, page)) {
      walk.whole = false;
      continue;
    }
    visited[number] = true;
    const auto header = BtreeHeader(page, pages.usable, number == 1 ? DATABASE_HEADER : 0);
    if (!header || !header->IsTable() || (roles[number] != Role::UNKNOWN && roles[number] != Role::FREE)) {
      walk.whole = false;
      continue;
    }
    roles[number] = role;
    // A page that reads only in part may have lost the way to others.
    walk.whole = walk.whole && BtreeHeader(page, pages.usable, number == 1 ? DATABASE_HEADER : 0, true);
    if (header->type == LEAF_TABLE) {
      walk.leaves.push_back(number);
      continue;
    }
    for (uint16_t index = 0; index < header->cells; ++index) {
      const size_t cell = header->Cell(page, index);
      if (!header->MayHoldCell(cell, pages.usable)) {
        walk.whole = false;
        continue;
      }
      waiting.push_back(Big32(page.data() + cell));
    }
    waiting.push_back(header->rightChild);
  }
  return walk;
}

// Marks the pages that the freelist names, trunk pages and leaf pages, as long as it holds together.
void MarkFree(const Pages& pages, const Bytes& first, std::vector<Role>& roles) {
  uint32_t trunk = Big32(first.data() + 32);
  const uint32_t total = Big32(first.data() + 36);
  if (total > pages.count) return;
  const uint32_t mostLeaves = pages.usable / 4 - 2;
  Bytes page;
  for (uint32_t listed = 0; trunk != 0 && listed < total;) {
    if (trunk < 2 || !pages.Holds(trunk) || roles[trunk] == Role::FREE || !pages.Read(trunk, page)) return;
    const uint32_t leaves = Big32(page.data() + 4);
    if (leaves > mostLeaves) return;
    roles[trunk] = Role::FREE;
    ++listed;
    for (uint32_t index = 0; index < leaves; ++index) {
      const uint32_t leaf = Big32(page.data() + 8 + 4 * size_t{index});
      if (leaf >= 2 && pages.Holds(leaf)) roles[leaf] = Role::FREE;
      ++listed;
    }
    trunk = Big32(page.data());
  }
}

struct Schema {
  uint32_t preferences = 0;
  std::vector<uint32_t> otherTables;
};

// The roots of the tables that the schema's rows on `leaves` name.
Schema ReadSchema(const Pages& pages, const std::vector<uint32_t>& leaves) {
  Schema schema;
  Bytes page;
  for (const uint32_t number : leaves) {
    if (!pages.Read(number, page)) continue;
    const auto header = BtreeHeader(page, pages.usable, number == 1 ? DATABASE_HEADER : 0);
    for (uint16_t index = 0; header && index < header->cells; ++index) {
      const size_t at = header->Cell(page, index);
      const auto cell = header->MayHoldCell(at, pages.usable) ? ReadCell(pages, page, at) : std::nullopt;
      const auto row = cell ? Columns(cell->payload) : std::nullopt;
      // type, name, tbl_name, rootpage, sql
      if (!row || row->size() != 5 || !(*row)[0].IsText() || !(*row)[1].IsText() || !(*row)[3].IsInteger()) continue;
      if ((*row)[0].Text() != "table") continue;
      const int64_t root = (*row)[3].Integer();
      if (root < 1 || root > UINT32_MAX) continue;
      if ((*row)[1].Text() == "preferences") {
        schema.preferences = static_cast<uint32_t>(root);
      } else {
        schema.otherTables.push_back(static_cast<uint32_t>(root));
      }
    }
  }
  return schema;
}

struct Found {
  PageRow row;
  bool fromRoot = false;
  std::optional<uint64_t> writtenAt;

  auto Rank() const { return std::make_tuple(fromRoot, writtenAt.has_value(), writtenAt.value_or(0)); }
};

void ReadLeaf(const Pages& pages, uint32_t number, bool fromRoot, std::map<std::string, Found, std::less<>>& found) {
  Bytes page;
  if (!pages.Read(number, page)) return;
  const auto header = BtreeHeader(page, pages.usable, 0);
  if (!header || header->type != LEAF_TABLE) return;
  for (uint16_t index = 0; index < header->cells; ++index) {
    const size_t at = header->Cell(page, index);
    const auto cell = header->MayHoldCell(at, pages.usable) ? ReadCell(pages, page, at) : std::nullopt;
    const auto row = cell ? Columns(cell->payload) : std::nullopt;
    if (!row || row->size() != 2 || !(*row)[0].IsText()) continue;
    const Column& value = (*row)[1];
    if (!value.IsInteger() && !value.IsText()) continue;
    Found candidate{.row = {.key = (*row)[0].Text(),
                            .value = value.IsInteger() ? Preferences::Value(value.Integer()) : value.Text(),
                            .pages = {number}},
                    .fromRoot = fromRoot,
                    .writtenAt = pages.WrittenAt(number)};
    candidate.row.pages.insert(candidate.row.pages.end(), cell->overflow.begin(), cell->overflow.end());
    const auto known = found.find(candidate.row.key);
    if (known == found.end()) {
      found.emplace(candidate.row.key, std::move(candidate));
    } else if (candidate.Rank() > known->second.Rank()) {
      known->second = std::move(candidate);
    }
  }
}

}  // namespace

PageSalvage ReadPages(const fs::path& file) {
  const File main(file);
  const Wal wal(file.string() + "-wal");
  PageSalvage salvage{.pageSize = PageSizeOf(main, wal), .rows = {}};
  Pages pages(main, wal, salvage.pageSize);
  if (pages.count == 0) return salvage;

  std::vector<Role> roles(size_t{pages.count} + 1);
  Bytes first;
  const bool firstRead = pages.Read(1, first);
  // The bytes reserved at the end of each page are told by a header that holds the fixed payload fractions.
  if (firstRead && first[21] == 64 && first[22] == 32 && first[23] == 32 &&
      salvage.pageSize - first[20] >= SMALLEST_USABLE) {
    pages.usable = salvage.pageSize - first[20];
  }
  if (firstRead && BtreeHeader(first, pages.usable, DATABASE_HEADER, true)) MarkFree(pages, first, roles);

  const Walk schemaPages = WalkTable(pages, 1, roles, Role::ELSEWHERE);
  const Schema schema = ReadSchema(pages, schemaPages.leaves);
  for (const uint32_t root : schema.otherTables) WalkTable(pages, root, roles, Role::ELSEWHERE);
  const Walk tree = schema.preferences != 0 ? WalkTable(pages, schema.preferences, roles, Role::PREFERENCES) : Walk{};
  const bool treeIsWhole = schema.preferences != 0 && tree.whole;

  std::map<std::string, Found, std::less<>> found;
  for (const uint32_t leaf : tree.leaves) ReadLeaf(pages, leaf, true, found);
  // Past a damaged page of the tree, any leaf page that no other tree and not the freelist holds.
  for (uint32_t number = 2; !treeIsWhole && number <= pages.count; ++number) {
    if (roles[number] == Role::UNKNOWN) ReadLeaf(pages, number, false, found);
  }
  for (auto& [key, row] : found) salvage.rows.push_back(std::move(row.row));
  return salvage;
}

Preferences::Values SalvagePages(const fs::path& file) {
  Preferences::Values values;
  for (PageRow& row : ReadPages(file).rows) values.emplace(std::move(row.key), std::move(row.value));
  return values;
}

}  // namespace baize
