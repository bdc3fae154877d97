// Layout text of any shape: the loader answers a tree or errors, never more than its node
// bound, and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/layout/Layout.h"
#include "platform/scene/Node.h"

namespace {

size_t CountNodes(const platform::scene::Node& n) {
  size_t count = 1;
  for (size_t i = 0; i < n.ChildCount(); ++i) count += CountNodes(*n.Child(i));
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::layout::LoadOptions options;
  options.allowUnknownComponents = true;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::layout::LoadResult r = platform::layout::LoadLayoutText(text, options, "fuzz.xml");
  // Input fields add their text nodes after the count, a few per node at most.
  if (r.root && CountNodes(*r.root) > 4 * 100000) std::abort();
  return 0;
}
