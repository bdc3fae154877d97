#pragma once
// A small JSON writer over nlohmann::ordered_json: objects keep their keys in the order they
// were set, so the text is the same on every run.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::json {

class JsonObject {
 public:
  JsonObject& Set(std::string_view key, std::string_view value);
  JsonObject& Set(std::string_view key, const char* value) { return Set(key, std::string_view(value)); }
  JsonObject& Set(std::string_view key, int64_t value);
  JsonObject& Set(std::string_view key, int32_t value) { return Set(key, static_cast<int64_t>(value)); }
  JsonObject& Set(std::string_view key, double value);
  JsonObject& Set(std::string_view key, bool value);
  JsonObject& Set(std::string_view key, const JsonObject& value);

  bool Empty() const { return value_.empty(); }
  // Compact text, UTF-8 written as is ("{"a":"b","n":1}"). Invalid UTF-8 is replaced by
  // U+FFFD rather than failing.
  std::string Dump() const;
  const nlohmann::ordered_json& Value() const { return value_; }

 private:
  nlohmann::ordered_json value_ = nlohmann::ordered_json::object();
};

// The JSON object text of a key/value map of texts, in the given order.
std::string WriteObject(const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace platform::json
