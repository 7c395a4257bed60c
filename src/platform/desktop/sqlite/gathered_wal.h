// SQLite writes each page of a commit to its WAL with two writes of its own, and each write costs the kernel more than
// copying the page does. This file system layer gathers the writes of a commit in memory and writes them with one call
// when the commit's last page is in: before the commit can be seen, and with its errors reported as the commit's own.
// Any other use of the WAL, or a full buffer, writes out what is gathered first. Other files go straight through.
#pragma once

namespace baize {

// The name of the layer, to open a database with; registered with the first call.
const char* GatheredWalVfs();

}  // namespace baize
