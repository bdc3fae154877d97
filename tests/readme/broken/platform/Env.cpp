/*
 * Reads three fixed environment variables; each returns null when unset.
 */
#include <cstdlib>
const char* Listed() { return std::getenv("KV_LISTED"); }
const char* Unlisted() { return std::getenv("KV_UNLISTED"); }
const char* Outside() { return std::getenv("KV_OUTSIDE"); }
