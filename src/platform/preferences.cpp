/*
 * Changes wait in a pending map. Get looks there before the store, and Save hands the whole map to
 * Write. While a transaction is open, Save only leaves a mark, on which the outermost destructor
 * acts.
 */
#include "platform/preferences.h"

#include <utility>

namespace baize {

Preferences::Transaction::Transaction(Preferences& preferences) : preferences(preferences) {
  ++preferences.openTransactions;
}

Preferences::Transaction::~Transaction() {
  if (--preferences.openTransactions == 0 && std::exchange(preferences.saveHeldBack, false)) preferences.Save();
}

Preferences::Value Preferences::Get(std::string_view key) {
  const auto change = pending.find(key);
  return change != pending.end() ? change->second : Read(key);
}

void Preferences::Set(std::string_view key, Value value) { pending[std::string(key)] = std::move(value); }

void Preferences::Save() {
  if (openTransactions > 0) {
    saveHeldBack = true;
  } else if (!pending.empty()) {
    const bool written = Write(pending);
    if (written) pending.clear();
    // Of three failed saves in a row, only the first calls onWriteFailed; a success arms it again.
    if (!written && !std::exchange(lastSaveFailed, true) && onWriteFailed) onWriteFailed();
    if (written) lastSaveFailed = false;
  }
}

Preferences::Value MemoryPreferences::Read(std::string_view key) {
  const auto entry = committed.find(key);
  return entry != committed.end() ? entry->second : Value{};
}

bool MemoryPreferences::Write(Values& changes) {
  for (const auto& [key, value] : changes) {
    // Setting a key to the absent value is how it gets deleted.
    if (std::holds_alternative<std::monostate>(value)) {
      committed.erase(key);
    } else {
      committed[key] = value;
    }
  }
  return true;
}

}  // namespace baize
