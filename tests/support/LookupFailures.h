#pragma once
// Collects the scene's lookup failure messages (a missing path, an unknown handler name) while
// it lives, for tests that check what is reported; the previous handler comes back after.
#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace kvtest {

class LookupFailures {
 public:
  explicit LookupFailures(std::vector<std::string>& into)
      : old_(platform::scene::SetLookupFailureHandler([&into](const std::string& m) { into.push_back(m); })) {}
  ~LookupFailures() { platform::scene::SetLookupFailureHandler(old_); }
  LookupFailures(const LookupFailures&) = delete;
  LookupFailures& operator=(const LookupFailures&) = delete;

 private:
  platform::scene::LookupFailureHandler old_;
};

}  // namespace kvtest
