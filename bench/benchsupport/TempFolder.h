#pragma once
// Fresh folders for the benchmarks' children (homes, caches), removed at the end of their scope.
#include "support/TempFolder.h"

namespace benchsupport {

using kvtest::TempFolder;

}  // namespace benchsupport
