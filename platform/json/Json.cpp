/*
 * Each setter writes one key of the wrapped object and returns the JsonObject for chaining.
 * Setting a key again replaces its value but keeps its first place in the order.
 */
#include "platform/json/Json.h"

namespace platform::json {

JsonObject& JsonObject::Set(std::string_view key, std::string_view value) {
  value_[std::string(key)] = std::string(value);
  return *this;
}
JsonObject& JsonObject::Set(std::string_view key, int64_t value) {
  value_[std::string(key)] = value;
  return *this;
}
JsonObject& JsonObject::Set(std::string_view key, double value) {
  value_[std::string(key)] = value;
  return *this;
}
JsonObject& JsonObject::Set(std::string_view key, bool value) {
  value_[std::string(key)] = value;
  return *this;
}
JsonObject& JsonObject::Set(std::string_view key, const JsonObject& value) {
  // Copies the nested object, so changing it later does not alter this one.
  value_[std::string(key)] = value.value_;
  return *this;
}

std::string JsonObject::Dump() const {
  return value_.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// With a repeated key the last value wins.
std::string WriteObject(const std::vector<std::pair<std::string, std::string>>& entries) {
  JsonObject o;
  for (const auto& [k, v] : entries) o.Set(k, v);
  return o.Dump();
}

}  // namespace platform::json
