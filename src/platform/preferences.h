// The device's key-value store. Changes are readable at once and reach the device, all or none, with the next Save.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace baize {

class Preferences {
 public:
  // The first alternative stands for an absent key.
  using Value = std::variant<std::monostate, int64_t, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // Holds back every Save made while it lives and commits them together, so that an action is stored whole or not at
  // all. Transactions may nest; the outermost one commits.
  class Transaction {
   public:
    explicit Transaction(Preferences& preferences);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

   private:
    Preferences& preferences;
  };

  virtual ~Preferences() = default;

  Value Get(std::string_view key);
  void Set(std::string_view key, Value value);
  // Changes that cannot be written stay pending and go out with the next Save.
  void Save();

  // Tells, once, that a Save could not write its changes after the one before it could.
  std::function<void()> onWriteFailed;
  // Whether a key holds a cache, which makes way when the device runs short of space.
  std::function<bool(std::string_view key)> isCache;

 private:
  virtual Value Read(std::string_view key) = 0;
  // May drop the changes of a cache that there is no room for.
  virtual bool Write(Values& changes) = 0;

  Values pending;
  int openTransactions = 0;
  bool saveHeldBack = false;
  bool lastSaveFailed = false;
};

class MemoryPreferences final : public Preferences {
 public:
  // What a new process would find.
  Values committed;

 private:
  Value Read(std::string_view key) override;
  bool Write(Values& changes) override;
};

}  // namespace baize
