/*
 * Looks up the variable the caller names; null when unset.
 */
#include <cstdlib>
const char* Indirect(const char* name) { return std::getenv(name); }
