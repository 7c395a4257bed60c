// Documents in the cloud, each a map of fields. What may be reached depends on the current user of CloudAuth.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/online/write_outcome.h"

namespace baize {

class DocumentDatabase {
 public:
  // The first alternative stands for no value.
  using Value = std::variant<std::monostate, int64_t, std::string>;
  using Fields = std::map<std::string, Value, std::less<>>;

  struct Path {
    std::string group;
    std::string id;
  };

  virtual ~DocumentDatabase() = default;

  // A missing document has no fields. Answers none when the read fails.
  virtual void Read(const Path& path, std::function<void(std::optional<Fields>)> done) = 0;
  // Replaces the whole document, but only while it still holds `read`, which a Read answered. Two installations can
  // then read, change and write one document at the same time and lose neither's change.
  virtual void Write(const Path& path, const Fields& read, const Fields& fields,
                     std::function<void(WriteOutcome)> done) = 0;
};

}  // namespace baize
