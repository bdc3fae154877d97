#pragma once
// The argument and environment arrays a spawned child takes: pointers into `strings`, ended by a
// null pointer. They stay valid while `strings` is left unchanged.
#include <string>
#include <vector>

namespace benchsupport {

inline std::vector<char*> CStrings(const std::vector<std::string>& strings) {
  std::vector<char*> out;
  out.reserve(strings.size() + 1);
  for (const auto& s : strings) out.push_back(const_cast<char*>(s.c_str()));
  out.push_back(nullptr);
  return out;
}

}  // namespace benchsupport
